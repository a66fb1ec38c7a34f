#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/DecimalPlain.hpp"

namespace Tradehall {

struct EXRateInfo;

// Display text of decimal strings: fiat values, thousands grouping and
// percentages. Stateless; every operation returns a new text and never fails.
class EXDecimalHandler {
public:
    // The amount's value in the user's fiat currency, at the fiat precision
    // with zeros kept. A value too small for that precision shows with two
    // significant digits instead of as zero.
    static std::string fiatValueText(std::string_view coin, bool addSign, bool addGrouping, std::string_view amount);
    // The same by a rate already looked up, for callers pricing many amounts.
    static std::string fiatValueText(const EXRateInfo& rate, bool addSign, bool addGrouping, std::string_view amount);
    // A rate's digits read once, for a pass that prices many amounts at it;
    // empty for a rate that is no plain figure.
    using PlainRate = std::optional<Keelbase::PlainDecimal>;
    static PlainRate plainRate(const EXRateInfo& rate);
    // fiatValueText by a rate and its digits (`plain` read from the same
    // rate), written over `out`, whose room it keeps.
    static void writeFiatValueText(std::string& out, const EXRateInfo& rate, const PlainRate& plain, bool addSign,
                                   bool addGrouping, std::string_view amount);
    // The same with the amount's digits as Keelbase::plainDecimal reads them
    // from `amount`, for a caller that has just written the amount itself.
    static void writeFiatValueText(std::string& out, const EXRateInfo& rate, const PlainRate& plain, bool addSign,
                                   bool addGrouping, std::string_view amount, const Keelbase::PlainDecimal& digits);
    // The general path through the decimal arithmetic, which the plain case
    // (digits and decimals times a plain rate) is worked out without.
    static std::string fiatValueTextByDecimal(const EXRateInfo& rate, bool addSign, bool addGrouping,
                                              std::string_view amount);
    // "," between groups of three integer digits; a text that is not a number
    // comes back unchanged.
    static std::string groupThousands(bool leaveUnchanged, std::string_view text);
    // The ratio times 100; a text that is not a number comes back unchanged.
    static std::string percentText(int decimals, bool keepZeros, bool appendPercent, std::string_view ratio);

    // Two significant digits cut toward zero, "." as separator, no grouping
    // ("0.00012" for 0.000123456); nothing for a text that is not a number.
    static std::string smallAmountText(std::string_view value);
};

}  // namespace Tradehall
