#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

using namespace platform;

TEST(DispatchQueue, DelayedWorkRunsInTimeOrderIncludingWorkItSchedules) {
    std::vector<std::string> log;
    auto& main = DispatchQueue::main();
    main.asyncAfter(2.0, [&] { log.push_back("b@" + std::to_string(RunLoop::now())); });
    main.asyncAfter(1.0, [&] {
        log.push_back("a@" + std::to_string(RunLoop::now()));
        main.asyncAfter(0.5, [&] { log.push_back("a2@" + std::to_string(RunLoop::now())); });
    });
    main.async([&] { log.push_back("now"); });
    RunLoop::advance(0.9);
    ASSERT_EQ(log, (std::vector<std::string>{"now"}));
    RunLoop::advance(1.1);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a@1.000000", "a2@1.500000", "b@2.000000"}));
    EXPECT_DOUBLE_EQ(RunLoop::now(), 2.0);
}

TEST(DispatchQueue, WorkDueAtTheSameMomentRunsInPostingOrder) {
    std::string order;
    auto& main = DispatchQueue::main();
    main.asyncAfter(1.0, [&] { order += 'a'; });
    main.asyncAfter(1.0, [&] { order += 'b'; });
    main.asyncAfter(0.5, [&] { main.asyncAfter(0.5, [&] { order += 'c'; }); });
    RunLoop::advance(1.0);
    EXPECT_EQ(order, "abc");
}

TEST(DispatchQueue, PlainWorkTakenTogetherStillInterleavesWithTimedWorkAndNestedRuns) {
    std::string order;
    auto& main = DispatchQueue::main();
    main.async([&] {
        order += 'a';
        main.async([&] { order += 'f'; });
        // A nested run takes the older work first.
        RunLoop::runPending();
        order += '|';
    });
    main.async([&] { order += 'b'; });
    main.asyncAfter(0, [&] { order += 'c'; });
    main.async([&] { order += 'd'; });
    main.async([&] { order += 'e'; });
    EXPECT_EQ(RunLoop::pendingCount(), 5u);
    EXPECT_EQ(RunLoop::runPending(), 1u);
    EXPECT_EQ(order, "abcdef|");
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}

TEST(DispatchQueue, WorkFromOtherThreadsAndTheMainThreadRunsInTheOrderItWasPosted) {
    // The real clock moves between the posts, while the main thread's share
    // the time of the turn.
    for (const bool real : {false, true}) {
        if (real) RunLoop::useRealClock();
        std::string order;
        auto& main = DispatchQueue::main();
        const auto fromWorker = [&](char c) { std::thread([&, c] { main.async([&, c] { order += c; }); }).join(); };
        main.async([&] { order += 'a'; });
        fromWorker('b');
        main.async([&] { order += 'c'; });
        main.async([&] { order += 'd'; });
        main.asyncAfter(0, [&] { order += 'e'; });
        main.async([&] { order += 'f'; });
        fromWorker('g');
        fromWorker('h');
        main.async([&] { order += 'i'; });
        // A timer set from another thread, and a look at the clock, part the
        // main thread's posts on either side of them too.
        std::thread([&] { main.asyncAfter(0, [&] { order += 'j'; }); }).join();
        main.async([&] { order += 'k'; });
        (void)RunLoop::now();
        main.asyncAfter(0, [&] { order += 'l'; });
        main.async([&] { order += 'm'; });
        RunLoop::runPending();
        EXPECT_EQ(order, "abcdefghijklm") << (real ? "real clock" : "virtual clock");
    }
}

