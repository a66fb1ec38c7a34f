// A tap on a position's "TP/SL" to the take-profit and stop-loss screen's
// first picture (the host's next turn after the touch: the screen made,
// pushed, laid out and its first frame painted), beside the floor: the same
// screen, its orders and price in and at rest, laid out and painted whole.
// The program runs as `main` starts it, logged in as the demo account with
// its contract account open and one long position, against the whole local
// exchange in this process. The path and its floor run in turns within one
// benchmark; the medians and their ratio are reported, and beside them the
// program's first tap on it against the same floor. Aim: within 2x its
// floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/support/PositionsInSight.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/TapToPicture.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"

namespace {

using benchprogram::RunningProgram;

struct StopsScene {
    RunningProgram program;

    StopsScene() {
        // Its first explanation is shown once on a device: taken already.
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), Swap::EXStopProfitLossVc::kFirstTipKey);
        benchprogram::showOpenPositions(program, 1);
    }

    static std::shared_ptr<Swap::EXSwapPositionCell> position() {
        const auto cards = benchprogram::positionCards();
        return cards.empty() ? nullptr : cards.front();
    }

    std::shared_ptr<Swap::EXStopProfitLossVc> front() const {
        auto bar = program.tabs();
        auto nav = bar ? bar->navigationController() : nullptr;
        return nav ? std::dynamic_pointer_cast<Swap::EXStopProfitLossVc>(nav->topViewController()) : nullptr;
    }
};

void BM_PositionStopsTapToFirstPictureInTurns(benchmark::State& state) {
    auto* scene = &benchsupport::sharedUntilTheEnd<StopsScene>([] { return std::make_unique<StopsScene>(); });
    auto& p = scene->program;
    benchprogram::TapToPicture timing;
    // The program's first tap on it, apart from the median: what it sets up
    // once (a font's figures first set there) a person meets on that tap.
    std::optional<double> firstTap;
    for (auto _ : state) {
        auto cell = scene->position();
        if (!cell) return state.SkipWithError("the position's row is not in sight");
        if (!timing.round<Swap::EXStopProfitLossVc>(
                p, state, *cell->stopProfitOrLossButton, [&] { return scene->front(); },
                [](const Swap::EXStopProfitLossVc& screen) { return screen.lastPrice != "--"; },
                "the stops screen never loaded"))
            return;
        if (!firstTap) firstTap = timing.lastPath();
    }
    timing.report(state);
    if (firstTap) {
        const double floor = state.counters["floor_ms"];
        state.counters["first_tap_ms"] = *firstTap * 1e3;
        state.counters["first_tap_ratio"] = floor > 0 ? *firstTap * 1e3 / floor : 0;
    }
}
BENCHMARK(BM_PositionStopsTapToFirstPictureInTurns)
    ->Iterations(benchsupport::rounds(15))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
