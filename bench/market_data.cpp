// (a) The market-data frame pipeline of the pair detail screen, one frame
// kind at a time, as the program runs it: handed in as the socket's thread
// hands it over (a small frame decoded there at once, a bigger one inflated
// and parsed on a lane off the main queue), then on the main queue routed
// through the stream client and mapped into the detail service's records,
// published to one subscriber per subject; beside a floor that only inflates
// and parses the same bytes. The kinds: a ticker frame, a depth frame of 150
// levels a side, a 300-bar K-line page. Both sides use the stream client's
// inflater and parser. A person's frames come one at a time, far apart: on
// both sides each frame is handed in longer after the one before than the
// stream's burst gap (back to back they would be a burst, which the stream
// decodes on its lanes), and only its own way is timed; `main_cpu_us` is the
// main thread's processor time per frame.
// (b) Building the zones of a 3,000-pair catalogue with every row's name
// laid out and measured, beside a floor that makes and measures the same
// 3,000 shown names in the same two fonts and nothing else.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <chrono>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/StreamFeed.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "keelbase/foundation/NSDataBase64.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"

#include <boost/json/serialize.hpp>

namespace {

// Freeing a parsed frame can hand the top of the heap back to the system, and
// the next frame then pays for page faults: which side of a comparison pays
// depended on what the other happened to keep alive. Keeping the heap makes
// both sides steady.
const bool kSteadyHeap = [] {
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    return true;
}();

const std::vector<std::uint8_t>& frameOf(int kind) {
    static const std::vector<std::vector<std::uint8_t>> frames = {
        platform::Compression::gzip(benchframes::tickerFrame("btcusdt", 27000.12)),
        platform::Compression::gzip(benchframes::depthFrame(150)),
        platform::Compression::gzip(benchframes::klinePageFrame(300, true)),
    };
    return frames.at(static_cast<std::size_t>(kind));
}

const char* kKindNames[] = {"ticker", "depth 150+150", "kline page 300"};

// No address: the stream's recovery after its failed connection asks for one
// and, given none, keeps the socket the frames are handed to.
class NoAddressHost final : public Tradehall::EXMarketServiceHost {
public:
    std::string marketHost() override { return {}; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override {}
};

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Frames timed one at a time, each past the stream's burst gap after the
// one before; the wait is spent spinning, outside the time.
class FramesApart {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t kFrames = 1000;