// Long lines, drained whole and in part, keep their order however the
// tasks fall across the queue's blocks of storage.
TEST(DispatchQueue, LongLinesOfPlainWorkKeepTheirOrderAcrossDrains) {
    auto& main = DispatchQueue::main();
    std::vector<int> ran;
    int posted = 0;
    const auto postFromMain = [&](int n) {
        for (int i = 0; i < n; ++i) main.async([&ran, k = posted++] { ran.push_back(k); });
    };
    const auto postFromWorker = [&](int n) {
        std::thread([&] {
            for (int i = 0; i < n; ++i) main.async([&ran, k = posted++] { ran.push_back(k); });
        }).join();
    };
    for (const int n : {1, 30, 31, 32, 62, 63, 64, 65, 127, 200, 3}) {
        postFromMain(n);
        RunLoop::runPending();
    }
    // Lines from both sides merged task by task, with a timer between them.
    postFromMain(70);
    postFromWorker(130);
    main.asyncAfter(0, [&ran, k = posted++] { ran.push_back(k); });
    postFromMain(5);
    postFromWorker(66);
    postFromMain(129);
    RunLoop::runPending();
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(posted));
    for (int i = 0; i < posted; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}

// Storage drained on the main thread is used again for the next lines, from
// either side: every task runs or is dropped once, its captures with it.
TEST(DispatchQueue, EveryTaskRunsOrIsDroppedOnceAsStorageIsReused) {
    auto& main = DispatchQueue::main();
    const auto token = std::make_shared<int>(0);
    std::vector<int> ran;
    int posted = 0;
    const auto post = [&](int n) {
        for (int i = 0; i < n; ++i) main.async([&ran, token, k = posted++] { ran.push_back(k); });
    };
    for (const int n : {200, 31, 1, 500, 62, 93}) {
        std::thread([&] { post(n); }).join();
        post(n / 2);
        RunLoop::runPending();
    }
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(posted));
    for (int i = 0; i < posted; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(token.use_count(), 1);

    // Dropped whole lines, part-run lines and the batch left by a stop all
    // let go of what they hold.
    std::thread([&] { post(150); }).join();
    post(40);
    main.async([] { RunLoop::reset(); });
    post(70);
    RunLoop::runPending();
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
    EXPECT_EQ(token.use_count(), 1);
}

