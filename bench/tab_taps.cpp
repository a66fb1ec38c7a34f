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
// and not the next. Aim: a tap within 2x its floor. The markets tab is timed
// twice more on its spot list, the list a person watches prices on: before
// the login and after it.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "platform/core/AfterPicture.hpp"
#include "tradehall/markets/list/EXPopGuidManger.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::array<const char*, 5> kTabNames{"home", "markets", "trade", "contracts", "assets"};
constexpr double kSettle = 0.8;

constexpr std::size_t kMarketsSlot = 1;

// Each screen once, so that a tap times a switch, not a first load (logged
// out, all but the assets, which ask for a login first).
void visitEachTab(RunningProgram& p, std::size_t tabs = kTabNames.size()) {
    for (std::size_t slot = 0; slot < tabs; ++slot) {
        p.touch(*p.tabs()->itemButtons()[slot]);
        p.pump(1);
    }
}

// The program as it starts, before anyone logs in.
RunningProgram& started() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>(benchprogram::ExchangeRun::apart);
        visitEachTab(*p, kTabNames.size() - 1);
        return p;
    });
}

bool spotShown = false;

RunningProgram& program() {
    static const bool loggedIn = [] {
        auto& p = started();
        // The markets row times the zone the tab opens on without favourites
        // (the contracts' where they are offered), as it did before the spot rows.
        if (spotShown) {
            p.touch(*p.tabs()->itemButtons()[kMarketsSlot]);
            p.pump(1);
            p.tapText(Tradehall::LanguageTools::getString("mainTab_text_contract"), 2, platform::CGRect{{0, 0}, {375, 110}});
        }
        p.logInAsTrader();
        visitEachTab(p);
        return true;
    }();
    (void)loggedIn;
    return started();
}

// The markets tab on its spot list, by a tap on the zone's title in the bar
// under the status bar, and the first-visit guide passed by taps on its mask.
void showSpotList(RunningProgram& p) {
    p.touch(*p.tabs()->itemButtons()[kMarketsSlot]);
    p.pump(1);
    const platform::CGRect zoneBar{{0, 0}, {375, 110}};
    if (!p.tapText(Tradehall::LanguageTools::getString("mainTab_text_transaction"), 5, zoneBar))
        throw std::runtime_error("no spot zone on the markets tab");
    for (int i = 0; i < 3 && p.findView<Tradehall::EXPopGuidItemView>(); ++i) {
        p.touch(*p.findView<Tradehall::EXPopGuidItemView>());
        p.pump(0.6);
    }
    p.pump(1);
    spotShown = true;
}

void selectTab(RunningProgram& p, std::size_t slot) {
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.pump(kSettle);
}

using Clock = std::chrono::steady_clock;
using platform::AfterPicture;

// Out of line, so that a profiler can collect on the timed parts alone: the
// tap's own turn, not the turn after its picture that runs what waited for it.
// Each answers when its picture was out.
[[gnu::noinline]] Clock::time_point touchToPicture(RunningProgram& p, std::size_t slot) {
    p.touch(*p.tabs()->itemButtons()[slot]);
    p.turn();
    return Clock::now();
}
Clock::time_point tapToPicture(RunningProgram& p, std::size_t slot) {
    std::optional<AfterPicture::Hold> sends(std::in_place, AfterPicture::Lane::sends);
    std::optional<AfterPicture::Hold> frames(std::in_place, AfterPicture::Lane::frames);
    std::optional<AfterPicture::Hold> replies(std::in_place, AfterPicture::Lane::replies);
    const auto pictured = touchToPicture(p, slot);
    // What waited for the picture goes within the turn, with its own picture.
    replies.reset();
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

void timeTaps(benchmark::State& state, RunningProgram& p, std::size_t slot, std::size_t away) {
    for (auto _ : state) {
        selectTab(p, away);
        const auto start = Clock::now();
        const auto pictured = tapToPicture(p, slot);
        state.SetIterationTime(std::chrono::duration<double>(pictured - start).count());
        p.pump(kSettle);
    }
}

void timeRepaints(benchmark::State& state, RunningProgram& p) {
    for (auto _ : state) {
        // The program runs as long between two paints as between two taps,
        // so that the paint finds its caches as a tap does.
        p.pump(kSettle);
        const auto start = Clock::now();
        const auto pictured = repaintWhole(p);
        state.SetIterationTime(std::chrono::duration<double>(pictured - start).count());
    }
}

// Before the login: the markets tab on its spot list, reached from home.
void SpotListTapLoggedOut(benchmark::State& state) {
    auto& p = started();
    showSpotList(p);
    state.SetLabel("markets, spot, logged out");
    timeTaps(state, p, kMarketsSlot, 0);
}
BENCHMARK(SpotListTapLoggedOut)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

void SpotListFloorLoggedOut(benchmark::State& state) {
    auto& p = started();
    selectTab(p, kMarketsSlot);
    state.SetLabel("markets, spot, logged out");
    timeRepaints(state, p);
}
BENCHMARK(SpotListFloorLoggedOut)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

void TabTapToPicture(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    const std::size_t away = slot == kMarketsSlot ? 0 : kMarketsSlot;
    state.SetLabel(kTabNames[slot]);
    timeTaps(state, p, slot, away);
}
BENCHMARK(TabTapToPicture)->DenseRange(0, 4)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

void FloorFullRepaint(benchmark::State& state) {
    auto& p = program();
    const auto slot = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kTabNames[slot]);
    selectTab(p, slot);
    timeRepaints(state, p);
}
BENCHMARK(FloorFullRepaint)->DenseRange(0, 4)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

// After the login: the markets tab on its spot list, reached from home.
void SpotListTapLoggedIn(benchmark::State& state) {
    auto& p = program();
    showSpotList(p);
    state.SetLabel("markets, spot, logged in");
    timeTaps(state, p, kMarketsSlot, 0);
}
BENCHMARK(SpotListTapLoggedIn)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

void SpotListFloorLoggedIn(benchmark::State& state) {
    auto& p = program();
    selectTab(p, kMarketsSlot);
    state.SetLabel("markets, spot, logged in");
    timeRepaints(state, p);
}
BENCHMARK(SpotListFloorLoggedIn)->Iterations(benchsupport::rounds(12))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
