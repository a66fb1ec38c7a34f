// A reply of 100,000 open orders to a request for a page of 20, taken
// through the program's own path: the request core's read of the body off
// the main queue, cut to the page, then on the main queue the envelope check
// and the mapping onto the order records. Beside it, in turns within one
// benchmark, the floor: the least any reader does for the same page, a scan
// of the whole body's bytes (strings and brackets, to find where the rows
// end and that the document closes) and the same 20 rows parsed and mapped
// from a body of their own. The medians and their ratio are reported; the
// main queue's part on its own, and, for scale, what mapping the whole reply
// on the main queue costs. Aim: within 2x the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BodyScan.hpp"
#include "bench/support/OrderListBody.hpp"
#include "bench/support/ProgramSeams.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace {

constexpr int kRows = 100'000;

const std::string& hugeBody() {
    static const std::string body = benchsupport::ordersBody(kRows);
    return body;
}

Keelbase::ApiRequest pageRequest() {
    Keelbase::ApiRequest request;
    request.url = "https://api.example.test/appapi/order/list/new";
    request.params = {
        {"symbol", platform::Value("btcusdt")}, {"pageSize", platform::Value("20")}, {"page", platform::Value("1")}};
    return request;
}

void finish(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(hugeBody().size()));
}

std::size_t mapped(const Tradehall::NetResponse& reply) {
    std::size_t rows = 0;
    Tradehall::MapOptions quiet;
    quiet.showToast = false;
    Tradehall::mapModel<Tradehall::EXCurrentEntrustArr>(rx::Single<Tradehall::NetResponse>::just(reply), quiet)
        .subscribe([&](const Tradehall::EXCurrentEntrustArr& orders) { rows = orders.orderList.size(); },
                   [](const rx::Error&) {});
    return rows;
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_PageCutAndMappedInTurns(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    benchsupport::installProgramSeams();
    const auto request = pageRequest();
    const std::string_view body = hugeBody();
    std::vector<double> paths, floors, mains;
    std::size_t rows = 0, floorRows = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Tradehall::NetResponse reply;
        reply.statusCode = 200;
        reply.body = hugeBody();
        reply.url = request.url;
        Keelbase::decodeReply(reply, Keelbase::replyRowCap(request));
        const auto mainStart = std::chrono::steady_clock::now();
        rows = mapped(reply);
        mains.push_back(seconds(mainStart));
        paths.push_back(seconds(start));

        // The floor takes its copy of the body as the path does.
        start = std::chrono::steady_clock::now();
        Tradehall::NetResponse page;
        page.statusCode = 200;
        page.body = hugeBody();
        const auto scan = benchsupport::scanBody(page.body, 20);
        if (!scan.closes || scan.rowEnd == std::string_view::npos)
            return state.SkipWithError("the floor found no 20 rows");
        page.body = std::string(body.substr(0, scan.rowEnd)) + "]}}";
        floorRows = mapped(page);
        floors.push_back(seconds(start));
        state.SetIterationTime(paths.back());
    }
    if (rows != 20) return state.SkipWithError("the page was not cut to 20 rows");
    if (floorRows != 20) return state.SkipWithError("the floor's page has not 20 rows");
    const double path = median(paths), floor = median(floors);
    state.counters["path_ms"] = path * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio"] = floor > 0 ? path / floor : 0;
    state.counters["main_us"] = median(mains) * 1e6;
    finish(state);
}
BENCHMARK(BM_PageCutAndMappedInTurns)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the whole reply costs mapped on the main queue, as it was before the cut.
void BM_WholeReplyMapped(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    benchsupport::installProgramSeams();
    std::size_t rows = 0;
    for (auto _ : state) {
        Tradehall::NetResponse reply;
        reply.statusCode = 200;
        reply.body = hugeBody();
        rows = mapped(reply);
    }
    if (rows != kRows) state.SkipWithError("the whole reply was not mapped");
    finish(state);
}
BENCHMARK(BM_WholeReplyMapped)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
