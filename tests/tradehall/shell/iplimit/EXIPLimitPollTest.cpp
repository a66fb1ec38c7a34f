/*
 * Runs the region limit poll against a simulated exchange and checks when it asks and when the
 * user sees a notice. The fixture starts the exchange, points the application's host at it and
 * installs a network UI that records each message before showing it. The first test moves the run
 * loop's clock from poll to poll, while the second hands replies straight to the shared manager.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"
#include "tradehall/shell/iplimit/EXIPLimitPoll.hpp"

using namespace Tradehall;

namespace {

class IPLimitPoll : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // A failed start stops the setup here, and the test body is then not run.
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        shell = simtest::held(exchange.shell());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override {
        // A test may end with its notice still up, so it is closed and settled before the exchange
        // stops and the base fixture goes.
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        exchange.stop();
        PresenterFixture::TearDown();
    }
    // One tick of the poll and its reply.
    void tick(std::uint64_t expectedPolls) {
        // Advancing the clock makes the poll due, but the request still has to reach the exchange,
        // hence the wait below. expectedPolls is the running total, not the number for this call.
        platform::RunLoop::advance(EXIPLimitManger::kPollInterval);
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return shell->limitPolls() >= expectedPolls; }, 10));
        platform::RunLoop::runUntilQuiet(0.2);  // the reply reaches the main queue
    }

    // Shows the program's notice and notes each message it was asked to show.
    struct NoticeWatcher : nettest::ForwardingNetworkUI {
        std::vector<std::string> shown;
        void showLimitAlert(const std::string& msg) override {
            shown.push_back(msg);
            showLimitUserAlert(msg);
        }
    };
    // Declaration order matters: shownMessages refers into notices and server into exchange, so
    // each must follow the member it refers to.
    nettest::ScopedWatcher<NoticeWatcher> notices{std::make_shared<NoticeWatcher>()};
    std::vector<std::string>& shownMessages = notices->shown;
    ExchangeSim::Exchange exchange{
        {.seed = 6, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
};

}  // namespace

TEST_F(IPLimitPoll, PollsEveryFiveSecondsAndShowsTheNoticeOnceWhenRestricted) {
    EXIPLimitManger::shared().start();
    // start() does not ask at once; the first poll comes only after a full interval, so 4.9
    // seconds is still too early.
    platform::RunLoop::advance(4.9);
    EXPECT_EQ(shell->limitPolls(), 0u);
    tick(1);
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_FALSE(EXIPLimitManger::shared().alertShow());

    shell->setLimited(true, "Not available in your region");
    // Both of these polls get a restricted reply, yet one message is expected, because a notice
    // already showing holds back the next.
    tick(2);
    tick(3);
    EXPECT_EQ(shownMessages, std::vector<std::string>{"Not available in your region"});
    EXPECT_TRUE(EXIPLimitManger::shared().alertShow());
    settle();
    EXPECT_TRUE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(IPLimitPoll, RestrictedReplyWithoutTextMessageShowsNothingAndKeepsTheFlagClear) {
    // The first reply has no msg and the second has a number in its place; neither may show a
    // notice or set the flag.
    EXIPLimitManger::shared().showLimitAlert(platform::Value(platform::Value::Object{}));
    EXIPLimitManger::shared().showLimitAlert(
        platform::Value(platform::Value::Object{{"code", platform::Value("109109")}, {"msg", platform::Value(3.0)}}));
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_FALSE(EXIPLimitManger::shared().alertShow());
    // A proper text still gets through afterwards, so the bad replies have not blocked later ones.
    EXIPLimitManger::shared().showLimitAlert(platform::Value(platform::Value::Object{{"msg", platform::Value("m")}}));
    EXPECT_EQ(shownMessages, std::vector<std::string>{"m"});
}
