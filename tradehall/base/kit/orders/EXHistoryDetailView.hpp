#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/kit/orders/EXOrderPager.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXCurrentEntrustDetailView;

// Which order a detail shows: a spot order or a margin order.
enum class EXHistoryDetailType { coin, lever };

// A title on the left, its value on the right.
class EXHistoryDetailTCView : public platform::UIView {
public:
    static std::shared_ptr<EXHistoryDetailTCView> create();
    EXHistoryDetailTCView();
    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
    void layoutSubviews() override;
};

// One fill: its time, price, amount and fee.
class EXHistoryDetailTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXHistoryDetailTC";
    static constexpr double kRowHeight = 130;
    EXHistoryDetailTC(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<EXHistoryDetailTCView> dealTimeView;
    std::shared_ptr<EXHistoryDetailTCView> dealPriceView;
    std::shared_ptr<EXHistoryDetailTCView> dealNumView;
    std::shared_ptr<EXHistoryDetailTCView> poundageView;
    std::shared_ptr<platform::UIView> lineV;
    void bindFill(const EXHistoryDetailEntity& fill, const std::string& symbol);
};

// The order's side, pair, total, average price and filled amount.
class EXHistoryDetailHeadView : public platform::UIView {
public:
    static constexpr double kHeight = 125;
    static std::shared_ptr<EXHistoryDetailHeadView> create(const platform::CGRect& frame);
    EXHistoryDetailHeadView();
    std::shared_ptr<platform::UILabel> typeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<EXCurrentEntrustDetailView> priceView;
    std::shared_ptr<EXCurrentEntrustDetailView> volumView;
    std::shared_ptr<EXCurrentEntrustDetailView> actualView;
    std::shared_ptr<platform::UIView> lineV;
    void configEntity(const EXCurrentEntrustEntity& order, const std::string& symbol);
    void configLeverEntity(const EXLeverageHistoryDetailModel& order, const std::string& symbol);

private:
    template <typename Order>
    void config(const Order& order, const std::string& symbol);
};

// The fills of one finished order, page by page.
class EXHistoryDetailView : public platform::UIView,
                            public platform::UITableViewDataSource,
                            public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXHistoryDetailView> create();

    EXCurrentEntrustEntity entity;
    EXLeverageHistoryDetailModel leverEntity;
    EXHistoryDetailType type = EXHistoryDetailType::coin;
    std::vector<EXHistoryDetailEntity> tableViewRowDatas;
    // The page the next load asks for.
    int page = 1;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXHistoryDetailHeadView>& tableHeadView() const { return tableHeadView_; }
    EXOrderPager& pager() { return pager_; }

    void loadData();
    void refresh();

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

private:
    void build();

    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXHistoryDetailHeadView> tableHeadView_;
    EXOrderPager pager_;
};

}  // namespace Tradehall
