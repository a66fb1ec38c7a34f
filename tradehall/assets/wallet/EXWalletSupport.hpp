#pragma once

#include <memory>
#include <string>

#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {
class UINavigationController;
class UIColor;
}  // namespace platform

namespace Tradehall {

// A coin or chain code as the screens show it.
std::string walletCoinName(const std::string& code);
std::shared_ptr<platform::UILabel> walletLabel(const platform::UIFontPtr& font,
                                               const std::shared_ptr<platform::UIColor>& color);
// Pops to the assets tab screen in the stack, or to the root without one.
void popToAssetsOrRoot(platform::UINavigationController* nav);

}  // namespace Tradehall
