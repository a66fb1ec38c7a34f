/*
 * Finds the navigation that shows a view and closes the real-name screens after a submission.
 * Several screens may report the same submission, so closeFlow lets only the lowest flow screen on
 * the stack act, then shows the result sheet.
 */
#include "tradehall/account/identity/EXRealNameFlow.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameThreeVC.hpp"
#include "tradehall/account/identity/EXRealNameTwoVC.hpp"

namespace Tradehall {

namespace {

bool inRealNameFlow(const std::shared_ptr<platform::UIViewController>& vc) {
    return std::dynamic_pointer_cast<EXRealNameCertificationChooseVC>(vc) ||
           std::dynamic_pointer_cast<EXRealNameOneVC>(vc) || std::dynamic_pointer_cast<EXRealNameTwoVC>(vc);
}

}  // namespace

std::shared_ptr<platform::UINavigationController> EXRealNameFlow::navigationOf(const platform::UIView& view) {
    // The nearest view controller decides: if it has no navigation the result is null, and the
    // search does not go on to outer screens.
    for (auto* responder = view.nextResponder(); responder; responder = responder->nextResponder()) {
        if (auto* screen = dynamic_cast<platform::UIViewController*>(responder)) return screen->navigationController();
    }
    return nullptr;
}

void EXRealNameFlow::closeFlow(const std::shared_ptr<platform::UIViewController>& heard) {
    auto navigation = heard ? heard->navigationController() : nullptr;
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    std::size_t first = stack.size();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (inRealNameFlow(stack[i])) {
            first = i;
            break;
        }
    }
    // Only the flow's first screen acts.
    if (first == stack.size() || stack[first] != heard) return;
    // With a stack of home, choose, one, two, first is 1 and the pop goes to home. At 0 there is
    // no screen below, so the flow's first screen remains as the root.
    if (first == 0) {
        navigation->popToRootViewControllerAnimated(false);
    } else {
        navigation->popToViewController(stack[first - 1], false);
    }
    platform::DispatchQueue::main().async(
        [] { Keelbase::KeelbaseAlert::showVc(EXRealNameThreeVC::create(), true, 0.9); });
}

}  // namespace Tradehall
