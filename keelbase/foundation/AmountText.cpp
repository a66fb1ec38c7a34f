/*
 * Turns decimal text into the figures a screen draws, and decides which values may be drawn or
 * offered for trade. The amount, percent and fiat formatters end in figureText, which reads the
 * leading number, checks it with isShowableAmount, rounds it, and then checks the written text
 * again with fitsFigure. An empty input comes back empty and a refused one as kNoAmount. The trade
 * checks are stricter: through bookLevelNumber and finiteAmount they need the whole text to be a
 * number. No state is kept between calls.
 */
#include "keelbase/foundation/AmountText.hpp"

#include <charconv>
#include <cmath>
#include <optional>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

namespace {

// 10^38: the first value whose whole part has more digits than a figure shows.
constexpr double kFirstTooLong = 1e38;

}  // namespace

bool isFigureCount(std::int64_t decimals) {
    return decimals >= 0 && decimals <= kMostFigureDecimals;
}

std::optional<int> figureCountOf(std::string_view text) {
    // A text that holds no number is no count sent at all.
    if (!Decimal::parseExact(text)) return std::nullopt;
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+') digits.remove_prefix(1);
    // After the sign only digits may remain, so "2.5" and "1e3" stop here although both are
    // numbers.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return kNoFigureCount;
    // Leading zeros go before the length is measured, so "000008" counts as one digit. The size()
    // - 1 bound keeps the last zero of "000", which then reads as 0 instead of leaving nothing to
    // convert.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Past five digits it is past every scale; it reads as no count at all.
    if (digits.size() > 5) return kNoFigureCount;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value > kNoFigureCount) return kNoFigureCount;
    return negative ? -value : value;
}

std::optional<Decimal> finiteAmount(std::string_view text) {
    auto value = Decimal::parseExact(text);
    if (!value || !isFiniteAmount(*value)) return std::nullopt;
    return value;
}

bool isFiniteAmount(const Decimal& value) {
    if (value.isNaN()) return false;
    // Past a double's range the rest of the system (charts, bars, sums) cannot
    // follow it. Under 10^308 it is in range; only larger exponents convert.
    constexpr int kSurelyInRange = 308 - Decimal::kMaxDigits;
    return value.exponent() <= kSurelyInRange || std::isfinite(value.toDouble());
}

bool isFiniteAmount(std::string_view text) {
    return finiteAmount(text).has_value();
}

bool isShowableAmount(const Decimal& value, AmountSign sign) {
    if (value.isNaN() || value.wholeDigits() > static_cast<int>(kMostFigureDigits)) return false;
    // A zero written with a minus passes as an amount, because the sign alone does not make it
    // less than zero.
    return sign == AmountSign::signedValue || !value.isNegative() || value.isZero();
}

bool isShowableAmount(std::string_view text, AmountSign sign) {
    return isShowableAmount(Decimal::parse(text), sign);
}

bool isShowableAmount(double value, AmountSign sign) {
    return std::isfinite(value) && std::abs(value) < kFirstTooLong && (sign == AmountSign::signedValue || value >= 0);
}

bool fitsFigure(std::string_view written) {
    if (written.size() <= kMostFigureDigits) return true;  // too short to hold more digits
    std::size_t digits = 0;
    // Zeros and decimals count too, while the sign and the point do not. A figure of 30 whole
    // digits drawn at 18 places holds 48 digits and is refused, although its whole part alone
    // passes isShowableAmount.
    for (const char c : written)
        if (c >= '0' && c <= '9' && ++digits > kMostFigureDigits) return false;
    return true;
}

std::string amountOrNoValue(std::string_view raw, AmountSign sign, std::string formatted) {
    if (raw.empty()) return {};
    if (!isShowableAmount(raw, sign) || !fitsFigure(formatted)) return std::string(kNoAmount);
    return formatted;
}

std::string figureText(std::string_view raw, std::int64_t decimals, bool holdZero, AmountSign sign,
                       FigureRounding rounding) {
    if (raw.empty()) return {};
    const Decimal value = Decimal::parse(raw);
    if (!isShowableAmount(value, sign) || !isFigureCount(decimals)) return std::string(kNoAmount);
    const bool negative = value.isNegative();
    const bool towardZero = rounding == FigureRounding::towardZero;
    // Up and Down go toward plus and minus infinity, so the sign picks the one that gives the
    // wanted direction. Toward zero at 2 places, 1.239 takes Down to 1.23 and -1.239 takes Up to
    // -1.23; away from zero the two modes swap.
    const RoundingMode mode = negative == towardZero ? RoundingMode::Up : RoundingMode::Down;
    // The narrowing loses nothing only because isFigureCount has already held decimals to 0 to 18.
    // Without that check a count of 65544 would wrap to 8 and draw a figure.
    const auto scale = static_cast<std::int16_t>(static_cast<std::uint16_t>(decimals));
    std::string text = value.rounded({scale, mode}).toString();
    // At 0 decimals there is no place to fill, so holdZero has no effect and the text is trimmed
    // as usual.
    text = holdZero && decimals > 0 ? patchDecimalZero(decimals, std::move(text)) : ridTail(text);
    return fitsFigure(text) ? text : std::string(kNoAmount);
}

