/*
 * Runs timers as delayed tasks on the main queue. Scheduling computes a fire date and queues a
 * task; when it runs, a repeating timer queues the next one before its block is called.
 */
#include "platform/core/Timer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {

Timer::Timer(TimeInterval interval, bool repeats, Block block)
    : interval_(repeats ? std::max(interval, 0.0001) : std::max(interval, 0.0)),
      repeats_(repeats),
      block_(std::move(block)) {}

Timer::~Timer() {
    if (pending_ != 0) DispatchQueue::main().cancel(pending_);
}

std::shared_ptr<Timer> Timer::scheduledTimer(TimeInterval interval, bool repeats, Block block) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    timer->fireDate_ = RunLoop::now() + timer->interval_;
    timer->arm();
    return timer;
}

void Timer::arm() {
    // The queued task owns the timer: that is what keeps a scheduled timer alive.
    pending_ = DispatchQueue::main().schedule(fireDate_ - RunLoop::now(),
                                              [self = shared_from_this()] { self->tick(); });
}

void Timer::tick() {
    // The task is already running, so there is nothing left to cancel.
    pending_ = 0;
    if (!valid_) return;
    if (repeats_) {
        // Fires that fell behind are skipped rather than run in a burst.
        const TimeInterval now = RunLoop::now();
        fireDate_ += interval_;
        // Moves to the first step after now: with interval 1, a fire date of 11 and now 13.5,
        // ceil(2.5) adds 3 and gives 14. The small term pushes an exact hit, now 13, to 14 as
        // well.
        if (fireDate_ <= now) fireDate_ += interval_ * std::ceil((now - fireDate_) / interval_ + 1e-9);
        if (fireDate_ <= now) fireDate_ = now + interval_;
        // Armed before the block runs, so that an invalidate() inside the block cancels the next
        // fire.
        arm();
    } else {
        valid_ = false;
    }
    if (block_) {
        auto keep = shared_from_this();
        block_(*this);
    }
    if (!valid_) block_ = nullptr;
}

void Timer::fire() {
    if (!valid_) return;
    auto keep = shared_from_this();
    if (block_) block_(*this);
    if (!repeats_) invalidate();
}

void Timer::invalidate() {
    valid_ = false;
    if (pending_ != 0) {
        DispatchQueue::main().cancel(pending_);
        pending_ = 0;
    }
}

}  // namespace platform
