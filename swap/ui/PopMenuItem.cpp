/*
 * Supplies the theme font that a new menu entry starts with.
 */
#include "swap/ui/PopMenuItem.hpp"

#include "keelbase/foundation/ThemeFont.hpp"

namespace Swap {

platform::UIFontPtr PopMenuItem::defaultFont() {
    return Keelbase::ThemeFont::BodyMedium();
}

}  // namespace Swap
