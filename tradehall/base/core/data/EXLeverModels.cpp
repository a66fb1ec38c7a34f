/*
 * Holds the logic behind the margin records: display names, request symbols, time texts, the
 * account's derived risk and balance figures, and the building of records from dictionaries. Names
 * are looked up in the shared market store, with the raw code or pair name as the fallback, and a
 * borrowing can carry a name resolved earlier that is reused while the catalogue index is
 * unchanged. The risk figures go through riskNumber and the LeverRisk thresholds. Time texts are
 * written by a formatter kept per thread.
 */
#include "tradehall/base/core/data/EXLeverModels.hpp"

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

// The gate the risk methods share: without a value here they take their neutral result, such as
// length 0, step 1 or "--".
std::optional<Keelbase::Decimal> riskNumber(const std::string& text) {
    auto value = Keelbase::Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::nullopt;
    return value;
}

// Inclusive, so a rate exactly on a threshold already belongs to the upper band.
bool atLeast(const Keelbase::Decimal& value, int threshold) {
    return value >= Keelbase::Decimal::fromInt64(threshold);
}

// A whole number of decimals as the catalogue writes it: an optional sign, digits only.
std::optional<long long> wholePrecision(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    // The characters are taken as unsigned char because isdigit is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    long long value = 0;
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // The end check demands that the whole text was consumed, and the error check catches a number
    // that overflows long long.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A balance at eight decimals, cut; "--" when there is none or it is no amount.
std::string eightDecimals(const std::string& balance) {
    const std::string cut = Keelbase::amountText(Keelbase::decimalNumberWithDouble(balance), 8);
    return cut.empty() ? std::string(Keelbase::kNoAmount) : cut;
}

}  // namespace

std::string leverTimeText(std::string_view stamp) {
    std::string out;
    writeLeverTimeText(out, stamp);
    return out;
}

void writeLeverTimeText(std::string& out, std::string_view stamp) {
    static constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
    // Plain digits read here as DateTools reads them: past 12 characters a
    // stamp is milliseconds and its first 10 are the seconds. Any other text
    // takes the kit's own reading.
    const std::size_t read = stamp.size() > 12 ? 10 : stamp.size();
    // A character below '0' wraps round to a large unsigned value, so the single test against 9
    // rejects characters on both sides of the digits: '/' becomes 255.
    const auto digit = [](char c) { return static_cast<unsigned char>(c - '0'); };
    bool plain = !stamp.empty();
    std::int64_t at = 0;
    // At most 12 characters are read, so the sum cannot overflow 64 bits even when some are no
    // digits; the sum is then dropped, as plain is false. "1700000000123" has 13 characters and
    // gives 1700000000, a ten-character stamp is read whole.
    for (std::size_t i = 0; i < read; ++i) {
        plain &= digit(stamp[i]) <= 9;
        at = at * 10 + digit(stamp[i]);
    }
    // The rest adds nothing to the time but must still be digits, or a text such as
    // "1700000000abc" would be taken for a stamp instead of going to DateTools.
    for (std::size_t i = read; i < stamp.size(); ++i) plain &= digit(stamp[i]) <= 9;
    if (!plain) {
        out = Keelbase::DateTools::strToTimeString(stamp, kPattern);
        return;
    }
    // Built once per thread on first use, so a list does not pay for a new formatter per row and
    // threads do not share one.
    thread_local platform::CurrentDateFormatter formatter{std::string(kPattern)};
    formatter.write(out, static_cast<double>(at));
}

std::string leverCoinName(const std::string& coin) {
    if (coin.empty()) return coin;
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
}

std::string leverCoinName(const EXCurrentBorrowListModel& borrowing) {
    // Rows ask once each time they are shown: the store is only looked at,
    // not shared; a name was resolved only once it was made.
    const auto* store = platform::AppContext::current().find<EXAppMarketManager>();
    // Generation 0 is ruled out first, so a borrowing that was never resolved cannot match and
    // show its empty coinName. A name resolved at generation 3 is returned while the index is at
    // 3; once it is at 4, the code is looked up again below, and the record itself stays
    // unchanged.
    if (store && borrowing.namesGeneration && borrowing.namesGeneration == store->marketVm->indexGeneration())
        return borrowing.coinName;
    return leverCoinName(borrowing.coin);
}

std::string leverPairName(const std::string& name) {
    if (name.empty()) return name;
    const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    // The lookup can give no entry or an empty one, and both fall back to the name passed in. A
    // pair that is found gives its showName as it stands, even when empty.
    return pair && *pair ? (*pair)->showName : name;
}

