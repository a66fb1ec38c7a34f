// Loading the market catalogue from a reply of 3,000 pairs under 10 quote
// markets with 1,500 coins (300 of them on several chains), beside a floor
// that only parses the same JSON; and the lookups screens call per frame
// (`coinShowPrecision`, `pairForCoin`) beside a plain hash lookup of the same
// names. Peak heap is counted by the allocator hooks below.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/json/serialize.hpp>

#include "bench/support/PeakHeap.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace {

using benchheap::liveBytes;
using benchheap::noteAlloc;
using benchheap::noteFree;
using benchheap::PeakScope;

const std::string& replyText() {
    static const std::string text = boost::json::serialize(
        ExchangeSim::Catalogue({.seed = 1, .coins = 1500, .quotes = 10, .pairs = 3000, .multiChainCoins = 300})
            .marketReply());
    return text;
}

std::shared_ptr<Tradehall::EXAppMarketManager> loadedStore() {
    static auto store = [] {
        auto s = Tradehall::EXAppMarketManager::create();
        auto parsed = platform::json::parse(replyText());
        s->marketVm->setMarketModel(Tradehall::EXAppMarketModel::fromDictionary(*parsed->object()));
        return s;
    }();
    return store;
}

// The names screens ask for: every coin, every tenth one unknown to the catalogue.
const std::vector<std::string>& lookupNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        const auto& coins = loadedStore()->marketVm->coinList;
        for (std::size_t i = 0; i < coins.size(); ++i) {
            out.push_back(i % 10 == 9 ? coins[i]->name + "X" : coins[i]->name);
        }
        return out;
    }();
    return names;
}

void BM_FloorParseReply(benchmark::State& state) {
    const auto& text = replyText();
    double peak = 0;
    for (auto _ : state) {
        PeakScope scope;
        auto parsed = platform::json::parse(text);
        benchmark::DoNotOptimize(parsed);
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FloorParseReply)->Unit(benchmark::kMillisecond);

void BM_ParseAndLoadCatalogue(benchmark::State& state) {
    const auto& text = replyText();
    double peak = 0;
    std::size_t pairs = 0;
    for (auto _ : state) {
        PeakScope scope;
        Tradehall::EXAppMarketVM vm;
        auto parsed = platform::json::parse(text);
        vm.setMarketModel(Tradehall::EXAppMarketModel::fromDictionary(*parsed->object()));
        pairs = vm.marketList.size();
        benchmark::DoNotOptimize(vm);
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["pairs"] = static_cast<double>(pairs);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndLoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_FloorHashLookup(benchmark::State& state) {
    const auto& names = lookupNames();
    std::unordered_map<std::string, int> precision;
    for (const auto& coin : loadedStore()->marketVm->coinList) precision.emplace(coin->name, 8);
    std::size_t i = 0;
    for (auto _ : state) {
        auto it = precision.find(names[i]);
        benchmark::DoNotOptimize(it == precision.end() ? 8 : it->second);
        if (++i == names.size()) i = 0;
    }
}
BENCHMARK(BM_FloorHashLookup);

void BM_CoinShowPrecision(benchmark::State& state) {
    const auto& names = lookupNames();
    const auto store = loadedStore();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->coinShowPrecision(names[i]));
        if (++i == names.size()) i = 0;
    }
}
BENCHMARK(BM_CoinShowPrecision);

void BM_PairForCoin(benchmark::State& state) {
    const auto& names = lookupNames();
    const auto store = loadedStore();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->pairForCoin(names[i]));
        if (++i == names.size()) i = 0;
    }
}
BENCHMARK(BM_PairForCoin);

}  // namespace

// Out of line: inlined into a caller, a delete's free would meet the
// operator new that made the block and read as a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    noteAlloc(p);
    return p;
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    noteFree(p);
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

BENCHMARK_MAIN();
