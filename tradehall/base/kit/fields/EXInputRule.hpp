#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/text/NSString.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// Where an amount's allowed decimal places come from when no explicit
// `decimal` is given: a fiat amount (the rate table's precision) or a coin
// amount (the coin's display precision).
enum class DecimalType { cny, coin };

// The two precisions the typing rule reads from the market store, behind a
// narrow seam so the rule can be driven alone.
struct EXPrecisionLookup {
    std::function<int(std::string_view coin)> coinShowPrecision;
    std::function<int()> fiatPrecision;

    // The market store's answers; tests may replace the functions.
    static EXPrecisionLookup& shared();
};

// What an input field allows to be typed.
struct EXInputRule {
    platform::UIKeyboardType keyboard = platform::UIKeyboardType::defaultType;
    DecimalType decimalType = DecimalType::coin;
    std::string symbol;
    std::string decimal;
    int maxLenth = 32;
    bool forceInputLenth = false;
};

enum class EXInputVerdict {
    accept,
    refuse,
    // Refused on a number pad because the text holds something other than
    // digits; the only refusal the user is told about.
    refuseNotDigits,
};

// The decision for one edit: `current` with the UTF-16 `range` replaced by
// `replacement`. A paste is judged whole, never truncated. An edit whose
// range does not fall on whole UTF-16 units of the text (half an emoji, past
// the end) is refused wherever the rule has to look at the new text.
EXInputVerdict decideInput(const EXInputRule& rule, std::string_view current, platform::NSRange range,
                           std::string_view replacement, const EXPrecisionLookup& lookup = EXPrecisionLookup::shared());

// The decimal places an amount may have under the rule: an explicit
// `decimal` (8 when it is no whole number or negative), else the coin's or
// the fiat precision (8 and 2 as fallbacks).
int allowedDecimals(const EXInputRule& rule, const EXPrecisionLookup& lookup = EXPrecisionLookup::shared());

// A whole number in base 10 with an optional sign and nothing else.
std::optional<long long> parseWholeNumber(std::string_view text);

}  // namespace Tradehall
