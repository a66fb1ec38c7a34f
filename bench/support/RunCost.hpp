#pragma once

// What a timed loop cost the process beside its wall time: CPU time of all
// threads, and how often threads slept (voluntary switches) or were pushed
// off a core (involuntary ones), for the process and for the calling thread.
// On a shared machine wall time swings with the load; these move far less.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DispatchQueue.hpp"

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

// How long a thread has waited, ready to run, for a processor since it
// started (the scheduler's run-queue time); negative where the system does
// not tell. On a loaded machine it is where wall time goes that no thread's
// processor time shows.
inline double readyWaitSeconds(long tid) {
    const std::string path = "/proc/self/task/" + std::to_string(tid) + "/schedstat";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return -1;
    unsigned long long ran = 0, waited = 0;
    const bool read = std::fscanf(file, "%llu %llu", &ran, &waited) == 2;
    std::fclose(file);
    return read ? static_cast<double>(waited) * 1e-9 : -1;
}

inline long currentTid() {
    return static_cast<long>(::syscall(SYS_gettid));
}

// The processor time the background pool's threads (so every decoding lane)
// have taken since the start, read from their own clocks: beside the
// process's time it tells a lane's work from a socket thread's.
class PoolCpu {
public:
    PoolCpu() {
        // More lanes than workers: a lane past the last worker wraps to the first.
        constexpr std::size_t kLanes = 64;
        // Shared with the tasks, which may outlive a wait that timed out.
        struct Found {
            std::mutex mutex;
            std::vector<std::thread::id> threads;
            std::vector<clockid_t> clocks;
            std::vector<long> tids;
        };
        const auto found = std::make_shared<Found>();
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            platform::DispatchQueue::global().asyncOnLane(lane, [found] {
                clockid_t clock;
                if (pthread_getcpuclockid(pthread_self(), &clock) != 0) return;
                std::lock_guard lock(found->mutex);
                const auto self = std::this_thread::get_id();
                if (std::find(found->threads.begin(), found->threads.end(), self) != found->threads.end()) return;
                found->threads.push_back(self);
                found->clocks.push_back(clock);
                found->tids.push_back(currentTid());
            });
        }
        ok_ = platform::DispatchQueue::waitForBackgroundWork(10);
        std::lock_guard lock(found->mutex);
        clocks_ = found->clocks;
        tids_ = found->tids;
    }

    // Negative when the workers could not be reached.
    double seconds() const {
        if (!ok_) return -1;
        double total = 0;
        for (const clockid_t clock : clocks_) {
            timespec now{};
            clock_gettime(clock, &now);
            total += static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        }
        return total;
    }

    // The workers' time ready to run but waiting for a processor; negative
    // when it cannot be read.
    double readyWait() const {
        if (!ok_) return -1;
        double total = 0;
        for (const long tid : tids_) {
            const double waited = readyWaitSeconds(tid);
            if (waited < 0) return -1;
            total += waited;
        }
        return total;
    }

private:
    std::vector<clockid_t> clocks_;
    std::vector<long> tids_;
    bool ok_ = false;
};

// Over repetitions, the least disturbed one: on a shared machine a path and
// its floor only ever lose time to other work, never gain it. Register it on
// both sides of a ratio.
inline double fastest(const std::vector<double>& runs) {
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

}  // namespace benchcost
