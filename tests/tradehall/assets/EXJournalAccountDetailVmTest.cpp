// The cancel of a pending withdrawal from the journal's detail, without
// drawing, against the local exchange as the demo account.
#include "tradehall/assets/journal/EXJournalAccountDetailVm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/assets/DemoExchangeTest.hpp"
#include "tradehall/assets/deposits/EXWithdrawVerifyVm.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace journaldetailvm {

constexpr const char* kCancel = "finance/cancel_withdraw";

class JournalDetailVm : public assetstest::DemoExchangeTest {
protected:
    JournalDetailVm() : DemoExchangeTest("journaldetailvm") {}
    void SetUp() override {
        DemoExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        exchange.spot().setBalance(demo, "USDT", "100");
    }
    // A withdrawal to a trusted address, waiting in the journal, as the list shows it.
    FinanceItem pending() {
        auto& wallet = exchange.wallet();
        const std::string address = "0x5555555555555555555555555555555555555555";
        ExchangeSim::Wallet::WithdrawalOrder order;
        order.chain = "USDT";
        order.address = address;
        order.addressId = wallet.saveAddress(demo, {"", "USDT", address, "mine", true});
        order.amount = Keelbase::Decimal::parse("10");
        order.fee = Keelbase::Decimal::parse("5");
        FinanceItem item;
        item.id = wallet.withdraw(token, order).withdrawal.id;
        item.coinSymbol = "USDT";
        item.status = "0";
        item.transactionScene = "withdraw";
        return item;
    }
    std::string statusAtExchange(const std::string& id) {
        for (const auto& e : exchange.journals().entries(demo, "withdraw"))
            if (e.id == id) return e.status;
        return {};
    }
    std::shared_ptr<EXJournalAccountDetailVm> open(const FinanceItem& item, const std::string& scene = "withdraw") {
        auto vm = EXJournalAccountDetailVm::create(item, scene);
        vm->onCancelled = [this] { ++cancelled; };
        vm->onSending = [this](bool sending) { sendingSeen.push_back(sending); };
        return vm;
    }
    int cancelled = 0;
    std::vector<bool> sendingSeen;
};

// Only a waiting withdrawal offers a cancel; the cancel goes once while it
// is out; a refusal frees it with the withdrawal still waiting; one the
// exchange took says so and leaves it cancelled.
TEST_F(JournalDetailVm, ACancelGoesOnceAndOnlyATakenOneCancels) {
    const auto item = pending();
    FinanceItem done = item;
    done.status = "1";
    EXPECT_TRUE(open(item)->cancellable());
    EXPECT_FALSE(open(done)->cancellable()) << "processed already";
    EXPECT_FALSE(open(item, "deposit")->cancellable()) << "not a withdrawal";

    struct Step {
        const char* what;
        const char* refusal;  // an envelope code the exchange answers with instead
        int cancelled;
        const char* status;
        bool said;  // the success message
    };
    const std::vector<Step> steps = {
        {"refused", ExchangeSim::Journals::kCannotCancel, 0, "0", false},
        {"taken", nullptr, 1, "2", true},
        {"again: nothing left to cancel", nullptr, 1, "2", false},
    };
    auto vm = open(item);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        sendingSeen.clear();
        ui.successes.clear();
        const auto sent = api->requestCount(kCancel);
        if (s.refusal) exchange.script({.path = kCancel, .code = s.refusal, .msg = "refused"});
        ASSERT_TRUE(vm->cancel());
        EXPECT_TRUE(vm->sending());
        EXPECT_FALSE(vm->cancel()) << "a second tap while the first is out";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->sending(); }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(api->requestCount(kCancel), sent + 1);
        EXPECT_EQ(api->lastRequest(kCancel)->textParam("withdrawId"), item.id);
        EXPECT_EQ(cancelled, s.cancelled);
        EXPECT_EQ(statusAtExchange(item.id), s.status);
        EXPECT_EQ(sendingSeen, (std::vector<bool>{true, false}));
        EXPECT_EQ(ui.successes, s.said ? std::vector<std::string>{"L:withdraw_tip_didCancelWithdraw"}
                                     : std::vector<std::string>{});
    }
}

// A cancel whose reply never came may have gone through: the screen is
// told, and the record is read again; it shows cancelled, with nothing
// left to cancel, and only then does the hold end.
TEST_F(JournalDetailVm, ALostReplyReadsTheRecordAgainBeforeTheHoldEnds) {
    const auto item = pending();
    auto vm = open(item);
    int records = 0;
    vm->onRecord = [&] { ++records; };
    exchange.script({.path = kCancel, .dropReply = true});
    exchange.script({.path = "record/ex_transfer_list_v4", .delay = 1.0});
    ASSERT_TRUE(vm->cancel());
    ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_outcomeUnknown"});
    EXPECT_EQ(statusAtExchange(item.id), "2") << "the exchange cancelled it";
    EXPECT_TRUE(vm->refuseWhileHeld());
    EXPECT_FALSE(vm->cancel());
    EXPECT_EQ(cancelled, 0);
    exchange.script({.path = "record/ex_transfer_list_v4", .delay = 0});
    ASSERT_TRUE(RunLoop::runUntil([&] { return records == 1; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(vm->item.status, "2");
    EXPECT_EQ(vm->item.transactionScene, "withdraw") << "the scene it was opened with";
    EXPECT_FALSE(vm->cancellable());
    EXPECT_FALSE(vm->refuseWhileHeld());
    EXPECT_EQ(api->requestCount(kCancel), 1u);
}

// The record opened while its withdrawal's identity check is held (the
// check's screen gone, as after a restart) tells nothing of the check: the
// withdrawal still shows as before, so the hold stays, says that the outcome
// is not known yet, and the record's cancel is held with it.
TEST_F(JournalDetailVm, ARecordTellsNothingOfItsWithdrawalsHeldCheck) {
    const auto item = pending();
    auto check = EXWithdrawVerifyVm::create(item.id);
    exchange.script({.path = "security/identity_auth_info_check", .dropReply = true});
    ASSERT_TRUE(check->check(std::string(ExchangeSim::AccountEndpoints::kDemoRealName),
                             std::string(ExchangeSim::AccountEndpoints::kDemoIdNumber)));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.2);
    check.reset();
    ui.toasts.clear();
    auto vm = open(item);
    int records = 0;
    vm->onRecord = [&] { ++records; };
    ASSERT_TRUE(RunLoop::runUntil([&] { return records >= 1; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(vm->item.status, "0") << "the withdrawal waits as before";
    EXPECT_TRUE(vm->refuseWhileHeld()) << "freed by a record that does not show the check";
    EXPECT_FALSE(vm->cancel());
    EXPECT_NE(std::find(ui.toasts.begin(), ui.toasts.end(), "L:common_tip_outcomeNotYetKnown"), ui.toasts.end());
    EXPECT_TRUE(ui.successes.empty());
    EXPECT_EQ(api->requestCount(kCancel), 0u);
}

}  // namespace journaldetailvm
