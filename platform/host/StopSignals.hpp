#pragma once

namespace platform {

// Ends the program on SIGTERM or SIGINT: the run loop is asked to stop, so a
// program that keeps up ends as it ends from its window; one still running
// `grace` real seconds later (its main thread held up) is ended there, with
// the signal's exit status. A second signal ends it at once.
//
// Call once, early in `main`: the handler only wakes a watcher thread of its
// own, which does the rest.
void stopOnTerminationSignals(double grace = 0.8);

}  // namespace platform
