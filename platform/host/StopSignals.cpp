#include "platform/host/StopSignals.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/RunLoop.hpp"

namespace platform {

namespace {

int wakeFds[2] = {-1, -1};

// Only what is safe in a signal handler: one byte down a pipe.
void onSignal(int signal) {
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = write(wakeFds[1], &byte, 1);
    errno = saved;
}

// The next signal's number, or 0 once `timeoutMs` passed (negative: no end).
int nextSignal(int timeoutMs) {
    pollfd watched{wakeFds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = timeoutMs;
        if (timeoutMs >= 0) {
            wait = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            if (wait <= 0) return 0;
        }
        const int ready = poll(&watched, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return 0;
        char byte = 0;
        if (read(wakeFds[0], &byte, 1) == 1) return byte;
    }
}

}  // namespace

void stopOnTerminationSignals(double grace) {
    if (wakeFds[0] >= 0 || pipe2(wakeFds, O_CLOEXEC) != 0) return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::thread([grace] {
        const int signal = nextSignal(-1);
        if (signal == 0) return;
        RunLoop::stop();
        // A program that ends in time never gets past this wait. Stores write
        // by rename, so ending here loses no finished write.
        nextSignal(static_cast<int>(grace * 1000));
        std::_Exit(128 + signal);
    }).detach();
}

}  // namespace platform
