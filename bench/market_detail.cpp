// The pair detail screen's hot paths, each beside a floor measured in the
// same run:
// - one 150+150 depth frame from the stream, handed in as the socket's
//   thread hands it over and decoded off the main queue, through the view
//   model to the order-book page, beside only inflating and parsing the same
//   frame (aim: within 3x of the floor);
// - the depth chart's 5-second poll: its 150+150 snapshot mapped and drawn
//   into the chart, beside a bare parse of the same reply, also reported as
//   a share of a 16.7 ms frame (the program does it once every five seconds);
// - one ticker on a chart holding 1,000 bars, which sets the price marker and
//   redraws the chart, reported as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "bench/support/ProgramSeams.hpp"
#include "bench/support/StreamFeed.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/markets/detail/EXKlineDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"

namespace {

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

constexpr double kFrameBudgetMs = 1000.0 / 60;
// The larger side of the stream's book, which the view model keeps for the chart's scale.
constexpr float kBookMaximum = 37.5F;

const std::vector<std::uint8_t>& depthFrame() {
    static const auto frame = platform::Compression::gzip(benchframes::depthFrame(150));
    return frame;
}

CoinMapEntity benchPair() {
    CoinMapEntity pair;
    pair.symbol = "btcusdt";
    pair.name = "BTC/USDT";
    pair.price = "2";
    pair.volume = "4";
    return pair;
}

void BM_FloorInflateAndParseDepth(benchmark::State& state) {
    const auto& frame = depthFrame();
    for (auto _ : state) {
        auto inflated = platform::Compression::inflate(frame);
        auto value = platform::json::parse(
            std::string_view(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size()));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorInflateAndParseDepth)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DepthFrameToTheBookPage(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    {
        // A context of its own: the stream client goes with the run.
        platform::AppContext context;
        benchsupport::installProgramSeams();
        auto stream = EXMarketService::shared();
        // A socket is needed to hold records; this one never connects.
        stream->connect("ws://placeholder.invalid/kline-api/ws");
        auto model = EXKlineDetailNewViewModel::create();
        model->entity = benchPair();
        // The detail screen's base, shown: it holds the pair's feed.
        Keelbase::ShownHolds screen;
        model->wsService->followFeed(screen.keep([&] { return model->wsService->holdDetail(); }));
        model->restartKline();
        screen.show();
        auto list = EXKlineDetailDepthView::create(model);
        list->setFrame({0, 0, 375, 21 * 30});
        list->layoutIfNeeded();
        list->tableView()->layoutIfNeeded();
        rx::DisposeBag bag;
        std::size_t books = 0;
        model->wsEventSubject
            .subscribe([&](const EXKlineSocketEvent& event) {
                if (std::holds_alternative<E::KLineDepth>(event)) ++books;
            })
            .disposed(bag);
        const std::vector<std::string> frame{benchfeed::bytesOf(depthFrame())};
        for (auto _ : state) {
            const std::size_t target = books + 1;
            if (!benchfeed::handIn(stream->webSocket(), frame)) {
                state.SkipWithError("the stream decodes on the main queue");
                break;
            }
            if (!platform::RunLoop::runUntil([&] { return books >= target; }, 10)) {
                state.SkipWithError("no depth arrived");
                break;
            }
        }
        if (list->depthDatas[0].asks == "--") state.SkipWithError("the book page shows no depth");
        model->stopTimers();
        bag = rx::DisposeBag();
        stream->close();
    }
    platform::DispatchQueue::waitForBackgroundWork(10);
    platform::RunLoop::reset();
}
BENCHMARK(BM_DepthFrameToTheBookPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The depth chart's snapshot as the exchange answers its poll: 150 levels a
// side, each with its running total.
const std::string& depthMapReply() {
    static const std::string body = [] {
        std::string asks, buys;
        for (int i = 0; i < 150; ++i) {
            if (i) asks += ",", buys += ",";
            const std::string total = benchframes::fixedText((i + 1) * 0.25, 4);
            asks += "[\"" + benchframes::fixedText(27000.5 + i * 0.5, 2) + "\",\"0.2500\",\"" + total + "\"]";
            buys += "[\"" + benchframes::fixedText(27000.0 - i * 0.5, 2) + "\",\"0.2500\",\"" + total + "\"]";
        }
        return R"({"code":"0","msg":"suc","data":{"asks":[)" + asks + R"(],"buys":[)" + buys +
               R"(],"middle":27000.25,"time":"1700000000123"}})";
    }();
    return body;
}

void BM_FloorParseDepthMap(benchmark::State& state) {
    for (auto _ : state) {
        auto value = platform::json::parse(depthMapReply());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseDepthMap)->Unit(benchmark::kMicrosecond);

void BM_DepthMapPollToTheChart(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    {
        platform::AppContext context;
        benchsupport::installProgramSeams();
        auto chart = EXKlineDepthView::create({0, 0, 375, 500});
        chart->layoutIfNeeded();
        const CoinMapEntity pair = benchPair();
        MapOptions quiet;
        quiet.showToast = false;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            NetResponse reply;
            reply.statusCode = 200;
            reply.body = depthMapReply();
            mapModel<EXKlineDepthModel>(rx::Single<NetResponse>::just(reply), quiet)
                .subscribe(
                    [&](const EXKlineDepthModel& model) {
                        chart->reloadDepth(EXMarketKlineService::depthChartItems(model),
                                           EXMarketKlineService::middlePriceText(model.middle, pair), pair,
                                           kBookMaximum);
                    },
                    [](const rx::Error&) {});
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (state.iterations() > 0)
            state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
        if (chart->depthDatas.size() != 300) state.SkipWithError("the chart holds no snapshot");
    }
    platform::RunLoop::reset();
}
BENCHMARK(BM_DepthMapPollToTheChart)->Unit(benchmark::kMicrosecond);

void BM_TickerWithThousandBarRedraw(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    benchsupport::installProgramSeams();
    auto header = EXKlineDetailTableHeader::create(benchPair());
    header->setFrame({0, 0, 375, EXKlineDetailTableHeader::kHeight});
    header->layoutIfNeeded();
    std::vector<KLineChartItem> bars;
    for (int i = 0; i < 1000; ++i) {
        KLineChartItem bar;
        bar.setId(1700000000 + i * 60);
        bar.close = 43000 + (i % 37) * 3.5;
        bar.setOpen(43000 + (i % 23) * 4.0);
        bar.high = 43200;
        bar.low = 42900;
        bar.vol = 5 + i % 11;
        bars.push_back(bar);
    }
    header->klineView()->replaceBars(bars);
    TickItem tick;
    tick.high = "43200";
    tick.low = "42900";
    tick.vol = "12345.6";
    tick.setRose("0.0123");
    int i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        tick.close = std::to_string(43000 + (i++ % 50)) + ".25";
        header->updateTicker(tick);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0)
        state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
    platform::RunLoop::reset();
}
BENCHMARK(BM_TickerWithThousandBarRedraw)->Unit(benchmark::kMicrosecond);

// The floor of the redraw: the same 1,000 bars read through the chart's
// questions, without building layers.
void BM_FloorReadThousandBars(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    auto header = EXKlineDetailTableHeader::create(benchPair());
    auto& host = *header->klineView();
    std::vector<KLineChartItem> bars(1000);
    for (int i = 0; i < 1000; ++i) bars[static_cast<std::size_t>(i)].setId(1700000000 + i * 60);
    host.kLineDatas = bars;
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 1000; ++i) sum += host.kLineChartValueForPointAtIndex(*host.chartsView, i)->closePrice;
        benchmark::DoNotOptimize(sum);
    }
    platform::RunLoop::reset();
}
BENCHMARK(BM_FloorReadThousandBars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
