// One search-and-hide keystroke over 2,000 asset rows with a 5,000-coin
// catalogue as the person feels it: the assets view model's search with the
// hide switch on, published to the spot page's rows (aim: within 2x of the
// floor). The floor: a plain substring scan over names resolved and
// lower-cased beforehand, with the small rows known beforehand too. The row
// filter alone, and a reply's new rows, are timed for scale.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ScratchFolder.hpp"
#include "platform/foundation/Folders.hpp"
#include "tradehall/assets/EXAssetRowFilter.hpp"
#include "tradehall/assets/EXAssetsVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace {

constexpr int kCoins = 5000;
constexpr int kRows = 2000;

struct BenchRow {
    std::string coinName;
    std::string allBtcValuatin;
};
using BenchRowPtr = std::shared_ptr<const BenchRow>;

const std::vector<std::string>& searchKeys() {
    static const std::vector<std::string> keys{"c", "co", "coi", "coin1", "t", "to", "tok", "token4"};
    return keys;
}

Tradehall::EXAppMarketVM& catalogue() {
    static Tradehall::EXAppMarketVM* vm = [] {
        auto* out = new Tradehall::EXAppMarketVM;
        for (int i = 0; i < kCoins; ++i) {
            auto coin = std::make_shared<Tradehall::CoinListEntity>();
            coin->name = "C" + std::to_string(100000 + i);
            coin->showName = (i % 2 ? "Coin" : "Token") + std::to_string(i);
            (i % 5 ? out->coinList : out->followCoinList).push_back(coin);
        }
        out->rebuildIndexes();
        return out;
    }();
    return *vm;
}

const std::vector<BenchRowPtr>& rows() {
    static const std::vector<BenchRowPtr> out = [] {
        std::vector<BenchRowPtr> list;
        for (int i = 0; i < kRows; ++i) {
            // Every third row is small; a few coins are missing from the catalogue.
            const std::string value = i % 3 == 0 ? "0.0001" : "0.00" + std::to_string(100 + i);
            const std::string code = i % 50 == 49 ? "X" + std::to_string(i) : "C" + std::to_string(100000 + i * 2);
            list.push_back(std::make_shared<const BenchRow>(BenchRow{code, value}));
        }
        return list;
    }();
    return out;
}

// The floor: names and the small test resolved before the run.
void BM_PlainFilterOverResolvedNames(benchmark::State& state) {
    const auto& vm = catalogue();
    std::vector<std::string> names;
    std::vector<bool> aboveSmall;
    for (const auto& row : rows()) {
        names.push_back(Tradehall::assetSearchFolded(vm.coinDisplayName(row->coinName)));
        aboveSmall.push_back(Tradehall::isAssetValueAboveSmall(row->allBtcValuatin));
    }
    std::size_t round = 0;
    std::size_t matched = 0;
    for (auto _ : state) {
        const std::string& key = searchKeys()[round++ % searchKeys().size()];
        std::vector<BenchRowPtr> out;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (aboveSmall[i] && names[i].find(key) != std::string::npos) out.push_back(rows()[i]);
        }
        matched += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainFilterOverResolvedNames)->Unit(benchmark::kMicrosecond);

// The row filter alone, search then hide, over the same rows: one part of the keystroke.
void BM_RowFilterAlone(benchmark::State& state) {
    const auto& vm = catalogue();
    Tradehall::EXAssetRowFilter<BenchRowPtr> filter(
        [](const BenchRowPtr& r) -> const std::string& { return r->coinName; },
        [](const BenchRowPtr& r) -> const std::string& { return r->allBtcValuatin; });
    filter.setRows(rows());
    std::size_t round = 0;
    std::size_t matched = 0;
    for (auto _ : state) {
        const auto out = filter.filter(vm, searchKeys()[round++ % searchKeys().size()], true);
        matched += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RowFilterAlone)->Unit(benchmark::kMicrosecond);

// A reply's cost, for scale: new rows, whose names the next keystroke resolves.
void BM_NewRowsThenKeystroke(benchmark::State& state) {
    const auto& vm = catalogue();
    Tradehall::EXAssetRowFilter<BenchRowPtr> filter(
        [](const BenchRowPtr& r) -> const std::string& { return r->coinName; },
        [](const BenchRowPtr& r) -> const std::string& { return r->allBtcValuatin; });
    for (auto _ : state) {
        filter.setRows(rows());
        benchmark::DoNotOptimize(filter.filter(vm, "coin1", true).data());
    }
}
BENCHMARK(BM_NewRowsThenKeystroke)->Unit(benchmark::kMicrosecond);

// The keystroke: the view model's search with the switch on, published to
// the spot page's rows, as the page gets it on every key.
void BM_ViewModelKeystroke(benchmark::State& state) {
    platform::Folders::setDataDirectory(benchsupport::scratchFolder("assets-search"));
    auto market = Tradehall::EXAppMarketManager::shared()->marketVm;
    market->coinList = catalogue().coinList;
    market->followCoinList = catalogue().followCoinList;
    market->rebuildIndexes();
    auto reply = std::make_shared<Tradehall::EXAccountBalanceModel>();
    for (const auto& row : rows()) {
        Tradehall::EXAccountCoinMapItem coin;
        coin.coinName = row->coinName;
        coin.allBtcValuatin = row->allBtcValuatin;
        reply->allCoinMapList.push_back(coin);
    }
    auto vm = Tradehall::EXAssetsVm::create();
    vm->handleSpotBalance(reply);
    vm->hideZeroBalance = true;
    std::size_t round = 0;
    std::size_t matched = 0;
    for (auto _ : state) {
        vm->filterBySearch(searchKeys()[round++ % searchKeys().size()], Tradehall::EXAssetsVm::kSpot);
        matched += vm->searchRstModels.size();
    }
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ViewModelKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
