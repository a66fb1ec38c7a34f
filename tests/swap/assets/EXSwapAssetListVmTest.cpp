// The contract asset list's model against the simulator: the open check
// before the accounts, what shows after each reply and refusal, and a
// logout while the accounts are still out.
#include "swap/assets/EXSwapAssetListVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapAssetListVm;

// These paths select which request is refused, delayed or counted, so the open check and the
// account list can be steered separately.
constexpr const char* kConfig = "user/get_user_config";
constexpr const char* kAssets = "position/get_assets_list";

// Records the model's reports as words in `told`, so a test can compare their order as well as
// their number.
class AssetListVm : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function; without this line
        // the test would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        fresh();
    }
    // A new model, its reports recorded.
    void fresh() {
        told.clear();
        vm = EXSwapAssetListVm::create();
        vm->onAsking = [this] { told.push_back("asking"); };
        vm->onAccounts = [this](bool came) { told.push_back(came ? "accounts" : "no accounts"); };
        vm->onNotOpen = [this] { told.push_back("not open"); };
        vm->onCheckFailed = [this] { told.push_back("check failed"); };
    }
    // The model goes first because its callbacks capture this fixture. The active account is
    // shared, so it is cleared before the base takes its own parts down.
    void TearDown() override {
        vm.reset();
        Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
        ContractScreenFixture::TearDown();
    }
    // A signed-in user whose contract account is open (the exchange starts
    // it with 1 BTC and 10000 USDT), with `usdt` paid in.
    void openAccount(const std::string& who, const std::string& usdt) {
        logIn(who);
        // An empty result, as when the completion does not come, counts as a failure through
        // `value_or(false)`.
        ASSERT_TRUE(awaitCompletion<bool>([&](auto done) {
                        Swap::EXContractNetwork::creatContractAccount(who, done);
                    }).value_or(false));
        // A failed assertion here leaves only this helper, which is why callers wrap it in
        // `ASSERT_NO_FATAL_FAILURE`.
        ASSERT_TRUE(users->transfer(who, "USDT", usdt));
    }
    void quiet() { RunLoop::runUntilQuiet(0.3); }
    // Joins coin and available amount, so one comparison covers order, coins and figures: 250.5
    // paid in on top of 10000 reads "USDT 10250.5000".
    std::vector<std::string> coins() const {
        std::vector<std::string> out;
        for (const auto& account : vm->accounts) out.push_back(account.symbol + " " + account.canUseAmount);
        return out;
    }

    std::shared_ptr<EXSwapAssetListVm> vm;
    std::vector<std::string> told;
};

// A refused check ends the load before "asking" is told, while refused accounts leave the account
// known as open. Signed out, nothing is told or sent.
TEST_F(AssetListVm, TheOpenCheckComesBeforeTheAccountsAndEachRefusalIsTold) {
    struct Case {
        const char* what;
        bool signedIn, opened;
        const char* refused;  // the path the exchange refuses once
        std::vector<std::string> told;
        bool open;
        std::vector<std::string> coins;
    };
    const Case cases[] = {
        {"an open account", true, true, nullptr, {"asking", "accounts"}, true, {"BTC 1.00000000", "USDT 10250.5000"}},
        {"an account never opened", true, false, nullptr, {"not open"}, false, {}},
        {"the check refused", true, true, kConfig, {"check failed"}, false, {}},
        {"the accounts refused", true, true, kAssets, {"asking", "no accounts"}, true, {}},
        {"signed out", false, false, nullptr, {}, false, {}},
    };
    int user = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new user per case keeps the balances and the opened state of one case out of the next.
        const std::string who = "asset-list-" + std::to_string(++user);
        Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
        if (c.opened) ASSERT_NO_FATAL_FAILURE(openAccount(who, "250.5"));
        else if (c.signedIn) logIn(who);
        // Comes after the sign-in, so whatever that step caused is not in `told` and the model
        // does not yet know the account as open.
        fresh();
        if (c.refused) api->forceCode("110", "Refused", c.refused);
        // Counted after opening the account, so only the checks made by `load` are compared below.
        const auto checks = api->requestCount(kConfig);
        vm->load();
        quiet();
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(vm->hasOpenContract, c.open);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(api->requestCount(kConfig), checks + (c.signedIn ? 1 : 0));
    }
}

TEST_F(AssetListVm, AKnownOpenAccountIsNotCheckedAgainUntilTheUserLeaves) {
    ASSERT_NO_FATAL_FAILURE(openAccount("asset-list-again", "12"));
    vm->load();
    quiet();
    ASSERT_EQ(coins(), (std::vector<std::string>{"BTC 1.00000000", "USDT 10012.0000"}));
    const auto checks = api->requestCount(kConfig);
    // The extra 3 USDT prove that the second load fetched the accounts again (10012 becomes 10015)
    // although it skipped the check.
    ASSERT_TRUE(users->transfer("asset-list-again", "USDT", "3"));
    told.clear();
    vm->load();
    quiet();
    EXPECT_EQ(api->requestCount(kConfig), checks);
    EXPECT_EQ(told, (std::vector<std::string>{"asking", "accounts"}));
    EXPECT_EQ(coins(), (std::vector<std::string>{"BTC 1.00000000", "USDT 10015.0000"}));

    // Left while the accounts are out: they count as not come, and the late
    // reply shows nothing of the user who left.
    server.setDelay(1, kAssets);
    vm->load();
    // Long enough for the request to leave, but well within the reply's delay of one second.
    RunLoop::advance(0.1);
    // Drops the "asking" of this load, so what follows is due to `forgetUser` alone.
    told.clear();
    vm->forgetUser();
    EXPECT_EQ(told, std::vector<std::string>{"no accounts"});
    EXPECT_FALSE(vm->hasOpenContract);
    // Runs past the delay, so the late reply has had its chance to arrive before the list is
    // checked again.
    RunLoop::advance(2);
    quiet();
    EXPECT_EQ(told, std::vector<std::string>{"no accounts"});
    EXPECT_TRUE(vm->accounts.empty());
}

}  // namespace
