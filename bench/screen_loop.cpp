// Memory over a long use: the route of twenty screens a person logged in as
// the demo account moves through (bench/support/ScreenRoute.hpp), walked
// again and again for ten minutes of the clock, with the heap in use and
// resident memory after each loop. The program runs as `main` starts it,
// on the real clock, against the local exchange run as a program of its own,
// so that the heap counted is the program's alone. The floor is the heap
// after the second loop, once the screens' caches are filled within their
// bounds. Aim: what the heap grows after the second loop under 1% of it.
//
//   LOOP_MINUTES (default 10) sets the run's length; LOOPS, when set, the
//   number of loops instead.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/ProcessMemory.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/ScreenRoute.hpp"
#include "bench/support/Smoke.hpp"

namespace {

using benchprogram::RunningProgram;
using benchsupport::heapMebibytes;
using benchsupport::residentMebibytes;

double envNumber(const char* name, double otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : otherwise;
}

void TwentyScreensForTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        RunningProgram p(benchprogram::ExchangeRun::apart);
        p.logInAsDemo();
        p.pump(2);
        const double loggedInHeap = heapMebibytes();
        state.counters["login_heap_mb"] = loggedInHeap;
        state.counters["login_rss_mb"] = residentMebibytes();
        std::printf("logged in: heap %7.2f MB, resident %7.2f MB\n", loggedInHeap, residentMebibytes());
        const auto start = std::chrono::steady_clock::now();
        const double seconds = envNumber("LOOP_MINUTES", 10) * 60;
        const int loops = benchsupport::smokeRun() ? 1 : static_cast<int>(envNumber("LOOPS", 0));
        double second = 0, last = 0;
        int loop = 0;
        while (loops > 0 ? loop < loops
                         : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
            ++loop;
            if (const auto missing = benchprogram::walkTwentyScreens(p); !missing.empty())
                return state.SkipWithError(("no \"" + missing + "\" to tap on the route").c_str());
            p.pump(2);
            last = heapMebibytes();
            const double rss = residentMebibytes();
            const double minutes =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
            std::printf("loop %3d at %5.1f min: heap %7.2f MB, resident %7.2f MB\n", loop, minutes, last, rss);
            std::fflush(stdout);
            if (loop == 2) second = last;
            for (const int shown : {2, 10, 25}) {
                if (loop != shown) continue;
                state.counters["heap_mb_" + std::to_string(shown)] = last;
                state.counters["rss_mb_" + std::to_string(shown)] = rss;
            }
        }
        state.counters["loops"] = loop;
        state.counters["last_heap_mb"] = last;
        state.counters["last_rss_mb"] = residentMebibytes();
        if (loop > 2) state.counters["growth_after_2_pct"] = 100 * (last - second) / second;
    }
}
BENCHMARK(TwentyScreensForTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
