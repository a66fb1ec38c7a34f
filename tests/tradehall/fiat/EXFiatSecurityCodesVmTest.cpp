#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/fiat/EXFiatSecurityCodesVm.hpp"

namespace Tradehall {
namespace {

constexpr const char* kSms = "v4/common/smsValidCode";

class FiatSecurityCodesVm : public nettest::ScriptedExchangeTest {
protected:
    FiatSecurityCodesVm() : ScriptedExchangeTest("fiatsecuritycodesvm") {}
    // "alice" has no phone of her own: the exchange takes the send as sent.
    void script() override {
        api->add(
            server, kSms, [](const ExchangeSim::Request&) { return ExchangeSim::success(); }, false);
    }
};

// Each fiat flow's phone code is asked for under its own operation, with the
// login token, and a refusal is only the network layer's toast.
TEST_F(FiatSecurityCodesVm, EachFlowAsksForThePhoneCodeOfItsOperation) {
    struct Case {
        const char* what;
        const char* operation;
        bool refused;
    };
    const Case cases[] = {
        {"a new payout account", "30", false},
        {"an edited payout account", "31", false},
        {"a withdrawal", "32", false},
        {"a refused send", "32", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.toasts.clear();
        if (c.refused) api->forceCode("1001", "too often", kSms);
        const auto sent = api->requestCount(kSms);
        EXFiatSecurityCodesVm(c.operation).sendSmsCode();
        ASSERT_TRUE(
            platform::RunLoop::runUntil([&] { return api->requestCount(kSms) == sent + 1; }, testsupport::kWait));
        platform::RunLoop::runUntilQuiet(0.2);
        const auto request = api->lastRequest(kSms);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->textParam("operationType"), c.operation);
        EXPECT_EQ(request->textParam("token"), "alice");
        EXPECT_EQ(ui.toasts.size(), c.refused ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Tradehall
