#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace Tradehall {

// The number rules of the grid-bot screens, apart from their views so that
// tables test them and benchmarks time them. Amounts are decimal texts in
// which an empty text counts as 0.
namespace quant {

// -1, 0 or 1; an empty text or one that is no number counts as 0.
int compare(std::string_view a, std::string_view b);
// Cut toward zero to `places` and, with `holdZero`, padded to exactly that
// many; an empty value counts as 0.
std::string decimalString(std::string_view value, int places, bool holdZero = true);
// A value cut as `decimalString` writes it, with the side of zero the cut
// lies on (-1, 0 or 1), so a row need not read its own text back.
struct Cut {
    std::string text;
    int sign = 0;
};
Cut cutValue(std::string_view value, int places, bool holdZero = true);
// The cut with "+" above zero, as `signedText` writes it.
std::string signedText(const Cut& cut);
// The rise, flat or fall colour of a cut, as Keelbase::getValueColor gives for its text.
Keelbase::ThemeColor cutColor(const Cut& cut);
// As `decimalString`, except that "" stays "" and "--" stays "--".
std::string formatAmount(std::string_view value, int places);

// The seven-day yield: "0.00%" for an empty value, else 2 places and "%".
std::string yieldText(std::string_view value);
// Its colour: success for an empty value, down with a "-", lite for exactly
// "0", up otherwise.
Keelbase::ThemeColor yieldColor(std::string_view value);
// A profit at `places`, cut, zeros held, "+" above zero.
std::string profitText(std::string_view value, int places);
// A value already cut by decimalString, as profitText writes it.
std::string signedText(std::string cut);
// A rate at 2 places with "%" and no sign of its own beyond the minus.
std::string rateText(std::string_view value);

// A buy's distance below the price ("-2.00%") and a sell's above it
// ("+2.50%"); none while the price is empty, so the caller keeps its text.
std::optional<std::string> buyDistance(std::string_view buy, std::string_view price);
std::optional<std::string> sellDistance(std::string_view sell, std::string_view price);
// Where the close lies between the first buy and the first sell, for the bar.
double progressValue(std::string_view close, std::string_view firstBuy, std::string_view firstSell);
// The bar's fraction: above 100 is 100, a negative its size, above 1 a percentage.
double normalisedProgress(double value);

// The pending grid prices against the price: buys at or under it, sells at
// or over it (an order exactly at the price stays on both sides).
struct GridSides {
    std::vector<std::string> buys;
    std::vector<std::string> sells;
};
GridSides filterGrids(const std::vector<std::string>& buys, const std::vector<std::string>& sells,
                      std::string_view price);

// "--%～--%(" + the fee note + ")": what the custom estimate shows without a range.
std::string profitPlaceholder();
// One estimate of the custom panel: the text, and the minimum it publishes.
struct Estimate {
    std::string text;
    std::optional<std::string> published;
};
Estimate arithmeticProfit(std::string_view high, std::string_view low, std::string_view count, std::string_view fee);
Estimate geometricProfit(std::string_view high, std::string_view low, std::string_view count, std::string_view fee);
// The double as the shortest text that reads back as the same double.
std::string shortestText(double value);
// The rate times 100, cut toward zero to 2 places and written with both: "5.06", "-0.20".
std::string percentText(const Keelbase::Decimal& rate);
// The decimal that text reads as, built from its digits without reading it back.
Keelbase::Decimal shortestDecimal(double value);

// A refused check: the message and whether the keyboard stays up.
struct Refusal {
    std::string message;
    bool keepKeyboard = false;
};
// What the checks before a save read besides the form.
struct CheckInput {
    EXQuantStrategyType tab = EXQuantStrategyType::aiStrategy;
    std::string closePrice;
    std::string marketBalance;
    std::string coinBalance;
    int pricePrecision = 8;
    // The pair's quote coin as sent, and the display names of both coins.
    std::string marketName;
    std::string quoteDisplayName;
    std::string baseDisplayName;
};
// `lowest` × 1.02 cut to `places`, above `highest`.
bool rangeTooNarrow(std::string_view lowest, std::string_view highest, int places);
// The checks in their order; the first failure, none when the form may be saved.
std::optional<Refusal> checkStrategyConfig(const EXQuantSaveStrategyConfig& config, const CheckInput& input);
// The floor's message: the (downloaded) text fills its one placeholder with
// the argument and keeps any other "%" as written; it is never a format.
std::string floorMessage(std::string_view templ, const std::string& argument);
// The base-balance step of a save with the own base on.
std::optional<Refusal> checkBaseAmount(const std::string& baseAmount, const CheckInput& input);

// How long a strategy has run: to now while it runs ("1"), else to its end;
// a start of 0 gives zero days, hours and minutes, and an end before the
// start (a clock behind the server's) counts as no time at all.
std::string runningTime(const EXQuantStrategyListItem& item);
// The list header's count: below 100 as it is, else "99+".
std::string countText(std::size_t rows);

}  // namespace quant
}  // namespace Tradehall
