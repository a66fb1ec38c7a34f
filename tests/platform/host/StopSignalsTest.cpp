#include "platform/host/StopSignals.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

// A main loop that keeps up ends through its own stop and exits as it would
// from its window; one whose main thread is held up is ended from outside
// with the signal's status instead of running on.
TEST(StopSignals, SigtermEndsTheProgramWhetherOrNotItsMainThreadAnswers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::stopOnTerminationSignals(30);
            platform::RunLoop::useRealClock();
            platform::DispatchQueue::main().async([] { kill(getpid(), SIGTERM); });
            platform::RunLoop::run();
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(
        {
            platform::stopOnTerminationSignals(0.2);
            kill(getpid(), SIGTERM);
            // The main thread never comes back to its loop.
            for (;;) std::this_thread::yield();
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
}

}  // namespace
