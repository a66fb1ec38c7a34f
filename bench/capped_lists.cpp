// Every capped list endpoint of the API table, its reply as the local
// exchange shapes it with its first bounded list made 100,000 rows long,
// taken through the request core as the program takes it: sent over
// loopback, read and cut off the main queue as it is read, delivered on the
// main queue. Beside it, in the same iteration, the floor: the least any
// reader does for the same page: the body carried to it over a loopback
// connection out of a copy of its own, as the exchange's handler serves it
// (bench/support/LoopbackCarry.hpp), every byte walked once by the scan
// huge_replies takes (bench/support/BodyScan.hpp) to know the document
// closes, and the kept rows parsed from a body of their own (checked to be
// the very page the path delivers). Aim: within 2x the floor. Reported per
// endpoint: both times and their ratio, the
// main queue's longest wait while the reply was on its way (a task due
// every millisecond, how late it ran) beside its longest wait over as long
// with nothing sent, and the peak heap of each path (both include the
// serving side's copy of the body).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "bench/support/BodyScan.hpp"
#include "bench/support/LoopbackCarry.hpp"
#include "bench/support/PeakHeap.hpp"
#include "bench/support/Smoke.hpp"
#include "exchange-sim/ApiTableProbe.hpp"
#include "exchange-sim/Exchange.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"

namespace {

namespace xjson = boost::json;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kRows = 100'000;
// The smoke run shows each endpoint's way runs, over lists still past their caps.
constexpr std::size_t kSmokeRows = 2'000;
// The HTTP client takes bodies of up to 64 MiB: a list whose 100,000 rows
// would not fit gets as many as do.
constexpr std::size_t kMostBodyBytes = 60u << 20;
constexpr double kProbeEvery = 0.001;
constexpr auto kProbeStep = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kProbeEvery));

struct Endpoint {
    std::string name;
    std::string path;
    xjson::object params;
    xjson::value reply;  // as the exchange shapes it
    Keelbase::ReplyRowCap cap;
};

// The exchange `main` runs for the whole program.
ExchangeSim::Exchange* running = nullptr;

ExchangeSim::Exchange& exchange() {
    return *running;
}

Keelbase::ApiRequest requestOf(const Endpoint& e) {
    Keelbase::ApiRequest request;
    request.name = e.name;
    request.url = exchange().httpUrl("/" + Keelbase::ApiTable::normalisedPath(e.path));
    request.params = *platform::json::parse(xjson::serialize(e.params))->object();
    return request;
}

// The capped endpoints whose replies carry a list, read as the demo account.
std::vector<Endpoint> cappedListEndpoints() {
    std::vector<Endpoint> found;
    ExchangeSim::ApiTableProbe probe(exchange());
    for (const auto& row : Keelbase::ApiTable::rows()) {
        if (!ExchangeSim::ApiTableProbe::answersAnEnvelope(row)) continue;
        auto reply = probe.ask(row);
        const auto* envelope = reply.if_object();
        const auto* code = envelope ? envelope->if_contains("code") : nullptr;
        const auto* data = envelope ? envelope->if_contains("data") : nullptr;
        if (!code || *code != "0" || !data || !ExchangeSim::carriesList(*data)) continue;
        Endpoint e{row.set + "::" + row.name, row.path, ExchangeSim::ApiTableProbe::params(row), reply, {}};
        e.cap = Keelbase::replyRowCap(requestOf(e));
        if (e.cap.page || e.cap.rows) found.push_back(std::move(e));
    }
    return found;
}

// A task due every millisecond on the main queue, and how late the latest ran.
struct Probe {
    Clock::time_point due;
    double longest = 0;
    bool on = true;
};

void scheduleProbe(const std::shared_ptr<Probe>& probe) {
    probe->due = Clock::now() + kProbeStep;
    platform::DispatchQueue::main().asyncAfter(kProbeEvery, [probe] {
        if (!probe->on) return;
        probe->longest = std::max(probe->longest, std::chrono::duration<double>(Clock::now() - probe->due).count());
        scheduleProbe(probe);
    });
}

// The main queue's longest wait while it runs until `done`.
double longestWaitUntil(const std::function<bool()>& done) {
    auto probe = std::make_shared<Probe>();
    scheduleProbe(probe);
    (void)platform::RunLoop::runUntil(done, 120);
    probe->on = false;
    return probe->longest;
}

struct Read {
    double seconds = 0;
    double longestWait = 0;
    bool delivered = false;
    std::shared_ptr<const platform::Value> json;
};

