/*
 * Picks one of two fixed colours by the theme at call time, so callers must ask again after a
 * theme change.
 */
#include "swap/ui/EXSOrderColors.hpp"

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/UIColorHex.hpp"

namespace Swap {

platform::UIColorPtr orderInputBoxColor() {
    return Keelbase::extColorWithHex(Keelbase::EXTheme::current() == Keelbase::EXTheme::dark() ? "39393C" : "EEF1F9",
                                     1);
}

}  // namespace Swap
