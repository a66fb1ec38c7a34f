// One 3-second flush of a 500-row zone page with a waiting ticker for every
// pair, plus one review reply carrying all of them, each re-binding the
// visible cells as the program does. Beside it the floor: the decimal formats
// the same row updates make, called bare, and the texts of both re-bindings
// set on as many plain labels. The flush's cost over the floor is what the
// list adds: coalescing, matching, the live re-sort, the review's mapping and
// the cell binding.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RunCost.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace {

constexpr int kFlushRows = 500;
// Rows a 812-point screen shows at 56 points a row.
constexpr int kVisibleRows = 14;
// Decimal formats one row update makes: amount, high, low, open, the padded
// close, the volume, its abbreviation (the one division it needs and its
// format) and the fiat value.
constexpr int kFormatsPerUpdate = 9;
// Texts a re-bound row shows: name, volume line, fiat value, price, change.
constexpr int kTextsPerRow = 5;
// The flush and the review reply each re-bind the visible rows.
constexpr int kRebindings = 2;

std::string flushPair(int i) {
    return "c" + std::to_string(i) + "usdt";
}

std::string flushPrice(int i, int round) {
    return std::to_string(100 + (i * 37 + round * 11) % 900) + "." + std::to_string(10000 + (i * 7 + round) % 90000);
}

platform::Value::Object flushTick(int i, int round) {
    platform::Value::Object tick;
    tick.set("amount", platform::Value(std::to_string(1000 + i) + ".123456"));
    tick.set("close", platform::Value(flushPrice(i, round)));
    tick.set("high", platform::Value(flushPrice(i, round + 1)));
    tick.set("low", platform::Value(flushPrice(i, round + 2)));
    tick.set("open", platform::Value(flushPrice(i, round + 3)));
    tick.set("rose", platform::Value("0.0" + std::to_string((i + round) % 90 + 10)));
    tick.set("vol", platform::Value(std::to_string(2500000 + i * 1000) + ".5"));
    return tick;
}

struct FlushScene {
    std::shared_ptr<Tradehall::EXMarketListVc> page;
    // Two rounds of tickers, so each flush moves prices and the order.
    std::vector<std::vector<std::pair<std::string, Tradehall::EXTickerModel>>> rounds;
    platform::Value::Object review;
};

FlushScene& flushScene() {
    static FlushScene* scene = [] {
        platform::RunLoop::adoptCurrentThread();
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("market-list"));
        Tradehall::EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "7.1"})")->object();
        auto* s = new FlushScene;
        Tradehall::CoinDetailsList zone;
        for (int i = 0; i < kFlushRows; ++i) {
            auto row = Tradehall::CoinDetailsEntity::create();
            row->symbol = flushPair(i);
            row->name = "C" + std::to_string(i) + "/USDT";
            row->precision = 4;
            row->volprecision = 2;
            zone.push_back(row);
        }
        s->page = Tradehall::EXMarketListVc::create();
        s->page->setSymbol("USDT");
        s->page->view()->setFrame({0, 0, 375, 45 + kVisibleRows * 56});
        s->page->bindMarketsAndZone({zone}, {Tradehall::EXCoinZoneType::main});
        s->page->model.setSortType(Tradehall::EXMarketSortType::priceDown);
        s->page->marketListTable()->reloadData();
        s->page->viewWillAppear(false);
        s->page->marketListTable()->layoutIfNeeded();
        // Marked before the first layout: the flush finds the rows on screen itself.
        s->page->model.subIdxPaths.clear();
        for (int round = 0; round < 2; ++round) {
            auto& tickers = s->rounds.emplace_back();
            for (int i = 0; i < kFlushRows; ++i) {
                tickers.emplace_back(flushPair(i),
                                     Tradehall::EXTickerModel::fromDictionary(platform::Value(flushTick(i, round))));
            }
        }
        for (int i = 0; i < kFlushRows; ++i) s->review.set(flushPair(i), platform::Value(flushTick(i, 5)));
        return s;
    }();
    return *scene;
}

// The figures a visible row shows now, read off its cell.
std::vector<std::string> shownFigures(Tradehall::EXMarketListVc& page) {
    std::vector<std::string> texts;
    for (int row = 0; row < kVisibleRows; ++row) {
        auto cell = std::dynamic_pointer_cast<Tradehall::HomePageTC>(
            page.marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
        if (cell) texts.push_back(cell->priceLabel()->text());
    }
    return texts;
}

void BM_FlushZoneWithReviewFrame(benchmark::State& state) {
    auto& scene = flushScene();
    auto& page = *scene.page;
    std::size_t round = 0;
    int changedOnScreen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto before = shownFigures(page);
        state.ResumeTiming();
        for (const auto& [pair, ticker] : scene.rounds[round]) page.receiveTicker(pair, ticker);
        page.flush();
        page.applyReview(scene.review);
        state.PauseTiming();
        const auto after = shownFigures(page);
        for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) changedOnScreen += after[i] != before[i];
        round ^= 1;
        state.ResumeTiming();
    }
    if (page.model.subIdxPaths.size() < kVisibleRows) state.SkipWithError("the page shows fewer rows than a screen");
    state.counters["row_updates"] = 2 * kFlushRows;
    state.counters["shown_rows_changed"] = benchmark::Counter(changedOnScreen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FlushZoneWithReviewFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchcost::fastest);

// Floor: the decimal formats of the same 1,000 row updates, called bare, and
// the texts of the visible rows, twice, set on as many plain labels.
void BM_FloorFormatsAndRowTexts(benchmark::State& state) {
    auto& scene = flushScene();
    std::vector<std::string> texts;
    for (const auto& [pair, ticker] : scene.rounds[0]) {
        for (const auto* text : {&ticker.amount, &ticker.close, &ticker.high, &ticker.low, &ticker.open, &ticker.vol,
                                 &ticker.close, &ticker.high, &ticker.vol}) {
            texts.push_back(*text);
        }
    }
    std::vector<std::shared_ptr<platform::UILabel>> labels;
    for (int i = 0; i < kRebindings * kVisibleRows * kTextsPerRow; ++i) labels.push_back(platform::UILabel::create());
    // Two sets of row texts, so each pass changes every label.
    std::vector<std::vector<std::string>> rowTexts(2);
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < kRebindings * kVisibleRows; ++row) {
            const auto& ticker = scene.rounds[static_cast<std::size_t>(round)][static_cast<std::size_t>(row)].second;
            for (const auto* text : {&ticker.vol, &ticker.close, &ticker.amount, &ticker.showRose}) {
                rowTexts[static_cast<std::size_t>(round)].push_back(*text);
            }
            rowTexts[static_cast<std::size_t>(round)].push_back("C" + std::to_string(row) + "/USDT");
        }
    }
    std::size_t round = 0;
    for (auto _ : state) {
        for (int update = 0; update < 2; ++update) {
            for (const auto& text : texts) {
                auto formatted = Keelbase::DecimalString(text, 4);
                benchmark::DoNotOptimize(formatted);
            }
        }
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(rowTexts[round][i]);
        round ^= 1;
    }
    state.counters["formats"] = 2 * kFlushRows * kFormatsPerUpdate;
    state.counters["labels"] = kRebindings * kVisibleRows * kTextsPerRow;
}
BENCHMARK(BM_FloorFormatsAndRowTexts)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", benchcost::fastest);

}  // namespace

BENCHMARK_MAIN();
