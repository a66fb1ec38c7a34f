#include <gtest/gtest.h>

#include <thread>

#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace {

#ifdef TRADEHALL_DEBUG
using MainThreadOnlyDeathTest = testing::Test;

template <typename F>
void onWorkerThread(F call) {
    std::thread worker(call);
    worker.join();
}

TEST_F(MainThreadOnlyDeathTest, MarketStreamSubscribedFromAWorkerStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto market = Tradehall::EXMarketService::create(std::make_shared<Tradehall::SelectedLineMarketHost>());
    EXPECT_DEATH(onWorkerThread([&] { (void)market->hold("sub", "market_btcusdt_ticker", "1"); }),
                 "subscribe is main-thread only");
}

TEST_F(MainThreadOnlyDeathTest, MarketStoreAppliedFromAWorkerStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto store = Tradehall::EXAppMarketManager::create();
    EXPECT_DEATH(onWorkerThread([&] { store->applyMarketModel({}); }), "applyMarketModel is main-thread only");
}
#endif

}  // namespace
