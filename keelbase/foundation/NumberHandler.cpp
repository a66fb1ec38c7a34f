#include "keelbase/foundation/NumberHandler.hpp"

#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/NumberText.hpp"

namespace Keelbase {

namespace {

struct Shortening {
    const char* divisor;
    const char* letter;
};
constexpr Shortening kShortenings[] = {{"1000000000", "B"}, {"1000000", "M"}, {"1000", "K"}};

// The quotient's text read whole as a single-precision float, as the
// thresholds compare it.
std::optional<float> quotientAsFloat(std::string_view text, const char* divisor) {
    const auto value = platform::NumberText::parseDouble(stringByDividingBy(text, divisor, 2));
    if (!value) return std::nullopt;
    if (std::abs(*value) > std::numeric_limits<float>::max() && std::isfinite(*value))
        return *value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(*value);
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
    std::cout << "error double" << std::endl;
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
    if (!isFiniteAmount(text)) return std::string(kNoAmount);
    std::string r = DecimalString1(text, precision);
    // Only fraction digits are cut: "12345.000" at four characters stays
    // "12345", never "1234" (a thousand times smaller on screen).
    const std::size_t integerLength = std::min(r.find('.'), r.size());
    const std::size_t keep =
        std::max<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(digits, 0)), integerLength);
    if (r.size() > keep) r.resize(keep);
    if (!r.empty() && r.back() == '.') r.pop_back();
    return r;
}

std::string NumberHandler::dealDataFormate(std::string_view text) {
    if (!text.empty() && !isFiniteAmount(text)) return std::string(kNoAmount);
    for (const auto& s : kShortenings) {
        const auto q = quotientAsFloat(text, s.divisor);
        if (q && *q >= 1) return dealDecimalPoint(stringByDividingBy(text, s.divisor, 2), 4, 3) + s.letter;
    }
    return std::string(text);
}

std::string NumberHandler::privateDealDataFormate(std::string_view text) {
    if (!text.empty() && !isFiniteAmount(text)) return std::string(kNoAmount);
    for (const auto& s : kShortenings) {
        const auto q = quotientAsFloat(text, s.divisor);
        if (q && *q >= 1) return formatAmountUseDecimal(platform::NumberText::description(*q), "2", true) + s.letter;
    }
    return formatAmountUseDecimal(text, "2", true);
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
