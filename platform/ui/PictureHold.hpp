#pragma once

#include <memory>
#include <utility>

#include "platform/core/RunLoop.hpp"

namespace platform {

// A screen that has just asked for what it shows may keep the host from
// painting it half made for a moment: while a hold lives, and no longer than
// its deadline on the main clock, the host takes no damage and lays nothing
// out, so what changes meanwhile goes out in one picture. At the deadline the
// screen is painted as it stands, so a slow answer never leaves the last
// picture up for longer.
class PictureHold {
public:
    // Holds pictures for at most `seconds`; ending the hold sooner (`release`,
    // or its end) lets them go at the host's next turn.
    static std::shared_ptr<PictureHold> begin(TimeInterval seconds);
    ~PictureHold();
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;

    void release();
    // Main thread: a hold lives within its deadline.
    static bool held();

private:
    struct Live;
    PictureHold(std::shared_ptr<Live> live, TimeInterval until) : live_(std::move(live)), until_(until) {}

    // The run it was taken in, whichever is current when it ends.
    std::shared_ptr<Live> live_;
    TimeInterval until_;
    bool released_ = false;
};

}  // namespace platform
