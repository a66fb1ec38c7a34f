// Posting and running tasks on the main queue, beside a plain queue of
// std::function as the floor.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

constexpr int kTasks = 1'000'000;

void MainQueuePostAndRun(benchmark::State& state) {
    platform::RunLoop::useVirtualClock(0);
    for (auto _ : state) {
        long sum = 0;
        auto& main = platform::DispatchQueue::main();
        for (int i = 0; i < kTasks; ++i) main.async([&sum, i] { sum += i; });
        platform::RunLoop::runPending();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(MainQueuePostAndRun)->Unit(benchmark::kMillisecond);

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
BENCHMARK(FloorFunctionQueue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
