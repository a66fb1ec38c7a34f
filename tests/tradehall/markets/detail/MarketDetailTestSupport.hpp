#pragma once

#include <string>
#include <vector>

#include "platform/foundation/UserDefaults.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace detailtest {

// A fresh data folder with the two-quote catalogue and no stream.
inline void freshDetailStore(const char* folder) {
    markettest::loadCatalogue(folder, markettest::kTwoQuoteCatalogue);
}

inline Tradehall::CoinMapEntity btcUsdt() {
    Tradehall::CoinMapEntity pair;
    pair.symbol = "btcusdt";
    pair.name = "BTC/USDT";
    pair.coinName = "BTC";
    pair.marketName = "USDT";
    pair.price = "2";
    pair.volume = "4";
    return pair;
}

// `count` one-minute bars from `firstId`, closing a little higher each time.
inline std::vector<Tradehall::KLineChartItem> bars(std::int64_t firstId, int count) {
    std::vector<Tradehall::KLineChartItem> out;
    for (int i = 0; i < count; ++i) {
        Tradehall::KLineChartItem bar;
        bar.setId(firstId + i * 60);
        bar.close = 100 + i;
        bar.setOpen(99 + i);
        bar.high = 101 + i;
        bar.low = 98 + i;
        bar.vol = 5;
        out.push_back(bar);
    }
    return out;
}

}  // namespace detailtest
