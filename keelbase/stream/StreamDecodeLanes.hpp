#pragma once

#include <atomic>
#include <cstddef>

namespace Keelbase {

// How many lanes decode each connection's frames in this run. Two lanes pay
// only where each has a processor beside the main thread's: with fewer than
// three usable CPUs they take turns on one and lose to a single lane. The
// count is of the CPUs this process may run on (its affinity), not of the
// machine's, so a program confined to two CPUs decodes on one lane.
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
