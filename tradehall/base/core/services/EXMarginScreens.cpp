/*
 * Holds the margin screens behind one slot, so asset screens depend on the interface alone;
 * install() must supply an implementation before shared() is used.
 */
#include "tradehall/base/core/services/EXMarginScreens.hpp"

#include "platform/core/Seam.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXMarginScreens>& marginScreensSlot() {
    return platform::SeamSlot<EXMarginScreens>::current();
}

}  // namespace

EXMarginScreens& EXMarginScreens::shared() {
    return marginScreensSlot().get();
}

std::shared_ptr<EXMarginScreens> EXMarginScreens::install(std::shared_ptr<EXMarginScreens> screens) {
    return marginScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
