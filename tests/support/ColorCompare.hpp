#pragma once

#include <string>

#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/graphics/UIColor.hpp"

// Colour checks for the kit's and the program's tests (header only: the
// platform's own tests do not link the kit).
namespace testsupport {

// Both present and equal.
inline bool sameColor(const platform::UIColorPtr& a, const platform::UIColorPtr& b) {
    return a && b && *a == *b;
}

// "#RRGGBBAA"-style text of a colour, "none" without one.
inline std::string rgba(const platform::UIColorPtr& color) {
    return color ? Keelbase::rgbaString(*color).value_or("?") : "none";
}

}  // namespace testsupport
