#pragma once

// Puts a benchmark's threads on chosen CPUs. On a shared machine one CPU can
// run the same loop a third slower than another, so a path and its floor that
// land on different CPUs give a ratio of their placement. With BENCH_CPUS set
// to two CPUs ("decode,main", e.g. "3,4") the floor's thread and the decoding
// lanes run on the first, the main queue and the socket's thread on the
// second; unset, threads go where the system puts them, as in the program.
#include <pthread.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/DispatchQueue.hpp"

namespace benchplace {

struct Cpus {
    int decode = -1;
    int main = -1;
};

// Read once, before any thread is pinned: only CPUs this process may run on
// count, another one is ignored rather than pinned to.
inline std::optional<Cpus> chosen() {
    static const std::optional<Cpus> cpus = []() -> std::optional<Cpus> {
        const char* text = std::getenv("BENCH_CPUS");
        Cpus read;
        if (!text || std::sscanf(text, "%d,%d", &read.decode, &read.main) != 2 || read.decode < 0 || read.main < 0 ||
            read.decode >= CPU_SETSIZE || read.main >= CPU_SETSIZE)
            return std::nullopt;
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(read.decode, &allowed) ||
            !CPU_ISSET(read.main, &allowed))
            return std::nullopt;
        return read;
    }();
    return cpus;
}

inline bool pinCurrentThread(const cpu_set_t& set) {
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

inline cpu_set_t only(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return set;
}

// Every worker of the background pool, each lane's included, to `set`.
inline bool pinLanes(const cpu_set_t& set) {
    // More lanes than workers: a lane past the last worker wraps to the first.
    constexpr std::size_t kLanes = 64;
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        platform::DispatchQueue::global().asyncOnLane(lane, [set] { pinCurrentThread(set); });
    return platform::DispatchQueue::waitForBackgroundWork(10);
}

// For its scope, the calling thread on `cpu` and, unless `laneCpu` is
// negative, the lanes on `laneCpu`; a thread started meanwhile inherits the
// caller's pin. A negative `cpu` pins nothing.
class Pin {
public:
    explicit Pin(int cpu, int laneCpu = -1) {
        if (cpu < 0) return;
        pthread_getaffinity_np(pthread_self(), sizeof before_, &before_);
        active_ = pinCurrentThread(only(cpu));
        if (active_ && laneCpu >= 0) lanes_ = pinLanes(only(laneCpu));
    }
    ~Pin() {
        if (!active_) return;
        pinCurrentThread(before_);
        if (lanes_) pinLanes(before_);
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

private:
    cpu_set_t before_{};
    bool active_ = false;
    bool lanes_ = false;
};

}  // namespace benchplace
