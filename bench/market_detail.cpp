// The pair detail screen's hot paths, each beside a floor measured in the
// same run:
// - one 150+150 depth frame from the stream through the view model to the
//   order-book page and the depth chart, beside only inflating and parsing
//   the same frame (aim: within 3x of the floor);
// - one ticker on a chart holding 1,000 bars, which sets the price marker and
//   redraws the chart, reported as a share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/marketdetail/EXKlineDetailDepthView.hpp"
#include "tradehall/marketdetail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/marketdetail/EXKlineDetailTableHeader.hpp"

namespace {

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

constexpr double kFrameBudgetMs = 1000.0 / 60;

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
BENCHMARK(BM_FloorInflateAndParseDepth)->Unit(benchmark::kMicrosecond);

void BM_DepthFrameToBothDepthPanes(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    // A context of its own: the stream client goes with the run.
    platform::AppContext context;
    auto stream = EXMarketService::shared();
    // A socket is needed to hold records; this one never connects.
    stream->connect("ws://placeholder.invalid/kline-api/ws");
    auto model = EXKlineDetailNewViewModel::create();
    model->entity = benchPair();
    model->restartKline();
    auto list = EXKlineDetailDepthView::create(model);
    list->setFrame({0, 0, 375, 21 * 30});
    list->layoutIfNeeded();
    list->tableView()->layoutIfNeeded();
    auto chart = EXKlineDepthView::create({0, 0, 375, 500});
    chart->layoutIfNeeded();
    rx::DisposeBag bag;
    // The depth chart takes the same points as the book.
    model->wsEventSubject
        .subscribe([&](const EXKlineSocketEvent& event) {
            if (const auto* depth = std::get_if<E::KLineDepth>(&event))
                chart->reloadDepth(depth->items, "43000.12", *model->entity, depth->maxAmount);
        })
        .disposed(bag);
    const auto& frame = depthFrame();
    for (auto _ : state) stream->handleBinaryFrame(frame);
    if (list->depthDatas[0].asks == "--" || chart->depthDatas.size() != 300) state.SkipWithError("no depth arrived");
    model->stopTimers();
    bag = rx::DisposeBag();
    platform::RunLoop::reset();
}
BENCHMARK(BM_DepthFrameToBothDepthPanes)->Unit(benchmark::kMicrosecond);

void BM_TickerWithThousandBarRedraw(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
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
