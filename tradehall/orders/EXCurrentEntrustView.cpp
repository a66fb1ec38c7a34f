/*
 * Shows open orders in a table and cancels them from its rows. Each load turns the pair and the
 * filter into one request and gives it to the pager, along with tableViewRowDatas, the rows the
 * table reads. A pull, a successful cancel and the order handler's own request for a fresh list
 * all lead back to loadData.
 */
#include "tradehall/orders/EXCurrentEntrustView.hpp"

#include <algorithm>

#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/orders/EXOrderListViews.hpp"
#include "tradehall/orders/EXOrderNames.hpp"
#include "tradehall/orders/EXOrderPaging.hpp"
#include "tradehall/services/EXTradeOrderHandler.hpp"

namespace Tradehall {

std::shared_ptr<EXCurrentEntrustView> EXCurrentEntrustView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXCurrentEntrustView>();
    view->setFrame(frame);
    view->build();
    return view;
}

// Runs after make_shared, because shared_from_this needs an owning pointer. The view owns the
// pager and the order handler, so their callbacks hold it weakly; a strong pointer would form a
// cycle and keep the view alive.
void EXCurrentEntrustView::build() {
    auto self = std::static_pointer_cast<EXCurrentEntrustView>(shared_from_this());
    std::weak_ptr<EXCurrentEntrustView> weak = self;
    tableView_ = makeOrderTable<EXCurrentEntrustTC>(self);
    pager_.attach(*tableView_,
                  [weak] {
                      if (auto view = weak.lock()) view->loadData();
                  },
                  {});
    footerView_ = EXEntrustFooterView::create();
    addSubview(tableView_);
    addSubview(footerView_);
    constraints::makeConstraints(tableView_, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        // As tall as the note under it leaves room for.
        make.height().equalTo(self).priority(250);
    });
    constraints::makeConstraints(footerView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(tableView_).bottom());
        make.left().right().bottom().equalTo(self);
    });
    // A cancel whose reply never came is held until the list comes back.
    orderHandler_ = EXTradeOrderHandler::create([weak](Keelbase::MoneyAction::Answered answered) {
        if (auto view = weak.lock()) view->loadData(std::move(answered));
    });
    // The cancelled order is not taken out of the rows here; it stays on show until the reloaded
    // list replaces them.
    orderHandler_->onCancelSuccessCallback = [weak](const EXCurrentEntrustEntity&) {
        if (auto view = weak.lock()) view->loadData();
    };
}

// The pair's name loses its slashes and goes through orderLower, so "BTC/USDT" enters it as
// "BTCUSDT". A "symbol" in the filter then replaces the result entirely, even when it is an empty
// string, and orderRequestSymbol has the last word on either.
void EXCurrentEntrustView::loadData(std::function<void(bool)> answered) {
    std::string symbol = entity.name;
    std::erase(symbol, '/');
    symbol = orderLower(symbol);
    if (auto it = filterData.find("symbol"); it != filterData.end()) symbol = it->second;
    // These stay nullopt while the filter has no such key; a key with an empty value still counts
    // as given.
    std::optional<std::string> side;
    std::optional<std::string> type;
    if (auto it = filterData.find("side"); it != filterData.end()) side = it->second;
    if (auto it = filterData.find("type"); it != filterData.end()) type = it->second;
    symbol = orderRequestSymbol(symbol);

    // The "1" here and the 1 given to the pager are the same page and have to agree.
    const auto endpoint = AppAPIEndPoint::getNewEntrustList(symbol, "100", "1", side, type);
    pager_.load(std::static_pointer_cast<EXCurrentEntrustView>(shared_from_this()), endpoint, 1,
                &EXCurrentEntrustView::tableViewRowDatas, &EXCurrentEntrustArr::orderList, nullptr, std::move(answered));
}

void EXCurrentEntrustView::cancelOrder(const EXCurrentEntrustEntity& order) {
    // The handler sends nothing for a finished order, nor twice for one in flight.
    orderHandler_->cancelOrder(order, false);
}

int EXCurrentEntrustView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr EXCurrentEntrustView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXCurrentEntrustTC>(
        table.dequeueReusableCell(EXCurrentEntrustTC::kIdentifier, indexPath));
    // A row past the end of the data leaves the cell as it was dequeued instead of reading outside
    // the vector.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    std::weak_ptr<EXCurrentEntrustView> weak = std::static_pointer_cast<EXCurrentEntrustView>(shared_from_this());
    // Set on every pass because cells are reused. The block receives the order itself and not a
    // row number, so a reload between drawing and tapping cannot shift the cancel to another
    // order.
    cell->cancelBlock = [weak](const EXCurrentEntrustEntity& order) {
        if (auto view = weak.lock()) view->cancelOrder(order);
    };
    return cell;
}

std::optional<platform::CGFloat> EXCurrentEntrustView::heightForRowAtIndexPath(platform::UITableView&,
                                                                               const platform::NSIndexPath&) {
    return EXCurrentEntrustTC::kRowHeight;
}

}  // namespace Tradehall
