/*
 * Keeps one process-wide program name behind a mutex: setting moves a new value in and reading
 * returns a copy, both under the lock, so a reader never sees half an update.
 */
#include "platform/foundation/ProgramName.hpp"

#include <mutex>

#include "platform/core/NoDestructor.hpp"

namespace platform {
namespace {

struct ProgramNameSlot {
    std::mutex mutex;
    ProgramName name;
};

ProgramNameSlot& programNameSlot() {
    static NoDestructor<ProgramNameSlot> slot;
    return *slot;
}

}  // namespace

void setProgramName(ProgramName name) {
    auto& slot = programNameSlot();
    std::lock_guard lock(slot.mutex);
    slot.name = std::move(name);
}

ProgramName programName() {
    auto& slot = programNameSlot();
    std::lock_guard lock(slot.mutex);
    return slot.name;
}

}  // namespace platform
