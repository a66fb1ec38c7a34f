// A tap on each of the five tabs of the bar to its new picture (the host's
// next turn: due work, layout of the damage, its paint), beside the floor:
// the same screen laid out and painted whole without a change, after as long
// a run of the program as comes before each tap. The program runs as `main`
// starts it, logged in with a contract account, against the whole local
// exchange as a process of its own, off the program's core: a tap sends the
// screen's requests, and an exchange on the same core would serve them inside
// the tap's time, which on a phone the far side does. Each timed turn keeps
// out of its picture what the window host keeps out of it: the sends to the
// network wait for the turn's end, and the live frames and the work left for
// after the picture that an input brings wait for its picture; else the
// program's own network thread, on the same core, ran inside one tap's time
// and not the next. Aim: a tap within 2x its floor.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "platform/core/AfterPicture.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::array<const char*, 5> kTabNames{"home", "markets", "trade", "contracts", "assets"};
constexpr double kSettle = 0.8;

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>(benchprogram::ExchangeRun::apart);
        p->logInAsTrader();
        // Each screen once, so that a tap times a switch, not a first load.
        for (std::size_t slot = 0; slot < kTabNames.size(); ++slot) {
            p->touch(*p->tabs()->itemButtons()[slot]);
            p->pump(1);
        }
        return p;
    });
}

void selectTab(RunningProgram& p, std::size_t slot) {
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.pump(kSettle);
}

using Clock = std::chrono::steady_clock;
using platform::AfterPicture;

// Out of line, so that a profiler can collect on the timed parts alone.
// Each answers when its picture was out.
[[gnu::noinline]] Clock::time_point tapToPicture(RunningProgram& p, std::size_t slot) {
    std::optional<AfterPicture::Hold> sends(std::in_place, AfterPicture::Lane::sends);
    std::optional<AfterPicture::Hold> frames(std::in_place, AfterPicture::Lane::frames);
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.turn();
    const auto pictured = Clock::now();
    // What waited for the picture goes within the turn, with its own picture.
    frames.reset();
    p.turn();
    sends.reset();
    return pictured;
}
[[gnu::noinline]] Clock::time_point repaintWhole(RunningProgram& p) {
    const AfterPicture::Hold sends(AfterPicture::Lane::sends);
    p.paintAll();
    return Clock::now();
}

void TabTapToPicture(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const std::size_t away = slot == 1 ? 0 : 1;
    state.SetLabel(kTabNames[slot]);
    for (auto _ : state) {
        selectTab(p, away);
        const auto start = Clock::now();
        const auto pictured = tapToPicture(p, slot);
        state.SetIterationTime(std::chrono::duration<double>(pictured - start).count());
        p.pump(kSettle);
    }
}
BENCHMARK(TabTapToPicture)->DenseRange(0, 4)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

void FloorFullRepaint(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kTabNames[slot]);
    selectTab(p, slot);
    for (auto _ : state) {
        // The program runs as long between two paints as between two taps,
        // so that the paint finds its caches as a tap does.
        p.pump(kSettle);
        const auto start = Clock::now();
        const auto pictured = repaintWhole(p);
        state.SetIterationTime(std::chrono::duration<double>(pictured - start).count());
    }
}
BENCHMARK(FloorFullRepaint)->DenseRange(0, 4)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
