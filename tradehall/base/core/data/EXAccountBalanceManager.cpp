/*
 * Holds the user's spot, OTC and contract balances, loads them from the network and hands them to
 * callbacks. Each load takes a ticket for the current user when it starts; clearUserData drops
 * that user, so a late reply can no longer write figures into the store. Contract accounts are
 * also filtered by the coins of the spot balance, which ties those two loads together. On top of
 * the stored figures, balance marks record the amounts of chosen coins, and serveMoneyHolds
 * reloads the accounts a mark names to read the same amounts again. The loads and clearUserData
 * belong on the main thread.
 */
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// Switches the loading cover off on the service's plugin, so this has to happen before the request
// is made.
std::shared_ptr<NetWorkService<AppAPIEndPoint>> quietService() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    return service;
}

// Only the exact text "1" counts as open; an empty or other text is closed.
bool isOpen(const std::string& flag) {
    return flag == "1";
}

}  // namespace

// The login observer is attached here and not in create(), so a store made directly by create()
// keeps its figures across a login.
std::shared_ptr<EXAccountBalanceManager> EXAccountBalanceManager::shared() {
    return platform::AppContext::current().getShared<EXAccountBalanceManager>([] {
        auto manager = create();
        // A new login is a change of user: nothing of the one before may show.
        platform::NotificationCenter::defaultCenter().addObserver<EXAccountBalanceManager>(
            manager, "loginSuccessNotification",
            [](EXAccountBalanceManager& store, const platform::Notification&) { store.clearUserData(); });
        return manager;
    });
}

// The store has to be owned by a shared_ptr: the loads capture weak_from_this(), which would be
// empty otherwise, and their replies would be ignored.
std::shared_ptr<EXAccountBalanceManager> EXAccountBalanceManager::create() {
    return std::make_shared<EXAccountBalanceManager>();
}

// The pointer leads into swapAccountModels, so it must not be kept past a reload, a new filtering
// or clearUserData.
const EXContractAccountModel* EXAccountBalanceManager::contractAccountModel() const {
    return swapAccountModels.empty() ? nullptr : &swapAccountModels.front();
}

std::vector<EXContractAccountModel> EXAccountBalanceManager::filteredBySpotCoins(
    std::vector<EXContractAccountModel> accounts) const {
    const auto& coins = accountModel->allCoinMapList;
    // An empty coin list means there is nothing to filter by, so the accounts stay as they are
    // instead of all being removed.
    if (coins.empty()) return accounts;
    // Keeps an account only when its quoteSymbol equals a spot coin's name, case included: with
    // spot coins USDT and BTC, accounts in USDT and ETH shrink to the USDT one.
    std::erase_if(accounts, [&](const EXContractAccountModel& account) {
        return std::none_of(coins.begin(), coins.end(),
                            [&](const EXAccountCoinMapItem& coin) { return coin.coinName == account.quoteSymbol; });
    });
    return accounts;
}

// Success and failure both end in one closure, with a null model standing for failure. `answered`
// reports whether the reply arrived, even when the user has changed since, but it is not called
// once the store is gone.
void EXAccountBalanceManager::requestBalance(std::function<void(bool)> answered) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto request = mapModel<EXAccountBalanceModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::accountBalance(std::nullopt)));
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    // Taken before the request goes out, so the reply can be matched with the user who asked for
    // it.
    const auto ticket = user_.latest();
    auto finish = [weak, ticket, answered = std::move(answered)](const EXAccountBalanceModel* model) {
        auto self = weak.lock();
        if (!self) return;
        // A load that outlived its user still ends, so a pull is never left spinning; its figures are dropped.
        if (ticket.current() && self->balanceFailed.value() != (model == nullptr))
            self->balanceFailed.onNext(model == nullptr);
        if (self->doRequestCompleted) self->doRequestCompleted();
        if (model && ticket.current()) {
            self->accountModel = std::make_shared<EXAccountBalanceModel>(*model);
            if (self->accountCallback) self->accountCallback(self->accountModel);
            // The new coin list may lack coins the old one had, so the contract accounts already
            // held are filtered again. This can only remove accounts; a removed one returns with
            // the next rebuildSwapAccounts.
            self->swapAccountModels = self->filteredBySpotCoins(std::move(self->swapAccountModels));
            if (self->swapAccountCallback) self->swapAccountCallback(self->swapAccountModels);
        }
        if (answered) answered(model != nullptr);
    };
    disposeBag.insert(request.subscribe([finish](const EXAccountBalanceModel& model) { finish(&model); },
                                        [finish](const rx::Error&) { finish(nullptr); }));
}

