/*
 * Drives timers with RunLoop::advance and checks when they fire and when they end. The expected
 * times count from zero, so the tests that record RunLoop::now() need the loop's clock to stand at
 * 0 when they start. Callbacks write to locals of the test, so a repeating timer must be invalid
 * before those locals go.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"

using namespace platform;

TEST(Timer, RepeatingTimerFiresOnEachIntervalWithoutDrift) {
    std::vector<double> fires;
    auto timer = Timer::scheduledTimer(3.0, true, [&](Timer&) { fires.push_back(RunLoop::now()); });
    RunLoop::advance(10.0);
    // Ten seconds hold the multiples 3, 6 and 9; the next would be 12. These values are exact in a
    // double, so plain equality works.
    EXPECT_EQ(fires, (std::vector<double>{3.0, 6.0, 9.0}));
    timer->invalidate();
    RunLoop::advance(10.0);
    EXPECT_EQ(fires.size(), 3u);
}

TEST(Timer, OneShotTimerFiresOnceAndBecomesInvalid) {
    int fires = 0;
    auto timer = Timer::scheduledTimer(1.5, false, [&](Timer&) { ++fires; });
    EXPECT_TRUE(timer->isValid());
    RunLoop::advance(5.0);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, ScheduledTimerKeepsRunningWithoutAnOwnerUntilInvalidated) {
    int fires = 0;
    std::weak_ptr<Timer> weak;
    {
        // The callback may invalidate the timer that is running it. After the scope ends the test
        // holds only a weak pointer, so the loop must keep the timer alive up to the third fire
        // and let go of it afterwards.
        auto timer = Timer::scheduledTimer(1.0, true, [&](Timer& t) {
            if (++fires == 3) t.invalidate();
        });
        weak = timer;
    }
    RunLoop::advance(10.0);
    EXPECT_EQ(fires, 3);
    EXPECT_TRUE(weak.expired());
}

TEST(Timer, InvalidatingBeforeTheFirstFireStopsIt) {
    int fires = 0;
    auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { ++fires; });
    RunLoop::advance(0.5);
    timer->invalidate();
    RunLoop::advance(5.0);
    EXPECT_EQ(fires, 0);
}

TEST(Timer, TargetTimerStopsWhenItsTargetIsGone) {
    struct Target {
        int fires = 0;
    };
    auto target = std::make_shared<Target>();
    auto timer = Timer::scheduledTimer<Target>(
        1.0, target, [](Target& t, Timer&) { ++t.fires; }, true);
    RunLoop::advance(2.0);
    EXPECT_EQ(target->fires, 2);
    target.reset();
    // One more interval brings the next due time, by which the timer must have noticed that its
    // target is gone.
    RunLoop::advance(1.0);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, FireRunsNowAndKeepsTheRepeatingSchedule) {
    std::vector<double> fires;
    auto timer = Timer::scheduledTimer(2.0, true, [&](Timer&) { fires.push_back(RunLoop::now()); });
    RunLoop::advance(0.5);
    // The manual fire at 0.5 does not move the schedule: the next one stays at 2.0, not 2.5. The
    // advance ends exactly at 2.0, so a timer due at the end of the span still fires.
    timer->fire();
    RunLoop::advance(1.5);
    EXPECT_EQ(fires, (std::vector<double>{0.5, 2.0}));
    timer->invalidate();
}
