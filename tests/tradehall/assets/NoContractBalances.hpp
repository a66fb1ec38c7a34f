#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange-sim/assets/AssetBalances.hpp"

namespace assetstest {

// An exchange without contract accounts: each listed margin coin holds nothing
// and nothing moves in or out.
class NoContractBalances final : public ExchangeSim::ContractBalances {
public:
    explicit NoContractBalances(std::vector<std::string> coins = {}) : coins_(std::move(coins)) {}
    std::vector<std::string> marginCoins() const override { return coins_; }
    std::string balance(const std::string&, const std::string&) const override { return "0"; }
    std::string available(const std::string&, const std::string&) const override { return "0"; }
    bool transfer(const std::string&, const std::string&, std::string_view) override { return false; }

private:
    std::vector<std::string> coins_;
};

}  // namespace assetstest
