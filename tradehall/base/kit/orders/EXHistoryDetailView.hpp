/*
 * Declares the fill list of a finished order together with the pieces it is drawn from: a
 * title-and-value line, a cell made of four such lines, and a header with three figures.
 * EXHistoryDetailView owns the table, the header and the pager, and is itself the table's data
 * source and delegate. It reads the order and its fills from the model and keeps no copy. Create
 * the line, the header and the list view with their create() functions, because the constructors
 * alone attach no subviews.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/EXHistoryDetailVm.hpp"
#include "tradehall/base/kit/orders/EXOrderPager.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// A forward declaration is enough, since this header names the type just inside shared_ptr
// members.
class EXCurrentEntrustDetailView;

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
    // The dequeue call and the cell registration have to use the same string.
    static constexpr const char* kIdentifier = "EXHistoryDetailTC";
    static constexpr double kRowHeight = 130;
    EXHistoryDetailTC(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<EXHistoryDetailTCView> dealTimeView;
    std::shared_ptr<EXHistoryDetailTCView> dealPriceView;
    std::shared_ptr<EXHistoryDetailTCView> dealNumView;
    // Its title names the fee coin, so both of its labels change with each fill.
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
    // Shows the turnover, while volumView shows the average price and actualView the filled
    // amount; go by config() and not by the names.
    std::shared_ptr<EXCurrentEntrustDetailView> priceView;
    std::shared_ptr<EXCurrentEntrustDetailView> volumView;
    std::shared_ptr<EXCurrentEntrustDetailView> actualView;
    std::shared_ptr<platform::UIView> lineV;
    void configEntity(const EXCurrentEntrustEntity& order, const std::string& symbol);
    void configLeverEntity(const EXLeverageHistoryDetailModel& order, const std::string& symbol);

private:
    // Defined in the source file, so it can be instantiated just there, through the two public
    // methods above.
    template <typename Order>
    void config(const Order& order, const std::string& symbol);
};

// The fills of one finished order, page by page, as its model holds them.
class EXHistoryDetailView : public platform::UIView,
                            public platform::UITableViewDataSource,
                            public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXHistoryDetailView> create(std::shared_ptr<EXHistoryDetailVm> model = nullptr);

    // Fill in the order and type here before calling loadData().
    const std::shared_ptr<EXHistoryDetailVm>& model() const { return vm_; }

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<EXHistoryDetailHeadView>& tableHeadView() const { return tableHeadView_; }
    EXOrderPager& pager() { return pager_; }

    // Writes the header from the model and then asks the model to load. It uses both unchecked, so
    // the view has to come from create().
    void loadData();
    void refresh();

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override;

private:
    void build();

    // Shared with whoever passed it to create(), so it may outlive the view; its callbacks hold
    // the view weakly and then do nothing.
    std::shared_ptr<EXHistoryDetailVm> vm_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<EXHistoryDetailHeadView> tableHeadView_;
    EXOrderPager pager_;
};

}  // namespace Tradehall
