// The order detail's requests without drawing, against the local exchange as
// the buyer of an unpaid order: only the newest load lands, each action goes
// once while it is out and reloads the order after, and a lost reply holds
// every action until a reload has brought the order back.
#include "tradehall/otc/EXOTCOrderDetailVm.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

class OrderDetailVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        sequence = placedBuyOrder();
        vm = EXOTCOrderDetailVm::create();
        vm->sequenceId = sequence;
        vm->onOrder = [this](const EXOTCOrderDetailModel& order) { landed.push_back(order.status); };
    }
    std::string sequence;
    std::shared_ptr<EXOTCOrderDetailVm> vm;
    std::vector<std::string> landed;
};

struct ActionCase {
    const char* name;
    const char* path;
    std::function<bool(EXOTCOrderDetailVm&)> act;
    const char* statusAfter;  // the order as the exchange holds it after the action
};

const std::vector<ActionCase>& buyerActions() {
    static const std::vector<ActionCase> cases = {
        {"paid", "v4/otc/order_payed", [](EXOTCOrderDetailVm& vm) { return vm.markPaid(otcvmtest::kBankPayment); },
         "2"},
        {"cancel", "otc/order_cancel", [](EXOTCOrderDetailVm& vm) { return vm.cancelOrder(); }, "4"},
    };
    return cases;
}

}  // namespace

TEST_F(OrderDetailVm, OnlyTheNewestLoadLands) {
    // Both loads are out before either answers: the first reply is an older state.
    exchange.script({.path = "v4/otc/order_detail", .delay = 0.5});
    vm->load();
    vm->load();
    ASSERT_TRUE(waitFor([&] { return sent("v4/otc/order_detail") == 2 && !landed.empty(); }));
    answered();
    EXPECT_EQ(landed, std::vector<std::string>{"1"}) << "the first reply was dropped";

    // A load for the action's refresh hears whether the order came back, even past a newer load.
    std::vector<bool> heard;
    vm->load([&](bool cameBack) { heard.push_back(cameBack); });
    vm->load();
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    answered();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(landed.size(), 2u);
}

TEST_F(OrderDetailVm, EachActionGoesOnceWhileOutAndReloadsTheOrder) {
    for (const auto& c : buyerActions()) {
        SCOPED_TRACE(c.name);
        vm->sequenceId = sequence = placedBuyOrder();
        landed.clear();
        const auto before = sent(c.path);
        EXPECT_TRUE(c.act(*vm));
        EXPECT_TRUE(vm->actionHeld());
        EXPECT_FALSE(c.act(*vm)) << "a second tap while the first is out";
        EXPECT_FALSE(vm->cancelOrder()) << "every action waits for the one out";
        ASSERT_TRUE(waitFor([&] { return !landed.empty(); }));
        EXPECT_EQ(sent(c.path) - before, 1u);
        EXPECT_EQ(landed.back(), c.statusAfter) << "the order reloaded after the reply";
        EXPECT_FALSE(vm->actionHeld());
    }
}

// A reply lost after the exchange acted: every action is held, and nothing
// is sent, until the order asked for again has come back in its new state.
TEST_F(OrderDetailVm, ALostReplyHoldsEveryActionUntilTheOrderHasComeBack) {
    for (const auto& c : buyerActions()) {
        SCOPED_TRACE(c.name);
        vm->setSequenceId(sequence = placedBuyOrder());
        // The screen shows the order before the person acts on it.
        vm->load();
        ASSERT_TRUE(waitFor([&] { return !landed.empty(); }));
        landed.clear();
        const auto before = sent(c.path);
        const auto loads = sent("v4/otc/order_detail");
        exchange.script({.path = c.path, .dropReply = true});
        exchange.script({.path = "v4/otc/order_detail", .delay = 2.0});
        EXPECT_TRUE(c.act(*vm));
        // The lost reply has come; the refresh is out, its reply not yet.
        platform::RunLoop::runFor(0.5);
        EXPECT_EQ(statusOf(sequence), c.statusAfter) << "the exchange acted";
        EXPECT_TRUE(vm->actionHeld());
        EXPECT_FALSE(c.act(*vm));
        EXPECT_FALSE(vm->markPaid(otcvmtest::kBankPayment));
        EXPECT_TRUE(landed.empty());
        ASSERT_TRUE(waitFor([&] { return !vm->actionHeld(); }));
        EXPECT_EQ(landed, std::vector<std::string>{c.statusAfter}) << "the refresh brought the order back";
        EXPECT_EQ(sent(c.path) - before, 1u);
        EXPECT_EQ(sent("v4/otc/order_detail") - loads, 1u);
        exchange.resetFaults();
    }
}

