// The grid-bot tab's hot paths, each beside its floor in the same run:
// (a) one ticker through the price header and the filter of 200 pending grid
//     prices, beside a bare decimal compare loop over the same prices (aim 2x);
// (b) a 100-strategy reply into records and 100 row configurations, with the
//     pair and coin lookups over 1,000 pairs and 500 coins indexed, beside a
//     bare parse of the same bytes (aim 2x); "frame_share" is the path's time
//     as a share of a 16.7 ms frame;
// (c) the custom estimate of both grid types, beside the kit's decimal
//     division alone (aim 1.5x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/quant/EXQuantModels.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantRules.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"

namespace {

using namespace Tradehall;

// 1000.0 keeps the division in floating point, giving about 16.67 ms for one frame at 60 frames a
// second; whole numbers would give 16.
constexpr double kFrameBudgetMs = 1000.0 / 60;

// Works in whole cents so that no rounding reaches the text: i = 1 gives 4,001,250 cents and
// "40012.50". A remainder below 10 needs the extra "0", so i = 0 reads "40000.00" and not
// "40000.0".
std::string quantBenchPrice(int i) {
    const int cents = 4'000'000 + i * 1'250;
    return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
}

// Two touching ladders of 100 prices, 12.50 apart. Buys fall from 41237.50 to 40000.00 and sells
// rise from 41250.00 to 42487.50, so both lists start at the middle of the range.
struct QuantBenchGrid {
    std::vector<std::string> buys, sells;
    QuantBenchGrid() {
        for (int i = 0; i < 100; ++i) buys.push_back(quantBenchPrice(99 - i));
        for (int i = 0; i < 100; ++i) sells.push_back(quantBenchPrice(100 + i));
    }
};

// Built on the first call and shared. Callers take the reference before their timed loop, which
// keeps the building of the strings out of the measurement.
const QuantBenchGrid& quantBenchGrid() {
    static const QuantBenchGrid grid;
    return grid;
}

// Names repeat every 500 pairs while symbols stay unique: pairs 7 and 507 are both "C7/USDT", but
// their symbols are "c7usdt0" and "c7usdt1".
CoinMapEntity quantBenchPair(int i) {
    CoinMapEntity pair;
    const auto base = "C" + std::to_string(i % 500);
    pair.coinName = base;
    pair.marketName = "USDT";
    pair.name = base + "/USDT";
    pair.symbol = "c" + std::to_string(i % 500) + "usdt" + std::to_string(i / 500);
    pair.showName = pair.name;
    pair.price = "2";
    pair.volume = "4";
    return pair;
}

// 1,000 pairs and 500 coins in the market store, indexed as the program keeps them.
void quantBenchCatalogue() {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    // The store is shared by the whole process, so a repeated call leaves a full list alone.
    if (vm.marketList.size() >= 1000) return;
    vm.marketList.clear();
    vm.coinList.clear();
    for (int i = 0; i < 1000; ++i) vm.marketList.push_back(std::make_shared<CoinMapEntity>(quantBenchPair(i)));
    for (int i = 0; i < 500; ++i) {
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = "C" + std::to_string(i);
        coin->showName = coin->name;
        vm.coinList.push_back(coin);
    }
    // Has to follow both fills, since the indexes are made from the lists as they stand at this
    // moment.
    vm.rebuildIndexes();
}

// Made once and returned by reference, so the floor and the full path parse the same bytes.
const std::string& quantBenchReply() {
    static const std::string text = [] {
        std::string rows;
        for (int i = 0; i < 100; ++i) {
            // Steps of 7 spread the rows over the catalogue. Pair numbers run from 0 to 693, and
            // those past 499 wrap to names not yet used (504 gives C4), so the 100 rows look up
            // 100 different names.
            const auto pair = quantBenchPair(i * 7);
            if (!rows.empty()) rows += ",";
            rows += R"({"id":")" + std::to_string(1000 + i) + R"(","uid":"7","symbol":")" + pair.name +
                    R"(","quantType":"1","strategyStatus":"1","shutdownMeta":"","ctime":"1700000000000",)"
                    R"("startTime":"1700000000000","endTime":"0","makerFee":"0.001","totalProfit":"12.345678",)"
                    R"("totalProfitRate":"1.2","annualizedYield":"-3.1","positionProfit":"-0.5","finishCount":"4",)"
                    R"("orderingCount":"19","freezQuoteAmount":"480.5","freezBaseAmount":"0.01",)"
                    R"("totalProfitTimes":"4","yesterdayProfitTimes":"1","configParamMap":{"gridNumber":"20",)"
                    R"("lowestPrice":"39000.5","highestPrice":"45000.25","totalQuoteAmount":"500",)"
                    R"("totalBaseAmount":"","gridLineType":"1","useOwnBase":"0","fee":"0.001"}})";
        }
        return R"({"count":"100","page":"1","pageSize":"100","strategyVoList":[)" + rows + "]}";
    }();
    return text;
}

