#pragma once

#include <functional>
#include <memory>

#include "platform/core/DispatchQueue.hpp"

namespace platform {

// A timer on the main queue. The run loop keeps a scheduled timer alive until
// it is invalidated or, for a one-shot timer, until it fires.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer&)>;

    static std::shared_ptr<Timer> scheduledTimer(TimeInterval interval, bool repeats, Block block);

    // Target-style timer: the callback runs while `target` lives; once it is
    // gone the timer invalidates itself instead of calling a dead object.
    template <typename T>
    static std::shared_ptr<Timer> scheduledTimer(TimeInterval interval, const std::shared_ptr<T>& target,
                                                 std::function<void(T&, Timer&)> action, bool repeats) {
        std::weak_ptr<T> weak = target;
        return scheduledTimer(interval, repeats, [weak, action = std::move(action)](Timer& timer) {
            if (auto strong = weak.lock()) {
                action(*strong, timer);
            } else {
                timer.invalidate();
            }
        });
    }

    void invalidate();
    bool isValid() const { return valid_; }
    // Runs the block now; a repeating timer keeps its schedule.
    void fire();
    TimeInterval timeInterval() const { return interval_; }
    // Main-clock time of the next fire.
    TimeInterval fireDate() const { return fireDate_; }

    ~Timer();
    Timer(TimeInterval interval, bool repeats, Block block);

private:
    void arm();
    void tick();

    TimeInterval interval_;
    bool repeats_;
    Block block_;
    bool valid_ = true;
    TimeInterval fireDate_ = 0;
    TaskId pending_ = 0;
};

}  // namespace platform
