#pragma once

#include <memory>

#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// What the classic flow's screens share: where they are and how the flow
// ends after a successful submission.
namespace EXRealNameFlow {

// The navigation of the screen that shows `view`.
std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view);
// Ends the flow for the screen that heard of the submission: when it is the
// flow's first screen on its stack it takes every flow screen away, back to
// the screen that opened the flow, and shows the result sheet on the next
// turn; any other screen leaves that to the first one, so the sheet shows once.
void closeFlow(const std::shared_ptr<platform::UIViewController>& heard);

}  // namespace EXRealNameFlow

}  // namespace Tradehall