namespace {

// A fact of a balance mark: the account, then the coin ("spot:USDT").
struct BalanceFact {
    EXAccountType account;
    const char* prefix;
};
// The prefixes serve both ways: balanceMark writes them and balanceFactOf recognises them, so a
// new account kind needs its row here as well as a case in balanceMark.
constexpr BalanceFact kBalanceFacts[] = {
    {EXAccountType::coin, "spot:"}, {EXAccountType::otc, "otc:"}, {EXAccountType::contract, "contract:"}};

std::string balanceCoinName(std::string coin) {
    // The unsigned char parameter matters: toupper is undefined for negative char values other
    // than EOF.
    std::transform(coin.begin(), coin.end(), coin.begin(), [](unsigned char c) { return std::toupper(c); });
    return coin;
}

// The account and coin of a fact; none for a fact of no balance.
std::optional<std::pair<EXAccountType, std::string>> balanceFactOf(const std::string& fact) {
    // "spot:USDT" gives the coin account and "USDT"; the rest after the prefix is taken unchanged,
    // even when empty.
    for (const auto& kind : kBalanceFacts)
        if (fact.starts_with(kind.prefix)) return std::pair{kind.account, fact.substr(std::strlen(kind.prefix))};
    return std::nullopt;
}

}  // namespace

// Reads stored figures only and starts no load. Coin names are compared in capitals, so "usdt"
// finds "USDT" and is recorded as "spot:USDT". An account without the coin, or with an amount that
// cannot be read, adds no fact; with no facts at all there is no mark.
std::optional<Keelbase::MoneyMark> EXAccountBalanceManager::balanceMark(
    const std::string& coin, std::initializer_list<EXAccountType> accounts) const {
    if (coin.empty()) return std::nullopt;
    const std::string wanted = balanceCoinName(coin);
    Keelbase::MoneyMark mark;
    // Assigns by key, so if an account lists the coin twice, the last readable amount stays.
    const auto note = [&](EXAccountType account, const std::string& text) {
        for (const auto& kind : kBalanceFacts)
            if (kind.account == account)
                if (auto amount = Keelbase::amountFact(text)) mark[kind.prefix + wanted] = *amount;
    };
    for (const auto account : accounts) {
        switch (account) {
            case EXAccountType::coin:
                if (accountModel)
                    for (const auto& item : accountModel->allCoinMapList)
                        if (balanceCoinName(item.coinName) == wanted) note(account, item.normal_balance);
                break;
            case EXAccountType::otc:
                if (otcAccountModel)
                    for (const auto& item : otcAccountModel->allCoinMap)
                        if (balanceCoinName(item.coinSymbol) == wanted) note(account, item.normal);
                break;
            case EXAccountType::contract:
                for (const auto& item : swapAccountModels)
                    if (balanceCoinName(item.quoteSymbol) == wanted) note(account, item.canUseBalance);
                break;
            // Other account types have no prefix and no stored figures here, so they add nothing.
            default:
                break;
        }
    }
    if (mark.empty()) return std::nullopt;
    return mark;
}

// All or nothing: one fact that is unknown or has no amount now voids the whole mark, so a result
// holds exactly the facts of `like`. The facts must carry the coin in capitals, since "spot:usdt"
// would be read back as "spot:USDT" and not match.
std::optional<Keelbase::MoneyMark> EXAccountBalanceManager::balanceMarkLike(const Keelbase::MoneyMark& like) const {
    Keelbase::MoneyMark mark;
    for (const auto& [fact, value] : like) {
        const auto named = balanceFactOf(fact);
        if (!named) return std::nullopt;
        auto one = balanceMark(named->second, {named->first});
        if (!one || !one->contains(fact)) return std::nullopt;
        mark[fact] = one->at(fact);
    }
    return mark;
}

