#pragma once

#include <optional>

namespace platform {

// Hands the allocator's free pages back to the system once the program has
// rested after an input. A screen that closes frees its views, pictures and
// records, but the allocator keeps the pages they stood on: over an hour of
// screens opened and left, the resident memory stood well above the memory in
// use. Returned once per rest, never while input keeps coming, so neither a
// tap nor the idle program pays for it.
class FreedMemoryReturn {
public:
    static constexpr double kRest = 2.0;

    // An input at `now` (seconds on any steady clock).
    void input(double now) {
        pending_ = true;
        lastInput_ = now;
    }
    // Seconds until the return is due; none while nothing waits for one.
    std::optional<double> dueIn(double now) const {
        if (!pending_) return std::nullopt;
        const double left = lastInput_ + kRest - now;
        return left > 0 ? left : 0;
    }
    // True when the rest is over: the return is made now and waits for the next input.
    bool takeDue(double now) {
        if (!pending_ || now < lastInput_ + kRest) return false;
        pending_ = false;
        return true;
    }

    // The allocator's free pages back to the system.
    static void returnFreePages();

private:
    bool pending_ = false;
    double lastInput_ = 0;
};

}  // namespace platform
