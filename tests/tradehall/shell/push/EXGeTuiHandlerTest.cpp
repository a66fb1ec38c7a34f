/*
 * Checks how pushes are handled, from arrival to the screen they open, and how the device's push
 * id is sent to the server. The fixture builds a window with a navigation stack and installs the
 * handler; tests then inject pushes and look at the top screen, badge and stored task id. The
 * client id test needs no window and runs against a simulated exchange. The handler and
 * application are shared objects, so state left by one step has to be cleared before the next.
 */
#include <gtest/gtest.h>

#include "swap/markets/EXSwapKLineDetailVC.hpp"

#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/push/EXGeTuiHandler.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;
using platform::Value;

// The contractId of 7 must come back as the instrument id of the screen that opens.
const char* const kDetailLink = "trovane://home/slContract/detail?contractId=7";

// Serializes the payload to text, because the handler takes JSON in a string and not a nested
// object.
std::string payloadWith(const std::string& url) {
    return platform::json::serialize(Value(Value::Object{{"title", "Filled"}, {"message", "m"}, {"url", url}}));
}

class PushHandling : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("pushhandling");
        router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        RunLoop::advance(0.5);
        // Installed last, once the router and the visible navigation stack are ready to act on a
        // link.
        EXGeTuiHandler::install();
    }
    void TearDown() override {
        // The window is let go before the application is reset, and the extra second lets pending
        // work finish.
        window.reset();
        platform::UIApplication::shared().reset();
        RunLoop::advance(1);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
};

}  // namespace

// Only a tap that brings the program to the front routes its link; the task
// id is the "_gmid_" text up to its first ":", kept until a text payload is
// handled; the badge goes in every case.
TEST_F(PushHandling, ATapFromOutsideRoutesItsLinkAndEveryTapClearsTheBadge) {
    struct Row {
        const char* what;
        Value userInfo;
        bool fromBackground;
        bool routes;
        std::string taskId;
    };
    // "task-1:msg" is cut to "task-1" and then cleared, because its text payload is handled. "{not
    // json" is text too, so it clears "task-5" although nothing can be routed. A payload given as
    // an object is not handled, so "task-4" stays.
    const std::vector<Row> rows = {
        {"from outside", Value(Value::Object{{"_gmid_", "task-1:msg"}, {"payload", payloadWith(kDetailLink)}}), true,
         true, ""},
        {"while in front", Value(Value::Object{{"_gmid_", "task-2:msg"}, {"payload", payloadWith(kDetailLink)}}), false,
         false, "task-2"},
        {"an id without \":\"", Value(Value::Object{{"_gmid_", "task-3"}}), false, false, "task-3"},
        {"a payload that is no text",
         Value(Value::Object{{"_gmid_", "task-4:x"}, {"payload", Value(Value::Object{{"url", kDetailLink}})}}), true,
         false, "task-4"},
        {"a payload that is no JSON", Value(Value::Object{{"_gmid_", "task-5:x"}, {"payload", "{not json"}}), true,
         false, ""},
        {"an empty link", Value(Value::Object{{"payload", payloadWith("")}}), true, false, ""},
        {"no information at all", Value(), true, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The first row opens a detail screen; left on the stack, it would look like a route made
        // by the later rows.
        nav->popToRootViewControllerAnimated(false);
        RunLoop::advance(1);
        auto handler = EXGeTuiHandler::shared();
        // The last two rows carry no id and expect an empty one, so nothing may remain from an
        // earlier row.
        handler->taskId.clear();
        auto& app = platform::UIApplication::shared();
        // Starts above zero so that the later check for 0 proves the badge was cleared.
        app.setApplicationIconBadgeNumber(5);
        // Must come before the push, because the handler routes only when the tap finds the
        // program in the background.
        if (row.fromBackground) app.enterBackground();
        // The second argument is true for a push that was tapped and false for one that merely
        // arrives.
        platform::DeviceStandIns::injectPush(row.userInfo, true);
        RunLoop::advance(1);
        EXPECT_EQ(app.applicationState(), platform::UIApplicationState::active);
        EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
        EXPECT_EQ(handler->taskId, row.taskId);
        // The cast gives null when any other screen is on top, so a null result means nothing was
        // routed.
        auto detail = std::dynamic_pointer_cast<Swap::EXSwapKLineDetailVC>(nav->topViewController());
        EXPECT_EQ(detail != nullptr, row.routes);
        if (detail) {
            EXPECT_EQ(detail->itemModel()->instrument_id, 7);
        }
    }
}

TEST_F(PushHandling, ANotificationInFrontShowsWithBannerSoundAndBadge) {
    // Starts the shared record afresh, so the list compared below holds this push alone.
    platform::DeviceStandIns::reset();
    platform::DeviceStandIns::injectPush(Value(Value::Object{{"payload", payloadWith(kDetailLink)}}), false);
    RunLoop::advance(1);
    // A single entry of 7, which is 1 + 2 + 4, means one presentation with three options set.
    EXPECT_EQ(platform::DeviceStandIns::shared().presentedOptions, std::vector<unsigned>{7u});
    EXPECT_FALSE(std::dynamic_pointer_cast<Swap::EXSwapKLineDetailVC>(nav->topViewController()))
        << "showing routes nothing";
}

TEST_F(PushHandling, ThePermissionIsAnsweredLaterAndOnlyAuthorizedCounts) {
    using S = platform::UNAuthorizationStatus;
    for (const auto status : {S::authorized, S::denied, S::notDetermined, S::provisional, S::ephemeral}) {
        platform::DeviceStandIns::shared().pushAuthorization = status;
        // An optional separates "not answered yet" from "answered no", which a plain bool could
        // not.
        std::optional<bool> allowed;
        EXGeTuiHandler::shared()->isNotificationAuthorized([&](bool yes) { allowed = yes; });
        EXPECT_FALSE(allowed) << "the caller is never held up";
        RunLoop::advance(0.1);
        ASSERT_TRUE(allowed);
        // Provisional and ephemeral permission count as no, just like denied and undetermined.
        EXPECT_EQ(*allowed, status == S::authorized) << static_cast<int>(status);
    }
    platform::DeviceStandIns::reset();
}

TEST(PushClientId, GoesUpOnlyWithAnIdAndALogin) {
    storetest::freshDataFolder("pushcid");
    ExchangeSim::Exchange exchange{{.seed = 1}};
    ASSERT_TRUE(exchange.start());
    EXNetworkDoctor::shared()->appApihost = exchange.httpUrl("/");
    // The same token is stored as the login further down, so the exchange can file the id under
    // it.
    exchange.api().setValidToken("carol");
    auto handler = EXGeTuiHandler::shared();
    // Asks the exchange for the count at each call, so every check sees the current number.
    const auto sent = [&] { return exchange.api().requestCount("appPush/saveAppPushDevice"); };

    // The two conditions are missing in turn: first an id without a login, then a login without an
    // id.
    handler->cid = "cid-9";
    handler->bindCid();  // logged out
    ASSERT_TRUE(XUserDefault::setObject(Value(std::string("carol")), "token"));
    handler->cid.clear();
    handler->bindCid();  // no id
    // A request would arrive a little later, so the zero below means something only after this
    // wait.
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(sent(), 0u);

    handler->cid = "cid-9";
    handler->bindCid();
    ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.webPages().cidOf("carol").has_value(); }, testsupport::kWait));
    EXPECT_EQ(exchange.webPages().cidOf("carol"), "cid-9");
    // One request in total, so the two earlier calls were dropped and not saved up until the
    // login.
    EXPECT_EQ(sent(), 1u);
    exchange.stop();
}

}  // namespace Tradehall
