// The order-book rows of the trading screen from one decoded depth frame of
// 150 + 150 levels: the largest volume of the frame, then the 11 portrait and
// the 5 + 5 landscape rows filled with the user's open-order marks (0, 5 and
// 50 open orders), beside a floor that only parses the same frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"

namespace {

const std::string& tradeRowsFrame() {
    static const std::string text = benchframes::depthFrame(150);
    return text;
}

void BM_FloorParseDepthFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto value = platform::json::parse(tradeRowsFrame());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseDepthFrame)->Unit(benchmark::kMicrosecond);

void BM_DepthFrameIntoBothBooks(benchmark::State& state) {
    const int orders = static_cast<int>(state.range(0));
    std::vector<std::string> orderPrices;
    for (int i = 0; i < orders; ++i) orderPrices.push_back(benchframes::fixedText(26990.0 + i * 0.37, 3));
    std::vector<std::shared_ptr<Tradehall::EXDepthEntity>> portrait(11), landscape(10);
    for (auto& row : portrait) row = std::make_shared<Tradehall::EXDepthEntity>();
    for (auto& row : landscape) row = std::make_shared<Tradehall::EXDepthEntity>();
    const auto& up = Keelbase::ThemekLine::up();
    const auto& down = Keelbase::ThemekLine::down();
    for (auto _ : state) {
        auto value = platform::json::parse(tradeRowsFrame());
        const auto* tick = value->object()->find("tick");
        const auto& asks = *tick->object()->find("asks")->array();
        const auto& buys = *tick->object()->find("buys")->array();
        // The bars are measured against the whole frame.
        double most = 0.00000001;
        for (const auto* side : {&asks, &buys}) {
            for (const auto& level : *side) {
                most = std::max(most, Keelbase::NumberHandler::handleDouble((*level.array())[1]));
            }
        }
        // Portrait: 7 asks above 4 bids; landscape: 5 and 5.
        for (int i = 0; i < 7; ++i) {
            const auto& level = *asks[static_cast<std::size_t>(6 - i)].array();
            portrait[static_cast<std::size_t>(i)]->configure(level[0], level[1], down, 2, orderPrices, 2, most, 180);
        }
        for (int i = 0; i < 4; ++i) {
            const auto& level = *buys[static_cast<std::size_t>(i)].array();
            portrait[static_cast<std::size_t>(7 + i)]->configure(level[0], level[1], up, 2, orderPrices, 1, most, 180);
        }
        for (int i = 0; i < 5; ++i) {
            const auto& ask = *asks[static_cast<std::size_t>(i)].array();
            const auto& bid = *buys[static_cast<std::size_t>(i)].array();
            landscape[static_cast<std::size_t>(i)]->configure(ask[0], ask[1], down, 2, orderPrices, 2, most, 180);
            landscape[static_cast<std::size_t>(5 + i)]->configure(bid[0], bid[1], up, 2, orderPrices, 1, most, 180);
        }
        benchmark::DoNotOptimize(portrait.front()->depth);
    }
}
BENCHMARK(BM_DepthFrameIntoBothBooks)->Arg(0)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
