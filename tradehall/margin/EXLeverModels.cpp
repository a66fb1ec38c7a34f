/*
 * Turns margin borrowing and repayment replies into records, and their raw stamps, coins and pair
 * names into the text that rows show. Names come from the market store's catalogue, so a coin name
 * resolved at load time is reused only while that catalogue's index generation stands. Stamps made
 * of digits take a quick path here, others go to DateTools.
 */
#include "tradehall/margin/EXLeverModels.hpp"

#include <cctype>
#include <cstdint>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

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
    // The unsigned cast wraps characters below '0' to large values, so the single test `<= 9`
    // rejects both sides of the digit range.
    const auto digit = [](char c) { return static_cast<unsigned char>(c - '0'); };
    bool plain = !stamp.empty();
    std::int64_t at = 0;
    for (std::size_t i = 0; i < read; ++i) {
        plain &= digit(stamp[i]) <= 9;
        // At most 12 characters are added up, so 64 bits can't overflow even when some are not
        // digits; `plain` then discards the sum.
        at = at * 10 + digit(stamp[i]);
    }
    for (std::size_t i = read; i < stamp.size(); ++i) plain &= digit(stamp[i]) <= 9;
    if (!plain) {
        out = Keelbase::DateTools::strToTimeString(stamp, kPattern);
        return;
    }
    thread_local platform::CurrentDateFormatter formatter{std::string(kPattern)};
    formatter.write(out, static_cast<double>(at));
}

std::string leverCoinName(const EXCurrentBorrowListModel& borrowing) {
    // Rows ask once each time they are shown: the store is only looked at,
    // not shared; a name was resolved only once it was made.
    const auto* store = platform::AppContext::current().find<EXAppMarketManager>();
    // Generation 0 marks a name never resolved and must not match; a rebuilt index also fails the
    // test, and the coin is then looked up afresh.
    if (store && borrowing.namesGeneration && borrowing.namesGeneration == store->marketVm->indexGeneration())
        return borrowing.coinName;
    return leverCoinName(borrowing.coin);
}

std::string leverPairName(const std::string& name) {
    if (name.empty()) return name;
    const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    // Both the lookup result and the pair it points to may be null; either way the name is
    // returned as given.
    return pair && *pair ? (*pair)->showName : name;
}

std::string leverRequestSymbol(const std::string& pairName) {
    std::string out;
    out.reserve(pairName.size());
    // Unsigned because `std::toupper` is undefined for negative values other than EOF.
    for (const unsigned char c : pairName)
        if (c != '/') out.push_back(static_cast<char>(std::toupper(c)));
    return out;
}

EXCurrentBorrowListModel EXCurrentBorrowListModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that yields no record becomes a default one, so callers can't tell the two
    // apart.
    return makeRecord<EXCurrentBorrowListModel>(d).value_or(EXCurrentBorrowListModel{});
}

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
