/*
 * Supplies the send form and the floating envelope as plain platform types, so callers need not
 * know the concrete classes.
 */
#include "tradehall/redpacket/EXRedPacketFeatureScreens.hpp"

#include "platform/ui/UIViewController.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/redpacket/EXSendRedPacketVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> EXRedPacketFeatureScreens::makeSendForm() {
    return EXSendRedPacketVC::create();
}

std::shared_ptr<platform::UIView> EXRedPacketFeatureScreens::makeEnvelope() {
    return EXRedPacketButton::shared();
}

std::shared_ptr<platform::UIView> EXRedPacketFeatureScreens::showEnvelope(
    std::shared_ptr<platform::UIView> envelope, const std::shared_ptr<platform::UIViewController>& page,
    std::function<EXOTCSafetyCheckVm&()> checker) {
    // Null or a view of another type gets a fresh button, so callers must keep the one returned.
    auto button = std::dynamic_pointer_cast<EXRedPacketButton>(envelope);
    if (!button) button = EXRedPacketButton::create();
    if (!page) return button;
    std::weak_ptr<platform::UIViewController> weakPage = page;
    std::weak_ptr<EXRedPacketButton> weakButton = button;
    // Replaces the handler of any earlier page. The button owns this closure, hence the weak
    // pointers; checker is called only on a tap, and an empty one makes taps do nothing.
    button->clickBtnBlock = [weakPage, weakButton, checker = std::move(checker)](int value) {
        auto shown = weakPage.lock();
        auto tapped = weakButton.lock();
        if (shown && tapped && checker) EXRedPacketButton::handleTap(value, shown, tapped, checker());
    };
    EXRedPacketButton::updateIn(button, page->view());
    return button;
}

}  // namespace Tradehall
