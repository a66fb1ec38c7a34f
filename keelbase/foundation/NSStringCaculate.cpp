#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"

#include <algorithm>
#include <utility>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "platform/foundation/NumberFormatter.hpp"

namespace Keelbase {

namespace {

// Operand preparation of the two-operand operations: the empty text is "0".
Decimal operand(std::string_view text) {
    return text.empty() ? Decimal() : Decimal::parse(text);
}

std::int16_t lowBits(std::int64_t count) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(count));
}

// The standard rounding, or none for the operations that compute unrounded
// at a negative count.
std::optional<DecimalRounding> roundingUnlessNegative(std::string_view self, std::int64_t decimals) {
    if (decimals < 0) return std::nullopt;
    return getNSDecimalNumberHandlerWithDecimals(self, decimals);
}

// As ridTail, on the text a Decimal writes, trimmed in place.
std::string ridDecimalTail(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    const std::size_t kept = text.find_last_not_of('0');
    text.resize(text[kept] == '.' ? kept : kept + 1);
    return text;
}

// Whether a formatter may write the value at the count: the figure rule of
// AmountText.hpp, whatever the figure's sign.
bool drawable(const Decimal& value, std::int64_t decimals) {
    return isFigureCount(decimals) && isShowableAmount(value, AmountSign::signedValue);
}

std::string multiplied(std::string_view self, std::string_view other, std::int64_t decimals, bool hold) {
    const Decimal product = productOfTexts(self, other, decimals);
    // Held to its places, the product is a figure to draw.
    if (hold && !drawable(product, decimals)) return std::string(kNoAmount);
    std::string text = product.toString();
    return hold ? patchDecimalZero(decimals, std::move(text)) : ridDecimalTail(std::move(text));
}

std::string divided(std::string_view self, std::string_view other, std::int64_t decimals) {
    return ridDecimalTail(quotientOfTexts(self, other, decimals).toString());
}

std::string subtracted(std::string_view self, std::string_view other, std::int64_t decimals) {
    return ridDecimalTail(operand(self).subtract(operand(other), roundingUnlessNegative(self, decimals)).toString());
}

// Advances over n characters of UTF-8 text; the byte offset reached.
std::size_t advanceCharacters(std::string_view text, std::size_t from, std::int64_t n) {
    std::size_t i = from;
    for (std::int64_t k = 0; k < n && i < text.size(); ++k) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

DecimalRounding getNSDecimalNumberHandlerWithDecimals(std::string_view self, std::int64_t decimals) {
    const bool negative = !self.empty() && self.front() == '-';
    return {lowBits(decimals), negative ? RoundingMode::Up : RoundingMode::Down};
}

std::string stringByAdding(std::string_view self, std::string_view other, std::int64_t decimals) {
    return ridDecimalTail(
        operand(self).add(operand(other), getNSDecimalNumberHandlerWithDecimals(self, decimals)).toString());
}

std::string stringBySubtracting(std::string_view self, std::string_view other, std::int64_t decimals) {
    return subtracted(self, other, decimals);
}

std::string stringBySubtractingRoundDown(std::string_view self, std::string_view other, std::int64_t decimals) {
    return subtracted(self, other, decimals);
}

std::string hangQingstringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals) {
    return ridDecimalTail(
        operand(self).multiply(operand(other), getNSDecimalNumberHandlerWithDecimals(self, decimals)).toString());
}

std::string stringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals, bool holdZeor) {
    return multiplied(self, other, decimals, holdZeor);
}

std::string stringByMultiplyingBy(std::string_view self, std::string_view other, std::int64_t decimals) {
    return multiplied(self, other, decimals, false);
}

std::string stringByMultiplyingBy1(std::string_view self, std::string_view other, std::int64_t decimals,
                                   bool holdZero) {
    return multiplied(self, other, decimals, holdZero);
}

std::string stringByMultiplyingBy1(std::string_view self, std::string_view other, std::int64_t decimals) {
    return multiplied(self, other, decimals, false);
}

Decimal productOfTexts(std::string_view self, std::string_view other, std::int64_t decimals) {
    return operand(self).multiply(operand(other), roundingUnlessNegative(self, decimals));
}

Decimal quotientOfTexts(std::string_view self, std::string_view other, std::int64_t decimals) {
    // Every text that reads as zero ("", "0", "0.00", "-0") divides to 0, not to not a number.
    const Decimal divisor = operand(other);
    if (divisor.isZero()) return Decimal();
    return operand(self).divide(divisor, roundingUnlessNegative(self, decimals));
}

std::string stringByDividingBy(std::string_view self, std::string_view other, std::int64_t decimals) {
    return divided(self, other, decimals);
}

std::string stringByDividingRoundDownBy(std::string_view self, std::string_view other, std::int64_t decimals) {
    return divided(self, other, decimals);
}

std::string DecimalString(std::string_view self, std::int64_t decimals) {
    const Decimal value = Decimal::parse(self);
    if (!drawable(value, decimals)) return std::string(kNoAmount);
    return ridDecimalTail(value.rounded(getNSDecimalNumberHandlerWithDecimals(self, decimals)).toString());
}

std::string DecimalString1(std::string_view self, std::int64_t decimals) {
    const Decimal value = decimalString1Value(self, decimals);
    if (value.isNaN()) return std::string(kNoAmount);
    std::string text = value.toString();
    return decimals > 0 ? patchDecimalZero(decimals, std::move(text)) : text;
}

