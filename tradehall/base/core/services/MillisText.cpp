#include "tradehall/base/core/services/MillisText.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

std::optional<double> secondsOfMillisText(std::string_view millis) {
    // Up to 15 digits the count is exact as a double, and one correctly
    // rounded division gives the double nearest the exact quotient: the
    // same one a parse of the division's exact decimal text gives.
    constexpr std::size_t kExactDigits = 15;
    if (!millis.empty() && millis.size() <= kExactDigits) {
        std::uint64_t count = 0;
        const auto [end, ec] = std::from_chars(millis.data(), millis.data() + millis.size(), count);
        if (ec == std::errc() && end == millis.data() + millis.size()) return static_cast<double>(count) / 1000.0;
    }
    const std::string seconds = Swap::bigDiv(millis, "1000", 12, false);
    double value = 0;
    const auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (ec != std::errc() || end != seconds.data() + seconds.size()) return std::nullopt;
    return value;
}

}  // namespace Tradehall
