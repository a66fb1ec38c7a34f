/*
 * Answers the public market data requests of the contract host. Prices are the one thing that
 * changes by request: they walk at random, or come from a function given to followPrices, and are
 * read under the mutex. Funding rates and fund balances are not stored but computed from the seed,
 * a key and a period or day number, so any page can be asked for in any order and gives the same
 * figures. The handlers hold the data weakly, so whoever calls install must keep the returned
 * pointer for as long as they should answer.
 */
#include "exchange-sim/contract/ContractMarketData.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <boost/json/array.hpp>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

std::int64_t marketDataNowMs() {
    return clockMillis();
}

// A stable value in [0, 1) for one (seed, key, index).
double marketDataNoise(std::uint64_t seed, std::uint64_t key, std::int64_t index) {
    // Multiplication binds tighter than xor, so seed and key are spread over all 64 bits before
    // the index is mixed in. There is no state: equal arguments give equal noise, which is what
    // keeps the histories stable between requests.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull ^ key * 0xBF58476D1CE4E5B9ull ^ static_cast<std::uint64_t>(index);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the quotient cannot round up to 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

std::string marketDataFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Linear search by id; null when there is no such contract, which the funding history turns into a
// refusal.
const ContractPublicEndpoints::Contract* marketDataContract(std::int64_t id) {
    for (const auto& contract : ContractPublicEndpoints::contracts())
        if (contract.id == id) return &contract;
    return nullptr;
}

// The fund's opening size per margin coin, and the decimals it is shown with.
struct FundCoin {
    // Compared by content with the requested coin, so upper and lower case matter.
    const char* coin;
    // The level that fundValue scales by its drift, wave and noise.
    double base;
    // Used for balances and for daily changes alike, so the two line up.
    int decimals;
};
// A coin has a fund exactly when it is listed here; adding a row is enough to make both fund
// requests accept it.
constexpr FundCoin kFundCoins[] = {{"USDT", 5'000'000.0, 2}, {"BTC", 120.0, 6}};

const FundCoin* marketDataFundCoin(const std::string& coin) {
    for (const auto& fund : kFundCoins)
        if (coin == fund.coin) return &fund;
    return nullptr;
}

// Page `page` (from 1) of `limit` entries, newest first, of a history whose
// newest entry starts at `newest` and whose entries are `step` apart.
template <typename Entry>
json::array marketDataPage(int page, int limit, std::int64_t newest, std::int64_t step, Entry entry) {
    json::array list;
    // A page below 1 would start at a negative index and so list entries from the future.
    if (page < 1 || limit < 1) return list;
    // Multiplied as long long, because a large page times limit would overflow an int.
    const long long first = static_cast<long long>(page - 1) * limit;
    // Page 3 of 20 covers k = 40 to 59, the first being 40 steps before the newest. With 500
    // entries, page 26 of 20 starts at 500 and comes back empty.
    for (long long k = first; k < first + limit && k < ContractMarketData::kHistoryEntries; ++k)
        list.push_back(entry(newest - k * step));
    return list;
}

}  // namespace

// Every listed contract gets its price here, so the walk starts from startPrice. The walk and the
// noise share the seed but not their state.
ContractMarketData::ContractMarketData(std::uint64_t seed) : seed_(seed), walk_(seed) {
    for (const auto& contract : ContractPublicEndpoints::contracts())
        prices_[contract.id] = std::stod(contract.startPrice);
}

// Any moment inside a period gives that period's rate, as the division drops the rest. Noise of
// 0.5 gives 0.0001 + 0.05 * 0.001, or "0.000150"; the range is about -0.00035 to 0.00065.
std::string ContractMarketData::fundingRate(std::int64_t contractId, std::int64_t periodStartMs) const {
    const std::int64_t period = periodStartMs / kFundingPeriodMs;
    // Mostly longs paying shorts, as in a market that leans up.
    const double rate =
        0.0001 + (marketDataNoise(seed_, static_cast<std::uint64_t>(contractId), period) - 0.45) * 0.001;
    return marketDataFixed(rate, 6);
}

// The coin must have a fund, since the lookup is not checked here; callers test that first. The
// drift adds 0.05% a day and starts over every 1000 days: on day 200 it lifts 5000000 to 5500000
// before the sine wave of up to 4% and the noise of up to 0.5%.
double ContractMarketData::fundValue(const std::string& coin, std::int64_t day) const {
    const FundCoin* fund = marketDataFundCoin(coin);
    const double wave = 0.04 * std::sin(static_cast<double>(day) / 9.0);
    const double noise = 0.01 * (marketDataNoise(seed_, std::hash<std::string>{}(coin), day) - 0.5);
    return fund->base * (1.0 + 0.0005 * static_cast<double>(day % 1000) + wave + noise);
}

std::string ContractMarketData::fundBalance(const std::string& coin, std::int64_t dayStartMs) const {
    const FundCoin* fund = marketDataFundCoin(coin);
    if (!fund) return {};
    return marketDataFixed(fundValue(coin, dayStartMs / kFundDayMs), fund->decimals);
}

