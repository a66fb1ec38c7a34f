// The home page's price pipeline and its index. (a) A ticker frame into the
// 2-second buffer, at 1,000 and 20,000 frames a second over 500 pairs with
// 50 on the page, beside the floor of the work any buffer of the page must
// do for a frame: its pair looked up in a plain hash map of the page's
// pairs, and a page pair's seven figures written in.
// (b) The home tab's whole 2-second tick in the running program, as its
// timer runs it: the cycle's tickers applied to every row of the page, the
// shown ranking page's update (its rows re-sorted, re-bound and moved) and
// the header pairs' cards, then laid out; beside, in turns within one
// benchmark, the floor of the same work done the plain way
// (bench/support/HomeFloor.hpp): each row's price written into a plain
// record, and the shown page's and the header's figures made by the
// kit's plain decimal texts, the page stably sorted, each figure set on a plain
// label and each row moved by its frame. (c) Parse, map,
// price-free cache copy and the service's kept model of a ~300 KB index
// beside a bare parse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/HomeFloor.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/CALayer.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/EXHomeLivePrices.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"

namespace {

constexpr int kPairs = 500;
constexpr int kOnPage = 50;

std::string benchPair(int i) {
    return "c" + std::to_string(i) + "usdt";
}

// Every figure of a stream ticker moves on each push, as the exchange's do.
Tradehall::EXTickerModel benchTick(int i, int round) {
    Tradehall::EXTickerModel tick;
    const auto price = [&](int step) { return std::to_string(100 + (i * 37 + round * 11 + step) % 900) + ".1234"; };
    tick.close = price(0);
    tick.open = price(3);
    tick.high = price(7);
    tick.low = price(1);
    tick.rose = "0.0" + std::to_string((i + round) % 90 + 10);
    tick.vol = std::to_string(1000 + (i * 53 + round * 17) % 90000) + ".5317";
    tick.amount = std::to_string(100000 + (i * 71 + round * 13) % 9000000) + ".0421";
    tick.didFinishMapping();
    return tick;
}

// The 50 pairs the page's rows show, as the page names them to its buffer.
std::vector<std::string> benchPagePairs() {
    std::vector<std::string> pairs;
    for (int i = 0; i < kOnPage; ++i) pairs.push_back(benchPair(i));
    return pairs;
}

// Frames of all 500 pairs in turn, as the stream carries them for every
// screen; the 2-second take is part of the path, spread over the frames of
// a cycle at the argument's frames a second.
void BM_TickerFrameIntoBuffer(benchmark::State& state) {
    std::vector<std::string> pairs;
    std::vector<Tradehall::EXTickerModel> ticks;
    for (int i = 0; i < kPairs; ++i) {
        pairs.push_back(benchPair(i));
        ticks.push_back(benchTick(i, 0));
    }
    Tradehall::EXHomeTickerBuffer buffer;
    buffer.keepOnly(benchPagePairs());
    const auto framesPerCycle = 2 * state.range(0);
    std::int64_t inCycle = 0;
    std::size_t taken = 0;
    int i = 0;
    for (auto _ : state) {
        buffer.receive(pairs[static_cast<std::size_t>(i)], ticks[static_cast<std::size_t>(i)]);
        i = (i + 1) % kPairs;
        if (++inCycle == framesPerCycle) {
            inCycle = 0;
            taken += buffer.take().size();
        }
    }
    benchmark::DoNotOptimize(taken);
}
BENCHMARK(BM_TickerFrameIntoBuffer)->Arg(1000)->Arg(20000);

// The same frames of all 500 pairs: the 450 no row shows are dropped at
// the lookup, the page's take the figures a row takes.
void BM_FloorPageFiguresIntoHashMap(benchmark::State& state) {
    struct Figures {
        std::string amount, close, high, low, open, rose, vol;
    };
    std::vector<std::string> pairs;
    std::vector<Tradehall::EXTickerModel> ticks;
    for (int i = 0; i < kPairs; ++i) {
        pairs.push_back(benchPair(i));
        ticks.push_back(benchTick(i, 0));
    }
    std::unordered_map<std::string, Figures> page;
    for (const auto& pair : benchPagePairs()) page.try_emplace(pair);
    int i = 0;
    for (auto _ : state) {
        const auto at = page.find(pairs[static_cast<std::size_t>(i)]);
        if (at != page.end()) {
            const auto& tick = ticks[static_cast<std::size_t>(i)];
            auto& row = at->second;
            row.amount = tick.amount;
            row.close = tick.close;
            row.high = tick.high;
            row.low = tick.low;
            row.open = tick.open;
            row.rose = tick.rose;
            row.vol = tick.vol;
        }
        i = (i + 1) % kPairs;
    }
    benchmark::DoNotOptimize(page.size());
}
BENCHMARK(BM_FloorPageFiguresIntoHashMap);

double benchMedian(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The home tab of the program as `main` starts it, against the local
// exchange, with the home index the exchange serves: its page of pairs, the
// shown ranking page and the header, and the floor's plain rows of the same
// pairs in a view of their own behind the screen in the same window.
struct TickScene {
    benchprogram::RunningProgram program;
    std::shared_ptr<Tradehall::EXHomepageVc> home;
    // Every pair on the page, with its tickers of two rounds.
    std::vector<std::string> pairs;
    std::vector<std::vector<Tradehall::EXTickerModel>> rounds;
    std::vector<benchhome::FloorTickers> floorRounds;
    // The floor: a record per row of the page, the shown page and the header cards.
    struct Record {
        std::string symbol, close;
    };
    std::vector<Record> records;
    std::shared_ptr<platform::UIView> floorHost;
    std::unique_ptr<benchhome::RankingPage> ranking;
    std::vector<benchhome::Row> header;
    std::string problem;

    TickScene() {
        program.pumpUntil([&] { return (home = findHome()) && !home->homePageModel.home_recommend_list.empty(); }, 20);
        if (!home) {
            problem = "no home page";
            return;
        }
        program.pump(1);
        const auto& model = home->homePageModel;
        const auto ranked = static_cast<std::size_t>(home->rankIdx);
        if (ranked >= model.home_recommend_list.size()) {
            problem = "no ranking page is selected";
            return;
        }
        // Scrolled as a user scrolls to the ranking, unless it shows already:
        // to its foot, so that as much as fits above stays in view.
        if (!rankingShown()) {
            const auto at = std::find(home->pages.begin(), home->pages.end(), Tradehall::EXHomePageCellTypes::ranking);
            if (at != home->pages.end())
                home->mainTable->scrollToRowAtIndexPath(
                    platform::NSIndexPath::indexPathForRow(static_cast<int>(at - home->pages.begin()), 0),
                    platform::UITableViewScrollPosition::bottom, false);
            program.pump(1);
        }
        if (!rankingShown()) {
            problem = "the ranking page is not on screen";
            return;
        }
        for (const auto& list : model.home_recommend_list)
            for (const auto& row : list.list) addRow(*row);
        for (const auto& row : model.header_symbol) addRow(*row);
        for (int round = 0; round < 2; ++round) {
            auto& ticks = rounds.emplace_back();
            Tradehall::EXHomeTickers shared;
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                ticks.push_back(benchTick(static_cast<int>(i), round));
                shared.emplace(pairs[i], Tradehall::EXHomeRawTicker::of(ticks.back()));
            }
            floorRounds.push_back(benchhome::byValue(shared));
        }
        const auto windows = platform::UIApplication::shared().windows();
        floorHost = platform::UIView::create({0, 0, 375, 812});
        windows.front()->insertSubview(floorHost, 0);
        const auto& list = model.home_recommend_list[ranked];
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& row : list.list) shown.emplace_back(row->symbol, row->name);
        ranking = std::make_unique<benchhome::RankingPage>(*floorHost, shown, benchhome::orderOfList(list.key));
        // The header's cards take their figures where they are on screen, as the tick's do.
        if (headerShown())
            for (const auto& row : model.header_symbol)
                header.push_back(benchhome::makeRow(*floorHost, row->symbol, benchhome::quoteOf(row->name), false));
    }