// One reply through the request core, the main queue probed meanwhile.
Read throughTheCore(const Keelbase::RequestCore& core, const Keelbase::ApiRequest& request) {
    Read read;
    const auto start = Clock::now();
    auto sent = core.send([request]() -> std::variant<Keelbase::RequestCore::Prepared, Keelbase::RequestError> {
        return Keelbase::RequestCore::Prepared{request, {}};
    });
    auto subscription = sent.subscribe([&](const Keelbase::ApiReply& reply) {
                                           read.json = reply.json;
                                           read.delivered = reply.json != nullptr;
                                       },
                                       [&](const rx::Error&) {});
    read.longestWait = longestWaitUntil([&] { return read.delivered; });
    read.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return read;
}

void CappedListThroughTheCore(benchmark::State& state, const Endpoint* endpoint) {
    // The reply made long once; the exchange serves it as written.
    const bool byKey = endpoint->cap.rows > 0;
    const auto grownTo = [&](std::size_t rows) {
        xjson::value reply = endpoint->reply;
        ExchangeSim::growLists(reply.as_object()["data"], byKey, rows, 1);
        return xjson::serialize(reply);
    };
    const std::size_t rowBytes = std::max<std::size_t>(1, grownTo(1000).size() / 1000);
    const std::size_t rows = std::min(benchsupport::smokeRun() ? kSmokeRows : kRows, kMostBodyBytes / rowBytes);
    auto body = std::make_shared<const std::string>(grownTo(rows));
    // The page the cut keeps, as a body of its own.
    const auto& cap = endpoint->cap;
    const std::size_t kept = cap.page && cap.rows ? std::min(cap.page, cap.rows) : std::max(cap.page, cap.rows);
    const std::string keptBody = grownTo(kept);
    exchange().server().registerEndpoint(endpoint->path, [body](const ExchangeSim::Request&) {
        return ExchangeSim::Reply{200, "application/json", *body, {}, "0"};
    });
    const auto core = Keelbase::RequestCore::create();
    const auto request = requestOf(*endpoint);
    benchsupport::LoopbackCarry carrier;

    std::vector<double> cores, floors, waits, idleWaits;
    double corePeak = 0, floorPeak = 0;
    bool pageChecked = false;
    for (auto _ : state) {
        benchheap::PeakScope corePeakScope;
        const Read read = throughTheCore(*core, request);
        corePeak = std::max(corePeak, corePeakScope.mebibytes());
        if (!read.delivered) {
            state.SkipWithError("the reply was not delivered");
            break;
        }
        // What the program hands off after delivering (its heap given back)
        // is its own cost: it runs out before the floor, not on its time.
        (void)platform::DispatchQueue::waitForBackgroundWork(10);
        benchheap::PeakScope floorPeakScope;
        const auto floorStart = Clock::now();
        const std::string received = carrier.carry(*body);
        const bool closes = benchsupport::scanBody(received, kept).closes;
        auto parsed = closes ? platform::json::parse(keptBody) : std::nullopt;
        benchmark::DoNotOptimize(parsed);
        const double floor = std::chrono::duration<double>(Clock::now() - floorStart).count();
        if (!parsed) {
            state.SkipWithError("the floor did not read the body");
            break;
        }
        if (!pageChecked && *parsed != *read.json) {
            state.SkipWithError("the floor's page is not the page the path delivered");
            break;
        }
        pageChecked = true;
        parsed.reset();
        floorPeak = std::max(floorPeak, floorPeakScope.mebibytes());
        // The main queue's own lateness over as long, with nothing sent.
        const auto idleEnd =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(read.seconds));
        idleWaits.push_back(longestWaitUntil([&] { return Clock::now() >= idleEnd; }));
        state.SetIterationTime(read.seconds);
        cores.push_back(read.seconds);
        floors.push_back(floor);
        waits.push_back(read.longestWait);
    }
    if (cores.empty()) return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["core_ms"] = median(cores) * 1e3;
    state.counters["floor_ms"] = median(floors) * 1e3;
    state.counters["ratio"] = median(cores) / median(floors);
    state.counters["main_wait_ms"] = *std::max_element(waits.begin(), waits.end()) * 1e3;
    state.counters["idle_wait_ms"] = *std::max_element(idleWaits.begin(), idleWaits.end()) * 1e3;
    state.counters["body_mib"] = static_cast<double>(body->size()) / (1024.0 * 1024.0);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["core_peak_mib"] = corePeak;
    state.counters["floor_peak_mib"] = floorPeak;
}

}  // namespace

int main(int argc, char** argv) {
    platform::RunLoop::adoptCurrentThread();
    platform::RunLoop::useRealClock();
    platform::AppContext context;
    ExchangeSim::Exchange ex{
        {.seed = 5, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    running = &ex;
    if (!ex.start()) return 1;
    const std::vector<Endpoint> endpoints = cappedListEndpoints();
    for (const auto& e : endpoints) {
        benchmark::RegisterBenchmark(
            ("CappedList/" + e.name + "/" + Keelbase::ApiTable::normalisedPath(e.path)).c_str(),
            CappedListThroughTheCore, &e)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(benchsupport::rounds(5));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ex.stop();
    return 0;
}
