/*
 * Runs the open-order and finished-order lists, with `Kind` supplying the requests, cell types and
 * display rules. `build()` has to come first, since it makes the table that the other methods use
 * and, for open orders, the cancel handler. A new pair or filter is stored and then `loadData`
 * turns it into a request; `pages_` takes the reply and `EXOrderPager` is given
 * `tableViewRowDatas` to fill, which the table's data source methods read. Open orders are asked
 * for as a single first page, while finished orders follow `page`.
 */
#pragma once

// The order lists' code, for the sources that make them for one account kind.

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/base/kit/orders/EXOrderLists.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/orders/EXOrderPagesVm.hpp"
#include "tradehall/base/kit/orders/EXOrderPaging.hpp"
#include "tradehall/base/kit/orders/EXTradeOrderVm.hpp"

namespace Tradehall {

// Needs `shared_from_this()`, so it cannot run from the constructor: the list must already be held
// by a shared pointer.
template <typename Kind>
void EXOrderCurrentList<Kind>::build() {
    auto self = std::static_pointer_cast<EXOrderCurrentList>(shared_from_this());
    // The closures below are stored in members of this list; a strong pointer in them would keep
    // the list alive for good.
    std::weak_ptr<EXOrderCurrentList> weak = self;
    tableView_ = makeOrderTable<typename Kind::CurrentCell>(self);
    pager_.attach(*tableView_,
                  [weak] {
                      if (auto view = weak.lock()) view->loadData();
                  },
                  {});
    pager_.onPage = [weak](std::size_t rows) {
        if (auto view = weak.lock()) view->updateFooter(rows);
    };
    footerView_ = EXEntrustFooterView::create();
    addSubview(tableView_);
    addSubview(footerView_);
    // Besides settling the note for an empty list, this gives the table its first constraints, so
    // it must follow both `addSubview` calls.
    updateFooter(0);
    // A cancel whose reply never came is held until the list comes back.
    orderHandler_ = EXTradeOrderVm::create(
        [weak](Keelbase::MoneyAction::Answered answered) {
            // `answered` travels with the load, so the cancel handler learns whether a fresh list
            // came before it relies on the rows.
            if (auto view = weak.lock()) view->loadData(std::move(answered));
        },
        // The open orders listed: a cancelled one is gone from them.
        [weak]() -> std::optional<std::pair<std::string, EXCurrentEntrustArr>> {
            auto view = weak.lock();
            if (!view) return std::nullopt;
            // Filtered to another pair than the page's: its orders are not the pair's.
            if (const auto it = view->filterData.find("symbol"); it != view->filterData.end()) {
                // A filter of "btc/usdt" becomes "btcusdt" before the comparison. The pair's own
                // symbol is not stripped, so it has to come without a slash to match. An empty
                // filter symbol does not count as another pair.
                std::string filtered = orderLower(it->second);
                std::erase(filtered, '/');
                if (!filtered.empty() && filtered != orderLower(view->entity.symbol)) return std::nullopt;
            }
            EXCurrentEntrustArr listed;
            // A copy, so the handler's view of the orders does not shift when a later load
            // replaces the rows.
            listed.orderList = view->tableViewRowDatas;
            return std::pair{view->entity.symbol, std::move(listed)};
        },
        Kind::kLeverCancel);
    // The row is not taken out by hand; the new load is what brings the list up to date.
    orderHandler_->onCancelSuccessCallback = [weak](const EXCurrentEntrustEntity&) {
        if (auto view = weak.lock()) view->loadData();
    };
}

// `filterData` is left as it is, so a `symbol` in it still goes before the new pair in `loadData`.
template <typename Kind>
void EXOrderCurrentList<Kind>::setEntity(const CoinMapEntity& pair) {
    entity = pair;
    loadData();
}

// The whole map is replaced: a key the caller leaves out is gone, and without `symbol` the load
// falls back to the pair in `entity`.
template <typename Kind>
void EXOrderCurrentList<Kind>::applyFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    Keelbase::scroll(*tableView_, Keelbase::scrollsTo::top, false);
    loadData();
}