// Each round parses 201 decimals and makes 200 comparisons, because the prices are held as text
// and nothing parsed is carried over.
void BM_FloorDecimalCompare200Prices(benchmark::State& state) {
    const auto& grid = quantBenchGrid();
    for (auto _ : state) {
        const auto price = Keelbase::Decimal::parse("40123.45");
        int kept = 0;
        // At 40123.45 this keeps the 10 buys from 40000.00 to 40112.50; the sells all lie above
        // the price, so kept ends at 110.
        for (const auto& p : grid.buys) kept += price >= Keelbase::Decimal::parse(p);
        for (const auto& p : grid.sells) kept += Keelbase::Decimal::parse(p) >= price;
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_FloorDecimalCompare200Prices)->Unit(benchmark::kMicrosecond);

void BM_TickerThroughHeaderAndGridFilter(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    auto screen = EXQuantTradeVC::create();
    screen->entity = quantBenchPair(0);
    screen->view();
    // Parsed before the loop: a round pays for turning the object into a ticker model, not for
    // reading the JSON.
    auto frame = platform::json::parse(
        R"({"channel":"market_btcusdt_ticker","tick":{"close":"40123.45","high":"41000.1","low":"39000.9",)"
        R"("rose":"0.012","vol":"1234.5"}})");
    const auto& grid = quantBenchGrid();
    for (auto _ : state) {
        screen->ticker = EXKlineTictModel::fromDictionary(*frame->object());
        // Comes before the filter, which takes its price from the screen's close and not from the
        // ticker.
        screen->refreshTickerHeader();
        auto sides = quant::filterGrids(grid.buys, grid.sells, screen->close);
        benchmark::DoNotOptimize(sides);
    }
}
BENCHMARK(BM_TickerThroughHeaderAndGridFilter)->Unit(benchmark::kMicrosecond);

void BM_FloorParseStrategyReply(benchmark::State& state) {
    for (auto _ : state) {
        auto value = platform::json::parse(quantBenchReply());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseStrategyReply)->Unit(benchmark::kMicrosecond);

void BM_StrategyReplyIntoRecordsAndRows(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    quantBenchCatalogue();
    // One cell is configured again for each row, so the cost of creating cells stays out of the
    // result.
    auto cell = std::make_shared<EXQuantOrderListCell>(platform::UITableViewCellStyle::defaultStyle,
                                                       EXQuantOrderListCell::kIdentifier);
    // A clock of its own, started after the setup, because frame_share needs the elapsed time
    // inside this function.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto value = platform::json::parse(quantBenchReply());
        const auto list = EXQuantStrategyList::fromDictionary(*value->object());
        for (const auto& item : list.strategyVoList) cell->configure(item);
        benchmark::DoNotOptimize(cell);
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Average milliseconds per reply over the frame budget: 2 ms would show as about 0.12. The
    // check above avoids dividing by zero rounds.
    if (state.iterations() > 0)
        state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}
BENCHMARK(BM_StrategyReplyIntoRecordsAndRows)->Unit(benchmark::kMicrosecond);

// The operands fit the 200, 100 and 11 passed to the estimate below: 200 - 100 = 100 over 11 - 1 =
// 10 gives a step of 10, and 190 is 200 less one step.
void BM_FloorDecimalDivision(benchmark::State& state) {
    for (auto _ : state) {
        // The estimate's divisions: the step, and the step over each end of the range.
        const auto step = Keelbase::Decimal::parse("100").divide(Keelbase::Decimal::parse("10"));
        auto low = step.divide(Keelbase::Decimal::parse("100"));
        // 10 / 190 has no finite decimal form, so this division runs to the precision limit of the
        // decimal type, unlike the other three, which come out exact.
        auto high = step.divide(Keelbase::Decimal::parse("190"));
        auto ratio = Keelbase::Decimal::parse("200").divide(Keelbase::Decimal::parse("100"));
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
        benchmark::DoNotOptimize(ratio);
    }
}
BENCHMARK(BM_FloorDecimalDivision)->Unit(benchmark::kMicrosecond);

// One round covers both grid types, so the reported time is the sum of two estimates and is
// compared with the four divisions of the floor together.
void BM_CustomEstimateBothTypes(benchmark::State& state) {
    for (auto _ : state) {
        auto arithmetic = quant::arithmeticProfit("200", "100", "11", "0.001");
        auto geometric = quant::geometricProfit("200", "100", "11", "0.001");
        benchmark::DoNotOptimize(arithmetic);
        benchmark::DoNotOptimize(geometric);
    }
}
BENCHMARK(BM_CustomEstimateBothTypes)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be a global function to
// start the program.
BENCHMARK_MAIN();
