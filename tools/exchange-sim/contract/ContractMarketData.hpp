#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ContractApi;

// The contract API host's public market data: the price list (a seeded walk
// that moves one step per request), the coin rates, each contract's tiers and
// leverage margin table, and the insurance-fund and funding-rate histories.
// The histories are drawn from the seed and the clock: a funding entry settles
// every eight hours and the fund takes a balance each day, so pages stay
// stable while new entries appear as time passes.
class ContractMarketData : public std::enable_shared_from_this<ContractMarketData> {
public:
    static constexpr std::int64_t kFundingPeriodMs = 8 * 3600 * 1000;
    static constexpr std::int64_t kFundDayMs = 24 * 3600 * 1000;
    // How far back the histories reach.
    static constexpr int kHistoryEntries = 500;

    static std::shared_ptr<ContractMarketData> install(Server& server, ContractApi& api, std::uint64_t seed = 1);

    // The funding rate of one contract for the period starting at `periodStartMs`.
    std::string fundingRate(std::int64_t contractId, std::int64_t periodStartMs) const;
    // The fund's balance of `coin` at the start of the day `dayStartMs`; "" for
    // a coin without a fund.
    std::string fundBalance(const std::string& coin, std::int64_t dayStartMs) const;
    // From now on the price list shows `price` of each contract (exact text)
    // and no longer walks on its own.
    void followPrices(std::function<std::string(std::int64_t)> price);

private:
    explicit ContractMarketData(std::uint64_t seed);
    boost::json::array priceListStep();
    double fundValue(const std::string& coin, std::int64_t day) const;

    std::uint64_t seed_;
    mutable std::mutex mutex_;
    std::mt19937_64 walk_;
    std::map<std::int64_t, double> prices_;
    std::function<std::string(std::int64_t)> follow_;
};

}  // namespace ExchangeSim
