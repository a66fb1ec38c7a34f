// A tap that pushes a screen over the tabs to its first picture (the host's
// turns after the touch up to the first that paints: the screen made,
// pushed, laid out and painted), beside the floor: the same screen, its
// lists in and at rest, laid out and painted whole. Three screens, as a
// person logged in as the demo account opens them: the P2P home from the
// trade hub's bar, a pair's detail from the markets list, staking from the
// home page's entries; each pushed, let settle and left by its back key, in
// turns with its floor. The P2P home also as a person not logged in opens
// it, before the login: its pages ask for no account's records. The program
// runs as `main` starts it against the whole local exchange in this process.
// Aim: a push within 2x its floor. Apart, and first in the run: the first
// open of the pair's detail and of the P2P home in this process, logged out,
// one sample each beside the repaint of the same screen at rest (aim: within
// a 16.7 ms frame); run one alone (`--benchmark_filter=ScreenFirstOpen/1`)
// for a first open in a process that has opened no other screen.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "bench/support/TapToPicture.hpp"

namespace {

using benchprogram::RunningProgram;
using platform::CGRect;

constexpr std::size_t kHome = 0, kMarkets = 1, kTrade = 2;
// The tabs' strips and the hub's bar lie in the top 200 points, above
// anything of the tab bar's that bears the same word.
const CGRect kTop{0, 0, 375, 200};
const CGRect kScreen{0, 0, 375, 812};
const CGRect kHomeEntries{0, 340, 375, 80};

struct Push {
    const char* name;
    std::size_t tab;      // the tab the push starts from
    const char* page;     // a page of that tab's strip to show first, or none
    const char* text;     // the text tapped
    CGRect within;        // where it lies
};

const std::array<Push, 3> kPushes{{
    {"P2P home", kTrade, "Spot", "P2P", kTop},
    {"pair detail", kMarkets, "Spot", "BTC/USDT", kScreen},
    {"staking", kHome, nullptr, "Staking", kHomeEntries},
}};

// Logged out at first; the logged-in rows log in once, so the logged-out
// row runs before them.
RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->touch(*p->tabs()->itemButtons()[kMarkets]);
        p->pump(1);
        p->tapText("Spot", 10, kTop);
        // The list's first-visit guide, up once the list is in: any tap on its mask ends a step.
        p->pumpUntil([&] { return p->findText("BTC/USDT") != nullptr; }, 10);
        p->pumpUntil([&] { return p->findText("Got it") != nullptr; }, 2);
        for (int i = 0; i < 5 && p->findText("Got it"); ++i) {
            p->host().touch({platform::HostTouch::Phase::Began, {187, 600}});
            p->host().touch({platform::HostTouch::Phase::Ended, {187, 600}});
            p->pump(0.5);
        }
        return p;
    });
}

// The tab and page the push starts from, shown and at rest.
std::shared_ptr<platform::UIView> startOf(RunningProgram& p, const Push& push) {
    p.touch(*p.tabs()->itemButtons()[push.tab]);
    p.pump(0.8);
    if (push.page) p.tapText(push.page, 5, kTop);
    p.pump(0.8);
    std::shared_ptr<platform::UIView> view;
    p.pumpUntil([&] { return (view = p.findText(push.text, push.within)) != nullptr; }, 10);
    return view;
}

// Apart, so that a profile tells the push's turns from the floor's paint.
[[gnu::noinline]] bool pushTurns(benchprogram::TapToPicture& timing, RunningProgram& p, const platform::UIView& view) {
    return timing.tap(p, view);
}
[[gnu::noinline]] void floorPaint(benchprogram::TapToPicture& timing, RunningProgram& p) { timing.floor(p); }

RunningProgram& loggedIn() {
    auto& p = program();
    static const bool done = [&] {
        p.logInAsDemo();
        return true;
    }();
    (void)done;
    return p;
}

void timePushes(benchmark::State& state, RunningProgram& p, const Push& push) {
    benchprogram::TapToPicture timing;
    for (auto _ : state) {
        const auto view = startOf(p, push);
        if (!view) return state.SkipWithError((std::string("no \"") + push.text + "\" to tap").c_str());
        const auto before = p.depth();
        if (!pushTurns(timing, p, *view)) return state.SkipWithError("the tap painted nothing");
        if (!p.pumpUntil([&] { return p.depth() > before; }, 10)) return state.SkipWithError("nothing was pushed");
        // Its lists in and at rest, as long as between two taps.
        p.pump(1.5);
        floorPaint(timing, p);
        state.SetIterationTime(timing.lastPath());
        p.back();
        if (!p.pumpUntil([&] { return p.depth() == before; }, 10)) return state.SkipWithError("the screen stayed");
        p.pump(0.8);
    }
    timing.report(state);
}

// One first open of the push's screen: what a first open builds that a
// reopen finds made. Only the first round of a process is a first open, so
// further rounds (none unless asked) are reopens and are not counted.
void ScreenFirstOpen(benchmark::State& state) {
    auto& p = program();
    if (Tradehall::savedLoginToken()) return state.SkipWithError("logged in already: run this row first");
    const Push& push = kPushes[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(push.name) + ", first open, logged out");
    static std::array<bool, kPushes.size()> opened{};
    if (opened[static_cast<std::size_t>(state.range(0))])
        return state.SkipWithError("opened before in this process: no first open left");
    opened[static_cast<std::size_t>(state.range(0))] = true;
    benchprogram::TapToPicture timing;
    double first = 0;
    for (auto _ : state) {
        const auto view = startOf(p, push);
        if (!view) return state.SkipWithError((std::string("no \"") + push.text + "\" to tap").c_str());
        const auto before = p.depth();
        if (!pushTurns(timing, p, *view)) return state.SkipWithError("the tap painted nothing");
        first = timing.lastPath();
        if (!p.pumpUntil([&] { return p.depth() > before; }, 10)) return state.SkipWithError("nothing was pushed");
        p.pump(1.5);
        floorPaint(timing, p);
        state.SetIterationTime(first);
        p.back();
        if (!p.pumpUntil([&] { return p.depth() == before; }, 10)) return state.SkipWithError("the screen stayed");
        p.pump(0.8);
    }
    timing.report(state);
    state.counters["first_open_ms"] = first * 1e3;
    state.counters["first_open_of_frame"] = first / (1.0 / 60);
}
BENCHMARK(ScreenFirstOpen)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void ScreenPushLoggedOut(benchmark::State& state) {
    auto& p = program();
    if (Tradehall::savedLoginToken()) return state.SkipWithError("logged in already: run this row first");
    const Push& push = kPushes[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(push.name) + ", logged out");
    timePushes(state, p, push);
}
BENCHMARK(ScreenPushLoggedOut)
    ->Arg(0)
    ->Iterations(benchsupport::rounds(9))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void ScreenPushToPicture(benchmark::State& state) {
    auto& p = loggedIn();
    const Push& push = kPushes[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(push.name);
    timePushes(state, p, push);
}
BENCHMARK(ScreenPushToPicture)
    ->DenseRange(0, static_cast<int>(kPushes.size()) - 1)
    ->Iterations(benchsupport::rounds(9))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
