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
