// A payment method's form submit without drawing, against the local
// exchange as the demo account: one submit at a time; a refusal frees the
// form, one that went through holds it until the form frees it.
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/EXOTCPaymentAddNewVc.hpp"

using namespace Tradehall;

namespace {

class PaymentFormVm : public otcvmtest::OtcOnline {};

}  // namespace

TEST_F(PaymentFormVm, OneSubmitAtATimeAndARefusalFreesTheForm) {
    auto vm = EXOTCPaymentFormVm::create();
    int submitted = 0, refused = 0;
    vm->onSubmitted = [&] { ++submitted; };
    vm->onRefused = [&] { ++refused; };
    const auto add = payBindEntry({"Dana Demo", "dana@pay.example", {}, {}, {}});
    const auto submit = [&] { return vm->submit("otc.payment.paypal", nullptr, add, {}); };
    const auto held = [&] { return exchange.otc().paymentMethods(demoUid(), false).size(); };
    const auto before = held();

    exchange.script({.path = "otc/payment/add", .code = "10005", .msg = "Wrong code"});
    EXPECT_TRUE(submit());
    EXPECT_FALSE(submit()) << "a second tap while the first is out";
    ASSERT_TRUE(waitFor([&] { return refused == 1; }));
    EXPECT_FALSE(vm->submitting()) << "refused: the form takes another go";

    EXPECT_TRUE(submit());
    ASSERT_TRUE(waitFor([&] { return submitted == 1; }));
    EXPECT_TRUE(vm->submitting()) << "through: held while the form leaves";
    EXPECT_FALSE(submit());
    answered();
    EXPECT_EQ(sent("otc/payment/add"), 2u);
    EXPECT_EQ(held(), before + 1);
    vm->free();
    EXPECT_FALSE(vm->submitting());
}
