#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

namespace Keelbase {

// What a figure shown on screen may be: a balance, a price, a volume, a limit,
// a book level, a position's size or an interest or risk rate cannot be below
// zero; a profit, a change, a change rate or a funding rate can. Every
// formatter of a figure is told which one it draws.
enum class AmountSign { nonNegative, signedValue };

// Shown in place of a figure that is no number, has the wrong sign or does not fit.
inline constexpr std::string_view kNoAmount = "--";

// The most digits a figure is drawn with: the exact decimal keeps 38, so a
// longer figure was never exact, and no row of a screen holds it.
inline constexpr std::size_t kMostFigureDigits = 38;

// The most places a figure is drawn at: the smallest unit of any coin the
// exchange lists is 10^-18. A count beyond it, below zero or no whole number
// is no precision of a figure, and what it would draw is "--".
inline constexpr int kMostFigureDecimals = 18;
// What a count of places that is none reads as (`figureCountOf`): past every
// bound of a figure, yet a scale the decimal takes, so arithmetic at it still
// computes as if unrounded.
inline constexpr int kNoFigureCount = 32767;

// A count of places a figure may be drawn at: 0 to 18.
bool isFigureCount(std::int64_t decimals);
// A count as a reply writes it: the whole number the text holds ("8",
// "+8", "08"), or `kNoFigureCount` for a number that is no whole count or
// one beyond the decimal's scales ("1e400", "2.5"); nothing for a text that
// holds no number ("", "abc"), as for a count not sent. Out-of-bound whole
// counts ("50", "-1") keep their value, so that every formatter refuses them
// alike.
std::optional<int> figureCountOf(std::string_view text);

// The whole text is a decimal number a double can hold ("1e400", "NaN",
// "inf", "12abc" and "" are not). For arithmetic that must not guess.
bool isFiniteAmount(std::string_view text);
// The same text as its exact decimal, read once for every check on it.
std::optional<Decimal> finiteAmount(std::string_view text);
// The same check of a decimal already read.
bool isFiniteAmount(const Decimal& value);

// The one rule for a figure drawn on screen. The text is read as the decimal
// texts read it (white space at the start skipped, the longest leading
// number: "  7.5" is 7.5, "12abc" is 12); it must be a number, within the
// digits a figure shows, and not below zero for an amount. Every formatter
// of the kit (DecimalString, DecimalString1, the held products, the amount
// formatter, the number handler) and of the contract framework draws "--"
// for what it refuses, and for a count of places outside `isFigureCount`.
bool isShowableAmount(std::string_view text, AmountSign sign);
bool isShowableAmount(const Decimal& value, AmountSign sign);
bool isShowableAmount(double value, AmountSign sign);
// A written figure holds no more digits than a figure shows.
bool fitsFigure(std::string_view written);

// The formatter's text when the raw figure may be shown and the text fits,
// else "--"; an empty raw figure stays empty (nothing to show yet).
std::string amountOrNoValue(std::string_view raw, AmountSign sign, std::string formatted);

// How a figure reaches its count of decimals.
enum class FigureRounding {
    towardZero,    // the standard rounding of a figure (DecimalString)
    awayFromZero,  // a figure that must not be shown smaller than it is (a fee, a minimum)
};

// A figure at `decimals` places (zero-filled with holdZero, else trimmed),
// under the rule above: "" for "", "--" for what may not be drawn.
std::string figureText(std::string_view raw, std::int64_t decimals, bool holdZero, AmountSign sign,
                       FigureRounding rounding = FigureRounding::towardZero);
// A figure as it reads, at the places it came with ("0.0005" stays so,
// "12abc" is 12), under the same rule.
std::string figureAsRead(std::string_view raw, AmountSign sign);
// The two kinds by name, zero-filled: a balance, price or limit; a profit or change.
std::string amountText(std::string_view raw, std::int64_t decimals);
std::string signedText(std::string_view raw, std::int64_t decimals);
// A formatted figure as a percentage: "%" after it; "" and "--" stay as they are.
std::string withPercentSign(std::string figure);
// A figure that is already a percentage, at `decimals` places with "%" after
// it: "12.5" gives "12.50%"; "--" (no "%") for what may not be drawn.
std::string percentText(std::string_view percent, std::int64_t decimals, AmountSign sign);
// The same of a fraction (0.125 is 12.50%).
std::string fractionPercentText(std::string_view fraction, std::int64_t decimals, AmountSign sign);

// A figure's value in fiat money: amount x rate at `decimals` places
// (zero-filled with holdZero), the standard rounding; "--" when the amount
// or the rate is no figure that may be drawn, an empty rate (none known yet)
// included: a value not known is never a zero. An empty amount gives "".
std::string fiatFigure(std::string_view amount, std::string_view rate, std::int64_t decimals, bool holdZero,
                       AmountSign sign);

// A book level, advert, project or row worth offering for trade: both price
// and amount numbers that may be drawn, and above zero.
bool isBookLevel(std::string_view price, std::string_view amount);
// One side of a book level as a number: the value when the text is a finite
// amount above zero, else nothing. Books bring hundreds of these a frame.
std::optional<double> bookLevelNumber(std::string_view text);
bool isBookLevel(double price, double amount);
// Whether a row may be offered for trade: every figure it trades at (a price,
// a quantity) is a positive number that may be drawn, and every bound it
// trades within (a limit) one that is not below zero. Read exactly: a row
// whose figures are not clean numbers is not offered. The lists call it for
// their buy and sell buttons, or leave such a row out.
bool isTradable(std::initializer_list<std::string_view> figures, std::initializer_list<std::string_view> bounds = {});
// The same of figures a record holds as numbers.
bool isTradable(std::initializer_list<double> figures, std::initializer_list<double> bounds);

}  // namespace Keelbase
