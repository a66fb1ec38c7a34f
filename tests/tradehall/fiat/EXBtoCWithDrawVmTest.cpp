/*
 * Checks which replies the withdrawal view model passes on and when it lets a new withdrawal go.
 * It reads the form's currency from the fixture's shown and reports back into balances, accounts
 * and withdrawn, so a test scripts a delay or changes shown and then compares those records. The
 * exchange side keeps its balance in available, which a withdrawal lowers and a later balance
 * reply reports; that is how a withdrawal with a lost reply can still be seen to have happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/fiat/EXBtoCWithDrawVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The withdrawal's requests against a local exchange whose fiat paths the
// test scripts: a balance and an account that name what was asked for, and
// withdrawals that succeed, each taking 100 out of the balance.
class FiatWithdrawVm : public nettest::ScriptedExchangeTest {
protected:
    FiatWithdrawVm() : ScriptedExchangeTest("fiatwithdrawvm") {}
    void script() override {
        api->add(
            server, "fiat/balance",
            [this](const ExchangeSim::Request& r) {
                // The tip repeats the symbol asked for, so the text kept in balances tells which
                // currency's reply landed.
                const std::string symbol = r.textParam("symbol");
                boost::json::array coins{boost::json::object{
                    {"symbol", symbol}, {"withdrawMin", "10"}, {"normalBalance", std::to_string(available.load())}}};
                return ExchangeSim::success(
                    boost::json::object{{"allCoinMap", std::move(coins)}, {"withdrawTip", "tip " + symbol}});
            },
            true);
        api->add(
            server, "user/bank/get",
            [](const ExchangeSim::Request& r) {
                const std::string id = r.textParam("id");
                // Account "9" belongs to another currency.
                return ExchangeSim::success(boost::json::object{{"id", id}, {"symbol", id == "9" ? "EUR" : "USD"}});
            },
            true);
        api->add(
            server, "fiat/withdraw",
            [this](const ExchangeSim::Request&) {
                // This runs even when the reply is scripted to be dropped, so the next balance
                // reads 900 instead of 1000.
                available -= 100;
                return ExchangeSim::success();
            },
            true);
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        vm->shownSymbol = [this] { return shown; };
        // A reply to requestBalance is recorded as "tip USD", the reload after a lost withdrawal
        // as "tip USD (refresh)", because that one comes with withTip false.
        vm->onBalance = [this](const EXB2CAccountListModel& reply, bool withTip) {
            balances.push_back(reply.withdrawTip + (withTip ? "" : " (refresh)"));
        };
        vm->onAccount = [this](const EXBtoCwithDrawAccountListModel& account) { accounts.push_back(account.id); };
        vm->onWithdrawn = [this] { ++withdrawn; };
    }
    std::shared_ptr<EXBtoCWithDrawVm> vm = EXBtoCWithDrawVm::create();
    std::string shown = "USD";
    // Atomic, so one handler can lower it while another reads it, whichever threads the exchange
    // runs them on.
    std::atomic<int> available{1000};
    std::vector<std::string> balances;
    std::vector<std::string> accounts;
    int withdrawn = 0;
};

// What lands of the balance and account replies: a currency the form has
// left drops its balance; an earlier account request, an account of another
// currency and a request out when the currency changed land as nothing new.
TEST_F(FiatWithdrawVm, RepliesOfACurrencyLeftOrAnEarlierAccountDoNotLand) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> balances;
        std::vector<std::string> accounts;
    };
    const std::vector<Case> cases = {
        {"the balance of the currency on show", [&] { vm->requestBalance(); }, {"tip USD"}, {}},
        {"the balance of a currency left",
         [&] {
             // The delay holds the reply until shown has become "EUR"; the USD balance then no
             // longer matches the form and is dropped.
             exchange.script({.path = "fiat/balance", .delay = 1.0});
             vm->requestBalance();
             shown = "EUR";
         },
         {},
         {}},
        {"only the later account",
         [&] {
             // The delay falls on the request for "1" alone, so "2" is answered first and the late
             // "1" must not replace it.
             exchange.script({.path = "user/bank/get", .delay = 1.0});
             vm->requestAccount("1");
             vm->requestAccount("2");
         },
         {},
         {"2"}},
        {"an account of another currency is none", [&] { vm->requestAccount("9"); }, {}, {""}},
        {"an account out when the currency changed",
         [&] {
             // After dropAccount not even an empty account is reported, unlike the case before,
             // where the reply for "9" comes through with an empty id.
             exchange.script({.path = "user/bank/get", .delay = 1.0});
             vm->requestAccount("1");
             vm->dropAccount();
         },
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown = "USD";
        balances.clear();
        accounts.clear();
        exchange.resetFaults();
        c.act();
        // Longer than the scripted second, so a reply missing from the records was dropped and is
        // not merely late.
        RunLoop::runFor(3.0);
        EXPECT_EQ(balances, c.balances);
        EXPECT_EQ(accounts, c.accounts);
    }
}

// The vm is busy from the accepted call until the reply, and refuseWhileBusy follows the same
// span: true while the request is out, false afterwards.
TEST_F(FiatWithdrawVm, ASecondTapWhileTheWithdrawalIsOutSendsNothing) {
    EXPECT_TRUE(vm->withdraw("USD", "1", "100", "123456", ""));
    EXPECT_TRUE(vm->busy());
    EXPECT_FALSE(vm->withdraw("USD", "1", "100", "123456", ""));
    EXPECT_TRUE(vm->refuseWhileBusy());
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait));
    // Gives a second request, had one gone out, time to reach the exchange before the count is
    // taken.
    RunLoop::runFor(1.0);
    EXPECT_EQ(api->requestCount("fiat/withdraw"), 1u);
    EXPECT_EQ(withdrawn, 1);
    const auto sent = api->lastRequest("fiat/withdraw");
    EXPECT_EQ(sent->textParam("userWithdrawBankId"), "1");
    EXPECT_EQ(sent->textParam("amount"), "100");
    EXPECT_FALSE(vm->refuseWhileBusy());
}

// A withdrawal whose reply was lost may have gone through: it is said, the
// balance is asked for again, and nothing goes out until it shows the money gone.
TEST_F(FiatWithdrawVm, ALostWithdrawalIsHeldUntilTheBalanceHasComeBack) {
    // The form shows the balance before the withdrawal.
    vm->requestBalance();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !balances.empty(); }, testsupport::kWait));
    balances.clear();
    exchange.script({.path = "fiat/withdraw", .dropReply = true});
    exchange.script({.path = "fiat/balance", .delay = 1.0});
    const auto asked = api->requestCount("fiat/balance");
    ASSERT_TRUE(vm->withdraw("USD", "1", "100", "123456", ""));
    const std::string unknown = "L:common_tip_outcomeUnknown";
    // The toasts were not cleared beforehand, so the message is looked for among all of them
    // rather than at the front.
    ASSERT_TRUE(RunLoop::runUntil(
        [&] { return std::find(ui.toasts.begin(), ui.toasts.end(), unknown) != ui.toasts.end(); }, testsupport::kWait));
    EXPECT_TRUE(vm->busy());
    EXPECT_FALSE(vm->withdraw("USD", "1", "100", "123456", ""));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait));
    EXPECT_EQ(api->requestCount("fiat/balance"), asked + 1);
    EXPECT_EQ(balances, std::vector<std::string>{"tip USD (refresh)"});
    EXPECT_EQ(api->requestCount("fiat/withdraw"), 1u);
    // The new balance frees the vm but does not count as a success reply, so onWithdrawn has not
    // fired.
    EXPECT_EQ(withdrawn, 0);
    // The dropped reply was scripted for a single request, so this withdrawal is answered as usual
    // and brings the count to 2.
    EXPECT_TRUE(vm->withdraw("USD", "1", "100", "123456", ""));
    ASSERT_TRUE(RunLoop::runUntil([&] { return withdrawn == 1; }, testsupport::kWait));
    EXPECT_EQ(api->requestCount("fiat/withdraw"), 2u);
}

}  // namespace
}  // namespace Tradehall
