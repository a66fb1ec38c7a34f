/*
 * Routes both shared and install through one helper, so the screens a caller reads come from the
 * same seam slot that install fills.
 */
#include "tradehall/trade/EXTradeHubScreens.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXTradeHubScreens>& tradeHubScreensSlot() {
    return platform::SeamSlot<EXTradeHubScreens>::current();
}

}  // namespace

EXTradeHubScreens& EXTradeHubScreens::shared() {
    return tradeHubScreensSlot().get();
}

std::shared_ptr<EXTradeHubScreens> EXTradeHubScreens::install(std::shared_ptr<EXTradeHubScreens> screens) {
    return tradeHubScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
