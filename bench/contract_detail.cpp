// The contract detail screen's hot paths, each beside a floor measured in
// the same run:
// (a) one 150+150 depth frame of the contract stream decoded and turned into
//     the 20 order-book rows with their running totals, beside only
//     inflating and parsing the same frame (aim: within 1.5x of the floor);
// (b) a history page merged by the K-line service and the chart reloaded at
//     300, 3,000 and 6,000 bars, beside the chart engine's indicators alone
//     over the same bars (aim: within 1.5x), and one live bar merged and
//     redrawn at 3,000 bars, reported as a share of a 16.7 ms frame;
// (c) the user's 200 past orders marked on 3,000 candles, beside one binary
//     search of the candles per order (aim: within 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/MarketFrameTexts.hpp"
#include "keelbase/foundation/StreamChannels.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXSContractKLineService.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/marketdetail/EXSTransactionRows.hpp"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr std::size_t kCap = 32u * 1024u * 1024u;

const std::vector<std::uint8_t>& contractDepthFrame() {
    static const auto frame = platform::Compression::gzip(benchframes::depthFrame(150));
    return frame;
}

void BM_FloorInflateAndParseContractDepth(benchmark::State& state) {
    const auto& frame = contractDepthFrame();
    for (auto _ : state) {
        auto inflated = platform::Compression::inflate(frame);
        auto value = platform::json::parse(
            std::string_view(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size()));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorInflateAndParseContractDepth)->Unit(benchmark::kMicrosecond);

void BM_ContractDepthFrameToTheBookRows(benchmark::State& state) {
    const auto& frame = contractDepthFrame();
    Swap::EXSContractDepthBook book;
    for (auto _ : state) {
        auto decoded = Keelbase::decodeStreamFrame(frame, kCap);
        const auto depth = Swap::EXSContractWsDepthModel::fromDictionary(*decoded, false);
        book.handleDepth(depth.depthDatas, depth.depthMaxAmount, 2, 4);
        benchmark::DoNotOptimize(book.rows.data());
    }
}
BENCHMARK(BM_ContractDepthFrameToTheBookRows)->Unit(benchmark::kMicrosecond);

std::vector<Swap::EXSKLineChartItem> contractBars(int count, std::int64_t firstId, unsigned seed = 7) {
    std::vector<Swap::EXSKLineChartItem> bars;
    double price = 100;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double step = (static_cast<int>((seed >> 16) % 200) - 98) / 100.0;
        Swap::EXSKLineChartItem bar;
        bar.setId(firstId + static_cast<std::int64_t>(i) * 60);
        bar.close = price + step;
        bar.setOpen(price);
        bar.high = std::max(price, price + step) + 0.3;
        bar.low = std::min(price, price + step) - 0.3;
        bar.vol = 100 + (seed >> 4) % 900;
        bars.push_back(bar);
        price += step;
    }
    return bars;
}

Swap::COChartItems chartItemsOf(const std::vector<Swap::EXSKLineChartItem>& bars) {
    Swap::COChartItems items;
    for (const auto& bar : bars) {
        auto item = std::make_shared<Swap::COChartItem>();
        item->time = bar.time;
        item->openPrice = bar.open();
        item->closePrice = bar.close;
        item->highPrice = bar.high;
        item->lowPrice = bar.low;
        item->vol = bar.vol;
        items.push_back(item);
    }
    return items;
}

