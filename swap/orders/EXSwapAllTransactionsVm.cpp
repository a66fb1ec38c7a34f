/*
 * Holds the order filters, fetches the three paged lists and carries out cancels, reporting
 * through optional callbacks. A request draws a ticket from its list's pager and takes a snapshot
 * of the filters; its reply is placed only if both still hold, so a slow answer can't land under
 * newer filters. Each filter change starts again at the first page. Cancels share one money
 * action, which can reload the current orders and read from them what is still open.
 */
#include "swap/orders/EXSwapAllTransactionsVm.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXContractRequestRecords.hpp"

namespace Swap {

namespace {

using OrderKind = EXSwapMarketOrderType::Kind;

// An empty string stands for no side filter, which is what "all" gives; openMore is sent as BUY
// and openEmpty as SELL.
std::string sideParam(EXSPositionType side) {
    if (side == EXSPositionType::openMore) return "BUY";
    if (side == EXSPositionType::openEmpty) return "SELL";
    return "";
}

}  // namespace

// Starts the model on a contract and sends the first request. The callbacks should be set by then,
// as the request can settle before this returns.
void EXSwapAllTransactionsVm::open(std::optional<EXSwapItemModel> item) {
    itemModel = std::move(item);
    // Until a page of current orders has arrived, the cancel check must answer "not known" and not
    // "nothing open".
    currentLoaded_ = false;
    lastItemModel = itemModel;
    // The contract's orders: opened while a cancel of them has an unknown outcome, held and said so.
    cancelAction().setConcern(Keelbase::MoneyConcern::of(
        Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelAllOrders"), std::to_string(contractId())));
    orderType = EXSwapMarketOrderType{OrderKind::allTypes};
    request(tab, true);
}

EXSwapTransactionType EXSwapAllTransactionsVm::transactionType() const {
    return tab == kCurrentTab   ? EXSwapTransactionType::current
           : tab == kHistoryTab ? EXSwapTransactionType::history
                                : EXSwapTransactionType::profitRecord;
}

// The choices depend on the price type first and the tab second: plan orders get three types on
// either order tab, other orders get six in history and three among the current ones.
std::vector<EXSwapMarketOrderType> EXSwapAllTransactionsVm::orderTypeOptions() const {
    std::vector<OrderKind> kinds;
    if (priceType == EXSwapTransactionPriceType::plan)
        kinds = {OrderKind::allTypes, OrderKind::limited, OrderKind::market};
    else if (tab == kHistoryTab)
        kinds = {OrderKind::allTypes, OrderKind::limited,          OrderKind::market,
                 OrderKind::postOnly, OrderKind::immediateOrCance, OrderKind::fillOrKill};
    else
        kinds = {OrderKind::allTypes, OrderKind::limited, OrderKind::postOnly};
    std::vector<EXSwapMarketOrderType> options;
    for (const auto kind : kinds) options.push_back(EXSwapMarketOrderType{kind});
    return options;
}

// Changes the state without asking for anything; the caller sends the request. The order type goes
// back to all types because the new tab may not offer the old one, for example fill-or-kill
// outside history.
void EXSwapAllTransactionsVm::selectTab(int index) {
    tab = index;
    orderType = EXSwapMarketOrderType{OrderKind::allTypes};
    // Order requests refuse id -1, so the last single contract comes back. Choose contract 12,
    // then -1, then switch tabs: the filter is on 12 again.
    if (itemModel && itemModel->instrument_id == -1) itemModel = lastItemModel;
}

void EXSwapAllTransactionsVm::choosePriceType(EXSwapTransactionPriceType type) {
    priceType = type;
    // Reset for the same reason as in selectTab: plan orders have no post-only type, for instance.
    orderType = EXSwapMarketOrderType{OrderKind::allTypes};
    request(tab, true);
}

void EXSwapAllTransactionsVm::chooseOrderType(const EXSwapMarketOrderType& type) {
    orderType = type;
    request(tab, true);
}

void EXSwapAllTransactionsVm::chooseSide(EXSPositionType chosen) {
    side = chosen;
    request(tab, true);
}

void EXSwapAllTransactionsVm::chooseContract(const EXSwapItemModel& item) {
    itemModel = item;
    // Remembers real contracts only, so selectTab has one to return to after -1 was chosen.
    if (item.instrument_id > 0) lastItemModel = item;
    request(tab, true);
}

// Fills in just the filters that the tab uses and leaves the rest at their defaults. A changed
// side therefore doesn't make an order reply look stale, nor a changed order type a profit reply.
EXSwapAllTransactionsVm::Query EXSwapAllTransactionsVm::currentQuery() const {
    Query query;
    query.tab = tab;
    query.contractId = contractId();
    if (tab == kProfitTab) {
        query.side = side;
    } else {
        query.priceType = priceType;
        query.type = orderType.parmDesc();
    }
    return query;
}

// Tells whether a reply may still be shown. There are two ways to be late: the filters differ from
// those sent, or the filters match but a newer request has replaced the ticket.
bool EXSwapAllTransactionsVm::isCurrent(int list, const Query& query, const Keelbase::Pager::Ticket& ticket) {
    auto& pager = pagerOf(list);
    if (query == currentQuery()) return pager.current(ticket);
    // The query changed under it: the page out is given up.
    pager.lose(ticket);
    return false;
}

void EXSwapAllTransactionsVm::request(int list, bool fresh) {
    auto& pager = pagerOf(list);
    // A refresh gives a ticket every time; more() may give none, and then no request goes out and
    // the list has to be told so at once.
    const auto ticket = fresh ? std::optional<Keelbase::Pager::Ticket>(pager.refresh()) : pager.more();
    if (!ticket) {
        if (onNothingToAsk) onNothingToAsk(list);
        return;
    }
    if (list == kProfitTab)
        requestPositions(*ticket);
    else
        requestOrders(list, *ticket);
}

void EXSwapAllTransactionsVm::requestOrders(int list, const Keelbase::Pager::Ticket& ticket,
                                            std::function<void(bool)> answered) {
    const std::int64_t id = contractId();
    // Without an active account or a single contract there is nothing to ask for. The waiting page
    // is dropped and both order lists are emptied, so rows of an earlier account or contract don't
    // stay.
    if (!EXSwapPlatformSDK::shared().activeAccount || id == 0 || id == -1) {
        if (answered) answered(true);
        pagerOf(list).drop();
        currentOrders.clear();
        historyOrders.clear();
        if (onCleared) onCleared();
        if (onSettled) onSettled(list);
        return;
    }
    EXContractQueryCurrentOrderList model;
    model.contractId = id;
    model.type = orderType.parmDesc();
    model.page = ticket.page;
    model.limit = kPageSize;
    model.needTrigger = priceType == EXSwapTransactionPriceType::plan;
    model.isHistory = list == kHistoryTab;
    // Taken at sending time; isCurrent compares it with the filters as they are when the reply
    // comes.
    const Query sent = currentQuery();
    std::weak_ptr<EXSwapAllTransactionsVm> weak = weak_from_this();
    bag_.insert(EXContractNetwork::queryCurrentOrderList(
        model,
        [weak, sent, ticket, answered](const std::vector<EXContractOrderModel>& orders,
                                       const EXContractQueryCurrentOrderList&) {
            // Told once the orders are in place: a money action reads them then.
            const auto told = [&answered] {
                if (answered) answered(true);
            };
            auto self = weak.lock();
            // Answered even when the model has gone, so a money action isn't left waiting. The
            // failure path does the same by answering before it looks for the model.
            if (!self) return told();
            if (self->onSettled) self->onSettled(sent.tab);
            if (self->isCurrent(sent.tab, sent, ticket)) self->applyOrders(sent.tab, ticket, orders);
            told();
        },
        [weak, list, ticket, answered](const std::optional<EXSError>&) {
            if (answered) answered(false);
            auto self = weak.lock();
            if (!self) return;
            self->pagerOf(list).lose(ticket);
            if (self->onSettled) self->onSettled(list);
        }));
}

void EXSwapAllTransactionsVm::applyOrders(int list, const Keelbase::Pager::Ticket& ticket,
                                          std::vector<EXContractOrderModel> orders) {
    auto& pager = pagerOf(list);
    if (!pager.current(ticket)) return;
    const std::int64_t id = contractId();
    // Orders get the id of the contract asked for. The caller has checked that the filters haven't
    // changed, so this is still that contract, and cancel later sends this id.
    for (auto& order : orders) order.instrument_id = id;
    auto& rows = list == kCurrentTab ? currentOrders : historyOrders;
    // Counted before the move on the next line, which leaves the vector with no dependable size.
    // The pager needs the number of rows received.
    const auto count = orders.size();
    pager.place(rows, ticket, std::move(orders));
    pager.take(ticket, count);
    if (list == kCurrentTab) currentLoaded_ = true;
    if (onRows) onRows(list);
}

void EXSwapAllTransactionsVm::requestPositions(const Keelbase::Pager::Ticket& ticket) {
    // Unlike the order request, this one lets id -1 through; just a missing contract stops it.
    if (!itemModel) {
        pagerOf(kProfitTab).drop();
        if (onSettled) onSettled(kProfitTab);
        return;
    }
    const Query sent = currentQuery();
    std::weak_ptr<EXSwapAllTransactionsVm> weak = weak_from_this();
    EXContractNetwork::getUserHistoryPosition(
        contractId(), sideParam(side), ticket.page, kPageSize,
        [weak, sent, ticket](const std::vector<platform::ValueObject>& reply) {
            auto self = weak.lock();
            if (!self) return;
            if (self->onSettled) self->onSettled(kProfitTab);
            if (!self->isCurrent(kProfitTab, sent, ticket)) return;
            auto& pager = self->pagerOf(kProfitTab);
            std::vector<EXSwapPositionModel> got;
            for (const auto& object : reply) got.push_back(EXSwapPositionModel::fromDictionary(object));
            pager.place(self->positions, ticket, std::move(got));
            // Counts the reply's own rows, since the converted ones have been moved into place by
            // now.
            pager.take(ticket, reply.size());
            if (self->onRows) self->onRows(kProfitTab);
        },
        [weak, ticket](const std::optional<EXSError>&) {
            auto self = weak.lock();
            if (!self) return;
            self->pagerOf(kProfitTab).lose(ticket);
            if (self->onSettled) self->onSettled(kProfitTab);
        });
}

// Made on first use, not in the constructor, because weak_from_this gives nothing until a
// shared_ptr owns the model.
Keelbase::MoneyAction& EXSwapAllTransactionsVm::cancelAction() {
    if (!cancel_) {
        std::weak_ptr<EXSwapAllTransactionsVm> weak = weak_from_this();
        cancel_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelOrder")),
            [weak](Keelbase::MoneyAction::Answered answered) {
                auto self = weak.lock();
                if (!self) return answered(false);
                // Reloads the current orders from the first page and passes the answer on, so the
                // reader below sees the new list. With the model gone it answers false.
                self->requestOrders(kCurrentTab, self->pagerOf(kCurrentTab).refresh(), std::move(answered));
            },
            // The open orders as last loaded: one cancelled, or all, are gone from them.
            [weak](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
                auto self = weak.lock();
                // No value means "can't tell", while an empty mark means "loaded, and none is
                // open". Merging the two would make a cancel look done before any orders were
                // read.
                if (!self || !self->currentLoaded_) return std::nullopt;
                const bool one =
                    self->cancel_ && self->cancel_->concern().kind() == Keelbase::MoneyConcernKind::contractOrder;
                // Named as the contract screen names them: "<contract>|order:<id>".
                const std::string fact = std::to_string(self->contractId()) + "|order:";
                std::string only = fact + std::to_string(self->cancelling_);
                // A mark taken earlier names its own order, and that name wins over cancelling_,
                // which may have moved on.
                if (one && like && !like->empty()) only = like->begin()->first;
                Keelbase::MoneyMark mark;
                // With contract 7 and orders 101 and 102 open, a cancel of all gives marks for
                // "7|order:101" and "7|order:102"; a cancel of 101 gives the first, or an empty
                // mark once 101 has left the list.
                for (const auto& order : self->currentOrders)
                    if (const auto named = fact + std::to_string(order.oid); !one || named == only)
                        mark[named] = "open";
                return mark;
            },
            [weak](const std::string& text) {
                auto self = weak.lock();
                if (self && self->onSay) self->onSay(text);
            });
    }
    return *cancel_;
}

namespace {

// What is said of a cancel's reply is said even after the screen went; once
// carried out, the tab shown is asked for again from its first page.
EXContractNetwork::Done cancelDone(EXSwapAllTransactionsVm& vm) {
    return [weak = vm.weak_from_this(), done = vm.onCancelled] {
        if (done) done();
        if (auto self = weak.lock()) self->request(self->tab, true);
    };
}

EXContractNetwork::Failure cancelRefused(const EXSwapAllTransactionsVm& vm) {
    return [refused = vm.onCancelRefused](const std::optional<EXSError>&) {
        if (refused) refused();
    };
}

}  // namespace

bool EXSwapAllTransactionsVm::cancel(const EXContractOrderModel& order) {
    // One order is cancelled only by its id.
    if (order.oid == 0) return false;
    // Held with any other screen's cancel of the same order.
    if (!cancelAction().busy()) cancelling_ = order.oid;
    cancelAction().setConcern(Keelbase::MoneyConcern::of(
        Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelOrder"), std::to_string(order.oid)));
    // The contract comes from the order itself, as stamped in applyOrders, and not from the
    // filter. The plan flag comes from the price type chosen now.
    return EXContractNetwork::cancelOrder(cancelAction(), order.instrument_id, order.oid,
                                          priceType == EXSwapTransactionPriceType::plan, cancelDone(*this),
                                          cancelRefused(*this));
}

// Sends one request for the contract in the filter, of the kind that priceType selects, without
// looking at the loaded rows.
bool EXSwapAllTransactionsVm::cancelAll() {
    // Every open order of the contract: held with an order placed on it.
    cancelAction().setConcern(Keelbase::MoneyConcern::of(
        Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelAllOrders"), std::to_string(contractId())));
    return EXContractNetwork::cancelAllOrders(cancelAction(), contractId(),
                                              priceType == EXSwapTransactionPriceType::plan, cancelDone(*this),
                                              cancelRefused(*this));
}

}  // namespace Swap
