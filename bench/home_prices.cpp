// The home page's price pipeline and its index. (a) A ticker frame into the
// 2-second buffer, at 1,000 and 20,000 frames a second over 500 pairs with
// 50 on the page, beside the floor of a bare hash-map write of the price.
// (b) One 2-second apply onto the rows of 50 pairs on the page (lookups,
// stable sorts of up to ten, the rows' own updates) beside the floor of
// writing the same prices into the row records alone. (c) Parse, map,
// price-free cache copy and the service's kept model of a ~300 KB index
// beside a bare parse.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/ScratchFolder.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/home/EXHomeLivePrices.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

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

void benchFolder() {
    static bool done = [] {
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("home-prices"));
        // The rows price themselves in fiat as the program's do.
        Tradehall::EXAppMarketManager::shared()->marketVm->currentRateMap =
            *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": "7.1"})")->object();
        return true;
    }();
    (void)done;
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

void BM_FloorPriceIntoHashMap(benchmark::State& state) {
    std::vector<std::string> pairs;
    std::vector<std::string> prices;
    for (int i = 0; i < kPairs; ++i) {
        pairs.push_back(benchPair(i));
        prices.push_back(benchTick(i, 0).close);
    }
    std::unordered_map<std::string, std::string> map;
    int i = 0;
    for (auto _ : state) {
        map.insert_or_assign(pairs[static_cast<std::size_t>(i)], prices[static_cast<std::size_t>(i)]);
        i = (i + 1) % kPairs;
    }
    benchmark::DoNotOptimize(map.size());
}
BENCHMARK(BM_FloorPriceIntoHashMap);

// Five tabs of ten rows and three header pairs: the 50 pairs on the page.
Tradehall::EXHomeIndexViewModel benchPage() {
    Tradehall::EXHomeIndexViewModel model;
    const char* keys[] = {"hot", "rasing", "falling", "deal", "new"};
    for (int l = 0; l < 5; ++l) {
        Tradehall::EXRecommendList list;
        list.key = keys[l];
        for (int r = 0; r < 10; ++r) {
            auto row = std::make_shared<Tradehall::EXHomeTicker>();
            row->symbol = benchPair(l * 10 + r);
            row->name = "C" + std::to_string(l * 10 + r) + "/USDT";
            list.list.push_back(row);
        }
        model.home_recommend_list.push_back(list);
    }
    for (int j = 0; j < 3; ++j) {
        auto row = std::make_shared<Tradehall::EXHomeTicker>();
        row->symbol = benchPair(j);
        row->name = "C" + std::to_string(j) + "/USDT";
        model.header_symbol.push_back(row);
    }
    return model;
}

// Every pair of the stream sent a ticker during the cycle.
Tradehall::EXHomeTickerBuffer::Pending benchCycle(int round) {
    Tradehall::EXHomeTickerBuffer buffer;
    for (int i = 0; i < kPairs; ++i) buffer.receive(benchPair(i), benchTick(i, round));
    return buffer.take();
}

// The same cycle's tickers held by value, as the floor has always read its
// prices: a floor that follows the shared tickers would pay their extra
// pointer, which is the path's own choice.
std::unordered_map<std::string, Tradehall::EXTickerModel> benchCycleByValue(
    const Tradehall::EXHomeTickerBuffer::Pending& cycle) {
    std::unordered_map<std::string, Tradehall::EXTickerModel> out;
    for (const auto& [symbol, tick] : cycle) {
        Tradehall::EXTickerModel model;
        model.amount = tick->amount;
        model.close = tick->close;
        model.high = tick->high;
        model.low = tick->low;
        model.open = tick->open;
        model.rose = tick->rose;
        model.vol = tick->vol;
        out.emplace(symbol, std::move(model));
    }
    return out;
}

// The page and two cycles, made once for the apply and its floor alike: both
// then work on the same rows at the same addresses, so neither side's figure
// depends on where its own copy happened to be allocated.
struct ApplyScene {
    Tradehall::EXHomeIndexViewModel model;
    std::vector<Tradehall::EXHomeTickerBuffer::Pending> cycles;
    std::vector<std::unordered_map<std::string, Tradehall::EXTickerModel>> floorCycles;
};

ApplyScene& applyScene() {
    static ApplyScene* scene = [] {
        benchFolder();
        auto* made = new ApplyScene{benchPage(), {benchCycle(0), benchCycle(1)}, {}};
        for (const auto& cycle : made->cycles) made->floorCycles.push_back(benchCycleByValue(cycle));
        return made;
    }();
    return *scene;
}

void BM_ApplyOneCycle(benchmark::State& state) {
    auto& model = applyScene().model;
    const auto& cycles = applyScene().cycles;
    int round = 0;
    std::size_t redraws = 0;
    for (auto _ : state) {
        const auto result = Tradehall::EXHomeLivePrices::apply(model, 1, cycles[static_cast<std::size_t>(round)]);
        redraws += (result.rankingChanged ? 1 : 0) + (result.headerRows.empty() ? 0 : 1);
        round ^= 1;
    }
    // Redraws a cycle against the per-frame applying it replaces: one a frame
    // for each of the 50 pairs at 1,000 frames a second over 2 seconds.
    state.counters["redraws_per_cycle"] = static_cast<double>(redraws) / static_cast<double>(state.iterations());
    state.counters["redraws_per_frame_apply"] = 2.0 * 1000.0 * kOnPage / kPairs;
    // The apply's time as a share of one 16.7 ms frame.
    state.counters["share_of_frame"] =
        benchmark::Counter(0.0167, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ApplyOneCycle)->Unit(benchmark::kMicrosecond);

void BM_FloorPricesIntoRows(benchmark::State& state) {
    auto& model = applyScene().model;
    const auto& cycles = applyScene().floorCycles;
    int round = 0;
    for (auto _ : state) {
        const auto& taken = cycles[static_cast<std::size_t>(round)];
        for (auto& list : model.home_recommend_list) {
            for (auto& row : list.list) {
                auto tick = taken.find(row->symbol);
                if (tick != taken.end()) row->close = tick->second.close;
            }
        }
        for (auto& row : model.header_symbol) {
            auto tick = taken.find(row->symbol);
            if (tick != taken.end()) row->close = tick->second.close;
        }
        benchmark::DoNotOptimize(model.header_symbol.front()->close);
        round ^= 1;
    }
}
BENCHMARK(BM_FloorPricesIntoRows)->Unit(benchmark::kMicrosecond);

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
