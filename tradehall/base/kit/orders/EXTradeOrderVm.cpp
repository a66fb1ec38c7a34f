/*
 * Sends creates and cancels as money actions, and reads from the orders and balances a screen last
 * loaded whether one without a reply took effect. What it reads becomes a MoneyMark of text facts
 * that begin with the pair, such as "btcusdt|order:17", and no mark at all means nothing can be
 * told. One action serves creates and is moved from pair to pair, while each cancelled order gets
 * an action of its own, kept by id. Results come back through the callbacks the owner sets.
 */
#include "tradehall/base/kit/orders/EXTradeOrderVm.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// The check fails when value − minimum comes out negative; empty texts count as 0.
bool orderBelowMinimum(const std::string& value, const std::string& minimum) {
    // Only the sign of the difference counts: "5" against a minimum of "10" comes out negative and
    // fails, while "10" against "10" passes.
    const auto difference =
        Keelbase::stringBySubtracting(value.empty() ? "0" : value, minimum.empty() ? "0" : minimum, 18);
    return difference.find('-') != std::string::npos;
}

// Gives the pair in the form the cancel's mark is compared in: "BTC" and "USDT" become "btcusdt".
// cancelMark tests for plain equality, so a difference in case alone would make the order
// unreadable.
std::string orderSymbolOf(const EXCurrentEntrustEntity& order) {
    std::string symbol = order.baseCoin + order.countCoin;
    // The unsigned char parameter matters: std::tolower is undefined for a negative char.
    std::transform(symbol.begin(), symbol.end(), symbol.begin(), [](unsigned char c) { return std::tolower(c); });
    return symbol;
}

// One order's cancel, whichever screen lists it: its id gone from its pair's
// open orders. Another pair shown tells nothing of it.
std::optional<Keelbase::MoneyMark> cancelMark(const EXTradeOrderVm::ShownOrders& shown, const std::string& pair,
                                              const std::string& order) {
    // An unset reader, a screen not loaded yet and another pair all end in no mark. That differs
    // from an empty mark, which says the pair was read and the order is not open.
    const auto listed = shown ? shown() : std::nullopt;
    if (!listed || listed->first != pair) return std::nullopt;
    // For order 17 the mark is {"btcusdt|order:17": "open"} while it is listed and empty once it
    // has gone; the pair's other orders are left out.
    Keelbase::MoneyMark mark;
    for (const auto& open : listed->second.orderList)
        if (open.id == order) mark[pair + "|order:" + open.id] = "open";
    return mark;
}

}  // namespace

std::shared_ptr<EXTradeOrderVm> EXTradeOrderVm::create(Keelbase::MoneyAction::Refresh refresh, ShownOrders shown,
                                                       bool lever) {
    // The handler has to be owned by a shared_ptr: without one, weak_from_this gives an expired
    // pointer and the replies to creates and cancels would be dropped.
    return std::make_shared<EXTradeOrderVm>(std::move(refresh), std::move(shown), lever);
}

// Members are initialised in the order the class declares them, and create_ depends on it:
// createConcern reads lever_, and newAction copies refresh_ and shown_. The parameters are moved
// from by then, so the later initialisers use the members.
EXTradeOrderVm::EXTradeOrderVm(Keelbase::MoneyAction::Refresh refresh, ShownOrders shown, bool lever)
    // The pair's orders, named at each order.
    : lever_(lever),
      refresh_(std::move(refresh)),
      shown_(std::move(shown)),
      create_(newAction(createConcern({}), std::nullopt)),
      // A cancel found again at a start: its order, once cancelled, is listed
      // nowhere, so the open orders shown read it.
      listing_(Keelbase::MoneyListing::create(
          {Keelbase::ApiTable::moneyRow("AppAPIEndPoint", lever ? "cancelLeverOrder" : "cancelOrder").concern},
          refresh_,
          [shown = shown_](const Keelbase::MoneyConcern& held,
                           const Keelbase::MoneyMark& like) -> std::optional<Keelbase::MoneyMark> {
              // What follows the first slash of the key is taken as the order's id; a key without
              // a slash names no order to look for.
              const auto slash = held.key().find('/');
              if (slash == std::string::npos) return std::nullopt;
              // Sent while its order was not listed: nothing to read, the time bound decides.
              if (like.empty()) return shown && shown() ? std::optional(Keelbase::MoneyMark{}) : std::nullopt;
              // The key holds the order but not its pair, so the pair is taken from the earlier
              // mark: "btcusdt|order:17" gives "btcusdt". Its facts share one pair, so the first
              // will do.
              const std::string& fact = like.begin()->first;
              return cancelMark(shown, fact.substr(0, fact.find('|')), held.key().substr(slash + 1));
          })) {}

