/*
 * Runs the account and settings calls of the contract network against the fixture's test server.
 * Each call is checked from both ends: the request the server accepted, and what reached the
 * completion, the user defaults, the toasts or the notification centre. Two helpers wait for a
 * completion and hand back its value, so the tests read as plain steps. Those steps build on each
 * other, since the server and the defaults keep what earlier calls in the same test left there.
 */
#include "tests/support/PlainMoneyAction.hpp"
#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using Swap::EXContractNetwork;
using Swap::EXSHasContractAccount;

class ContractAccountCalls : public contractclienttest::ContractClientFixture {
protected:
    // An empty optional equals no enum value, so a completion that delivers nothing fails the
    // comparison and cannot pass for "no".
    std::optional<EXSHasContractAccount> hasAccount() {
        return awaitCompletion<EXSHasContractAccount>(
            [](auto done) { EXContractNetwork::queryUserHasOpenAccount(done); });
    }
    std::optional<bool> complete(const std::function<void(EXContractNetwork::Completion)>& start) {
        return awaitCompletion<bool>(start);
    }
};

TEST_F(ContractAccountCalls, TheAccountIsOpenedAndTheAnswerTellsYesFromNo) {
    logIn("tok-a");
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::no);
    // The stored flag follows the answer of the query: false after "no", and true once the account
    // exists and is asked for again.
    EXPECT_FALSE(platform::UserDefaults::standard().boolean("HAS_OPNE_CONTRACT"));
    EXPECT_EQ(complete([](auto done) { EXContractNetwork::creatContractAccount("tok-a", done); }), true);
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::yes);
    EXPECT_TRUE(platform::UserDefaults::standard().boolean("HAS_OPNE_CONTRACT"));
}

TEST_F(ContractAccountCalls, FailuresAreAskedAgainButAnEndedLoginIsNot) {
    logIn("tok-b");
    auto before = api->acceptedCount();
    // Two forced failures and a limit of three attempts: the first two requests fail, the third
    // gets a real answer, and the server counts 3.
    api->forceCode("1", "busy", "user/get_user_config", 2);
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::no);  // the third attempt answers
    EXPECT_EQ(api->acceptedCount() - before, 3u);

    before = api->acceptedCount();
    // With five failures armed, the call gives up after its third attempt and leaves two unused.
    api->forceCode("1", "busy", "user/get_user_config", 5);
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::unknown);  // not "no": nobody answered
    EXPECT_EQ(api->acceptedCount() - before, 3u);

    int logouts = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "Logout_notification_name", nullptr, [&](const platform::Notification&) { ++logouts; });
    // Clears those two leftover failures, which could otherwise be served before the expired login
    // that is armed next.
    api->resetFaults();
    before = api->acceptedCount();
    api->forceCode("10002", "login expired", "user/get_user_config", 5);
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::unknown);
    // Five expired-login replies are armed but a single request is made: asking again cannot help
    // once the login has ended, and one logout notice goes out.
    EXPECT_EQ(api->acceptedCount() - before, 1u);
    EXPECT_EQ(logouts, 1);
}

TEST_F(ContractAccountCalls, ConfigurationRepliesBecomeTheSettingsTheScreensRead) {
    // "2" as positionModel turns the hold mode on, while "1" as coUnit and "0" as priceBasis turn
    // their flags on. An expireTime is stored as an index, 14 as 2 and 30 as 3, and a number of
    // days that is not offered, such as 9, becomes 0.
    const struct {
        const char* reply;
        bool holdMode, unitVol, newPrice;
        long long cycle;
    } cases[] = {
        {R"({"positionModel":"2","coUnit":"2","priceBasis":"1","expireTime":"14"})", true, false, false, 2},
        {R"({"positionModel":"1","coUnit":"1","priceBasis":"0","expireTime":"30"})", false, true, true, 3},
        // A reply without a price basis keeps the latest price.
        {R"({"expireTime":"9"})", false, true, true, 0},
    };
    // The rows write to the same defaults one after another. The second row flips each value of
    // the first, so a setting that was not written would show up as a leftover.
    for (const auto& c : cases) {
        auto value = platform::json::parse(c.reply);
        Swap::SLUserConfig::fromDictionary(*value->object());
        const auto& defaults = platform::UserDefaults::standard();
        EXPECT_EQ(defaults.boolean("SL_HOLD_MODE"), c.holdMode) << c.reply;
        EXPECT_EQ(defaults.boolean("EXS_UNIT_VOL"), c.unitVol) << c.reply;
        EXPECT_EQ(defaults.boolean("EXS_IS_NEWPRICE"), c.newPrice) << c.reply;
        EXPECT_EQ(defaults.integer("EX_DATE_CYCLE"), c.cycle) << c.reply;
    }
    // The way back from index to days: 2 gives "14" again, and an index beyond either end gives
    // empty text.
    EXPECT_EQ(Swap::exsValidityDaysText(2), "14");
    EXPECT_EQ(Swap::exsValidityDaysText(5), "");
    EXPECT_EQ(Swap::exsValidityDaysText(-1), "");
}

