#pragma once

// What a timed loop cost the process beside its wall time: CPU time of all
// threads, and how often threads slept (voluntary switches) or were pushed
// off a core (involuntary ones), for the process and for the calling thread.
// On a shared machine wall time swings with the load; these move far less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace benchcost {

struct Usage {
    double cpuSeconds = 0;
    double threadCpuSeconds = 0;
    long sleeps = 0;
    long preempted = 0;
    long threadSleeps = 0;
    long threadPreempted = 0;

    static Usage now() {
        rusage all{};
        rusage self{};
        getrusage(RUSAGE_SELF, &all);
        getrusage(RUSAGE_THREAD, &self);
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        return {seconds(all.ru_utime) + seconds(all.ru_stime),
                seconds(self.ru_utime) + seconds(self.ru_stime),
                all.ru_nvcsw,
                all.ru_nivcsw,
                self.ru_nvcsw,
                self.ru_nivcsw};
    }
};

// Taken before the loop; `report` puts the per-iteration figures on the state.
class RunCost {
public:
    RunCost() : start_(Usage::now()) {}

    void report(benchmark::State& state) const {
        const Usage end = Usage::now();
        const auto perIteration = [&](double value) {
            return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
        };
        const double cpu = end.cpuSeconds - start_.cpuSeconds;
        const double mainCpu = end.threadCpuSeconds - start_.threadCpuSeconds;
        state.counters["cpu_us"] = perIteration(cpu * 1e6);
        // What the other threads (a decoding lane, a socket's thread) spent.
        state.counters["off_main_cpu_us"] = perIteration((cpu - mainCpu) * 1e6);
        state.counters["sleeps"] = perIteration(static_cast<double>(end.sleeps - start_.sleeps));
        state.counters["preempted"] = perIteration(static_cast<double>(end.preempted - start_.preempted));
        state.counters["main_sleeps"] = perIteration(static_cast<double>(end.threadSleeps - start_.threadSleeps));
        state.counters["main_preempted"] =
            perIteration(static_cast<double>(end.threadPreempted - start_.threadPreempted));
    }

private:
    Usage start_;
};

// Over repetitions, the least disturbed one: on a shared machine a path and
// its floor only ever lose time to other work, never gain it. Register it on
// both sides of a ratio.
inline double fastest(const std::vector<double>& runs) {
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

}  // namespace benchcost
