// The user's payment methods without drawing, against the local exchange as
// the demo account with two methods on: a switch or delete goes once while one is out, and a
// switch leaves the method as the exchange answered.
#include "tradehall/otc/EXOTCAvailablePaymentVm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

// Keeps what the view model reports next to the exchange's own record, so a test can compare the
// two.
class PaymentsVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        // A fatal failure in the base setup returns from that function alone, so it has to be
        // checked here before the exchange is used.
        if (HasFatalFailure()) return;
        // A second one on, so either may be switched off or deleted.
        exchange.otc().addPaymentMethod(demoUid(), {0, "otc.payment.paypal", "Dana Demo", "dana@pay.example", true});
        vm = EXOTCAvailablePaymentVm::create();
        vm->onPayments = [this](std::vector<EXOTCPaymentListPtr> methods) { listed = std::move(methods); };
        vm->onSwitched = [this](const EXOTCPaymentListPtr& m) { switched.push_back(m->isOpen); };
        vm->onDeleted = [this](const EXOTCPaymentListPtr& m) { deleted.push_back(m->id); };
        vm->loadPayments();
        // The tests take listed.front(), which needs a method to be there.
        ASSERT_TRUE(waitFor([&] { return !listed.empty(); }));
    }
    // The state on the exchange, not in the view model. Ids are numbers there and strings in the
    // model, hence the conversion. An unknown id also gives false.
    bool heldOpen(const std::string& id) {
        for (const auto& m : exchange.otc().paymentMethods(demoUid(), false))
            if (std::to_string(m.id) == id) return m.open;
        return false;
    }
    std::shared_ptr<EXOTCAvailablePaymentVm> vm;
    std::vector<EXOTCPaymentListPtr> listed;
    std::vector<std::string> switched, deleted;
};

}  // namespace

TEST_F(PaymentsVm, ASwitchLeavesTheMethodAsTheExchangeAnswered) {
    const auto method = listed.front();
    ASSERT_TRUE(method->active());
    struct Case {
        const char* name;
        bool refused;
        const char* isOpenAfter;
        bool heldOpenAfter;
    };
    // The order matters, as both runs use the same method. The refused switch leaves it on, so the
    // second run still has something to switch off.
    const Case cases[] = {{"refused", true, "1", true}, {"taken", false, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused) exchange.script({.path = "otc/payment/open", .code = "10005", .msg = "Wrong code"});
        // The count carries over from the first run, so the check below uses the difference.
        const auto before = sent("otc/payment/open");
        EXPECT_TRUE(vm->sendSwitch(method, false, {}));
        EXPECT_TRUE(vm->changing());
        EXPECT_FALSE(vm->sendSwitch(method, false, {})) << "a second switch while the first is out";
        // One hold covers both actions: a delete is turned away while a switch is out.
        EXPECT_FALSE(vm->sendDelete(method, {}));
        ASSERT_TRUE(waitFor([&] { return !vm->changing(); }));
        EXPECT_EQ(sent("otc/payment/open") - before, 1u);
        EXPECT_EQ(switched.back(), c.isOpenAfter);
        // The same object as in the list is updated in place, so the screen's copy needs no
        // reload.
        EXPECT_EQ(method->isOpen, c.isOpenAfter);
        EXPECT_EQ(heldOpen(method->id), c.heldOpenAfter);
    }
    EXPECT_EQ(sent("otc/payment/delete"), 0u);
}

TEST_F(PaymentsVm, ADeleteGoesOnce) {
    const auto method = listed.front();
    EXPECT_TRUE(vm->sendDelete(method, {}));
    // The return value tells that nothing was sent; the count of 1 below confirms it.
    EXPECT_FALSE(vm->sendDelete(method, {}));
    ASSERT_TRUE(waitFor([&] { return !deleted.empty(); }));
    EXPECT_EQ(deleted, std::vector<std::string>{method->id});
    EXPECT_EQ(sent("otc/payment/delete"), 1u);
    // The hold must end with the reply, or no further switch or delete could be sent.
    EXPECT_FALSE(vm->changing());
}
