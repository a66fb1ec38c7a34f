// The stream core's frame pipeline as the program runs it (frames handed in
// from the socket's thread, inflated within the bound and parsed off the main
// queue, then routed by full channel on it and published to one subscriber
// per event stream) for the spot and the contract market streams, each on a
// realistic mix, beside a floor that only inflates and parses the same
// frames with the same inflater and parser on one thread, into one buffer
// kept from frame to frame as a lane keeps its own. The mix: a 200-symbol
// batch of tickers, a depth of 150 levels, a 300-bar K-line page and a
// 20-deal trade reply. The path is timed decoding on one lane, the floor's
// own form, which the aim holds it to; with two lanes beside it, as the
// program decodes wherever it has two CPUs, a ratio under 1 shows their
// overlap rather than a cost. With BENCH_CPUS=decode,main the floor and the
// path's lanes decode on one chosen CPU, main and the socket's thread run on
// the other, so the ratio is not one of where each side landed; with
// BENCH_CPUS=decode,main,lane the lanes decode on the first and the third,
// as the program's two lanes do on CPUs of their own. Under `taskset -c N`
// everything shares that one CPU and nothing can overlap.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "bench/support/Placement.hpp"
#include "bench/support/RunCost.hpp"
#include "bench/support/StreamFeed.hpp"
#include "keelbase/stream/StreamDecodeLanes.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"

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

const std::vector<std::string>& frameTexts(Stream stream) {
    static const auto texts = [] {
        std::vector<std::vector<std::string>> out(2);
        for (const Stream s : {kSpot, kContract})
            for (const auto& f : frames(s)) out[s].push_back(benchfeed::bytesOf(f));
        return out;
    }();
    return texts[stream];
}

// Hands the mix in and runs the main queue until all of it is published:
// `published` counts publications, a mix makes `each` of them.
template <typename Socket>
void feedMix(benchmark::State& state, const Socket& socket, Stream stream, const std::size_t& published) {
    const auto& mix = frameTexts(stream);
    // One mix first, to learn how many publications it makes: all of it
    // taken, decoded, and then routed, however slow the machine.
    const std::size_t before = published;
    const auto sink = socket ? socket->frameSink() : nullptr;
    const auto* inbox = dynamic_cast<const Keelbase::StreamInbox*>(sink.get());
    if (!inbox) return state.SkipWithError("the stream decodes on the main queue");
    const std::size_t taken = inbox->counts().taken;
    benchfeed::SocketThread network;
    network.handIn(socket, mix);
    if (!platform::RunLoop::runUntil([&] { return inbox->counts().taken >= taken + mix.size(); }, 10) ||
        !platform::DispatchQueue::waitForBackgroundWork(10))
        return state.SkipWithError("the first mix was not decoded");
    platform::RunLoop::runPending();
    const std::size_t each = published - before;
    if (each == 0) return state.SkipWithError("nothing was published");
    const benchcost::PoolCpu pool;
    const double poolBefore = pool.seconds();
    const double lanesWaitedBefore = pool.readyWait();
    const long mainTid = benchcost::currentTid();
    const double mainWaitedBefore = benchcost::readyWaitSeconds(mainTid);
    const benchcost::RunCost cost;
    for (auto _ : state) {
        const std::size_t target = published + each;
        network.handIn(socket, mix);
        if (!platform::RunLoop::runUntil([&] { return published >= target; }, 10))
            return state.SkipWithError("a mix did not come through");
    }
    cost.report(state);
    // The decoding lanes' own share of the time off main (both lanes
    // together); the rest is the socket's thread.
    if (poolBefore >= 0)
        state.counters["lane_cpu_us"] =
            benchmark::Counter((pool.seconds() - poolBefore) * 1e6, benchmark::Counter::kAvgIterations);
    // Time the lanes (together) and main were ready to run but had no
    // processor: on a loaded machine, much of the wall time beyond their work.
    const double lanesWaited = pool.readyWait();
    if (lanesWaitedBefore >= 0 && lanesWaited >= 0)
        state.counters["lane_ready_wait_us"] =
            benchmark::Counter((lanesWaited - lanesWaitedBefore) * 1e6, benchmark::Counter::kAvgIterations);
    const double mainWaited = benchcost::readyWaitSeconds(mainTid);
    if (mainWaitedBefore >= 0 && mainWaited >= 0)
        state.counters["main_ready_wait_us"] =
            benchmark::Counter((mainWaited - mainWaitedBefore) * 1e6, benchmark::Counter::kAvgIterations);
}

std::int64_t mixBytes(Stream stream) {
    std::int64_t total = 0;
    for (const auto& f : frames(stream)) total += static_cast<std::int64_t>(f.size());
    return total;
}

