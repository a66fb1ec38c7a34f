// The market-stream frame pipeline (inflate, parse, route, publish to one
// subscriber per stream) on a realistic mix, beside a floor that only
// inflates and parses the same frames with the same inflater and parser.
// The mix: a 200-symbol batch of tickers, a depth of 150 levels, a 300-bar
// K-line page and a 20-deal trade reply.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/network/EXMarketService.hpp"

namespace {

std::string number(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string tickerFrame(int i) {
    const double close = 100.0 + i * 1.37;
    return R"({"channel":"market_s)" + std::to_string(i) + R"(usdt_ticker","ts":1700000000123,"tick":{"amount":")" +
           number(close * 5321.5, 4) + R"(","close":")" + number(close, 2) + R"(","high":")" + number(close * 1.02, 2) +
           R"(","low":")" + number(close * 0.97, 2) + R"(","open":")" + number(close * 0.99, 2) +
           R"(","rose":"0.0101","vol":"5321.5000"}})";
}

std::string depthFrame() {
    std::string asks, buys;
    for (int i = 0; i < 150; ++i) {
        if (i) asks += ",", buys += ",";
        asks += "[\"" + number(27000.0 + i * 0.5, 2) + "\",\"" + number(0.1 + i * 0.013, 4) + "\"]";
        buys += "[\"" + number(26999.5 - i * 0.5, 2) + "\",\"" + number(0.2 + i * 0.011, 4) + "\"]";
    }
    return R"({"channel":"market_btcusdt_depth_step0","ts":1700000000123,"tick":{"asks":[)" + asks + R"(],"buys":[)" +
           buys + "]}}";
}

std::string klineFrame() {
    std::string bars;
    for (int i = 0; i < 300; ++i) {
        if (i) bars += ",";
        const double open = 27000.0 + (i % 17) * 3.1;
        bars += R"({"id":)" + std::to_string(1700000000 - (300 - i) * 60) + R"(,"open":")" + number(open, 2) +
                R"(","close":")" + number(open + 2.5, 2) + R"(","high":")" + number(open + 4.0, 2) + R"(","low":")" +
                number(open - 1.5, 2) + R"(","vol":")" + number(12.5 + i, 4) + R"(","amount":")" +
                number((12.5 + i) * open, 4) + "\"}";
    }
    return R"({"event_rep":"rep","channel":"market_btcusdt_kline_1min","cb_id":"Klinebtcusdt","ts":1700000000123,)"
           R"("status":"ok","data":[)" +
           bars + "]}";
}

std::string tradeFrame() {
    std::string deals;
    for (int i = 0; i < 20; ++i) {
        if (i) deals += ",";
        deals += R"({"id":)" + std::to_string(9000 + i) + R"(,"side":")" + (i % 2 ? "BUY" : "SELL") + R"(","price":")" +
                 number(27000.0 + i, 2) + R"(","vol":")" + number(0.01 * (i + 1), 4) + R"(","amount":")" +
                 number(270.0 * (i + 1), 4) + R"(","ts":)" + std::to_string(1700000000000LL + i) + R"(,"ds":""})";
    }
    return R"({"event_rep":"rep","channel":"market_btcusdt_trade_ticker","cb_id":"KlineOrderHistorybtcusdt",)"
           R"("ts":1700000000123,"status":"ok","data":[)" +
           deals + "]}";
}

const std::vector<std::vector<std::uint8_t>>& frames() {
    static const std::vector<std::vector<std::uint8_t>> all = [] {
        std::vector<std::vector<std::uint8_t>> out;
        for (int i = 0; i < 200; ++i) out.push_back(platform::Compression::gzip(tickerFrame(i)));
        out.push_back(platform::Compression::gzip(depthFrame()));
        out.push_back(platform::Compression::gzip(klineFrame()));
        out.push_back(platform::Compression::gzip(tradeFrame()));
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
