#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace constraints {
class Constraint;
}

namespace platform {
class UINavigationController;
class UIColor;
class UIScrollView;
class UIView;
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
// A column for a scroll view's content, pinned to its top and left and
// `width` wide: its parts, tied to its top and bottom, decide its height,
// and the scroll view scrolls as far as the column reaches.
std::shared_ptr<platform::UIView> walletScrollColumn(const std::shared_ptr<platform::UIScrollView>& scroll,
                                                     platform::CGFloat width);
// Chains `parts` down a column made by `walletScrollColumn`: the first
// `top` below its top, each next one `gap` below the one above, all `inset`
// from its sides, the last one `bottom` above its end. Answers each part's
// constraint to what is above it, in the order of `parts`.
std::vector<std::shared_ptr<constraints::Constraint>> walletColumnParts(
    const std::shared_ptr<platform::UIView>& column, const std::vector<std::shared_ptr<platform::UIView>>& parts,
    platform::CGFloat top, platform::CGFloat gap, platform::CGFloat inset, platform::CGFloat bottom);
// Pops to the assets tab screen in the stack, or to the root without one.
void popToAssetsOrRoot(platform::UINavigationController* nav);

}  // namespace Tradehall
