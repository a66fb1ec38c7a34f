// The stream core's frame pipeline (inflate within the bound, parse, answer
// or route by full channel, publish to one subscriber per event stream) for
// the spot and the contract market streams, each on a realistic mix, beside
// a floor that only inflates and parses the same frames with the same
// inflater and parser. The mix: a 200-symbol batch of tickers, a depth of
// 150 levels, a 300-bar K-line page and a 20-deal trade reply.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "tradehall/market/EXMarketService.hpp"

namespace {

enum Stream { kSpot = 0, kContract = 1 };
const char* const kStreamNames[] = {"spot", "contract"};

std::vector<std::vector<std::uint8_t>> makeMix(Stream stream) {
    std::vector<std::vector<std::uint8_t>> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(
            platform::Compression::gzip(benchframes::tickerFrame("s" + std::to_string(i) + "usdt", 100.0 + i * 1.37)));
    }
    std::string depth = benchframes::depthFrame(150);
    // The contract stream passes one book per "ts"; a repeated frame would
    // be dropped before it is routed, so its book goes without one.
    if (stream == kContract) depth.erase(depth.find(R"("ts":1700000000123,)"), 19);
    out.push_back(platform::Compression::gzip(depth));
    out.push_back(platform::Compression::gzip(benchframes::klinePageFrame(300, false)));
    out.push_back(platform::Compression::gzip(benchframes::tradeFrame(20)));
    return out;
}

const std::vector<std::vector<std::uint8_t>>& frames(Stream stream) {
    static const std::vector<std::vector<std::uint8_t>> spot = makeMix(kSpot);
    static const std::vector<std::vector<std::uint8_t>> contract = makeMix(kContract);
    return stream == kSpot ? spot : contract;
}

std::int64_t mixBytes(Stream stream) {
    std::int64_t total = 0;
    for (const auto& f : frames(stream)) total += static_cast<std::int64_t>(f.size());
    return total;
}

void finish(benchmark::State& state, Stream stream) {
    state.SetBytesProcessed(state.iterations() * mixBytes(stream));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames(stream).size()));
    state.SetLabel(kStreamNames[stream]);
}

void BM_FloorInflateAndParse(benchmark::State& state) {
    const auto stream = static_cast<Stream>(state.range(0));
    const auto& mix = frames(stream);
    for (auto _ : state) {
        for (const auto& frame : mix) {
            auto inflated = platform::Compression::inflate(frame);
            auto value = platform::json::parse(
                std::string_view(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size()));
            benchmark::DoNotOptimize(value);
        }
    }
    finish(state, stream);
}
BENCHMARK(BM_FloorInflateAndParse)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void spotPipeline(benchmark::State& state) {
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

    const auto& mix = frames(kSpot);
    for (auto _ : state) {
        for (const auto& frame : mix) service->handleBinaryFrame(frame);
    }
    benchmark::DoNotOptimize(seen);
    if (seen == 0) state.SkipWithError("nothing was published");
}

void contractPipeline(benchmark::State& state) {
    auto service = std::make_shared<Swap::EXCOMarketService>();
    service->setupWebSocket("ws://placeholder.invalid/contract/ws");
    service->addwsTaskSub("sub_batch", "market_s0usdt_ticker", "");
    service->addRecordObject(Swap::EXSWSRecordItem("sub", "market_btcusdt_depth_step0", "", "150", "150", "", -1, -1));
    service->addRecordObject(
        Swap::EXSWSRecordItem("req", "market_btcusdt_kline_1min", "Klinebtcusdt", "", "", "", 300, -1));
    service->addRecordObject(
        Swap::EXSWSRecordItem("req", "market_btcusdt_trade_ticker", "KlineOrderHistorybtcusdt", "", "", "20", -1, -1));
    rx::DisposeBag bag;
    std::size_t seen = 0;
    service->onwsEventCallback.subscribe([&](const Swap::EXCOMarketWsMessage& m) { seen += m.symbol.size(); })
        .disposed(bag);
    service->onwskLineEventCallback.subscribe([&](const Swap::EXCOKlineMessage& m) { seen += m.frame.size(); })
        .disposed(bag);

    const auto& mix = frames(kContract);
    for (auto _ : state) {
        for (const auto& frame : mix) service->handleBinaryFrame(frame);
    }
    benchmark::DoNotOptimize(seen);
    if (seen == 0) state.SkipWithError("nothing was published");
}

void BM_FramePipeline(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    {
        // The review holders the streams fill belong to this run.
        platform::AppContext context;
        const auto stream = static_cast<Stream>(state.range(0));
        if (stream == kSpot) {
            spotPipeline(state);
        } else {
            contractPipeline(state);
        }
        finish(state, stream);
    }
    platform::RunLoop::reset();
}
BENCHMARK(BM_FramePipeline)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
