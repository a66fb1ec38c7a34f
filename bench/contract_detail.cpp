// The contract detail screen's hot paths, each beside a floor measured in
// the same run:
// (a) one 150+150 depth frame of the contract stream decoded and turned into
//     the 20 order-book rows with their running totals, beside only
//     inflating and parsing the same frame (aim: within 1.5x of the floor);
// (b) a history page merged by the K-line service and the chart reloaded at
//     300, 3,000 and 6,000 bars, beside the chart engine's indicators alone
//     over the same bars (aim: within 1.5x), also with the two in turns in
//     one benchmark, and one live bar merged and redrawn at 3,000 bars,
//     reported as a share of a 16.7 ms frame;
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
constexpr std::int64_t kFirstBar = 1'700'000'000;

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

// The chart engine's indicators alone, over a copy of the same bars each time.
class IndicatorsFloor {
public:
    explicit IndicatorsFloor(int count)
        : style_(Swap::EXCOKlineStyle::normalStyle(true)), items_(chartItemsOf(contractBars(count, kFirstBar))) {}
    void run() {
        auto computed = items_;
        for (const auto& algorithm : style_->algorithms) computed = algorithm->handleAlgorithm(std::move(computed), 1);
        benchmark::DoNotOptimize(computed.data());
    }

private:
    Swap::COKLineChartStylePtr style_;
    Swap::COChartItems items_;
};

void BM_FloorIndicatorsOverTheBars(benchmark::State& state) {
    IndicatorsFloor floor(static_cast<int>(state.range(0)));
    for (auto _ : state) floor.run();
}
BENCHMARK(BM_FloorIndicatorsOverTheBars)->Arg(300)->Arg(3000)->Arg(6000)->Unit(benchmark::kMicrosecond);

// The newest page the service takes first, then the older pages in front,
// handed to the chart as the detail screen does: a first page shows the
// newest bars, an older one shifts the window by the bars put in front.
class HistoryPagePath {
public:
    explicit HistoryPagePath(int total)
        : older_(contractBars(300, kFirstBar)),
          held_(contractBars(total - 300, kFirstBar + 300 * 60)),
          // A first page replaces another interval's bars, so it never finds
          // the chart already showing it: two intervals' first pages take turns.
          otherInterval_(contractBars(300, kFirstBar + 7, 11)),
          view_(Swap::EXCOKLineView::create(Swap::EXCOKlineStyle::normalStyle(true))),
          service_(std::make_shared<Swap::EXSContractKLineService>()) {
        view_->setFrame({0, 0, 375, 429});
        service_->kLineHistroyDatas
            .subscribe([this](const Swap::EXSKLineHistoryPage& page) {
                auto& chart = *view_->chartsView;
                view_->kLineDatas = *page.bars;
                if (page.olderPage) {
                    const int from = chart.rangeFrom, to = chart.rangeTo;
                    chart.rangeFrom = from + service_->lastPrependedCount;
                    chart.rangeTo = to + service_->lastPrependedCount;
                    chart.range = std::max(1, to - from);
                    chart.reloadData(Swap::COChartViewScrollPosition::none, true);
                } else {
                    chart.reloadData(Swap::COChartViewScrollPosition::end, true);
                }
            })
            .disposed(bag_);
    }

    // One page handled; returns its seconds. Timed by hand: pausing the
    // library's timer reads the CPU clock, a system call on this kind of
    // machine, and half of each pair would land inside the page's time.
    double run() {
        service_->originHistoryModel.data = held_;
        service_->hasFinishAllHistory = false;
        // The first page of an interval when nothing is held, else the
        // previous one, asked for when the user has scrolled to the oldest bar.
        if (held_.empty()) {
            service_->getKlineHistory(false);
        } else {
            view_->kLineDatas = held_;
            view_->chartsView->reloadData(Swap::COChartViewScrollPosition::top, true);
            service_->wsHistoryKLinePre();
        }
        Swap::EXCOKlineModel page;
        page.data = held_.empty() && (other_ = !other_) ? otherInterval_ : older_;
        const auto start = std::chrono::steady_clock::now();
        service_->handleHistoryLine(std::move(page));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    const std::vector<Swap::EXSKLineChartItem> older_, held_, otherInterval_;
    bool other_ = false;
    std::shared_ptr<Swap::EXCOKLineView> view_;
    std::shared_ptr<Swap::EXSContractKLineService> service_;
    rx::DisposeBag bag_;
};

void BM_HistoryPageMergedAndTheChartReloaded(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    HistoryPagePath path(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(path.run());
}
BENCHMARK(BM_HistoryPageMergedAndTheChartReloaded)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The page and the floor in turns, one of each an iteration. This machine
// drifts between speeds for seconds at a time, so two benchmarks run one
// after the other can each land in a different one; taking turns puts both
// sides in every stretch. Reports the medians of both and their ratio.
void BM_HistoryPageInTurnsWithTheIndicators(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    const int total = static_cast<int>(state.range(0));
    HistoryPagePath path(total);
    IndicatorsFloor floor(total);
    std::vector<double> pathTimes, floorTimes;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        floor.run();
        floorTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pathTimes.push_back(path.run());
        state.SetIterationTime(pathTimes.back());
    }
    const double pathMedian = median(std::move(pathTimes)), floorMedian = median(std::move(floorTimes));
    state.counters["path_us"] = pathMedian * 1e6;
    state.counters["floor_us"] = floorMedian * 1e6;
    state.counters["ratio"] = floorMedian > 0 ? pathMedian / floorMedian : 0;
}
BENCHMARK(BM_HistoryPageInTurnsWithTheIndicators)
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
    view->kLineDatas = contractBars(3000, kFirstBar);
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
    const auto bars = contractBars(3000, kFirstBar);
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
    auto bars = contractBars(3000, kFirstBar);
    const auto orders = pastOrders(bars, 200);
    for (auto _ : state) {
        Swap::exsMarkOrderBars(orders, "1min", bars);
        benchmark::DoNotOptimize(bars.data());
    }
}
BENCHMARK(BM_PastOrderMarksOver3000Bars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
