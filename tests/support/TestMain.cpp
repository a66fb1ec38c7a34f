#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/LocalTransport.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

// Every test starts on a fresh virtual clock with an empty main queue, so
// timed behaviour is exact and no work leaks from one test to the next. It
// also gets its own empty data folder, so settings and credentials never
// touch the user's and never carry over between tests, and no window,
// focus or finger outlives its test. Background work a test handed off is
// waited for first, so it cannot run on into the next test. Each test runs
// in an application context of its own, which ends with it; the suite's own
// per-test set-up runs in it last.
class VirtualClockListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        context_ = std::make_unique<platform::AppContext>();
        platform::RunLoop::reset();
        platform::RunLoop::useVirtualClock(1'700'000'000.0);
        platform::Folders::setDataDirectory(testsupport::makeTempDir("data"));
        platform::UserDefaults::resetStandard();
        platform::CredentialStore::resetStandard();
        platform::TouchDispatcher::reset();
        // The stand-ins for the device (permissions granted, photos saved)
        // start as a new phone's, whatever an earlier test set.
        platform::DeviceStandIns::reset();
        testsupport::runEachTestStart();
    }

    void OnTestEnd(const testing::TestInfo& info) override {
        if (!platform::DispatchQueue::waitForBackgroundWork(10.0))
            std::fprintf(stderr, "%s.%s left background work running\n", info.test_suite_name(), info.name());
        platform::RunLoop::reset();
        platform::UIApplication::shared().reset();
        if (auto* focused = platform::UIResponder::current()) focused->resignFirstResponder();
        context_.reset();
        platform::RunLoop::reset();
    }

    std::unique_ptr<platform::AppContext> context_;
};

// Fails the run when one test goes on for longer than any test should (a
// deadlock on a lock, a join or a wait for a socket), naming the test,
// instead of leaving the runner to hang until its own time-out.
class DeadlockWatchdog : public testing::EmptyTestEventListener {
public:
    explicit DeadlockWatchdog(std::chrono::seconds limit) : limit_(limit) {
        thread_ = std::thread([this] { watch(); });
        thread_.detach();
    }

private:
    void OnTestStart(const testing::TestInfo& info) override {
        std::lock_guard lock(mutex_);
        current_ = std::string(info.test_suite_name()) + "." + info.name();
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    void watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::lock_guard lock(mutex_);
            if (!running_ || std::chrono::steady_clock::now() - started_ < limit_) continue;
            std::fprintf(stderr, "%s still running after %lld s: stopped by the watchdog (deadlock?)\n",
                         current_.c_str(), static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    const std::chrono::seconds limit_;
    std::thread thread_;
    std::mutex mutex_;
    std::string current_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
};

// Seconds one test may run; TRADEHALL_TEST_WATCHDOG overrides (0 turns it off).
std::chrono::seconds watchdogLimit() {
    const char* text = std::getenv("TRADEHALL_TEST_WATCHDOG");
    return std::chrono::seconds(text && *text ? std::atoi(text) : 60);
}

// A crash prints the test and its stack before the process ends, so a rare
// one in a run far away can be read from its log.
void onFatalSignal(int number) {
    char head[256];
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const int n = std::snprintf(head, sizeof head, "\nfatal signal %d in %s.%s; stack:\n", number,
                                test ? test->test_suite_name() : "?", test ? test->name() : "?");
    if (n > 0) [[maybe_unused]] auto written = write(STDERR_FILENO, head, static_cast<std::size_t>(n));
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void printStackOnCrash() {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the handler
    for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(number, onFatalSignal);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    printStackOnCrash();
    platform::RunLoop::adoptCurrentThread();
    // Nothing a test does leaves the machine: a host of the program's own
    // configuration fails at once as one that cannot be found.
    platform::setOutsideHostsReachable(false);
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new VirtualClockListener);
    if (const auto limit = watchdogLimit(); limit.count() > 0) listeners.Append(new DeadlockWatchdog(limit));
    return RUN_ALL_TESTS();
}
