#pragma once

// Peak heap for benchmarks: the executable's allocator hooks report each
// block taken and given back, and a scope reads the peak above the level it
// started at.
#include <malloc.h>

#include <atomic>

namespace benchheap {

inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};

inline void noteAlloc(void* p) {
    if (!p) return;
    const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

inline void noteFree(void* p) {
    if (p) liveBytes -= static_cast<long long>(malloc_usable_size(p));
}

struct PeakScope {
    long long base = liveBytes.load();
    PeakScope() { peakBytes = base; }
    double mebibytes() const { return static_cast<double>(peakBytes.load() - base) / (1024.0 * 1024.0); }
};

}  // namespace benchheap
