/*
 * Keeps the red-packet form's implementation in a slot shared by install() and shared(); install()
 * passes ownership in and gives the previous one back to its caller.
 */
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXRedPacketFormScreens>& redPacketFormScreensSlot() {
    return platform::SeamSlot<EXRedPacketFormScreens>::current();
}

}  // namespace

EXRedPacketFormScreens& EXRedPacketFormScreens::shared() {
    return redPacketFormScreensSlot().get();
}

std::shared_ptr<EXRedPacketFormScreens> EXRedPacketFormScreens::install(
    std::shared_ptr<EXRedPacketFormScreens> screens) {
    return redPacketFormScreensSlot().install(std::move(screens));
}

}  // namespace Tradehall
