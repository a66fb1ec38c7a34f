#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// A page of the local server with its title.
ExchangeSim::Reply htmlPage(const std::string& title) {
    // The title is placed in the HTML unescaped, so it must hold no markup. It is the text the bar
    // is expected to show.
    ExchangeSim::Reply reply;
    reply.contentType = "text/html";
    reply.body = "<html><head><title>" + title + "</title></head></html>";
    return reply;
}

class CountingLogins final : public QuietBusinessToolsUI {
public:
    // Keeps the kind of each form asked for, so a test can check which form it was as well as how
    // many.
    std::vector<EXLoginForm> forms;
    void presentLoginForm(EXLoginForm form, std::function<void()> presented) override {
        forms.push_back(form);
        presented();
    }
};

// One web page screen pushed over a root, on a local server that is the
// exchange's own address.
class WebPageScreen : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("webpagescreen");
        platform::DeviceStandIns::reset();
        server.registerEndpoint("/first", [](const ExchangeSim::Request&) { return htmlPage("First page"); });
        server.registerEndpoint("/second", [](const ExchangeSim::Request&) { return htmlPage("Second page"); });
        // Skipping the first character drops the slash, so "/links" is served with the title
        // "links". The lambda copies a pointer to a string literal, which stays valid after the
        // loop.
        for (const char* path : {"/links", "/window", "/login", "/mail", "/command"})
            server.registerEndpoint(path, [path](const ExchangeSim::Request&) { return htmlPage(path + 1); });
        ASSERT_TRUE(server.start());
        // This makes pages from the local server count as the exchange's, which the command scheme
        // test relies on.
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        RunLoop::advance(0.5);
    }
    void TearDown() override {
        // The window goes before the server, and the loop runs in between, so loads still under
        // way can end while the server answers.
        window.reset();
        RunLoop::advance(2);
        server.stop();
        platform::DeviceStandIns::reset();
    }

    // The screen with the address loaded and pushed, once its page is in.
    std::shared_ptr<WebVC> open(const std::string& address, const std::string& title = {}) {
        // The own title is set before the load, so it is known by the time the page's title
        // arrives.
        auto page = WebVC::create();
        page->customTitle = title;
        page->loadUrl(address);
        nav->pushViewController(page, false);
        waitForPage(*page);
        return page;
    }
    void waitForPage(WebVC& page) {
        // The load must already have begun, because a view that is not loading satisfies the
        // condition at once. The half second after it leaves time for the title and the progress
        // bar to settle, and the layout pass puts the bar's views in place.
        EXPECT_TRUE(RunLoop::runUntil([&] { return !page.webView()->isLoading(); }, testsupport::kWait));
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
    }
    // The page's link to `address` followed in its main frame.
    static void follow(WebVC& page, const std::string& address) {
        // The address may be a path on the same server, such as "/second", or a full address with
        // another scheme.
        testsupport::FakePage::of(*page.webView())->follow(address);
    }
    static std::string barTitle(WebVC& page) { return page.navCustomView()->middleTitle()->text(); }

    ExchangeSim::Server server;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
    // Declared before the scope that installs it, so it is still held when that scope is taken
    // down.
    std::shared_ptr<CountingLogins> logins = std::make_shared<CountingLogins>();
    ScopedBusinessToolsUI loginsScope{logins};
};

}  // namespace

TEST_F(WebPageScreen, ThePagesTitleShowsUnlessTheScreenHasItsOwnAndTheProgressGoesWithTheLoad) {
    auto page = open(server.httpUrl("/first"));
    EXPECT_EQ(barTitle(*page), "First page");
    EXPECT_TRUE(page->progressView()->isHidden());
    // A finished load hides the bar at full progress and does not set it back to zero.
    EXPECT_EQ(page->progressView()->progress(), 1.0f);
    EXPECT_TRUE(page->closeBtn()->isHidden()) << "no history yet";

    // The same page is loaded, so only the screen's own title can make the difference.
    auto titled = open(server.httpUrl("/first"), "Notices");
    EXPECT_EQ(barTitle(*titled), "Notices");
}

