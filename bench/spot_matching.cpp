// The simulator's spot matching with every fill as balanced ledger entries,
// beside its floor: the same model matching the same orders, its accounts in
// plain maps of exact decimals with no ledger behind them.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotFunds.hpp"
#include "exchange-sim/trade/SpotLedgerFunds.hpp"
#include "exchange-sim/trade/SpotModel.hpp"

namespace {

using ExchangeSim::SpotModel;
using Keelbase::Decimal;

// Raising kOrders past 12,000 would use up all 150 one-BTC asks at 0.0125 BTC a buy, and the later
// buys would find nothing left to match.
constexpr int kLevels = 150;
constexpr int kOrders = 10000;
constexpr int kTakers = 100;  // accounts placing the orders

// The floor's accounts: available and frozen per account and coin, and nothing else.
class PlainMapFunds final : public ExchangeSim::SpotFunds {
public:
    explicit PlainMapFunds(Decimal starting) : starting_(starting) {}
    Decimal available(const std::string& account, const std::string& coin) override {
        return at(account, coin).available;
    }
    Decimal frozen(const std::string& account, const std::string& coin) override { return at(account, coin).frozen; }
    // Fails without touching either amount when too little is available. The comparison is strict,
    // so an account can hold its whole balance, down to zero available.
    bool hold(const std::string& account, const std::string& coin, const Decimal& amount) override {
        auto& held = at(account, coin);
        if (held.available < amount) return false;
        held.available = held.available.subtract(amount);
        held.frozen = held.frozen.add(amount);
        return true;
    }
    // Undoes a hold or part of one. The amount must not exceed what is still frozen, as nothing is
    // compared here.
    void release(const std::string& account, const std::string& coin, const Decimal& amount) override {
        auto& held = at(account, coin);
        held.frozen = held.frozen.subtract(amount);
        held.available = held.available.add(amount);
    }
    // Books one account's side of a fill. The payment comes out of the frozen amount, so it must
    // have been held first, and the fee is taken in the coin received: 0.0125 BTC bought with a
    // fee of 0.0001 adds 0.0124 to available. The fee is credited to no account.
    void settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                const std::string& receivedCoin, const Decimal& received, const Decimal& fee) override {
        auto& payer = at(account, paidCoin);
        payer.frozen = payer.frozen.subtract(paid);
        auto& payee = at(account, receivedCoin);
        payee.available = payee.available.add(received.subtract(fee));
    }

private:
    struct Held {
        Decimal available;
        Decimal frozen;
    };
    // The first mention of an account and coin, even by a mere query, creates the entry with the
    // full starting amount, so no deposits are needed. The reference stays valid while other
    // entries are added, since map nodes don't move.
    Held& at(const std::string& account, const std::string& coin) {
        auto [it, fresh] = accounts_[account].try_emplace(coin);
        if (fresh) it->second.available = starting_;
        return it->second;
    }
    Decimal starting_;
    std::map<std::string, std::map<std::string, Held>> accounts_;
};

// The key must equal the symbol in the orders. Their prices in steps of 0.01 and their volume of
// 0.0125 fit the two and four decimals set here.
std::map<std::string, ExchangeSim::PairQuote> matchingPairs() {
    ExchangeSim::PairQuote pair;
    pair.precision = 2;
    pair.volumePrecision = 4;
    pair.base = "BTC";
    pair.quote = "USDT";
    pair.limitPriceMin = "0.01";
    pair.limitVolumeMin = "0.0001";
    pair.marketBuyMin = "1";
    pair.marketSellMin = "0.0001";
    return {{"btcusdt", pair}};
}

struct MatchingOrders {
    std::vector<std::string> makers;
    std::vector<std::string> takers;
    std::vector<SpotModel::NewOrder> asks;    // one resting sell per level
    std::vector<SpotModel::NewOrder> orders;  // the buys that cross them
};

// Built once, on a call made before the timed loop, and shared by both benchmarks.
const MatchingOrders& matchingOrders() {
    static const MatchingOrders orders = [] {
        MatchingOrders out;
        for (int i = 0; i < kLevels; ++i) {
            out.makers.push_back("maker-" + std::to_string(i));
            // Asks from 100.00 up by 0.01, one BTC each: 10,000 buys of 0.0125 eat through 125 of them.
            out.asks.push_back(
                {"btcusdt", "SELL", "1", Decimal::fromInt64(10000 + i).multiplyByPowerOf10(-2), Decimal::fromInt64(1)});
        }
        for (int i = 0; i < kTakers; ++i) out.takers.push_back("taker-" + std::to_string(i));
        // The limit of 101.49 equals the highest ask (10000 + 149 hundredths), so it reaches every
        // level. One ask is exactly 80 buys, so none has to straddle two levels.
        for (int i = 0; i < kOrders; ++i)
            out.orders.push_back({"btcusdt", "BUY", "1", Decimal::fromInt64(10149).multiplyByPowerOf10(-2),
                                  Decimal::fromInt64(125).multiplyByPowerOf10(-4)});
        return out;
    }();
    return orders;
}

// Lays the book, then matches every order against it.
template <typename MakeFunds>
void runMatching(benchmark::State& state, MakeFunds makeFunds) {
    const auto& orders = matchingOrders();
    const SpotModel::Levels noMarket{};
    for (auto _ : state) {
        state.PauseTiming();
        // A new model and new funds each round, since the last round's buys used up most of the
        // book.
        auto model = std::make_unique<SpotModel>(matchingPairs(), makeFunds(), [] { return 0; });
        std::vector<SpotModel::Deal> deals;
        for (int i = 0; i < kLevels; ++i) model->place(orders.makers[i], orders.asks[i], noMarket, deals);
        // Room for two deals per buy, reserved while the clock is stopped to keep reallocation out
        // of the timing.
        deals.reserve(2 * kOrders);
        state.ResumeTiming();
        for (int i = 0; i < kOrders; ++i) {
            // Each taker places 100 buys, 1.25 BTC for at most 126.87 USDT, far below its starting
            // 1,000,000.
            const auto placed = model->place(orders.takers[i % kTakers], orders.orders[i], noMarket, deals);
            benchmark::DoNotOptimize(placed.order.status);
        }
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    // Counts only the buys; the 150 asks are laid untimed.
    state.SetItemsProcessed(state.iterations() * kOrders);
}

void BM_FloorMatchingOnPlainDecimalMaps(benchmark::State& state) {
    runMatching(state, [] { return std::make_shared<PlainMapFunds>(Decimal::fromInt64(1000000)); });
}
BENCHMARK(BM_FloorMatchingOnPlainDecimalMaps)->Unit(benchmark::kMillisecond);

void BM_MatchingWithLedgerEntries(benchmark::State& state) {
    runMatching(state, [] {
        // A new ledger for each round, so entries don't pile up from one to the next. The starting
        // amount matches the floor's.
        return std::make_shared<ExchangeSim::SpotLedgerFunds>(std::make_shared<ExchangeSim::Ledger>(),
                                                              Decimal::fromInt64(1000000));
    });
}
BENCHMARK(BM_MatchingWithLedgerEntries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
