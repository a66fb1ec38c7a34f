/*
 * Holds what the order and book areas share and decides when a best price is offered to the user.
 * Suggestions go out through the two subjects, and nothing is sent until both the best and the
 * latest price are known.
 */
#include "tradehall/trade/EXTradeAreaBase.hpp"

#include <cmath>

#include "keelbase/foundation/NumberHandler.hpp"

namespace Tradehall {

// The gap is measured against the best price. With a best of 100, a latest price of 99 gives 1 and
// is offered, while 98 gives 2 and is not, as the limit itself is excluded.
bool isSuggestedPrice(const std::string& best, const std::string& now) {
    const double bestValue = Keelbase::NumberHandler::handleDouble(best);
    const double nowValue = Keelbase::NumberHandler::handleDouble(now);
    const double ratio = std::fabs(bestValue - nowValue) / bestValue * 100;
    // A zero best price gives infinity or NaN: neither is offered.
    return std::isfinite(ratio) && ratio < 2;
}

EXTradeAreaBase::EXTradeAreaBase(CoinMapEntity entity, EXTradeOrderType orderType, EXTradeHeaderLayout layoutType,
                                 EXTradeOrderAction orderAction)
    : platform::UIView(platform::CGRect{}),
      entity(std::move(entity)),
      orderType(orderType),
      layoutType(layoutType),
      orderAction(orderAction) {}

std::shared_ptr<EXTradeAreaBase> EXTradeAreaBase::create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                         EXTradeHeaderLayout layoutType,
                                                         EXTradeOrderAction orderAction) {
    auto area = std::make_shared<EXTradeAreaBase>(std::move(entity), orderType, layoutType, orderAction);
    // Called on the finished object, since a virtual call inside the constructor would not reach
    // an override.
    area->onCreate();
    return area;
}

void EXTradeAreaBase::suggestBuyFromFirstSell() {
    if (!firstSell || !priceNow) return;
    if (isSuggestedPrice(*firstSell, *priceNow)) suggestBuy.onNext(*firstSell);
}

void EXTradeAreaBase::suggestSellPrice() {
    if (!firstBuy || !priceNow) return;
    if (isSuggestedPrice(*firstBuy, *priceNow)) suggestSell.onNext(*firstBuy);
}

}  // namespace Tradehall
