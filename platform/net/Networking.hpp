#pragma once

namespace platform {

// Stops the thread that runs every socket and joins it. The program calls it
// last at exit, once its clients are closed; a request or socket used after
// that never completes.
void stopNetworkThread();
// Runs the thread again after a stop, for a program started anew in the same
// process; nothing while it runs.
void startNetworkThread();

// While it lives, what the main thread asks of the network thread (requests,
// socket frames, their cancels) waits, in order, and goes when the last such
// scope ends. A window holds it from the input it handles to the picture
// that input brings: on one processor the exchange answering and the
// network thread would otherwise run inside that picture. Other threads'
// work is never held.
class NetworkSendHold {
public:
    NetworkSendHold();
    ~NetworkSendHold();
    NetworkSendHold(const NetworkSendHold&) = delete;
    NetworkSendHold& operator=(const NetworkSendHold&) = delete;
};

}  // namespace platform
