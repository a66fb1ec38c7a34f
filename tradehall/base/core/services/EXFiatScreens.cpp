/*
 * Gives the asset screens one shared access point to the fiat screens: install() fills the slot
 * behind fiatScreensSlot(), and shared() returns a reference to its content.
 */
#include "tradehall/base/core/services/EXFiatScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXFiatScreens>& fiatScreensSlot() {
    return platform::SeamSlot<EXFiatScreens>::current();
}

}  // namespace

EXFiatScreens& EXFiatScreens::shared() {
    return fiatScreensSlot().get();
}

std::shared_ptr<EXFiatScreens> EXFiatScreens::install(std::shared_ptr<EXFiatScreens> screens) {
    return fiatScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