    void start() {
        const auto gap = Keelbase::StreamInbox::Limits{}.burstGap + std::chrono::microseconds(50);
        while (Clock::now() - started_ < gap) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        started_ = Clock::now();
        cpuStarted_ = threadCpuSeconds();
    }
    void stop(benchmark::State& state) {
        const auto took = Clock::now() - started_;
        cpu_ += threadCpuSeconds() - cpuStarted_;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    void report(benchmark::State& state) const {
        if (state.iterations() == 0) return;
        state.counters["main_cpu_us"] = cpu_ * 1e6 / static_cast<double>(state.iterations());
    }

private:
    Clock::time_point started_{};
    double cpuStarted_ = 0;
    double cpu_ = 0;
};

void BM_FloorInflateAndParse(benchmark::State& state) {
    const auto& frame = frameOf(static_cast<int>(state.range(0)));
    // The last value stays alive until the next is parsed, as the pipeline's
    // records keep theirs: freeing all of it first lets the heap shrink and
    // grow again on every run.
    std::optional<platform::Value> last;
    FramesApart apart;
    for (auto _ : state) {
        apart.start();
        auto inflated = Keelbase::uncompressZippedData(frame);
        auto value =
            platform::json::parse(std::string_view(reinterpret_cast<const char*>(inflated->data()), inflated->size()));
        benchmark::DoNotOptimize(value);
        last = std::move(value);
        apart.stop(state);
    }
    apart.report(state);
    state.SetLabel(kKindNames[state.range(0)]);
}
BENCHMARK(BM_FloorInflateAndParse)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(benchsupport::rounds(FramesApart::kFrames));

void BM_DetailFramePipeline(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    {
        // A context of its own: each run starts with a fresh stream client.
        platform::AppContext context;
        const Tradehall::ScopedMarketServiceHost host(std::make_shared<NoAddressHost>());
        auto stream = Tradehall::EXMarketService::shared();
        // Records need a socket; this one never connects.
        stream->connect("ws://placeholder.invalid/kline-api/ws");
        auto service = Tradehall::EXMarketKlineService::create();
        service->entity.symbol = "btcusdt";
        service->entity.price = "2";
        service->kcandleType = "1min";
        // The detail screen's base, shown, holds what the service asks for.
        Keelbase::ShownHolds screen;
        service->followFeed(screen.keep([&] { return service->holdDetail(); }));
        screen.show();
        service->bindSocketMessages();
        rx::DisposeBag bag;
        std::size_t published = 0;
        service->kLineHistroyDatas.subscribe([&](const auto&) { ++published; }).disposed(bag);
        service->tickPriceData.subscribe([&](const Tradehall::TickItem&) { ++published; }).disposed(bag);
        service->depthData.subscribe([&](const auto&) { ++published; }).disposed(bag);

        const std::vector<std::string> frame{benchfeed::bytesOf(frameOf(static_cast<int>(state.range(0))))};
        const bool page = state.range(0) == 2;
        FramesApart apart;
        for (auto _ : state) {
            // Each page arrives as a first page, so each one is merged and
            // published; the service takes a page only as the answer to its
            // own request, so each is asked for, as the chart does.
            service->originHistoryModel.data.clear();
            service->hasFinishAllHistory = false;
            if (page) service->requestKlineHistory();
            const std::size_t target = published + 1;
            apart.start();
            if (!benchfeed::handIn(stream->webSocket(), frame)) {
                state.SkipWithError("the stream decodes on the main queue");
                break;
            }
            if (!platform::RunLoop::runUntil([&] { return published >= target; }, 10)) {
                state.SkipWithError("nothing was published");
                break;
            }
            apart.stop(state);
        }
        apart.report(state);
        state.SetLabel(kKindNames[state.range(0)]);
        bag = rx::DisposeBag{};
        service.reset();
        stream->close();
    }
    platform::DispatchQueue::waitForBackgroundWork(10);
    platform::RunLoop::reset();
}
BENCHMARK(BM_DetailFramePipeline)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(benchsupport::rounds(FramesApart::kFrames));

const Tradehall::EXAppMarketVM& bigCatalogue() {
    static const std::shared_ptr<Tradehall::EXAppMarketVM> vm = [] {
        const std::string text = boost::json::serialize(
            ExchangeSim::Catalogue({.seed = 1, .coins = 1500, .quotes = 10, .pairs = 3000, .multiChainCoins = 300})
                .marketReply());
        auto made = Tradehall::EXAppMarketVM::create();
        made->setMarketModel(Tradehall::EXAppMarketModel::fromDictionary(*platform::json::parse(text)->object()));
        return made;
    }();
    return *vm;
}

void BM_FloorMeasureNames(benchmark::State& state) {
    const auto& vm = bigCatalogue();
    // The name as a row shows it: the show name's base and "/quote" in the
    // row's two fonts and colours, measured as the row measures it.
    const auto style = Tradehall::CoinDetailsNameStyle::catalogueStyle();
    for (auto _ : state) {
        double total = 0;
        for (const auto& pair : vm.marketList) {
            const auto shown = Keelbase::getCoinMapAttr(pair->showName, style.baseColor, style.baseFont,
                                                        style.quoteColor, style.quoteFont);
            total += platform::boundingRectLaidOutOnce(*shown, {std::numeric_limits<double>::max(), 14},
                                                       platform::NSStringDrawingUsesLineFragmentOrigin)
                         .size.width;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vm.marketList.size()));
}
BENCHMARK(BM_FloorMeasureNames)->Unit(benchmark::kMillisecond);

void BM_BuildZones(benchmark::State& state) {
    const auto& vm = bigCatalogue();
    const auto style = Tradehall::CoinDetailsNameStyle::catalogueStyle();
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto built = Tradehall::EXMarketsDataHandler::handleCoinZones(vm, style);
        rows = 0;
        for (const auto& [quote, lists] : built.first) {
            for (const auto& list : lists) rows += list.size();
        }
        benchmark::DoNotOptimize(rows);
    }
    if (rows == 0) state.SkipWithError("no rows were built");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
}
BENCHMARK(BM_BuildZones)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