// A link followed in the page leaves history: the bar's back button goes
// back in it while the close button shows, and only leaves the screen
// when there is none; the close button leaves at once.
TEST_F(WebPageScreen, BackGoesThroughThePagesHistoryAndCloseLeaves) {
    auto page = open(server.httpUrl("/links"));
    // Following a link creates the history entry that the back and close buttons depend on.
    follow(*page, "/second");
    waitForPage(*page);
    EXPECT_EQ(barTitle(*page), "Second page");
    EXPECT_FALSE(page->closeBtn()->isHidden());

    // Sends the event a real tap would, so the button's own handler runs.
    page->navCustomView()->popBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    waitForPage(*page);
    EXPECT_EQ(barTitle(*page), "links");
    EXPECT_EQ(nav->topViewController(), page) << "back went back in the page";
    EXPECT_TRUE(page->closeBtn()->isHidden());

    RunLoop::advance(1);  // the back button takes one tap a second
    page->navCustomView()->popBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    // The second tap finds the page without history and therefore takes the screen off the stack.
    EXPECT_NE(nav->topViewController(), page) << "no history left: the screen went";

    auto other = open(server.httpUrl("/links"));
    follow(*other, "/second");
    waitForPage(*other);
    int closed = 0;
    // While a close block is set, it takes the place of leaving, and the screen must still be on
    // top after the tap.
    other->closeBlock = [&] { ++closed; };
    other->closeBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(closed, 1) << "the close block instead of leaving";
    EXPECT_EQ(nav->topViewController(), other);
    other->closeBlock = nullptr;
    // The page still has "/second" in its history here; back would have returned to "/links", but
    // close leaves the screen regardless.
    other->closeBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_NE(nav->topViewController(), other);
}

TEST_F(WebPageScreen, ANewWindowOpensInThisPage) {
    auto page = open(server.httpUrl("/window"));
    // The page asks for a new window, and its address must load in the view that asked.
    testsupport::FakePage::of(*page->webView())->openWindow("/second");
    waitForPage(*page);
    EXPECT_EQ(barTitle(*page), "Second page");
    // Two screens are the root and this page.
    EXPECT_EQ(nav->viewControllers().size(), 2u) << "no second screen";
}

TEST_F(WebPageScreen, TheAddressesBarOptionsChangeOnlyForTheirOwnValues) {
    struct Row {
        const char* query;
        bool transparent;
        std::string title;
    };
    // Values are compared exactly, so "Transparent" and "true" change nothing. The last row shows
    // that both options are read from one query: a 0 leaves the title visible while the bar still
    // turns transparent.
    const std::vector<Row> rows = {
        {"?navi_style=transparent", true, "First page"},
        {"?navi_style=Transparent", false, "First page"},
        {"?navi_style=dark", false, "First page"},
        {"?navi_titleHide=1", false, ""},
        {"?navi_titleHide=true", false, "First page"},
        {"?navi_titleHide=0&navi_style=transparent", true, "First page"},
    };
    for (const auto& row : rows) {
        auto page = open(server.httpUrl(std::string("/first") + row.query));
        const auto& bar = *page->navCustomView();
        // A bar without any background colour counts as not transparent, and the check before the
        // dereference covers that case.
        EXPECT_EQ(bar.backgroundColor() && bar.backgroundColor()->isEqual(*platform::UIColor::clearColor()),
                  row.transparent)
            << row.query;
        EXPECT_EQ(barTitle(*page), row.title) << row.query;
    }
    // The colour is six hex digits without "#", red first and blue last.
    auto coloured = open(server.httpUrl("/first?color=1A2B3C"));
    ASSERT_TRUE(coloured->webView()->backgroundColor());
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(coloured->webView()->backgroundColor()->getRed(&r, &g, &b, &a));
    // Components run from 0 to 1, so they are scaled by 255: 0x1A is 26 and 0x3C is 60. Half a
    // step of tolerance absorbs the rounding.
    EXPECT_NEAR(r * 255, 0x1A, 0.5);
    EXPECT_NEAR(b * 255, 0x3C, 0.5);
}

