// A flood on one channel: 2,000 distinct depth frames of 150 levels a side,
// a second's worth at the rate a hostile or overloaded exchange sent them,
// handed in as the socket's thread hands them over and taken through the
// program's own path (the inbox's decoding off the main queue, the main
// queue's one task per turn, the spot stream's routing, the trading screen's
// book) until the latest book is the one the screen holds. Beside it, the
// floor: a bare inflate and parse of the same frames on one thread. The
// main thread's share is the processor time its turns took, over the path's
// wall time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "bench/support/Placement.hpp"
#include "bench/support/StreamFeed.hpp"
#include "keelbase/stream/StreamDecodeLanes.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace {

constexpr int kFrames = 2000;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each frame's first ask carries its number, so the latest is known.
const std::vector<std::string>& floodFrames() {
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> out;
        const std::string book = benchframes::depthFrame(150);
        const std::string firstAsk = "[\"27000.00\"";
        for (int i = 0; i < kFrames; ++i) {
            std::string frame = book;
            frame.replace(frame.find(firstAsk), firstAsk.size(), "[\"" + std::to_string(26000 + i) + ".00\"");
            const auto gz = platform::Compression::gzip(frame);
            out.emplace_back(gz.begin(), gz.end());
        }
        return out;
    }();
    return frames;
}

std::int64_t floodBytes() {
    std::int64_t total = 0;
    for (const auto& f : floodFrames()) total += static_cast<std::int64_t>(f.size());
    return total;
}

void BM_FloorInflateAndParse(benchmark::State& state) {
    const auto& frames = floodFrames();
    for (auto _ : state) {
        for (const auto& frame : frames) {
            auto inflated = platform::Compression::inflate(
                std::span(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size()));
            auto value = platform::json::parse(
                std::string_view(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size()));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(state.iterations() * floodBytes());
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_FloorInflateAndParse)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloodToTheBook(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useRealClock();
    {
        platform::AppContext context;
        if (const auto lanes = benchplace::lanes()) Keelbase::StreamDecodeLanes::shared().choose(*lanes);
        auto service = Tradehall::EXMarketService::create(std::make_shared<benchfeed::FedStreamHost>());
        // The socket never connects; its frames come from the feeder below.
        service->connect("ws://placeholder.invalid/kline-api/ws");
        auto book = service->holdRecords({Tradehall::WSRecordItem("sub", "market_btcusdt_depth_step0",
                                                                  "KlineDepthbtcusdt", "150", "150", "", -1, -1)});
        const auto sinkOf = [&] { return service->webSocket() ? service->webSocket()->frameSink() : nullptr; };
        auto sink = sinkOf();
        if (!sink) {
            state.SkipWithError("the stream decodes on the main queue");
            return;
        }
        rx::DisposeBag bag;
        std::string topAsk;
        std::size_t books = 0;
        service->onwskLineEventCallback
            .subscribe([&](const Tradehall::EXMarketKlineMessage& m) {
                auto book = Tradehall::bookDepthFrame(m.frame);
                ++books;
                if (!book.depthDatas.empty()) topAsk = book.depthDatas.front().valueText;
            })
            .disposed(bag);
        const std::string latest = std::to_string(26000 + kFrames - 1) + ".00";
        const auto& frames = floodFrames();
        double mainSeconds = 0;
        double pathSeconds = 0;
        for (auto _ : state) {
            topAsk.clear();
            // A reconnection brings a socket, and an inbox, of its own.
            if (auto current = sinkOf()) sink = current;
            const auto start = std::chrono::steady_clock::now();
            std::thread feeder([&] {
                for (const auto& frame : frames) sink->take(frame, false);
            });
            // The main thread sleeps between its turns, as the program's does.
            const double cpuBefore = threadCpuSeconds();
            platform::RunLoop::runUntil([&] { return topAsk == latest; }, 60);
            mainSeconds += threadCpuSeconds() - cpuBefore;
            feeder.join();
            pathSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["main_share"] = pathSeconds > 0 ? mainSeconds / pathSeconds : 0;
        state.counters["books_per_flood"] =
            benchmark::Counter(static_cast<double>(books) / static_cast<double>(state.iterations()));
        state.SetBytesProcessed(state.iterations() * floodBytes());
        state.SetItemsProcessed(state.iterations() * kFrames);
        service->close();
    }
    platform::DispatchQueue::waitForBackgroundWork(10);
    platform::RunLoop::reset();
}
BENCHMARK(BM_FloodToTheBook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