template <typename Kind>
void EXOrderCurrentList<Kind>::updateFooter(std::size_t count) {
    const bool shown = Kind::showsListNote(count, filterData);
    footerView_->setHidden(!shown);
    auto self = shared_from_this();
    if (!shown) {
        // Hiding the note does not give back its space, so the table is pinned to all four edges
        // instead.
        constraints::remakeConstraints(tableView_,
                                       [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
        return;
    }
    placeOrderListNote(self, tableView_, footerView_);
}

template <typename Kind>
void EXOrderCurrentList<Kind>::loadData(std::function<void(bool)> answered) {
    std::string symbol = entity.name;
    std::erase(symbol, '/');
    symbol = orderLower(symbol);
    // The presence of the key decides, not its value: even an empty `symbol` replaces the pair's
    // own. The filter's text is not stripped of slashes here.
    if (auto it = filterData.find("symbol"); it != filterData.end()) symbol = it->second;
    symbol = orderRequestSymbol(symbol);
    const auto self = std::static_pointer_cast<EXOrderCurrentList>(shared_from_this());
    // The page is the constant 1 and no page member is handed over, unlike in the history: each
    // load asks for the whole list again.
    pages_.load(Kind::currentOrders(symbol, filterData), &Kind::CurrentReply::orderList,
                EXOrderPager::shows(self, &EXOrderCurrentList::tableViewRowDatas, 1), EXOrderPager::ends(self),
                std::move(answered));
}

template <typename Kind>
void EXOrderCurrentList<Kind>::cancelOrder(const EXCurrentEntrustEntity& order) {
    // The handler sends nothing for a finished order, nor twice for one in flight.
    orderHandler_->cancelOrder(order, Kind::kLeverCancel);
}

template <typename Kind>
int EXOrderCurrentList<Kind>::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

template <typename Kind>
platform::UITableViewCellPtr EXOrderCurrentList<Kind>::cellForRowAtIndexPath(platform::UITableView& table,
                                                                             const platform::NSIndexPath& indexPath) {
    using Cell = typename Kind::CurrentCell;
    // The cast relies on `build()` having made the table for this same cell type; change both
    // together.
    auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(Cell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The table may ask for a row that a newer, shorter list no longer has; the cell then comes
    // back unfilled instead of reading past the end.
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    std::weak_ptr<EXOrderCurrentList> weak = std::static_pointer_cast<EXOrderCurrentList>(shared_from_this());
    // Set on each dequeue, as a cell may be new or reused. The capture is weak because the list
    // owns the table, which holds its cells.
    cell->cancelBlock = [weak](const EXCurrentEntrustEntity& order) {
        if (auto view = weak.lock()) view->cancelOrder(order);
    };
    return cell;
}

template <typename Kind>
std::optional<platform::CGFloat> EXOrderCurrentList<Kind>::heightForRowAtIndexPath(platform::UITableView&,
                                                                                   const platform::NSIndexPath&) {
    return Kind::CurrentCell::kRowHeight;
}

// Pulling down starts over through `refresh`, while pulling up calls `loadData` with `page` as it
// stands. The note is placed once here, with no rule of the kind to hide it.
template <typename Kind>
void EXOrderHistoryList<Kind>::build() {
    auto self = std::static_pointer_cast<EXOrderHistoryList>(shared_from_this());
    std::weak_ptr<EXOrderHistoryList> weak = self;
    tableView_ = makeOrderTable<typename Kind::HistoryCell>(self);
    pager_.attach(
        *tableView_,
        [weak] {
            if (auto view = weak.lock()) view->refresh();
        },
        [weak] {
            if (auto view = weak.lock()) view->loadData();
        });
    footerView_ = EXEntrustFooterView::create();
    addSubview(tableView_);
    addSubview(footerView_);
    placeOrderListNote(self, tableView_, footerView_);
}

template <typename Kind>
void EXOrderHistoryList<Kind>::setEntity(const CoinMapEntity& pair) {
    entity_ = pair;
    // `loadData` prefers the filter's symbol to `entity_`, so without this line a symbol left from
    // the old pair would still be asked for.
    filterData["symbol"] = pair.symbol;
    page = 1;
    tableViewRowDatas.clear();
    // Follows the clearing at once, so the table does not go on counting rows that no longer
    // exist.
    tableView_->reloadData();
    loadData();
}

// Unlike `setEntity`, this does not clear the rows itself; only a load that ends up without a pair
// empties them before any reply.
template <typename Kind>
void EXOrderHistoryList<Kind>::applyFilter(const std::map<std::string, std::string>& filter) {
    filterData = filter;
    page = 1;
    Keelbase::scroll(*tableView_, Keelbase::scrollsTo::top, false);
    loadData();
}

template <typename Kind>
void EXOrderHistoryList<Kind>::refresh() {
    page = 1;
    loadData();
}

template <typename Kind>
void EXOrderHistoryList<Kind>::loadData() {
    // Reads a missing key as empty text without inserting it, as `operator[]` would.
    const auto value = [this](const char* key) {
        const auto it = filterData.find(key);
        return it == filterData.end() ? std::string() : it->second;
    };
    std::string symbol = entity_.symbol;
    const std::string coin = orderLower(value("coin"));
    const std::string market = orderLower(value("market"));
    // Coin "btc" and market "usdt" give "btcusdt". It is written into the filter, so it overrides
    // an older symbol, stays for later pages and reaches the request with the rest. With only one
    // of the two set, the symbol stays as it was.
    if (!coin.empty() && !market.empty()) filterData["symbol"] = coin + market;
    if (auto it = filterData.find("symbol"); it != filterData.end()) symbol = it->second;
    if (symbol.empty()) {
        // Nothing is asked without a pair. The rows shown, and any reply still
        // on its way, belong to the pair chosen before: neither may stand
        // under "all pairs".
        pages_.dropPending();
        page = 1;
        if (!tableViewRowDatas.empty()) {
            tableViewRowDatas.clear();
            tableView_->reloadData();
        }
        // No request goes out on this path, so no reply would stop the refresh indicator.
        pager_.endRefreshing();
        return;
    }
    std::string isShowCanceled;
    // The flag is turned round for the request: the list's initial "0" goes out as "1", and "1" as
    // "0". Without the key the text stays empty.
    if (auto it = filterData.find("isShowCanceled"); it != filterData.end())
        isShowCanceled = it->second == "1" ? "0" : "1";
    symbol = orderRequestSymbol(symbol);
    const auto self = std::static_pointer_cast<EXOrderHistoryList>(shared_from_this());
    // The request and its reply handler get the page number of this moment; the member itself is
    // passed along as well, since this method never advances it.
    pages_.load(Kind::historyOrders(symbol, page, isShowCanceled, filterData), &Kind::HistoryReply::orderList,
                EXOrderPager::shows(self, &EXOrderHistoryList::tableViewRowDatas, page, &EXOrderHistoryList::page),
                EXOrderPager::ends(self, page));
}

template <typename Kind>
void EXOrderHistoryList<Kind>::openDetail(const Order& order) {
    // Status "2" or "3" is enough. Status "4" also needs a dealt volume above zero: "0.5" opens,
    // "0" does not. Any other status ignores the tap.
    const bool open =
        order.status == "2" || order.status == "3" || (order.status == "4" && Keelbase::isBig(order.deal_volume, "0"));
    if (!open) return;
    // The list does not keep its screen alive. If the screen is gone, or stands in no navigation
    // stack, nothing opens.
    auto screen = owner.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto detail = EXHistoryDetailVC::create();
    // Filled before the push, so the screen arrives with its order already set.
    Kind::showDetail(*detail, order);
    navigation->pushViewController(detail, true);
}

template <typename Kind>
int EXOrderHistoryList<Kind>::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

template <typename Kind>
platform::UITableViewCellPtr EXOrderHistoryList<Kind>::cellForRowAtIndexPath(platform::UITableView& table,
                                                                             const platform::NSIndexPath& indexPath) {
    using Cell = typename Kind::HistoryCell;
    auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(Cell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The time pattern comes from the kind, which lets one cell type serve account kinds that
    // write times differently.
    if (row < tableViewRowDatas.size()) cell->showOrder(tableViewRowDatas[row], Kind::kTimePattern);
    return cell;
}

template <typename Kind>
std::optional<platform::CGFloat> EXOrderHistoryList<Kind>::heightForRowAtIndexPath(platform::UITableView&,
                                                                                   const platform::NSIndexPath&) {
    return Kind::HistoryCell::kRowHeight;
}

template <typename Kind>
void EXOrderHistoryList<Kind>::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Guards against a tap on a row that is gone; a negative row turns into a huge unsigned number
    // and fails the same test.
    if (row < tableViewRowDatas.size()) openDetail(tableViewRowDatas[row]);
}

}  // namespace Tradehall