void BM_FloorIndicatorsOverTheBars(benchmark::State& state) {
    const auto style = Swap::EXCOKlineStyle::normalStyle(true);
    const auto bars = contractBars(static_cast<int>(state.range(0)), 1'700'000'000);
    const auto items = chartItemsOf(bars);
    for (auto _ : state) {
        auto computed = items;
        for (const auto& algorithm : style->algorithms) computed = algorithm->handleAlgorithm(std::move(computed), 1);
        benchmark::DoNotOptimize(computed.data());
    }
}
BENCHMARK(BM_FloorIndicatorsOverTheBars)->Arg(300)->Arg(3000)->Arg(6000)->Unit(benchmark::kMicrosecond);

// The newest page the service takes first, then the older pages in front,
// handed to the chart as the detail screen does: a first page shows the
// newest bars, an older one shifts the window by the bars put in front.
void BM_HistoryPageMergedAndTheChartReloaded(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    const int total = static_cast<int>(state.range(0));
    const std::int64_t first = 1'700'000'000;
    const auto older = contractBars(300, first);
    const auto held = contractBars(total - 300, first + 300 * 60);
    // A first page replaces another interval's bars, so it never finds the
    // chart already showing it: two intervals' first pages take turns.
    const auto otherInterval = contractBars(300, first + 7, 11);
    bool other = false;
    auto view = Swap::EXCOKLineView::create(Swap::EXCOKlineStyle::normalStyle(true));
    view->setFrame({0, 0, 375, 429});
    auto& chart = *view->chartsView;
    auto service = std::make_shared<Swap::EXSContractKLineService>();
    rx::DisposeBag bag;
    service->kLineHistroyDatas
        .subscribe([&](const Swap::EXSKLineHistoryPage& page) {
            view->kLineDatas = *page.bars;
            if (page.olderPage) {
                const int from = chart.rangeFrom, to = chart.rangeTo;
                chart.rangeFrom = from + service->lastPrependedCount;
                chart.rangeTo = to + service->lastPrependedCount;
                chart.range = std::max(1, to - from);
                chart.reloadData(Swap::COChartViewScrollPosition::none, true);
            } else {
                chart.reloadData(Swap::COChartViewScrollPosition::end, true);
            }
        })
        .disposed(bag);
    // Timed by hand: pausing the library's timer reads the CPU clock, a
    // system call on this kind of machine, and half of each pair would land
    // inside the page's time.
    for (auto _ : state) {
        service->originHistoryModel.data = held;
        service->hasFinishAllHistory = false;
        // The first page of an interval when nothing is held, else the
        // previous one, asked for when the user has scrolled to the oldest bar.
        if (held.empty()) {
            service->getKlineHistory(false);
        } else {
            view->kLineDatas = held;
            chart.reloadData(Swap::COChartViewScrollPosition::top, true);
            service->wsHistoryKLinePre();
        }
        Swap::EXCOKlineModel page;
        page.data = held.empty() && (other = !other) ? otherInterval : older;
        const auto start = std::chrono::steady_clock::now();
        service->handleHistoryLine(std::move(page));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_HistoryPageMergedAndTheChartReloaded)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LiveBarRedrawAt3000(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    auto view = Swap::EXCOKLineView::create(Swap::EXCOKlineStyle::normalStyle(true));
    view->setFrame({0, 0, 375, 429});
    view->kLineDatas = contractBars(3000, 1'700'000'000);
    view->chartsView->reloadData(Swap::COChartViewScrollPosition::end, true);
    auto live = view->kLineDatas.back();
    double total = 0;
    for (auto _ : state) {
        live.close += 0.01;
        const auto start = std::chrono::steady_clock::now();
        view->appendData(live);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frameShare"] = total / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_LiveBarRedrawAt3000)->Unit(benchmark::kMicrosecond);

// Orders spread over the candles, a third of them closing.
std::vector<Swap::EXContractOrderModel> pastOrders(const std::vector<Swap::EXSKLineChartItem>& bars, int count) {
    std::vector<Swap::EXContractOrderModel> orders;
    const std::int64_t span = bars.back().time - bars.front().time;
    for (int i = 0; i < count; ++i) {
        Swap::EXContractOrderModel order;
        order.created_at = std::to_string((bars.front().time + span * i / count + 7) * 1000 + 250);
        order.side = i % 3 ? Swap::BTContractOrderWay::buy_OpenLong : Swap::BTContractOrderWay::sell_CloseLong;
        orders.push_back(order);
    }
    return orders;
}

void BM_FloorOneSearchPerOrder(benchmark::State& state) {
    const auto bars = contractBars(3000, 1'700'000'000);
    const auto orders = pastOrders(bars, 200);
    std::vector<std::int64_t> times;
    for (const auto& order : orders) times.push_back(std::stoll(order.created_at) / 1000);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::int64_t t : times) {
            auto at = std::upper_bound(bars.begin(), bars.end(), t,
                                       [](std::int64_t v, const Swap::EXSKLineChartItem& bar) { return v < bar.time; });
            found += static_cast<std::size_t>(at - bars.begin());
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FloorOneSearchPerOrder)->Unit(benchmark::kMicrosecond);

void BM_PastOrderMarksOver3000Bars(benchmark::State& state) {
    auto bars = contractBars(3000, 1'700'000'000);
    const auto orders = pastOrders(bars, 200);
    for (auto _ : state) {
        Swap::exsMarkOrderBars(orders, "1min", bars);
        benchmark::DoNotOptimize(bars.data());
    }
}
BENCHMARK(BM_PastOrderMarksOver3000Bars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