Decimal decimalString1Value(std::string_view self, std::int64_t decimals) {
    const Decimal value = Decimal::parse(self);
    if (!drawable(value, decimals)) return Decimal::notANumber();
    return value.rounded(getNSDecimalNumberHandlerWithDecimals(self, decimals));
}

Decimal operandOfText(std::string_view other) {
    return operand(other);
}

std::string multipliedShownValue(const Decimal& value, std::string_view shown, std::int64_t shownDecimals,
                                 const Decimal& factor, std::string_view other, std::int64_t decimals) {
    if (shownDecimals <= 0 || !isFigureCount(shownDecimals) || decimals <= 0 || !isFigureCount(decimals) ||
        value.isNaN())
        return multiplied(shown, other, decimals, true);
    // Both texts have their places filled out, so the form the value is held
    // in never shows: read back, the shown text is this value, negative
    // exactly when its text starts with "-".
    const DecimalRounding rounding{lowBits(decimals), value.sign() < 0 ? RoundingMode::Up : RoundingMode::Down};
    const Decimal product = value.multiply(factor, rounding);
    if (!drawable(product, decimals)) return std::string(kNoAmount);
    return patchDecimalZero(decimals, product.toString());
}

void writeDecimalString1(std::string& out, const Decimal& value, std::int64_t decimals) {
    if (!drawable(value, decimals)) {
        out.assign(kNoAmount);
        return;
    }
    // A value's own text never starts with white space, so its sign is the text's.
    if (writePlainDecimal(out, value, static_cast<int>(decimals))) return;
    out = DecimalString1(value.toString(), decimals);
}

std::string decimalStringAlwaysRounding(std::string_view self, std::int64_t decimals, bool holdsZero) {
    const Decimal value = Decimal::parse(self);
    if (!drawable(value, decimals)) return std::string(kNoAmount);
    const double asDouble = value.toDouble();
    const bool up = value.isNaN() || asDouble < 0;
    std::string text = value.rounded({lowBits(decimals), up ? RoundingMode::Up : RoundingMode::Down}).toString();
    return decimals > 0 && holdsZero ? patchDecimalZero(decimals, std::move(text)) : text;
}

std::string patchZero(std::int64_t decimals, std::string_view number) {
    std::string text(number);
    if (decimals <= 0) return text;
    // A count from a server can be any size; no decimal has more places than this.
    decimals = std::min<std::int64_t>(decimals, Decimal::kMaxExponent);
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        text += '.';
        point = text.size() - 1;
    }
    const std::size_t nextPoint = text.find('.', point + 1);
    const std::string_view fraction = std::string_view(text).substr(
        point + 1, nextPoint == std::string::npos ? std::string::npos : nextPoint - point - 1);
    const std::size_t fractionEnd = advanceCharacters(fraction, 0, decimals);
    if (fractionEnd == fraction.size()) {
        // Count the characters the fraction lacks.
        std::int64_t have = 0;
        for (std::size_t i = 0; i < fraction.size(); i = advanceCharacters(fraction, i, 1)) ++have;
        if (have < decimals) {
            text.append(static_cast<std::size_t>(decimals - have), '0');
            return text;
        }
    }
    text.resize(point + 1 + fractionEnd);
    return text;
}

std::string patchDecimalZero(std::int64_t decimals, std::string decimalText) {
    if (decimals <= 0) return decimalText;
    const auto places = static_cast<std::size_t>(std::min<std::int64_t>(decimals, Decimal::kMaxExponent));
    std::size_t point = decimalText.find('.');
    if (point == std::string::npos) {
        point = decimalText.size();
        decimalText += '.';
    }
    decimalText.resize(point + 1 + places, '0');
    return decimalText;
}

std::string ridTail(std::string_view self) {
    std::string text(self);
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string stringByMultiplyingByGwei(std::string_view self) {
    return stringByMultiplyingByDecimals(self, 9);
}

std::string stringByMultiplyingBywei(std::string_view self) {
    return stringByMultiplyingByDecimals(self, 18);
}

std::string stringByMultiplyingBySatoshi(std::string_view self) {
    return stringByMultiplyingByDecimals(self, 8);
}

std::string stringByMultiplyingByDecimals(std::string_view self, std::int64_t n) {
    return operand(self).multiplyByPowerOf10(lowBits(n)).toString();
}

bool isBig(std::string_view self, std::string_view other) {
    return operand(self) > operand(other);
}

bool isSmall(std::string_view self, std::string_view other) {
    return operand(self) < operand(other);
}

bool isEqualValue(std::string_view self, std::string_view other) {
    return operand(self) == operand(other);
}

int ob_compare(std::string_view self, std::string_view other) {
    const auto order = operand(self) <=> operand(other);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::optional<double> numberFromString(std::string_view self) {
    return platform::NumberFormatter().number(self);
}

std::string formatterNumber(double number, std::int64_t fractionDigits) {
    platform::NumberFormatter formatter;
    formatter.setUsesGroupingSeparator(false);
    formatter.setMinimumIntegerDigits(1);
    formatter.setMaximumFractionDigits(static_cast<int>(std::clamp<std::int64_t>(fractionDigits, 0, 340)));
    formatter.setMinimumFractionDigits(0);
    return formatter.string(number);
}

std::string formatterNumber(double number) {
    return formatterNumber(number, 2);
}

}  // namespace Keelbase