// Drops every slash and upper-cases the rest one byte at a time; other separators stay, so
// "btc-usdt" becomes "BTC-USDT".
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

// Below or at 110 the bar has no length, and from 150 on it is full. In between the length is the
// share of the 40 points covered: at 120 a quarter, so 75 of 300 for a width of 330.
double EXLeverFinanceBalanceModel::riskLengthAt(double width) const {
    const auto r = riskNumber(riskRate);
    if (!r || !(*r > Keelbase::Decimal::fromInt64(LeverRisk::kShown))) return 0;
    const double full = width - 30;
    if (atLeast(*r, LeverRisk::kFull)) return full;
    return (r->toDouble() - LeverRisk::kShown) * full / (LeverRisk::kFull - LeverRisk::kShown);
}

// The width is fixed at the first call for the rest of the run; a view laid out at another width
// has to call riskLengthAt.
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

// Higher rates mean less risk, so the step rises as the rate falls: exactly 150 gives 2, 149 gives
// 3, 119 gives 4. The sign test must come before the last return, or a rate of 0 would show as
// step 4.
int EXLeverFinanceBalanceModel::riskStep() const {
    const auto r = riskNumber(riskRate);
    if (!r || r->sign() <= 0 || atLeast(*r, LeverRisk::kSafe)) return 1;
    if (atLeast(*r, LeverRisk::kFull)) return 2;
    if (atLeast(*r, LeverRisk::kDial3)) return 3;
    return 4;
}

std::string EXLeverFinanceBalanceModel::fmsRiskRate() const {
    const auto r = riskNumber(riskRate);
    // The parsed number decides whether a rate is shown, but the text itself is what gets
    // formatted. A rate of 109 gives "--".
    if (!r || !atLeast(*r, LeverRisk::kShown)) return "--";
    // The server's text as it came, when it is a figure at all.
    return Keelbase::withPercentSign(Keelbase::figureAsRead(riskRate, Keelbase::AmountSign::nonNegative));
}

std::string EXLeverFinanceBalanceModel::fmsburstPrice() const {
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    const auto* pair = vm->namedPairWithSymbol(symbol);
    const std::string plain = Keelbase::decimalNumberWithDouble(burstPrice);
    // No value here means the pair is not in the catalogue or its decimals are no whole number;
    // the price is then formatted without a fixed count of decimals.
    const auto precision = pair && *pair ? wholePrecision((*pair)->price) : std::nullopt;
    constexpr auto kPrice = Keelbase::AmountSign::nonNegative;
    const std::string cut =
        precision ? Keelbase::figureText(plain, *precision, true, kPrice) : Keelbase::figureAsRead(plain, kPrice);
    // No liquidation price yet: the placeholder the risk rate uses.
    return cut.empty() ? std::string(Keelbase::kNoAmount) : cut;
}

// The two halves are resolved independently, so an unknown coin shows its code next to the other's
// display name.
std::string EXLeverFinanceBalanceModel::getSymbolCoin() const {
    return leverCoinName(baseCoin) + "/" + leverCoinName(quoteCoin);
}

std::string EXLeverFinanceBalanceModel::fmsBaseNormalBalance() const {
    return eightDecimals(baseNormalBalance);
}

std::string EXLeverFinanceBalanceModel::fmsQuoteNormalBalance() const {
    return eightDecimals(quoteNormalBalance);
}

EXLeverFinanceBalanceModel EXLeverFinanceBalanceModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverFinanceBalanceModel>(d).value_or(EXLeverFinanceBalanceModel{});
}

// As with the other fromDictionary methods here, a dictionary that makes no record yields a
// default one, so a failed read looks the same as an empty borrowing.
EXCurrentBorrowListModel EXCurrentBorrowListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCurrentBorrowListModel>(d).value_or(EXCurrentBorrowListModel{});
}

// On failure the page has an empty financeList, which a caller cannot tell from a page without
// borrowings.
EXCurrentBorrowModel EXCurrentBorrowModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCurrentBorrowModel>(d).value_or(EXCurrentBorrowModel{});
}

EXReturnInfoListModel EXReturnInfoListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXReturnInfoListModel>(d).value_or(EXReturnInfoListModel{});
}

EXReturnInfoModel EXReturnInfoModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXReturnInfoModel>(d).value_or(EXReturnInfoModel{});
}

}  // namespace Tradehall
