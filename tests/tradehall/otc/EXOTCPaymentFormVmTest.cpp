// A payment method's form submit without drawing, against the local
// exchange as the demo account: one submit at a time; a refusal frees the
// form, one that went through holds it until the form frees it.
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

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

// The model builds what each form holds into the exchange's add or update,
// with the codes the sheet took: wrong codes add nothing, an add holds the
// kind's own fields, an update changes the method it names.
TEST_F(PaymentFormVm, TheFormsEntryGoesWithItsCodesAsAnAddOrAnUpdate) {
    exchange.accounts().setGoogleAuth(demo, true);
    const std::map<std::string, std::string> right{{"googleCode", std::string(ExchangeSim::Accounts::kGoogleCode)}};
    const std::map<std::string, std::string> wrong{{"googleCode", "000000"}};
    const auto find = [&](const std::string& account) -> std::optional<ExchangeSim::OtcDesk::PaymentMethod> {
        for (const auto& m : exchange.otc().paymentMethods(demoUid(), false))
            if (m.account == account) return m;
        return std::nullopt;
    };
    EXOTCPaymentEntry imps = payBindEntry({"Dana Demo", "5512", std::string("HBIN1"), std::string("HBIN2"), {}});
    struct Case {
        const char* what;
        const char* key;
        bool update;  // of the method the first add made
        EXOTCPaymentEntry entry;
        std::map<std::string, std::string> codes;
        bool through;
    };
    EXOTCPaymentEntry changed = imps;
    changed.account = "5513";
    const std::vector<Case> cases = {
        {"wrong codes", "otc.payment.imps", false, imps, wrong, false},
        {"an add", "otc.payment.imps", false, imps, right, true},
        {"an update", "otc.payment.imps", true, changed, right, true},
    };
    EXOTCPaymentListModel old;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto vm = EXOTCPaymentFormVm::create();
        int submitted = 0, refused = 0;
        vm->onSubmitted = [&] { ++submitted; };
        vm->onRefused = [&] { ++refused; };
        const auto count = exchange.otc().paymentMethods(demoUid(), false).size();
        ASSERT_TRUE(vm->submit(c.key, c.update ? &old : nullptr, c.entry, c.codes));
        ASSERT_TRUE(waitFor([&] { return submitted + refused == 1; }));
        EXPECT_EQ(submitted, c.through ? 1 : 0);
        const auto path = c.update ? "otc/payment/update" : "otc/payment/add";
        EXPECT_EQ(api->lastRequest(path)->textParam("googleCode"), c.codes.at("googleCode"));
        EXPECT_EQ(exchange.otc().paymentMethods(demoUid(), false).size(), count + (c.through && !c.update ? 1 : 0));
        const auto held = find(c.entry.account);
        ASSERT_EQ(held.has_value(), c.through);
        if (!held) continue;
        EXPECT_EQ(held->payment, "otc.payment.imps");
        EXPECT_EQ(held->userName, "Dana Demo");
        EXPECT_EQ(held->bankName, "HBIN1");
        EXPECT_EQ(held->bankOfDeposit, "HBIN2");
        old.id = std::to_string(held->id);
        old.payment = held->payment;
    }
    EXPECT_FALSE(find("5512")) << "the update changed the method it named";
}
