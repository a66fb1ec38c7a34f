/*
 * Sizes the decoding from the CPUs the calling thread may run on, and keeps the result in one
 * atomic that a caller may override.
 */
#include "keelbase/stream/StreamDecodeLanes.hpp"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "keelbase/stream/StreamInbox.hpp"
#include "platform/core/AppContext.hpp"

namespace Keelbase {

StreamDecodeLanes::StreamDecodeLanes() : count_(forCpus(usableCpus())) {}

StreamDecodeLanes& StreamDecodeLanes::shared() {
    return platform::AppContext::current().get<StreamDecodeLanes>();
}

void StreamDecodeLanes::choose(std::size_t lanes) {
    // Clamped, so 0 becomes 1 and anything above `kLanes` becomes `kLanes`; relaxed order is
    // enough, as no other data is published through the count.
    count_.store(std::clamp<std::size_t>(lanes, 1, StreamInbox::kLanes), std::memory_order_relaxed);
}

std::size_t StreamDecodeLanes::forCpus(std::size_t cpus) {
    return cpus >= 2 ? StreamInbox::kLanes : 1;
}

std::size_t StreamDecodeLanes::usableCpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // More CPUs than the set holds: the machine's count, past any question.
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::max(std::thread::hardware_concurrency(), 1u);
    return static_cast<std::size_t>(std::max(CPU_COUNT(&allowed), 1));
}

}  // namespace Keelbase
