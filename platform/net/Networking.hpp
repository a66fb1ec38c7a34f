#pragma once

namespace platform {

// Stops the thread that runs every socket and joins it. The program calls it
// last at exit, once its clients are closed; a request or socket used after
// that never completes.
void stopNetworkThread();
// Runs the thread again after a stop, for a program started anew in the same
// process; nothing while it runs.
void startNetworkThread();

}  // namespace platform
