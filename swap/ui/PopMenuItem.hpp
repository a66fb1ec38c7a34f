#pragma once

#include <string>

#include "keelbase/ui/misc/PopMenuStrip.hpp"
#include "platform/graphics/UIFont.hpp"

namespace Swap {

// What an entry of the contract lists' pop menu does.
enum class PopMenuType { top, delete_, add };

// One entry of the pop menu: its label, font and action.
class PopMenuItem {
public:
    std::string name;
    platform::UIFontPtr tilteFont = defaultFont();
    PopMenuType type = PopMenuType::add;

    // The medium body font of the theme.
    static platform::UIFontPtr defaultFont();
};

// The pop menu's arrow is this many times as wide as it is high.
inline constexpr platform::CGFloat ArrowScale = Keelbase::kPopMenuArrowScale;

}  // namespace Swap
