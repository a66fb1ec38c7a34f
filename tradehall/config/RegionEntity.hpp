#pragma once

#include <string>

namespace Tradehall {

// A country or region for phone numbers.
struct RegionEntity {
    std::string name;
    std::string dialingCode;  // "+" and the calling code
    std::string numberCode;   // ISO 3166-1 numeric, without leading zeros
    bool operator==(const RegionEntity&) const = default;
};

}  // namespace Tradehall
