#pragma once

#include <functional>
#include <memory>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/Geometry.hpp"

namespace Swap {

// The item a fling moves: a point that slides with a velocity that the
// resistance wears down, stepped on the main clock like the platform's
// dynamic item behaviour.
class CODeceleration : public std::enable_shared_from_this<CODeceleration> {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr double kRestSpeed = 5;  // points per second

    // Starts at `center` with `velocity`; `onStep` gets the item's centre after every step.
    void start(platform::CGPoint center, platform::CGPoint velocity, double resistance,
               std::function<void(platform::CGPoint)> onStep);
    void stop();
    bool isRunning() const { return task_ != 0; }
    ~CODeceleration() { stop(); }

private:
    void schedule();
    platform::CGPoint center_;
    platform::CGPoint velocity_;
    double resistance_ = 2;
    std::function<void(platform::CGPoint)> onStep_;
    platform::TaskId task_ = 0;
};

}  // namespace Swap
