#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/stream/MarketSubscription.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/Seam.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

// What the pair search shows of a contract: its display name, the symbol of
// its stream channels and its place in the contract list.
struct EXSearchContractInfo {
    std::string showName;
    std::string wsSymbol;
    int sort = 0;
};

// One contract row of the search: the contract and its last price and change.
struct EXSearchContractItem {
    std::int64_t instrument_id = 0;
    std::string symbol;
    std::string last_px;
    std::string change_rate;
    std::optional<EXSearchContractInfo> contractInfo;
};

// A ticker of the contract stream with the channel it came on.
struct EXSearchContractTicker {
    std::string channel;
    EXTickerModel tick;
};

// What the pair search asks of the contract framework. The program's is the
// framework's own (`EXSwapSearchContracts`); this base, which tests build on,
// has no contract information: no matches, no subscriptions, no favourites.
class EXSearchContracts {
public:
    virtual ~EXSearchContracts() = default;

    // The contracts whose display name contains the key word (ignoring case),
    // by their sort; none while the contract information is not loaded.
    virtual std::optional<std::vector<EXSearchContractItem>> itemsWithKeyWord(const std::string& /*keyWord*/) {
        return std::nullopt;
    }
    // A hold on the contracts' tickers (their rows' prices come in while it lives).
    virtual Keelbase::MarketSubscription holdTickers(const std::vector<EXSearchContractInfo>& /*contracts*/) {
        return {};
    }
    virtual bool isFavourite(std::int64_t /*instrumentId*/) { return false; }
    // Adds or removes a favourite; the completion gets false when that failed.
    virtual void setFavourite(std::int64_t /*instrumentId*/, bool add, std::function<void(bool)> completion) {
        (void)add;
        if (completion) completion(false);
    }
    // Fills an item's default ticker values (used when it has no last price).
    virtual void setDefaultTickerData(EXSearchContractItem& /*item*/) {}
    // The contract's detail screen; none until the framework has one.
    virtual std::shared_ptr<platform::UIViewController> detailScreen(const EXSearchContractItem& /*item*/) {
        return nullptr;
    }

    // The contract stream's tickers.
    rx::PublishSubject<EXSearchContractTicker> tickers;

    static EXSearchContracts& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXSearchContracts> install(std::shared_ptr<EXSearchContracts> impl);
};

using ScopedSearchContracts = platform::ScopedSeam<EXSearchContracts>;

}  // namespace Tradehall
