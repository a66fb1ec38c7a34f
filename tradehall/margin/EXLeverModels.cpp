#include "tradehall/margin/EXLeverModels.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

std::optional<Keelbase::Decimal> riskNumber(const std::string& text) {
    auto value = Keelbase::Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::nullopt;
    return value;
}

bool atLeast(const Keelbase::Decimal& value, int threshold) {
    return value >= Keelbase::Decimal::fromInt64(threshold);
}

// A whole number of decimals as the catalogue writes it: an optional sign, digits only.
std::optional<long long> wholePrecision(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long long value = 0;
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Eight decimals, cut; the plain form when the cut gives nothing.
std::string eightDecimals(const std::string& balance) {
    const std::string plain = Keelbase::decimalNumberWithDouble(balance);
    const std::string cut = Keelbase::DecimalString1(plain, 8);
    if (cut.empty() || cut.starts_with("NaN")) return plain.empty() ? "--" : plain;
    return cut;
}

// "HH:mm:ss" of a second within its day.
void appendTimeOfDay(std::string& out, std::int64_t inDay) {
    const std::int64_t parts[] = {inDay / 3600, inDay / 60 % 60, inDay % 60};
    for (int i = 0; i < 3; ++i) {
        if (i) out += ':';
        out += static_cast<char>('0' + parts[i] / 10);
        out += static_cast<char>('0' + parts[i] % 10);
    }
}

}  // namespace

std::string leverTimeText(std::string_view stamp) {
    static constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
    // The seconds DateTools reads: a stamp past 12 characters is milliseconds.
    // Other than plain ASCII, the kit's own reading.
    if (std::any_of(stamp.begin(), stamp.end(), [](unsigned char c) { return c >= 0x80; }))
        return Keelbase::DateTools::strToTimeString(stamp, kPattern);
    const double at = platform::NumberText::parseDouble(stamp.size() > 12 ? stamp.substr(0, 10) : stamp).value_or(0);
    if (!(std::fabs(at) < 1e11) || at != std::floor(at)) return Keelbase::DateTools::strToTimeString(stamp, kPattern);

    thread_local struct {
        std::string zone, locale, day;  // day: "yyyy-MM-dd "
        double from = 0, until = 0;     // the local day, in seconds since 1970
        bool known = false;
    } kept;
    const auto zone = platform::TimeZone::current();
    const auto locale = platform::Locale::current();
    if (kept.known && at >= kept.from && at < kept.until && kept.zone == zone.identifier() &&
        kept.locale == locale.identifier()) {
        std::string out;
        out.reserve(kPattern.size());
        out = kept.day;
        appendTimeOfDay(out, static_cast<std::int64_t>(at - kept.from));
        return out;
    }
    std::string text = Keelbase::DateTools::strToTimeString(stamp, kPattern);
    // The day is kept only when one offset holds all day and the hand-written
    // time gives what the formatter wrote (its digits, its zone).
    const int offset = zone.secondsFromGMT(at);
    const double from = std::floor((at + offset) / 86400) * 86400 - offset;
    const double until = from + 86400;
    if (text.size() != kPattern.size() || zone.secondsFromGMT(from) != offset ||
        zone.secondsFromGMT(until - 1) != offset)
        return text;
    std::string check = text.substr(0, 11);
    appendTimeOfDay(check, static_cast<std::int64_t>(at - from));
    if (check != text) return text;
    kept = {zone.identifier(), locale.identifier(), text.substr(0, 11), from, until, true};
    return text;
}

std::string leverCoinName(const std::string& coin) {
    if (coin.empty()) return coin;
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
}

std::string leverPairName(const std::string& name) {
    if (name.empty()) return name;
    const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    return pair && *pair ? (*pair)->showName : name;
}

std::string leverRequestSymbol(const std::string& pairName) {
    std::string out;
    out.reserve(pairName.size());
    for (const unsigned char c : pairName)
        if (c != '/') out.push_back(static_cast<char>(std::toupper(c)));
    return out;
}

bool EXLeverFinanceBalanceModel::hiddenRisk() const {
    const auto r = riskNumber(riskRate);
    return r && !atLeast(*r, LeverRisk::kShown);
}

double EXLeverFinanceBalanceModel::riskLengthAt(double width) const {
    const auto r = riskNumber(riskRate);
    if (!r || !(*r > Keelbase::Decimal::fromInt64(LeverRisk::kShown))) return 0;
    const double full = width - 30;
    if (atLeast(*r, LeverRisk::kFull)) return full;
    return (r->toDouble() - LeverRisk::kShown) * full / (LeverRisk::kFull - LeverRisk::kShown);
}

double EXLeverFinanceBalanceModel::riskLength() const {
    // The width of the main screen, read once.
    static const double width = platform::UIScreen::mainScreen().bounds().size.width;
    return riskLengthAt(width);
}

std::shared_ptr<platform::UIColor> EXLeverFinanceBalanceModel::riskColor() const {
    const auto r = riskNumber(riskRate);
    if (r && atLeast(*r, LeverRisk::kSafe)) return Keelbase::ThemeState::success();
    if (r && atLeast(*r, LeverRisk::kShown)) return Keelbase::ThemeState::fail();
    return Keelbase::ThemeLabel::colorMedium();
}

int EXLeverFinanceBalanceModel::riskStep() const {
    const auto r = riskNumber(riskRate);
    if (!r || r->sign() <= 0 || atLeast(*r, LeverRisk::kSafe)) return 1;
    if (atLeast(*r, LeverRisk::kFull)) return 2;
    if (atLeast(*r, LeverRisk::kDial3)) return 3;
    return 4;
}

std::string EXLeverFinanceBalanceModel::fmsRiskRate() const {
    const auto r = riskNumber(riskRate);
    if (!r || !atLeast(*r, LeverRisk::kShown)) return "--";
    return riskRate + "%";
}

std::string EXLeverFinanceBalanceModel::fmsburstPrice() const {
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    const auto* pair = vm->namedPairWithSymbol(symbol);
    const std::string plain = Keelbase::decimalNumberWithDouble(burstPrice);
    const auto precision = pair && *pair ? wholePrecision((*pair)->price) : std::nullopt;
    if (!precision) return plain;
    const std::string cut = Keelbase::DecimalString1(plain, *precision);
    // No liquidation price yet: the placeholder the risk rate uses.
    if (plain.empty() || cut.empty() || cut.starts_with("NaN")) return "--";
    return cut;
}

std::string EXLeverFinanceBalanceModel::getSymbolCoin() const {
    return leverCoinName(baseCoin) + "/" + leverCoinName(quoteCoin);
}

std::string EXLeverFinanceBalanceModel::fmsBaseNormalBalance() const {
    return eightDecimals(baseNormalBalance);
}

std::string EXLeverFinanceBalanceModel::fmsQuoteNormalBalance() const {
    return eightDecimals(quoteNormalBalance);
}

}  // namespace Tradehall
