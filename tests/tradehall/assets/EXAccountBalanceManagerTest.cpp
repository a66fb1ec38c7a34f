/*
 * Checks the store that holds the user's spot, OTC, margin and contract balances, first offline on
 * hand-made lists and then against a local server with scripted replies. A load sends a request,
 * replaces the matching model when the reply arrives and tells the single callback assigned for
 * that kind; doRequestCompleted marks the end of a refresh whether it succeeded or failed.
 * Contract accounts are built from the shared contract assets and narrowed to the coins of the
 * spot list. The later tests cover logout, which must also discard replies still under way, the
 * total assets request, and margin loads that bring their own completion.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/margin/EXLeverAccounts.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

using namespace Tradehall;

namespace {

using Type = EXBalanceActionType;

// Only the name and the three switches are set, as these are what the switch checks and the
// contract filter are tested on.
EXAccountCoinMapItem spotCoin(const char* name, const char* deposit, const char* withdraw, const char* inner) {
    EXAccountCoinMapItem item;
    item.coinName = name;
    item.depositOpen = deposit;
    item.withdrawOpen = withdraw;
    item.innerTransferOpen = inner;
    return item;
}

// Replaces the shared contract assets instead of adding to them, so an empty list means no assets.
// The original coin gets a suffix to make it distinguishable from the code once it is copied into
// an account.
void giveContractAssets(const std::vector<std::pair<std::string, std::string>>& coins) {
    auto& person = Swap::EXSwapPersonInfo::shared();
    person.clearUserData();
    for (const auto& [code, available] : coins) {
        Swap::EXCItemCoinModel item;
        item.coin_code = code;
        item.originalCoin = code + "-orig";
        item.canUseAmount = available;
        person.swapAssetDict[code] = item;
    }
}

// Keeps the list's order, so comparisons check the order of accounts as well as which remain.
std::vector<std::string> quoteSymbols(const std::vector<EXContractAccountModel>& accounts) {
    std::vector<std::string> out;
    for (const auto& a : accounts) out.push_back(a.quoteSymbol);
    return out;
}

}  // namespace

TEST(BalanceStoreOffline, OpenCoinAnswersOnlyForSwitchesExactlyOne) {
    auto store = EXAccountBalanceManager::create();
    // With no coins loaded the answer is no for every purpose, so a screen cannot be opened on an
    // unloaded account.
    for (auto type : {Type::sourceForDeposit, Type::sourceForWithdraw, Type::internalTransfer, Type::sourceForAll})
        EXPECT_FALSE(store->hasOpenCoin(type)) << "empty list";
    // Expected answers for deposit, withdrawal and internal transfer. The last needs one coin with
    // both withdrawal and inner transfer at "1": in the second case A has the first and B the
    // second, so the answer is no. The third case shows that "true", "01" and a "1" with a space
    // do not count; B's inner "1" is no help there, because its withdrawal is "1 ".
    struct Case {
        std::vector<EXAccountCoinMapItem> coins;
        bool deposit, withdraw, inner;
    } cases[] = {
        {{spotCoin("A", "1", "0", "1")}, true, false, false},
        {{spotCoin("A", "0", "1", "0"), spotCoin("B", "0", "0", "1")}, false, true, false},
        {{spotCoin("A", "true", "01", ""), spotCoin("B", " 1", "1 ", "1")}, false, false, false},
        {{spotCoin("A", "0", "1", "1")}, false, true, true},
    };
    for (const auto& c : cases) {
        store->accountModel->allCoinMapList = c.coins;
        EXPECT_EQ(store->hasOpenCoin(Type::sourceForDeposit), c.deposit);
        EXPECT_EQ(store->hasOpenCoin(Type::sourceForWithdraw), c.withdraw);
        EXPECT_EQ(store->hasOpenCoin(Type::internalTransfer), c.inner);
        EXPECT_FALSE(store->hasOpenCoin(Type::sourceForAll));
        // A value outside the enumeration gets a plain no, just as sourceForAll does.
        EXPECT_FALSE(store->hasOpenCoin(static_cast<Type>(7)));
    }
}

TEST(BalanceStoreOffline, ContractAccountsFollowTheFrameworkAndKeepOnlySpotCoinsExactly) {
    auto store = EXAccountBalanceManager::create();
    // Counts the calls, to tell a rebuild that changed the list from one that left it alone.
    int told = 0;
    store->swapAccountCallback = [&](const std::vector<EXContractAccountModel>&) { ++told; };

    // No cached assets: the previous list stays and nobody is told.
    giveContractAssets({});
    // One blank account stands for an earlier result, so a wrongly emptied list would show.
    store->swapAccountModels = {EXContractAccountModel{}};
    store->rebuildSwapAccounts();
    EXPECT_EQ(store->swapAccountModels.size(), 1u);
    EXPECT_EQ(told, 0);

    // No spot list yet: every account is kept.
    giveContractAssets({{"USDT", "12.5"}, {"BTC", "0.1"}, {"usdc", "3"}});
    store->rebuildSwapAccounts();
    // The assets were given with USDT first but come out in byte order, capitals before small
    // letters, hence usdc last.
    EXPECT_EQ(quoteSymbols(store->swapAccountModels), (std::vector<std::string>{"BTC", "USDT", "usdc"}));
    EXPECT_EQ(told, 1);
    ASSERT_NE(store->contractAccountModel(), nullptr);
    // The current contract account is the first of the list, here BTC.
    EXPECT_EQ(store->contractAccountModel()->originalCoin, "BTC-orig");
    EXPECT_EQ(store->swapAccountModels[1].canUseBalance, "12.5");

    // With one, a margin coin it lacks is dropped, also when only the case differs.
    store->accountModel->allCoinMapList = {spotCoin("USDT", "1", "1", "1"), spotCoin("USDC", "1", "1", "1")};
    store->rebuildSwapAccounts();
    EXPECT_EQ(quoteSymbols(store->swapAccountModels), (std::vector<std::string>{"USDT"}));
    // The contract assets are a process-wide singleton and would otherwise reach the next test.
    Swap::EXSwapPersonInfo::shared().clearUserData();
}

namespace {

// The store against a local server whose balance endpoints the test scripts.
class BalanceStoreOnline : public nettest::ScriptedExchangeTest {
protected:
    BalanceStoreOnline() : ScriptedExchangeTest("balancestore") {}
    void script() override {
        // Scripted replies in place of the exchange's own balances.
        api->add(server, "finance/v5/account_balance", [this](const ExchangeSim::Request&) {
            // The reply may be read for a request while the test is replacing it, so both sides
            // take the mutex. It is parsed anew per request, and a new text counts from the next
            // request on.
            std::lock_guard lock(replyMutex);
            return ExchangeSim::success(boost::json::parse(spotReply));
        });
        // Here allCoinMap is an array of entries, while the spot reply has an object keyed by
        // coin; the store has to read both shapes.
        api->add(server, "finance/v4/otc_account_list", [](const ExchangeSim::Request&) {
            return ExchangeSim::success(boost::json::parse(R"({"totalBalance": "5", "totalBalanceSymbol": "USDT",
                "allCoinMap": [{"coinSymbol": "USDT", "normal": "5"}]})"));
        });
        api->add(server, "lever/finance/balance", [](const ExchangeSim::Request&) {
            return ExchangeSim::success(boost::json::parse(R"({"totalBalance": "7", "netAssetBalance": "6"})"));
        });
        api->add(server, "finance/features/total_account_balance", [](const ExchangeSim::Request&) {
            return ExchangeSim::success(boost::json::parse(
                R"({"totalBalance": "0.5", "totalBalanceSymbol": "BTC", "futuresTotalBalance": "0.1"})"));
        });
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        // The base setup comes first, and the counter is attached only if it succeeded. A test
        // that assigns its own doRequestCompleted switches this count off.
        store->doRequestCompleted = [this] { ++completed; };
    }
    void TearDown() override {
        // The store is let go before the base class takes down the parts it was talking to.
        store.reset();
        ScriptedExchangeTest::TearDown();
    }
    // Runs the main loop so that replies can be delivered, for at most ten seconds; false means
    // the condition never came true in that time.
    bool waitFor(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 10.0); }

    std::shared_ptr<EXAccountBalanceManager> store = EXAccountBalanceManager::create();
    // USDT is written first but has sort "2" and BTC "1", so the loaded list shows whether sort
    // decides the order. USDT is open only for deposit, BTC only for withdrawal.
    std::string spotReply = R"({"totalBalance": "1.5", "totalBalanceSymbol": "BTC",
        "allCoinMap": {"USDT": {"sort": "2", "depositOpen": "1"}, "BTC": {"sort": "1", "withdrawOpen": "1"}}})";
    int completed = 0;
    // Use this instead of assigning spotReply directly once requests may be running.
    void setSpotReply(std::string reply) {
        std::lock_guard lock(replyMutex);
        spotReply = std::move(reply);
    }

private:
    // Guards spotReply only; the completion counter needs none, as it is not touched by the
    // server's handlers.
    std::mutex replyMutex;
};

}  // namespace

TEST_F(BalanceStoreOnline, SpotLoadKeepsTheReplyTellsTheSlotsInOrderAndFiltersContractAccounts) {
    std::vector<std::string> order;
    // Takes the place of the fixture's counter, so that the three calls are recorded in one
    // sequence.
    store->doRequestCompleted = [&] { order.push_back("completed"); };
    store->accountCallback = [&](const std::shared_ptr<EXAccountBalanceModel>& model) {
        order.push_back("account " + model->totalBalance);
    };
    store->swapAccountCallback = [&](const std::vector<EXContractAccountModel>& list) {
        order.push_back("swap " + std::to_string(list.size()));
    };
    EXContractAccountModel usdt, eth;
    usdt.quoteSymbol = "USDT";
    eth.quoteSymbol = "ETH";
    // The reply lists USDT and BTC, so ETH has to go: the callback hears of one account. No
    // contract assets are given here; the filter works on the accounts already in the list.
    store->swapAccountModels = {eth, usdt};
    store->requestBalance();
    ASSERT_TRUE(waitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"completed", "account 1.5", "swap 1"}));
    EXPECT_EQ(store->accountModel->allCoinMapList.front().coinName, "BTC");
    EXPECT_EQ(quoteSymbols(store->swapAccountModels), (std::vector<std::string>{"USDT"}));
    // No single coin is asked for, the load covers the whole account.
    EXPECT_EQ(api->lastRequest("finance/v5/account_balance")->textParam("coinSymbols"), "");

    // The last slot assigned is the one told.
    int first = 0, second = 0;
    store->accountCallback = [&](const auto&) { ++first; };
    store->accountCallback = [&](const auto&) { ++second; };
    store->requestBalance();
    ASSERT_TRUE(waitFor([&] { return second == 1; }));
    // Each slot holds one function, so assigning a second silently replaces the first; two screens
    // cannot both listen through it.
    EXPECT_EQ(first, 0);
}

TEST_F(BalanceStoreOnline, AFailedLoadStillEndsTheRefreshAndKeepsThePreviousModels) {
    store->requestBalance();
    ASSERT_TRUE(waitFor([&] { return completed == 1; }));
    // Keeps the pointer, not a copy of the figures. The check below is for the same object, so a
    // failed load may not even put an equal new model in its place.
    const auto loaded = store->accountModel;
    int told = 0;
    store->accountCallback = [&](const auto&) { ++told; };
    api->forceCode("500", "broken", "finance/v5/account_balance");
    api->forceCode("500", "broken", "finance/v4/otc_account_list");
    api->forceCode("500", "broken", "lever/finance/balance");
    store->requestBalance();
    store->loadOtcAccountList();
    store->fetchLeverBalance();
    // One from the successful load plus three from the failed spot, OTC and margin loads.
    ASSERT_TRUE(waitFor([&] { return completed == 4; }));
    EXPECT_EQ(store->accountModel, loaded);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(store->otcAccountModel->allCoinMap.empty());

    // Optional, to tell "not answered yet" from "answered no".
    std::optional<bool> answer;
    api->forceCode("500", "broken", "finance/v5/account_balance");
    store->fetchBalance(Type::sourceForDeposit, [&](bool open) { answer = open; });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    // The list loaded earlier still has USDT open for deposit, so this no comes from the failed
    // request and not from the kept model.
    EXPECT_FALSE(*answer);
    EXPECT_EQ(completed, 4);  // the pre-check never ends a refresh
}

TEST_F(BalanceStoreOnline, OtcMarginAndPreCheckLoadsHandOnTheirReplies) {
    std::string otcTotal, leverNet;
    store->otcAccountCallback = [&](const std::shared_ptr<EXOTCAccountListModel>& m) { otcTotal = m->totalBalance; };
    store->leverAccountModelCallback = [&](const EXMarginTotals& m) { leverNet = m.netAssetBalance; };
    int spotTold = 0;
    store->accountCallback = [&](const auto&) { ++spotTold; };
    std::optional<bool> deposit;
    store->loadOtcAccountList();
    store->fetchLeverBalance();
    store->fetchBalance(Type::sourceForDeposit, [&](bool open) { deposit = open; });
    // The three loads are independent and may finish in any order, so the wait is for their joint
    // result.
    ASSERT_TRUE(waitFor([&] { return deposit && !otcTotal.empty() && !leverNet.empty(); }));
    EXPECT_TRUE(*deposit);
    EXPECT_EQ(otcTotal, "5");
    EXPECT_EQ(leverNet, "6");
    EXPECT_EQ(store->otcAccountModel->getCoinMapWithCoinSymbol("USDT").normal, "5");
    // The pre-check stores the list it received, both coins, yet leaves the account callback
    // uncalled, as the next line checks.
    EXPECT_EQ(store->accountModel->allCoinMapList.size(), 2u);
    EXPECT_EQ(spotTold, 0);
    // One for OTC and one for margin; the pre-check adds nothing.
    EXPECT_EQ(completed, 2);
}

TEST_F(BalanceStoreOnline, LogoutForgetsTheBalancesAndDropsRepliesStillOnTheirWay) {
    store->requestBalance();
    store->loadOtcAccountList();
    ASSERT_TRUE(waitFor([&] { return completed == 2; }));
    ASSERT_FALSE(store->accountModel->allCoinMapList.empty());
    store->swapAccountModels = {EXContractAccountModel{}};

    // A load sent by the user who is leaving must not land after the logout.
    std::vector<std::string> told;
    store->accountCallback = [&](const std::shared_ptr<EXAccountBalanceModel>& m) { told.push_back(m->totalBalance); };
    store->requestBalance();
    // Called before the run loop turns again, so the reply to the load just sent cannot have been
    // delivered yet.
    store->clearUserData();
    EXPECT_TRUE(store->accountModel->allCoinMapList.empty());
    // The cleared total is the placeholder "--", not an empty text or zero.
    EXPECT_EQ(store->accountModel->totalBalance, "--");
    EXPECT_TRUE(store->otcAccountModel->allCoinMap.empty());
    EXPECT_TRUE(store->swapAccountModels.empty());
    EXPECT_FALSE(store->hasOpenCoin(Type::sourceForDeposit));
    // Waits until the old request has reached the server before the reply is changed. Otherwise it
    // could itself be answered with 2.5, and a late reply would look like the new one.
    ASSERT_TRUE(waitFor([&] { return api->requestCount("finance/v5/account_balance") == 2; }));

    // The next user's load lands as usual, and only it: the old reply, sent
    // first, is dropped.
    setSpotReply(R"({"totalBalance": "2.5", "totalBalanceSymbol": "BTC", "allCoinMap": {}})");
    store->requestBalance();
    ASSERT_TRUE(waitFor([&] { return !told.empty(); }));
    // The dropped reply would have added "1.5" to this list.
    EXPECT_EQ(told, (std::vector<std::string>{"2.5"}));
    EXPECT_EQ(store->accountModel->totalBalance, "2.5");
}

TEST(BalanceStoreLogout, HandingTheAccountOverAsNoneClearsTheSharedStore) {
    // The hand-over acts on the shared store, so a store made with create would show nothing here.
    auto store = EXAccountBalanceManager::shared();
    store->accountModel->allCoinMapList = {spotCoin("BTC", "1", "1", "1")};
    store->swapAccountModels = {EXContractAccountModel{}};
    ContractHostState::handOverAccount(std::string("tok"), "");
    // Handing over a token keeps the balances; only the hand-over without one is treated as a
    // logout.
    EXPECT_FALSE(store->accountModel->allCoinMapList.empty());
    ContractHostState::handOverAccount(std::nullopt, "");
    EXPECT_TRUE(store->accountModel->allCoinMapList.empty());
    EXPECT_TRUE(store->swapAccountModels.empty());
}

TEST_F(BalanceStoreOnline, EachSubscriptionToTheTotalAssetsSendsItsOwnRequest) {
    // Builds a description of the request that can be subscribed to repeatedly; nothing goes out
    // until someone subscribes.
    const auto request = EXAssetsManager::shared().requestHomeAssets();
    EXPECT_EQ(api->requestCount("finance/features/total_account_balance"), 0u);  // building sends nothing
    std::vector<EXHomeAssetModel> replies;
    // Declared after replies and so destroyed before it, which ends the subscriptions while the
    // vector they write to still exists.
    rx::DisposeBag bag;
    bag.insert(request.subscribe([&](const EXHomeAssetModel& m) { replies.push_back(m); }));
    bag.insert(request.subscribe([&](const EXHomeAssetModel& m) { replies.push_back(m); }));
    ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }));
    EXPECT_EQ(api->requestCount("finance/features/total_account_balance"), 2u);
    EXPECT_EQ(replies[0].futuresTotalBalance, "0.1");
    EXPECT_EQ(replies[0].totalBalanceSymbol, "BTC");
    EXPECT_FALSE(replies[0].totalBalance().empty());
    // The headline text is the total, one space and the rmb figure, in that order.
    EXPECT_EQ(replies[0].makeAssetsAttr()->string(), replies[0].totalBalance() + " " + replies[0].rmb);

    // A failure reaches the subscriber as an error.
    api->forceCode("500", "broken", "finance/features/total_account_balance");
    bool failed = false;
    bag.insert(request.subscribe([](const EXHomeAssetModel&) {}, [&](const rx::Error&) { failed = true; }));
    ASSERT_TRUE(waitFor([&] { return failed; }));
}

// A margin load with its own completion hears its own reply, on the main
// queue, whatever another screen set in the shared fields meanwhile; a
// failure answers none, and the shared fields are never told.
TEST_F(BalanceStoreOnline, AMarginLoadWithItsOwnCompletionGetsItsOwnReply) {
    // Both functions put into the shared field count here, so a margin load that told either of
    // them would show at the end.
    int sharedTold = 0;
    store->leverAccountModelCallback = [&](const EXMarginTotals&) { ++sharedTold; };
    std::vector<std::string> first, second;
    auto margin = EXLeverAccounts::create(store);
    // The model pointer is null when the load yields nothing. The wanted text is copied out inside
    // the callback and the pointer is not kept.
    margin->fetch([&](const EXLeverageAccountListModel* model) {
        EXPECT_TRUE(platform::DispatchQueue::isMainThread());
        first.push_back(model ? model->netAssetBalance : "none");
    });
    // Another screen takes the shared fields over while the first load is out.
    store->leverAccountModelCallback = [&](const EXMarginTotals&) { ++sharedTold; };
    // Started while the first load is still out. Each completion must run exactly once, which the
    // one-element lists check.
    margin->fetch([&](const EXLeverageAccountListModel* model) {
        second.push_back(model ? model->netAssetBalance : "none");
    });
    ASSERT_TRUE(waitFor([&] { return first.size() == 1 && second.size() == 1; }));
    EXPECT_EQ(first, (std::vector<std::string>{"6"}));
    EXPECT_EQ(second, (std::vector<std::string>{"6"}));

    api->forceCode("500", "broken", "lever/finance/balance");
    margin->fetch([&](const EXLeverageAccountListModel* model) {
        first.push_back(model ? model->netAssetBalance : "none");
    });
    // The failure still calls the completion, so a caller waiting for an answer is not left
    // hanging.
    ASSERT_TRUE(waitFor([&] { return first.size() == 2; }));
    EXPECT_EQ(first.back(), "none");

    // The user it was asked for left while it was out: no reply either.
    margin->fetch([&](const EXLeverageAccountListModel* model) {
        first.push_back(model ? model->netAssetBalance : "none");
    });
    // Clears the user in the same run loop turn as the fetch, before its reply can arrive. The
    // completion must then be called with null and not with the figures of the user who left.
    store->clearUserData();
    ASSERT_TRUE(waitFor([&] { return first.size() == 3; }));
    EXPECT_EQ(first.back(), "none") << "a reply for the user who left landed";
    EXPECT_EQ(sharedTold, 0);
    // These loads do not count as refreshes either, whether they succeed, fail or are dropped.
    EXPECT_EQ(completed, 0);
}
