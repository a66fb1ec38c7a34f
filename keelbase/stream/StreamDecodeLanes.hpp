#pragma once

#include <atomic>
#include <cstddef>

namespace Keelbase {

// How many lanes decode each connection's frames in this run: two wherever
// the process may run on two CPUs or more, one where it has a single CPU, on
// which two lanes could only take turns. On two CPUs two lanes still win by
// far, as the main thread sleeps through most of a burst. The count is of the
// CPUs this process may run on (its affinity), not of the machine's.
class StreamDecodeLanes {
public:
    // Counted from the calling thread's CPUs.
    StreamDecodeLanes();

    static StreamDecodeLanes& shared();

    std::size_t count() const { return count_.load(std::memory_order_relaxed); }
    // For a test or benchmark that needs one form whatever the machine;
    // kept within 1 and the inbox's lane count. Inboxes made later use it.
    void choose(std::size_t lanes);

    static std::size_t forCpus(std::size_t cpus);
    // The CPUs the calling thread may run on; at least 1.
    static std::size_t usableCpus();

private:
    std::atomic<std::size_t> count_;
};

}  // namespace Keelbase
