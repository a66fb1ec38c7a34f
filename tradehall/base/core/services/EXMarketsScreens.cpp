/*
 * Serves the home page's market pages from whichever implementation install() last placed in the
 * slot that shared() reads through marketsScreensSlot().
 */
#include "tradehall/base/core/services/EXMarketsScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXMarketsScreens>& marketsScreensSlot() {
    return platform::SeamSlot<EXMarketsScreens>::current();
}

}  // namespace

EXMarketsScreens& EXMarketsScreens::shared() {
    return marketsScreensSlot().get();
}

std::shared_ptr<EXMarketsScreens> EXMarketsScreens::install(std::shared_ptr<EXMarketsScreens> impl) {
    return marketsScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
