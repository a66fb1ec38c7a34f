#pragma once

#include <optional>
#include <string_view>

namespace Tradehall {

// The seconds of a stamp in milliseconds as the decimal division by 1000
// at 12 places reads them, parsed as a double; nothing when that reading is
// not a number text. Plain digit stamps, what lists carry, skip the division.
std::optional<double> secondsOfMillisText(std::string_view millis);

}  // namespace Tradehall