TEST_F(WebPageScreen, APageAsksForTheLoginAndALoginReloadsIt) {
    auto page = open(server.httpUrl("/login"));
    // The page's script asks for the login by sending this text to the handler named "jsHandler".
    testsupport::FakePage::of(*page->webView())->post("jsHandler", platform::Value("WebLogin"));
    RunLoop::advance(0.5);
    ASSERT_EQ(logins->forms.size(), 1u);
    EXPECT_EQ(logins->forms[0], EXLoginForm::login) << "the login screen at once";
    // Taken before the reload, so the address can be compared with the one the reload composes.
    const auto first = page->lastRequest();
    platform::NotificationCenter::defaultCenter().post(BusinessTools::kLoginSuccess);
    // The loop has not run since the notification was posted, so the reload must begin while it is
    // being delivered.
    EXPECT_TRUE(page->webView()->isLoading()) << "reloading";
    waitForPage(*page);
    // The address is the same as before, which shows that the suffix was not added a second time.
    EXPECT_EQ(page->urlStr, first->url);

    platform::NotificationCenter::defaultCenter().post(WebVC::kCancelLoginNotification);
    RunLoop::advance(1);
    EXPECT_NE(nav->topViewController(), page) << "a cancelled login closes the page";
}

// Another scheme opens only after the user confirms, and the program's own
// command scheme only from the exchange's own page.
TEST_F(WebPageScreen, OtherSchemesOpenOutsideOnlyAfterTheUserConfirms) {
    auto page = open(server.httpUrl("/mail"));
    // Not an address the web view can show, so following it must lead to a question instead of a
    // load.
    follow(*page, "mailto:help@exchange.invalid");
    RunLoop::advance(0.5);
    // Searches the views of all windows, depth first, so the alert is found wherever it was
    // placed. Returns null when none is showing, which the last check of this test uses.
    auto alert = [&]() -> std::shared_ptr<EXNormalAlert> {
        for (const auto& w : platform::UIApplication::shared().windows()) {
            // A std::function, because the lambda has to call itself and cannot name itself
            // otherwise.
            std::function<std::shared_ptr<EXNormalAlert>(const platform::UIView&)> find =
                [&](const platform::UIView& v) -> std::shared_ptr<EXNormalAlert> {
                for (const auto& sub : v.subviews()) {
                    if (auto a = std::dynamic_pointer_cast<EXNormalAlert>(sub)) return a;
                    if (auto a = find(*sub)) return a;
                }
                return nullptr;
            };
            if (auto a = find(*w)) return a;
        }
        return nullptr;
    };
    auto asked = alert();
    ASSERT_TRUE(asked) << "the user is asked first";
    // Nothing may be opened while the question is still unanswered.
    EXPECT_TRUE(platform::DeviceStandIns::shared().openedURLs.empty());
    asked->positiveBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs, std::vector<std::string>{"mailto:help@exchange.invalid"});
    EXPECT_EQ(page->webView()->url(), page->urlStr) << "the page stays";

    // The command scheme: from the exchange's page it asks; from a page of
    // another host it never does.
    auto own = open(server.httpUrl("/command"));
    // The page comes from the exchange's own host, so the question appears; nothing is opened
    // before it is answered.
    follow(*own, "vorrelCommand://commonJump?action=web");
    RunLoop::advance(0.5);
    auto ownAlert = alert();
    ASSERT_TRUE(ownAlert);
    ownAlert->passiveBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    // The one entry is the mail address from before, so the cancelled command added none.
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs.size(), 1u) << "cancelled";

    // The same server, port and path under another host name, so the host alone makes this an
    // outside page.
    auto outside = open("http://localhost:" + std::to_string(server.port()) + "/command");
    follow(*outside, "vorrelCommand://commonJump?action=web");
    RunLoop::advance(0.5);
    // This holds only because the earlier alerts were answered and have gone; one still on screen
    // would be found here.
    EXPECT_FALSE(alert()) << "never from an outside page";
}

}  // namespace Tradehall
