// One tick of the margin page's three-second poll against a catalogue of
// 2,000 pairs and 1,000 coins: the pair's margin account reply and a reply of
// 50 open orders decoded into their records, every derived value of the
// account (risk flag, bar length, colour, dial step, risk text, liquidation
// price at the pair's precision, pair title, both balances), and both
// headers' risk bars filled. Beside it, the floor: parsing the same two
// replies and looking up the same names in the catalogue's indexes (aim:
// within 2x of the floor). "frame_share" is the tick as a share of a 16.7 ms
// frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"
#include "tradehall/trade/EXTradeHeaderBase.hpp"

namespace {

using namespace Tradehall;

// Milliseconds in one frame at 60 frames a second, about 16.67; the 1000.0 keeps the division in
// floating point, where 1000 / 60 would give 16.
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kPairs = 2000;
constexpr int kCoins = 1000;

// The catalogue with the shown pair last, so a walk would pass every other.
void fillMarginCatalogue() {
    // Both benchmarks fill this one shared catalogue, so the lists are emptied first; without
    // that, the second fill would leave every coin and pair in it twice.
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    vm.marketList.clear();
    vm.coinList.clear();
    for (int i = 0; i < kCoins; ++i) {
        auto coin = std::make_shared<CoinListEntity>();
        // Coins run C0 to C998 and then BTC. USDT is not among them, so the floor's lookup of
        // "USDT" asks for a coin this list does not hold.
        coin->name = i == kCoins - 1 ? "BTC" : "C" + std::to_string(i);
        coin->showName = coin->name;
        coin->showPrecision = "8";
        vm.coinList.push_back(coin);
    }
    for (int i = 0; i < kPairs; ++i) {
        auto pair = std::make_shared<CoinMapEntity>();
        const bool shown = i == kPairs - 1;
        pair->symbol = shown ? "btcusdt" : "p" + std::to_string(i) + "usdt";
        pair->name = shown ? "BTC/USDT" : "P" + std::to_string(i) + "/USDT";
        pair->showName = pair->name;
        // Decimal places, held as text: with "2" here the liquidation price 12345.678912 comes out
        // as 12345.67, which the tick's closing check expects.
        pair->price = "2";
        pair->volume = "4";
        vm.marketList.push_back(pair);
    }
    // The lists are written directly, so this has to follow the last push_back for the indexes to
    // cover all of them.
    vm.rebuildIndexes();
}

const std::string& balanceReply() {
    // Built on the first call and then returned by reference, so the timed loops pay for parsing
    // the text and not for making it. The line breaks inside the literal fall between members,
    // where JSON allows white space. Its riskRate and burstPrice are the inputs behind the two
    // values checked after the tick loop.
    static const std::string text = R"({"baseTotalBalance":"0.5","baseNormalBalance":"0.49871234","baseLockBalance":"0.00128766",
"baseBorrowBalance":"0","baseCanBorrow":"1.98765432","baseTotalBorrow":"1.98765432","quoteTotalBalance":"3000",
"quoteNormalBalance":"2987.12345678","quoteLockBalance":"12.87654322","quoteBorrowBalance":"1000","quoteCanBorrow":"85000",
"quoteTotalBorrow":"86000","quoteCoin":"USDT","baseCoin":"BTC","riskRate":"137.25","burstPrice":"12345.678912",
"symbol":"btcusdt","name":"BTC/USDT","multiple":"5","rate":"0.0005","baseMinBorrow":"0.001","baseMinPayment":"0.0001",
"quoteMinBorrow":"10","quoteMinPayment":"0.0001","baseExNormalBalance":"10000","quoteEXNormalBalance":"10000",
"baseCanTransfer":"0.4","quoteCanTransfer":"900","baseReturnPrecision":"8","quoteReturnPrecision":"8"})";
    return text;
}

