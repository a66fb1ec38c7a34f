/*
 * Checks that a real-name form and a game authorisation each keep a single request out at a time
 * and can be sent again after a refusal. Both run through the same steps against a scripted
 * exchange, which refuses the first request and delays the next. The server's request counts show
 * what really went out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/account/identity/EXIdentityVm.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

class IdentityVm : public nettest::ScriptedExchangeTest {
protected:
    IdentityVm() : ScriptedExchangeTest("identityvm") {}
};

// The form's submission and the game's authorisation go once however often
// they are tapped while out; a refusal frees them for the next tap, and
// only an answer that came runs what follows it.
TEST_F(IdentityVm, ASecondSendWhileOneIsOutGoesNowhereAndARefusalFreesIt) {
    auto form = EXRealNameTwoVm::create();
    auto game = EXGameAuthorVm::create();
    int refusals = 0;
    int accepted = 0;
    // One sender under test. send tells whether a request was started, and refusalsHeard is 0 for
    // the game because its call takes no callback for a refusal.
    struct Row {
        const char* path;
        std::function<bool()> send;
        std::function<bool()> busy;
        int refusalsHeard;
    };
    const std::vector<Row> rows = {
        {"user/v4/auth_realname",
         [&] {
             return form->submit(
                 EXRealNameTwoEntity{}, [&] { ++accepted; }, [&] { ++refusals; });
         },
         [&] { return form->submitting(); }, 1},
        {"game/appplay", [&] { return game->author("7", "token", [&] { ++accepted; }); },
         [&] { return game->authorising(); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        exchange.resetFaults();
        accepted = 0;
        refusals = 0;
        // Counts are compared with this starting figure and not with fixed totals.
        const auto sent = api->requestCount(row.path);
        exchange.script({.path = row.path, .code = "10001", .msg = "Refused"});
        exchange.script({.path = row.path, .delay = 1.0});
        ASSERT_TRUE(row.send());
        // The run loop has not turned since the first send, so its answer cannot have arrived yet.
        EXPECT_FALSE(row.send());
        EXPECT_TRUE(row.busy());
        ASSERT_TRUE(RunLoop::runUntil([&] { return !row.busy(); }, testsupport::kWait));
        // Counted only after the answer, when a second request sent by mistake would have shown up
        // as well.
        EXPECT_EQ(api->requestCount(row.path), sent + 1);
        EXPECT_EQ(accepted, 0);
        EXPECT_EQ(refusals, row.refusalsHeard);

        ASSERT_TRUE(row.send()) << "a refusal frees the next tap";
        EXPECT_TRUE(row.busy());
        // Two seconds outlast the scripted delay of 1.0, so this row's answer is in before the
        // next row resets the counters.
        RunLoop::runFor(2);
        EXPECT_EQ(api->requestCount(row.path), sent + 2);
    }
}

}  // namespace
