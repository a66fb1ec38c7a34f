#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keelbase/foundation/AmountText.hpp"
#include "platform/graphics/Geometry.hpp"

// The decimal-text operations in the string-value style: each forwards to
// the receiver-first operations (NSStringCaculate.hpp) and adds a few
// conveniences. Self is the first argument.
namespace Keelbase {

std::string stringByAding(std::string_view self, std::string_view sub, std::int64_t decimal);
// Both flags give the same result; they are kept for the callers' sake.
std::string stringBySubtracting(std::string_view self, std::string_view sub, std::int64_t decimal, bool roundDown);
std::string stringByDividing(std::string_view self, std::string_view divide, std::int64_t decimal, bool roundDown);
std::string stringByMultiplying(std::string_view self, std::string_view multiple, std::int64_t decimal, bool holdZero,
                                bool useRoundPlain);
// Cut toward zero when alwaysRounding; else the standard rounding, zero-filled with holdZero.
std::string decimalString(std::string_view self, std::int64_t value, bool alwaysRounding, bool holdZero);

// The amount formatter: "" stays "", "--" stays "--", and an amount with no
// decimals text comes back as it reads; otherwise the amount at the standard
// rounding to that count, zero-filled with holdZero. A figure the rule of
// AmountText.hpp does not let be drawn, for the kind given, and a count that
// is no whole number of places a figure is drawn at ("50", "-1", "2.5",
// "1e400"), give "--".
std::string formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero, AmountSign sign);
// "" for an empty self, else newDecimalString.
std::string newNumberFormat(std::string_view self, std::int64_t n, bool rownDown, bool holdZero);
// Directed rounding: with rownDown the value is cut toward zero, without it
// moved away from zero; holdZero zero-fills to n. A value the figure rule
// refuses, or a count outside its places, gives "--".
std::string newDecimalString(std::string_view self, std::int64_t n, bool rownDown, bool holdZero);
// Exponent notation from servers as plain decimal text, through a double
// (17 significant digits at most survive): 1E-8 gives 0.00000001. A text that
// does not read as a double comes back unchanged; one past a double or a
// figure's digits is "--".
std::string decimalNumberWithDouble(std::string_view self);
std::string removeTrailingZeros(std::string_view self);

bool greaterThanOrEqualto(std::string_view self, std::string_view other);
bool lessThanOrEqualto(std::string_view self, std::string_view other);
bool isEquals(std::string_view self, std::string_view other);
bool isSmallerThan(std::string_view self, std::string_view other);
bool isBiggerThan(std::string_view self, std::string_view other);

// The whole text read as a double; 0 when it does not read.
platform::CGFloat StringToFloat(std::string_view self);
platform::CGFloat stringToFloat(std::string_view self);

// The constant "0.0001".
std::string limitSatoshi();

}  // namespace Keelbase