TEST(DispatchQueue, AsyncWorkWaitsForTheQueueToRun) {
    int runs = 0;
    DispatchQueue::main().async([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(RunLoop::runPending(), 1u);
    EXPECT_EQ(runs, 1);
}

TEST(DispatchQueue, CancelledWorkNeverRunsAndCancelReportsWhetherItWasPending) {
    int runs = 0;
    auto& main = DispatchQueue::main();
    const TaskId id = main.schedule(1.0, [&] { ++runs; });
    const TaskId other = main.schedule(1.0, [&] { runs += 10; });
    EXPECT_TRUE(main.cancel(id));
    EXPECT_FALSE(main.cancel(id));
    RunLoop::advance(2.0);
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(main.cancel(other));
}

// A reset at the end of a run drops the run's work; a peer's timers in the
// same process keep their time, and still cancel and run once.
TEST(DispatchQueue, APeersTimersOutliveAResetAtTheirTimeAndStillCancel) {
    const TimeInterval start = RunLoop::now();
    std::vector<std::pair<std::string, TimeInterval>> ran;
    const auto note = [&](std::string what) { return [&, what] { ran.emplace_back(what, RunLoop::now() - start); }; };
    DispatchQueue::main().asyncAfter(1, note("the run's"));
    DispatchQueue::main().async(note("the run's plain"));
    (void)DispatchQueue::scheduleOutlivingReset(4, note("the peer's"));
    const TaskId cancelled = DispatchQueue::scheduleOutlivingReset(2, note("the peer's cancelled"));
    EXPECT_TRUE(DispatchQueue::main().cancel(cancelled));
    const TaskId kept = DispatchQueue::scheduleOutlivingReset(3, note("the peer's second"));
    RunLoop::reset();
    EXPECT_TRUE(DispatchQueue::main().isPending(kept));
    EXPECT_FALSE(DispatchQueue::main().cancel(cancelled));
    EXPECT_TRUE(RunLoop::runUntil([&] { return ran.size() == 2; }, 10));
    RunLoop::runFor(1);
    EXPECT_EQ(ran,
              (std::vector<std::pair<std::string, TimeInterval>>{{"the peer's second", 3.0}, {"the peer's", 4.0}}));
    // Run once: a later reset finds nothing of them.
    RunLoop::reset();
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}

TEST(DispatchQueue, NegativeDelayRunsLikeAsync) {
    int runs = 0;
    DispatchQueue::main().asyncAfter(-5, [&] { ++runs; });
    RunLoop::runPending();
    EXPECT_EQ(runs, 1);
}

TEST(DispatchQueue, BackgroundWorkRunsOffMainAndItsResultComesBackOnMain) {
    std::atomic<bool> ranOffMain{false};
    bool deliveredOnMain = false;
    int result = 0;
    DispatchQueue::global().async([&] {
        ranOffMain = !DispatchQueue::isMainThread();
        int computed = 6 * 7;
        DispatchQueue::main().async([&, computed] {
            deliveredOnMain = DispatchQueue::isMainThread();
            result = computed;
        });
    });
    ASSERT_TRUE(RunLoop::runUntil([&] { return result != 0; }, 10.0));
    EXPECT_TRUE(ranOffMain);
    EXPECT_TRUE(deliveredOnMain);
    EXPECT_EQ(result, 42);
}

// A lane's tasks keep one thread and their order while plain background work
// and other lanes run beside them; waiting for background work covers lanes.
TEST(DispatchQueue, ALanesTasksRunOnOneThreadInPostingOrderBesideOtherWork) {
    std::mutex mutex;
    std::vector<std::thread::id> laneThreads;
    std::vector<int> order;
    std::atomic<int> plainRan{0};
    for (int i = 0; i < 200; ++i) {
        DispatchQueue::global().asyncOnLane(7, [&, i] {
            std::lock_guard lock(mutex);
            laneThreads.push_back(std::this_thread::get_id());
            order.push_back(i);
        });
        DispatchQueue::global().async([&] { ++plainRan; });
        DispatchQueue::global().asyncOnLane(8, [&] { ++plainRan; });
    }
    ASSERT_TRUE(DispatchQueue::waitForBackgroundWork(10.0));
    EXPECT_EQ(plainRan.load(), 400);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (const auto& id : laneThreads) EXPECT_EQ(id, laneThreads.front());
    EXPECT_NE(laneThreads.front(), std::this_thread::get_id());
}

TEST(DispatchQueue, PostsFromManyThreadsAllArrive) {
    constexpr int kThreads = 4, kEach = 1000;
    int received = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) DispatchQueue::main().async([&] { ++received; });
        });
    }
    for (auto& t : threads) t.join();
    RunLoop::runPending();
    EXPECT_EQ(received, kThreads * kEach);
}

TEST(DispatchQueue, BackgroundDelayCountsOnTheMainClock) {
    std::atomic<int> runs{0};
    DispatchQueue::global().asyncAfter(3.0, [&] { ++runs; });
    RunLoop::advance(2.9);
    EXPECT_FALSE(RunLoop::runUntil([&] { return runs.load() > 0; }, 0.05));
    RunLoop::advance(0.1);
    EXPECT_TRUE(RunLoop::runUntil([&] { return runs.load() > 0; }, 10.0));
}

TEST(DispatchQueue, WaitingForBackgroundWorkCoversRunningWorkAndWorkItPosts) {
    std::promise<void> release;
    auto gate = release.get_future().share();
    std::atomic<bool> chainedRan{false};
    DispatchQueue::global().async([gate, &chainedRan] {
        gate.wait();
        DispatchQueue::global().async([&chainedRan] { chainedRan = true; });
    });
    EXPECT_FALSE(DispatchQueue::waitForBackgroundWork(0.05));
    release.set_value();
    EXPECT_TRUE(DispatchQueue::waitForBackgroundWork(10.0));
    EXPECT_TRUE(chainedRan);
    EXPECT_TRUE(DispatchQueue::waitForBackgroundWork(0.0));
}