// `lanes`: the path's, named in the label; 0 for the floor.
void finish(benchmark::State& state, Stream stream, std::size_t lanes) {
    state.SetBytesProcessed(state.iterations() * mixBytes(stream));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames(stream).size()));
    const auto cpus = benchplace::chosen();
    const std::string onLanes = lanes == 0 ? "" : ", " + std::to_string(lanes) + (lanes == 1 ? " lane" : " lanes");
    state.SetLabel(std::string(kStreamNames[stream]) + onLanes +
                   (!cpus             ? ""
                    : cpus->lane >= 0 ? ", pinned, lanes on two CPUs"
                                      : ", pinned"));
}

void BM_FloorInflateAndParse(benchmark::State& state) {
    const auto stream = static_cast<Stream>(state.range(0));
    const auto& mix = frames(stream);
    // Pinned, the floor decodes on the CPU the path's lane decodes on.
    const auto cpus = benchplace::chosen();
    const benchplace::Pin pin(cpus ? cpus->decode : -1);
    std::vector<std::uint8_t> inflated;
    const benchcost::RunCost cost;
    for (auto _ : state) {
        for (const auto& frame : mix) {
            if (platform::Compression::inflate(frame, inflated) != platform::InflateError::None)
                return state.SkipWithError("a frame did not inflate");
            auto value = platform::json::parse(
                std::string_view(reinterpret_cast<const char*>(inflated.data()), inflated.size()));
            benchmark::DoNotOptimize(value);
        }
    }
    cost.report(state);
    finish(state, stream, 0);
}
BENCHMARK(BM_FloorInflateAndParse)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

void spotPipeline(benchmark::State& state) {
    auto service = Tradehall::EXMarketService::create(std::make_shared<benchfeed::FedStreamHost>());
    // A socket is needed to hold records; this one never connects.
    service->connect("ws://placeholder.invalid/kline-api/ws");
    auto tickers = service->hold("sub_batch", "market_s0usdt_ticker");
    auto records = service->holdRecords(
        {Tradehall::WSRecordItem("sub", "market_btcusdt_depth_step0", "KlineDepthbtcusdt", "150", "150", "", -1, -1),
         Tradehall::WSRecordItem("req", "market_btcusdt_kline_1min", "Klinebtcusdt", "", "", "", 300, -1),
         Tradehall::WSRecordItem("req", "market_btcusdt_trade_ticker", "KlineOrderHistorybtcusdt", "", "", "20", -1,
                                 -1)});
    rx::DisposeBag bag;
    std::size_t published = 0;
    service->onwsEventCallback.subscribe([&](const Tradehall::EXMarketWsMessage&) { ++published; }).disposed(bag);
    service->onwskLineEventCallback.subscribe([&](const Tradehall::EXMarketKlineMessage&) { ++published; })
        .disposed(bag);
    feedMix(state, service->webSocket(), kSpot, published);
    service->close();
}

void contractPipeline(benchmark::State& state) {
    auto service = std::make_shared<Swap::EXCOMarketService>();
    service->connect("ws://placeholder.invalid/contract/ws");
    auto tickers = service->hold("sub_batch", "market_s0usdt_ticker");
    auto records = service->holdRecords(
        {Swap::EXSWSRecordItem("sub", "market_btcusdt_depth_step0", "", "150", "150", "", -1, -1),
         Swap::EXSWSRecordItem("req", "market_btcusdt_kline_1min", "Klinebtcusdt", "", "", "", 300, -1),
         Swap::EXSWSRecordItem("req", "market_btcusdt_trade_ticker", "KlineOrderHistorybtcusdt", "", "", "20", -1,
                               -1)});
    rx::DisposeBag bag;
    std::size_t published = 0;
    service->onwsEventCallback.subscribe([&](const Swap::EXCOMarketWsMessage&) { ++published; }).disposed(bag);
    service->onwskLineEventCallback.subscribe([&](const Swap::EXCOKlineMessage&) { ++published; }).disposed(bag);
    feedMix(state, service->webSocket(), kContract, published);
    service->close();
}

void BM_FramePipeline(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    const auto cpus = benchplace::chosen();
    const benchplace::Pin pin(cpus ? cpus->main : -1, cpus ? cpus->decode : -1, cpus ? cpus->lane : -1);
    {
        // The review holders the streams fill belong to this run.
        platform::AppContext context;
        Keelbase::StreamDecodeLanes::shared().choose(static_cast<std::size_t>(state.range(1)));
        const auto stream = static_cast<Stream>(state.range(0));
        if (stream == kSpot) {
            spotPipeline(state);
        } else {
            contractPipeline(state);
        }
        finish(state, stream, Keelbase::StreamDecodeLanes::shared().count());
    }
    platform::DispatchQueue::waitForBackgroundWork(10);
    platform::RunLoop::reset();
}
BENCHMARK(BM_FramePipeline)
    ->ArgsProduct({{kSpot, kContract}, {1, 2}})
    ->ArgNames({"stream", "lanes"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

}  // namespace

BENCHMARK_MAIN();
