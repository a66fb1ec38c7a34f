// The home ranking page's update check. (b) A ranking update through the
// identity diff (the page handed its list again, one ticker replaced, two
// swapped), as the turnover page decides whether to reload, beside the floor
// of a bare compare of the two id sequences. The full difference with its
// counts, which no page asks for, is timed beside them for reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tradehall/home/sections/EXHomeListDiff.hpp"

namespace {

using Tickers = std::vector<std::shared_ptr<Tradehall::EXHomeTicker>>;

constexpr int kRows = 10;

struct Lists {
    Tickers shown;
    std::vector<Tickers> updates;  // the same list, one ticker replaced, two swapped
};

Lists benchLists() {
    Lists lists;
    for (int i = 0; i < kRows; ++i) {
        auto ticker = std::make_shared<Tradehall::EXHomeTicker>();
        ticker->contract_id = i;
        lists.shown.push_back(ticker);
    }
    lists.updates.push_back(lists.shown);
    auto replaced = lists.shown;
    replaced[4] = std::make_shared<Tradehall::EXHomeTicker>();
    lists.updates.push_back(replaced);
    auto swapped = lists.shown;
    std::swap(swapped[2], swapped[7]);
    lists.updates.push_back(swapped);
    return lists;
}

void BM_RankingUpdateThroughIdentityDiff(benchmark::State& state) {
    const auto lists = benchLists();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tradehall::EXHomeListDiff::differs(lists.shown, lists.updates[i]));
        i = (i + 1) % lists.updates.size();
    }
}
BENCHMARK(BM_RankingUpdateThroughIdentityDiff);

void BM_RankingDiffCounts(benchmark::State& state) {
    const auto lists = benchLists();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto diff = Tradehall::EXHomeListDiff::between(lists.shown, lists.updates[i]);
        benchmark::DoNotOptimize(diff.empty());
        i = (i + 1) % lists.updates.size();
    }
}
BENCHMARK(BM_RankingDiffCounts);

// Floor: the two id sequences compared element by element.
void BM_FloorBareIdSequenceCompare(benchmark::State& state) {
    const auto lists = benchLists();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& to = lists.updates[i];
        bool same = lists.shown.size() == to.size();
        for (std::size_t k = 0; same && k < to.size(); ++k) same = lists.shown[k].get() == to[k].get();
        benchmark::DoNotOptimize(same);
        i = (i + 1) % lists.updates.size();
    }
}
BENCHMARK(BM_FloorBareIdSequenceCompare);

}  // namespace
BENCHMARK_MAIN();
