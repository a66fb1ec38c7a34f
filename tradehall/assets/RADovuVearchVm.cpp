/*
 * Works out the coins on offer by reading the shared market, balance and contract stores at the
 * moment of the call. buildCoinList collects the allowed names for an account and passes them,
 * with a list sorted by name, to groupCoins. defaultCoin chooses from those same groups, so a
 * default found there is also a coin the list offers. The spot and fiat results depend on balances
 * loaded earlier; loadBalances asks for the spot ones.
 */
#include "tradehall/assets/RADovuVearchVm.hpp"

#include <algorithm>

#include "swap/models/EXSwapPersonInfo.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// Compares raw characters, so "Z" comes before "a". Equal names keep the order they came in.
void sortByName(CoinListList& coins) {
    std::stable_sort(coins.begin(), coins.end(),
                     [](const CoinListPtr& a, const CoinListPtr& b) { return a->name < b->name; });
}

}  // namespace

std::vector<std::string> RADovuVearchVm::openSpotCoinNames(const std::vector<EXAccountCoinMapItem>& coins,
                                                            RADovuVearchSourceType purpose) {
    std::vector<std::string> names;
    if (purpose == RADovuVearchSourceType::sourceForAll) return names;
    for (const auto& coin : coins) {
        bool open = false;
        // Switches are strings and "1" alone counts as open. An internal transfer needs two of
        // them: withdrawOpen "1" with innerTransferOpen "0" leaves the coin out.
        switch (purpose) {
            case RADovuVearchSourceType::sourceForDeposit: open = coin.depositOpen == "1"; break;
            case RADovuVearchSourceType::sourceForWithdraw: open = coin.withdrawOpen == "1"; break;
            case RADovuVearchSourceType::internalTransfer:
                open = coin.withdrawOpen == "1" && coin.innerTransferOpen == "1";
                break;
            case RADovuVearchSourceType::sourceForAll: break;
        }
        if (open) names.push_back(coin.coinName);
    }
    return names;
}

EXCoinGroups RADovuVearchVm::buildCoinList(EXAccountType account) const {
    const auto market = EXAppMarketManager::shared();
    // A local list, so sorting it leaves the store's order alone; the coins themselves are still
    // shared through their pointers.
    CoinListList catalogue = market->allCoins();
    sortByName(catalogue);
    std::vector<std::string> allowed;
    switch (account) {
        case EXAccountType::contract: {
            const auto assets = Swap::EXSwapPersonInfo::shared().getAllSwapAssetItem();
            for (const auto& item : assets) allowed.push_back(item.coin_code);
            // With no catalogue loaded, entries are made from the asset codes, carrying just a
            // name. The earlier sort ran on an empty list, so they are sorted here.
            if (catalogue.empty()) {
                for (const auto& item : assets) {
                    auto coin = std::make_shared<CoinListEntity>();
                    coin->name = item.coin_code;
                    catalogue.push_back(std::move(coin));
                }
                sortByName(catalogue);
            }
            break;
        }
        case EXAccountType::otc:
            for (const auto& coin : market->marketVm->otcCoinList) allowed.push_back(coin->name);
            break;
        case EXAccountType::coin:
            allowed = openSpotCoinNames(EXAccountBalanceManager::shared()->accountModel->allCoinMapList, sourceType);
            break;
        case EXAccountType::b2c: {
            // Fiat currencies are not in the coin catalogue: the balance list names them.
            allowed = openFiatNames(sourceType);
            CoinListList fiats;
            for (const auto& name : allowed) {
                auto coin = std::make_shared<CoinListEntity>();
                coin->name = name;
                fiats.push_back(std::move(coin));
            }
            sortByName(fiats);
            return groupCoins(fiats, allowed);
        }
        case EXAccountType::leverage: break;
    }
    return groupCoins(catalogue, allowed);
}

// Purposes other than deposit and withdrawal let every currency through, unlike openSpotCoinNames,
// which returns nothing for sourceForAll.
std::vector<std::string> RADovuVearchVm::openFiatNames(RADovuVearchSourceType purpose) {
    std::vector<std::string> names;
    for (const auto& item : EXB2CAccountListModel::shareInstance().allCoinMap) {
        const bool open = purpose == RADovuVearchSourceType::sourceForDeposit    ? item.depositOpen == "1"
                          : purpose == RADovuVearchSourceType::sourceForWithdraw ? item.withdrawOpen == "1"
                                                                                 : true;
        if (open) names.push_back(item.symbol);
    }
    return names;
}

CoinListEntity RADovuVearchVm::defaultCoin(EXAccountType account) const {
    const EXCoinGroups groups = buildCoinList(account);
    if (account == EXAccountType::contract) {
        for (const auto& [key, coins] : groups) {
            for (const auto& coin : coins) {
                if (coin->name == "USDT") return *coin;
            }
        }
    }
    // The second test protects front(), which is undefined on an empty group.
    if (groups.empty() || groups.begin()->second.empty()) return CoinListEntity{};
    return *groups.begin()->second.front();
}

// The success flag is dropped, so a caller learns that the request ended but not how. An empty
// callback is allowed.
void RADovuVearchVm::loadBalances(std::function<void()> answered) {
    EXAccountBalanceManager::shared()->requestBalance([answered = std::move(answered)](bool) {
        if (answered) answered();
    });
}

}  // namespace Tradehall
