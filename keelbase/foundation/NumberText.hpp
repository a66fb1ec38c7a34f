#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Readings of number texts shared by the decimal, number-display and date
// helpers. Each one states how much of the text it takes.
namespace Keelbase::NumberText {

// The whole text as a double: decimal or exponent notation with an optional
// sign, or the spelled forms of not a number and infinity; no white space at
// either end. Nothing when the text is anything else.
std::optional<double> wholeDouble(std::string_view text);
// The same reading as a single-precision float.
std::optional<float> wholeFloat(std::string_view text);
// The whole text as a base-10 integer: an optional "+" or "-", digits only,
// within the 64-bit range.
std::optional<std::int64_t> wholeInt64(std::string_view text);
// The leading number of the text (white space at the start skipped, the
// longest decimal or exponent number read); 0 when there is none.
double leadingDouble(std::string_view text);

// The shortest texts that read back as the same double or float
// ("0.1", "1e-07", "123456790").
std::string shortestDouble(double value);
std::string shortestFloat(float value);

}  // namespace Keelbase::NumberText