    // The home tab's screen, under its navigation controller if it has one.
    std::shared_ptr<Tradehall::EXHomepageVc> findHome() const {
        const auto bar = program.tabs();
        if (!bar) return nullptr;
        for (const auto& tab : bar->viewControllers()) {
            if (auto home = std::dynamic_pointer_cast<Tradehall::EXHomepageVc>(tab)) return home;
            if (auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(tab);
                nav && !nav->viewControllers().empty())
                if (auto home = std::dynamic_pointer_cast<Tradehall::EXHomepageVc>(nav->viewControllers().front()))
                    return home;
        }
        return nullptr;
    }

    void addRow(const Tradehall::EXHomeTicker& row) {
        if (std::find(pairs.begin(), pairs.end(), row.symbol) == pairs.end()) pairs.push_back(row.symbol);
        records.push_back({row.symbol, {}});
    }

    bool rankingShown() const {
        for (const auto& cell : home->mainTable->visibleCells())
            if (std::dynamic_pointer_cast<Tradehall::EXRankingContainerCell>(cell)) return true;
        return false;
    }

    bool headerShown() const {
        for (const auto& cell : home->mainTable->visibleCells())
            if (std::dynamic_pointer_cast<Tradehall::EXHomeRuvoCell>(cell)) return true;
        return false;
    }

    void feed(std::size_t round) {
        for (std::size_t i = 0; i < pairs.size(); ++i) home->tickerReceiver.receive(pairs[i], rounds[round][i]);
    }

