#pragma once

#include <functional>
#include <optional>

#include "platform/core/DispatchQueue.hpp"

namespace platform {

// Drives the main queue and owns the one clock of the process.
//
// The program runs it in real time (`run`). Tests switch it to a virtual
// clock, where time moves only through `advance`, so delays, timers and
// animations are tested without sleeping.
class RunLoop {
public:
    // Seconds on the main clock since the process started (or since the
    // virtual clock was installed). Never goes backwards.
    static TimeInterval now();
    // Seconds since the Unix epoch. On the virtual clock it moves with
    // `advance` from the moment the clock was installed.
    static double wallTime();

    // Switches to the virtual clock; pending work is kept.
    static void useVirtualClock(double wallTimeAtStart);
    static void useRealClock();
    static bool isVirtual();

    // Virtual clock only: moves time forward by `seconds`, running every task
    // that falls due in time order, including work that work schedules.
    static void advance(TimeInterval seconds);

    // Runs the tasks due now, including ones they post for now. Returns how many ran.
    static std::size_t runPending();

    // Runs due work until `done` holds or `realTimeout` real seconds pass,
    // waiting for work that other threads post (network completions). On
    // the virtual clock time does not move. Returns `done()`.
    static bool runUntil(const std::function<bool()>& done, double realTimeout);

    // Real clock: runs the main queue until `stop`.
    static void run();
    static void stop();
    // True once after `stop`; hosts that drive the loop themselves poll it.
    static bool consumeStopRequest();

    // Makes the calling thread the main thread.
    static void adoptCurrentThread();

    // Drops every pending task (between tests).
    static void reset();

    // Number of tasks waiting, due or not.
    static std::size_t pendingCount();

    // Called, from whichever thread posts, after work is posted to the main
    // queue; hosts that sleep in their own event wait use it to wake up. It
    // must be cheap and safe on any thread. Null removes it.
    using WakeHandler = void (*)();
    static void setWakeHandler(WakeHandler handler);

    // Seconds until the earliest task falls due (0 when one is due now);
    // nothing when no task waits. Hosts that poll their own events use it
    // to sleep no longer than needed.
    static std::optional<TimeInterval> nextDueIn();
};

}  // namespace platform
