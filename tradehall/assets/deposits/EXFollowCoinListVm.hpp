#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"

namespace Tradehall {

// Fetches the withdrawal configuration of a coin or chain.
class EXGetFollowCoinVm {
public:
    static EXGetFollowCoinVm& shared();
    // `completion` gets the configuration, or nothing when the request failed.
    void fetchFollowCoins(const std::string& symbol, std::function<void(std::optional<EXFollowCoinModel>)> completion);
    rx::DisposeBag disposeBag;
};

// A chain's title: the display name of its main chain.
std::string chainDisplayName(const CoinListEntity& chain);

// The chains of one coin, the one chosen (the first at the start), and the
// help text the exchange gives for the coin's networks.
class EXFollowCoinListVm : public std::enable_shared_from_this<EXFollowCoinListVm> {
public:
    static std::shared_ptr<EXFollowCoinListVm> create(std::vector<CoinListPtr> chains, std::string symbol);

    std::vector<CoinListPtr> chains;
    std::string symbol;
    // The help text; empty until it has come (and then there is no help to show).
    std::string helpText;
    CoinListEntity chosen;
    std::size_t chosenIndex = 0;

    // One title a chain, in order.
    std::vector<std::string> titles() const;
    // Chooses the chain at `index`; false, and nothing changes, outside the list.
    bool choose(std::size_t index);
    // Asks for the help text.
    void load();

    // The help text came.
    std::function<void()> onChange;
};

}  // namespace Tradehall
