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

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/TapToPicture.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr int kPositions = 3;

struct PositionListScene {
    RunningProgram program;

    PositionListScene() {
        program.logInAsTrader();
        const auto token = Tradehall::savedLoginToken();
        for (std::int64_t contract = 1; contract <= kPositions; ++contract)
            if (!token || !program.exchange().contractUsers().openAtMarket(*token, contract, true, "500"))
                throw std::runtime_error("no position was opened");
        program.pump(4);
        // Up to the lists under the form, as a finger scrolls there.
        auto& host = program.host();
        host.touch({platform::HostTouch::Phase::Began, {300, 650}});
        for (int step = 1; step <= 10; ++step) {
            host.touch({platform::HostTouch::Phase::Moved, {300, 650 - step * 40.0}});
            program.pump(0.03);
        }
        host.touch({platform::HostTouch::Phase::Ended, {300, 250}});
        program.pump(1.5);
        if (!program.tapText(positionsTitle())) throw std::runtime_error("the positions title is not in sight");
        if (!program.pumpUntil([&] { return cards() > 0; }, 10))
            throw std::runtime_error("the positions never showed");
        program.pump(1);
    }

    static std::string positionsTitle() { return "Positions (" + std::to_string(kPositions) + ")"; }

    // The shown label whose text begins with `start` (a list title, with or without its count yet).
    static std::shared_ptr<platform::UIView> labelStarting(const std::string& start) {
        std::shared_ptr<platform::UIView> found;
        for (const auto& window : platform::UIApplication::shared().windows()) {
            std::function<void(const std::shared_ptr<platform::UIView>&)> walk =
                [&](const std::shared_ptr<platform::UIView>& view) {
                    if (found || view->isHidden() || view->alpha() < 0.01) return;
                    if (auto* label = dynamic_cast<platform::UILabel*>(view.get());
                        label && label->text().rfind(start, 0) == 0)
                        found = view;
                    for (const auto& sub : view->subviews()) walk(sub);
                };
            walk(window);
        }
        return found;
    }

    // The position cards on screen (those in sight: a list builds only those).
    int cards() const {
        int found = 0;
        for (const auto& window : platform::UIApplication::shared().windows()) {
            std::function<void(const std::shared_ptr<platform::UIView>&)> walk =
                [&](const std::shared_ptr<platform::UIView>& view) {
                    if (view->isHidden()) return;
                    if (std::dynamic_pointer_cast<Swap::EXSwapPositionCell>(view)) ++found;
                    for (const auto& sub : view->subviews()) walk(sub);
                };
            walk(window);
        }
        return found;
    }
};

void BM_PositionListTapToFirstPictureInTurns(benchmark::State& state) {
    static PositionListScene* scene = new PositionListScene;
    auto& p = scene->program;
    benchprogram::TapToPicture timing;
    for (auto _ : state) {
        // Away to the open orders, and at rest there as long as between two taps.
        std::shared_ptr<platform::UIView> away;
        if (!p.pumpUntil([&] { return (away = PositionListScene::labelStarting("Open orders")) != nullptr; }, 10))
            return state.SkipWithError("the open orders title is not in sight");
        p.touch(*away);
        p.pump(1.4);
        const auto title = p.findText(PositionListScene::positionsTitle());
        if (!title) return state.SkipWithError("the positions title is not in sight");
        if (!timing.tap(p, *title)) return state.SkipWithError("the tap painted nothing");
        if (!p.pumpUntil([&] { return scene->cards() > 0; }, 10))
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
