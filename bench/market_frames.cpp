// The market-stream frame pipeline (inflate, parse, route, publish to one
// subscriber per stream) on a realistic mix, beside a floor that only
// inflates and parses the same frames with the same inflater and parser.
// The mix: a 200-symbol batch of tickers, a depth of 150 levels, a 300-bar
// K-line page and a 20-deal trade reply.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/market/EXMarketService.hpp"

namespace {

const std::vector<std::vector<std::uint8_t>>& frames() {
    static const std::vector<std::vector<std::uint8_t>> all = [] {
        std::vector<std::vector<std::uint8_t>> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(platform::Compression::gzip(
                benchframes::tickerFrame("s" + std::to_string(i) + "usdt", 100.0 + i * 1.37)));
        }
        out.push_back(platform::Compression::gzip(benchframes::depthFrame(150)));
        out.push_back(platform::Compression::gzip(benchframes::klinePageFrame(300, false)));
        out.push_back(platform::Compression::gzip(benchframes::tradeFrame(20)));
        return out;
    }();
    return all;
}

std::int64_t mixBytes() {
    std::int64_t total = 0;
    for (const auto& f : frames()) total += static_cast<std::int64_t>(f.size());
    return total;
}

void BM_FloorInflateAndParse(benchmark::State& state) {
    const auto& mix = frames();
    for (auto _ : state) {
        for (const auto& frame : mix) {
            auto inflated = platform::Compression::inflate(frame);
            auto value = platform::json::parse(
                std::string_view(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size()));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(state.iterations() * mixBytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}
BENCHMARK(BM_FloorInflateAndParse)->Unit(benchmark::kMicrosecond);

void BM_FramePipeline(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    auto service = Tradehall::EXMarketService::create();
    // A socket is needed to hold records; this one never connects.
    service->connect("ws://placeholder.invalid/kline-api/ws");
    service->subscribe("sub_batch", "market_s0usdt_ticker", "");
    service->sendRecord(
        Tradehall::WSRecordItem("sub", "market_btcusdt_depth_step0", "KlineDepthbtcusdt", "150", "150", "", -1, -1));
    service->sendRecord(
        Tradehall::WSRecordItem("req", "market_btcusdt_kline_1min", "Klinebtcusdt", "", "", "", 300, -1));
    service->sendRecord(Tradehall::WSRecordItem("req", "market_btcusdt_trade_ticker", "KlineOrderHistorybtcusdt", "",
                                                "", "20", -1, -1));
    rx::DisposeBag bag;
    std::size_t seen = 0;
    service->onwsEventCallback.subscribe([&](const Tradehall::EXMarketWsMessage& m) { seen += m.symbol.size(); })
        .disposed(bag);
    service->onwskLineEventCallback.subscribe([&](const Tradehall::EXMarketKlineMessage& m) { seen += m.frame.size(); })
        .disposed(bag);

    const auto& mix = frames();
    for (auto _ : state) {
        for (const auto& frame : mix) service->handleBinaryFrame(frame);
    }
    benchmark::DoNotOptimize(seen);
    if (seen == 0) state.SkipWithError("nothing was published");
    state.SetBytesProcessed(state.iterations() * mixBytes());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
    platform::RunLoop::reset();
}
BENCHMARK(BM_FramePipeline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
