/*
 * Turns the decimal texts of the grid-bot screens into shown figures, signs, colours, profit
 * estimates and save verdicts. A text is read by quantValue, worked on as a Decimal, cut toward
 * zero and written out again, so no figure is ever rounded up in size. Percentages try a stack
 * buffer with whole hundredths first and go through the Decimal's own text when that does not fit;
 * both routes must give the same characters. The save checks and the range test rest on compare,
 * which orders texts by number. Nothing is kept between calls except two constant decimals.
 */
#include "tradehall/quant/EXQuantRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall::quant {

using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

namespace {

// Empty, unreadable and NaN texts all come back as zero, so a caller cannot tell them from a real
// "0". Whoever has to show an unknown figure as such must ask isUnknownFigure before reading.
Decimal quantValue(std::string_view text) {
    if (text.empty()) return Decimal();
    // Typed and server figures are plain digits: read without the general reader.
    if (const auto plain = Keelbase::plainDecimal(text)) return plain->value();
    auto value = Decimal::parseExact(text);
    return value && !value->isNaN() ? *value : Decimal();
}

// Toward zero: down for a positive value, up for a negative one.
Decimal quantTruncate(const Decimal& value, int places) {
    const auto scale = static_cast<std::int16_t>(places);
    // The modes round along the number line, not by size: -1.239 at 2 places needs Up to become
    // -1.23, where Down would give -1.24.
    return value.rounded(DecimalRounding{scale, value.isNegative() ? RoundingMode::Up : RoundingMode::Down});
}

// The text of a value already cut to `places`.
std::string quantText(const Decimal& cut, int places, bool holdZero) {
    std::string text = cut.toString();
    // A small negative cut to nothing can be written as "-0"; dropping the sign first lets the
    // padding below give "0.00" rather than "-0.00".
    if (text == "-0") text = "0";
    const auto dot = text.find('.');
    if (holdZero && places > 0) {
        // "1.5" at 4 places has one digit after the point, so three zeros are added to give
        // "1.5000".
        const std::size_t have = dot == std::string::npos ? 0 : text.size() - dot - 1;
        if (dot == std::string::npos) text += '.';
        // The subtraction is unsigned; the min keeps it from wrapping round should the text hold
        // more digits than `places`.
        text.append(static_cast<std::size_t>(places) - std::min<std::size_t>(have, places), '0');
    } else if (dot != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        // Trimming runs only when there is a point, so "100" keeps its zeros. "2.50" ends as
        // "2.5", and "2.00" passes through "2." before the point goes too.
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string quantWrite(const Decimal& value, int places, bool holdZero) {
    // The cut has to come first: quantText only adds or strips zeros and never shortens a figure.
    return quantText(quantTruncate(value, places), places, holdZero);
}

}  // namespace

namespace {

// Whole hundredths of a percent as "[-]W.HH" into `out` (room for 24).
void writeHundredths(std::int64_t whole, char*& out) {
    // The size is taken in unsigned arithmetic because the lowest 64-bit value has no positive
    // counterpart to negate into.
    const auto size = whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
    if (whole < 0) *out++ = '-';
    // The whole part has at most 17 digits, so the conversion cannot run out of room; with the
    // sign, the point and two digits the text is 21 characters at most. For -506 it writes "-",
    // then "5", ".", "0" and "6".
    out = std::to_chars(out, out + 20, size / 100).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + size / 10 % 10);
    *out++ = static_cast<char>('0' + size % 10);
}

// A rate times 100 at 2 places, zeros held, into `out` (room for 24): cut
// as a whole number of hundredths and written without the decimal's text.
// False, writing nothing, for a rate too large for that.
bool writePercent(const Decimal& rate, char*& out) {
    // Four places are two for the percent and two for its decimals: a rate of 0.050678 becomes 506
    // and is written "5.06".
    const auto hundredths = Keelbase::decimalScaledWhole(rate, 4);
    // `out` has not moved at this point, so the caller can start its fallback from the same
    // position.
    if (!hundredths) return false;
    writeHundredths(*hundredths, out);
    return true;
}

}  // namespace

std::string percentText(const Decimal& rate) {
    char text[24];
    char* out = text;
    if (writePercent(rate, out)) return std::string(text, out);
    // The cut is made inside the multiplication and toward zero, as quantTruncate does it, so that
    // large rates follow the same rule as those written on the stack.
    const auto toward = rate.isNegative() ? RoundingMode::Up : RoundingMode::Down;
    return quantText(rate.multiplyByPowerOf10(2, DecimalRounding{2, toward}), 2, true);
}

namespace {

// A division by zero gives 0, as the kit's text division does.
Decimal quantDivide(const Decimal& a, const Decimal& b) {
    if (b.isZero()) return Decimal();
    auto result = a.divide(b);
    // A NaN is stopped here as well, so the subtractions the callers make on the quotient start
    // from a number.
    return result.isNaN() ? Decimal() : result;
}

}  // namespace

int compare(std::string_view a, std::string_view b) {
    // The order is by number, not by character: "10" ranks above "9", and "1.50" equals "1.5".
    const auto order = quantValue(a) <=> quantValue(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

namespace {

// A figure that is no number, or longer than any figure shows, is unknown.
bool isUnknownFigure(std::string_view value) {
    // Empty is left out on purpose: it counts as zero and is shown as zero, while other unreadable
    // text is shown as unknown.
    return !value.empty() && !Keelbase::isShowableAmount(value, Keelbase::AmountSign::signedValue);
}

std::string fittingOrUnknown(std::string text) {
    // The length is judged on the finished text, since padding to many places can make a figure
    // too long even when its input was short enough.
    return Keelbase::fitsFigure(text) ? text : std::string(Keelbase::kNoAmount);
}

}  // namespace

std::string decimalString(std::string_view value, int places, bool holdZero) {
    // This test must come before quantValue, which would turn unreadable text into a believable
    // "0.00".
    if (isUnknownFigure(value)) return std::string(Keelbase::kNoAmount);
    return fittingOrUnknown(quantWrite(quantValue(value), places, holdZero));
}

Cut cutValue(std::string_view value, int places, bool holdZero) {
    // "--" takes the side the kit's colours read it as: below zero.
    const Cut unknown{std::string(Keelbase::kNoAmount), -1};
    if (isUnknownFigure(value)) return unknown;
    const auto cut = quantTruncate(quantValue(value), places);
    std::string text = quantText(cut, places, holdZero);
    if (!Keelbase::fitsFigure(text)) return unknown;
    // The sign comes from the cut value, not the raw one: 0.001 at 2 places gives "0.00" with sign
    // 0, so it gets neither a plus nor the rise colour.
    return {std::move(text), cut.sign()};
}

std::string signedText(const Cut& cut) {
    // A negative text already carries its minus, and the unknown figure has sign -1, so neither
    // can gain a plus.
    return cut.sign > 0 ? "+" + cut.text : cut.text;
}

Keelbase::ThemeColor cutColor(const Cut& cut) {
    return Keelbase::RiseFallColor::color(cut.sign > 0   ? Keelbase::RiseFall::rise
                                          : cut.sign < 0 ? Keelbase::RiseFall::fall
                                                         : Keelbase::RiseFall::flat);
}

std::string formatAmount(std::string_view value, int places) {
    // Both texts are passed through before decimalString, which would turn the empty one into a
    // padded zero.
    if (value.empty() || value == "--") return std::string(value);
    return decimalString(value, places, true);
}

std::string yieldText(std::string_view value) {
    if (value.empty()) return "0.00%";
    return Keelbase::withPercentSign(decimalString(value, 2));
}

Keelbase::ThemeColor yieldColor(std::string_view value) {
    if (value.empty()) return Keelbase::ThemeState::success();
    // The tests look at characters, not at the number, so "0.00" does not match the "0" below and
    // takes the up colour.
    if (value.find('-') != std::string_view::npos) return Keelbase::ThemekLine::down();
    if (value == "0") return Keelbase::ThemeLabel::colorLite();
    return Keelbase::ThemekLine::up();
}

std::string profitText(std::string_view value, int places) {
    return signedText(decimalString(value, places));
}

std::string signedText(std::string cut) {
    // The text is read back to find its side of zero, so "0.00" and "--" both count as zero and
    // stay without a plus. The overload taking a Cut spares this second reading.
    return compare(cut, "0") > 0 ? "+" + cut : cut;
}

std::string rateText(std::string_view value) {
    return Keelbase::withPercentSign(decimalString(value, 2));
}

std::optional<std::string> buyDistance(std::string_view buy, std::string_view price) {
    if (price.empty()) return std::nullopt;
    // With a buy at 98 and a price of 100 this is 1 - 0.98 = 0.02, written "2.00" and then given
    // its minus. A price of "0" makes the quotient 0 and the result "-100.00%".
    const auto d = Decimal::fromInt64(1).subtract(quantDivide(quantValue(buy), quantValue(price)));
    const auto p = percentText(d);
    return (p.find('-') != std::string::npos ? p : "-" + p) + "%";
}

std::optional<std::string> sellDistance(std::string_view sell, std::string_view price) {
    if (price.empty()) return std::nullopt;
    // A sell at 102.5 against 100 gives 0.025 and "+2.50%"; a sell at 99 gives "-1.00%", whose own
    // minus is kept instead of adding a plus.
    const auto d = quantDivide(quantValue(sell), quantValue(price)).subtract(Decimal::fromInt64(1));
    const auto p = percentText(d);
    return (p.find('-') != std::string::npos ? p : "+" + p) + "%";
}

double progressValue(std::string_view close, std::string_view firstBuy, std::string_view firstSell) {
    if (!firstBuy.empty() && !firstSell.empty()) {
        // With the first buy at 90, the first sell at 110 and the close at 95, the result is 5 /
        // 20 = 0.25. A close under the first buy gives a negative value, whose size
        // normalisedProgress takes.
        const auto t = quantValue(close).subtract(quantValue(firstBuy));
        if (t.isZero()) return 0.00001;
        const auto u = quantValue(firstSell).subtract(quantValue(firstBuy));
        // Equal buy and sell prices leave no span to divide by, so the result is 0. Otherwise the
        // fraction is cut to 2 places: a third becomes 0.33.
        const auto v = u.isZero() ? Decimal() : quantTruncate(t.divide(u), 2);
        return v.toDouble();
    }
    // With one side only there is no span: buys alone fill the bar, and sells alone leave a sliver
    // that still differs from the 0 of no orders.
    if (!firstBuy.empty()) return 1;
    if (!firstSell.empty()) return 0.00001;
    return 0;
}

double normalisedProgress(double value) {
    if (value > 100) value = 100;
    // The size passes through a float, so -0.1 comes back as the float nearest 0.1, not as the
    // double 0.1.
    if (value < 0) value = std::fabs(static_cast<float>(value));
    // Exactly 1 stays a full bar and is not read as one percent; 40 becomes 0.4.
    if (value > 1) value /= 100;
    return value;
}

GridSides filterGrids(const std::vector<std::string>& buys, const std::vector<std::string>& sells,
                      std::string_view price) {
    GridSides sides;
    // The price is read once for both loops. The kept entries are the original texts in their
    // original order, not rewritten figures.
    const auto now = quantValue(price);
    for (const auto& p : buys)
        if (now >= quantValue(p)) sides.buys.push_back(p);
    for (const auto& p : sells)
        if (quantValue(p) >= now) sides.sells.push_back(p);
    return sides;
}

std::string profitPlaceholder() {
    return "--%～--%(" + LanguageTools::getString("quant_profitNoFee_tip") + ")";
}

namespace {

const Decimal& quantOne() {
    static const Decimal one = Decimal::fromInt64(1);
    return one;
}

// Twice the fee: each grid pays it buying and selling.
Decimal quantTwiceFee(std::string_view fee) {
    static const Decimal two = Decimal::fromInt64(2);
    return quantValue(fee).multiply(two);
}

// (ratio - fee2 - 1) x 10^4 cut toward zero, where ratio is the shortest text
// of `root`, taken from the doubles alone when their error cannot reach a
// whole: that text lies within half the root's last place, and the steps here
// add a few more, all far below 10^-8 of the terms' size. Nothing when the
// figure lies that close to a whole (or is too large for 64-bit hundredths):
// the decimals decide.
std::optional<std::int64_t> rootHundredths(double root, const Decimal& fee2) {
    const double twiceFee = fee2.toDouble();
    const double figure = (root - 1 - twiceFee) * 1e4;
    // Below this bound the cast to 64 bits cannot overflow, and a double still holds a fraction
    // beside the whole part.
    if (!(std::fabs(figure) < 1e15)) return std::nullopt;  // nor a root or fee not a number or infinite
    const double margin = (std::fabs(root) + 1 + std::fabs(twiceFee)) * 1e-8;
    const double whole = std::trunc(figure);
    const double rest = std::fabs(figure - whole);  // exact: a double's fraction is a double
    // Both neighbours count: a root of 1.0123 with a doubled fee of 0.002 is exactly 103, but the
    // doubles could land just under it and be cut to 102. A figure such as 103.456 is far from
    // either side and is settled here.
    if (rest < margin || 1 - rest < margin) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

}  // namespace

Estimate arithmeticProfit(std::string_view high, std::string_view low, std::string_view count, std::string_view fee) {
    const auto h = quantValue(high);
    const auto l = quantValue(low);
    // A low of zero, or an empty one, gives nothing to measure the gain against, so no minimum is
    // published either.
    if (l.isZero()) return {profitPlaceholder(), std::nullopt};
    // Lines at equal distance: 100 to 120 with 11 lines gives a step of 2. A count of 1 makes the
    // divisor zero and the step 0, leaving just the fee as a loss.
    const auto step = quantDivide(h.subtract(l), quantValue(count).subtract(quantOne()));
    const auto fee2 = quantTwiceFee(fee);
    const auto highRate = quantDivide(step, l).subtract(fee2);
    // The same step weighs least on the topmost grid, bought at high minus step. With a fee of
    // 0.001 the example gives 2 / 118 - 0.002, or "1.49", against 2 / 100 - 0.002, or "1.80", at
    // the bottom.
    const auto lowRate = quantDivide(step, h.subtract(step)).subtract(fee2);
    // Both percents side by side on the stack; rates too large for that go through their texts.
    static constexpr std::string_view kBetween = "%～";
    char text[64];
    char* out = text;
    if (writePercent(lowRate, out)) {
        // This view hides the parameter of the same name and points into the stack buffer, so it
        // has to be copied into a string before the return.
        const std::string_view low(text, static_cast<std::size_t>(out - text));
        out = std::copy(kBetween.begin(), kBetween.end(), out);
        if (writePercent(highRate, out)) {
            *out++ = '%';
            return {std::string(text, out), std::string(low)};
        }
    }
    // Starts afresh from both rates, since the buffer may already hold the low figure when only
    // the high one was too large.
    Estimate estimate{percentText(lowRate), std::nullopt};
    // The copy is taken before the text grows, so what is published is the low percent alone,
    // without its sign.
    estimate.published = estimate.text;
    estimate.text += kBetween;
    estimate.text += percentText(highRate);
    estimate.text += '%';
    return estimate;
}

namespace {

// The shortest text of a double, kept on the stack; empty when it does not fit.
std::string_view quantShortest(double value, char (&text)[64]) {
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // The view is not null-terminated and lives only as long as the caller's array.
    return ec == std::errc() ? std::string_view(text, static_cast<std::size_t>(end - text)) : std::string_view();
}

}  // namespace

std::string shortestText(double value) {
    char text[64];
    return std::string(quantShortest(value, text));
}

Decimal shortestDecimal(double value) {
    char buffer[64];
    const auto text = quantShortest(value, buffer);
    // The digits either side of the point as one coefficient and the writer's
    // exponent; "inf", "nan" and long fixed integers read as text.
    const auto plain = Keelbase::leadingPlainDecimal(text);
    if (!plain) return Decimal::parse(text);
    const char* p = text.data() + plain->length;
    const char* const end = text.data() + text.size();
    int exponent = 0;
    if (p != end && *p == 'e') {
        // "e+NN" or "e-NNN": the writer always gives the exponent a sign.
        if (++p != end && *p == '+') ++p;
        // from_chars takes a leading minus but no plus, which is why the plus was stepped over
        // above.
        const auto read = std::from_chars(p, end, exponent);
        if (read.ec != std::errc()) return Decimal::parse(text);
        p = read.ptr;
    }
    // Characters left over mean the text was not fully understood, so the general reader takes it
    // whole.
    if (p != end) return Decimal::parse(text);
    // "1.5e-07" has the digits 15, one place and the exponent -7, which makes 15 x 10^-8.
    return Keelbase::decimalFromParts(plain->negative, plain->digits, exponent - plain->places);
}

Estimate geometricProfit(std::string_view high, std::string_view low, std::string_view count, std::string_view fee) {
    const auto l = quantValue(low);
    if (l.isZero()) return {profitPlaceholder(), std::nullopt};
    const auto quotient = quantDivide(quantValue(high), l);
    const auto steps = quantValue(count).subtract(quantOne());
    const double q = quotient.toDouble();
    const double n = steps.toDouble();
    // A count of 1 or less leaves no step to take a root for; the text is then empty rather than
    // the placeholder.
    if (!std::isfinite(q) || !std::isfinite(n) || n <= 0) return {"", std::nullopt};
    // Neighbouring lines share one ratio, the n-th root of high / low: 150 over 100 with 6 lines
    // gives about 1.08447, and less 1 and a doubled fee of 0.002 that is "8.24%".
    const double root = std::pow(q, 1.0 / n);
    const auto fee2 = quantTwiceFee(fee);
    // The extra character is for the percent sign, which the writers do not count in their room of
    // 24.
    char text[24 + 1];
    char* out = text;
    if (const auto hundredths = rootHundredths(root, fee2)) {
        writeHundredths(*hundredths, out);
        *out = '%';
        // The first string takes in the percent sign just written at `out`; the published one
        // stops before it.
        return {std::string(text, out + 1), std::string(text, out)};
    }
    const auto ratio = shortestDecimal(root);
    if (ratio.isNaN()) return {"", std::nullopt};
    const auto rate = ratio.subtract(fee2).subtract(quantOne());
    if (writePercent(rate, out)) {
        *out = '%';
        return {std::string(text, out + 1), std::string(text, out)};
    }
    Estimate estimate{percentText(rate), std::nullopt};
    estimate.published = estimate.text;
    estimate.text += '%';
    return estimate;
}

bool rangeTooNarrow(std::string_view lowest, std::string_view highest, int places) {
    // A lowest of 100 widens to 102, so a highest of 101 is too narrow while 102 itself passes.
    const auto widened = quantWrite(quantValue(lowest).multiply(Decimal::parse("1.02")), places, false);
    return compare(widened, highest) > 0;
}

namespace {

std::optional<Refusal> quantRefuse(const char* key, bool keepKeyboard = false) {
    return Refusal{LanguageTools::getString(key), keepKeyboard};
}

// A whole number with an optional sign, digits only.
std::optional<Decimal> quantWholeNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // The plus is removed before parsing. Reading the first character is sound because an empty
    // text has already returned.
    return Decimal::parse(text.front() == '+' ? text.substr(1) : text);
}

}  // namespace

std::optional<Refusal> checkStrategyConfig(const EXQuantSaveStrategyConfig& c, const CheckInput& in) {
    const bool custom = in.tab == EXQuantStrategyType::customStrategy;
    const int p = in.pricePrecision;
    // The AI tab is not ready before the server's grid has come.
    const bool aiWithoutGrid = !custom && (c.gridNumber.empty() || c.lowestPrice.empty() || c.highestPrice.empty());
    // Completeness is settled first because compare counts an empty text as 0, and the later
    // checks would then blame the wrong field.
    if ((custom ? c.isCustomHasEmpty() : c.isAiHasEmpty()) || aiWithoutGrid) return quantRefuse("otc_mustWrite_tex");
    if (compare(c.everyProfitMin, "0") < 0) return quantRefuse("quant_everyProfitMin_error");
    // Without a close the range cannot be judged: read as 0, it would fall under any positive
    // lowest price.
    if (!in.closePrice.empty()) {
        if (compare(decimalString(c.lowestPrice, p), in.closePrice) > 0)
            return quantRefuse("quant_grid_closeLessThanLow");
        if (compare(in.closePrice, decimalString(c.highestPrice, p)) > 0)
            return quantRefuse("quant_grid_closeGreaterThanHigh");
    }
    // Strictly less: a balance equal to the amount passes.
    if (compare(in.marketBalance, c.totalQuoteAmount) < 0)
        return Refusal{in.marketName + LanguageTools::getString("quant_balance_error"), false};
    if (compare(c.minimumOrderQuantity, c.totalQuoteAmount) > 0) return quantRefuse("quant_minimumOrderQuantity_error");
    if (custom) {
        if (rangeTooNarrow(c.lowestPrice, c.highestPrice, p)) return quantRefuse("quant_range_error");
        // Both 2 and 100 are allowed. This refusal leaves the keyboard up, unlike those before it.
        if (compare(c.gridNumber, "2") < 0 || compare(c.gridNumber, "100") > 0)
            return quantRefuse("quant_gridLineNumber_error", true);
    }
    if (!c.stopLowPrice.empty()) {
        // The low stop may equal the lowest price but must lie strictly under the close.
        if (compare(c.stopLowPrice, c.lowestPrice) > 0) return quantRefuse("quant_stop_low_error", true);
        if (compare(c.stopLowPrice, in.closePrice) >= 0) return quantRefuse("quant_stopMinPrice_error", true);
    }
    if (!c.stopHighPrice.empty()) {
        // Stricter than the low side: a high stop equal to the highest price is refused.
        if (compare(c.stopHighPrice, c.highestPrice) <= 0) return quantRefuse("quant_stop_high_error", true);
        if (compare(c.stopHighPrice, in.closePrice) <= 0) return quantRefuse("quant_stopMaxPrice_error", true);
    }
    // The amount must reach the larger of two floors. A minimum of 10 per grid with 11 lines needs
    // 10 x 10 = 100, which outweighs a total minimum of 80. A grid number that is not whole skips
    // this check.
    if (const auto grids = quantWholeNumber(c.gridNumber)) {
        const auto perGrid = quantValue(c.everyGridLimitMin).multiply(grids->subtract(Decimal::fromInt64(1)));
        const auto total = quantValue(c.limitTotalMin);
        const auto floor = perGrid > total ? perGrid : total;
        if (floor > quantValue(c.totalQuoteAmount)) {
            const auto argument = quantWrite(floor, p, true) + " " + in.quoteDisplayName;
            return Refusal{floorMessage(LanguageTools::getString("quant_limitInvestment_error"), argument), true};
        }
    }
    return std::nullopt;
}

std::string floorMessage(std::string_view templ, const std::string& argument) {
    return Keelbase::formatWithArguments(templ, {argument});
}

std::optional<Refusal> checkBaseAmount(const std::string& baseAmount, const CheckInput& in) {
    // An amount equal to the balance passes.
    if (compare(baseAmount, in.coinBalance) <= 0) return std::nullopt;
    return Refusal{LanguageTools::getString("quant_baseBalance_error") + " " + baseAmount + " " + in.baseDisplayName,
                   false};
}

std::string runningTime(const EXQuantStrategyListItem& item) {
    const double start = Keelbase::NumberHandler::handleDouble(item.startTime);
    double end = Keelbase::NumberHandler::handleDouble(
        item.strategyStatus == "1" ? Keelbase::DateTools::getMillTimeInterval() : item.endTime);
    // A finished strategy without an end time is measured to now. This has to precede the next
    // line, which would otherwise lift the missing end to the start and show no time at all.
    if (end <= 0 && start > 0) end = Keelbase::NumberHandler::handleDouble(Keelbase::DateTools::getMillTimeInterval());
    if (start > 0 && end < start) end = start;
    return Keelbase::DateTools::updateTimeToCurrennTime(start, true, end, true);
}

std::string countText(std::size_t rows) {
    return rows < 100 ? std::to_string(rows) : "99+";
}

}  // namespace Tradehall::quant
