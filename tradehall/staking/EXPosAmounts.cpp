/*
 * Turns staking figures into text, checks a typed amount against a project's limits, and works out
 * expected income, countdown length and progress steps. Doubles first become their shortest
 * digits; the display functions then write those out in plain decimals, and the limit check
 * compares them as decimals. Every function works from its arguments alone except coinAmountText
 * and the functions that call it, which look up the coin's precision in the shared market
 * catalogue, and the check, which takes its messages from the language tools.
 */
#include "tradehall/staking/EXPosAmounts.hpp"

#include <charconv>
#include <cmath>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/foundation/NumberText.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace Tradehall {

namespace {

// The shortest round-trip digits, positional inside [1e-4, exponentFrom) and
// in exponent form outside it ("1e-05", "1.5e+16"), straight from to_chars.
std::string stakingDoubleText(double value, bool alwaysFraction, double exponentFrom) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Zero is kept out of the exponent form although it lies below 1e-4, so it reads "0.0" or "0"
    // and not "0e+00".
    const bool exponent = magnitude != 0 && (magnitude < 1e-4 || magnitude >= exponentFrom);
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 2, value,
                                   exponent ? std::chars_format::scientific : std::chars_format::fixed)
                         .ptr;
    std::string out(buffer, end);
    if (alwaysFraction && !exponent && out.find('.') == std::string::npos) out += ".0";
    return out;
}

// Going through the shortest digits makes a stored 0.1 exactly 0.1, where the double's full binary
// expansion would be slightly more.
Keelbase::Decimal stakingDecimalOf(double value) {
    return Keelbase::Decimal::parse(platform::NumberText::shortest(value));
}

std::string stakingBreach(const char* key, double limit, const std::string& coin) {
    return LanguageTools::getString(key) + defaultDoubleText(limit) + coin;
}

}  // namespace

std::string defaultDoubleText(double value) {
    // The limit is 2^53: 9007199254740991 gives "9007199254740991.0", while 9007199254740992 gives
    // "9.007199254740992e+15".
    return stakingDoubleText(value, true, 9007199254740992.0);
}

std::string numberObjectText(double value) {
    return stakingDoubleText(value, false, 1e17);
}

std::string stakingFigureText(double value, Keelbase::AmountSign sign) {
    if (!Keelbase::isShowableAmount(value, sign)) return std::string(Keelbase::kNoAmount);
    return platform::NumberText::plainDecimal(defaultDoubleText(value));
}

std::string stakingRateText(double rate) {
    return Keelbase::withPercentSign(stakingFigureText(rate, Keelbase::AmountSign::nonNegative));
}

std::string coinAmountTextAt(double amount, std::string_view precision) {
    if (!Keelbase::isShowableAmount(amount, Keelbase::AmountSign::nonNegative)) return std::string(Keelbase::kNoAmount);
    // The number-object form is used so that a whole amount shown without a precision reads "100"
    // and not "100.0".
    const std::string text = platform::NumberText::plainDecimal(numberObjectText(amount));
    const auto places = platform::NumberText::parseInt64(precision);
    if (!places) return text;
    if (*places < 0) return text;
    return Keelbase::figureText(text, *places, true, Keelbase::AmountSign::nonNegative);
}

std::string coinAmountText(double amount, std::string_view coin) {
    const auto market = EXAppMarketManager::shared();
    const auto* entry = market && market->marketVm ? market->marketVm->coinNamed(coin) : nullptr;
    // The empty precision cannot be read as a number, which selects the unrounded plain text.
    if (!entry || !entry->coin) return coinAmountTextAt(amount, "");
    return coinAmountTextAt(amount, entry->coin->showPrecision);
}

std::optional<double> typedAmount(std::string_view text) {
    // The strict decimal parse decides what is accepted; the double parse after it only converts.
    // checkApplyAmount starts from the same parse, so a text refused here is refused there as
    // well.
    if (!Keelbase::Decimal::parseExact(text)) return std::nullopt;
    return platform::NumberText::parseDouble(text);
}

EXPosApplyCheck checkApplyAmount(const EXPosDetailProtocolEnity& project, std::string_view amount) {
    const auto typed = Keelbase::Decimal::parseExact(amount);
    if (!typed || typed->isNaN()) return {false, LanguageTools::getString("pos_string_amountNotNumber")};
    if (*typed < stakingDecimalOf(project.buyAmountMin))
        return {false, stakingBreach("pos_string_minquantityperLock", project.buyAmountMin, project.shortName)};
    // The maximum covers what is already locked plus the new amount. With a maximum of 100 and 40
    // locked, 60 passes and 61 is refused, and the message names the full limit of 100, not the 60
    // left.
    if (stakingDecimalOf(project.buyAmountMax) < typed->add(stakingDecimalOf(project.totalAmount)))
        return {false, stakingBreach("pos_string_maxquantityLock", project.buyAmountMax, project.shortName)};
    if (*typed > stakingDecimalOf(project.balance))
        return {false, stakingBreach("pos_string_lockNotAvailable", project.balance, project.shortName)};
    return {true, {}};
}

double expectedIncomeValue(const EXPosDetailProtocolEnity& project, double extra) {
    // The rate is a yearly percentage. With 900 locked, 100 extra, an exchange rate of 1, 73 days
    // and a rate of 5: 1000 * 73 * 5 / 100 / 365 = 10. Regrouping the steps can change the last
    // binary digit, which the cut toward zero in coinAmountText could make visible.
    const double a = project.totalAmount + extra;
    const double b = project.currencyExchangeRate * static_cast<double>(project.lockDay);
    const double c = b * a;
    const double d = project.gainRate * c;
    const double e = d / 100;
    return e / 365;
}

std::string expectedIncome(const EXPosDetailProtocolEnity& project, double extra) {
    return coinAmountText(expectedIncomeValue(project, extra), project.gainCoin);
}

std::optional<std::int64_t> countdownSeconds(std::string_view remainingTimeSeconds) {
    const auto limit = platform::NumberText::parseInt64(remainingTimeSeconds);
    if (!limit) return std::nullopt;
    // "59" gives 60, while "0" and "-5" both give 1.
    return *limit < 0 ? 1 : *limit + 1;
}

EXPosSteps stepsOf(std::int64_t activeStatus) {
    // State 6 is drawn as state 1: one dot lit and the bar at 0.165.
    const std::int64_t step = activeStatus == 6 ? 1 : activeStatus;
    switch (step) {
        case 0:
            return {0, 0.0f};
        case 1:
            return {1, 0.165f};
        case 2:
            return {2, 0.495f};
        case 3:
            return {3, 0.825f};
        default:
            return {step > 0 ? 4 : 0, 1.056f};
    }
}

}  // namespace Tradehall
