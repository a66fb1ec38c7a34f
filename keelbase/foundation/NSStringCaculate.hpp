#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

// Arithmetic on decimal texts, the receiver text being the first operand.
//
// Texts are plain decimal notation ("." in every locale, no grouping); an
// exponent is read too. In the two-operand operations, the comparisons and
// the power-of-ten scalings an empty operand counts as "0". A text that is
// not a number makes the result "NaN". What writes a figure to be drawn (the
// DecimalString forms, the held products) follows the figure rule of
// AmountText.hpp instead: "--" for a value that is no number or has more
// digits than a figure shows, and for a count outside a figure's places.
//
// Rounding follows the receiver's sign (the standard rounding): at the given
// count of decimals, down (toward minus infinity) for a receiver that does
// not begin with "-", up otherwise. Results that keep the receiver's sign are
// cut toward zero; results whose sign differs move away from zero
// (5.55 - 10 at one decimal gives -4.5). Counts take their low 16 bits.
namespace Keelbase {

// The standard rounding for a receiver and a count of decimals.
DecimalRounding getNSDecimalNumberHandlerWithDecimals(std::string_view self, std::int64_t decimals);

// receiver + other, standard rounding (also for a negative count), trailing zeros trimmed.
std::string stringByAdding(std::string_view self, std::string_view other, std::int64_t decimals);
// receiver - other; a negative count computes unrounded. Trailing zeros trimmed.
std::string stringBySubtracting(std::string_view self, std::string_view other, std::int64_t decimals);
std::string stringBySubtractingRoundDown(std::string_view self, std::string_view other, std::int64_t decimals);
// receiver x other, standard rounding also for a negative count, trailing zeros trimmed.
std::string hangQingstringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals);
// receiver x other; a negative count computes unrounded. With hold the text is
// zero-filled to the count (a figure to draw: "--" where the rule refuses it),
// without it trailing zeros are trimmed.
std::string stringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals, bool holdZeor);
std::string stringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals);
std::string stringByMultiplyingBy1(std::string_view self, std::string_view other, std::int64_t decimals, bool holdZero);
std::string stringByMultiplyingBy1(std::string_view self, std::string_view other, std::int64_t decimals);
// receiver / other; a divisor of value zero gives "0". A negative count
// computes unrounded. Trailing zeros trimmed.
std::string stringByDividingBy(std::string_view self, std::string_view other, std::int64_t decimals);
std::string stringByDividingRoundDownBy(std::string_view self, std::string_view other, std::int64_t decimals);

// The receiver at the standard rounding, trailing zeros trimmed. An empty
// receiver is not a number here: like every value the figure rule refuses,
// and a count outside a figure's places, it gives "--".
std::string DecimalString(std::string_view self, std::int64_t decimals);
// The same, zero-filled to the count when it is above 0.
std::string DecimalString1(std::string_view self, std::int64_t decimals);
// The receiver cut toward zero to the count; with a count above 0 and hold,
// zero-filled to it.
std::string decimalStringAlwaysRounding(std::string_view self, std::int64_t decimals, bool holdsZero);

// Zero fill of a text to n decimals: missing decimals become "0", further
// digits are dropped, never rounded. A count of 0 or less leaves the text;
// counts above 32767 fill to 32767.
std::string patchZero(std::int64_t decimals, std::string_view number);
// As patchZero, on the text a Decimal writes (one "." at most), cut or filled
// in place rather than copied.
std::string patchDecimalZero(std::int64_t decimals, std::string decimalText);
// Trailing-zero trim: only a text with "." loses its final zeros and then its point.
std::string ridTail(std::string_view self);

// Scalings by powers of ten, unrounded.
std::string stringByMultiplyingByGwei(std::string_view self);
std::string stringByMultiplyingBywei(std::string_view self);
std::string stringByMultiplyingBySatoshi(std::string_view self);
// receiver x 10^n, n taken as a signed 16-bit value (a negative n divides).
std::string stringByMultiplyingByDecimals(std::string_view self, std::int64_t n);

// Comparisons by value; a text that is not a number orders below every number.
bool isBig(std::string_view self, std::string_view other);
bool isSmall(std::string_view self, std::string_view other);
bool isEqualValue(std::string_view self, std::string_view other);
// -1, 0 or 1.
int ob_compare(std::string_view self, std::string_view other);

// The receiver read by a decimal-style formatter of the user's locale
// (grouping and separator as the locale writes them); nothing when it does not read.
std::optional<double> numberFromString(std::string_view self);
// A number for display with at most n fraction digits (half-even), no
// grouping and the locale's decimal separator; never read it back into arithmetic.
std::string formatterNumber(double number, std::int64_t fractionDigits);
// The same with two fraction digits.
std::string formatterNumber(double number);

}  // namespace Keelbase
