/*
 * Feeds JSON replies and hand-filled rows to the balance and contract models and checks the text
 * and the order that come out. Replies go through fromDictionary, which fills the totals and the
 * coin lists that the lookups then search; the summary card and the contract rows are filled field
 * by field and only formatted. Figures are kept as strings, so the checks compare text. The
 * summary card takes its rate from the process-wide market store, so that test puts in its own
 * rate map and restores the earlier one at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/EXContractAccountModel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

// The object is returned by value because the parsed document is a temporary that ends with this
// statement. The text must be valid JSON with an object at its top level.
platform::Value::Object balanceJson(const char* text) {
    return *platform::json::parse(text)->object();
}

// Reads the list in its stored order without sorting, so a comparison tests the model's own
// ordering.
std::vector<std::string> coinNames(const EXAccountBalanceModel& model) {
    std::vector<std::string> out;
    for (const auto& item : model.allCoinMapList) out.push_back(item.coinName);
    return out;
}

}  // namespace

TEST(SpotBalanceReply, CoinsAreNamedByTheirKeyAndOrderedBySortNumbersByValueThenName) {
    const auto model = EXAccountBalanceModel::fromDictionary(balanceJson(R"({
      "totalBalance": 12.5, "totalBalanceSymbol": "BTC",
      "allCoinMap": {
        "USDT": {"sort": "2", "normal_balance": 100.10, "coinName": "X"},
        "BTC": {"sort": "10", "lock_balance": "0.1"},
        "ETH": {"sort": 2, "depositOpen": "1"},
        "BROKEN": "not a coin",
        "ALT": {"sort": "1"}
      }})"));
    // Sort numbers compare as numbers, 1, 2, 2, 10; compared as text, "10" would put BTC second.
    // ETH and USDT tie on 2, one sent as a number and one as a string, and the name puts ETH
    // first. BROKEN is dropped because its value is not an object.
    EXPECT_EQ(coinNames(model), (std::vector<std::string>{"ALT", "ETH", "USDT", "BTC"}));
    EXPECT_EQ(model.totalBalance, "12.5");
    EXPECT_EQ(model.totalBalanceSymbol, "BTC");
    const auto usdt = model.getItemWithCoinName("USDT");
    EXPECT_EQ(usdt.coinName, "USDT");          // the key wins over a "coinName" inside
    EXPECT_EQ(usdt.normal_balance, "100.10");  // numbers keep the text they were sent as
    EXPECT_EQ(model.getItemWithCoinName("ETH").sort, "2");

    // Without a map the list is empty and the totals stay as sent or "--".
    const auto bare = EXAccountBalanceModel::fromDictionary(balanceJson(R"({"totalBalance": "3"})"));
    EXPECT_TRUE(bare.allCoinMapList.empty());
    EXPECT_EQ(bare.totalBalance, "3");
    EXPECT_EQ(bare.totalBalanceSymbol, "--");
}

TEST(SpotBalanceReply, SettingTheMapRebuildsTheListAndLookupsNeverAnswerNothing) {
    EXAccountBalanceModel model;
    model.setAllCoinMap(
        balanceJson(R"({"B": {"sort": "1", "allBalance": "1"}, "A": {"sort": "1", "allBalance": "2"}})"));
    // Both coins have sort 1, so the name decides: B comes first in the JSON, A first in the list.
    EXPECT_EQ(coinNames(model), (std::vector<std::string>{"A", "B"}));
    // Two entries of one name: the later one answers.
    model.allCoinMapList.push_back(model.allCoinMapList.front());
    // The list is now A, B, A, and back() is the added copy. A lookup that stopped at the first
    // match would answer "2".
    model.allCoinMapList.back().allBalance = "later";
    EXPECT_EQ(model.getItemWithCoinName("A").allBalance, "later");
    const auto none = model.getItemWithCoinName("ZZZ");
    EXPECT_EQ(none.coinName, "");
    EXPECT_EQ(none.allBalance, "");
    // Setting a map replaces the list instead of merging into it, so the entry pushed by hand goes
    // too.
    model.setAllCoinMap({});
    EXPECT_TRUE(model.allCoinMapList.empty());
}

TEST(SpotBalanceReply, InnerTransferIsOpenOnlyWithBothSwitchesExactlyOne) {
    // The switches are compared as text: "01" is one as a number, yet it counts as closed.
    struct Case {
        const char* withdraw;
        const char* inner;
        bool open;
    } cases[] = {{"1", "1", true}, {"1", "0", false}, {"0", "1", false}, {"1", "true", false}, {"01", "1", false}};
    for (const auto& c : cases) {
        EXAccountCoinMapItem item;
        item.withdrawOpen = c.withdraw;
        item.innerTransferOpen = c.inner;
        EXPECT_EQ(item.isInnerTransferOpen(), c.open) << c.withdraw << "/" << c.inner;
    }
}

TEST(OtcBalanceReply, CoinListIsMadeOfRecordsAndLooksUpTheFirstEntry) {
    const auto model = EXOTCAccountListModel::fromDictionary(balanceJson(R"({
      "totalBalance": "9", "totalBalanceSymbol": "USDT", "withdrawTip": "w", "depositTip": "d",
      "allCoinMap": [{"coinSymbol": "USDT", "normal": "0.00000"}, "skip me",
                     {"coinSymbol": "BTC", "normal": 0.1, "lock": "1"},
                     {"coinSymbol": "BTC", "normal": "0"}]})"));
    // Four array entries give three records: the plain string is skipped, and both BTC entries
    // stay.
    ASSERT_EQ(model.allCoinMap.size(), 3u);
    EXPECT_EQ(model.depositTip, "d");
    struct Case {
        const char* coin;
        bool empty;
    } cases[] = {{"USDT", true}, {"BTC", false}, {"ETH", false}};
    // BTC is answered by its first entry, 0.1, not by the later 0; the spot list does the opposite
    // and lets the last entry answer. ETH is absent and still reports false, so false does not
    // prove that there is a balance.
    for (const auto& c : cases) EXPECT_EQ(model.isBalanceEmptyWithCoinSymbol(c.coin), c.empty) << c.coin;
    EXPECT_EQ(model.getCoinMapWithCoinSymbol("BTC").lock, "1");
    EXPECT_EQ(model.getCoinMapWithCoinSymbol("ETH").coinSymbol, "");

    const auto notAList = EXOTCAccountListModel::fromDictionary(balanceJson(R"({"allCoinMap": {"a": 1}})"));
    EXPECT_TRUE(notAList.allCoinMap.empty());
}

TEST(AssetSummaryCard, ConvertedValueIsWrittenWithTheRatePrecisionAndNoSpaces) {
    auto store = EXAppMarketManager::shared();
    // The checks below use EXPECT, which carries on after a failure and so reaches the restore; a
    // failing ASSERT would return early and leave these rates to later tests.
    const auto saved = store->marketVm->currentRateMap;
    store->marketVm->currentRateMap = balanceJson(
        R"({"lang_logo": "$", "lang_coin": "USD", "coin_precision": "2", "BTC": "60000", "ETH": "3000.5"})");
    // 0.5 x 60000 is 30000, padded to the two places of coin_precision. 0.123456 x 3000.5 is
    // 370.429728, which is cut to 370.42 where rounding would give 370.43.
    struct Case {
        const char* total;
        const char* symbol;
        const char* shown;
    } cases[] = {
        {"0.5", "BTC", "≈$30000.00"},
        {"", "BTC", "≈$--"},              // an empty total is no figure, not zero
        {"0.123456", "ETH", "≈$370.42"},  // cut, never rounded up
        {"5", "NOPE", "≈--"},             // no rate: no sign, no worth
        {"abc", "BTC", "≈$--"},           // no amount: its value is unknown
        {"-12624.05", "BTC", "≈$--"},     // a total is never below zero
        {"1e400", "BTC", "≈$--"},
    };
    for (const auto& c : cases) {
        EXCommonAssetModel card;
        card.totalBalance = c.total;
        card.totalBalanceSymbol = c.symbol;
        EXPECT_EQ(card.getCaculatePrice(), c.shown) << c.total << " " << c.symbol;
    }
    store->marketVm->currentRateMap = saved;
}

TEST(ContractHoldRow, AmountsAreCutToThePrecisionWithTheSignKept) {
    // Digits are dropped toward zero, so -7.9 at precision 0 gives -7 and not -8. Results are not
    // padded, and 1.20 even loses its last zero. "+2" reads as 2, while "x2" and "2.5" are no
    // whole numbers and leave the amount as it was sent.
    struct Case {
        const char* precision;
        const char* amount;
        const char* shown;
    } cases[] = {
        {"2", "-1.23456", "-1.23"}, {"2", "1.20", "1.2"}, {"0", "-7.9", "-7"},     {"", "1.23456", "1.23456"},
        {"x2", "-1.5", "-1.5"},     {"2", "", ""},        {"+2", "3.456", "3.45"}, {"2.5", "3.456", "3.456"},
    };
    for (const auto& c : cases) {
        EXContractHoldModel row;
        row.showPrecision = c.precision;
        row.realisedAmount = c.amount;
        row.unrealisedAmount = c.amount;
        EXPECT_EQ(row.fmtRealisedAmount(), c.shown) << c.precision << " " << c.amount;
        EXPECT_EQ(row.fmtUnrealisedAmountMarket(), c.shown) << c.precision << " " << c.amount;
    }
}
