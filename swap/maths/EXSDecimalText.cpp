#include "swap/maths/EXSDecimalText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <optional>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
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
std::string canonicalLong(const Decimal& value) {
    std::string text = value.toString();
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The same text written on the stack: a price or an amount with a 64-bit
// coefficient and no zeros to append, which is nearly every one, needs no
// allocation until the caller keeps it.
class CanonicalText {
public:
    explicit CanonicalText(const Decimal& value) {
        if (!writeShort(value)) long_ = canonicalLong(value);
    }
    std::string_view view() const { return long_.empty() ? std::string_view(buffer_, size_) : std::string_view(long_); }
    std::string str() const { return std::string(view()); }

private:
    bool writeShort(const Decimal& value) {
        if (value.isNaN()) return put("NaN");
        if (value.isZero()) return put("0");
        const int exponent = value.exponent();
        if (exponent > 0) return false;
        const auto coefficient = Keelbase::decimalScaledWhole(value, -exponent);
        if (!coefficient) return false;
        const std::uint64_t magnitude =
            *coefficient < 0 ? 0 - static_cast<std::uint64_t>(*coefficient) : static_cast<std::uint64_t>(*coefficient);
        char digits[20];
        const auto n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
        const auto fraction = static_cast<std::size_t>(-exponent);
        if (fraction + n + 3 > sizeof buffer_) return false;
        char* out = buffer_;
        if (value.isNegative()) *out++ = '-';
        if (fraction == 0) {
            out = std::copy(digits, digits + n, out);
        } else if (n > fraction) {
            out = std::copy(digits, digits + n - fraction, out);
            *out++ = '.';
            out = std::copy(digits + n - fraction, digits + n, out);
        } else {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, fraction - n, '0');
            out = std::copy(digits, digits + n, out);
        }
        if (fraction > 0) {
            while (out[-1] == '0') --out;
            if (out[-1] == '.') --out;
        }
        size_ = static_cast<std::size_t>(out - buffer_);
        return true;
    }
    bool put(std::string_view text) {
        size_ = static_cast<std::size_t>(std::copy(text.begin(), text.end(), buffer_) - buffer_);
        return true;
    }

    char buffer_[64];
    std::size_t size_ = 0;
    std::string long_;
};

std::string canonical(const Decimal& value) {
    return CanonicalText(value).str();
}

bool isDoubleZero(std::string_view text) {
    // A plain text always reads as a double, zero exactly when its digits are.
    if (const auto plain = Keelbase::plainDecimal(text)) return plain->digits == 0;
    const auto d = exsStrictDouble(text);
    return d && *d == 0;
}

// Text-to-number counts beyond this would only build absurd texts.
constexpr std::int64_t kMaxPlaces = 32767;

// The largest whole number below which every whole number is a double.
constexpr std::uint64_t kExactDoubleWhole = std::uint64_t{1} << 53;

}  // namespace

DecimalRounding getNumberHandler(std::string_view self, std::optional<std::string_view> right, std::int16_t decimal,
                                 bool up) {
    bool towardPlus = up;
    if (startsNegative(self) || (right && startsNegative(*right))) towardPlus = !towardPlus;
    return {decimal, towardPlus ? RoundingMode::Up : RoundingMode::Down};
}

Decimal decimalOf(std::string_view self) {
    if (const auto plain = Keelbase::plainDecimal(self)) return plain->value();
    return Decimal::parse(self);
}

