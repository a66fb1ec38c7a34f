#pragma once

#include <string>

#include "platform/foundation/Value.hpp"

namespace Tradehall {

// A country or region of the built-in catalogue, with its dialling code.
struct RegionEntity {
    std::string enName;       // English name in capitals
    std::string cnName;       // Chinese name
    std::string dialingCode;  // "+" and the calling code
    std::string numberCode;   // ISO 3166-1 numeric, without leading zeros
    std::string showName;     // Chinese name, then the English one in parentheses

    // Each field from the key of its own name: missing, null or "null" give "",
    // a number its decimal text.
    static RegionEntity fromDictionary(const platform::Value::Object& dict);
    bool operator==(const RegionEntity&) const = default;
};

}  // namespace Tradehall
