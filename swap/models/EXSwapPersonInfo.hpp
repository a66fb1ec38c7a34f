#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXCOBaseModel.hpp"

namespace Swap {

// One coin's contract account; amounts are decimal texts.
struct EXCItemCoinModel : EXCOBaseModel {
    std::string canUseAmount;
    std::string totalAmount;
    std::string unRealizedAmount;
    std::string coin_code;  // the coin, also its key in the store
    std::string originalCoin;

    // Zeroes the balances; the coin and the unrealised amount stay.
    void reset() {
        canUseAmount = "0";
        totalAmount = "0";
    }
};
BOOST_DESCRIBE_STRUCT(EXCItemCoinModel, (EXCOBaseModel),
                      (canUseAmount, totalAmount, unRealizedAmount, coin_code, originalCoin))

// Open orders by contract. Every change is counted, so that a screen marking
// them on each depth frame learns of a change without reading them all again.
class EXSwapOpenOrders {
public:
    using Records = std::vector<platform::ValueObject>;
    using Map = std::map<std::int64_t, Records>;

    Map::const_iterator find(std::int64_t id) const { return byContract_.find(id); }
    Map::const_iterator begin() const { return byContract_.begin(); }
    Map::const_iterator end() const { return byContract_.end(); }
    const Records& at(std::int64_t id) const { return byContract_.at(id); }
    bool contains(std::int64_t id) const { return byContract_.contains(id); }
    bool empty() const { return byContract_.empty(); }

    void set(std::int64_t id, Records records) {
        byContract_[id] = std::move(records);
        ++revision_;
    }
    void erase(std::int64_t id) {
        if (byContract_.erase(id) > 0) ++revision_;
    }
    void clear() {
        byContract_.clear();
        ++revision_;
    }
    // Grows with every change.
    std::uint64_t revision() const { return revision_; }

private:
    Map byContract_;
    std::uint64_t revision_ = 0;
};

// The logged-in user's contract data, as the replies delivered it. Used on
// the main thread.
class EXSwapPersonInfo {
public:
    using Records = std::vector<platform::ValueObject>;

    static EXSwapPersonInfo& shared();

    std::map<std::int64_t, Records> historyKlineDataDict;   // K-line orders by contract
    std::map<std::int64_t, Records> positionDict;           // positions by contract
    std::map<std::string, Records> positionCoinDict;        // positions by margin coin
    EXSwapOpenOrders swapOrderDict;                         // open orders by contract
    std::map<std::int64_t, Records> swapPlanOrderDict;      // plan orders by contract
    std::map<std::string, EXCItemCoinModel> swapAssetDict;  // accounts by coin

    // The account of a coin; none for an empty or unknown coin.
    const EXCItemCoinModel* getSwapAssetItem(const std::string& coin) const;
    std::vector<EXCItemCoinModel> getAllSwapAssetItem() const;

    // Forgets everything of the user, so the next user sees none of it.
    void clearUserData();
    bool empty() const;
};

}  // namespace Swap