TEST_F(ContractAccountCalls, ASettingsEditSendsOnlyWhatChanged) {
    logIn("tok-c");
    // The server holds a position mode the device never learnt.
    ASSERT_EQ(complete([](auto done) { EXContractNetwork::editUserConfig(1, "2", "", "", std::nullopt, done); }), true);
    // Empty text means "not changed" here. Sending it, or the device's own idea of the position
    // mode, would overwrite the "2" that the server holds.
    ASSERT_EQ(complete([](auto done) { EXContractNetwork::editUserConfig(1, "", "2", "", std::nullopt, done); }), true);
    const auto sent = api->lastRequest("user/edit_user_page_config");
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->params.as_object().contains("positionModel"));
    EXPECT_FALSE(sent->params.as_object().contains("priceBasis"));
    EXPECT_EQ(sent->textParam("coUnit"), "2");

    // The answer is still "no" because no account was opened, yet the reply carries the
    // configuration. The hold mode turning true proves that the second edit left the server's
    // position mode alone.
    EXPECT_EQ(hasAccount(), EXSHasContractAccount::no);  // maps the configuration
    EXPECT_TRUE(platform::UserDefaults::standard().boolean("SL_HOLD_MODE"));
    EXPECT_FALSE(platform::UserDefaults::standard().boolean("EXS_UNIT_VOL"));
}

TEST_F(ContractAccountCalls, ModeLeverageAndMarginEditsReportTheirOutcome) {
    logIn("tok-d");
    EXPECT_EQ(complete([](auto done) { EXContractNetwork::changeMarginMode(1, Swap::SLMarginMode::fixed, done); }),
              true);
    EXPECT_EQ(api->lastRequest("user/margin_model_edit")->textParam("marginModel"), "2");
    EXPECT_EQ(complete([](auto done) { EXContractNetwork::editLeverageValue("50", 1, done); }), true);
    EXPECT_EQ(complete([](auto done) { EXContractNetwork::editLeverageValue("500", 1, done); }), false);
    // The exact list also shows that the accepted edits before this one raised no failure toast.
    EXPECT_EQ(toasts->failures, std::vector<std::string>{"Leverage out of range"});
    // No position was opened in this test, so a margin change for position 42 has to come back as
    // false.
    EXPECT_EQ(complete([](auto done) {
                  EXContractNetwork::changePositionMargin(*testsupport::plainMoneyAction("changePositionMargin"), 1, 42,
                                                          "1", "1", done);
              }),
              false);

    // Without an active account the completion must still be called, with false, or a caller would
    // wait for ever.
    Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
    EXPECT_EQ(complete([](auto done) { EXContractNetwork::editLeverageValue("10", 1, done); }), false);
}

TEST_F(ContractAccountCalls, TheConfigurationIsAskedForOnlyWhenLoggedInWithAContract) {
    const auto before = api->acceptedCount();
    EXContractNetwork::getUserConfig();  // logged out
    logIn("tok-e");
    EXContractNetwork::getUserConfig();  // no ticker yet
    // Lets work queued by the two calls run first, so that the unchanged count is not just a
    // request still waiting to go out.
    platform::RunLoop::runPending();
    EXPECT_EQ(api->acceptedCount(), before);

    // The contract id of the request comes from the market ticker, so the list is filled with
    // instrument 3 and the request must name 3.
    Swap::EXContractsModel sol;
    sol.instrument_id = 3;
    sol.symbol = "SOL-USDT";
    Swap::EXSwapPublicInfo::shared().setSwapInfo({sol});
    Swap::EXSwapPublicInfo::shared().setMarketTickers({{3, "SOL-USDT"}});
    EXContractNetwork::getUserConfig();
    // This call takes no completion, so the test watches the server until the request shows up.
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return api->lastRequest("user/get_user_config").has_value(); },
                                            testsupport::kWait));
    EXPECT_EQ(api->lastRequest("user/get_user_config")->numberParam("contractId", 0), 3);
}

}  // namespace