// The returned reader holds the store weakly and may outlive it, giving none from then on. The
// coin is asked for at each reading without `like`, so it follows a changed selection; an absent
// coin function gives an empty coin and so no mark.
Keelbase::MoneyAction::ReadMark EXAccountBalanceManager::balanceMarkOf(std::function<std::string()> coin) const {
    std::weak_ptr<const EXAccountBalanceManager> weak = weak_from_this();
    return [weak, coin = std::move(coin)](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
        auto self = weak.lock();
        if (!self) return std::nullopt;
        if (like) return self->balanceMarkLike(*like);
        return self->balanceMark(coin ? coin() : std::string(),
                                 {EXAccountType::coin, EXAccountType::otc, EXAccountType::contract});
    };
}

// Registers the store as the source of fresh balances. Returning false means no load was started
// and `done` will not be called from here.
void EXAccountBalanceManager::serveMoneyHolds() {
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    Keelbase::MoneyHolds::current().setSource(
        Keelbase::MoneyConcernKind::balances,
        [weak](const Keelbase::MoneyMark& before, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
            auto self = weak.lock();
            if (!self || before.empty()) return false;
            // Flags rather than counts, because one load covers all coins of an account:
            // "spot:USDT", "spot:BTC" and "contract:USDT" need two loads, not three.
            bool spot = false, otc = false, contract = false;
            for (const auto& [fact, value] : before) {
                const auto named = balanceFactOf(fact);
                if (!named) return false;
                spot = spot || named->first == EXAccountType::coin;
                otc = otc || named->first == EXAccountType::otc;
                contract = contract || named->first == EXAccountType::contract;
            }
            // The number given here must equal the number of loads started below, as each of them
            // answers `all` once.
            auto all = Keelbase::MoneyAction::allOf(int(spot) + int(otc) + int(contract),
                                                    [weak, before, done = std::move(done)](bool cameBack) {
                                                        auto store = weak.lock();
                                                        // The mark is read only after the loads have come
                                                        // back; a failed load or a vanished store gives none
                                                        // instead of old figures.
                                                        done(cameBack && store ? store->balanceMarkLike(before)
                                                                               : std::nullopt);
                                                    });
            // Behind whatever the person looks at: no loading cover.
            if (spot) {
                // requestBalance does not switch the cover off itself, unlike the OTC load, which
                // goes through quietService().
                NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
                self->requestBalance(all);
            }
            if (otc) self->loadOtcAccountList(all);
            // Passing true forces a real load; false would answer at once without fetching.
            if (contract) self->requestSwapAccounts(true, all);
            return true;
        });
}

// Follows the same pattern as requestBalance, but a failure leaves balanceFailed alone and the OTC
// figures as they were.
void EXAccountBalanceManager::loadOtcAccountList(std::function<void(bool)> answered) {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    const auto ticket = user_.latest();
    auto finish = [weak, ticket, answered = std::move(answered)](const EXOTCAccountListModel* model) {
        auto self = weak.lock();
        if (!self) return;
        // A load that outlived its user still ends, so a pull is never left spinning; its figures are dropped.
        if (self->doRequestCompleted) self->doRequestCompleted();
        if (model && ticket.current()) {
            self->otcAccountModel = std::make_shared<EXOTCAccountListModel>(*model);
            if (self->otcAccountCallback) self->otcAccountCallback(self->otcAccountModel);
        }
        if (answered) answered(model != nullptr);
    };
    disposeBag.insert(mapModel<EXOTCAccountListModel>(quietService()->request(AppAPIEndPoint::financeAccountList()))
                          .subscribe([finish](const EXOTCAccountListModel& model) { finish(&model); },
                                     [finish](const rx::Error&) { finish(nullptr); }));
}

void EXAccountBalanceManager::fetchLeverBalance() {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    const auto ticket = user_.latest();
    // The totals are passed on and not stored here. They are null on failure, which still ends the
    // pull but skips the margin callback.
    EXMarginAccounts::shared().fetchTotals([weak, ticket](const EXMarginTotals* totals) {
        auto self = weak.lock();
        if (!self) return;
        if (self->doRequestCompleted) self->doRequestCompleted();
        if (totals && ticket.current() && self->leverAccountModelCallback) self->leverAccountModelCallback(*totals);
    });
}