// The function is later called with mutex_ held, so it must not call back into followPrices or
// request the price list, which would lock the same mutex again. An empty function returns the
// list to its own walk from the prices last reached.
void ContractMarketData::followPrices(std::function<std::string(std::int64_t)> price) {
    std::lock_guard lock(mutex_);
    follow_ = std::move(price);
}

json::array ContractMarketData::priceListStep() {
    std::lock_guard lock(mutex_);
    // One step has a standard deviation of 0.08%.
    std::normal_distribution<double> move(0.0, 0.0008);
    json::array list;
    if (follow_) {
        // The exchange's own prices, one step from the best bid to the best ask.
        for (const auto& terms : ContractTerms::all()) {
            const std::string last = follow_(terms.id);
            const auto price = Money::read(last);
            // A contract whose price text cannot be read is left out of the list; the others still
            // appear.
            if (!price) continue;
            // One unit of the last shown decimal: priceDecimals of 2 gives 0.01.
            const auto tick = Money::Decimal::fromInt64(1).multiplyByPowerOf10(-terms.priceDecimals);
            json::object prices{{"tagPrice", last},
                                {"lastPrice", last},
                                {"buyOne", terms.priceText(price->subtract(tick))},
                                {"sellOne", terms.priceText(price->add(tick))}};
            list.push_back(json::object{{terms.contractName, std::move(prices)}});
        }
        return list;
    }
    for (const auto& contract : ContractPublicEndpoints::contracts()) {
        // A reference, so the step below is kept for the next request and for symbol_rate_list.
        double& last = prices_[contract.id];
        // The floor keeps the walk positive; at zero, multiplying could not move it again.
        last = std::max(0.1, last * (1.0 + move(walk_)));
        // The tag price strays from the last price by a quarter of a normal step and is not
        // stored, so it does not drift away.
        const double tag = last * (1.0 + move(walk_) / 4.0);
        json::object prices{{"tagPrice", marketDataFixed(tag, 1)},
                            {"lastPrice", marketDataFixed(last, 1)},
                            {"buyOne", marketDataFixed(last - 0.1, 1)},
                            {"sellOne", marketDataFixed(last + 0.1, 1)}};
        // The result of find is used unchecked: each contract in the public list must also have
        // terms.
        list.push_back(json::object{{ContractTerms::find(contract.id)->contractName, std::move(prices)}});
    }
    return list;
}

