/*
 * Checks that main-thread entry points accept the main thread, that they stop a debug build when a
 * worker calls them, and that the watchdog ends a hung test. The last two need a process that
 * dies, so they run in a child: the watchdog test starts this same program through popen, the
 * others use death tests.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UIView.hpp"

namespace {

// Runs `call` on a thread of its own and waits for it.
template <typename F>
void onWorker(F call) {
    // Joining before the return keeps locals captured by reference alive, and makes what the
    // worker wrote visible to the caller.
    std::thread worker(call);
    worker.join();
}

TEST(ThreadCheckTest, MainOnlyEntryPointsPassOnTheMainThread) {
    EXPECT_TRUE(platform::onMainThread());
    auto parent = platform::UIView::create();
    parent->addSubview(platform::UIView::create());
    platform::RunLoop::runPending();
    // Starts as true, so the check fails if the worker never stores its answer.
    bool fromWorker = true;
    onWorker([&] { fromWorker = platform::onMainThread(); });
    EXPECT_FALSE(fromWorker);
}

// Never ends: the watchdog test below runs it in a child test program.
TEST(DeadlockWatchdog, DISABLED_HangsForever) {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The test programs' watchdog stops a test that never ends and names it.
TEST(DeadlockWatchdog, AHungTestIsStoppedAndNamed) {
    // The path uses this process's number because /proc/self would mean env itself once the shell
    // has started it. The shard and output variables are removed so that the child neither skips
    // the test as another shard's nor writes over the parent's report. Standard error is merged
    // because popen reads only standard output.
    const std::string command =
        "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE -u GTEST_OUTPUT "
        "TRADEHALL_TEST_WATCHDOG=1 /proc/" +
        std::to_string(::getpid()) +
        "/exe --gtest_also_run_disabled_tests --gtest_filter=DeadlockWatchdog.DISABLED_HangsForever 2>&1";
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child)) output += buffer;
    // Called after reading to the end, so the child cannot block on a full pipe. The result is a
    // wait status, and its exit code has a meaning only once WIFEXITED holds.
    const int status = ::pclose(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(output.find("DeadlockWatchdog.DISABLED_HangsForever still running after 1 s"), std::string::npos)
        << output;
}

#ifdef TRADEHALL_DEBUG
using ThreadCheckDeathTest = testing::Test;

TEST_F(ThreadCheckDeathTest, ViewTreeChangedFromAWorkerStopsTheDebugBuild) {
    // In this style the child starts the program anew and runs just this test, instead of going on
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto parent = platform::UIView::create();
    auto child = platform::UIView::create();
    // Both views are made on the main thread, so addSubview is the only call the worker makes.
    EXPECT_DEATH(onWorker([&] { parent->addSubview(child); }), "addSubview is main-thread only");
}

TEST_F(ThreadCheckDeathTest, TimerScheduledFromAWorkerStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(onWorker([] { platform::Timer::scheduledTimer(1.0, false, [](platform::Timer&) {}); }),
                 "scheduledTimer is main-thread only");
}

TEST_F(ThreadCheckDeathTest, MainQueueDrivenFromAWorkerStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(onWorker([] { platform::RunLoop::runPending(); }), "runPending is main-thread only");
}
#endif

}  // namespace
