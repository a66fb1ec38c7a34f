#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/orders/EXOrderPager.hpp"

namespace platform {
class UILabel;
class UIViewController;
}  // namespace platform
namespace Tradehall {

class EXEntrustFooterView;

// A small title over a value of a history row.
class EXHistoryEntrustDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXHistoryEntrustDetailView> create();
    EXHistoryEntrustDetailView();
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> volumLabel;
    void setAlignment(platform::NSTextAlignment alignment);
    void layoutSubviews() override;
};

// One finished order of the history.
class EXHistoryEntrustTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXHistoryEntrustTC";
    static constexpr double kRowHeight = 155;
    EXHistoryEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<platform::UILabel> buytypeLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> typeLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<EXHistoryEntrustDetailView> volumView;
    std::shared_ptr<EXHistoryEntrustDetailView> priceView;
    std::shared_ptr<EXHistoryEntrustDetailView> dealTotalAmountView;
    std::shared_ptr<EXHistoryEntrustDetailView> dealView;
    std::shared_ptr<EXHistoryEntrustDetailView> averageView;
    std::shared_ptr<platform::UIView> lineV;
    void bindEntity(const EXCurrentEntrustEntity& order);
};

// A user's finished spot orders, page by page, filtered by the orders screen.
class EXHistoryEntrustView : public platform::UIView,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXHistoryEntrustView> create();

    std::map<std::string, std::string> filterData{{"isShowCanceled", "0"}};
    std::vector<EXCurrentEntrustEntity> tableViewRowDatas;
    // The page the next load asks for.
    int page = 1;
    // The screen whose navigation stack takes an opened order.
    std::weak_ptr<platform::UIViewController> owner;

    const CoinMapEntity& entity() const { return entity_; }
    // A new pair starts from its first page, with none of the old pair's rows.
    void setEntity(const CoinMapEntity& pair);
    // Takes a new filter and loads its first page.
    void applyFilter(const std::map<std::string, std::string>& filter);

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    EXOrderPager& pager() { return pager_; }

    void loadData();
    void refresh();
    // Opens a finished order that was at least partly filled.
    void openDetail(const EXCurrentEntrustEntity& order);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    void build();

    CoinMapEntity entity_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXEntrustFooterView> footerView_;
    EXOrderPager pager_;
};

}  // namespace Tradehall