// The order's clock, on the virtual one against the exchange: what counts
// down and what is reloaded every 30 s, after each reply the exchange gives
// and after one it refuses.
TEST_F(OrderDetailVm, TheCountdownAndThePeriodicReloadFollowTheOrderTheExchangeHolds) {
    const auto loads = [&] { return sent("v4/otc/order_detail"); };
    const auto loadNow = [&] {
        const auto count = landed.size();
        vm->load();
        ASSERT_TRUE(waitFor([&] { return landed.size() > count; }));
    };
    // The next 30 s: how many loads went.
    const auto aPeriod = [&] {
        const auto before = loads();
        settle(EXOTCOrderDetailVm::kRefreshSeconds + 1);
        answered();
        return loads() - before;
    };
    struct Case {
        const char* what;
        // Brings the exchange's order where the case starts; the order is loaded after.
        std::function<void(const std::string& sequence)> given;
        std::function<void()> then;
    };
    auto& orders = exchange.otcOrders();
    const Case cases[] = {
        {"an unpaid order counts down from its time left, and nothing reloads it meanwhile",
         {},
         [&] {
             ASSERT_TRUE(vm->countdownFrom());
             EXPECT_GT(*vm->countdownFrom(), 880);
             EXPECT_LE(*vm->countdownFrom(), 900) << "the 15 minutes of the advert, in seconds";
             EXPECT_FALSE(vm->refreshing());
             EXPECT_EQ(aPeriod(), 0u);
         }},
        {"a paid order has no countdown and reloads every 30 s until the coin is released",
         [&](const std::string& sequence) {
             ASSERT_TRUE(orders.markPaid(demoUid(), sequence, otcvmtest::kBankPayment).ok());
         },
         [&] {
             EXPECT_FALSE(vm->countdownFrom());
             EXPECT_TRUE(vm->refreshing());
             EXPECT_EQ(aPeriod(), 1u);
             EXPECT_EQ(landed.back(), "2");
             ASSERT_TRUE(orders.release(payeeUid(), sequence).ok());
             EXPECT_EQ(aPeriod(), 1u);
             EXPECT_EQ(landed.back(), "3") << "the reload brought the released order";
             EXPECT_FALSE(vm->refreshing());
             EXPECT_EQ(aPeriod(), 0u) << "a finished order is not reloaded";
         }},
        {"a refused reload keeps the order shown and the period",
         [&](const std::string& sequence) {
             ASSERT_TRUE(orders.markPaid(demoUid(), sequence, otcvmtest::kBankPayment).ok());
         },
         [&] {
             const auto shown = landed.size();
             exchange.script({.path = "v4/otc/order_detail", .code = "110", .msg = "The order is busy"});
             EXPECT_EQ(aPeriod(), 1u);
             EXPECT_EQ(landed.size(), shown) << "a refusal lands nothing";
             EXPECT_TRUE(vm->refreshing());
             EXPECT_EQ(aPeriod(), 1u) << "the next period asks again";
             EXPECT_EQ(landed.back(), "2");
         }},
        {"an unpaid order whose time shows 0 at its countdown's end reloads once, then every 30 s",
         [&](const std::string&) {
             // Under a second left: the exchange still says unpaid, its time left reads 0.
             orders.moveClock(15 * 60'000 - 900);
         },
         [&] {
             ASSERT_EQ(vm->countdownFrom(), std::optional<std::int64_t>(0));
             EXPECT_FALSE(vm->pastExpiry());
             EXPECT_FALSE(vm->refreshing());
             const auto before = loads();
             const auto count = landed.size();
             vm->countdownEnded();
             ASSERT_TRUE(waitFor([&] { return landed.size() > count; }));
             EXPECT_EQ(loads() - before, 1u);
             ASSERT_EQ(landed.back(), "1") << "the exchange has not ended it yet";
             EXPECT_TRUE(vm->pastExpiry()) << "its countdown stays stopped";
             EXPECT_TRUE(vm->refreshing());
             orders.moveClock(1'000);
             EXPECT_EQ(aPeriod(), 1u);
             EXPECT_EQ(landed.back(), "4") << "the exchange ended the unpaid order";
             EXPECT_FALSE(vm->countdownFrom());
             EXPECT_FALSE(vm->pastExpiry());
             EXPECT_FALSE(vm->refreshing());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto order = placedBuyOrder();
        vm->setSequenceId(order);
        sequence = order;
        if (c.given) c.given(order);
        ASSERT_FALSE(HasFatalFailure());
        loadNow();
        ASSERT_FALSE(HasFatalFailure());
        c.then();
        exchange.resetFaults();
        (void)orders.cancel(demoUid(), order);
    }
}
