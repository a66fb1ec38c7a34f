// Memory while a person moves through the screens: resident memory and the
// heap in use (mallinfo2: blocks in use, mapped ones included) after each of
// two walks along the same route, logged in as the demo account: every tab,
// the pair detail pushed from the markets list and back, the trade hub's
// grid, margin and spot pages, the P2P home pushed from the hub and back, the
// assets' withdrawal screen and back. The floor is the first walk: the
// second one comes back to screens already seen, so what it adds is what the
// screens keep once closed beyond their caches' bounds. Aim: the second walk
// adds under 5% to the first. The program runs as `main` starts it, against
// the whole local exchange in this process, on the real clock.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::size_t kHome = 0, kMarkets = 1, kTrade = 2, kFutures = 3, kAssets = 4;

double residentMebibytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMebibytes() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The route; the text it could not find when a step's screen never came.
std::string walk(RunningProgram& p) {
    const auto tab = [&](std::size_t slot) {
        p.touch(*p.tabs()->itemButtons()[slot]);
        p.pump(1.5);
    };
    const auto open = [&](const std::string& text) { return p.tapText(text) ? (p.pump(1.5), true) : false; };
    const auto backOut = [&] {
        p.back();
        p.pump(1);
    };
    for (const auto slot : {kHome, kMarkets, kTrade, kFutures, kAssets}) tab(slot);
    tab(kMarkets);
    if (!open("Spot")) return "Spot";
    // The list's first-visit guide: any tap on its mask ends a step.
    for (int i = 0; i < 5 && p.findText("Got it"); ++i) {
        p.host().touch({platform::HostTouch::Phase::Began, {187, 600}});
        p.host().touch({platform::HostTouch::Phase::Ended, {187, 600}});
        p.pump(0.5);
    }
    if (!open("BTC/USDT")) return "BTC/USDT";
    backOut();
    tab(kTrade);
    for (const char* page : {"Grid", "Margin", "Spot"})
        if (!open(page)) return page;
    if (!open("P2P")) return "P2P";
    backOut();
    tab(kAssets);
    if (!open("Withdraw")) return "Withdraw";
    backOut();
    tab(kFutures);
    tab(kHome);
    return {};
}

void TwoWalksThroughTheScreens(benchmark::State& state) {
    for (auto _ : state) {
        RunningProgram p;
        p.logInAsDemo();
        p.pump(2);
        state.counters["start_rss_mb"] = residentMebibytes();
        state.counters["start_heap_mb"] = heapMebibytes();
        double rss[2] = {0, 0}, heap[2] = {0, 0};
        // The smoke run walks once: it shows the route is there.
        const int walks = benchsupport::smokeRun() ? 1 : 2;
        for (int pass = 0; pass < walks; ++pass) {
            if (const auto missing = walk(p); !missing.empty())
                return state.SkipWithError(("no \"" + missing + "\" to tap on the route").c_str());
            p.pump(2);
            rss[pass] = residentMebibytes();
            heap[pass] = heapMebibytes();
        }
        if (walks < 2) continue;
        state.counters["first_rss_mb"] = rss[0];
        state.counters["second_rss_mb"] = rss[1];
        state.counters["first_heap_mb"] = heap[0];
        state.counters["second_heap_mb"] = heap[1];
        state.counters["rss_added_pct"] = 100 * (rss[1] - rss[0]) / rss[0];
        state.counters["heap_added_pct"] = 100 * (heap[1] - heap[0]) / heap[0];
    }
}
BENCHMARK(TwoWalksThroughTheScreens)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
