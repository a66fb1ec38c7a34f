// A tap on the "Positions" title of the contracts tab's lists, from the open
// orders, to the first picture (the host's next turn after the touch: the
// list switched, its rows bound, laid out and painted), beside the floor:
// the same screen at rest painted whole. Three positions are open and their
// mark walks under them (a price list every three seconds recalculates each
// card), so every round meets live rows. The program runs as `main` starts
// it, logged in as the demo account with its contract account open, against
// the whole local exchange in this process. The path and its floor run in
// turns within one benchmark; the medians and their ratio are reported.
// Aim: within 2x its floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/PositionsInSight.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/TapToPicture.hpp"
#include "platform/ui/UILabel.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr int kPositions = 3;

struct PositionListScene {
    RunningProgram program;

    PositionListScene() { benchprogram::showOpenPositions(program, kPositions); }
};

void BM_PositionListTapToFirstPictureInTurns(benchmark::State& state) {
    static PositionListScene* scene = new PositionListScene;
    auto& p = scene->program;
    benchprogram::TapToPicture timing;
    // The open orders' title, with or without its count yet.
    const auto openOrders = [&] {
        return p.findView<platform::UILabel>(
            [](platform::UILabel& label) { return label.text().rfind("Open orders", 0) == 0; });
    };
    for (auto _ : state) {
        // Away to the open orders, and at rest there as long as between two taps.
        std::shared_ptr<platform::UIView> away;
        if (!p.pumpUntil([&] { return (away = openOrders()) != nullptr; }, 10))
            return state.SkipWithError("the open orders title is not in sight");
        p.touch(*away);
        p.pump(1.4);
        const auto title = p.findText(benchprogram::positionsTitle(kPositions));
        if (!title) return state.SkipWithError("the positions title is not in sight");
        if (!timing.tap(p, *title)) return state.SkipWithError("the tap painted nothing");
        if (!p.pumpUntil([&] { return !benchprogram::positionCards().empty(); }, 10))
            return state.SkipWithError("the positions never showed");
        p.pump(0.8);
        timing.floor(p);
        state.SetIterationTime(timing.lastPath());
    }
    timing.report(state);
}
BENCHMARK(BM_PositionListTapToFirstPictureInTurns)
    ->Iterations(benchsupport::rounds(15))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
