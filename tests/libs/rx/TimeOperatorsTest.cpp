/*
 * Checks the operators that depend on time against the virtual clock of RunLoop, so that seconds
 * pass without waiting. The table tests send elements at given moments through feed(), let the
 * recorder note the arrival times, and compare them with expectTimes(). The clock and the main
 * queue are shared by the tests in the process, so times are measured from a start read in the
 * test itself. Several tests also require an empty queue at the end, because a timer left behind
 * would outlive its subscription.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Rx.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/libs/rx/Recorder.hpp"

namespace {

using platform::RunLoop;
using rx::Observable;
using rx::PublishSubject;
using rxtest::Recorder;

// Each row: elements sent at virtual times, and what arrives when.
struct TimedCase {
    const char* name;
    // Pairs of a moment, in seconds from the start of the row, and the element sent then. The
    // moments must not decrease, because feed() moves the clock forward from one to the next.
    std::vector<std::pair<double, int>> input;
    std::vector<int> expectedValues;
    std::vector<double> expectedTimes;
};

void feed(const PublishSubject<int>& subject, const std::vector<std::pair<double, int>>& input, double until) {
    const double start = RunLoop::now();
    for (const auto& [at, value] : input) {
        // Advances to an absolute moment instead of adding up gaps, so rounding does not build up:
        // for 0.05 and then 0.09 it moves by 0.05 and then by about 0.04. Timers due by that
        // moment run before the element is sent.
        RunLoop::advance(start + at - RunLoop::now());
        subject.onNext(value);
    }
    // Lets the remaining time pass so that timers started by the last elements can still fire.
    RunLoop::advance(start + until - RunLoop::now());
}

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected, const char* name) {
    // Guards the indexing below. A failing ASSERT leaves just this helper; the calling test goes
    // on to its next row.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    // Times are sums of doubles, so they are compared with a small tolerance and not for equality.
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " #" << i;
}

// Each element restarts the wait. In the burst the last one comes at 0.09 and goes out at 0.19; in
// the split row the 3 comes at 0.25 and goes out at 0.35. At the exact boundary the timer of the 1
// fires at 0.1 before the 2 is sent, so both get through.
TEST(TimeOperators, DebounceSendsTheLastElementAfterTheQuietPeriod) {
    const std::vector<TimedCase> cases = {
        {"single tap", {{0.0, 1}}, {1}, {0.1}},
        {"burst collapses to its last, 100 ms after it", {{0.0, 1}, {0.05, 2}, {0.09, 3}}, {3}, {0.19}},
        {"gap longer than the period splits bursts", {{0.0, 1}, {0.2, 2}, {0.25, 3}}, {1, 3}, {0.1, 0.35}},
        {"element exactly at the period boundary restarts nothing", {{0.0, 1}, {0.1, 2}}, {1, 2}, {0.1, 0.2}},
    };
    for (const auto& c : cases) {
        // Clears what an earlier row may have left in the queue. The start is read after this, so
        // the row does not depend on where the clock stands.
        RunLoop::reset();
        PublishSubject<int> taps;
        Recorder<int> rec;
        rec.subscribe(taps.debounce(0.1));
        const double start = RunLoop::now();
        feed(taps, c.input, 1.0);
        EXPECT_EQ(rec->values, c.expectedValues) << c.name;
        std::vector<double> relative;
        for (double t : rec->times) relative.push_back(t - start);
        expectTimes(relative, c.expectedTimes, c.name);
    }
}

TEST(TimeOperators, DebounceFlushesThePendingElementOnCompletionAndDropsItOnDisposal) {
    PublishSubject<int> source;
    Recorder<int> rec;
    rec.subscribe(source.debounce(0.5));
    source.onNext(1);
    // No time passes before the checks: completion sends the held 1 at once instead of waiting out
    // the 0.5.
    source.onCompleted();
    EXPECT_EQ(rec->values, std::vector<int>{1});
    EXPECT_EQ(rec->completions, 1);

    PublishSubject<int> other;
    Recorder<int> disposed;
    auto d = disposed.subscribe(other.debounce(0.5));
    other.onNext(1);
    d.dispose();
    RunLoop::advance(1.0);
    EXPECT_TRUE(disposed->values.empty());
    // Disposal has to remove the timer from the queue as well, not just mute it.
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}

// An element opens a window of one second, and the newest one held in it goes out at the end. With
// taps at 0, 0.3 and 0.6, the 3 replaces the 2 and goes at 1.0. That late send opens a window of
// its own, so a tap at 1.5 has to wait until 2.0.
TEST(TimeOperators, ThrottleLatestSendsTheFirstAtOnceAndTheLatestAtTheWindowEnd) {
    const std::vector<TimedCase> cases = {
        {"lone tap goes at once", {{0.0, 1}}, {1}, {0.0}},
        {"second tap within the second waits for its end", {{0.0, 1}, {0.4, 2}}, {1, 2}, {0.0, 1.0}},
        {"only the last of the held taps goes", {{0.0, 1}, {0.3, 2}, {0.6, 3}}, {1, 3}, {0.0, 1.0}},
        {"the late send opens the next window", {{0.0, 1}, {0.5, 2}, {1.5, 3}}, {1, 2, 3}, {0.0, 1.0, 2.0}},
        {"after a quiet window the next tap goes at once", {{0.0, 1}, {1.2, 2}}, {1, 2}, {0.0, 1.2}},
    };
    for (const auto& c : cases) {
        RunLoop::reset();
        PublishSubject<int> taps;
        Recorder<int> rec;
        rec.subscribe(taps.throttle(1.0));
        const double start = RunLoop::now();
        feed(taps, c.input, 5.0);
        EXPECT_EQ(rec->values, c.expectedValues) << c.name;
        std::vector<double> relative;
        for (double t : rec->times) relative.push_back(t - start);
        expectTimes(relative, c.expectedTimes, c.name);
    }
}

TEST(TimeOperators, ThrottleWithoutLatestDropsWhatFallsInTheWindow) {
    PublishSubject<int> taps;
    Recorder<int> rec;
    // With false nothing is held back for the window's end: the 2 and 3 are lost, and the 4 at 1.1
    // finds the window closed and goes at once.
    rec.subscribe(taps.throttle(1.0, false));
    feed(taps, {{0.0, 1}, {0.5, 2}, {0.9, 3}, {1.1, 4}}, 3.0);
    EXPECT_EQ(rec->values, (std::vector<int>{1, 4}));
}

TEST(TimeOperators, ThrottledTapOfAClosedScreenIsNotDelivered) {
    PublishSubject<int> taps;
    Recorder<int> rec;
    auto d = rec.subscribe(taps.throttle(1.0));
    taps.onNext(1);
    RunLoop::advance(0.5);
    taps.onNext(2);
    // The 2 is held for the window's end at 1.0, and disposing at 0.5 must drop it. The clock then
    // runs to 1.5, past the moment it would have gone out.
    d.dispose();
    RunLoop::advance(1.0);
    EXPECT_EQ(rec->values, std::vector<int>{1});
}

TEST(TimeOperators, ThrottleCompletesAfterSendingTheHeldElement) {
    PublishSubject<int> taps;
    Recorder<int> rec;
    rec.subscribe(taps.throttle(1.0));
    taps.onNext(1);
    taps.onNext(2);
    taps.onCompleted();
    // Differs from debounce: the completion waits behind the held 2 until the window ends, so the
    // spacing is kept.
    EXPECT_EQ(rec->completions, 0);
    RunLoop::advance(1.0);
    EXPECT_EQ(rec->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(rec->completions, 1);
}

TEST(TimeOperators, IntervalCountsFromZeroOncePerPeriodWithoutDrift) {
    Recorder<std::int64_t> rec;
    auto d = rec.subscribe(Observable<std::int64_t>::interval(1.0));
    RunLoop::advance(0.999);
    EXPECT_TRUE(rec->values.empty());
    RunLoop::advance(0.001);
    EXPECT_EQ(rec->values, std::vector<std::int64_t>{0});
    // Moves from 1.0 to 3.5 in a single step. The ticks at 2 and 3 must both run within it, while
    // the one at 4 is still ahead.
    RunLoop::advance(2.5);
    EXPECT_EQ(rec->values, (std::vector<std::int64_t>{0, 1, 2}));
    d.dispose();
    RunLoop::advance(10);
    EXPECT_EQ(rec->values.size(), 3u);
    EXPECT_EQ(RunLoop::pendingCount(), 0u);

    // Ten thousand short ticks still land on their own multiples.
    Recorder<int> fine;
    const double start = RunLoop::now();
    auto f = fine.subscribe(Observable<int>::interval(0.1));
    // The small extra keeps rounding from leaving the last tick, due at 10000 * 0.1 = 1000, just
    // beyond the end.
    RunLoop::advance(1000.0 + 1e-6);
    ASSERT_EQ(fine->values.size(), 10000u);
    // Rescheduling from each tick's own time would add up rounding errors over the run; the last
    // tick must stay within a microsecond of its multiple.
    EXPECT_NEAR(fine->times.back() - start, 1000.0, 1e-6);
    f.dispose();
}

TEST(TimeOperators, IntervalDisposedFromItsOwnTickStopsAtOnce) {
    rx::Disposable d;
    std::vector<int> seen;
    d = Observable<int>::interval(1.0).subscribe([&](int n) {
        seen.push_back(n);
        // The first tick comes a full period after the subscribe, so d already holds the handle
        // here. The tick being run must not schedule the next one after this.
        if (n == 2) d.dispose();
    });
    RunLoop::advance(10);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}

// A repeat without a positive period would stay due at the same moment and keep the loop from
// moving on. The error has to come at subscribe, with nothing queued.
TEST(TimeOperators, IntervalWithoutAPositivePeriodFailsInsteadOfSpinning) {
    for (double period : {0.0, -1.0}) {
        Recorder<int> rec;
        rec.subscribe(Observable<int>::interval(period));
        ASSERT_EQ(rec->errors, 1) << period;
        EXPECT_EQ(rec->error->code, rx::Error::InvalidArgument);
        EXPECT_EQ(RunLoop::pendingCount(), 0u);
    }
}

// The queue destroys dropped tasks under its own lock; a timer's task must not
// be what tears a subscription down, or teardown that reaches the queue would
// deadlock there.
TEST(TimeOperators, ClearingTheMainQueueLeavesTimerSubscriptionsToTheirOwners) {
    // Each handler holds a copy of this token, so the weak pointer tells whether a handler still
    // exists.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> weakToken = token;
    auto interval = Observable<int>::interval(1.0).subscribe([token](int) {});
    auto delayed = Observable<int>::just(1).delaySubscription(1.0).subscribe([token](int) {});
    // From here on, the copies inside the two handlers are the sole owners.
    token.reset();
    RunLoop::reset();
    // Dropping the queued timers must not destroy the handlers; they belong to the subscriptions,
    // which are still held here.
    EXPECT_FALSE(weakToken.expired());
    interval.dispose();
    delayed.dispose();
    // Disposing releases the handlers although their timers are already gone from the queue.
    EXPECT_TRUE(weakToken.expired());
}

TEST(TimeOperators, TimerSendsOnceAfterTheDelayOrThenRepeats) {
    Recorder<int> once;
    once.subscribe(Observable<int>::timer(0.5));
    RunLoop::advance(0.4);
    EXPECT_TRUE(once->values.empty());
    RunLoop::advance(0.1);
    EXPECT_EQ(once->values, std::vector<int>{0});
    EXPECT_EQ(once->completions, 1);

    Recorder<int> repeating;
    const double start = RunLoop::now();
    // A delay of zero still goes through the queue, so runPending() is needed for the first tick.
    // The next ones follow at 3 and 6 seconds, which gives 0, 1, 2.
    auto d = repeating.subscribe(Observable<int>::timer(0.0, 3.0));
    RunLoop::runPending();
    RunLoop::advance(6.0);
    EXPECT_EQ(repeating->values, (std::vector<int>{0, 1, 2}));
    expectTimes({repeating->times[0] - start, repeating->times[2] - start}, {0.0, 6.0}, "timer(0, 3)");
    d.dispose();
}

TEST(TimeOperators, DelaySubscriptionSubscribesOnlyAfterTheDelay) {
    PublishSubject<int> source;
    Recorder<int> rec;
    auto d = rec.subscribe(source.delaySubscription(0.4));
    source.onNext(1);
    // The source is not touched until the delay is over, so the 1 sent before that is lost and not
    // held back.
    EXPECT_FALSE(source.hasObservers());
    RunLoop::advance(0.4);
    source.onNext(2);
    EXPECT_EQ(rec->values, std::vector<int>{2});

    Recorder<int> cancelled;
    auto c = cancelled.subscribe(source.delaySubscription(0.4));
    // Disposed while still waiting: the pending subscribe must be dropped, or the 3 sent later
    // would arrive.
    c.dispose();
    RunLoop::advance(1.0);
    source.onNext(3);
    EXPECT_TRUE(cancelled->values.empty());
    d.dispose();
    EXPECT_FALSE(source.hasObservers());
}

TEST(TimeOperators, ObserveOnMainDeliversLaterInOrderAndNotAfterDisposal) {
    PublishSubject<int> source;
    Recorder<int> rec;
    auto d = rec.subscribe(source.observeOn(platform::DispatchQueue::main()));
    source.onNext(1);
    source.onNext(2);
    source.onCompleted();
    // All three events wait in the queue, the completion behind the elements, so it cannot
    // overtake them.
    EXPECT_TRUE(rec->values.empty());
    RunLoop::runPending();
    EXPECT_EQ(rec->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(rec->completions, 1);

    PublishSubject<int> other;
    Recorder<int> gone;
    auto g = gone.subscribe(other.observeOn(platform::DispatchQueue::main()));
    other.onNext(1);
    // The 1 is already queued at this point; delivery has to check for disposal when it runs, or
    // the task has to be removed.
    g.dispose();
    RunLoop::runPending();
    EXPECT_TRUE(gone->values.empty());
}

TEST(TimeOperators, ObserveOnMainBringsBackgroundElementsToTheMainThread) {
    PublishSubject<int> source;
    std::vector<bool> onMain;
    auto d = source.observeOn(platform::DispatchQueue::main()).subscribe([&](int) {
        onMain.push_back(platform::DispatchQueue::isMainThread());
    });
    // Sends from a background thread. The handler must still run on the main one, which also means
    // that onMain needs no lock.
    platform::DispatchQueue::global().async([&] {
        source.onNext(1);
        source.onNext(2);
    });
    // Runs the main loop until both elements have arrived, with a limit of 5 seconds, because the
    // moment the background task runs is not under the test's control.
    ASSERT_TRUE(RunLoop::runUntil([&] { return onMain.size() == 2; }, 5.0));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
    d.dispose();
}

}  // namespace
