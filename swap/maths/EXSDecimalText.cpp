#include "swap/maths/EXSDecimalText.hpp"

#include <charconv>
#include <cmath>
#include <compare>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DecimalSteps.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Swap {

using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

namespace {

bool startsNegative(std::string_view text) {
    return !text.empty() && text.front() == '-';
}

std::string canonical(const Decimal& value) {
    return Keelbase::ridTail(value.toString());
}

bool isDoubleZero(std::string_view text) {
    const auto d = exsStrictDouble(text);
    return d && *d == 0;
}

// Text-to-number counts beyond this would only build absurd texts.
constexpr std::int64_t kMaxPlaces = 32767;

}  // namespace

DecimalRounding getNumberHandler(std::string_view self, std::optional<std::string_view> right, std::int16_t decimal,
                                 bool up) {
    bool towardPlus = up;
    if (startsNegative(self) || (right && startsNegative(*right))) towardPlus = !towardPlus;
    return {decimal, towardPlus ? RoundingMode::Up : RoundingMode::Down};
}

std::string bigAdd(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    return canonical(Decimal::parse(self).add(Decimal::parse(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigSub(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    return canonical(Decimal::parse(self).subtract(Decimal::parse(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigMul(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    if (isDoubleZero(self) || isDoubleZero(other)) return "0";
    return canonical(Decimal::parse(self).multiply(Decimal::parse(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigDiv(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    if (isDoubleZero(self) || isDoubleZero(other)) return std::string(self);
    return canonical(Decimal::parse(self).divide(Decimal::parse(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigDivOrNoValue(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (!other.empty() && Decimal::parse(other).isZero()) return std::string(kNoValue);
    return bigDiv(self, other, decimals, up);
}

namespace {

// The binary stage of a comparison: both texts as finite doubles. Rounding to
// a double never reverses an order, so doubles that differ settle the exact
// order too; only equal doubles need the decimal stage.
std::optional<std::partial_ordering> binaryOrder(std::string_view self, std::string_view other) {
    const auto a = exsStrictDouble(self);
    const auto b = exsStrictDouble(other);
    if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
    return *a <=> *b;
}

std::strong_ordering exactOrder(std::string_view self, std::string_view other) {
    return Decimal::parse(self) <=> Decimal::parse(other);
}

}  // namespace

bool greaterThan(std::string_view self, std::string_view other) {
    const auto order = binaryOrder(self, other);
    if (order && *order != 0) return *order > 0;
    return exactOrder(self, other) > 0;
}

bool lessThan(std::string_view self, std::string_view other) {
    const auto order = binaryOrder(self, other);
    if (order && *order != 0) return *order < 0;
    return exactOrder(self, other) < 0;
}

bool lessThanOrEqual(std::string_view self, std::string_view other) {
    // Equal doubles count as equal, as the binary stage always answered.
    if (const auto order = binaryOrder(self, other)) return *order <= 0;
    return exactOrder(self, other) <= 0;
}

bool greaterThanOrEqual(std::string_view self, std::string_view other) {
    if (const auto order = binaryOrder(self, other)) return *order >= 0;
    return exactOrder(self, other) >= 0;
}

Keelbase::RiseFall riseFallOf(std::string_view value) {
    if (lessThan(value, BTZERO)) return Keelbase::RiseFall::fall;
    if (greaterThan(value, BTZERO)) return Keelbase::RiseFall::rise;
    return Keelbase::RiseFall::flat;
}

bool isZero(std::string_view self) {
    return Decimal::parse(self).isZero();
}

std::optional<double> exsStrictDouble(std::string_view text) {
    // strtod takes one leading "+"; from_chars does not.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A literal beyond the double's range is refused: from_chars leaves the
    // value untouched then, and a huge amount must never read as 0.
    if (end != text.data() + text.size() || ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> exsStrictInt(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string exs_decimalString(std::string_view self, std::int64_t decimals) {
    const DecimalRounding cut{static_cast<std::int16_t>(decimals),
                              startsNegative(self) ? RoundingMode::Up : RoundingMode::Down};
    return canonical(Decimal().add(Decimal::parse(self), cut));
}

std::string exs_decimalString1(std::string_view self, std::int64_t decimals, bool holdZero) {
    if (!holdZero) return exs_decimalString(self, decimals);
    // Not a number stays "NaN": padding it would show "NaN.00".
    if (decimals < 0 || self == "NaN") return std::string(self);
    decimals = std::min(decimals, kMaxPlaces);
    std::string text(self);
    if (text.find('.') == std::string::npos) text += '.';
    const auto point = text.find('.');
    const auto next = text.find('.', point + 1);
    const std::size_t fraction = (next == std::string::npos ? text.size() : next) - point - 1;
    const auto wanted = static_cast<std::size_t>(decimals);
    if (fraction >= wanted)
        text.resize(point + 1 + wanted);
    else
        text.append(wanted - fraction, '0');
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string exs_formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero) {
    if (self.empty()) return "";
    if (!Keelbase::isFiniteAmount(self)) return std::string(kNoValue);
    std::string text = decimalString(self);
    const auto places = exsStrictInt(decimals);
    if (!places) return text;
    return exs_decimalString1(text, *places, holdZero);
}

std::string toValuePrecision(std::string_view self, std::string_view precision) {
    return exs_formatAmountUseDecimal(self, precision, true);
}

std::string toString(std::string_view self, std::int64_t decimals, bool holdZero) {
    return exs_decimalString1(decimalString(self), decimals, holdZero);
}

std::string decimalString(std::string_view self) {
    return canonical(Decimal::parse(self));
}

std::string newString(std::string_view self) {
    return bigAdd(self, "0", 12, false);
}

std::string exs_decimalNumberWithDouble(std::string_view self) {
    const auto value = exsStrictDouble(self);
    if (!value) return std::string(self);
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return decimalString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

int to_Precision(std::string_view self) {
    const auto point = self.find('.');
    if (point == std::string_view::npos) return 0;
    return std::max(1, static_cast<int>(self.size() - point - 1));
}

std::string mapPrecision(std::string_view precision) {
    const auto n = exsStrictInt(precision);
    if (!n || *n > kMaxPlaces) return "";
    return Keelbase::unitOfDecimals(static_cast<int>(*n));
}

std::string toPercentString(std::string_view self, int decimals, bool isCalculated) {
    const std::string_view s = self.empty() || isDoubleZero(self) ? std::string_view("0") : self;
    if (!exsStrictDouble(s)) return std::string(self);
    Decimal value = Decimal::parse(s);
    if (value.isNaN()) return std::string(self);
    if (!isCalculated) value = value.multiplyByPowerOf10(2);
    // Printed with one place more, whose digit is then dropped: a cut, not a rounding.
    const int places = std::max(decimals, 0) + 1;
    std::string printed = exs_decimalString1(
        canonical(value.rounded(DecimalRounding{static_cast<std::int16_t>(places), RoundingMode::Plain})), places,
        true);
    printed.pop_back();
    if (printed.back() == '.') printed.pop_back();
    printed += '%';
    return printed;
}

std::string showInComma(std::string_view self, int gap, char seperator) {
    // Only the whole-number digits are grouped: a sign stays in front, the
    // point and the decimals stay as they are.
    std::size_t begin = 0;
    while (begin < self.size() && (self[begin] == '-' || self[begin] == '+')) ++begin;
    std::size_t end = self.find('.', begin);
    if (end == std::string_view::npos) end = self.size();
    const auto n = static_cast<std::int64_t>(end - begin);
    if (gap <= 0 || n <= gap) return std::string(self);
    std::string out(self.substr(0, begin));
    out.reserve(self.size() + static_cast<std::size_t>(n / gap));
    for (std::int64_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % gap == 0) out += seperator;
        out += self[begin + static_cast<std::size_t>(i)];
    }
    out += self.substr(end);
    return out;
}

namespace EXSTools {

int decimalValue(const std::optional<std::string>& px_unit) {
    if (!px_unit) return 0;
    return to_Precision(bigAdd(*px_unit, "0", 12, false));
}

}  // namespace EXSTools

}  // namespace Swap
