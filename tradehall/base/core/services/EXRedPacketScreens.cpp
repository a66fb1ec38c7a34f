/*
 * Keeps the replaceable implementation of the asset screens in one slot and pushes screens for
 * views, which it does by climbing the superviews to a controller and using that controller's
 * navigation controller.
 */
#include "tradehall/base/core/services/EXRedPacketScreens.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXRedPacketScreens>& redPacketScreensSlot() {
    return platform::SeamSlot<EXRedPacketScreens>::current();
}

}  // namespace

EXRedPacketScreens& EXRedPacketScreens::shared() {
    return redPacketScreensSlot().get();
}

std::shared_ptr<EXRedPacketScreens> EXRedPacketScreens::install(std::shared_ptr<EXRedPacketScreens> screens) {
    return redPacketScreensSlot().install(std::move(screens));
}

std::shared_ptr<platform::UIViewController> redPacketOwner(const platform::UIView& view) {
    if (auto controller = view.viewController()) return controller;
    // The nearest controller wins: a view inside a child controller yields the child, not the
    // controller around it.
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (auto controller = parent->viewController()) return controller;
    return nullptr;
}

void redPacketPush(const platform::UIView& from, const std::shared_ptr<platform::UIViewController>& screen) {
    auto owner = redPacketOwner(from);
    auto navigation = owner ? owner->navigationController() : nullptr;
    // A null `screen` is dropped here, just like a missing navigation controller.
    if (navigation && screen) navigation->pushViewController(screen, true);
}

}  // namespace Tradehall
