// One 3-second flush of a 500-row zone with a waiting ticker for every pair,
// plus one review frame carrying all of them, beside the decimal formats the
// same row updates make, called bare. The flush's cost over the floor is what
// the list adds: coalescing, matching, the live re-sort and the visible rows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/marketlist/EXMarketListModel.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace {

constexpr int kFlushRows = 500;
// Rows a 812-point screen shows at 56 points a row.
constexpr int kVisibleRows = 14;
// Decimal formats one row update makes: amount, high, low, open, the padded
// close, the volume, its abbreviation (up to three divisions) and the fiat value.
constexpr int kFormatsPerUpdate = 9;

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
    Tradehall::EXMarketListModel model;
    // Two rounds of tickers, so each flush moves prices and the order.
    std::vector<std::vector<std::pair<std::string, Tradehall::EXTickerModel>>> rounds;
    platform::Value::Object review;
};

FlushScene& flushScene() {
    static FlushScene* scene = [] {
        char folder[] = "/tmp/bench-market-list-XXXXXX";
        platform::Folders::setDataDirectory(mkdtemp(folder));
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
        s->model.bindMarketsAndZone({zone}, {Tradehall::EXCoinZoneType::main});
        s->model.setSortType(Tradehall::EXMarketSortType::priceDown);
        for (int row = 0; row < kVisibleRows; ++row) s->model.subIdxPaths.push_back(row);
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

void BM_FlushZoneWithReviewFrame(benchmark::State& state) {
    auto& scene = flushScene();
    std::size_t round = 0;
    for (auto _ : state) {
        for (const auto& [pair, ticker] : scene.rounds[round]) scene.model.receiveTicker(pair, ticker);
        auto rebound = scene.model.flush();
        benchmark::DoNotOptimize(rebound);
        scene.model.applyReview(scene.review);
        round ^= 1;
    }
    state.counters["row_updates"] = 2 * kFlushRows;
}
BENCHMARK(BM_FlushZoneWithReviewFrame)->Unit(benchmark::kMicrosecond);

// Floor: the decimal formats of the same 1,000 row updates, called bare.
void BM_FloorBareDecimalFormats(benchmark::State& state) {
    auto& scene = flushScene();
    std::vector<std::string> texts;
    for (const auto& [pair, ticker] : scene.rounds[0]) {
        for (const auto* text : {&ticker.amount, &ticker.close, &ticker.high, &ticker.low, &ticker.open, &ticker.vol,
                                 &ticker.close, &ticker.high, &ticker.vol}) {
            texts.push_back(*text);
        }
    }
    for (auto _ : state) {
        for (int update = 0; update < 2; ++update) {
            for (const auto& text : texts) {
                auto formatted = Keelbase::DecimalString(text, 4);
                benchmark::DoNotOptimize(formatted);
            }
        }
    }
    state.counters["formats"] = 2 * kFlushRows * kFormatsPerUpdate;
}
BENCHMARK(BM_FloorBareDecimalFormats)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
