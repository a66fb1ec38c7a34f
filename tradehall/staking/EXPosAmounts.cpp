#include "tradehall/staking/EXPosAmounts.hpp"

#include <charconv>
#include <cmath>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/foundation/NumberText.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// Shortest digits of a finite non-zero value in scientific form: "1.5e+16".
// Returns the digits without the point and the decimal exponent.
struct Digits {
    char text[32];
    int length = 0;
    int exponent = 0;
    bool negative = false;
};

Digits shortestDigits(double value) {
    Digits out;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const char* p = buffer;
    if (*p == '-') {
        out.negative = true;
        ++p;
    }
    const char* e = p;
    while (e < end && *e != 'e') ++e;
    for (const char* q = p; q < e; ++q)
        if (*q != '.') out.text[out.length++] = *q;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, out.exponent);
    return out;
}

// Positional text of the digits: "12.5", "0.00012", "100".
void appendPlain(std::string& out, const Digits& d, bool alwaysFraction) {
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.text, static_cast<std::size_t>(d.length));
        return;
    }
    const int whole = d.exponent + 1;
    if (d.length <= whole) {
        out.append(d.text, static_cast<std::size_t>(d.length));
        out.append(static_cast<std::size_t>(whole - d.length), '0');
        if (alwaysFraction) out += ".0";
        return;
    }
    out.append(d.text, static_cast<std::size_t>(whole));
    out += '.';
    out.append(d.text + whole, static_cast<std::size_t>(d.length - whole));
}

void appendExponent(std::string& out, const Digits& d) {
    out += d.text[0];
    if (d.length > 1) {
        out += '.';
        out.append(d.text + 1, static_cast<std::size_t>(d.length - 1));
    }
    out += d.exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(d.exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

std::string doubleText(double value, bool alwaysFraction, double exponentFrom) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? (alwaysFraction ? "-0.0" : "-0") : (alwaysFraction ? "0.0" : "0");
    const auto d = shortestDigits(value);
    std::string out;
    out.reserve(24);
    if (d.negative) out += '-';
    const double magnitude = std::fabs(value);
    if (magnitude < 1e-4 || magnitude >= exponentFrom) {
        appendExponent(out, d);
    } else {
        appendPlain(out, d, alwaysFraction);
    }
    return out;
}

Keelbase::Decimal decimalOf(double value) {
    return Keelbase::Decimal::parse(platform::NumberText::shortest(value));
}

std::string breach(const char* key, double limit, const std::string& coin) {
    return LanguageTools::getString(key) + defaultDoubleText(limit) + coin;
}

}  // namespace

std::string defaultDoubleText(double value) {
    return doubleText(value, true, 9007199254740992.0);
}

std::string numberObjectText(double value) {
    return doubleText(value, false, 1e17);
}

std::string coinAmountTextAt(double amount, std::string_view precision) {
    const std::string text = platform::NumberText::plainDecimal(numberObjectText(amount));
    const auto places = platform::NumberText::parseInt64(precision);
    if (!places || !std::isfinite(amount)) return text;
    if (*places < 0) return text;
    return Keelbase::newDecimalString(text, *places, true, true);
}

std::string coinAmountText(double amount, std::string_view coin) {
    const auto market = EXAppMarketManager::shared();
    const auto* entry = market && market->marketVm ? market->marketVm->coinNamed(coin) : nullptr;
    if (!entry || !entry->coin) return coinAmountTextAt(amount, "");
    return coinAmountTextAt(amount, entry->coin->showPrecision);
}

std::optional<double> typedAmount(std::string_view text) {
    if (!Keelbase::Decimal::parseExact(text)) return std::nullopt;
    return platform::NumberText::parseDouble(text);
}

EXPosApplyCheck checkApplyAmount(const EXPosDetailProtocolEnity& project, std::string_view amount) {
    const auto typed = Keelbase::Decimal::parseExact(amount);
    if (!typed || typed->isNaN()) return {false, LanguageTools::getString("pos_string_amountNotNumber")};
    if (*typed < decimalOf(project.buyAmountMin))
        return {false, breach("pos_string_minquantityperLock", project.buyAmountMin, project.shortName)};
    if (decimalOf(project.buyAmountMax) < typed->add(decimalOf(project.totalAmount)))
        return {false, breach("pos_string_maxquantityLock", project.buyAmountMax, project.shortName)};
    if (*typed > decimalOf(project.balance))
        return {false, breach("pos_string_lockNotAvailable", project.balance, project.shortName)};
    return {true, {}};
}

double expectedIncomeValue(const EXPosDetailProtocolEnity& project, double extra) {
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
    return *limit < 0 ? 1 : *limit + 1;
}

EXPosSteps stepsOf(std::int64_t activeStatus) {
    const std::int64_t step = activeStatus == 6 ? 1 : activeStatus;
    switch (step) {
        case 0: return {0, 0.0f};
        case 1: return {1, 0.165f};
        case 2: return {2, 0.495f};
        case 3: return {3, 0.825f};
        default: return {step > 0 ? 4 : 0, 1.056f};
    }
}

}  // namespace Tradehall