std::string bigAdd(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    return canonical(decimalOf(self).add(decimalOf(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigSub(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    return canonical(decimalOf(self).subtract(decimalOf(other), getNumberHandler(self, other, decimals, up)));
}

Decimal productOf(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return Decimal();
    // A text that reads as a zero double is a zero, as any nonzero value too
    // small for a double is refused; so only a zero needs the strict read.
    const Decimal a = decimalOf(self);
    const Decimal b = decimalOf(other);
    if ((a.isZero() && isDoubleZero(self)) || (b.isZero() && isDoubleZero(other))) return Decimal();
    return a.multiply(b, getNumberHandler(self, other, decimals, up));
}

std::string bigMul(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    return canonical(productOf(self, other, decimals, up));
}

std::string bigDiv(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (self.empty() || other.empty()) return "0";
    if (isDoubleZero(self) || isDoubleZero(other)) return std::string(self);
    return canonical(decimalOf(self).divide(decimalOf(other), getNumberHandler(self, other, decimals, up)));
}

std::string bigDivOrNoValue(std::string_view self, std::string_view other, std::int16_t decimals, bool up) {
    if (!other.empty() && decimalOf(other).isZero()) return std::string(kNoValue);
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
    return decimalOf(self) <=> decimalOf(other);
}

// Two plain texts are finite doubles, whose order the exact one always
// agrees with where they differ: the exact order alone answers them.
std::optional<std::strong_ordering> plainOrder(std::string_view self, std::string_view other) {
    const auto a = Keelbase::plainDecimal(self);
    if (!a) return std::nullopt;
    const auto b = Keelbase::plainDecimal(other);
    if (!b) return std::nullopt;
    return a->value() <=> b->value();
}

}  // namespace

bool greaterThan(std::string_view self, std::string_view other) {
    if (const auto plain = plainOrder(self, other)) return *plain > 0;
    const auto order = binaryOrder(self, other);
    if (order && *order != 0) return *order > 0;
    return exactOrder(self, other) > 0;
}

bool lessThan(std::string_view self, std::string_view other) {
    if (const auto plain = plainOrder(self, other)) return *plain < 0;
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
    if (const auto plain = Keelbase::plainDecimal(self)) return plain->negative && plain->digits != 0;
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
    return decimalOf(self).isZero();
}

std::optional<double> exsStrictDouble(std::string_view text) {
    // strtod takes one leading "+"; from_chars does not.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // A plain text whose digits a double holds exactly needs one rounded
    // division, the same nearest double the full reading gives.
    if (const auto plain = Keelbase::plainDecimal(text); plain && plain->digits <= kExactDoubleWhole) {
        const double magnitude =
            static_cast<double>(plain->digits) / Keelbase::kExactDoublePowers[static_cast<std::size_t>(plain->places)];
        return plain->negative ? -magnitude : magnitude;
    }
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

namespace {

// A value's 64-bit coefficient as a magnitude and its places after the
// point, cut toward zero to at most `places` (0 to 18); nothing for not a
// number, a positive exponent or a coefficient past 64 bits.
struct ShortFigure {
    std::uint64_t digits = 0;
    std::size_t fraction = 0;
};

std::optional<ShortFigure> shortFigureCut(const Decimal& value, std::size_t places) {
    if (value.isNaN() || value.exponent() > 0) return std::nullopt;
    const auto coefficient = Keelbase::decimalScaledWhole(value, -value.exponent());
    if (!coefficient) return std::nullopt;
    ShortFigure figure{
        *coefficient < 0 ? 0 - static_cast<std::uint64_t>(*coefficient) : static_cast<std::uint64_t>(*coefficient),
        static_cast<std::size_t>(-value.exponent())};
    if (figure.fraction > places) {
        const std::size_t drop = figure.fraction - places;
        figure.digits = drop > 19 ? 0 : figure.digits / Keelbase::powerOf10(drop);
        figure.fraction = places;
    }
    return figure;
}

// "[-]whole.fraction" of the figure and `pad` zeros after it; the point only
// when digits follow it.
std::string writeFigure(bool negative, const ShortFigure& figure, std::size_t pad) {
    char text[48];
    char* p = text;
    if (negative) *p++ = '-';
    const std::uint64_t unit = Keelbase::powerOf10(figure.fraction);
    p = std::to_chars(p, text + 24, figure.digits / unit).ptr;
    if (figure.fraction + pad > 0) {
        *p++ = '.';
        std::uint64_t rest = figure.digits % unit;
        char* const filled = p + figure.fraction;
        for (char* q = filled; q != p; rest /= 10) *--q = static_cast<char>('0' + rest % 10);
        p = std::fill_n(filled, pad, '0');
    }
    return std::string(text, p);
}

// A drawable value cut toward zero to `decimals` places, trailing zeros gone;
// `negativeText` is whether its text began with "-", which sets the cut.
std::string cutTowardZero(const Decimal& value, bool negativeText, std::int64_t decimals) {
    // A text's minus that agrees with its value makes the cut a plain
    // truncation, written straight from a 64-bit coefficient.
    if (negativeText == value.isNegative()) {
        if (auto figure = shortFigureCut(value, static_cast<std::size_t>(decimals))) {
            while (figure->fraction > 0 && figure->digits % 10 == 0) {
                figure->digits /= 10;
                --figure->fraction;
            }
            if (figure->digits == 0) return "0";
            return writeFigure(value.isNegative(), *figure, 0);
        }
    }
    const DecimalRounding cut{static_cast<std::int16_t>(decimals), negativeText ? RoundingMode::Up : RoundingMode::Down};
    return canonical(Decimal().add(value, cut));
}

// The text, as written, cut or zero filled to exactly `decimals` places;
// "--" for what the figure rule refuses of the value it reads as.
std::string holdPlaces(std::string_view text, const Decimal& value, std::int64_t decimals) {
    if (!drawable(value, decimals)) return std::string(kNoValue);
    const auto wanted = static_cast<std::size_t>(decimals);
    const auto found = text.find('.');
    // A text without a point is held as if it ended in one.
    const std::size_t point = found == std::string_view::npos ? text.size() : found;
    std::size_t fraction = 0;
    if (found != std::string_view::npos) {
        const auto next = text.find('.', point + 1);
        fraction = (next == std::string_view::npos ? text.size() : next) - point - 1;
    }
    std::string out;
    if (fraction >= wanted) {
        out.reserve(point + 1 + wanted);
        out.append(text.substr(0, std::min(text.size(), point + 1 + wanted)));
        if (found == std::string_view::npos) out += '.';
    } else {
        out.reserve(text.size() + 1 + wanted - fraction);
        out.append(text);
        if (found == std::string_view::npos) out += '.';
        out.append(wanted - fraction, '0');
    }
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

namespace {

// What holding the canonical text at `places` (0 to 18) writes, built from
// the value when its coefficient fits 64 bits: the digits past the places
// cut off first, so only those shown are written. A negative value keeps its
// minus when the cut leaves zeros, as the cut text did.
bool writeHeld(std::string& out, const Decimal& value, std::size_t places) {
    const auto figure = shortFigureCut(value, places);
    if (!figure) return false;
    out = writeFigure(value.isNegative(), *figure, places - figure->fraction);
    return true;
}

}  // namespace

std::string exs_decimalString(std::string_view self, std::int64_t decimals) {
    const Decimal value = decimalOf(self);
    if (!drawable(value, decimals)) return std::string(kNoValue);
    return cutTowardZero(value, startsNegative(self), decimals);
}

std::string exs_decimalString1(std::string_view self, std::int64_t decimals, bool holdZero) {
    if (!holdZero) return exs_decimalString(self, decimals);
    return holdPlaces(self, decimalOf(self), decimals);
}

std::string exs_formatAmountUseDecimal(std::string_view self, std::string_view decimals, bool holdZero) {
    if (self.empty()) return "";
    // Read once for every check: a plain text is always a finite amount.
    std::optional<Decimal> value;
    if (const auto plain = Keelbase::plainDecimal(self))
        value = plain->value();
    else
        value = Keelbase::finiteAmount(self);
    if (!value || !Keelbase::isShowableAmount(*value, Keelbase::AmountSign::signedValue)) return std::string(kNoValue);
    std::string text;
    if (decimals.empty()) {
        text = canonical(*value);
    } else {
        // A count that is no whole number of a figure's places draws nothing.
        const auto places = exsStrictInt(decimals);
        if (!places) return std::string(kNoValue);
        text = toString(*value, *places, holdZero);
    }
    return Keelbase::fitsFigure(text) ? text : std::string(kNoValue);
}

std::string toValuePrecision(std::string_view self, std::string_view precision) {
    return exs_formatAmountUseDecimal(self, precision, true);
}

std::string toString(std::string_view self, std::int64_t decimals, bool holdZero) {
    return toString(decimalOf(self), decimals, holdZero);
}

std::string toString(const Decimal& value, std::int64_t decimals, bool holdZero) {
    if (!holdZero) return drawable(value, decimals) ? cutTowardZero(value, value.isNegative(), decimals)
                                                    : std::string(kNoValue);
    if (!drawable(value, decimals)) return std::string(kNoValue);
    std::string out;
    if (writeHeld(out, value, static_cast<std::size_t>(decimals))) return out;
    return holdPlaces(CanonicalText(value).view(), value, decimals);
}

std::optional<std::string> heldProduct(std::string_view self, std::string_view other, std::int64_t places) {
    if (!Keelbase::isFigureCount(places)) return std::nullopt;
    const auto a = Keelbase::plainDecimal(self);
    if (!a || a->negative) return std::nullopt;
    const auto b = Keelbase::plainDecimal(other);
    if (!b || b->negative) return std::nullopt;
    __extension__ const unsigned __int128 wide = static_cast<unsigned __int128>(a->digits) * b->digits;
    if (wide > UINT64_MAX) return std::nullopt;
    // The exact product cut toward zero at the working 12 places, then at
    // the places shown: two cuts toward zero are the one at the fewer.
    const auto scale = static_cast<std::size_t>(a->places + b->places);
    const auto shown = static_cast<std::size_t>(places);
    const std::size_t kept = std::min({scale, std::size_t{12}, shown});
    const std::size_t drop = scale - kept;
    const std::uint64_t cut = drop > 19 ? 0 : static_cast<std::uint64_t>(wide) / Keelbase::powerOf10(drop);
    const std::uint64_t unit = Keelbase::powerOf10(kept);
    char text[48];
    char* p = std::to_chars(text, text + 24, cut / unit).ptr;
    if (shown > 0) {
        *p++ = '.';
        std::uint64_t rest = cut % unit;
        for (char* q = p + kept; q != p; rest /= 10) *--q = static_cast<char>('0' + rest % 10);
        p = std::fill_n(p + kept, shown - kept, '0');
    }
    return std::string(text, p);
}

std::string decimalString(std::string_view self) {
    return canonical(decimalOf(self));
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

namespace {

// toPercentString of a plain rate in 64-bit integers: shifted, rounded
// (halves away from zero) at one place more than shown, then that place cut,
// the minus kept while the rounded value is no zero. Nothing where the
// shifted digits would not fit.
std::optional<std::string> plainPercent(const Keelbase::PlainDecimal& rate, int decimals, int shift) {
    const int roundAt = decimals + 1;
    int fraction = rate.places - shift;
    std::uint64_t q = rate.digits;
    if (fraction < 0) {
        const std::uint64_t grow = Keelbase::powerOf10(static_cast<std::size_t>(-fraction));
        if (q > UINT64_MAX / grow) return std::nullopt;
        q *= grow;
        fraction = 0;
    } else if (fraction > roundAt) {
        const std::uint64_t unit = Keelbase::powerOf10(static_cast<std::size_t>(fraction - roundAt));
        const std::uint64_t rest = q % unit;
        q /= unit;
        if (rest >= unit - rest) ++q;
        fraction = roundAt;
    }
    const bool negative = rate.negative && q != 0;
    if (fraction > decimals) {
        q /= 10;
        fraction = decimals;
    }
    const std::uint64_t unit = Keelbase::powerOf10(static_cast<std::size_t>(fraction));
    char text[64];
    char* p = text;
    if (negative) *p++ = '-';
    p = std::to_chars(p, text + 24, q / unit).ptr;
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t rest = q % unit;
        for (char* at = p + fraction; at != p; rest /= 10) *--at = static_cast<char>('0' + rest % 10);
        p = std::fill_n(p + fraction, decimals - fraction, '0');
    }
    *p++ = '%';
    return std::string(text, p);
}

}  // namespace

std::string toPercentString(std::string_view self, int decimals, bool isCalculated) {
    if (!Keelbase::isFigureCount(decimals)) return std::string(kNoValue);
    Decimal value;
    if (const auto plain = self.empty() ? std::nullopt : Keelbase::plainDecimal(self)) {
        if (auto shown = plainPercent(*plain, decimals, isCalculated ? 0 : 2)) return std::move(*shown);
        // A plain text is a double and a figure: read once, in place.
        value = plain->value();
    } else if (!self.empty()) {
        // One strict read tells both a zero, shown as "0", and a text that is no number.
        const std::optional<double> asDouble = exsStrictDouble(self);
        // A rate that is no figure to draw (no number, out of range) is unknown.
        if (!asDouble || !Keelbase::isShowableAmount(self, Keelbase::AmountSign::signedValue))
            return std::string(kNoValue);
        if (*asDouble != 0) value = Decimal::parse(self);
    }
    if (value.isNaN()) return std::string(self);
    // Printed with one place more, whose digit is then dropped: a cut, not a
    // rounding. The shift by 100 is exact, so it rounds in the same step.
    const int places = std::max(decimals, 0) + 1;
    const Decimal shown = value.multiplyByPowerOf10(
        isCalculated ? 0 : 2, DecimalRounding{static_cast<std::int16_t>(places), RoundingMode::Plain});
    std::string printed;
    // Holding the shown value at the places asked keeps its minus and cuts
    // the extra place, as the text below does, without writing it first.
    if (writeHeld(printed, shown, static_cast<std::size_t>(decimals))) {
        printed += '%';
        return printed;
    }
    printed = CanonicalText(shown).view();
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