// With an order, the action reads just that order; without one, it reads the pair's open orders
// and both balances, as a create needs. The reader is copied into the lambda, which therefore does
// not depend on this handler still existing.
std::shared_ptr<Keelbase::MoneyAction> EXTradeOrderVm::newAction(Keelbase::MoneyConcern concern,
                                                                 std::optional<OrderOf> order) const {
    return Keelbase::MoneyAction::create(
        std::move(concern), refresh_,
        [shown = shown_, order = std::move(order)](const Keelbase::MoneyMark* like)
            -> std::optional<Keelbase::MoneyMark> {
            // The earlier mark is not needed here, since cancelMark checks the pair itself.
            if (order) return cancelMark(shown, order->first, order->second);
            const auto pair = shown ? shown() : std::nullopt;
            if (!pair) return std::nullopt;
            Keelbase::MoneyMark mark;
            // Another pair shown than the one the order went to: nothing to compare.
            const std::string of = pair->first + "|";
            if (like && std::any_of(like->begin(), like->end(), [&](const auto& f) { return !f.first.starts_with(of); }))
                return std::nullopt;
            for (const auto& open : pair->second.orderList) mark[of + "order:" + open.id] = "open";
            // One that filled at once is no open order: the pair's balances moved.
            for (const auto& [coin, balance] : {std::pair{"base", &pair->second.baseCoinBalance},
                                                std::pair{"quote", &pair->second.countCoinBalance}})
                mark[of + "balance:" + coin + "=" + Keelbase::amountFact(*balance).value_or(*balance)] = "";
            // With order 17 open and balances of 0.5 and 100, the facts are "btcusdt|order:17",
            // "btcusdt|balance:base=0.5" and "btcusdt|balance:quote=100". The amount is part of
            // the key, so a moved balance shows as a different fact.
            return mark;
        },
        [](const std::string& text) { NetworkUI::shared().showFail(text); });
}

Keelbase::MoneyConcern EXTradeOrderVm::createConcern(const std::string& symbol) const {
    return Keelbase::MoneyConcern::of(
        Keelbase::ApiTable::moneyRow("AppAPIEndPoint", lever_ ? "creatLeverOrder" : "createOrder"), symbol);
}

void EXTradeOrderVm::showing(const std::string& symbol) {
    // Without a pair there is no concern to move to, so create_ keeps the one it has.
    if (symbol.empty()) return;
    auto concern = createConcern(symbol);
    // A pair newly named says its hold as it moves to it; the same pair shown again says it here.
    if (concern == create_->concern()) return create_->shown();
    create_->setConcern(std::move(concern));
}

// Finished cancels stay in the map, so an entry alone proves nothing and busy() decides. The
// lookup uses find so that asking adds no entry.
bool EXTradeOrderVm::isCancelling(const std::string& orderId) const {
    const auto found = cancels_.find(orderId);
    return found != cancels_.end() && found->second->busy();
}