// Refreshes the spot balance to answer one question: is there a coin open for this action? It runs
// neither accountCallback nor doRequestCompleted, and a failed load answers false.
void EXAccountBalanceManager::fetchBalance(EXBalanceActionType type, std::function<void(bool)> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    const auto ticket = user_.latest();
    auto finish = [weak, ticket, type, completion = std::move(completion)](const EXAccountBalanceModel* model) {
        auto self = weak.lock();
        // Here a reply for an earlier user is dropped entirely, so `completion` is not called for
        // it.
        if (!self || !ticket.current()) return;
        // Stored before `completion` runs, because hasOpenCoin reads accountModel.
        if (model) self->accountModel = std::make_shared<EXAccountBalanceModel>(*model);
        if (completion) completion(model && self->hasOpenCoin(type));
    };
    disposeBag.insert(
        mapModel<EXAccountBalanceModel>(quietService()->request(AppAPIEndPoint::accountBalance(std::nullopt)))
            .subscribe([finish](const EXAccountBalanceModel& model) { finish(&model); },
                       [finish](const rx::Error&) { finish(nullptr); }));
}

// An empty coin list gives false, as does an action type without a case here.
bool EXAccountBalanceManager::hasOpenCoin(EXBalanceActionType type) const {
    const auto& coins = accountModel->allCoinMapList;
    const auto any = [&](auto open) { return std::any_of(coins.begin(), coins.end(), open); };
    switch (type) {
        case EXBalanceActionType::sourceForDeposit:
            return any([](const EXAccountCoinMapItem& c) { return isOpen(c.depositOpen); });
        case EXBalanceActionType::sourceForWithdraw:
            return any([](const EXAccountCoinMapItem& c) { return isOpen(c.withdrawOpen); });
        case EXBalanceActionType::internalTransfer:
            return any([](const EXAccountCoinMapItem& c) { return c.isInnerTransferOpen(); });
        default:
            return false;
    }
}

void EXAccountBalanceManager::requestSwapAccounts(bool hasContractAccount, std::function<void(bool)> answered) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!hasContractAccount) {
        // Without a contract account there is nothing to wait for, so the caller is answered at
        // once, before this method returns.
        if (answered) answered(true);
        return;
    }
    std::weak_ptr<EXAccountBalanceManager> weak = weak_from_this();
    const auto ticket = user_.latest();
    disposeBag.insert(Swap::EXContractNetwork::getUserPositionOrAsset(
        false, std::nullopt, false,
        [weak, ticket, answered](const Swap::EXSPositionOrAssetModel&) {
            auto self = weak.lock();
            // The reply's own model is not used; the rebuild reads the assets from
            // EXSwapPersonInfo. The answer that follows goes out even when the store is gone or
            // the user has changed.
            if (self && ticket.current()) self->rebuildSwapAccounts();
            if (answered) answered(true);
        },
        [answered](const std::optional<Swap::EXSError>&) {
            if (answered) answered(false);
        }));
}

void EXAccountBalanceManager::rebuildSwapAccounts() {
    std::vector<EXContractAccountModel> built;
    for (const auto& item : Swap::EXSwapPersonInfo::shared().getAllSwapAssetItem()) {
        EXContractAccountModel account;
        account.originalCoin = item.originalCoin;
        account.canUseBalance = item.canUseAmount;
        account.quoteSymbol = item.coin_code;
        built.push_back(std::move(account));
    }
    // No asset items leave the present accounts in place and skip the callback. A list that
    // becomes empty only through the filter below is still stored and published.
    if (built.empty()) return;
    swapAccountModels = filteredBySpotCoins(std::move(built));
    if (swapAccountCallback) swapAccountCallback(swapAccountModels);
}

// The order matters: dropping the user first makes the tickets of running loads stale, and the
// announcement comes last so that subscribers find the store already empty.
void EXAccountBalanceManager::clearUserData() {
    PLATFORM_DCHECK_MAIN_THREAD();
    user_.drop();
    // Fresh objects instead of emptied ones: whoever still holds the old model keeps its contents,
    // and accountModel stays non-null for the methods that read it unchecked.
    accountModel = std::make_shared<EXAccountBalanceModel>();
    otcAccountModel = std::make_shared<EXOTCAccountListModel>();
    swapAccountModels.clear();
    if (balanceFailed.value()) balanceFailed.onNext(false);
    onUserDataCleared.onNext(rx::Unit{});
}

}  // namespace Tradehall
