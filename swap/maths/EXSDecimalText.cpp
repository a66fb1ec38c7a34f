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

// As ridTail of the text, trimmed in place.
std::string canonical(const Decimal& value) {
    std::string text = value.toString();
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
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
    // A text that reads as a zero double is a zero, as any nonzero value too
    // small for a double is refused; so only a zero needs the strict read.
    const Decimal a = Decimal::parse(self);
    const Decimal b = Decimal::parse(other);
    if ((a.isZero() && isDoubleZero(self)) || (b.isZero() && isDoubleZero(other))) return "0";
    return canonical(a.multiply(b, getNumberHandler(self, other, decimals, up)));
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

bool isBelowZero(std::string_view self) {
    // Zero's binary stage is the double 0; equal doubles take the exact one.
    const auto a = exsStrictDouble(self);
    if (a && std::isfinite(*a) && *a != 0) return *a < 0;
    return Decimal::parse(self) < Decimal();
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

namespace {

// The kit's figure rule, whatever the figure's sign: a value that is no
// number or has more digits than a figure shows, or a count outside a
// figure's places, is drawn "--".
bool drawable(const Decimal& value, std::int64_t decimals) {
    return Keelbase::isFigureCount(decimals) && Keelbase::isShowableAmount(value, Keelbase::AmountSign::signedValue);
}

}  // namespace

std::string exs_decimalString(std::string_view self, std::int64_t decimals) {
    const Decimal value = Decimal::parse(self);
    if (!drawable(value, decimals)) return std::string(kNoValue);
    const DecimalRounding cut{static_cast<std::int16_t>(decimals),
                              startsNegative(self) ? RoundingMode::Up : RoundingMode::Down};
    return canonical(Decimal().add(value, cut));
}

namespace {

// The text cut or zero filled to exactly `decimals` places, in its own
// buffer; "--" for what the figure rule refuses.
std::string holdPlaces(std::string text, std::int64_t decimals) {
    if (!drawable(Decimal::parse(text), decimals)) return std::string(kNoValue);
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

}  // namespace

std::string exs_decimalString1(std::string_view self, std::int64_t decimals, bool holdZero) {
    if (!holdZero) return exs_decimalString(self, decimals);
    return holdPlaces(std::string(self), decimals);
}

std::string exs_formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero) {
    if (self.empty()) return "";
    if (!Keelbase::isFiniteAmount(self) || !Keelbase::isShowableAmount(self, Keelbase::AmountSign::signedValue))
        return std::string(kNoValue);
    std::string text = decimalString(self);
    if (!decimals.empty()) {
        // A count that is no whole number of a figure's places draws nothing.
        const auto places = exsStrictInt(decimals);
        if (!places) return std::string(kNoValue);
        text = holdZero ? holdPlaces(std::move(text), *places) : exs_decimalString(text, *places);
    }
    return Keelbase::fitsFigure(text) ? text : std::string(kNoValue);
}

std::string toValuePrecision(std::string_view self, std::string_view precision) {
    return exs_formatAmountUseDecimal(self, precision, true);
}

std::string toString(std::string_view self, std::int64_t decimals, bool holdZero) {
    if (!holdZero) return exs_decimalString(decimalString(self), decimals);
    return holdPlaces(decimalString(self), decimals);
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
    // One strict read tells both a zero, shown as "0", and a text that is no number.
    const std::optional<double> asDouble = self.empty() ? std::optional<double>(0.0) : exsStrictDouble(self);
    // A rate that is no figure to draw (no number, out of range, at places no figure has) is unknown.
    if (!asDouble || !Keelbase::isShowableAmount(self.empty() ? "0" : self, Keelbase::AmountSign::signedValue) ||
        !Keelbase::isFigureCount(decimals))
        return std::string(kNoValue);
    const Decimal value = *asDouble == 0 ? Decimal() : Decimal::parse(self);
    if (value.isNaN()) return std::string(self);
    // Printed with one place more, whose digit is then dropped: a cut, not a
    // rounding. The shift by 100 is exact, so it rounds in the same step.
    const int places = std::max(decimals, 0) + 1;
    const Decimal shown = value.multiplyByPowerOf10(
        isCalculated ? 0 : 2, DecimalRounding{static_cast<std::int16_t>(places), RoundingMode::Plain});
    std::string printed = canonical(shown);
    if (shown.isNaN()) {
        printed.pop_back();
    } else {
        // The text has -exponent decimals, never more than the places it is
        // held at: zero filled to one fewer, or its last one dropped, as
        // holding it at those places and dropping the last would.
        const auto kept = static_cast<std::size_t>(std::min<std::int64_t>(places, kMaxPlaces)) - 1;
        const auto have = static_cast<std::size_t>(std::max(0, -shown.exponent()));
        if (have > kept) {
            printed.pop_back();
            if (printed.back() == '.') printed.pop_back();
        } else if (have < kept) {
            if (have == 0) printed += '.';
            printed.append(kept - have, '0');
        }
    }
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
