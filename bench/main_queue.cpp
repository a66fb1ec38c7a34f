// The main queue on the real clock, as the program runs it: posts from the
// main thread beside a plain queue of std::function, and posts from another
// thread, run by the main thread as they arrive, beside a mutex-guarded queue
// doing the same hand-off.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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

}  // namespace

BENCHMARK_MAIN();