const std::string& ordersReply() {
    static const std::string text = [] {
        // The count of "50" is plain text in the header and does not follow from the loop bound
        // below; change the two together.
        std::string out = R"({"symbol":"btcusdt","count":"50","baseCoinBalance":"0.49871234","countCoinBalance":"2987.12",)"
                          R"("minPrice":"0.01","minVolume":"0.0001","pricePrecision":2,"volumePrecision":4,"orderList":[)";
        for (int i = 0; i < 50; ++i) {
            // The comma goes before each order except the first, since JSON allows none after the
            // last.
            if (i) out += ",";
            const std::string id = std::to_string(1000 + i);
            // The price is joined from three pieces: for i = 7, "2", "5007" and ".50" make
            // "25007.50", so each order has its own price as well as its own id.
            out += R"({"id":")" + id + R"(","side":"BUY","type":"1","price":"2)" + std::to_string(5000 + i) +
                   R"(.50","volume":"0.0100","deal_volume":"0","deal_money":"0","remain_volume":"0.0100",)"
                   R"("avg_price":"0","total_price":"250.05","baseCoin":"BTC","countCoin":"USDT","symbol":"btcusdt",)"
                   R"("status":"1","status_text":"Open","created_at":"1765000000000","time_long":"1765000000000",)"
                   R"("source":"","isCloseCancelOrder":"0"})";
        }
        return out + "]}";
    }();
    return text;
}

void BM_FloorParseRepliesAndLookUpNames(benchmark::State& state) {
    fillMarginCatalogue();
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    for (auto _ : state) {
        auto balance = platform::json::parse(balanceReply());
        auto orders = platform::json::parse(ordersReply());
        // Takes the result as a pointer and the two names by value; handing all of them to
        // DoNotOptimize below keeps the compiler from dropping lookups whose results are otherwise
        // unused.
        const auto* pair = vm.namedPairWithSymbol("btcusdt");
        auto base = vm.coinDisplayName("BTC");
        auto quote = vm.coinDisplayName("USDT");
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(orders);
        benchmark::DoNotOptimize(pair);
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(quote);
    }
}
BENCHMARK(BM_FloorParseRepliesAndLookUpNames)->Unit(benchmark::kMicrosecond);

void BM_MarginPollTick(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    fillMarginCatalogue();
    // The bars are made once, ahead of the clock, so a tick covers filling them and not building
    // them.
    auto portrait = EXLeverTradeTopBar::create();
    auto landscape = EXLeverTradeTopBar::create();
    std::string last;
    // A clock of the function's own, because frame_share needs the elapsed time as a number here.
    // It spans the whole loop and is divided by the iteration count afterwards.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The parsed reply is a temporary that lasts until the end of this statement, long enough
        // for the dictionary taken from it to be read by the call.
        const auto balance =
            EXLeverFinanceBalanceModel::fromDictionary(*platform::json::parse(balanceReply())->object());
        const auto orders = EXCurrentEntrustArr::fromDictionary(*platform::json::parse(ordersReply())->object());
        bool hidden = balance.hiddenRisk();
        double length = balance.riskLength();
        auto colour = balance.riskColor();
        int step = balance.riskStep();
        auto title = balance.getSymbolCoin();
        auto base = balance.fmsBaseNormalBalance();
        auto quote = balance.fmsQuoteNormalBalance();
        // Each tick decodes the same reply, so from the second one on the bars are given the
        // values they were given before.
        applyRiskRate(*portrait, balance);
        applyRiskRate(*landscape, balance);
        benchmark::DoNotOptimize(hidden);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(colour);
        benchmark::DoNotOptimize(step);
        benchmark::DoNotOptimize(title);
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(quote);
        benchmark::DoNotOptimize(orders);
        // Declared outside the loop so that the final tick's price is still there for the check.
        last = balance.fmsburstPrice();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    // Guards the division when no iteration ran. As an example, 1000 ticks in 500 ms are 0.5 ms
    // each, a share of about 0.03.
    if (state.iterations() > 0)
        state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
    // Checks one value from the model and one from a bar, after the timing has ended. The price is
    // cut to two decimals, as rounding 12345.678912 would give 12345.68; the label is the reply's
    // 137.25 with a percent sign. A mismatch marks the run as failed, so a tick that decoded or
    // filled nothing cannot pass as a fast one.
    if (last != "12345.67" || portrait->riskRateV->valueLabel->text() != "137.25%")
        state.SkipWithError("the tick did not reach the bars");
    platform::RunLoop::reset();
}
BENCHMARK(BM_MarginPollTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
