#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// The margin account's totals, as the assets tab shows them of margin.
struct EXMarginTotals {
    std::string netAssetBalance;
    std::string totalBalance;
    std::string totalBalanceSymbol;
};

// What the transfer form reads of one pair's margin account.
struct EXMarginPairFunds {
    std::string baseCoin;
    std::string baseCanTransfer;
    std::string quoteCanTransfer;
    std::string baseExNormalBalance;
    std::string quoteEXNormalBalance;
};

// The margin data the shared stores and the transfer form read; the margin feature keeps the
// accounts themselves. The shell hands in the margin feature's; a call
// before it does stops the run.
class EXMarginAccounts {
public:
    virtual ~EXMarginAccounts() = default;
    // Loads the margin accounts: `done` runs on the main queue with their
    // totals, or none after a failure.
    virtual void fetchTotals(std::function<void(const EXMarginTotals*)> done) = 0;
    // One pair's margin account (its symbol as "BTCUSDT"): `done` runs on
    // the main queue with what may move, or none after a failure.
    virtual void fetchPairFunds(const std::string& symbol, std::function<void(const EXMarginPairFunds*)> done) = 0;

    static EXMarginAccounts& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXMarginAccounts> install(std::shared_ptr<EXMarginAccounts> accounts);
};

using ScopedMarginAccounts = platform::ScopedSeam<EXMarginAccounts>;

}  // namespace Tradehall
