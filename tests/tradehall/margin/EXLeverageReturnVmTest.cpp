/*
 * Sends margin borrow and repay requests from the view model to a local exchange and checks what
 * reaches it, what the callbacks report and how long the view model stays busy. Handlers
 * registered in script() answer the requests, while delays and dropped replies are scripted per
 * path by the tests. The fixture's callbacks turn each result into a short text or flag in a
 * vector, which the tests compare whole. Results arrive through the run loop, so a test has to run
 * it before reading them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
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
#include "tradehall/margin/EXLeverageReturnVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The borrow and repay requests against a local exchange whose margin
// account names the pair asked for and what it owes, and whose current loans
// hold loan "5" with 3 still owed; loans and repayments succeed, moving what
// the pair owes.
class MarginLoanVm : public nettest::ScriptedExchangeTest {
protected:
    MarginLoanVm() : ScriptedExchangeTest("marginloanvm") {}
    void script() override {
        api->add(
            server, "lever/finance/symbol/balance",
            [this](const ExchangeSim::Request& r) {
                // Echoes the symbol asked for as the name, so an entry in pairs tells which
                // request the answer belongs to.
                return ExchangeSim::success(boost::json::object{{"name", r.textParam("symbol")},
                                                                {"baseCoin", "BTC"},
                                                                {"quoteCoin", "USDT"},
                                                                {"quoteBorrowBalance", std::to_string(owed.load())}});
            },
            true);
        api->add(
            server, "lever/borrow/new",
            [](const ExchangeSim::Request&) {
                boost::json::array list{boost::json::object{{"id", "5"}, {"oweAmount", "3"}}};
                return ExchangeSim::success(boost::json::object{{"financeList", std::move(list)}, {"count", 1}});
            },
            true);
        // One handler body serves both paths. The flag is worked out from the path and captured by
        // value, since the handler outlives the loop: a loan adds 10 to what is owed, a repayment
        // takes 1 off.
        for (const char* path : {"lever/finance/borrow", "lever/finance/return"})
            api->add(
                server, path,
                [this, borrow = std::string(path).ends_with("borrow")](const ExchangeSim::Request&) {
                    owed += borrow ? 10 : -1;
                    return ExchangeSim::success();
                },
                true);
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be
        // checked here before the callbacks are set.
        if (HasFatalFailure()) return;
        vm->shownSymbol = [this] { return shown; };
        vm->onPair = [this](const EXLeverCoinBorrowRecord& record, bool refreshed) {
            // The suffix keeps a refresh after a lost reply apart from an ordinary load of the
            // same pair.
            pairs.push_back(record.name + (refreshed ? " (refresh)" : ""));
        };
        vm->onLoan = [this](const std::optional<EXCurrentBorrowListModel>& loan) {
            // An empty optional means the loan is no longer listed and is recorded as "repaid".
            loans.push_back(loan ? loan->id + " owes " + loan->oweAmount : "repaid");
        };
        vm->onDone = [this](bool borrowed) { done.push_back(borrowed); };
    }
    std::shared_ptr<EXLeverageReturnVm> vm = EXLeverageReturnVm::create();
    std::string shown = "BTCUSDT";
    // Atomic, so that a handler may change it on another thread than the test's. It starts at 3,
    // the amount the loan list gives for loan "5".
    std::atomic<int> owed{3};
    std::vector<std::string> pairs;
    std::vector<std::string> loans;
    std::vector<bool> done;
};

TEST_F(MarginLoanVm, TheAccountOfAPairLeftDoesNotLand) {
    // Holds back the BTCUSDT answer for a second, so it arrives after the form has moved on to
    // ETHUSDT.
    exchange.script({.path = "lever/finance/symbol/balance", .delay = 1.0});
    vm->loadPairBalance();
    shown = "ETHUSDT";
    vm->loadPairBalance();
    // Runs well past the one second delay; stopping earlier would pass even if the late answer
    // were still to land.
    RunLoop::runFor(3.0);
    EXPECT_EQ(pairs, std::vector<std::string>{"ETHUSDT"});
}

TEST_F(MarginLoanVm, ALoanAndARepaymentGoOncePerTap) {
    EXPECT_TRUE(vm->borrow("USDT", "10"));
    // The first loan is still unanswered, so both a second loan and a repayment are turned down
    // with false.
    EXPECT_FALSE(vm->borrow("USDT", "10"));
    EXPECT_FALSE(vm->repay("5", "1"));
    // The next request is taken only once the view model is free again.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait));
    const auto loan = api->lastRequest("lever/finance/borrow");
    EXPECT_EQ(loan->textParam("symbol"), "BTCUSDT");
    EXPECT_EQ(loan->textParam("coin"), "USDT");
    EXPECT_EQ(loan->textParam("amount"), "10");
    EXPECT_TRUE(vm->repay("5", "1"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return done.size() == 2; }, testsupport::kWait));
    EXPECT_EQ(api->lastRequest("lever/finance/return")->textParam("id"), "5");
    // One request on each path shows that the calls turned down above never went out.
    EXPECT_EQ(api->requestCount("lever/finance/borrow"), 1u);
    EXPECT_EQ(api->requestCount("lever/finance/return"), 1u);
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
}

// A lost loan refreshes the pair's account; a lost repayment the current
// loans too, where a loan no longer listed was repaid whole. Nothing goes
// out until every refresh has answered.
TEST_F(MarginLoanVm, ALostLoanOrRepaymentIsHeldUntilItsRefreshesAnswer) {
    struct Case {
        const char* name;
        bool borrowing;
        std::string loanId;
        std::vector<std::string> loans;
    };
    const std::vector<Case> cases = {
        {"loan", true, "", {}},
        {"repayment of a loan still owed", false, "5", {"5 owes 3"}},
        {"repayment of a loan gone", false, "6", {"repaid"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous row scripted, so that its faults cannot hit this row's first
        // balance load.
        exchange.resetFaults();
        pairs.clear();
        loans.clear();
        done.clear();
        const char* path = c.borrowing ? "lever/finance/borrow" : "lever/finance/return";
        // A repay form is on its loan from the start, whoever sent what it holds.
        vm->shownLoan = [&c] { return c.loanId; };
        // The form shows what the pair owes before it sends.
        vm->loadPairBalance();
        ASSERT_TRUE(RunLoop::runUntil([&] { return !pairs.empty(); }, testsupport::kWait));
        // Forgets the ordinary load, so that whatever pairs holds from here on came from the
        // refresh.
        pairs.clear();
        // The counts keep growing over the rows, so each row compares with its own starting
        // values.
        const auto sent = api->requestCount(path);
        const auto listed = api->requestCount("lever/borrow/new");
        // The request is still counted by the exchange and only its reply is lost, so the view
        // model cannot know whether it took effect.
        exchange.script({.path = path, .dropReply = true});
        // The loan list answers a second later than the balance. That gap lets the test look at
        // the view model when one refresh has landed and the other has not.
        exchange.script({.path = "lever/borrow/new", .delay = 2.0});
        exchange.script({.path = "lever/finance/symbol/balance", .delay = 1.0});
        ui.toasts.clear();
        ASSERT_TRUE(c.borrowing ? vm->borrow("USDT", "10") : vm->repay(c.loanId, "1"));
        ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
        EXPECT_EQ(ui.toasts.front(), "L:common_tip_outcomeUnknown");
        // Still held although the lost request itself is over, because its refreshes have not
        // answered.
        EXPECT_TRUE(vm->refuseWhileBusy());
        ASSERT_TRUE(RunLoop::runUntil([&] { return !pairs.empty(); }, testsupport::kWait));
        // At this moment the balance has landed. A loan waits for nothing else and is free, while
        // a repayment is busy until the list arrives about a second later.
        EXPECT_EQ(vm->busy(), !c.borrowing) << "a repayment waits for the loans as well";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait));
        EXPECT_EQ(pairs, std::vector<std::string>{"BTCUSDT (refresh)"});
        // Loan "5" is in the list and gives "5 owes 3"; "6" is not and gives "repaid". A lost loan
        // leaves the vector empty.
        EXPECT_EQ(loans, c.loans);
        EXPECT_EQ(api->requestCount("lever/borrow/new"), listed + (c.borrowing ? 0 : 1));
        // Exactly one more request: a lost reply is followed by refreshes and never by sending the
        // loan or repayment again.
        EXPECT_EQ(api->requestCount(path), sent + 1);
        // An unknown outcome is not reported through onDone, not even when the refresh shows the
        // loan gone.
        EXPECT_TRUE(done.empty());
    }
}

}  // namespace
}  // namespace Tradehall
