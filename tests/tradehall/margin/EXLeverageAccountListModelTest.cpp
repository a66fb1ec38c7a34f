#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/assets/EXLeverageAccountListModel.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

// The list follows the spot catalogue's sort; pairs it does not know sort
// last at 10000, equal values keep the reply's order, and a member that is
// no account is left out.
TEST(LeverAccountList, PairAccountsSortLikeTheCatalogueAndUnknownOnesLast) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    const auto listed = [](const char* name, double sort) {
        auto pair = std::make_shared<CoinMapEntity>();
        pair->name = name;
        pair->doubleSort = sort;
        return pair;
    };
    vm.marketList = {listed("ETH/USDT", 2), listed("BTC/USDT", 1), listed("LTC/USDT", 2), listed("", 0)};
    vm.rebuildIndexes();
    const auto reply = platform::json::parse(R"({"totalBalance": "3", "netAssetBalance": "2.5",
        "totalBalanceSymbol": "BTC", "leverMap": {
        "zzz": {"name": "DOGE/USDT", "symbol": "dogeusdt"},
        "ltc": {"name": "LTC/USDT", "riskRate": "150"},
        "bad": 7,
        "none": null,
        "eth": {"name": "ETH/USDT", "doubleSort": 3},
        "btc": {"name": "BTC/USDT"},
        "nameless": {"symbol": "x"}}})");
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    std::vector<std::string> names;
    std::vector<double> sorts;
    for (const auto& item : model.leverCoinMapListArr) {
        names.push_back(item.name);
        sorts.push_back(item.doubleSort);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BTC/USDT", "LTC/USDT", "ETH/USDT", "DOGE/USDT", ""}));
    EXPECT_EQ(sorts, (std::vector<double>{1, 2, 2, 10000, 10000}));
    EXPECT_EQ(model.leverCoinMapListArr[1].riskRate, "150");
    EXPECT_EQ(model.netAssetBalance, "2.5");
    EXPECT_EQ(model.totalBalanceSymbol, "BTC");
}

}  // namespace Tradehall

namespace Tradehall {

// The list's quicker fill of a pair account reads every value as the mapper
// does: numbers keep their written text, nulls and unknown keys leave the
// defaults, a switch reads "1", a sort value fills the number.
TEST(LeverAccountList, APairAccountFillsAsTheMapperFillsIt) {
    const auto member = platform::json::parse(R"({
        "name": "BTC/USDT", "symbol": "btcusdt", "baseCoin": "BTC", "quoteCoin": "USDT",
        "riskRate": 150.50, "burstPrice": "1.2345", "baseNormalBalance": 0.10000000000000001,
        "quoteNormalBalance": "1000.5", "baseBorrowBalance": null, "quoteBorrowBalance": true,
        "symbolBalance": 1e-5, "rate": "0.0005", "multiple": 5, "doubleSort": "12",
        "quoteLockBalance": {"a": 1}, "unknown": "x", "baseCanBorrow": ""})");
    ASSERT_TRUE(member && member->object());
    const auto quick = EXLeverageCoinMapItem::fromMember(*member->object());
    const auto mapped = EXLeverageCoinMapItem::fromDictionary(*member->object());
    EXPECT_EQ(mapper::exportObject(quick), mapper::exportObject(mapped));
    EXPECT_EQ(quick.riskRate, "150.50");
    EXPECT_EQ(quick.baseNormalBalance, "0.10000000000000001");
    EXPECT_EQ(quick.doubleSort, 12);
    EXPECT_EQ(quick.baseBorrowBalance, "");
}

}  // namespace Tradehall

