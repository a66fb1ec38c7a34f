// Binding 100 open-order rows against a catalogue of 2,000 pairs and 500
// coins: per row the pair (for its precisions), the pair's display name and
// the display names of both coins, as the order rows ask for them. Beside
// it, the floor: the same five lookups with the same keys in plain hash maps
// built once. A second run binds the whole rows (texts and figures too).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/json/serialize.hpp>

#include "bench/support/ScratchFolder.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"

namespace {

using namespace Tradehall;

constexpr int kRows = 100;

std::string upper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127. It works byte by byte, so it suits ASCII coin
    // names.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Building this fills two things from one catalogue: the shared manager's market model and the
// plain maps of the floor. Both sides of the comparison therefore answer from the same pairs and
// coins.
struct RowsFixture {
    std::vector<EXCurrentEntrustEntity> orders;
    // The floor's indexes, keyed as the rows' lookups are.
    std::unordered_map<std::string, CoinMapPtr> bySymbol;
    std::unordered_map<std::string, CoinMapPtr> byName;
    // Holds the coins of both lists under their exact names, so lookups here change no letter
    // case.
    std::unordered_map<std::string, CoinListPtr> byCoin;

    RowsFixture() {
        // Comes first, so that whatever the later steps keep under the data directory lands in the
        // scratch folder.
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("order-rows"));
        const ExchangeSim::Catalogue catalogue(
            {.seed = 3, .coins = 500, .quotes = 5, .pairs = 2000, .multiChainCoins = 20});
        // The catalogue goes through JSON text and back, so the model is filled by its own
        // decoding of a reply and not from the simulator's objects.
        const std::string reply = boost::json::serialize(catalogue.marketReply());
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(reply)->object()));

        // Orders spread over the catalogue, every tenth one of a pair it lacks.
        const auto quotes = catalogue.pairQuotes();
        // These pointers refer to elements of quotes, which must stay alive and unchanged until
        // the loop below is done.
        std::vector<const ExchangeSim::PairQuote*> pairs;
        for (const auto& [symbol, quote] : quotes) pairs.push_back(&quote);
        for (int i = 0; i < kRows; ++i) {
            EXCurrentEntrustEntity order;
            // A step of 19 spreads the rows: with 2,000 pairs, row 1 takes index 19 and row 99
            // index 1881, with no wrap and no repeat. The modulo keeps a smaller catalogue in
            // range, but the list must not be empty.
            const auto& quote = *pairs[(static_cast<std::size_t>(i) * 19) % pairs.size()];
            // Rows 9, 19 and so on to 99 get the bases GONE9 to GONE99. Their quote coin stays a
            // real one, so only the lookups that involve the base can miss.
            order.baseCoin = i % 10 == 9 ? "GONE" + std::to_string(i) : quote.base;
            order.countCoin = quote.quote;
            // Sides alternate from row to row. The GONE rows all have odd numbers, so they are all
            // sells.
            order.side = i % 2 ? "SELL" : "BUY";
            order.status = "1";
            order.type = "1";
            order.price = "27123.456789";
            order.volume = "1.23456789";
            order.deal_volume = "0.5";
            order.time_long = "1700000000000";
            orders.push_back(std::move(order));
        }
        // Reads the list that setMarketModel has just filled, so it must come after that call. A
        // pair with an empty name enters neither map.
        for (const auto& pair : vm->marketList) {
            if (pair->name.empty()) continue;
            // The key is lower-cased here and again at lookup, so the two must change together.
            // try_emplace keeps the first pair when two share a key.
            bySymbol.try_emplace(lower(pair->symbol), pair);
            byName.try_emplace(pair->name, pair);
        }
        // coinList goes first, so a coin named in both lists keeps its coinList entry.
        for (const auto* list : {&vm->coinList, &vm->followCoinList})
            for (const auto& coin : *list) byCoin.try_emplace(coin->name, coin);
    }
};

// The fixture is built on the first call and shared by the benchmarks here. Each calls this before
// its timing loop, which keeps the building out of the measured time.
RowsFixture& rows() {
    static RowsFixture fixture;
    return fixture;
}

void BM_FloorIndexedLookups(benchmark::State& state) {
    auto& f = rows();
    // Gives a missed lookup an object for the reference p to bind to, so neither outcome copies
    // the shared pointer.
    static const CoinMapPtr noPair;
    for (auto _ : state) {
        for (const auto& order : f.orders) {
            // Joining and changing case happen inside the loop on purpose: building the key is
            // part of a lookup's cost. Row 9 asks for "gone9" plus its quote in lower case and
            // finds nothing.
            auto pair = f.bySymbol.find(lower(order.baseCoin + order.countCoin));
            auto named = f.byName.find(upper(order.baseCoin) + "/" + upper(order.countCoin));
            auto quote = f.byCoin.find(order.countCoin);
            auto base = f.byCoin.find(order.baseCoin);
            // The same key a second time, to match the second orderCoinName call for the base in
            // BM_BindOrderRows. Dropping it would leave the two sides with unequal work.
            auto again = f.byCoin.find(order.baseCoin);
            const CoinMapPtr& p = pair == f.bySymbol.end() ? noPair : pair->second;
            // A miss falls back to the coin's own name, so row 9 shows "GONE9".
            std::string show = named == f.byName.end() ? order.baseCoin : named->second->showName;
            std::string quoteName = quote == f.byCoin.end() ? order.countCoin : quote->second->showName;
            std::string baseName = base == f.byCoin.end() ? order.baseCoin : base->second->showName;
            std::string baseAgain = again == f.byCoin.end() ? order.baseCoin : again->second->showName;
            benchmark::DoNotOptimize(p);
            benchmark::DoNotOptimize(show);
            benchmark::DoNotOptimize(quoteName);
            benchmark::DoNotOptimize(baseName);
            benchmark::DoNotOptimize(baseAgain);
        }
    }
    // A plain counter, not a rate: the reported time covers all 100 rows, so divide by it for the
    // time per row.
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FloorIndexedLookups)->Unit(benchmark::kMicrosecond);

void BM_BindOrderRows(benchmark::State& state) {
    auto& f = rows();
    for (auto _ : state) {
        for (const auto& order : f.orders) {
            // Bound by reference, and only its address is passed on below, so no copy of the pair
            // is timed.
            const CoinMapEntity& pair = orderPairOf(order.baseCoin, order.countCoin);
            std::string show = order.getShowName();
            std::string quoteName = orderCoinName(order.countCoin);
            std::string baseName = orderCoinName(order.baseCoin);
            std::string baseAgain = orderCoinName(order.baseCoin);
            benchmark::DoNotOptimize(&pair);
            benchmark::DoNotOptimize(show);
            benchmark::DoNotOptimize(quoteName);
            benchmark::DoNotOptimize(baseName);
            benchmark::DoNotOptimize(baseAgain);
        }
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_BindOrderRows)->Unit(benchmark::kMicrosecond);

// The whole row: the lookups above plus its texts, colours and formatted figures.
void BM_ConfigureOrderRows(benchmark::State& state) {
    auto& f = rows();
    platform::RunLoop::adoptCurrentThread();
    // One cell serves every row, so each configure writes over the row before it, and making the
    // cell is not timed.
    EXCurrentEntrustTC cell(platform::UITableViewCellStyle::defaultStyle, "bench");
    for (auto _ : state) {
        for (const auto& order : f.orders) cell.configure(order);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ConfigureOrderRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