// Type "1" is checked for price first, then volume, and only the first failure is reported. For
// other types a single amount is checked: a BUY with volume "8" and limitPriceMin "10" fails with
// the price message ending in 10.
std::optional<std::string> EXTradeOrderVm::minimumFailure(const std::string& side, const std::string& type,
                                                               const std::string& volume, const std::string& price,
                                                               const CoinMapEntity& entity) {
    const auto message = [](const char* key, const std::string& minimum) {
        return Keelbase::localized(key) + " " + Keelbase::DecimalString(minimum.empty() ? "0" : minimum, 18);
    };
    // Takes the value as a parameter because a market buy passes its volume through this check.
    const auto priceFailure = [&](const std::string& value) -> std::optional<std::string> {
        if (orderBelowMinimum(value, entity.limitPriceMin))
            return message("common_tip_limitMinTransactionPrice", entity.limitPriceMin);
        return std::nullopt;
    };
    const auto volumeFailure = [&]() -> std::optional<std::string> {
        if (orderBelowMinimum(volume, entity.limitVolumeMin))
            return message("common_tip_limitMaxTransactionVolume", entity.limitVolumeMin);
        return std::nullopt;
    };
    if (type == "1") {
        if (auto failed = priceFailure(price)) return failed;
        return volumeFailure();
    }
    // A market buy is held to the minimum price and a market sell to the
    // minimum volume, as the exchange's clients always have.
    return side == "BUY" ? priceFailure(volume) : volumeFailure();
}

void EXTradeOrderVm::createOrder(const std::string& side, const std::string& type, const std::string& volume,
                                      const std::string& price, const CoinMapEntity& entity, bool isLever) {
    // Checked before create_ is touched: a refused order leaves its concern as it was, and
    // onErrorCallback does not run.
    if (auto failed = minimumFailure(side, type, volume, price, entity)) {
        NetworkUI::shared().showFail(*failed);
        return;
    }
    // An order whose outcome is unknown holds every form on the pair, this one or another.
    const auto endpoint = isLever ? AppAPIEndPoint::creatLeverOrder(side, type, volume, price, entity.symbol)
                                  : AppAPIEndPoint::createOrder(side, type, volume, price, entity.symbol);
    create_->setConcern(Keelbase::MoneyConcern::of(endpoint.row(), entity.symbol));
    std::weak_ptr<EXTradeOrderVm> weak = weak_from_this();
    const bool sent = create_->run<EXCurrentEntrustEntity>(
        endpoint.row(), mapModel<EXCurrentEntrustEntity>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak](const EXCurrentEntrustEntity& order) {
            auto self = weak.lock();
            if (!self) return;
            NetworkUI::shared().showSuccess(Keelbase::localized("contract_tip_submitSuccess"));
            if (self->onCreateSuccessCallback) self->onCreateSuccessCallback(order);
        },
        [weak](const rx::Error&) {
            auto self = weak.lock();
            if (self && self->onErrorCallback) self->onErrorCallback();
        });
    // Tracking follows the sending, not the outcome: a dropped create is not reported, one that
    // later fails is.
    if (!sent) return;
    NetworkUI::shared().track(
        isLever ? "LeverCreate" : "OrderCreate",
        {{"side", side}, {"type", type}, {"volume", volume}, {"price", price}, {"symbol", entity.symbol}});
}

void EXTradeOrderVm::cancelOrder(const EXCurrentEntrustEntity& order, bool isLever) {
    if (!order.isCancellable()) return;
    const std::string symbol = orderSymbolOf(order);
    const auto endpoint =
        isLever ? AppAPIEndPoint::cancelLeverOrder(order.id, symbol) : AppAPIEndPoint::cancelOrder(order.id, symbol);
    // A repeated cancel of the same order must find the same action, or run could not refuse it
    // while the first is out. The reference stays valid because std::map does not move its
    // entries.
    auto& action = cancels_[order.id];
    // The order's cancel, held with any other screen's cancel of it.
    if (!action)
        action = newAction(Keelbase::MoneyConcern::of(endpoint.row(), order.id), OrderOf{symbol, order.id});
    std::weak_ptr<EXTradeOrderVm> weak = weak_from_this();
    // The order is captured by copy, since the caller's reference may be gone when the reply
    // arrives.
    const bool sent = action->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak, order](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            NetworkUI::shared().showSuccess(Keelbase::localized("common_tip_cancelSuccess"));
            if (self->onCancelSuccessCallback) self->onCancelSuccessCallback(order);
        },
        [weak](const rx::Error&) {
            auto self = weak.lock();
            if (self && self->onErrorCallback) self->onErrorCallback();
        });
    if (sent)
        NetworkUI::shared().track(isLever ? "LeverCancel" : "OrderCancel", {{"orderId", order.id}, {"symbol", symbol}});
}

}  // namespace Tradehall
