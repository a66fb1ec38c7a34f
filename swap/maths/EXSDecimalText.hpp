#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"

// Arithmetic on decimal texts as the contract screens compute it: the
// receiver text is the first argument. Every operation answers with a text or
// a Bool and never fails; the working precision of the framework is 12
// decimals with `up` false.
namespace Swap {

inline constexpr std::string_view BTZERO = "0.00";
inline constexpr std::string_view DecimalOne = "1";
// Shown where a value cannot be computed (no ladder, a zero divisor).
inline constexpr std::string_view kNoValue = "--";

// `up` rounds toward plus infinity, else toward minus infinity; the direction
// swaps once when the receiver or `right` begins with "-", so `up` false cuts
// a one-sided negative toward zero.
Keelbase::DecimalRounding getNumberHandler(std::string_view self, std::optional<std::string_view> right,
                                           std::int16_t decimal, bool up);

// The value an operation reads from a text: as Decimal::parse reads it, a
// plain text ("-12.5") read in place.
Keelbase::Decimal decimalOf(std::string_view self);

// An empty operand gives "0". bigMul gives "0" when either side is zero;
// bigDiv gives the receiver unchanged when it or the divisor is zero.
std::string bigAdd(std::string_view self, std::string_view other, std::int16_t decimals, bool up);
std::string bigSub(std::string_view self, std::string_view other, std::int16_t decimals, bool up);
std::string bigMul(std::string_view self, std::string_view other, std::int16_t decimals, bool up);
std::string bigDiv(std::string_view self, std::string_view other, std::int16_t decimals, bool up);
// bigMul's value before it is written: for a caller that formats it at once.
Keelbase::Decimal productOf(std::string_view self, std::string_view other, std::int16_t decimals, bool up);
// The formulas' division: "--" instead of the dividend when the divisor is zero.
std::string bigDivOrNoValue(std::string_view self, std::string_view other, std::int16_t decimals, bool up);

// A fast binary stage that may only answer true, then an exact one; texts
// that hold no number order below every number.
bool greaterThan(std::string_view self, std::string_view other);
bool lessThan(std::string_view self, std::string_view other);
bool lessThanOrEqual(std::string_view self, std::string_view other);
bool greaterThanOrEqual(std::string_view self, std::string_view other);
// lessThan(self, BTZERO), reading only the one text.
bool isBelowZero(std::string_view self);
// Not true for an empty or non-numeric text.
bool isZero(std::string_view self);
// The way a signed figure points against zero, by the comparisons above: a
// text that holds no number falls.
Keelbase::RiseFall riseFallOf(std::string_view value);

// The whole text as a C-locale floating-point literal within the double's
// range; none otherwise.
std::optional<double> exsStrictDouble(std::string_view text);
// The whole text as an optionally signed 64-bit integer; none otherwise.
std::optional<std::int64_t> exsStrictInt(std::string_view text);

// The formatters below follow the kit's figure rule (AmountText.hpp): a
// value that is no number or has more digits than a figure shows, and a
// count outside a figure's places, give "--".
// Canonical text cut toward zero to `decimals` places (trailing zeros go).
std::string exs_decimalString(std::string_view self, std::int64_t decimals);
// With holdZero a pure text cut or zero fill to exactly `decimals` places.
std::string exs_decimalString1(std::string_view self, std::int64_t decimals, bool holdZero);
// "" stays ""; a text that is no finite number, or has more digits than a
// figure shows, gives "--"; no decimals text gives the canonical text, one
// that is no whole count of places "--". Signed: the callers judge the sign
// of what they show.
std::string exs_formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero);
std::string toValuePrecision(std::string_view self, std::string_view precision);
std::string toString(std::string_view self, std::int64_t decimals, bool holdZero);
// The same of the value the text reads as (what decides the result).
std::string toString(const Keelbase::Decimal& value, std::int64_t decimals, bool holdZero);
// Canonical text: no exponent, no trailing zeros, "0" for zero, NaN.
std::string decimalString(std::string_view self);
std::string newString(std::string_view self);
std::string exs_decimalNumberWithDouble(std::string_view self);
// Characters after the first "." (at least 1 when there is a point).
int to_Precision(std::string_view self);
// "0" gives "1", n >= 1 gives "0.0..01" with n decimals, anything else "".
std::string mapPrecision(std::string_view precision);
// Percentage with `decimals` places, cut rather than rounded there.
std::string toPercentString(std::string_view self, int decimals, bool isCalculated);
std::string showInComma(std::string_view self, int gap, char seperator);

namespace EXSTools {
// The decimals a unit text implies: "0.0100" gives 2, "10" gives 0.
int decimalValue(const std::optional<std::string>& px_unit);
}  // namespace EXSTools

}  // namespace Swap
