#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Keelbase {

// The step text of a count of decimals: 2 gives "0.01", 0 gives "1", a
// negative count "".
inline std::string unitOfDecimals(int decimals) {
    if (decimals < 0) return {};
    if (decimals == 0) return "1";
    return "0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1";
}

// The decimals a step text shows: the digits after its point, 0 for a whole
// step, -1 for "".
inline int decimalsOfStep(std::string_view step) {
    if (step.empty()) return -1;
    const auto point = step.find('.');
    if (point == std::string_view::npos) return 0;
    return static_cast<int>(step.size() - point - 1);
}

}  // namespace Keelbase
