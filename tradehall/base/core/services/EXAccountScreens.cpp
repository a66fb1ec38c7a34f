/*
 * Routes account screen requests to the implementation installed last: shared() and install() both
 * go through accountScreensSlot(), so install() has to run before the first shared() call.
 */
#include "tradehall/base/core/services/EXAccountScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXAccountScreens>& accountScreensSlot() {
    return platform::SeamSlot<EXAccountScreens>::current();
}

}  // namespace

EXAccountScreens& EXAccountScreens::shared() {
    return accountScreensSlot().get();
}

std::shared_ptr<EXAccountScreens> EXAccountScreens::install(std::shared_ptr<EXAccountScreens> impl) {
    return accountScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
