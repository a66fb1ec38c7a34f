#pragma once

namespace platform {

// Stops the thread that runs every socket and joins it. The program calls it
// last at exit, once its clients are closed; a request or socket used after
// that never completes.
void stopNetworkThread();
// Runs the stopped thread again, for a program started anew in the same
// process (tests); nothing while it runs.
void restartNetworkThread();

}  // namespace platform
