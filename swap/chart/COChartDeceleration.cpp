/*
 * Moves a point in fixed time steps: start queues one task, and each task advances the point,
 * weakens the velocity and queues the next until the speed drops below kRestSpeed.
 */
#include "swap/chart/COChartDeceleration.hpp"

#include <cmath>

namespace Swap {

void CODeceleration::start(platform::CGPoint center, platform::CGPoint velocity, double resistance,
                           std::function<void(platform::CGPoint)> onStep) {
    stop();
    center_ = center;
    velocity_ = velocity;
    resistance_ = resistance;
    onStep_ = std::move(onStep);
    if (std::hypot(velocity_.x, velocity_.y) < kRestSpeed) return;
    schedule();
}

void CODeceleration::stop() {
    if (task_ != 0) platform::DispatchQueue::main().cancel(task_);
    task_ = 0;
}

void CODeceleration::schedule() {
    const std::weak_ptr<CODeceleration> weak = weak_from_this();
    task_ = platform::DispatchQueue::main().schedule(kStep, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->task_ = 0;
        // With a resistance of 2, exp(-2 / 60) keeps about 96.7% of the velocity per step.
        const double decay = std::exp(-self->resistance_ * kStep);
        self->center_.x += self->velocity_.x * kStep;
        self->center_.y += self->velocity_.y * kStep;
        self->velocity_.x *= decay;
        self->velocity_.y *= decay;
        const bool moving = std::hypot(self->velocity_.x, self->velocity_.y) >= kRestSpeed;
        // Queued before the callback runs, so a stop() called from inside onStep_ cancels the next
        // step.
        if (moving) self->schedule();
        if (self->onStep_) self->onStep_(self->center_);
    });
}

}  // namespace Swap