TEST(DispatchWorkItem, ReschedulingMovesTheItemAndDestructionCancelsIt) {
    int runs = 0;
    {
        DispatchWorkItem item([&] { ++runs; });
        item.asyncAfter(1.0);
        RunLoop::advance(0.5);
        item.asyncAfter(1.0);  // moves to 1.5
        RunLoop::advance(0.6);
        EXPECT_EQ(runs, 0);
        RunLoop::advance(0.4);
        EXPECT_EQ(runs, 1);
        item.asyncAfter(1.0);
    }
    RunLoop::advance(5.0);
    EXPECT_EQ(runs, 1);
}

TEST(DispatchWorkItem, CancelledItemDoesNotPerform) {
    int runs = 0;
    DispatchWorkItem item([&] { ++runs; });
    item.asyncAfter(1.0);
    item.cancel();
    RunLoop::advance(2.0);
    item.perform();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(item.isCancelled());
}

TEST(RunLoop, VirtualWallTimeMovesWithTheClock) {
    const double start = RunLoop::wallTime();
    RunLoop::advance(90.0);
    EXPECT_DOUBLE_EQ(RunLoop::wallTime() - start, 90.0);
}

TEST(RunLoop, RealClockRunsDueWorkAndStops) {
    RunLoop::useRealClock();
    int runs = 0;
    DispatchQueue::main().asyncAfter(0.01, [&] {
        ++runs;
        RunLoop::stop();
    });
    RunLoop::run();
    EXPECT_EQ(runs, 1);
}

TEST(RunLoop, EveryPostFromAnotherThreadWakesTheSleepingLoop) {
    RunLoop::useRealClock();
    // One post at a time, each only once the one before has run, so the
    // loop has gone back to sleep for most of them; a lost wake would leave
    // it asleep for an hour, and the watchdog ends the run instead.
    constexpr int kRounds = 2000;
    std::atomic<int> ran{0};
    std::atomic<bool> lost{false};
    std::thread poster([&] {
        for (int i = 0; i < kRounds && !lost; ++i) {
            DispatchQueue::main().async([&] { ran.fetch_add(1); });
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (ran.load() <= i && !lost) {
                if (std::chrono::steady_clock::now() > deadline) lost = true;
                std::this_thread::yield();
            }
        }
        RunLoop::stop();
    });
    RunLoop::run();
    poster.join();
    EXPECT_FALSE(lost);
    EXPECT_EQ(ran.load(), kRounds);
}

TEST(RunLoop, RealTimeWaitEndsOnTimeWhileWorkKeepsFallingDue) {
    RunLoop::useRealClock();
    // Work that takes longer than its own period, as a busy machine makes of
    // a frame tick or a stream of replies: something is always due.
    constexpr int kCap = 2000;
    int runs = 0;
    std::function<void()> tick = [&] {
        ++runs;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        while (std::chrono::steady_clock::now() < until) {
        }
        if (runs < kCap) DispatchQueue::main().async(tick);
    };
    DispatchQueue::main().async(tick);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunLoop::runUntil([] { return false; }, 0.05));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(runs, kCap);
    EXPECT_LT(took.count(), 1.0);
    RunLoop::reset();
}

// With nothing under way elsewhere, a wait on the virtual clock moves time
// to each task in turn until the condition holds, never past its bound.
TEST(RunLoop, AVirtualWaitMovesTheClockToTheNextTaskWithinItsBound) {
    const TimeInterval start = RunLoop::now();
    std::vector<TimeInterval> ran;
    for (const TimeInterval delay : {0.5, 3.0, 20.0}) {
        DispatchQueue::main().asyncAfter(delay, [&] { ran.push_back(RunLoop::now() - start); });
    }
    EXPECT_TRUE(RunLoop::runUntil([&] { return ran.size() == 2; }, 10));
    EXPECT_EQ(ran, (std::vector<TimeInterval>{0.5, 3.0}));
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 3.0) << "no further than the task it waited for";
    EXPECT_FALSE(RunLoop::runUntil([&] { return ran.size() == 3; }, 0.05));
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 3.0) << "the last task lies past the bound";
}

