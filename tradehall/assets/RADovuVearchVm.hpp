#pragma once

#include <functional>

#include "tradehall/assets/EXCoinSearchList.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"

namespace Tradehall {

// Which coins a user may pick for a purpose in an account, grouped by their
// first character. Keeps nothing: every answer is worked out from the stores
// as they are.
class RADovuVearchVm {
public:
    RADovuVearchSourceType sourceType = RADovuVearchSourceType::sourceForAll;

    EXCoinGroups buildCoinList(EXAccountType account) const;
    // USDT for a contract account when offered, else the first coin of the
    // first group; an empty coin when there is none.
    CoinListEntity defaultCoin(EXAccountType account) const;
    // The spot balances the list is built from, asked again; `answered` either way.
    static void loadBalances(std::function<void()> answered);

    // The names of the spot coins open for a purpose (none for any purpose).
    static std::vector<std::string> openSpotCoinNames(const std::vector<EXAccountCoinMapItem>& coins,
                                                      RADovuVearchSourceType purpose);
    // The fiat currencies of the balance list last loaded whose switch for the purpose is "1".
    static std::vector<std::string> openFiatNames(RADovuVearchSourceType purpose);
};

}  // namespace Tradehall
