// A reply of 100,000 open orders to a request for a page of 20, taken
// through the program's own path: the request core's read of the body off
// the main queue, cut to the page, then on the main queue the envelope check
// and the mapping onto the order records. Beside it, the floor: a bare parse
// of the same body. The main queue's part is reported on its own, and, for
// scale, what mapping the whole reply on the main queue costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

void BM_FloorParse(benchmark::State& state) {
    const auto& body = hugeBody();
    for (auto _ : state) {
        auto value = platform::json::parse(body);
        benchmark::DoNotOptimize(value);
    }
    finish(state);
}
BENCHMARK(BM_FloorParse)->Unit(benchmark::kMillisecond);

std::size_t mapped(const Tradehall::NetResponse& reply) {
    std::size_t rows = 0;
    Tradehall::MapOptions quiet;
    quiet.showToast = false;
    Tradehall::mapModel<Tradehall::EXCurrentEntrustArr>(rx::Single<Tradehall::NetResponse>::just(reply), quiet)
        .subscribe([&](const Tradehall::EXCurrentEntrustArr& orders) { rows = orders.orderList.size(); },
                   [](const rx::Error&) {});
    return rows;
}

void BM_PageCutAndMapped(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    platform::AppContext context;
    benchsupport::installProgramSeams();
    const auto request = pageRequest();
    double mainSeconds = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        Tradehall::NetResponse reply;
        reply.statusCode = 200;
        reply.body = hugeBody();
        reply.url = request.url;
        Keelbase::decodeReply(reply, Keelbase::replyRowCap(request));
        const auto start = std::chrono::steady_clock::now();
        rows = mapped(reply);
        mainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (rows != 20) state.SkipWithError("the page was not cut to 20 rows");
    state.counters["main_us"] = benchmark::Counter(mainSeconds * 1e6 / static_cast<double>(state.iterations()));
    finish(state);
}
BENCHMARK(BM_PageCutAndMapped)->Unit(benchmark::kMillisecond);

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
