// Memory while a person moves through the screens: the heap in use
// (mallinfo2: blocks in use, mapped ones included) and resident memory after
// each of ten walks along the same route of twenty screens, logged in as the
// demo account (bench/support/ScreenRoute.hpp). The first two walks fill
// what the screens cache within their bounds; from the third on, a walk comes
// back to screens already seen, so what it adds is what a visit keeps once
// closed. Aim: no walk after the second adds more than 0.2 MB of heap; the
// benchmark fails on one that does. The program runs as `main` starts it,
// on the real clock, against the local exchange run as a program of its own,
// so that the heap counted is the program's alone.
//
//   WALK_EXIT=N ends the process after walk N, all it holds still held: two
//   runs under a heap profiler, compared, show what the walks between kept.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>

#include "bench/support/ProcessMemory.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/ScreenRoute.hpp"
#include "bench/support/Smoke.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr int kWalks = 10;
constexpr double kMostAddedMb = 0.2;

using benchsupport::heapMebibytes;
using benchsupport::residentMebibytes;

void TenWalksThroughTheScreens(benchmark::State& state) {
    for (auto _ : state) {
        RunningProgram p(benchprogram::ExchangeRun::apart);
        p.logInAsDemo();
        p.pump(2);
        state.counters["start_heap_mb"] = heapMebibytes();
        state.counters["start_rss_mb"] = residentMebibytes();
        // The smoke run walks once: it shows the route is there.
        const int walks = benchsupport::smokeRun() ? 1 : kWalks;
        double before = 0, most = 0;
        int worst = 0;
        for (int walk = 1; walk <= walks; ++walk) {
            if (const auto missing = benchprogram::walkTwentyScreens(p); !missing.empty())
                return state.SkipWithError(("no \"" + missing + "\" to tap on the route").c_str());
            p.pump(2);
            const double heap = heapMebibytes();
            const double rss = residentMebibytes();
            std::printf("walk %2d: heap %7.2f MB (%+6.2f), resident %7.2f MB\n", walk, heap,
                        walk > 1 ? heap - before : 0.0, rss);
            std::fflush(stdout);
            if (walk > 2 && heap - before > most) {
                most = heap - before;
                worst = walk;
            }
            if (walk == 2) state.counters["second_heap_mb"] = heap;
            state.counters["last_heap_mb"] = heap;
            state.counters["last_rss_mb"] = rss;
            before = heap;
            if (const char* e = std::getenv("WALK_EXIT"); e && std::atoi(e) == walk) benchsupport::leaveNow(0);
        }
        if (walks < kWalks) continue;
        state.counters["most_added_mb"] = most;
        if (most > kMostAddedMb) {
            const std::string what = "walk " + std::to_string(worst) + " added " + std::to_string(most) +
                                     " MB of heap, past the 0.2 MB line";
            state.SkipWithError(what.c_str());
        }
    }
}
BENCHMARK(TenWalksThroughTheScreens)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
