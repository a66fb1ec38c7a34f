#include "tradehall/margin/EXLeverageCurrentView.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/margin/EXLeverOrderRecords.hpp"
#include "tradehall/orders/EXOrderListViews.hpp"
#include "tradehall/orders/EXOrderNames.hpp"
#include "tradehall/orders/EXOrderPaging.hpp"
#include "tradehall/services/EXTradeOrderHandler.hpp"

namespace Tradehall {

namespace {

std::string currentFilterValue(const std::map<std::string, std::string>& filter, const std::string& key) {
    const auto it = filter.find(key);
    return it == filter.end() ? std::string() : it->second;
}

}  // namespace

std::shared_ptr<EXLeverageCurrentView> EXLeverageCurrentView::create() {
    auto view = std::make_shared<EXLeverageCurrentView>();
    view->build();
    return view;
}

void EXLeverageCurrentView::build() {
    auto self = std::static_pointer_cast<EXLeverageCurrentView>(shared_from_this());
    std::weak_ptr<EXLeverageCurrentView> weak = self;
    tableView_ = makeOrderTable<EXLeverageCurrentTC>(self);
    pager_.attach(*tableView_,
                  [weak] {
                      if (auto view = weak.lock()) view->loadOrders();
                  },
                  {});
    pager_.onPage = [weak](std::size_t rows) {
        if (auto view = weak.lock()) view->updateFooter(rows);
    };
    footerView_ = EXEntrustFooterView::create();
    addSubview(tableView_);
    addSubview(footerView_);
    updateFooter(0);
    // A cancel whose reply never came is held until the list comes back.
    orderHandler_ = EXTradeOrderHandler::create([weak](Keelbase::MoneyAction::Answered answered) {
        if (auto view = weak.lock()) view->loadOrders(std::move(answered));
    });
    orderHandler_->onCancelSuccessCallback = [weak](const EXCurrentEntrustEntity&) {
        if (auto view = weak.lock()) view->loadOrders();
    };
}

void EXLeverageCurrentView::updateFooter(std::size_t count) {
    const std::string market = currentFilterValue(filterData, "market");
    const bool shown = count > 0 && (market.empty() || market == "ForceALL");
    footerView_->setHidden(!shown);
    auto self = shared_from_this();
    if (!shown) {
        constraints::remakeConstraints(tableView_, [&](constraints::ConstraintMaker& make) {
            make.edges().equalTo(self);
        });
        return;
    }
    constraints::remakeConstraints(tableView_, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        // As tall as the note under it leaves room for.
        make.height().equalTo(self).priority(250);
    });
    constraints::remakeConstraints(footerView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(tableView_).bottom());
        make.left().right().bottom().equalTo(self);
    });
}

void EXLeverageCurrentView::loadOrders(std::function<void(bool)> answered) {
    std::string symbol = entity.name;
    std::erase(symbol, '/');
    symbol = orderLower(symbol);
    const std::string isShowCanceled = currentFilterValue(filterData, "isShowCanceled") == "1" ? "0" : "1";
    if (auto it = filterData.find("symbol"); it != filterData.end()) symbol = it->second;
    symbol = orderRequestSymbol(symbol);
    // The status filter belongs to the history; open orders never send it.
    const auto endpoint =
        AppAPIEndPoint::getEntrustHistorySearch("1", "100", "1", currentFilterValue(filterData, "side"), symbol, "2",
                                                "", isShowCanceled, "", currentFilterValue(filterData, "type"));
    pager_.load(std::static_pointer_cast<EXLeverageCurrentView>(shared_from_this()), endpoint, 1,
                &EXLeverageCurrentView::tableViewRowDatas, &EXLeverCurrentModel::orderList, nullptr, std::move(answered));
}

void EXLeverageCurrentView::cancelEntrust(const EXCurrentEntrustEntity& order) {
    orderHandler_->cancelOrder(order, true);
}

int EXLeverageCurrentView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr EXLeverageCurrentView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageCurrentTC>(
        table.dequeueReusableCell(EXLeverageCurrentTC::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    std::weak_ptr<EXLeverageCurrentView> weak = std::static_pointer_cast<EXLeverageCurrentView>(shared_from_this());
    cell->cancelBlock = [weak](const EXCurrentEntrustEntity& order) {
        if (auto view = weak.lock()) view->cancelEntrust(order);
    };
    return cell;
}

std::optional<platform::CGFloat> EXLeverageCurrentView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                const platform::NSIndexPath&) {
    return EXLeverageCurrentTC::kRowHeight;
}

}  // namespace Tradehall
