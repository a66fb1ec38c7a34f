#include "keelbase/foundation/NumberHandler.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

namespace {

struct Shortening {
    int power;
    const char* letter;
};
constexpr Shortening kShortenings[] = {{9, "B"}, {6, "M"}, {3, "K"}};

// A shortening applies when the amount's quotient by 10^power, cut to two
// places, reads as at least one: for a cut toward zero, when the amount is at
// least 10^power. The amount is read once; rows format a volume per ticker.
bool reachesShortening(const Decimal& amount, int power) {
    static const auto powers = [] {
        std::array<Decimal, 10> p;
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = Decimal::fromInt64(1).multiplyByPowerOf10(static_cast<int>(i));
        return p;
    }();
    return amount >= powers[static_cast<std::size_t>(power)];
}

// The amount divided by 10^power at two places, as the division by the
// divisor's text rounds it.
Decimal shortened(const Decimal& amount, std::string_view text, int power) {
    return amount.multiplyByPowerOf10(-power, getNSDecimalNumberHandlerWithDecimals(text, 2));
}

// A double as the single-precision float the thresholds compare.
float asFloat(double value) {
    if (std::abs(value) > std::numeric_limits<float>::max() && std::isfinite(value))
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The quotient's text read whole as a single-precision float, as the
// thresholds compare it.
std::optional<float> quotientAsFloat(std::string_view text, const char* divisor) {
    const auto value = platform::NumberText::parseDouble(stringByDividingBy(text, divisor, 2));
    if (!value) return std::nullopt;
    return asFloat(*value);
}

// The shortening with two decimals of a finite amount; a text's sign
// chooses the cut as its rounding does (toward zero).
std::string privateShortening(const Decimal& amount) {
    if (!isShowableAmount(amount, AmountSign::signedValue)) return std::string(kNoAmount);
    const DecimalRounding twoPlaces{2, amount.isNegative() ? RoundingMode::Up : RoundingMode::Down};
    for (const auto& s : kShortenings) {
        if (!reachesShortening(amount, s.power)) continue;
        const Decimal quotient = amount.multiplyByPowerOf10(-s.power, twoPlaces);
        // Six digits or fewer come back from the float unchanged (a float
        // keeps six), so the common quotient, 1.00 to 9999.99, is written
        // straight at its two places; rows format a volume per ticker.
        if (const auto hundredths = decimalScaledWhole(quotient, 2);
            hundredths && *hundredths >= 0 && *hundredths < 1'000'000) {
            char shown[16];
            char* end = std::to_chars(shown, shown + 8, *hundredths / 100).ptr;
            *end++ = '.';
            *end++ = static_cast<char>('0' + *hundredths % 100 / 10);
            *end++ = static_cast<char>('0' + *hundredths % 10);
            *end++ = *s.letter;
            return std::string(shown, end);
        }
        // The quotient is written as the float it reads as; an infinite one is no amount.
        const float q = asFloat(quotient.toDouble());
        if (std::isinf(q)) return std::string(kNoAmount) + s.letter;
        return DecimalString1(platform::NumberText::description(q), 2) + s.letter;
    }
    std::string text = patchDecimalZero(2, amount.rounded(twoPlaces).toString());
    return fitsFigure(text) ? text : std::string(kNoAmount);
}

// A shortened figure's value, read as the decimal texts read it; nothing
// when it may not be drawn. Shortenings keep their sign.
std::optional<Decimal> shownValue(std::string_view text) {
    Decimal value = Decimal::parse(text);
    if (!isShowableAmount(value, AmountSign::signedValue)) return std::nullopt;
    return value;
}

std::string orderBookVolume(std::string_view text, const char* zero, const char* limit, const char* belowLimit,
                            std::int64_t digits, std::int64_t precision) {
    if (!isShowableAmount(text, AmountSign::nonNegative)) return std::string(kNoAmount);
    const auto value = platform::NumberText::parseDouble(text);
    if (value && *value == 0) return zero;
    if (stringBySubtracting(text, limit, 8).find('-') != std::string::npos) return belowLimit;
    const auto thousands = quotientAsFloat(text, "1000");
    if (thousands && *thousands > 1) return NumberHandler::dealDataFormate(text);
    return NumberHandler::dealDecimalPoint(text, digits, precision);
}

}  // namespace

double NumberHandler::handleDouble(std::string_view text) {
    return platform::NumberText::leadingDouble(text);
}

double NumberHandler::handleDouble(const platform::Value& value) {
    if (const auto* number = value.number()) return number->real;
    if (const auto* text = value.string()) return handleDouble(std::string_view(*text));
    platform::log(platform::LogLevel::Debug, "error double");
    return 0;
}

std::string NumberHandler::depthToDouble(std::int64_t n) {
    if (n < 1) return "1";
    // A count from a server beyond the places a decimal can hold would
    // otherwise ask for a text of any size.
    n = std::min<std::int64_t>(n, Decimal::kMaxExponent);
    std::string text = "0.";
    text.append(static_cast<std::size_t>(n - 1), '0');
    text += '1';
    return text;
}

std::string NumberHandler::strToPrecision(std::string_view text) {
    const double value = handleDouble(text);
    if (std::isnan(value) || value < 1) return "1";
    return depthToDouble(value >= 9.2e18 ? INT64_MAX : static_cast<std::int64_t>(value));
}

std::string NumberHandler::dealDecimalPoint(std::string_view text, std::int64_t digits, std::int64_t precision) {
    if (!isShowableAmount(text, AmountSign::signedValue) || !isFigureCount(precision)) return std::string(kNoAmount);
    std::string r = DecimalString1(text, precision);
    // Only fraction digits are cut: "12345.000" at four characters stays
    // "12345", never "1234" (a thousand times smaller on screen).
    const std::size_t integerLength = std::min(r.find('.'), r.size());
    const std::size_t keep =
        std::max<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(digits, 0)), integerLength);
    if (r.size() > keep) r.resize(keep);
    if (!r.empty() && r.back() == '.') r.pop_back();
    return fitsFigure(r) ? r : std::string(kNoAmount);
}

