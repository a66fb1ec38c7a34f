/*
 * Keeps a list of live picture holds that held() scans: begin() enters a hold and schedules its
 * release at the deadline, and release() or the destructor takes it out, which must happen because
 * the list stores raw pointers.
 */
#include "platform/ui/PictureHold.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {

// The run's live holds.
struct PictureHold::Live {
    std::vector<const PictureHold*> holds;
};

std::shared_ptr<PictureHold> PictureHold::begin(TimeInterval seconds) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto live = AppContext::current().getShared<Live>();
    std::shared_ptr<PictureHold> hold(new PictureHold(live, RunLoop::now() + std::max(0.0, seconds)));
    live->holds.push_back(hold.get());
    // The deadline is due work: a sleeping host wakes for it and paints.
    std::weak_ptr<PictureHold> weak = hold;
    DispatchQueue::main().asyncAfter(std::max(0.0, seconds), [weak] {
        if (auto h = weak.lock()) h->release();
    });
    return hold;
}

PictureHold::~PictureHold() {
    release();
}

void PictureHold::release() {
    // The timer, a caller and the destructor can each get here; only the first call does the work.
    if (std::exchange(released_, true)) return;
    auto& holds = live_->holds;
    holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
}

bool PictureHold::held() {
    const auto now = RunLoop::now();
    const auto& holds = AppContext::current().get<Live>().holds;
    // Compares the deadline as well, so a hold whose release task runs late no longer counts.
    return std::any_of(holds.begin(), holds.end(), [now](const PictureHold* h) { return now < h->until_; });
}

}  // namespace platform
