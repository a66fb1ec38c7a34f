#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/account/login/StatementVm.hpp"

namespace Tradehall {
namespace {

constexpr const char* kDocument = "cms/info";

class StatementVmTest : public nettest::ScriptedExchangeTest {
protected:
    StatementVmTest() : ScriptedExchangeTest("statementvm") {}
};

// The agreement asked for by its name is the exchange's document; a refused
// one leaves the page empty and tells nothing came.
TEST_F(StatementVmTest, TheAgreementIsTheExchangesDocumentOrNothing) {
    struct Case {
        const char* what;
        int status;  // 0: the exchange answers as it does
        bool shown;
    };
    const Case cases[] = {{"served", 0, true}, {"refused", 503, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.status) api->forceStatus(c.status, kDocument);
        auto vm = StatementVm::create();
        int loaded = 0;
        vm->onLoaded = [&] { ++loaded; };
        const auto sent = api->requestCount(kDocument);
        vm->load();
        ASSERT_TRUE(
            platform::RunLoop::runUntil([&] { return api->requestCount(kDocument) == sent + 1; }, testsupport::kWait));
        platform::RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(api->lastRequest(kDocument)->textParam("fileName"), "agreement");
        EXPECT_EQ(loaded, c.shown ? 1 : 0);
        EXPECT_EQ(vm->registerInfo.content.find("<h1>User agreement</h1>") != std::string::npos, c.shown)
            << vm->registerInfo.content.substr(0, 60);
    }
}

}  // namespace
}  // namespace Tradehall