std::string figureAsRead(std::string_view raw, AmountSign sign) {
    if (raw.empty()) return {};
    const Decimal value = Decimal::parse(raw);
    if (!isShowableAmount(value, sign)) return std::string(kNoAmount);
    // Text that is a number from end to end keeps its own spelling, trailing zeros included;
    // otherwise only the number read from its start is written.
    std::string text = Decimal::parseExact(raw) ? std::string(raw) : value.toString();
    return fitsFigure(text) ? text : std::string(kNoAmount);
}

std::string amountText(std::string_view raw, std::int64_t decimals) {
    return figureText(raw, decimals, true, AmountSign::nonNegative);
}

std::string signedText(std::string_view raw, std::int64_t decimals) {
    return figureText(raw, decimals, true, AmountSign::signedValue);
}

std::string withPercentSign(std::string figure) {
    if (figure.empty() || figure == kNoAmount) return figure;
    return figure + "%";
}

std::string percentText(std::string_view percent, std::int64_t decimals, AmountSign sign) {
    return withPercentSign(figureText(percent, decimals, true, sign));
}

std::string fractionPercentText(std::string_view fraction, std::int64_t decimals, AmountSign sign) {
    if (fraction.empty()) return {};
    const Decimal value = Decimal::parse(fraction);
    if (!isShowableAmount(value, sign)) return std::string(kNoAmount);
    // Moving the point by two places can push a figure over the limit: 10^36 has 37 whole digits
    // and passes the check above, but becomes 10^38 with 39, which figureText refuses, so the
    // answer is "--" without a percent sign.
    return percentText(value.multiplyByPowerOf10(2).toString(), decimals, sign);
}

std::string fiatFigure(std::string_view amount, std::string_view rate, std::int64_t decimals, bool holdZero,
                       AmountSign sign) {
    if (amount.empty()) return {};
    if (!isShowableAmount(rate, AmountSign::nonNegative)) return std::string(kNoAmount);
    const Decimal value = Decimal::parse(amount);
    if (!isShowableAmount(value, sign)) return std::string(kNoAmount);
    // The amount goes in as the number already read, so "12abc" multiplies as 12.
    const std::string product = stringByMultiplyingBy(value.toString(), rate, decimals, holdZero);
    // The sign was settled on the amount above and the rate is not negative, so the product is
    // taken as signed. This second pass still matters: it refuses a product with too many digits
    // and a count of places outside the range.
    return figureText(product, decimals, holdZero, AmountSign::signedValue);
}

std::optional<double> bookLevelNumber(std::string_view text) {
    // Digits a double holds exactly take one rounded division, the nearest
    // double a full reading gives; a minus is never a level.
    if (const auto plain = plainDecimal(text); plain && plain->digits <= (std::uint64_t{1} << 53)) {
        // Zero is refused along with negatives here, so callers need only test whether a value
        // came back.
        if (plain->negative || plain->digits == 0) return std::nullopt;
        return static_cast<double>(plain->digits) / kExactDoublePowers[static_cast<std::size_t>(plain->places)];
    }
    // Plain digits with an optional fraction, as books write them, are read
    // in place; any other form goes through the exact decimal's rules.
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    bool plain = i > 0;
    if (plain && i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // At least one digit must follow the point, so "5." is not plain and goes to the exact
        // reading below.
        plain = i > fraction;
    }
    if (plain && i == text.size()) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The scan has already shown that the whole text is one number, so end needs no check. The
        // error covers values outside a double's range, and the last bound keeps this path to the
        // same 38 whole digits as the others.
        if (error != std::errc() || !std::isfinite(value) || value <= 0 || value >= kFirstTooLong) return std::nullopt;
        return value;
    }
    const auto exact = finiteAmount(text);
    if (!exact || exact->sign() <= 0 || !isShowableAmount(*exact, AmountSign::nonNegative)) return std::nullopt;
    return platform::NumberText::leadingDouble(text);
}

bool isBookLevel(std::string_view price, std::string_view amount) {
    return bookLevelNumber(price) && bookLevelNumber(amount);
}

bool isBookLevel(double price, double amount) {
    return isShowableAmount(price, AmountSign::nonNegative) && isShowableAmount(amount, AmountSign::nonNegative) &&
           price > 0 && amount > 0;
}

bool isTradable(std::initializer_list<std::string_view> figures, std::initializer_list<std::string_view> bounds) {
    for (const auto figure : figures)
        if (!bookLevelNumber(figure)) return false;
    for (const auto bound : bounds) {
        // A bound may be zero, which bookLevelNumber would refuse, so it is read separately.
        // finiteAmount also turns down "12abc" and "", which makes a row with an empty limit not
        // tradable; an empty list of bounds passes.
        const auto exact = finiteAmount(bound);
        if (!exact || !isShowableAmount(*exact, AmountSign::nonNegative)) return false;
    }
    return true;
}

bool isTradable(std::initializer_list<double> figures, std::initializer_list<double> bounds) {
    for (const double figure : figures)
        if (!isShowableAmount(figure, AmountSign::nonNegative) || !(figure > 0)) return false;
    for (const double bound : bounds)
        if (!isShowableAmount(bound, AmountSign::nonNegative)) return false;
    return true;
}

}  // namespace Keelbase
