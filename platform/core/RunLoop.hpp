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

    // Runs due work until `done` holds or `timeout` seconds pass, waiting
    // for work that other threads post (network completions, background
    // tasks). On the virtual clock, whenever nothing is due and nothing is
    // under way elsewhere (see `outsideWork`), time moves on to the next
    // task, no further than `timeout` from the start: a wait for a timer or
    // for a peer in this process takes no real time. Real time is bounded by
    // `timeout` as well, which is what a thread that reports nothing gets.
    // Returns `done()`.
    static bool runUntil(const std::function<bool()>& done, double timeout);

    // Lets `seconds` pass, or less once `done` holds; returns whether it
    // did. On the virtual clock, each task runs as it falls due, and the work
    // other threads have under way comes back before time moves on, so what
    // a person waiting that long would see has happened; no real time is
    // spent beyond that work, which makes it the wait for what must not
    // happen. On the real clock, runs the loop that long.
    static bool runFor(TimeInterval seconds, const std::function<bool()>& done = nullptr);

    // Runs due work, and the work other threads post, until nothing is due
    // and nothing is under way elsewhere, or `realTimeout` real seconds pass.
    // Time does not move. Returns whether everything came to rest.
    static bool runUntilQuiet(double realTimeout);

    // Work other threads have under way that comes back to the main queue
    // when it ends: background tasks queued or running, and what the
    // network layer reports (a request on a socket, a connection).
    struct OutsideWork {
        std::size_t underWay = 0;
        // Of those, connections held open, which end only when asked to.
        std::size_t open = 0;
    };
    static OutsideWork outsideWork();
    // The network layer's count of its operations under way, called from any
    // thread. An operation counts until after it posted its last work to the
    // main queue, so a wait that finds nothing under way finds that work.
    using OutsideWorkProbe = OutsideWork (*)();
    static void setOutsideWorkProbe(OutsideWorkProbe probe);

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
