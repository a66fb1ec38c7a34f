#pragma once

// The local exchange as a process of its own (the `exchange-sim` program, as
// `scripts/run` starts it), for the benchmarks that count the program's own
// memory or time: in the process, the exchange's heap would count with it,
// and on the program's core, its work.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace benchsupport {

// Every core the benchmark is not held to; every core when it is held to
// all of them.
inline cpu_set_t coresBesideTheBenchmark() {
    cpu_set_t own, far;
    CPU_ZERO(&far);
    if (sched_getaffinity(0, sizeof own, &own) != 0 || CPU_COUNT(&own) >= sysconf(_SC_NPROCESSORS_ONLN))
        CPU_ZERO(&own);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (!CPU_ISSET(cpu, &own)) CPU_SET(cpu, &far);
    return far;
}

// While it lives, the calling thread runs on the cores beside the
// benchmark's; the threads it starts keep those cores after it ends, as a
// far side started within it.
class OnTheOtherCores {
public:
    OnTheOtherCores() : held_(sched_getaffinity(0, sizeof own_, &own_) == 0) {
        const cpu_set_t far = coresBesideTheBenchmark();
        if (held_) sched_setaffinity(0, sizeof far, &far);
    }
    ~OnTheOtherCores() {
        if (held_) sched_setaffinity(0, sizeof own_, &own_);
    }
    OnTheOtherCores(const OnTheOtherCores&) = delete;
    OnTheOtherCores& operator=(const OnTheOtherCores&) = delete;

private:
    cpu_set_t own_{};
    bool held_ = false;
};

class ExchangeProcess {
public:
    // Starts `program` on a free port, its console kept in `folder`.
    ExchangeProcess(const std::filesystem::path& program, const std::filesystem::path& folder)
        : console_(folder / "exchange-console.txt") {
        const auto portFile = folder / "exchange-port";
        const pid_t parent = getpid();
        const cpu_set_t far = coresBesideTheBenchmark();
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("the exchange's process could not start");
        if (pid_ == 0) {
            // Ends with the benchmark, however the benchmark ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            // A benchmark pinned to one core measures the program there; the
            // exchange is the far side and runs on the other cores (let onto
            // the benchmark's, it was woken there by the program's sends and
            // answered inside the program's time).
            sched_setaffinity(0, sizeof far, &far);
            const int out = open(console_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
            execl(program.c_str(), program.c_str(), "--port", "0", "--port-file", portFile.c_str(), "--seed", "7",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (port_.empty()) {
            if (std::ifstream in(portFile); in >> port_) break;
            if (std::chrono::steady_clock::now() > end || waitpid(pid_, nullptr, WNOHANG) == pid_)
                throw std::runtime_error("the exchange's process did not listen: " + program.string());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    ~ExchangeProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    ExchangeProcess(const ExchangeProcess&) = delete;
    ExchangeProcess& operator=(const ExchangeProcess&) = delete;

    std::string url() const { return "http://127.0.0.1:" + port_; }

    // The last code the exchange mailed `account` for `why` ("login"), or empty.
    std::string lastCode(const std::string& why, const std::string& account) const {
        const std::string prefix = "code for " + why + " of " + account + ": ";
        std::ifstream in(console_);
        std::string line, code;
        while (std::getline(in, line))
            if (line.starts_with(prefix)) code = line.substr(prefix.size());
        return code;
    }

private:
    std::filesystem::path console_;
    pid_t pid_ = -1;
    std::string port_;
};

}  // namespace benchsupport
