/*
 * Turns decimal strings into display text for money and percentages. A fiat value first tries
 * exact whole-number arithmetic on figures read by plainDecimal; when that does not take the
 * figures or cuts to zero, the decimal path starts again from the amount's text and may show a
 * tiny value with two significant digits. Calls share nothing but a C locale made once for number
 * parsing.
 */
#include "tradehall/base/core/format/EXDecimalHandler.hpp"

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/PlainProduct.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// The whole text as a double in the C locale, when it is one and the value
// is zero or normal; infinities, NaN and subnormals do not count.
std::optional<double> numberValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtod_l would skip leading white space, so such a text is turned away first: " 5" does not
    // count as a number here.
    switch (text.front()) {
        case '\0':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case ' ':
            return std::nullopt;
        default:
            break;
    }
    // Made once and kept for the whole run; the fixed C locale keeps "." as the decimal point
    // whatever locale the process uses.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(text);
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, cLocale);
    // The copy gives strtod_l its terminating null. Stopping short of the full length means
    // trailing characters or an embedded null, so "12a" gives nothing.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    const int kind = std::fpclassify(value);
    if (kind != FP_ZERO && kind != FP_NORMAL) return std::nullopt;
    return value;
}

// An optional minus, digits and optional decimals, its whole part short
// enough to be a finite double.
bool isPlainDecimal(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t whole = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    const std::size_t wholeDigits = at - whole;
    // A double reaches about 1.8e308, so 300 whole digits stay finite. In groupThousands a longer
    // text goes on to numberValue, which rejects it if it overflows.
    if (wholeDigits == 0 || wholeDigits > 300) return false;
    if (at == text.size()) return true;
    if (text[at] != '.') return false;
    const std::size_t fraction = ++at;
    while (at < text.size() && isDigit(text[at])) ++at;
    // A point needs digits after it, so "5." fails here, just as ".5" fails above for lack of a
    // whole part.
    return at == text.size() && at > fraction;
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\n\r\v\f";
    const auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

// A plain amount times a plain rate, cut toward zero at the fiat precision,
// worked out exactly in whole numbers and written over `out`. False, `out`
// untouched, where the kit's whole-number product does not take the figures
// or the value cuts to zero (the general path's small-amount rule then applies).
bool writePlainFiatText(std::string& out, const EXRateInfo& info, const Keelbase::PlainDecimal& a,
                        const Keelbase::PlainDecimal& r, bool addSign, bool addGrouping) {
    // Example: 1.239 at rate 7 and precision 2 is 8.673, cut to 867 units and written as 8.67.
    const auto units = Keelbase::plainProductCut(a, r, info.precision);
    if (!units || *units == 0) return false;
    Keelbase::writePlainUnits(out, *units, info.precision,
                              {.sign = addSign ? std::string_view(info.sign) : std::string_view(),
                               .keepZeros = true,
                               .grouping = addGrouping});
    return true;
}

}  // namespace

std::string EXDecimalHandler::smallAmountText(std::string_view value) {
    const auto number = Keelbase::Decimal::parseExact(value);
    if (!number || number->isNaN()) return {};
    if (number->isZero()) return "0";
    // The power of ten of the first digit. 0.000123456 has exponent -9 and six digits, so leading
    // is -4, scale is 5 and the cut leaves 0.00012. For 1234.5 the scale is -2, which leaves 1200
    // with no decimals.
    const int leading = number->exponent() + static_cast<int>(number->coefficientDigits().size()) - 1;
    const int scale = 1 - leading;
    // Cut the magnitude, so negatives also move toward zero.
    const auto magnitude = number->isNegative() ? number->negated() : *number;
    auto cut = magnitude.rounded({static_cast<std::int16_t>(scale), Keelbase::RoundingMode::Down});
    if (number->isNegative()) cut = cut.negated();
    const auto decimals = std::to_string(scale > 0 ? scale : 0);
    return Keelbase::formatAmountUseDecimal(cut.toString(), decimals, true, Keelbase::AmountSign::signedValue);
}

std::string EXDecimalHandler::fiatValueText(std::string_view coin, bool addSign, bool addGrouping,
                                            std::string_view amount) {
    return fiatValueText(EXAppMarketManager::shared()->rateInfo(coin), addSign, addGrouping, amount);
}

std::string EXDecimalHandler::fiatValueText(const EXRateInfo& info, bool addSign, bool addGrouping,
                                            std::string_view amount) {
    std::string text;
    writeFiatValueText(text, info, plainRate(info), addSign, addGrouping, amount);
    return text;
}

