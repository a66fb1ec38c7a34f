/*
 * Counts the live scopes and keeps tasks handed over meanwhile, without a lock, so it relies on
 * main-thread use.
 */
#include "platform/core/PictureHold.hpp"

#include <vector>

#include "platform/core/ThreadCheck.hpp"

namespace platform {
namespace {

struct Held {
    int depth = 0;
    std::vector<DispatchQueue::Task> work;
};

Held& held() {
    static Held state;
    return state;
}

}  // namespace

PictureHold::PictureHold() {
    PLATFORM_DCHECK_MAIN_THREAD();
    ++held().depth;
}

PictureHold::~PictureHold() {
    Held& h = held();
    // Scopes nest: with two alive, the first to end leaves depth 1 and posts nothing.
    if (--h.depth > 0) return;
    auto work = std::move(h.work);
    h.work.clear();
    // Posted rather than run here, so they start after work already queued.
    for (auto& task : work) DispatchQueue::main().async(std::move(task));
}

bool PictureHold::active() {
    return held().depth > 0;
}

void afterPicture(DispatchQueue::Task task) {
    PLATFORM_DCHECK_MAIN_THREAD();
    Held& h = held();
    if (h.depth > 0) {
        h.work.push_back(std::move(task));
        return;
    }
    DispatchQueue::main().async(std::move(task));
}

}  // namespace platform
