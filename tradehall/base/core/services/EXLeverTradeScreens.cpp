/*
 * Lets the margin trading page reach its screens through leverTradeScreensSlot(), the single slot
 * that install() writes and shared() reads, in that order at startup.
 */
#include "tradehall/base/core/services/EXLeverTradeScreens.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXLeverTradeScreens>& leverTradeScreensSlot() {
    return platform::SeamSlot<EXLeverTradeScreens>::current();
}

}  // namespace

EXLeverTradeScreens& EXLeverTradeScreens::shared() {
    return leverTradeScreensSlot().get();
}

std::shared_ptr<EXLeverTradeScreens> EXLeverTradeScreens::install(std::shared_ptr<EXLeverTradeScreens> screens) {
    return leverTradeScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
