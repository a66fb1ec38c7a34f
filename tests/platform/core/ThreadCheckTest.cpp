#include <gtest/gtest.h>

#include <thread>

#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UIView.hpp"

namespace {

// Runs `call` on a thread of its own and waits for it.
template <typename F>
void onWorker(F call) {
    std::thread worker(call);
    worker.join();
}

TEST(ThreadCheckTest, MainOnlyEntryPointsPassOnTheMainThread) {
    EXPECT_TRUE(platform::onMainThread());
    auto parent = platform::UIView::create();
    parent->addSubview(platform::UIView::create());
    platform::RunLoop::runPending();
    bool fromWorker = true;
    onWorker([&] { fromWorker = platform::onMainThread(); });
    EXPECT_FALSE(fromWorker);
}

#ifdef TRADEHALL_DEBUG
using ThreadCheckDeathTest = testing::Test;

TEST_F(ThreadCheckDeathTest, ViewTreeChangedFromAWorkerStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto parent = platform::UIView::create();
    auto child = platform::UIView::create();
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
