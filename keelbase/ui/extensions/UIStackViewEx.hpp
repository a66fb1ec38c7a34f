#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// Adds each view as an arranged subview, in list order.
void addArrangedSubviews(platform::UIStackView& stack, const std::vector<std::shared_ptr<platform::UIView>>& views);
// Takes every arranged view out of the stack: off the arranged list, their
// own constraints deactivated in one go, then out of the view tree.
void removeAllArrangedSubviews(platform::UIStackView& stack);

// Goes back from the screen: pops it (or pops to the root) when its
// navigation stack holds more than one screen, otherwise dismisses it.
void popBack(platform::UIViewController& controller, bool animated, bool toRoot);

}  // namespace Keelbase
