#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// The logged-in user's contract data, as the replies delivered it. Used on
// the main thread.
class EXSwapPersonInfo {
public:
    using Records = std::vector<platform::ValueObject>;

    static EXSwapPersonInfo& shared();

    std::map<std::int64_t, Records> historyKlineDataDict;        // K-line orders by contract
    std::map<std::int64_t, Records> positionDict;                // positions by contract
    std::map<std::string, Records> positionCoinDict;             // positions by margin coin
    std::map<std::int64_t, Records> swapOrderDict;               // open orders by contract
    std::map<std::int64_t, Records> swapPlanOrderDict;           // plan orders by contract
    std::map<std::string, platform::ValueObject> swapAssetDict;  // balances by coin

    // Forgets everything of the user, so the next user sees none of it.
    void clearUserData();
    bool empty() const;
};

}  // namespace Swap