std::string NumberHandler::dealDataFormate(std::string_view text) {
    if (text.empty()) return {};
    const auto amount = shownValue(text);
    if (!amount) return std::string(kNoAmount);
    for (const auto& s : kShortenings) {
        if (!reachesShortening(*amount, s.power)) continue;
        return dealDecimalPoint(ridTail(shortened(*amount, text, s.power).toString()), 4, 3) + s.letter;
    }
    // Below a thousand the figure shows as it reads ("12abc" as 12).
    return figureAsRead(text, AmountSign::signedValue);
}

std::string NumberHandler::privateDealDataFormate(std::string_view text) {
    if (text.empty()) return {};
    const auto amount = shownValue(text);
    return amount ? privateShortening(*amount) : std::string(kNoAmount);
}

std::string NumberHandler::privateDealDataFormate(std::string_view text, std::int64_t decimals) {
    if (!isFigureCount(decimals)) return std::string(kNoAmount);
    const Decimal cut = Decimal::parse(text).rounded(getNSDecimalNumberHandlerWithDecimals(text, decimals));
    return isShowableAmount(cut, AmountSign::signedValue) ? privateShortening(cut) : std::string(kNoAmount);
}

std::string NumberHandler::dealPanKouVolume(std::string_view text) {
    return orderBookVolume(text, "0.0000", "0.0001", "0.0000", 6, 4);
}

std::string NumberHandler::dealVolumFormate(std::string_view text) {
    return orderBookVolume(text, "0", "0.001", "0.000", 5, 3);
}

ThemeColor NumberHandler::dealNumColor(std::string_view text) {
    if (text.find('-') != std::string_view::npos) return RiseFallColor::color(RiseFall::fall);
    const auto whole = platform::NumberText::parseInt64(text);
    return RiseFallColor::color(whole && *whole > 0 ? RiseFall::rise : RiseFall::flat);
}

ThemeColor getValueColor(std::string_view self) {
    // A text that is no number counts as a fall here.
    if (isBig(self, "0")) return RiseFallColor::color(RiseFall::rise);
    return RiseFallColor::color(isEqualValue(self, "0") ? RiseFall::flat : RiseFall::fall);
}

std::string plusSymbolStr(std::string_view self) {
    std::string text;
    if (isBig(self, "0")) text += '+';
    text += self;
    return text;
}

}  // namespace Keelbase
