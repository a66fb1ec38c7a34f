#pragma once

#include "platform/graphics/UIColor.hpp"

namespace Swap {

// The order area's fixed colour of input boxes and unit buttons: dark grey
// under the dark theme, pale blue-grey otherwise.
platform::UIColorPtr orderInputBoxColor();

}  // namespace Swap
