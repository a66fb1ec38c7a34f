/*
 * Runs one view model per kind of entry through a cancel that is answered and then a cancel whose
 * reply is lost. The fixture scripts the replies on the exchange side and records what the
 * callbacks report, so both ends are checked: the requests that arrived and the callbacks that
 * fired. Replies are taken in while RunLoop turns, so a check placed straight after a call sees
 * the request still out.
 */
#include <gtest/gtest.h>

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
#include "tradehall/fiat/EXBTwoCJournalDetailVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The cancel of a fiat entry against a local exchange whose journals hold
// entry "7", cancelled (status "2"), beside entry "8".
class FiatEntryCancelVm : public nettest::ScriptedExchangeTest {
protected:
    FiatEntryCancelVm() : ScriptedExchangeTest("fiatentrycancelvm") {}
    void script() override {
        for (const char* path : {"fiat/withdraw/list", "fiat/deposit/list"})
            api->add(
                server, path,
                [](const ExchangeSim::Request&) {
                    // Entry "8" stands first, so a lookup that took the head of the list instead
                    // of matching the id would report "8:0" and fail the test.
                    boost::json::array list{boost::json::object{{"id", "8"}, {"status", "0"}},
                                            boost::json::object{{"id", "7"}, {"status", "2"}}};
                    return ExchangeSim::success(boost::json::object{{"financeList", std::move(list)}});
                },
                true);
        for (const char* path : {"fiat/cancel_withdraw", "fiat/cancel_deposit"})
            api->add(
                server, path, [](const ExchangeSim::Request&) { return ExchangeSim::success(); }, true);
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        entry.id = "7";
        entry.coinSymbol = "USD";
        // The entry starts at "0" while the journal says "2", so the status handed to onEntry
        // shows which of the two it came from.
        entry.status = "0";
        vm->onCancelled = [this] { ++cancelled; };
        vm->onEntry = [this](const FinanceItem& item) { entries.push_back(item.id + ":" + item.status); };
    }
    std::shared_ptr<EXBTwoCJournalDetailVm> vm = EXBTwoCJournalDetailVm::create();
    FinanceItem entry;
    int cancelled = 0;
    std::vector<std::string> entries;
};

// Each kind goes to its own cancel and, when that reply is lost, to its own
// journal; meanwhile a second tap sends nothing, and the entry comes back as
// the journal has it.
TEST_F(FiatEntryCancelVm, ACancelGoesOnceAndALostOneIsHeldUntilItsJournalAnswers) {
    struct Case {
        bool withdraw;
        const char* cancel;
        const char* journal;
    };
    for (const Case c : {Case{true, "fiat/cancel_withdraw", "fiat/withdraw/list"},
                         Case{false, "fiat/cancel_deposit", "fiat/deposit/list"}}) {
        SCOPED_TRACE(c.cancel);
        exchange.resetFaults();
        cancelled = 0;
        entries.clear();
        const auto sent = api->requestCount(c.cancel);
        vm->open(entry, c.withdraw);
        EXPECT_TRUE(vm->cancel());
        EXPECT_FALSE(vm->cancel());
        ASSERT_TRUE(RunLoop::runUntil([&] { return cancelled == 1; }, testsupport::kWait));
        EXPECT_EQ(api->requestCount(c.cancel), sent + 1);
        EXPECT_EQ(api->lastRequest(c.cancel)->textParam("id"), "7");

        exchange.script({.path = c.cancel, .dropReply = true});
        // The delay keeps the journal's answer out long enough to check the held state between the
        // toast and the release.
        exchange.script({.path = c.journal, .delay = 1.0});
        const auto listed = api->requestCount(c.journal);
        ui.toasts.clear();
        ASSERT_TRUE(vm->cancel());
        ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
        EXPECT_EQ(ui.toasts.front(), "L:common_tip_outcomeUnknown");
        EXPECT_TRUE(vm->refuseWhileBusy());
        EXPECT_FALSE(vm->cancel());
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->busy(); }, testsupport::kWait));
        // One request for the answered cancel and one for the lost one; the refused taps add none,
        // so a count of 0 at the start ends at 2.
        EXPECT_EQ(api->requestCount(c.cancel), sent + 2);
        EXPECT_EQ(api->requestCount(c.journal), listed + 1);
        EXPECT_EQ(api->lastRequest(c.journal)->textParam("symbol"), "USD");
        EXPECT_EQ(entries, std::vector<std::string>{"7:2"});
        // Still 1 from the first cancel: a lost cancel settled by the journal is told through
        // onEntry, not through onCancelled.
        EXPECT_EQ(cancelled, 1);
    }
}

}  // namespace
}  // namespace Tradehall
