#pragma once

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"

namespace markettest {

// A fresh data folder and market store holding the catalogue of this reply.
inline void loadCatalogue(const char* folder, const char* marketReply) {
    storetest::freshDataFolder(folder);
    Tradehall::EXAppMarketManager ::shared()->marketVm->setMarketModel(
        Tradehall::EXAppMarketModel::fromDictionary(*platform::json::parse(marketReply)->object()));
}

// Two quote markets with show names, a coin tag in both coin lists (the
// followed list wins) and a USDT fiat rate.
inline constexpr const char* kTwoQuoteCatalogue = R"({
  "marketSort": ["USDT", "BTC"],
  "market": {
    "USDT": {
      "1": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT", "price": "2", "volume": "4"},
      "2": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "Ether/USDT", "price": "x", "volume": "3"}},
    "BTC": {
      "1": {"symbol": "ethbtc", "name": "ETH/BTC", "showName": "ETH/BTC", "price": "6", "volume": "2"}}},
  "coinList": {"b": {"name": "BTC", "coinTag": "HOT"}, "e": {"name": "ETH", "coinTag": "OLD"}},
  "followCoinList": {"ETH": {"1": {"name": "ETH", "coinTag": "NEW", "mainChainName": "ERC20"}}}
})";

inline void setUsdtRate() {
    Tradehall::EXAppMarketManager::shared()->marketVm->currentRateMap =
        *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "7.1"})")->object();
}

}  // namespace markettest
