// The program's start, logged in, with 50 money holds kept on disk for the
// account (outcomes unknown, each to be said and refreshed): from the
// application made to the tab bar's first picture. Beside the floor of the
// same start with none kept (`floor_ms`, taken in turn with the path). The
// program runs as `main` starts it against the whole local exchange in this
// process. Aim: within 1.1x of the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyHoldStore.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

using benchprogram::RunningProgram;

constexpr std::size_t kKept = 50;

RunningProgram& program() {
    return benchsupport::sharedUntilTheEnd<RunningProgram>([] {
        auto p = std::make_unique<RunningProgram>();
        p->logInAsDemo();
        return p;
    });
}

// Holds of every money row in turn, each on a record of its own.
std::vector<Keelbase::KeptMoneyHold> keptHolds() {
    std::vector<Keelbase::KeptMoneyHold> holds;
    const auto rows = Keelbase::ApiTable::moneyActionRows();
    for (std::size_t i = 0; holds.size() < kKept; ++i) {
        const auto* row = rows[i % rows.size()];
        holds.push_back({std::string(Keelbase::moneyConcernName(row->concern)) + "/bench-" + std::to_string(i),
                         row->set, row->name, row->path, Keelbase::MoneyMark{{"spot:USDT", "10000"}},
                         platform::RunLoop::wallTime()});
    }
    return holds;
}

double startWith(RunningProgram& p, const std::vector<Keelbase::KeptMoneyHold>& holds) {
    const Keelbase::MoneyHoldStore store(p.dataDir());
    (void)store.save(ExchangeSim::AccountEndpoints::kDemoEmail, holds);
    const double seconds = p.restart();
    p.pump(0.3);
    return seconds;
}

// Path and floor taken in turn, each round, so that both meet the same
// moment of the machine; the path is the iteration's time.
void StartWithFiftyHolds(benchmark::State& state) {
    auto& p = program();
    const auto holds = keptHolds();
    double floor = 0;
    for (auto _ : state) {
        floor += startWith(p, {});
        state.SetIterationTime(startWith(p, holds));
    }
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(StartWithFiftyHolds)->Iterations(benchsupport::rounds(15))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
