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