// Background work under way comes back at the moment it was waited for: the
// clock stands until it has, so a timer due meanwhile does not overtake it.
TEST(RunLoop, AVirtualWaitLetsBackgroundWorkFinishBeforeTimeMoves) {
    const TimeInterval start = RunLoop::now();
    bool timerRan = false;
    bool back = false;
    DispatchQueue::main().asyncAfter(0.001, [&] { timerRan = true; });
    DispatchQueue::global().async([&] {
        // Long enough, on any machine, for a clock that moved to run the timer first.
        volatile std::uint64_t sum = 0;
        for (std::uint64_t i = 0; i < 5'000'000; ++i) sum = sum + i;
        DispatchQueue::main().async([&] { back = true; });
    });
    EXPECT_TRUE(RunLoop::runUntil([&] { return back; }, 10));
    EXPECT_FALSE(timerRan);
    EXPECT_DOUBLE_EQ(RunLoop::now(), start);
    EXPECT_TRUE(RunLoop::runUntilQuiet(10));
    EXPECT_EQ(RunLoop::outsideWork().underWay, 0u);
    RunLoop::advance(1);
    EXPECT_TRUE(timerRan);
}

// Letting time pass runs each task at its moment, with what it hands to
// other threads back before the clock moves on, and ends on the moment asked.
TEST(RunLoop, LettingTimePassRunsEachTaskAtItsMomentWithItsBackgroundWork) {
    const TimeInterval start = RunLoop::now();
    std::vector<TimeInterval> back;
    DispatchQueue::main().asyncAfter(0.5, [&] {
        DispatchQueue::global().async(
            [&] { DispatchQueue::main().async([&] { back.push_back(RunLoop::now() - start); }); });
    });
    DispatchQueue::main().asyncAfter(2, [&] { back.push_back(-1); });
    RunLoop::runFor(1);
    EXPECT_EQ(back, std::vector<TimeInterval>{0.5});
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 1);
}

TEST(RunLoop, NextDueInTellsHowLongTheLoopMaySleep) {
    EXPECT_FALSE(RunLoop::nextDueIn().has_value());
    DispatchQueue::main().asyncAfter(2.5, [] {});
    EXPECT_DOUBLE_EQ(*RunLoop::nextDueIn(), 2.5);
    RunLoop::advance(1.0);
    EXPECT_DOUBLE_EQ(*RunLoop::nextDueIn(), 1.5);
    DispatchQueue::main().async([] {});
    EXPECT_DOUBLE_EQ(*RunLoop::nextDueIn(), 0.0);
}

TEST(DispatchQueue, DroppingATaskWhoseCapturesTouchTheQueueDoesNotDeadlock) {
    // A capture whose destructor cancels other work, as a dispose bag does.
    struct CancelsOnDestruction {
        explicit CancelsOnDestruction(TaskId id) : other(id) {}
        CancelsOnDestruction(const CancelsOnDestruction&) = delete;
        TaskId other;
        ~CancelsOnDestruction() { DispatchQueue::main().cancel(other); }
    };
    auto& main = DispatchQueue::main();
    const TaskId other = main.schedule(5.0, [] {});
    auto guard = std::make_shared<CancelsOnDestruction>(other);
    EXPECT_TRUE(main.isPending(other));
    const TaskId id = main.schedule(1.0, [guard] {});
    guard.reset();
    EXPECT_TRUE(main.cancel(id));
    EXPECT_FALSE(main.isPending(other));

    auto again = std::make_shared<CancelsOnDestruction>(main.schedule(5.0, [] {}));
    main.schedule(1.0, [again] {});
    again.reset();
    RunLoop::reset();
    EXPECT_EQ(RunLoop::pendingCount(), 0u);
}
