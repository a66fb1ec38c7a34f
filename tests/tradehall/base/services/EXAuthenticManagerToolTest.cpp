/*
 * Runs EXAuthenticManagerTool::getKycRightInfo against a local exchange whose answer depends on
 * the session token in the request header. The tests log in by writing a token to XUserDefault,
 * call the tool, then turn the run loop until the reply has arrived. They look at three places:
 * the requests the server received, the number of callbacks, and the result kept in
 * UserAuthInfo::shared(). Since that last one is shared by the whole process, the fixture clears
 * it both before and after each test.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// The allowance request against a local exchange that answers each session
// with its own allowance.
class KycAllowance : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("kycallowance");
        ui.install();
        // A result left by an earlier test would make the EXPECT_FALSE checks on kycRight fail
        // before any request had been made.
        UserAuthInfo::shared().kycRight.reset();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        api->setSessionCheck([](const std::string& token) { return token == "alice" || token == "bob"; });
        api->add(
            server, "sumsub/get_equity",
            [](const ExchangeSim::Request& r) {
                const bool alice = r.header("exchange-token") == "alice";
                // The two sessions differ in depositStatus, "1" for alice and "0" for bob, so
                // allowsDeposit() tells whose reply has been kept.
                return ExchangeSim::success(boost::json::object{{"withdrawAmount", alice ? 5000 : 0},
                                                                {"canUseAmount", alice ? "5000" : "0"},
                                                                {"currentSymbolAmount", "0"},
                                                                {"c2cStatus", "1"},
                                                                {"depositStatus", alice ? "1" : "0"}});
            },
            true);
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override {
        exchange.stop();
        UserAuthInfo::shared().kycRight.reset();
    }
    static void logInAs(const std::string& token) {
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(token), "token"));
    }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange, so it has to stay declared after it: members are initialised in order
    // of declaration.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
};

TEST_F(KycAllowance, WithoutACoinNoSymbolIsSentAndWithoutALoginNothingIs) {
    int handed = 0;
    const auto count = [&handed](const EXKycUserWithdrawAmountInfo&) { ++handed; };
    EXAuthenticManagerTool::getKycRightInfo(std::nullopt, count);
    // Gives a request sent by mistake the time to reach the server; without this the zero below
    // would prove nothing.
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(UserAuthInfo::shared().kycRight);

    logInAs("alice");
    EXAuthenticManagerTool::getKycRightInfo(std::nullopt, count);
    ASSERT_TRUE(RunLoop::runUntil([&] { return handed == 1; }, testsupport::kWait));
    const auto sent = api->lastRequest("sumsub/get_equity");
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->params.as_object().contains("symbol"));
    ASSERT_TRUE(UserAuthInfo::shared().kycRight);
    EXPECT_TRUE(UserAuthInfo::shared().kycRight->allowsDeposit());

    EXAuthenticManagerTool::getKycRightInfo("USDT", count);
    ASSERT_TRUE(RunLoop::runUntil([&] { return handed == 2; }, testsupport::kWait));
    EXPECT_EQ(api->lastRequest("sumsub/get_equity")->textParam("symbol"), "USDT");
}

// A slow reply asked for by one session lands after another has begun: it
// is neither kept nor handed on, so the next user never sees it.
TEST_F(KycAllowance, AReplyForASessionThatEndedMeanwhileIsDropped) {
    logInAs("alice");
    // The delay keeps alice's reply out long enough for the login to change. The request must have
    // reached the server before the delay is lifted and bob logs in, otherwise it would no longer
    // be the slow request of an ended session.
    server.setDelay(0.5, "sumsub/get_equity");
    int handed = 0;
    EXAuthenticManagerTool::getKycRightInfo(std::nullopt, [&handed](const EXKycUserWithdrawAmountInfo&) { ++handed; });
    ASSERT_TRUE(RunLoop::runUntil([&] { return server.requestCount() == 1; }, testsupport::kWait));
    server.resetFaults();
    logInAs("bob");
    ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount("sumsub/get_equity") == 1; }, testsupport::kWait));
    // Lets the late reply travel back to the tool. Checked any sooner, handed could be 0 merely
    // because the reply was still on its way.
    RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(UserAuthInfo::shared().kycRight);

    // The dropped reply must not block the next request: bob's own call is answered, and its
    // depositStatus of "0" gives a right that refuses deposits.
    EXAuthenticManagerTool::getKycRightInfo(std::nullopt, [&handed](const EXKycUserWithdrawAmountInfo&) { ++handed; });
    ASSERT_TRUE(RunLoop::runUntil([&] { return handed == 1; }, testsupport::kWait));
    ASSERT_TRUE(UserAuthInfo::shared().kycRight);
    EXPECT_FALSE(UserAuthInfo::shared().kycRight->allowsDeposit()) << "bob's own allowance";
}

}  // namespace
