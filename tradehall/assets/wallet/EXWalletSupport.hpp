#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {
class UINavigationController;
class UIColor;
}  // namespace platform

namespace Tradehall {

class EXInputSheetModel;

// A coin or chain code as the screens show it.
std::string walletCoinName(const std::string& code);
std::shared_ptr<platform::UILabel> walletLabel(const platform::UIFontPtr& font,
                                               const std::shared_ptr<platform::UIColor>& color);
// A code the sheet's form holds under `key`; none without the key.
std::optional<std::string> walletCode(const std::map<std::string, std::string>& codes, const char* key);
// The code rows of the signed-in user's phone and e-mail, each with its send button.
std::shared_ptr<EXInputSheetModel> smsCodeRow();
std::shared_ptr<EXInputSheetModel> emailCodeRow();
// Pops to the assets tab screen in the stack, or to the root without one.
void popToAssetsOrRoot(platform::UINavigationController* nav);

}  // namespace Tradehall
