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
