// One price list into the open positions of the trading screen: 200
// positions, each recalculated against a list of 500 entries (found by
// name, then the profit and its rate at the mark or the latest price).
// Beside it, the floor: the same walk and the same formulas on texts parsed
// into __int128 numbers scaled by 10^12, cut the same way and written back
// as texts (aim: within 4x of the floor). The "frame_share" counter is the
// time as a share of a 16.7 ms frame; "vs_floor" the ratio to the floor
// timed in the same run. Both answers are compared before timing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/ScratchFolder.hpp"
#include "bench/support/MarketFrameTexts.hpp"
#include "bench/support/ScaledInt128.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace {

using namespace Swap;
using namespace benchscaled;

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kPositions = 200;
constexpr int kEntries = 500;

std::string nameOf(int i) {
    return "E-C" + std::to_string(i) + "-USDT";
}

// Cut toward zero, as the decimal texts cut a product or quotient with one
// negative side; positive ones cut down, which is the same.
i128 mulCut(i128 a, i128 b) {
    return a * b / kScale;
}
i128 divCut(i128 a, i128 b) {
    return b == 0 ? a : a * kScale / b;
}

struct PositionsSetup {
    explicit PositionsSetup(bool latest) : latest(latest) {
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("contract-positions"));
        platform::UserDefaults::resetStandard();
        platform::UserDefaults::standard().setBool("EXS_IS_NEWPRICE", latest);
        std::vector<EXContractsModel> contracts;
        for (int i = 0; i < kEntries; ++i) {
            EXContractsModel c;
            c.instrument_id = i + 1;
            c.face_value = i % 4 == 3 ? "100" : "0.001";
            c.marginRate = "1";
            c.contractSide = i % 4 == 3 ? "0" : "1";  // every fourth inverse
            c.afterFill();
            contracts.push_back(c);
            list.push_back({nameOf(i),
                            {benchframes::fixedText(27000 + i * 3.17, 2), benchframes::fixedText(27001 + i * 3.19, 2),
                             benchframes::fixedText(26999 + i * 3.1, 2), benchframes::fixedText(27002 + i * 3.2, 2)}});
        }
        EXSwapPublicInfo::shared().setSwapInfo(contracts);
        for (int k = 0; k < kPositions; ++k) {
            // Spread over the list so the walks average half its length.
            const int i = (k * 5 + 2) % kEntries;
            EXSwapPositionModel p;
            p.instrument_id = i + 1;
            p.contractName = nameOf(i);
            p.cur_qty = std::to_string(10 + k * 7);
            p.avg_open_px = benchframes::fixedText(26500 + k * 13.37, 2);
            p.openAmount = benchframes::fixedText(150 + k * 0.75, 4);
            p.side = k % 3 == 0 ? BTPositionType::openEmpty : BTPositionType::openMore;
            positions.push_back(p);
        }
        floorResults.assign(kPositions, {});
    }
    void tick() {
        for (auto& p : positions) p.localCalculate(list);
    }

    struct FloorResult {
        std::string index_px, userPreferencesPrice, openRealizedAmount, returnRate;
        EXPricelistModel entry;
    };

    void floorTick() {
        const bool useLatest = EXStoreData::storeBool("EXS_IS_NEWPRICE");
        for (int k = 0; k < kPositions; ++k) {
            const EXSwapPositionModel& p = positions[static_cast<std::size_t>(k)];
            const EXPricelistModel* match = nullptr;
            i128 price = 0;
            for (const auto& e : list) {
                if (e.icon != p.contractName) continue;
                const std::string& text = useLatest ? e.priceModel.lastPrice : e.priceModel.tagPrice;
                if (text.empty()) continue;
                price = parseScaled(text);
                if (price <= 0) continue;
                match = &e;
                break;
            }
            FloorResult& out = floorResults[static_cast<std::size_t>(k)];
            if (!match) continue;
            out.index_px = match->priceModel.tagPrice;
            out.entry = *match;
            const EXContractsModel* c = EXSwapPublicInfo::shared().contract(p.instrument_id);
            if (!c) continue;
            out.userPreferencesPrice = useLatest ? match->priceModel.lastPrice : match->priceModel.tagPrice;
            const bool isLong = p.side == BTPositionType::openMore;
            const i128 q = parseScaled(p.cur_qty), a = parseScaled(p.avg_open_px), f = parseScaled(c->face_value);
            i128 u;
            if (c->contractSide == "0") {
                const i128 v = mulCut(q, f);
                const i128 atOpen = divCut(v, a), atPrice = divCut(v, price);
                u = isLong ? atOpen - atPrice : atPrice - atOpen;
            } else {
                const i128 move = isLong ? price - a : a - price;
                u = mulCut(mulCut(mulCut(move, q), f), parseScaled(c->marginRate));
            }
            out.openRealizedAmount = formatScaled(u, 12, false);
            const i128 base = parseScaled(p.openAmount);
            out.returnRate = base == 0 ? "0" : formatScaled(divCut(u, base), 12, false);
        }
    }

    // Both ways give the same numbers for every position.
    bool agree() {
        tick();
        floorTick();
        for (int k = 0; k < kPositions; ++k) {
            const auto& p = positions[static_cast<std::size_t>(k)];
            const auto& f = floorResults[static_cast<std::size_t>(k)];
            const auto same = [](const std::string& x, const std::string& y) {
                return Keelbase::Decimal::parse(x) == Keelbase::Decimal::parse(y);
            };
            if (p.openRealizedAmount.empty() || !same(p.openRealizedAmount, f.openRealizedAmount) ||
                !same(p.returnRate, f.returnRate) || p.index_px != f.index_px ||
                p.userPreferencesPrice != f.userPreferencesPrice) {
                std::fprintf(stderr, "position %d: %s / %s against %s / %s\n", k, p.openRealizedAmount.c_str(),
                             p.returnRate.c_str(), f.openRealizedAmount.c_str(), f.returnRate.c_str());
                return false;
            }
        }
        return true;
    }

    // First, so it begins before and ends after everything the setup makes.
    platform::AppContext run;
    bool latest;
    std::vector<EXPricelistModel> list;
    std::vector<EXSwapPositionModel> positions;
    std::vector<FloorResult> floorResults;
};

void prices(benchmark::internal::Benchmark* bench) {
    bench->Arg(0)->Arg(1)->ArgName("latest");
}

void BM_FloorPositionsInt128(benchmark::State& state) {
    PositionsSetup setup(state.range(0) != 0);
    for (auto _ : state) {
        setup.floorTick();
        benchmark::DoNotOptimize(setup.floorResults.data());
    }
}
BENCHMARK(BM_FloorPositionsInt128)->Apply(prices)->Unit(benchmark::kMicrosecond);

void BM_LocalCalculatePositions(benchmark::State& state) {
    PositionsSetup setup(state.range(0) != 0);
    if (!setup.agree()) {
        state.SkipWithError("the decimal and the scaled results differ");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        setup.tick();
        benchmark::DoNotOptimize(setup.positions.data());
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0) {
        const double perTick = spent.count() / static_cast<double>(state.iterations());
        state.counters["frame_share"] = perTick / kFrameBudgetMs;
        // The floor of the same tick, timed here too so the ratio comes from one run.
        constexpr int rounds = 200;
        const auto floorStart = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) setup.floorTick();
        const std::chrono::duration<double, std::milli> floorSpent = std::chrono::steady_clock::now() - floorStart;
        state.counters["vs_floor"] = perTick / (floorSpent.count() / rounds);
    }
}
BENCHMARK(BM_LocalCalculatePositions)->Apply(prices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
