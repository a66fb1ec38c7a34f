// One keystroke of the pair search over a catalogue of 3,000 pairs, beside a
// plain substring scan of the same display names (the floor). The keystroke
// is what the search adds per key: matching the listed pairs ignoring case,
// and joining the matches' ticker channels into the batch it subscribes. A
// second run also reloads the results table and lays out its visible rows,
// the whole keystroke as the screen sees it.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/json/serialize.hpp>

#include "bench/support/ProgramSeams.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/search/EXTopSearchResultVC.hpp"

namespace {

// Typed one key at a time: each run costs one keystroke of this word.
const std::vector<std::string>& searchKeys() {
    static const std::vector<std::string> keys{"b", "bt", "btc", "e", "et", "eth", "u", "us"};
    return keys;
}

Tradehall::CoinMapList& searchCatalogue() {
    static Tradehall::CoinMapList* pairs = [] {
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("market-search"));
        const std::string reply = boost::json::serialize(
            ExchangeSim::Catalogue({.seed = 1, .coins = 1500, .quotes = 10, .pairs = 3000, .multiChainCoins = 300})
                .marketReply());
        auto vm = Tradehall::EXAppMarketManager::shared()->marketVm;
        vm->setMarketModel(Tradehall::EXAppMarketModel::fromDictionary(*platform::json::parse(reply)->object()));
        return &vm->marketList;
    }();
    return *pairs;
}

// The floor: each display name scanned for the key spelt as the names spell
// it, so the scan meets the same pairs the search finds, counted.
void BM_PlainSubstringScan(benchmark::State& state) {
    const auto& pairs = searchCatalogue();
    std::vector<std::string> keys;
    for (std::string key : searchKeys()) {
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        keys.push_back(std::move(key));
    }
    std::size_t round = 0;
    std::size_t matched = 0;
    for (auto _ : state) {
        const std::string& key = keys[round++ % keys.size()];
        std::size_t found = 0;
        for (const auto& pair : pairs) found += pair->showName.find(key) != std::string::npos;
        matched += found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainSubstringScan)->Unit(benchmark::kMicrosecond);

// The keystroke's own work: the matches and their joined channels.
void BM_SearchKeystroke(benchmark::State& state) {
    benchsupport::installProgramSeams();
    const auto& pairs = searchCatalogue();
    Tradehall::EXSpotSearchIndex index;
    std::size_t round = 0;
    std::size_t matched = 0;
    for (auto _ : state) {
        const std::string& key = searchKeys()[round++ % searchKeys().size()];
        const auto matches = index.match(pairs, key);
        std::string channels;
        channels.reserve(matches.size() * 24);
        for (const auto& pair : matches) {
            if (!channels.empty()) channels += ',';
            channels += "market_";
            channels += pair->symbol;
            channels += "_ticker";
        }
        matched += matches.size();
        benchmark::DoNotOptimize(channels.data());
    }
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matched), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The whole keystroke on the results page: matching, the tab titles, the
// list's rows and batch, and the visible rows laid out again.
void BM_SearchKeystrokeOnScreen(benchmark::State& state) {
    benchsupport::installProgramSeams();
    searchCatalogue();
    auto results = Tradehall::EXTopSearchResultVC::create();
    results->view()->setFrame({0, 0, 375, 748});
    auto list = results->controllers.front();
    list->view()->setFrame({0, 0, 375, 748});
    std::size_t round = 0;
    for (auto _ : state) {
        results->keyWord = searchKeys()[round++ % searchKeys().size()];
        results->search();
        list->searchTable()->layoutIfNeeded();
    }
    state.counters["rows"] = static_cast<double>(list->searchTable()->visibleCells().size());
}
BENCHMARK(BM_SearchKeystrokeOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