    void tick() {
        home->applyBufferedTickers();
        home->view()->layoutIfNeeded();
    }

    void floorTick(std::size_t round) {
        const auto& tickers = floorRounds[round];
        for (auto& record : records) {
            const auto found = tickers.find(record.symbol);
            if (found != tickers.end()) record.close = found->second.close;
        }
        benchhome::PassRates rates;
        ranking->update(tickers, rates);
        for (auto& row : header) {
            const auto found = tickers.find(row.symbol);
            if (found == tickers.end()) continue;
            benchhome::makeFigures(row.figures, found->second, rates.of(row.quote), 2, false);
            benchhome::show(row);
        }
        floorHost->layoutIfNeeded();
    }
};

void BM_HomeTickInTurns(benchmark::State& state) {
    auto* scene = &benchsupport::sharedUntilTheEnd<TickScene>([] { return std::make_unique<TickScene>(); });
    if (!scene->problem.empty()) return state.SkipWithError(scene->problem.c_str());
    std::vector<double> pathTimes, floorTimes;
    std::size_t round = 0;
    bool floorFirst = false;
    const auto timed = [](const auto& work) {
        (void)platform::ScreenDamage::take();
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        scene->feed(round);
        // Each goes first in every other round, so neither always finds the caches the other left.
        if (floorFirst) floorTimes.push_back(timed([&] { scene->floorTick(round); }));
        pathTimes.push_back(timed([&] { scene->tick(); }));
        if (!floorFirst) floorTimes.push_back(timed([&] { scene->floorTick(round); }));
        state.SetIterationTime(pathTimes.back());
        round ^= 1;
        floorFirst = !floorFirst;
    }
    const double pathMedian = benchMedian(pathTimes), floorMedian = benchMedian(floorTimes);
    state.counters["path_us"] = pathMedian * 1e6;
    state.counters["floor_us"] = floorMedian * 1e6;
    state.counters["ratio"] = floorMedian > 0 ? pathMedian / floorMedian : 0;
    // The tick's time as a share of one 16.7 ms frame.
    state.counters["share_of_frame"] = pathMedian / 0.0167;
    state.counters["pairs"] = static_cast<double>(scene->pairs.size());
    state.counters["header_on_screen"] = scene->headerShown() ? 1 : 0;
}
BENCHMARK(BM_HomeTickInTurns)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A ~300 KB index: many content items, the header pairs and ten-row tabs.
std::string benchIndex() {
    std::string items;
    for (int i = 0; i < 900; ++i) {
        items += std::string(items.empty() ? "" : ",") + R"({"id":")" + std::to_string(i) +
                 R"(","title":"Item number )" + std::to_string(i) +
                 R"( with a longer title","subhead":"sub","imageUrl":"https://img.example/)" + std::to_string(i) +
                 R"(.png","httpUrl":"https://support.example/a/)" + std::to_string(i) +
                 R"(","sort":"1","lang":"en_US","nativeUrl":"","symbol":"","type":"1","isOutsideUrl":"0"})";
    }
    std::string pairs;
    for (int i = 0; i < 10; ++i) {
        pairs += std::string(pairs.empty() ? "" : ",") + R"({"symbol":")" + benchPair(i) +
                 R"(","name":"C/USDT","close":"123.45","rose":"0.0123","vol":"1000.5"})";
    }
    std::string tabs;
    for (const char* key : {"hot", "rasing", "falling"}) {
        tabs += std::string(tabs.empty() ? "" : ",") + R"({"key":")" + key + R"(","title":"T","list":[)" + pairs + "]}";
    }
    return R"({"cmsAppAdvertList":[)" + items + R"(],"noticeInfoList":[],"cmsAppDataList":[)" + items +
           R"(],"cmsAppDataListOther":[],"header_symbol":[)" + pairs + R"(],"home_recommend_list":[)" + tabs +
           R"(],"cmsAppDataStyle":"1"})";
}

void BM_IndexParseMapAndCacheCopy(benchmark::State& state) {
    const std::string text = benchIndex();
    for (auto _ : state) {
        // The request layer shares the parsed reply with the model.
        auto parsed = platform::json::parse(text);
        const auto reply = std::make_shared<const platform::Value>(std::move(*parsed));
        auto model = Tradehall::EXHomeIndexModel::fromDictionary(
            std::shared_ptr<const platform::Value::Object>(reply, reply->object()));
        auto copy = model.copyableJson();
        // The service keeps the reply's model for the page's later loads.
        const auto kept = model;
        Tradehall::EXHomeIndexViewModel view;
        view.applyConfig(kept);
        benchmark::DoNotOptimize(copy.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IndexParseMapAndCacheCopy)->Unit(benchmark::kMillisecond);

void BM_FloorIndexParse(benchmark::State& state) {
    const std::string text = benchIndex();
    for (auto _ : state) {
        auto parsed = platform::json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FloorIndexParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
