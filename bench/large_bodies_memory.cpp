// What the program holds after 65 replies of some 20 MB each, beside the
// floor: the same run with replies of a normal size. The program runs as
// `main` starts it against the whole local exchange in this process, and
// asks for the spot screen's page of open orders as that screen does, five
// at a time; the exchange answers each with every order it has. Each run is
// a fresh process (this program started again), so that neither finds the
// other's heap. Counters at the end, in MB: resident memory, heap in use, and
// heap the allocator holds from the system (in use or free), each with its
// ratio to the floor's. Aim: resident memory within 1.25x the floor's (the
// large bodies read, cut to their pages and let go, hold nothing after);
// the benchmark fails past it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/OrderListBody.hpp"
#include "bench/support/RunningProgram.hpp"
#include "bench/support/Smoke.hpp"
#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "libs/rx/Disposable.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace {

constexpr int kReplies = 65;
constexpr int kAtOnce = 5;
constexpr int kLargeRows = 48'000;  // some 20 MB
constexpr int kNormalRows = 20;
constexpr const char* kModeVariable = "LARGE_BODIES_RUN";

using benchsupport::ordersBody;

// The smoke run sends two waves: enough to show the runs reach their end.
int replies() { return benchsupport::smokeRun() ? 2 * kAtOnce : kReplies; }

double residentMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One run in this process: prints "resident in-use held answered" and leaves.
int runOnce(int rows) {
    auto* program = new benchprogram::RunningProgram;
    auto& ex = program->exchange();
    // The exchange's large body lives in this process in both runs, served or not.
    auto large = std::make_shared<std::string>(ordersBody(kLargeRows));
    large->shrink_to_fit();
    auto body = rows == kLargeRows ? large : std::make_shared<std::string>(ordersBody(rows));
    ex.api().add(
        ex.server(), "order/list/new",
        [body](const ExchangeSim::Request&) {
            return ExchangeSim::Reply{200, "application/json", *body, {}, "0"};
        },
        false);
    body.reset();
    auto service = Tradehall::NetWorkService<Tradehall::AppAPIEndPoint>::shared();
    int answered = 0;
    int ended = 0;
    Tradehall::MapOptions quiet;
    quiet.showToast = false;
    rx::DisposeBag bag;
    for (int sent = 0; sent < replies();) {
        const int wave = std::min(kAtOnce, replies() - sent);
        const int target = ended + wave;
        for (int i = 0; i < wave; ++i, ++sent) {
            Tradehall::mapModel<Tradehall::EXCurrentEntrustArr>(
                service->request(
                    Tradehall::AppAPIEndPoint::getNewEntrustList("btcusdt", "20", "1", std::nullopt, std::nullopt)),
                quiet)
                .subscribe(
                    [&](const Tradehall::EXCurrentEntrustArr& orders) {
                        answered += orders.orderList.empty() ? 0 : 1;
                        ++ended;
                    },
                    [&](const rx::Error&) { ++ended; })
                .disposed(bag);
        }
        if (!program->pumpUntil([&] { return ended >= target; }, 120)) break;
    }
    program->pump(2);
    benchmark::DoNotOptimize(large->data());
    const auto heap = mallinfo2();
    constexpr double kMb = 1024.0 * 1024.0;
    std::printf("%.1f %.1f %.1f %d\n", residentMb(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMb,
                static_cast<double>(heap.arena + heap.hblkhd) / kMb, answered);
    std::fflush(stdout);
    // The program is left standing: only the figures matter.
    benchsupport::leaveNow(0);
}

struct Figures {
    double resident = 0;
    double heap = 0;
    double held = 0;
    int answered = 0;
};

Figures runChild(int rows) {
    Figures figures;
    const std::string command = std::string(kModeVariable) + "=" + std::to_string(rows) + " /proc/" +
                                std::to_string(getpid()) + "/exe 2>/dev/null";
    if (FILE* child = popen(command.c_str(), "r")) {
        char line[256] = {};
        while (std::fgets(line, sizeof line, child)) {
            Figures read;
            if (std::sscanf(line, "%lf %lf %lf %d", &read.resident, &read.heap, &read.held, &read.answered) == 4)
                figures = read;
        }
        pclose(child);
    }
    return figures;
}

constexpr double kAim = 1.25;

void LargeRepliesBesideNormal(benchmark::State& state) {
    Figures large, normal;
    for (auto _ : state) {
        large = runChild(kLargeRows);
        normal = runChild(kNormalRows);
    }
    if (large.answered != replies() || normal.answered != replies())
        return state.SkipWithError("not every reply was answered");
    state.counters["resident_MB"] = large.resident;
    state.counters["heap_in_use_MB"] = large.heap;
    state.counters["heap_held_MB"] = large.held;
    state.counters["floor_resident_MB"] = normal.resident;
    state.counters["floor_heap_in_use_MB"] = normal.heap;
    state.counters["floor_heap_held_MB"] = normal.held;
    const double ratio = normal.resident > 0 ? large.resident / normal.resident : 0;
    state.counters["resident_ratio"] = ratio;
    state.counters["heap_held_ratio"] = normal.held > 0 ? large.held / normal.held : 0;
    if (!benchsupport::smokeRun() && ratio > kAim)
        state.SkipWithError(("resident memory " + std::to_string(ratio) + "x the floor's, past 1.25x").c_str());
}
BENCHMARK(LargeRepliesBesideNormal)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (const char* rows = std::getenv(kModeVariable)) return runOnce(std::atoi(rows));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
