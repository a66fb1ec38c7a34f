// One decoded depth frame of 150 + 150 levels into both order books of the
// trading screen: parsed, laid out as the market data service does, filled
// into the 11 portrait and the 5 + 5 landscape rows with 0, 5 and 50 open
// orders marked, and both books' tables laid out again. Beside it, the floor:
// parsing the same frame and nothing else (aim: within 3x of the floor). The
// "frame_share" counter is the time as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"

namespace {

using namespace Tradehall;

constexpr double kFrameBudgetMs = 1000.0 / 60;

const std::string& tradeRowsFrame() {
    static const std::string text = benchframes::depthFrame(150);
    return text;
}

CoinMapEntity tradeRowsPair() {
    CoinMapEntity pair;
    pair.symbol = "btcusdt";
    pair.name = "BTC/USDT";
    pair.coinName = "BTC";
    pair.marketName = "USDT";
    pair.price = "2";
    pair.volume = "4";
    pair.depthArray = {2, 1, 0};
    pair.depthArrayShow = {"0.01", "0.1", "1"};
    return pair;
}

void BM_FloorParseDepthFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto value = platform::json::parse(tradeRowsFrame());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseDepthFrame)->Unit(benchmark::kMicrosecond);

void BM_DepthFrameIntoBothBooks(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    const int orders = static_cast<int>(state.range(0));
    // Open orders on both sides of the book, each on a shown level when it can be.
    std::vector<std::string> orderPrices;
    for (int i = 0; i < orders; ++i) {
        orderPrices.push_back(i % 2 ? benchframes::fixedText(27000.0 + (i / 2) * 0.5, 2)
                                    : benchframes::fixedText(26999.5 - (i / 2) * 0.5, 2));
    }
    auto portrait = TradeDepthArea::create(tradeRowsPair());
    portrait->setFrame({200, 0, 160, 16 + 302 + 44});
    auto landscape = TradeDepthAreaH::create(tradeRowsPair());
    landscape->setFrame({0, 0, 375, TradeDepthAreaH::kHeight});
    portrait->setOrderPrices(orderPrices);
    landscape->setOrderPrices(orderPrices);
    portrait->layoutIfNeeded();
    landscape->layoutIfNeeded();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto value = platform::json::parse(tradeRowsFrame());
        const auto frame = bookDepthFrame(*value->object());
        portrait->updateDepth(frame);
        landscape->updateDepth(frame);
        portrait->layoutIfNeeded();
        landscape->layoutIfNeeded();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0)
        state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
    int marked = 0;
    for (const auto& row : portrait->rowDatas) marked += row->showOrder ? 1 : 0;
    if (portrait->rowDatas[4]->price != "27000.00" || (orders > 0 && marked == 0))
        state.SkipWithError("the book was not filled");
    platform::RunLoop::reset();
}
BENCHMARK(BM_DepthFrameIntoBothBooks)->Arg(0)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