EXDecimalHandler::PlainRate EXDecimalHandler::plainRate(const EXRateInfo& info) {
    return Keelbase::plainDecimal(info.rate);
}

void EXDecimalHandler::writeFiatValueText(std::string& out, const EXRateInfo& info, const PlainRate& rate, bool addSign,
                                          bool addGrouping, std::string_view amount) {
    // The exact path needs both figures, so the amount is not even parsed when the rate has no
    // digits.
    if (const auto digits = rate ? Keelbase::plainDecimal(amount) : std::nullopt) {
        writeFiatValueText(out, info, rate, addSign, addGrouping, amount, *digits);
        return;
    }
    out = fiatValueTextByDecimal(info, addSign, addGrouping, amount);
}

// `digits` must stand for the same number as `amount`: the exact path uses the digits, while the
// fallback reads amount and info.rate afresh.
void EXDecimalHandler::writeFiatValueText(std::string& out, const EXRateInfo& info, const PlainRate& rate, bool addSign,
                                          bool addGrouping, std::string_view amount,
                                          const Keelbase::PlainDecimal& digits) {
    if (rate && writePlainFiatText(out, info, digits, *rate, addSign, addGrouping)) return;
    out = fiatValueTextByDecimal(info, addSign, addGrouping, amount);
}

std::string EXDecimalHandler::fiatValueTextByDecimal(const EXRateInfo& info, bool addSign, bool addGrouping,
                                                     std::string_view amount) {
    auto text = Keelbase::stringByMultiplying(amount, info.rate, info.precision, true, false);
    if (Keelbase::lessThanOrEqualto(text, "0")) {
        // Only an amount still above zero at ten decimals gets the small-value treatment; zero and
        // negative amounts keep the text from the first multiplication.
        const auto rounded = Keelbase::formatAmountUseDecimal(amount, "10", true, Keelbase::AmountSign::signedValue);
        if (Keelbase::isBiggerThan(rounded, "0")) {
            // The converted value, so a tiny amount still shows as money.
            const auto converted = Keelbase::stringByMultiplying(amount, info.rate, 10, true, false);
            if (Keelbase::isBiggerThan(converted, "0")) {
                if (auto small = smallAmountText(converted); !small.empty()) text = std::move(small);
            }
        }
    }
    // Grouping has to come before the sign: groupThousands returns a text such as "$1234"
    // unchanged, because it does not read as a number.
    if (addGrouping) text = groupThousands(false, text);
    if (addSign) text = info.sign + text;
    return text;
}

std::string EXDecimalHandler::groupThousands(bool leaveUnchanged, std::string_view text) {
    if (leaveUnchanged) return std::string(text);
    // The formatters' own output is plain decimal text, whose sign is its first
    // character: read as a number only when it is something else.
    bool negative = false;
    if (isPlainDecimal(text)) {
        negative = text.front() == '-';
    } else {
        const auto value = numberValue(text);
        if (!value) return std::string(text);
        negative = std::signbit(*value);
    }
    std::string_view body = text;
    std::string prefix;
    if (negative) {
        body = text.substr(text.rfind('-') + 1);
        prefix = "-";
    }
    const auto point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    if (trimmed(integer).size() <= 3) return std::string(text);
    std::string grouped(integer);
    const auto n = static_cast<std::ptrdiff_t>(grouped.size());
    // Works from the right, so an insertion does not move the positions still to come: 1234567
    // gets commas at 4 and then at 1, giving 1,234,567. The bound of 1 keeps a six-digit number
    // from starting with a comma.
    for (std::ptrdiff_t at = n - 3; at >= 1; at -= 3) grouped.insert(static_cast<std::size_t>(at), ",");
    std::string result = prefix + grouped;
    if (point != std::string_view::npos) {
        result += '.';
        result += body.substr(point + 1);
    }
    return result;
}

std::string EXDecimalHandler::percentText(int decimals, bool keepZeros, bool appendPercent, std::string_view ratio) {
    const auto value = numberValue(ratio);
    // A text that is not a number leaves here before the percent sign is added, so a placeholder
    // such as "--" stays bare.
    if (!value) return std::string(ratio);
    std::string text;
    // Zero skips the multiplication: with two decimals it becomes "0.00" when zeros are kept, else
    // a bare "0".
    if (*value == 0) {
        text = keepZeros && decimals >= 1 ? Keelbase::formatAmountUseDecimal("0", std::to_string(decimals), true,
                                                                             Keelbase::AmountSign::signedValue)
                                          : "0";
    } else {
        text = Keelbase::stringByMultiplying(ratio, "100", decimals, keepZeros, false);
    }
    if (appendPercent) text += '%';
    return text;
}

}  // namespace Tradehall
