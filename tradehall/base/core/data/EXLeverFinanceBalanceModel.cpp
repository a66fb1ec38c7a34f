/*
 * Derives what the margin views show from the text fields of one account record: the risk bar's
 * length, colour and step, and the formatted risk rate, liquidation price and balances. The risk
 * methods parse riskRate anew through riskNumber and compare it with the LeverRisk thresholds, so
 * they share one reading of the text and hold no state. Names and price decimals come from the
 * shared market store, so those results can change while the record stays the same.
 */
#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"

#include "keelbase/foundation/AmountText.hpp"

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
#include "platform/core/AppContext.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// Text that is no number and a NaN both come back as no value, so callers have one case to handle
// and never compare against NaN.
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
    // Checking the digits after the sign rejects text such as "+-5", which would otherwise pass
    // the parse below as -5, and "1.5".
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long long value = 0;
    // from_chars takes a leading minus but not a plus, so the plus is stepped over here: "+8"
    // gives 8 and "-2" gives -2. A number too large for long long sets the error and gives no
    // value.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A balance at eight decimals, cut; "--" when there is none or it is no amount.
std::string eightDecimals(const std::string& balance) {
    const std::string cut = Keelbase::amountText(Keelbase::decimalNumberWithDouble(balance), 8);
    return cut.empty() ? std::string(Keelbase::kNoAmount) : cut;
}

}  // namespace

std::string leverCoinName(const std::string& coin) {
    if (coin.empty()) return coin;
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
}


// True just for a readable rate below 110. An unreadable rate gives false, so false does not mean
// there is a rate to show.
bool EXLeverFinanceBalanceModel::hiddenRisk() const {
    const auto r = riskNumber(riskRate);
    return r && !atLeast(*r, LeverRisk::kShown);
}

// Grows linearly from 0 at a rate of 110 to the full length, the width less 30, at 150. For width
// 330 the full length is 300, and a rate of 130 gives 20 * 300 / 40 = 150. The cap at 150 is
// needed, as a rate of 200 would otherwise give 675.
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

// Both thresholds are inclusive: 200 takes the success colour, 110 up to below 200 the fail
// colour. Lower and unreadable rates share the neutral one.
std::shared_ptr<platform::UIColor> EXLeverFinanceBalanceModel::riskColor() const {
    const auto r = riskNumber(riskRate);
    if (r && atLeast(*r, LeverRisk::kSafe)) return Keelbase::ThemeState::success();
    if (r && atLeast(*r, LeverRisk::kShown)) return Keelbase::ThemeState::fail();
    return Keelbase::ThemeLabel::colorMedium();
}

// The tests run from the highest threshold down, so each later one can rely on the rate being
// below the earlier: 250 gives 1, 160 gives 2, 130 gives 3 and 115 gives 4. Unreadable, zero and
// negative rates count as step 1, the same as 200 and above.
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
    // The server's text as it came, when it is a figure at all.
    return Keelbase::withPercentSign(Keelbase::figureAsRead(riskRate, Keelbase::AmountSign::nonNegative));
}

// The catalogue pair's price field serves here as a count of decimals, not as an amount. When the
// pair is unknown or the field is no whole number, the price is shown with the decimals it came
// with.
std::string EXLeverFinanceBalanceModel::fmsburstPrice() const {
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    const auto* pair = vm->namedPairWithSymbol(symbol);
    const std::string plain = Keelbase::decimalNumberWithDouble(burstPrice);
    const auto precision = pair && *pair ? wholePrecision((*pair)->price) : std::nullopt;
    constexpr auto kPrice = Keelbase::AmountSign::nonNegative;
    const std::string cut =
        precision ? Keelbase::figureText(plain, *precision, true, kPrice) : Keelbase::figureAsRead(plain, kPrice);
    // No liquidation price yet: the placeholder the risk rate uses.
    return cut.empty() ? std::string(Keelbase::kNoAmount) : cut;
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

// A dictionary that makes no record gives a default one with empty fields, so callers get no
// failure signal.
EXLeverFinanceBalanceModel EXLeverFinanceBalanceModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverFinanceBalanceModel>(d).value_or(EXLeverFinanceBalanceModel{});
}

}  // namespace Tradehall
