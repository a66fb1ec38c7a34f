/*
 * Gives the decimal-text operations a second set of names, with flags that choose between the
 * underlying functions. Most only forward; the amount formatters, the directed rounding and the
 * exponent reader add their own handling of empty, unreadable and undrawable input. `kNoAmount` is
 * the answer for a figure that cannot be drawn, and callers should expect it in place of a number.
 */
#include "keelbase/foundation/StringCaculate.hpp"

#include <cmath>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

std::string stringByAding(std::string_view self, std::string_view sub, std::int64_t decimal) {
    return stringByAdding(self, sub, decimal);
}

std::string stringBySubtracting(std::string_view self, std::string_view sub, std::int64_t decimal, bool roundDown) {
    return roundDown ? stringBySubtractingRoundDown(self, sub, decimal) : stringBySubtracting(self, sub, decimal);
}

std::string stringByDividing(std::string_view self, std::string_view divide, std::int64_t decimal, bool roundDown) {
    return roundDown ? stringByDividingRoundDownBy(self, divide, decimal) : stringByDividingBy(self, divide, decimal);
}

std::string stringByMultiplying(std::string_view self, std::string_view multiple, std::int64_t decimal, bool holdZero,
                                bool useRoundPlain) {
    return useRoundPlain ? stringByMultiplyingBy1(self, multiple, decimal, holdZero)
                         : stringByMultiplyingBy(self, multiple, decimal, holdZero);
}

std::string decimalString(std::string_view self, std::int64_t value, bool alwaysRounding, bool holdZero) {
    // Takes precedence over the choice below and passes `holdZero` on, so zero-filling works in
    // either rounding.
    if (alwaysRounding) return decimalStringAlwaysRounding(self, value, holdZero);
    return holdZero ? DecimalString1(self, value) : DecimalString(self, value);
}

std::string formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero, AmountSign sign) {
    if (self.empty()) return {};
    if (self == kNoAmount) return std::string(self);
    // No count sent: the amount as it was written, when it is a number
    // throughout (spaces before it aside); otherwise what of it reads.
    if (decimals.empty()) {
        std::string shown = figureAsRead(self, sign);
        // The npos test must stay ahead of `substr`, which throws on a start past the end; a text
        // of spaces alone reaches it.
        const auto start = self.find_first_not_of(' ');
        if (shown != kNoAmount && start != std::string_view::npos && Decimal::parseExact(self.substr(start)))
            return std::string(self);
        return shown;
    }
    // A count that is no whole number within a figure's places draws nothing.
    const auto count = platform::NumberText::parseInt64(decimals);
    // Catches counts that do not read as an integer, such as "2.5". "50" does read, and is refused
    // by `figureText`.
    if (!count) return std::string(kNoAmount);
    return figureText(self, *count, holdZero, sign);
}

// Differs from `newDecimalString` only in giving an empty text back as empty.
std::string newNumberFormat(std::string_view self, std::int64_t n, bool rownDown, bool holdZero) {
    if (self.empty()) return {};
    return newDecimalString(self, n, rownDown, holdZero);
}

std::string newDecimalString(std::string_view self, std::int64_t n, bool rownDown, bool holdZero) {
    const Decimal value = Decimal::parse(self);
    // Checked before the rounding below, which narrows `n` to 16 bits.
    if (!isFigureCount(n) || !isShowableAmount(value, AmountSign::signedValue)) return std::string(kNoAmount);
    const bool negative = !self.empty() && self.front() == '-';
    // Down and Up move toward the lower and the higher value, not by size, so the sign swaps them.
    // To one place with `rownDown`, "1.29" takes Down to 1.2 and "-1.29" takes Up to -1.2; without
    // it they become 1.3 and -1.3.
    const RoundingMode mode = negative != rownDown ? RoundingMode::Down : RoundingMode::Up;
    std::string text = value.rounded({static_cast<std::int16_t>(n), mode}).toString();
    // At `n` 0 there are no decimals to fill.
    return holdZero && n > 0 ? patchDecimalZero(n, std::move(text)) : text;
}

std::string decimalNumberWithDouble(std::string_view self) {
    const auto value = platform::NumberText::parseDouble(self);
    if (!value) return std::string(self);
    // Infinity and NaN have no decimal digits, so they stop here before being written out and
    // parsed again.
    if (!std::isfinite(*value)) return std::string(kNoAmount);
    // The shortest text of a double may itself use an exponent; passing it through Decimal gives
    // the plain digits.
    const auto plain = Decimal::parse(platform::NumberText::shortest(*value));
    if (!isShowableAmount(plain, AmountSign::signedValue)) return std::string(kNoAmount);
    return plain.toString();
}

std::string removeTrailingZeros(std::string_view self) {
    return ridTail(self);
}

bool greaterThanOrEqualto(std::string_view self, std::string_view other) {
    // Two positive tests, not the negation of `isSmall`: a text that is no number is not smaller
    // than "0", and a negation would let it pass as at least zero.
    return isBig(self, other) || isEqualValue(self, other);
}

bool lessThanOrEqualto(std::string_view self, std::string_view other) {
    return isSmall(self, other) || isEqualValue(self, other);
}

bool isEquals(std::string_view self, std::string_view other) {
    return isEqualValue(self, other);
}

bool isSmallerThan(std::string_view self, std::string_view other) {
    return isSmall(self, other);
}

bool isBiggerThan(std::string_view self, std::string_view other) {
    return isBig(self, other);
}

platform::CGFloat StringToFloat(std::string_view self) {
    // An unreadable text and a true "0" give the same result, so callers that must tell them apart
    // have to check the text first.
    return platform::NumberText::parseDouble(self).value_or(0);
}

platform::CGFloat stringToFloat(std::string_view self) {
    return StringToFloat(self);
}

std::string limitSatoshi() {
    return "0.0001";
}

}  // namespace Keelbase