namespace Tradehall {

// Each account of the list holds what the mapper gives its member, whatever
// order its keys come in and however near a key is to a field's name: the
// list remembers each key position's field from the account before, so the
// near misses stand where the account before had the real names.
TEST(LeverAccountList, EachListedAccountHoldsWhatTheMapperGivesItsMember) {
    const auto reply = platform::json::parse(R"({"leverMap": {
        "a": {"name": "A/USDT", "multiple": "5", "riskRate": "150", "quoteCoin": "USDT", "burstPrice": "1.2",
              "symbolBalance": "0.5", "quoteMinBorrow": "10", "baseNormalBalance": "0.12345678",
              "quoteEXNormalBalance": "7", "quoteReturnPrecision": "8"},
        "c": {"name": "C/USDT", "multiplE": "x", "riskRatE": "x", "quoteCoiN": "x", "burstPricE": "x",
              "symbolBalancE": "x", "quoteMinBorroW": "x", "baseNormxlBalance": "x",
              "quoteEXNxrmalBalance": "x", "quoteReturnPrecisioN": "x", "rate": "0.1"},
        "a2": {"name": "A2/USDT", "multiple": "4", "riskRate": "160", "quoteCoin": "USDT", "burstPrice": "1.3",
               "symbolBalance": "0.6", "quoteMinBorrow": "11", "baseNormalBalance": "0.2",
               "quoteEXNormalBalance": "8", "quoteReturnPrecision": "6"},
        "d": {"name": "D/USDT", "mulxiple": "6", "riskRate": "1", "quoteCoin": "ETH", "burstPrice": "2",
              "symbolBalance": "3", "quoteMinBorrow": "4", "baseNormalBxlance": "5",
              "quoteEXNormxlBalance": "6", "quotEReturnPrecision": "7"},
        "b": {"quoteReturnPrecision": "6", "quoteEXNormalBalance": "3", "baseNormalBalance": "2",
              "quoteMinBorrow": "1", "symbolBalance": "9", "burstPrice": "4", "quoteCoin": "BTC",
              "riskRate": "200", "multiple": "3", "name": "B/BTC"},
        "e": {"name": 12, "symbol": "e", "riskRate": 150.50, "baseCoin": null}}})");
    ASSERT_TRUE(reply && reply->object());
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    const auto& members = *reply->object()->find("leverMap")->object();
    ASSERT_EQ(model.leverCoinMapListArr.size(), members.size());
    std::size_t at = 0;
    for (const auto& [key, member] : members) {
        SCOPED_TRACE(key);
        auto expected = EXLeverageCoinMapItem::fromDictionary(*member.object());
        expected.doubleSort = EXLeverageCoinMapItem::kUnlistedSort;
        EXPECT_EQ(mapper::exportObject(model.leverCoinMapListArr[at]), mapper::exportObject(expected));
        ++at;
    }
    EXPECT_EQ(model.leverCoinMapListArr[1].rate, "0.1");
    EXPECT_EQ(model.leverCoinMapListArr[1].multiple, "");
    EXPECT_EQ(model.leverCoinMapListArr[3].riskRate, "1");
    EXPECT_EQ(model.leverCoinMapListArr[5].name, "12");
}

}  // namespace Tradehall

namespace Tradehall {

// A reply's own sort value stands only for a pair the catalogue does not
// list, wherever it comes among the keys, before or after the name.
TEST(LeverAccountList, TheReplysOwnSortCountsOnlyForPairsTheCatalogueDoesNotList) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto btc = std::make_shared<CoinMapEntity>();
    btc->name = "BTC/USDT";
    btc->doubleSort = 1;
    vm.marketList = {btc};
    vm.rebuildIndexes();
    const auto reply = platform::json::parse(R"({"leverMap": {
        "a": {"doubleSort": 9000, "name": "BTC/USDT"},
        "b": {"name": "XRP/USDT", "doubleSort": "5"},
        "c": {"doubleSort": 3, "name": "ADA/USDT"},
        "d": {"doubleSort": 2},
        "e": {"name": "", "riskRate": "1", "doubleSort": 4},
        "f": {"name": 12, "doubleSort": 0}}})");
    const auto model = EXLeverageAccountListModel::fromDictionary(*reply->object());
    std::vector<std::string> names;
    std::vector<double> sorts;
    for (const auto& item : model.leverCoinMapListArr) {
        names.push_back(item.name);
        sorts.push_back(item.doubleSort);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"12", "BTC/USDT", "", "ADA/USDT", "", "XRP/USDT"}));
    EXPECT_EQ(sorts, (std::vector<double>{0, 1, 2, 3, 4, 5}));
}

}  // namespace Tradehall
