// One live update of the home ranking block: 50 stream tickers into a
// container of three price pages of 10 (each of the selected page's pairs
// looked up among the tickers, its figures made, the page stably re-sorted
// by change and its shown rows re-bound, moved and laid out), beside the
// floor of the same work done the plain way (bench/support/HomeFloor.hpp:
// a hash look-up, the kit's plain decimal texts, one stable sort, each figure
// set on a plain label, each row moved by its frame), whose texts are
// checked against the page's before timing. The path is also given as a
// share of a 16.7 ms frame ("of_frame"). Beside it, a quieter market's
// update: every pair sends, four of the ten move their price and none its
// change, so the ranks stay, beside the same floor on the same tickers.
// Each round starts from a screen with no damage left, as a frame's drawing
// leaves it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/HomeFloor.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"

namespace {

constexpr int kTickers = 50;
constexpr int kRowsPerPage = 10;
constexpr double kFrameSeconds = 0.0167;

std::string rankPair(int i) {
    return "c" + std::to_string(i) + "usdt";
}

// Every figure of a stream ticker moves on each push, as the exchange's do.
Tradehall::EXTickerModel rankTick(int i, int round) {
    Tradehall::EXTickerModel tick;
    const auto price = [&](int step) { return std::to_string(100 + (i * 37 + round * 11 + step) % 900) + ".1234"; };
    tick.close = price(0);
    tick.open = price(3);
    tick.high = price(7);
    tick.low = price(1);
    // Changes that reorder the rows on every round.
    tick.rose = "0.0" + std::to_string((i * 13 + round * 29) % 90 + 10);
    tick.vol = std::to_string(1000 + (i * 53 + round * 17) % 90000) + ".5317";
    tick.amount = std::to_string(100000 + (i * 71 + round * 13) % 9000000) + ".0421";
    tick.didFinishMapping();
    return tick;
}

std::vector<Tradehall::EXRecommendList> rankLists() {
    std::vector<Tradehall::EXRecommendList> lists;
    const char* keys[] = {"rasing", "falling", "hot"};
    for (int page = 0; page < 3; ++page) {
        Tradehall::EXRecommendList list;
        list.key = keys[page];
        list.title = keys[page];
        for (int r = 0; r < kRowsPerPage; ++r) {
            auto row = std::make_shared<Tradehall::EXHomeTicker>();
            const int i = page * kRowsPerPage + r;
            row->symbol = rankPair(i);
            row->name = row->showName = "C" + std::to_string(i) + "/USDT";
            row->rose1 = float((i * 7) % 11);
            list.list.push_back(row);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

// A quiet push: each pair keeps its change, and in odd rounds every third
// pair's price is a tick higher (four of the page's ten).
Tradehall::EXTickerModel quietTick(int i, int round) {
    auto tick = rankTick(i, 0);
    tick.close = std::to_string(100 + (i * 37) % 900) + (round % 2 == 1 && i % 3 == 0 ? ".1235" : ".1234");
    tick.rose = "0.0" + std::to_string((i * 13) % 90 + 10);
    tick.vol = std::to_string(1000 + (i * 53 + round * 17) % 90000) + ".5317";
    tick.didFinishMapping();
    return tick;
}

struct RankScene {
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Tradehall::EXRankingContainerCell> cell;
    std::vector<Tradehall::EXHomeTickers> rounds;
    std::vector<Tradehall::EXHomeTickers> quietRounds;
};

RankScene& rankScene() {
    static RankScene* scene = [] {
        platform::RunLoop::adoptCurrentThread();
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("home-ranking"));
        // The rows price themselves in fiat at the rates the program holds.
        Tradehall::EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "7.1"})")->object();
        auto* s = new RankScene;
        s->window = platform::UIWindow::create({0, 0, 375, 812});
        s->window->makeKeyAndVisible();
        s->cell = Tradehall::EXBaseCell::create<Tradehall::EXRankingContainerCell>();
        s->cell->setFrame({0, 0, 375, 72 + 22 + 56 * kRowsPerPage});
        s->window->addSubview(s->cell);
        s->cell->setRowDatas(rankLists());
        s->cell->layoutIfNeeded();
        for (int round = 0; round < 2; ++round) {
            Tradehall::EXHomeTickers tickers;
            // Ten of the selected page's pairs among tickers of 40 others.
            for (int i = 0; i < kTickers; ++i)
                tickers.emplace(rankPair(i < 10 ? i : 30 + i), Tradehall::EXHomeRawTicker::of(rankTick(i, round)));
            s->rounds.push_back(std::move(tickers));
            Tradehall::EXHomeTickers quiet;
            for (int i = 0; i < kTickers; ++i)
                quiet.emplace(rankPair(i < 10 ? i : 30 + i), Tradehall::EXHomeRawTicker::of(quietTick(i, round)));
            s->quietRounds.push_back(std::move(quiet));
        }
        return s;
    }();
    return *scene;
}

// Pushes the rounds in turn into the selected page and lays its table out.
void updateInTurn(benchmark::State& state, const std::vector<Tradehall::EXHomeTickers>& rounds) {
    auto& scene = rankScene();
    auto page = std::dynamic_pointer_cast<Tradehall::EXRankingCollectionItem>(scene.cell->selectedPage());
    std::size_t round = 0;
    for (auto _ : state) {
        // Each push lands in a frame of its own: the screen took the last one's damage.
        (void)platform::ScreenDamage::take();
        scene.cell->updateTickers(rounds[round]);
        page->rankTable->layoutIfNeeded();
        round ^= 1;
    }
    benchmark::DoNotOptimize(page->reloads);
    state.counters["of_frame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RankingContainerLiveUpdate(benchmark::State& state) {
    updateInTurn(state, rankScene().rounds);
}
BENCHMARK(BM_RankingContainerLiveUpdate);

void BM_RankingContainerQuietUpdate(benchmark::State& state) {
    updateInTurn(state, rankScene().quietRounds);
}
BENCHMARK(BM_RankingContainerQuietUpdate);

// The selected page's pairs and order, as the container shows them, in a
// view of its own in the same window.
struct FloorScene {
    std::shared_ptr<platform::UIView> host;
    std::unique_ptr<benchhome::RankingPage> page;
    std::vector<benchhome::FloorTickers> rounds, quietRounds;
};

FloorScene& floorScene() {
    static FloorScene* scene = [] {
        auto& shown = rankScene();
        auto page = std::dynamic_pointer_cast<Tradehall::EXRankingCollectionItem>(shown.cell->selectedPage());
        auto* s = new FloorScene;
        s->host = platform::UIView::create({0, 0, 375, 72 + 22 + 56 * kRowsPerPage});
        shown.window->addSubview(s->host);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& row : page->rankModel.list) pairs.emplace_back(row->symbol, row->name);
        s->page =
            std::make_unique<benchhome::RankingPage>(*s->host, pairs, benchhome::orderOfList(page->rankModel.key));
        for (const auto& round : shown.rounds) s->rounds.push_back(benchhome::byValue(round));
        for (const auto& round : shown.quietRounds) s->quietRounds.push_back(benchhome::byValue(round));
        return s;
    }();
    return *scene;
}

// The floor makes the texts the page shows from the same tickers.
bool floorAgrees(const std::vector<Tradehall::EXHomeTickers>& rounds,
                 const std::vector<benchhome::FloorTickers>& floorRounds) {
    auto& scene = rankScene();
    auto& floor = floorScene();
    auto page = std::dynamic_pointer_cast<Tradehall::EXRankingCollectionItem>(scene.cell->selectedPage());
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        scene.cell->updateTickers(rounds[round]);
        benchhome::PassRates rates;
        floor.page->update(floorRounds[round], rates);
        for (const auto& row : page->rankModel.list) {
            const auto* made = floor.page->figuresOf(row->symbol);
            if (!made || made->close != row->close || made->rose != row->rose || made->rmb != row->rmb ||
                made->change != row->rose1) {
                std::fprintf(stderr, "%s: %s %s %s against %s %s %s\n", row->symbol.c_str(), row->close.c_str(),
                             row->rose.c_str(), row->rmb.c_str(), made ? made->close.c_str() : "-",
                             made ? made->rose.c_str() : "-", made ? made->rmb.c_str() : "-");
                return false;
            }
        }
    }
    return true;
}

void floorInTurn(benchmark::State& state, const std::vector<Tradehall::EXHomeTickers>& rounds,
                 const std::vector<benchhome::FloorTickers>& floorRounds) {
    auto& floor = floorScene();
    if (!floorAgrees(rounds, floorRounds)) return state.SkipWithError("the floor's texts differ from the page's");
    std::size_t round = 0;
    for (auto _ : state) {
        (void)platform::ScreenDamage::take();
        benchhome::PassRates rates;
        floor.page->update(floorRounds[round], rates);
        round ^= 1;
    }
}

void BM_FloorPlainRankingUpdate(benchmark::State& state) {
    floorInTurn(state, rankScene().rounds, floorScene().rounds);
}
BENCHMARK(BM_FloorPlainRankingUpdate);

void BM_FloorPlainQuietUpdate(benchmark::State& state) {
    floorInTurn(state, rankScene().quietRounds, floorScene().quietRounds);
}
BENCHMARK(BM_FloorPlainQuietUpdate);

}  // namespace

BENCHMARK_MAIN();
