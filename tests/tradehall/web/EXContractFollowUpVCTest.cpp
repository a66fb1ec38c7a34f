/*
 * Runs the copy trading tab against a local HTTP server and a fake web page, with the main run
 * loop advanced by hand. The fixture logs in, starts the server, points the app's addresses at it
 * and shows the tab inside a navigation controller. The server logs each request with its cookies,
 * so tests can check what was sent as well as what is on screen. Two tests need no server: one
 * compares page keys, the other asks the tab bar whether the tab may be selected.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/web/EXContractFollowUpVC.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The title is the part that matters: the tests wait for it and read it to tell the pages apart.
ExchangeSim::Reply followPage(const std::string& title) {
    ExchangeSim::Reply reply;
    reply.contentType = "text/html";
    reply.body = "<html><head><title>" + title + "</title></head></html>";
    return reply;
}

class CopyTradingPage : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("copytrading");
        // The token is stored before the tab is created, so the page's first load already belongs
        // to a logged-in user. Its value comes back in the cookie check further down.
        ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok-c")), "token"));
        // The log is guarded because handlers may run on the server's threads while the test reads
        // it. Each entry has the form "path?query cookie=...", which the test later splits at "
        // cookie=".
        server.registerEndpoint("/follow", [this](const ExchangeSim::Request& r) {
            std::lock_guard lock(mutex);
            seen.push_back(r.path + "?" + r.query + " cookie=" + r.header("cookie"));
            return followPage("Copy trading page");
        });
        for (const char* path : {"/banner", "/trader"}) {
            // The path is captured by value, since the handler outlives this loop round.
            server.registerEndpoint(path, [this, path](const ExchangeSim::Request& r) {
                std::lock_guard lock(mutex);
                seen.push_back(r.path + "?" + r.query + " cookie=" + r.header("cookie"));
                return followPage(std::string(path) == "/banner" ? "Banner" : "Trader");
            });
        }
        // The server starts before its address is asked for, and both app addresses are set before
        // the tab is created and begins to load.
        ASSERT_TRUE(server.start());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        EXAppConfigManager::shared()->followPageUrl = server.httpUrl("/follow");
        window = platform::UIWindow::create({0, 0, 375, 812});
        tab = EXContractFollowUpVC::create();
        nav = NavController::create(tab);
        window->setRootViewController(nav);
        // Nothing of the main queue has run: the page's reply has not landed.
        window->makeKeyAndVisible();
    }
    // The window goes first and the loop runs on for a while, so that work still queued finishes
    // while the server answers. The server is stopped last.
    void TearDown() override {
        window.reset();
        RunLoop::advance(2);
        server.stop();
    }
    // After the condition holds, the loop runs another half second. A page pushed by mistake would
    // show up in that time, which gives the checks that nothing else happened their weight.
    bool waitFor(const std::function<bool()>& done) {
        const bool ok = RunLoop::runUntil(done, testsupport::kWait);
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
        return ok;
    }
    // Returns a copy taken under the lock, so the caller can read it while more requests arrive.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex);
        return seen;
    }

    // The handlers use the mutex and the log declared below, which are destroyed before the
    // server, so TearDown has to stop it explicitly.
    ExchangeSim::Server server;
    std::mutex mutex;
    std::vector<std::string> seen;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXContractFollowUpVC> tab;
    std::shared_ptr<NavController> nav;
};

}  // namespace

TEST(CopyTradingPageKey, TheSamePageWhateverItsSchemeOrItsSlashBeforeTheQuery) {
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    // The key is the text after the first "//" up to the next one, with a slash before the query
    // dropped. The scheme falls away, while the path and the query still count.
    const std::vector<Row> rows = {
        {"https://ex.invalid/copy/?a=1", "https://ex.invalid/copy?a=1", true},
        {"https://ex.invalid/copy?a=1", "https://ex.invalid/copy/?a=1", true},
        {"http://ex.invalid/copy?a=1", "https://ex.invalid/copy?a=1", true},
        {"https://ex.invalid/copy?a=1", "https://ex.invalid/copy?a=2", false},
        {"https://ex.invalid/copy?a=1", "https://ex.invalid/trader?a=1", false},
        // Up to the next "//" only.
        {"https://ex.invalid/a//x", "https://ex.invalid/a//y", true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EXContractFollowUpVC::pageKey(row.a) == EXContractFollowUpVC::pageKey(row.b), row.same)
            << row.a << " " << row.b;
    // An address without "//" has nothing to build a key from and gives an empty one.
    EXPECT_EQ(EXContractFollowUpVC::pageKey("about:blank"), "");
}

// The page stays in place: its own inner frame loads inside it, while a
// link to another address opens a new page over it, as the page asked for
// it, with a data store of its own that its going wipes.
TEST_F(CopyTradingPage, ALinkElsewhereOpensAPageOfItsOwnOverIt) {
    // Until the page has loaded, the bar shows the app's own title; afterwards it takes the page's
    // title.
    EXPECT_EQ(tab->navCustomView()->middleTitle()->text(), LanguageTools::getString("other_4"));
    EXPECT_TRUE(tab->navCustomView()->popBtn()->isHidden());
    // Both conditions are needed: before the load starts the page is not loading either, but its
    // title is still empty.
    ASSERT_TRUE(waitFor([&] { return !tab->webView()->isLoading() && !tab->webView()->title().empty(); }));
    auto& page = *testsupport::FakePage::of(*tab->webView());
    page.loadFrame("/banner");
    ASSERT_TRUE(waitFor([&] { return page.frames().size() == 1; }));
    EXPECT_EQ(tab->isCopyContract, 1);
    EXPECT_EQ(tab->navCustomView()->middleTitle()->text(), "Copy trading page");
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "a frame of the page is no page of its own";
    EXPECT_EQ(tab->urlStr, WebVC::composeAddress(server.httpUrl("/follow")));

    page.follow("/trader?id=7");
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 2; }));
    auto pushed = std::dynamic_pointer_cast<EXContractFollowPushedVC>(nav->topViewController());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->isCopyContract, 1);
    ASSERT_TRUE(waitFor([&] { return pushed->webView()->title() == "Trader"; }));
    // Following the link must not move the page underneath, or going back would land on the trader
    // page.
    EXPECT_EQ(tab->webView()->url(), tab->urlStr) << "the tab stayed on its page";
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    // Unchanged: no suffix; the login only from its own store's host cookies.
    EXPECT_EQ(sent.back().substr(0, sent.back().find(" cookie=")), "/trader?id=7");
    EXPECT_NE(sent.back().find("exchange-token=tok-c"), std::string::npos) << sent.back();

    // The store is held on its own, so that it can still be inspected once the page that used it
    // is gone.
    const auto own = pushed->webView()->configuration().websiteDataStore;
    EXPECT_FALSE(own->isPersistent());
    EXPECT_NE(own, tab->webView()->configuration().websiteDataStore);
    // The count is kept for comparison after the page closes. It must not be zero, or an unchanged
    // count would prove nothing; the same goes for the pushed page's own cookies.
    const auto shared = platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore()->all().size();
    ASSERT_GT(shared, 0u);
    ASSERT_FALSE(own->httpCookieStore()->all().empty());
    nav->popViewControllerAnimated(false);
    // The test's own reference would keep the page alive after the pop. With it dropped the page
    // can go, and the loop then gets time for the wipe to run.
    pushed.reset();
    RunLoop::advance(1);
    EXPECT_TRUE(own->httpCookieStore()->all().empty()) << "its going wiped its own store";
    EXPECT_EQ(platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore()->all().size(), shared)
        << "closing it wiped no other page's cookies";
}

TEST(CopyTradingTab, TheTabBarLetsOnlyALoggedInUserOntoIt) {
    storetest::freshDataFolder("copytradingtab");
    int logins = 0;
    // Stands in for the login screen: it counts the requests and reports at once that the form was
    // presented, so no real screen is needed.
    class Counting final : public QuietBusinessToolsUI {
    public:
        explicit Counting(int& n) : n_(n) {}
        void presentLoginForm(EXLoginForm, std::function<void()> presented) override {
            ++n_;
            presented();
        }

    private:
        // A reference to the test's counter, which stays readable after the object has been handed
        // over.
        int& n_;
    };
    ScopedBusinessToolsUI tools(std::make_shared<Counting>(logins));
    auto bar = std::make_shared<TabbarController>();
    auto follow = EXContractFollowUpVC::create();
    auto home = platform::UIViewController::create();
    bar->setViewControllers({home, follow});
    // Without a token the selection is refused and the login form is asked for once.
    EXPECT_FALSE(bar->shouldSelectViewController(*bar, *follow));
    EXPECT_EQ(logins, 1);
    RunLoop::advance(1);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value(std::string("tok")), "token"));
    // With a token stored, the same call lets the user in, and the unchanged count shows that no
    // second form was requested.
    EXPECT_TRUE(bar->shouldSelectViewController(*bar, *follow));
    EXPECT_EQ(logins, 1);
}

}  // namespace Tradehall
