/*
 * Checks that the gesture unlock lets one pattern out at a time and becomes free again after a
 * refusal or a lost reply. One model goes through both cases and then a last unlock, so a state
 * left busy by one would stop the next. The exchange's request count is set beside the model's own
 * return values and callbacks.
 */
#include "tradehall/security/GestureValidationVM.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetError.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

constexpr const char* kUnlock = "app-auth/user/hand_login";

class GestureValidationVm : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("gesturevm");
        ASSERT_TRUE(exchange.start());
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
};

// The exchange counts the wrong patterns, so a pattern drawn while one is
// out must not reach it: it is refused here and sends nothing. Whatever the
// answer, a refusal or a lost reply, the next pattern goes again.
TEST_F(GestureValidationVm, APatternDrawnWhileOneIsOutSendsNothingAndAnyAnswerFreesTheNext) {
    struct Case {
        const char* name;
        bool lost;
        std::optional<int> code;  // the exchange's refusal, none for a reply that never came
    };
    // The lost reply comes last, so that the unlock after the loop is the one that follows it.
    const std::vector<Case> cases = {
        {"refused: no quick login for the token", false, 108001},
        {"the reply never came", true, std::nullopt},
    };
    auto vm = std::make_shared<GestureValidationVM>();
    for (const auto& c : cases) {
        const auto before = exchange.api().requestCount(kUnlock);
        // The delay holds the first pattern at the exchange while the second is drawn.
        exchange.server().setDelay(1, kUnlock);
        if (c.lost) exchange.script({.path = kUnlock, .dropReply = true});
        int accepted = 0;
        std::vector<std::optional<int>> refusals;
        const auto onAccepted = [&](const EXLoginSuccessEntity&) { ++accepted; };
        const auto onRefused = [&](const rx::Error& error) {
            // Only an answer from the exchange carries a code; a reply that never came gives an
            // error without one, recorded as none.
            const auto* server = serverError(error);
            refusals.push_back(server ? std::optional<int>(server->code) : std::nullopt);
        };
        ASSERT_TRUE(vm->unlock("qt-unknown", "12369", onAccepted, onRefused)) << c.name;
        EXPECT_TRUE(vm->unlocking()) << c.name;
        // A pattern refused here returns false and calls neither callback, which is why a single
        // refusal is expected further down.
        EXPECT_FALSE(vm->unlock("qt-unknown", "12369", onAccepted, onRefused)) << c.name;
        // The wait is long because a dropped reply is reported only once the request is given up.
        ASSERT_TRUE(RunLoop::runUntil([&] { return !refusals.empty(); }, 120)) << c.name;
        exchange.server().setDelay(0, kUnlock);
        // Runs on past the first outcome, so that a second request or a second callback would show
        // up in the counts.
        RunLoop::runFor(2);
        EXPECT_EQ(exchange.api().requestCount(kUnlock), before + 1) << c.name << ": the second pattern sent nothing";
        EXPECT_EQ(accepted, 0) << c.name;
        ASSERT_EQ(refusals.size(), 1u) << c.name;
        EXPECT_EQ(refusals.front(), c.code) << c.name;
        EXPECT_FALSE(vm->unlocking()) << c.name;
    }
    std::optional<int> last;
    // An error without a server code is stored as 0, so the wait ends on it too and the comparison
    // below fails with a value instead of a timeout.
    EXPECT_TRUE(vm->unlock(
        "qt-unknown", "12369", [](const EXLoginSuccessEntity&) {},
        [&](const rx::Error& error) { last = serverError(error) ? serverError(error)->code : 0; }));
    ASSERT_TRUE(RunLoop::runUntil([&] { return last.has_value(); }, testsupport::kWait));
    EXPECT_EQ(*last, 108001) << "after a lost reply the next pattern reaches the exchange";
}

}  // namespace
}  // namespace Tradehall
