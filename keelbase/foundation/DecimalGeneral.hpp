#pragma once

#include <compare>
#include <optional>

#include "keelbase/foundation/Decimal.hpp"

// The general arithmetic behind Decimal's fast paths, without them: the
// fast paths must give bit for bit what these give, and tests hold them to it.
namespace Keelbase::decimal_general {

Decimal add(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding = std::nullopt);
Decimal subtract(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding = std::nullopt);
Decimal multiply(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding = std::nullopt);
Decimal multiplyByPowerOf10(const Decimal& d, int power, std::optional<DecimalRounding> rounding = std::nullopt);
std::strong_ordering compare(const Decimal& a, const Decimal& b);

}  // namespace Keelbase::decimal_general
