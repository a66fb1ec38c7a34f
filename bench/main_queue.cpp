// The main queue on the real clock, as the program runs it: posts from the
// main thread beside a plain queue of std::function, and posts from another
// thread, run by the main thread as they arrive, beside a mutex-guarded queue
// doing the same hand-off. Then single posts that find the main loop or a
// pool lane asleep, as a decoding lane's post finds main and a socket's
// first frame finds the lane: from post to run, beside a bare condition
// variable waking a thread that sleeps on it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "bench/support/RunCost.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

constexpr int kTasks = 1'000'000;

void MainQueuePostAndRun(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useRealClock();
    for (auto _ : state) {
        long sum = 0;
        auto& main = platform::DispatchQueue::main();
        for (int i = 0; i < kTasks; ++i) main.async([&sum, i] { sum += i; });
        platform::RunLoop::runPending();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(MainQueuePostAndRun)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

void FloorFunctionQueue(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        std::deque<std::function<void()>> queue;
        for (int i = 0; i < kTasks; ++i) queue.emplace_back([&sum, i] { sum += i; });
        while (!queue.empty()) {
            auto task = std::move(queue.front());
            queue.pop_front();
            task();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(FloorFunctionQueue)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

// A producer thread posts while the main thread runs the loop, as network
// completions arrive; the last task stops the loop.
void MainQueueFromAnotherThread(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useRealClock();
    const benchcost::RunCost cost;
    for (auto _ : state) {
        long sum = 0;
        std::thread producer([&sum] {
            auto& main = platform::DispatchQueue::main();
            for (int i = 0; i < kTasks - 1; ++i) main.async([&sum, i] { sum += i; });
            main.async([] { platform::RunLoop::stop(); });
        });
        platform::RunLoop::run();
        producer.join();
        benchmark::DoNotOptimize(sum);
    }
    cost.report(state);
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(MainQueueFromAnotherThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

// The same hand-off through a deque under a mutex: the consumer takes all
// that waits under one lock and sleeps on a condition when there is none.
void FloorLockedQueueFromAnotherThread(benchmark::State& state) {
    struct Handoff {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::function<void()>> tasks;
        bool waiting = false;
        bool stop = false;
        void post(std::function<void()> task) {
            std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
            if (waiting) ready.notify_one();
        }
    };
    const benchcost::RunCost cost;
    for (auto _ : state) {
        long sum = 0;
        Handoff handoff;
        std::thread producer([&] {
            for (int i = 0; i < kTasks - 1; ++i) handoff.post([&sum, i] { sum += i; });
            handoff.post([&] { handoff.stop = true; });
        });
        std::deque<std::function<void()>> batch;
        while (!handoff.stop) {
            {
                std::unique_lock lock(handoff.mutex);
                handoff.waiting = true;
                handoff.ready.wait(lock, [&] { return !handoff.tasks.empty(); });
                handoff.waiting = false;
                batch.swap(handoff.tasks);
            }
            while (!batch.empty()) {
                auto task = std::move(batch.front());
                batch.pop_front();
                task();
            }
        }
        producer.join();
        benchmark::DoNotOptimize(sum);
    }
    cost.report(state);
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(FloorLockedQueueFromAnotherThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", benchcost::fastest);

// Wakes ------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// Long enough for the woken side to have gone to sleep again, as between
// the posts of a burst's lanes; not timed. The posting side sleeps through
// it and every wait below sleeps too, so on one CPU the woken side gets it
// to fall asleep on, and its wake is what is timed.
constexpr auto kAsleep = std::chrono::microseconds(300);

// Sets `flag` and wakes the one thread asleep on it.
void raise(std::atomic<bool>& flag) {
    flag.store(true, std::memory_order_release);
    flag.notify_one();
}

// Sleeps until `flag` is set, then clears it.
void lower(std::atomic<bool>& flag) {
    flag.wait(false, std::memory_order_acquire);
    flag.store(false, std::memory_order_relaxed);
}

// Each wake's time as the iteration's, and the median and slowest tenth of
// the run's wakes: their mean is mostly the few the scheduler held back.
class Wakes {
public:
    void add(benchmark::State& state, Clock::time_point posted, Clock::time_point ran) {
        const double seconds = std::chrono::duration<double>(ran - posted).count();
        state.SetIterationTime(seconds);
        seconds_.push_back(seconds);
    }
    void report(benchmark::State& state) {
        if (seconds_.empty()) return;
        std::sort(seconds_.begin(), seconds_.end());
        state.counters["wake_median_us"] = seconds_[seconds_.size() / 2] * 1e6;
        state.counters["wake_p90_us"] = seconds_[seconds_.size() * 9 / 10] * 1e6;
    }

private:
    std::vector<double> seconds_;
};

// One post from another thread to the sleeping main loop, timed from the
// post until the task runs on main.
void MainQueueWakeFromAnotherThread(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useRealClock();
    std::atomic<bool> go{false};
    std::atomic<bool> done{false};
    Clock::time_point posted;
    Clock::time_point ran;
    std::thread poster([&] {
        for (;;) {
            lower(go);
            if (done.load(std::memory_order_relaxed)) return;
            std::this_thread::sleep_for(kAsleep);
            posted = Clock::now();
            platform::DispatchQueue::main().async([&] {
                ran = Clock::now();
                platform::RunLoop::stop();
            });
        }
    });
    const benchcost::RunCost cost;
    Wakes wakes;
    for (auto _ : state) {
        raise(go);
        platform::RunLoop::run();
        wakes.add(state, posted, ran);
    }
    cost.report(state);
    wakes.report(state);
    done = true;
    raise(go);
    poster.join();
}
BENCHMARK(MainQueueWakeFromAnotherThread)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", benchcost::fastest);

// One post to a pool lane whose thread sleeps, timed from the post until the
// task starts on the lane.
void LaneWakeFromAnotherThread(benchmark::State& state) {
    std::atomic<bool> started{false};
    Clock::time_point ran;
    const benchcost::RunCost cost;
    Wakes wakes;
    for (auto _ : state) {
        std::this_thread::sleep_for(kAsleep);
        const auto posted = Clock::now();
        platform::DispatchQueue::global().asyncOnLane(0, [&] {
            ran = Clock::now();
            raise(started);
        });
        lower(started);
        wakes.add(state, posted, ran);
    }
    cost.report(state);
    wakes.report(state);
    platform::DispatchQueue::waitForBackgroundWork(10);
}
BENCHMARK(LaneWakeFromAnotherThread)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", benchcost::fastest);

// The same wake without a queue: a thread asleep on a condition variable,
// woken by a flag set under its mutex and a notify after the unlock.
void FloorConditionWake(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable wake;
    bool posted = false;
    bool done = false;
    std::atomic<bool> started{false};
    Clock::time_point ran;
    std::thread sleeper([&] {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return posted || done; });
            if (done) return;
            posted = false;
            ran = Clock::now();
            raise(started);
        }
    });
    const benchcost::RunCost cost;
    Wakes wakes;
    for (auto _ : state) {
        std::this_thread::sleep_for(kAsleep);
        const auto at = Clock::now();
        {
            std::lock_guard lock(mutex);
            posted = true;
        }
        wake.notify_one();
        lower(started);
        wakes.add(state, at, ran);
    }
    cost.report(state);
    wakes.report(state);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    wake.notify_one();
    sleeper.join();
}
BENCHMARK(FloorConditionWake)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ComputeStatistics("min", benchcost::fastest);

}  // namespace

BENCHMARK_MAIN();