std::shared_ptr<ContractMarketData> ContractMarketData::install(Server& server, ContractApi& api, std::uint64_t seed) {
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<ContractMarketData> data(new ContractMarketData(seed));
    std::weak_ptr<ContractMarketData> weak = data;
    auto unknown = [] { return failure("1001", "No such contract"); };

    // Each request moves the walk one step. Once the data is gone, the reply is a success with an
    // empty list.
    api.add(server, "common/price_list", [weak](const Request&) {
        auto self = weak.lock();
        return self ? success(self->priceListStep()) : success(json::array{});
    });
    api.add(server, "common/symbol_rate_list", [weak](const Request&) {
        json::array rates;
        if (auto self = weak.lock()) {
            // Needed because the rates read prices_ and follow_, which a price list request or
            // followPrices may be changing on another thread.
            std::lock_guard lock(self->mutex_);
            auto rate = [&](std::int64_t id) {
                // Reads the walk without moving it, so asking for rates does not disturb the price
                // list.
                if (!self->follow_) return marketDataFixed(self->prices_[id], 2);
                return Money::fixed(Money::number(self->follow_(id)), 2);
            };
            rates.push_back(json::object{{"coinSymbol", "BTC"}, {"rate", rate(1)}});
            rates.push_back(json::object{{"coinSymbol", "ETH"}, {"rate", rate(2)}});
            rates.push_back(json::object{{"coinSymbol", "USDT"}, {"rate", "1"}});
        }
        return success(json::object{{"symbolRateList", std::move(rates)}, {"usdtToUsdRate", "0.9998"}});
    });
    // Needs no market data object, as the tiers come from the contract's terms; it keeps answering
    // after the data is gone.
    api.add(server, "common/get_ladder_info", [unknown](const Request& request) {
        const auto* terms = ContractTerms::find(static_cast<std::int64_t>(request.numberParam("contractId", 0)));
        if (!terms) return unknown();
        // One pass over the tiers fills three views of them: the margin steps, the leverage steps
        // and a ceiling per leverage.
        json::array tiers, levers;
        json::object ceiling;
        for (const auto& tier : terms->tiers) {
            tiers.push_back(json::object{{"level", std::to_string(tier.level)},
                                         {"minPositionValue", Money::plain(tier.minValue)},
                                         {"maxPositionValue", Money::plain(tier.maxValue)},
                                         {"minMarginRate", Money::fixed(tier.marginRate, 3)}});
            levers.push_back(json::object{{"lever", std::to_string(tier.maxLever)},
                                          {"minLever", std::to_string(ContractTerms::kMinLever)},
                                          {"maxLever", std::to_string(tier.maxLever)},
                                          {"maxHoldAmount", Money::plain(tier.maxValue)}});
            // The ceiling goes out as a whole number, unlike the texts above; std::stoll stops at
            // a decimal point, so a fraction would be dropped. If two tiers shared a leverage, the
            // later one would replace the earlier.
            ceiling[std::to_string(tier.maxLever)] = std::stoll(Money::plain(tier.maxValue));
        }
        return success(json::object{{"ladderList", json::object{{"ladderList", std::move(tiers)}}},
                                    {"leverList", json::object{{"leverList", std::move(levers)}}},
                                    {"leverCeiling", std::move(ceiling)}});
    });
    api.add(server, "common/public_futures_contract_info", [unknown](const Request& request) {
        const auto* terms = ContractTerms::find(static_cast<std::int64_t>(request.numberParam("contractId", 0)));
        if (!terms) return unknown();
        // Each leverage keeps the maintenance rate of the last step it may reach.
        json::array table;
        // The same rate appears in two forms: 0.005 is "0.0050" as a fraction in
        // maintenanceMarginRate, and multiplied by 100 with a percent sign in minMarginRate. The
        // lever is a number here but text in maxLever.
        for (const auto& tier : terms->tiers)
            table.push_back(json::object{{"lever", tier.maxLever},
                                         {"maintenanceMarginRate", Money::fixed(tier.marginRate, 4)},
                                         {"level", std::to_string(tier.level)},
                                         {"minPositionValue", Money::plain(tier.minValue)},
                                         {"maxPositionValue", Money::plain(tier.maxValue)},
                                         {"maxLever", std::to_string(tier.maxLever)},
                                         {"minMarginRate", Money::plain(tier.marginRate.multiply(
                                                               Money::Decimal::fromInt64(100))) + "%"}});
        return success(json::object{{"leverMarginInfo", std::move(table)},
                                    {"coinAlias", terms->marginCoin},
                                    {"mTime", std::to_string(marketDataNowMs())}});
    });
    api.add(server, "common/funding_rate_list", [weak, unknown](const Request& request) {
        auto self = weak.lock();
        const auto* contract = marketDataContract(static_cast<std::int64_t>(request.numberParam("contractId", 0)));
        if (!self || !contract) return unknown();
        // Rounded down to a multiple of eight hours since the epoch, so periods start at 00:00,
        // 08:00 and 16:00 UTC; at 10:30 the newest entry is that of 08:00.
        const std::int64_t newest = marketDataNowMs() / kFundingPeriodMs * kFundingPeriodMs;
        // The entry function runs before marketDataPage returns, so capturing local variables by
        // reference is sound.
        auto list = marketDataPage(static_cast<int>(request.numberParam("page", 1)),
                                   static_cast<int>(request.numberParam("limit", 20)), newest, kFundingPeriodMs,
                                   [&](std::int64_t at) {
                                       return json::object{{"amount", self->fundingRate(contract->id, at)},
                                                           {"ctime", std::to_string(at)},
                                                           {"contractName", contract->symbol}};
                                   });
        // The table and the chart show the same page, so one list fills both keys.
        return success(json::object{{"historyList", list}, {"brokenLineList", list}});
    });
    api.add(server, "common/risk_balance_list", [weak](const Request& request) {
        auto self = weak.lock();
        const std::string coin = request.textParam("symbol");
        // This check also guards the unchecked fund lookups in the two entry functions below.
        if (!self || !marketDataFundCoin(coin)) return failure("1001", "No such coin");
        const std::int64_t newest = marketDataNowMs() / kFundDayMs * kFundDayMs;
        const int page = static_cast<int>(request.numberParam("page", 1));
        const int limit = static_cast<int>(request.numberParam("limit", 20));
        auto points = marketDataPage(page, limit, newest, kFundDayMs, [&](std::int64_t at) {
            return json::object{{"ctime", std::to_string(at)}, {"amount", self->fundBalance(coin, at)}};
        });
        // The records are the day-to-day changes of the balances in points, for the same days.
        // Each subtracts the day before, so the last record of a page needs no entry from the next
        // page.
        auto records = marketDataPage(page, limit, newest, kFundDayMs, [&](std::int64_t at) {
            const double change = self->fundValue(coin, at / kFundDayMs) - self->fundValue(coin, at / kFundDayMs - 1);
            // Type "1" marks a rise or no change and "2" a fall; the amount is sent without a
            // sign.
            return json::object{{"ctime", std::to_string(at)},
                                {"type", change >= 0 ? "1" : "2"},
                                {"hisAmount", marketDataFixed(std::abs(change), marketDataFundCoin(coin)->decimals)}};
        });
        return success(json::object{{"brokenLineList", std::move(points)}, {"historyList", std::move(records)}});
    });
    api.add(server, "common/get_risk_account", [weak](const Request& request) {
        auto self = weak.lock();
        const std::string coin = request.textParam("coinSymbol");
        if (!self || !marketDataFundCoin(coin)) return failure("1001", "No such coin");
        // fundBalance cuts the time down to its UTC day, so this amount equals the newest point of
        // risk_balance_list and holds until midnight UTC.
        const std::string amount = self->fundBalance(coin, marketDataNowMs());
        return success(json::object{{"amount", amount}, {"showString", amount + " " + coin}});
    });
    return data;
}

}  // namespace ExchangeSim
