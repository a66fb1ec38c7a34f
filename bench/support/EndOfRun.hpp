#pragma once

// What the benchmarks of one program share (a running program, a scene
// around one): made on first use and ended, newest first, once every
// benchmark has run, before the process exits. Left running, its threads
// (the network's, the exchange's) would meet the statics' destruction at
// exit, and now and then crash the run after it measured.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace benchsupport {

inline std::vector<std::function<void()>>& endsOfRun() {
    static std::vector<std::function<void()>> ends;
    return ends;
}

inline void endTheRun() {
    auto& ends = endsOfRun();
    while (!ends.empty()) {
        auto end = std::move(ends.back());
        ends.pop_back();
        end();
    }
}

// The object `make` makes (a std::unique_ptr<T>), kept until the run ends;
// one for each place that asks.
template <typename T, typename Make>
T& sharedUntilTheEnd(Make make) {
    static std::unique_ptr<T> kept = [&] {
        auto made = make();
        endsOfRun().push_back([] { kept.reset(); });
        return made;
    }();
    return *kept;
}

}  // namespace benchsupport

// The benchmarks' main ends what they shared before it returns.
#undef BENCHMARK_MAIN
#define BENCHMARK_MAIN()                                                         \
    int main(int argc, char** argv) {                                            \
        ::benchmark::Initialize(&argc, argv);                                    \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;      \
        ::benchmark::RunSpecifiedBenchmarks();                                   \
        ::benchsupport::endTheRun();                                             \
        ::benchmark::Shutdown();                                                 \
        return 0;                                                                \
    }                                                                            \
    int main(int, char**)
