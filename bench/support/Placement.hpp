#pragma once

// Puts a benchmark's threads on chosen CPUs. On a shared machine one CPU can
// run the same loop a third slower than another, so a path and its floor that
// land on different CPUs give a ratio of their placement. With BENCH_CPUS set
// to two CPUs ("decode,main", e.g. "3,4") the floor's thread and the decoding
// lanes run on the first, the main queue and the socket's thread on the
// second; a third ("decode,main,lane", e.g. "3,4,5") gives the lanes that CPU
// beside the first, so two lanes can decode side by side. Unset, threads go
// where the system puts them, as in the program.
//
// Pinned, the lanes are as many as the CPUs they are given: one with two
// CPUs, two with three; unpinned, as many as this process's CPUs give, as in
// the program (so `taskset -c 4` gives one lane).
// BENCH_LANES=1 or 2 sets the count whatever the CPUs, to compare the two
// forms on one placement.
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
    // A second CPU for the lanes, or -1.
    int lane = -1;
};

// Read once, before any thread is pinned: only CPUs this process may run on
// count, another one is ignored rather than pinned to.
inline std::optional<Cpus> chosen() {
    static const std::optional<Cpus> cpus = []() -> std::optional<Cpus> {
        const char* text = std::getenv("BENCH_CPUS");
        Cpus read;
        const int count = text ? std::sscanf(text, "%d,%d,%d", &read.decode, &read.main, &read.lane) : 0;
        if (count < 2) return std::nullopt;
        if (count < 3) read.lane = -1;
        const auto usable = [](int cpu) { return cpu >= 0 && cpu < CPU_SETSIZE; };
        if (!usable(read.decode) || !usable(read.main) || (count == 3 && !usable(read.lane))) return std::nullopt;
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(read.decode, &allowed) ||
            !CPU_ISSET(read.main, &allowed) || (read.lane >= 0 && !CPU_ISSET(read.lane, &allowed)))
            return std::nullopt;
        return read;
    }();
    return cpus;
}

// The decoding lanes a connection gets in this run, or none for the
// program's own choice.
inline std::optional<std::size_t> lanes() {
    if (const char* text = std::getenv("BENCH_LANES")) {
        const int count = std::atoi(text);
        if (count >= 1) return static_cast<std::size_t>(count);
    }
    if (const auto cpus = chosen()) return cpus->lane >= 0 ? 2 : 1;
    return std::nullopt;
}

inline bool pinCurrentThread(const cpu_set_t& set) {
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

// `cpu`, and `also` unless it is negative.
inline cpu_set_t only(int cpu, int also = -1) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (also >= 0) CPU_SET(also, &set);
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
// negative, the lanes on `laneCpu` (and `otherLaneCpu` too, unless negative);
// a thread started meanwhile inherits the caller's pin. A negative `cpu`
// pins nothing.
class Pin {
public:
    explicit Pin(int cpu, int laneCpu = -1, int otherLaneCpu = -1) {
        if (cpu < 0) return;
        pthread_getaffinity_np(pthread_self(), sizeof before_, &before_);
        active_ = pinCurrentThread(only(cpu));
        if (active_ && laneCpu >= 0) lanes_ = pinLanes(only(laneCpu, otherLaneCpu));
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
