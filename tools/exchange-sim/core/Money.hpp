#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

struct Request;

// Exact money for every area: amounts are read from request texts
// and written back as texts, never through a double.
namespace Money {

using Keelbase::Decimal;

// Rounding of every intermediate step of the formulas.
inline constexpr Keelbase::DecimalRounding kStep{12, Keelbase::RoundingMode::Down};

// A whole plain number ("12", "0.5", "-3"): no exponent, no spaces; none otherwise.
std::optional<Decimal> read(std::string_view text);
// A request parameter read as above (texts and whole JSON numbers).
std::optional<Decimal> param(const Request& request, std::string_view key);
// Positional text with exactly `scale` decimals.
std::string fixed(const Decimal& value, int scale, Keelbase::RoundingMode mode = Keelbase::RoundingMode::Plain);
// Positional text without trailing zeros.
std::string plain(const Decimal& value);
// Digits after the point that the value needs.
int decimalsOf(const Decimal& value);
Decimal number(std::string_view text);

}  // namespace Money

}  // namespace ExchangeSim
