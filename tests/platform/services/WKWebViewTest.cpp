/*
 * Tests the web view's own share of the work, apart from a real engine: the state it shows while
 * loading, the cookies it sends, the delivery of script messages, and the stores behind them. The
 * fixture installs fake pages, serves one page from a local server and gives the view a delegate
 * whose log the tests wait on. Messages and store answers arrive through the run loop, so a test
 * runs it before looking at results. One test installs an engine of its own and puts the fake
 * pages back when done. The tests of cookies and data stores at the end need neither view nor
 * server.
 */
#include "platform/services/WKWebView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/FakePages.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

using testsupport::FakePage;
using testsupport::kWait;

// `refuse` and `scripts` are read at each decision, so a test can flip them between loads. A
// change has no effect on a page that is already loaded.
struct NavigationLog : WKNavigationDelegate {
    std::vector<std::string> events;
    std::vector<std::string> asked;
    std::optional<NetworkError> error;
    bool refuse = false;
    bool scripts = true;
    WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                                             WKWebpagePreferences& preferences) override {
        asked.push_back(action.request.url);
        preferences.allowsContentJavaScript = scripts;
        return refuse ? WKNavigationActionPolicy::cancel : WKNavigationActionPolicy::allow;
    }
    void webViewDidStartProvisionalNavigation(WKWebView&) override { events.push_back("start"); }
    void webViewDidFinishNavigation(WKWebView&) override { events.push_back("finish"); }
    void webViewDidFailNavigation(WKWebView&, const NetworkError& e) override {
        events.push_back("fail");
        error = e;
    }
};

struct MessageLog : WKScriptMessageHandler {
    std::vector<WKScriptMessage> messages;
    void userContentControllerDidReceiveScriptMessage(WKUserContentController&, const WKScriptMessage& m) override {
        messages.push_back(m);
    }
};

// A web view on the test engine, over a local server.
class WKWebViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes before the view is created, since a view gets its engine from whatever is
        // installed at that moment.
        testsupport::useFakePages();
        server.registerEndpoint("/page", [this](const ExchangeSim::Request& request) {
            std::lock_guard lock(mutex);
            // One entry is added for each request, so the size of the vector also tells how often
            // the page was fetched.
            seenCookies.push_back(request.header("cookie"));
            ExchangeSim::Reply reply;
            reply.contentType = "text/html";
            reply.body = "<title>Page</title>";
            return reply;
        });
        ASSERT_TRUE(server.start());
        webView = WKWebView::create({0, 0, 375, 600});
        webView->navigationDelegate = navigation;
    }
    // Stops the server while the mutex and the vector its endpoint uses still exist. Being
    // declared first, the server would otherwise outlive them.
    void TearDown() override { server.stop(); }

    // Waits for two more events, a start and then a finish or a failure, so it serves failing
    // loads as well. A load the delegate refuses gives no events and would run into the time
    // limit, so tests call `loadRequest` directly for that. A failed assertion here leaves only
    // this helper, and the test goes on.
    void loadAndWait(const std::string& url, const HTTPHeaders& headers = {}) {
        const auto before = navigation->events.size();
        webView->loadRequest(url, headers);
        ASSERT_TRUE(RunLoop::runUntil([&] { return navigation->events.size() >= before + 2; }, kWait));
    }

    ExchangeSim::Server server;
    std::mutex mutex;
    std::vector<std::string> seenCookies;
    std::shared_ptr<NavigationLog> navigation = std::make_shared<NavigationLog>();
    std::shared_ptr<WKWebView> webView;
};

}  // namespace

// An engine slow to start (a busy machine's) reports nothing of a page for a
// while. Meanwhile the view loads what it was given: whoever waits for the
// page waits for the engine's finish, not for a view that looks idle.
TEST_F(WKWebViewTest, ADocumentGivenAsTextLoadsFromTheMomentItIsGivenUntilTheEngineFinishes) {
    // Notes what it is asked to load and reports nothing by itself. The view therefore hears of
    // progress only when the test calls `client` by hand.
    struct SlowEngine : WKPageEngine {
        explicit SlowEngine(WKPageEngineClient& c) : client(c) {}
        WKPageEngineClient& client;
        // For a document given as text this holds the base URL as the view passed it on, which
        // shows what the view made of an empty one.
        std::vector<std::string> given;
        void load(const URLRequest& request, WKWebpagePreferences) override { given.push_back(request.url); }
        void loadHTML(const std::string&, const std::string& baseURL, WKWebpagePreferences) override {
            given.push_back(baseURL);
        }
        void stop() override {}
        void reload() override {}
        void goBack() override {}
        void evaluate(const std::string&, std::function<void(const Value&, const std::optional<std::string>&)>) override {}
        void resize(CGSize) override {}
        void touch(TouchPhase, CGPoint, int) override {}
        void typeText(const std::string&) override {}
        void pressKey(const UIKey&) override {}
        void setFocused(bool) override {}
    };
    // Points at the engine that the view owns, so it is valid only while that round's view lives.
    SlowEngine* engine = nullptr;
    const auto store = WKPageEngines::makeStore(false);
    WKPageEngines::install(
        [&](WKPageEngineClient& client, const std::shared_ptr<WKStoreEngine>&) {
            auto made = std::make_unique<SlowEngine>(client);
            engine = made.get();
            // The raw pointer is taken before ownership moves to the caller, as `made` is empty
            // afterwards.
            return made;
        },
        [store](bool) { return store; });
    // An empty base is shown, and handed to the engine, as "about:blank". A real base passes
    // through unchanged.
    const struct {
        const char* base;
        const char* shown;
    } cases[] = {{"", "about:blank"}, {"https://help.example/terms", "https://help.example/terms"}};
    for (const auto& c : cases) {
        auto view = WKWebView::create({0, 0, 375, 600});
        ASSERT_NE(engine, nullptr);
        view->loadHTMLString("<p>terms</p>", c.base);
        // Gives queued work a chance to run, so a view that ended the load by itself would be
        // caught by the next check.
        RunLoop::runPending();
        EXPECT_TRUE(view->isLoading()) << c.shown << ": nothing reported yet, and still loading";
        EXPECT_EQ(view->url(), c.shown);
        EXPECT_EQ(engine->given, (std::vector<std::string>{c.shown}));
        WKPageState finished;
        finished.url = c.shown;
        finished.loading = false;
        finished.progress = 1;
        engine->client.engineStateChanged(finished);
        EXPECT_FALSE(view->isLoading()) << c.shown << ": the engine's own report ends the load";
        // Cleared before the view and its engine go at the end of the round. The next round's null
        // check then proves that a new engine was made.
        engine = nullptr;
    }
    // The factory installed above writes to this test's local `engine`, so it must not stay
    // installed after the test returns.
    testsupport::useFakePages();
}

// The engine sends a page's cookies from its jar: a request's "Cookie"
// header becomes session cookies of its host, unless the store has them.
TEST_F(WKWebViewTest, AHeadersCookiesGoToTheStoreOfTheHostAndAPlaceholderHostIsNeverAsked) {
    auto& store = *webView->configuration().websiteDataStore->httpCookieStore();
    // The store already has a "token" for this host, so the header's "token=other" is ignored and
    // only "probe=a" is added. The server then sees "token=kept; probe=a".
    store.store({"token", "kept", "127.0.0.1", "/", false, true, true});
    loadAndWait(server.httpUrl("/page"), {{"Cookie", "token=other; probe=a"}});
    EXPECT_EQ(navigation->events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(webView->title(), "Page");
    {
        // The lock ends with this block, so the endpoint could still take the mutex if one of the
        // later loads reached it.
        std::lock_guard lock(mutex);
        ASSERT_EQ(seenCookies.size(), 1u);
        EXPECT_EQ(seenCookies[0], "token=kept; probe=a");
    }
    for (const auto& cookie : store.all())
        if (cookie.name == "token") {
            EXPECT_TRUE(cookie.httpOnly) << "the store's own cookie stays as it was";
        }

    // Names under .invalid are reserved and never resolve. The load still gives two events, the
    // second a "fail", so the helper's wait ends.
    loadAndWait("https://placeholder.invalid/page");
    EXPECT_EQ(navigation->events.back(), "fail");
    EXPECT_EQ(navigation->error->code, NetworkErrorCode::CannotFindHost);
    EXPECT_FALSE(webView->isLoading());

    navigation->refuse = true;
    webView->loadRequest(server.httpUrl("/page"));
    EXPECT_FALSE(webView->isLoading()) << "a refused load never starts";
    // The condition is never true, so this just runs the loop for a tenth of a second, time for a
    // wrongly sent request to reach the server. The count must stay at the one request of the
    // first load.
    RunLoop::runUntil([] { return false; }, 0.1);
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenCookies.size(), 1u);
}

// Messages reach the handler registered at delivery, held weakly; a page
// allowed no scripts posts nothing and takes no script.
TEST_F(WKWebViewTest, MessagesReachALiveHandlerAndAPageWithoutScriptsTakesNone) {
    auto controller = webView->configuration().userContentController;
    auto handler = std::make_shared<MessageLog>();
    controller->addScriptMessageHandler(handler, "bridge");
    loadAndWait(server.httpUrl("/page"));
    // The same fake page is used again after the second load below, to post and to list the
    // scripts it was given.
    auto& page = *FakePage::of(*webView);
    page.post("bridge", Value("hello"));
    page.post("unknown", Value("lost"));
    RunLoop::runPending();
    ASSERT_EQ(handler->messages.size(), 1u);
    EXPECT_EQ(*handler->messages[0].body.string(), "hello");
    EXPECT_EQ(handler->messages[0].url, server.httpUrl("/page"));

    // Posted while the handler is registered but removed before the loop runs. The handler is
    // looked up at delivery, so the message is dropped.
    page.post("bridge", Value("late"));
    controller->removeScriptMessageHandlerForName("bridge");
    RunLoop::runPending();
    EXPECT_EQ(handler->messages.size(), 1u);
    {
        // The controller doesn't keep its handler alive: once this block ends, the name counts as
        // having no handler, though nobody removed it.
        auto shortLived = std::make_shared<MessageLog>();
        controller->addScriptMessageHandler(shortLived, "bridge");
        EXPECT_TRUE(controller->hasScriptMessageHandler("bridge"));
    }
    EXPECT_FALSE(controller->hasScriptMessageHandler("bridge"));

    controller->addScriptMessageHandler(handler, "bridge");
    // Takes effect with the next load, when the delegate is asked again. The handler is registered
    // and alive, so only the script setting can explain the silence.
    navigation->scripts = false;
    loadAndWait(server.httpUrl("/page"));
    page.post("bridge", Value("quiet"));
    std::optional<std::string> error;
    webView->evaluateJavaScript("1 + 1", [&](const Value&, const std::optional<std::string>& e) { error = e; });
    RunLoop::runPending();
    EXPECT_TRUE(error);
    // The refused script never got as far as the page; the view answered with an error by itself.
    EXPECT_TRUE(page.scripts().empty());
    EXPECT_EQ(handler->messages.size(), 1u);
}

TEST(WKHTTPCookieStore, KeepsOnePerNameDomainAndPathAndSendsByDomainAndPath) {
    auto store = WKHTTPCookieStore::create();
    store->setCookie({"a", "1", "ex.test", "/", false});
    store->setCookie({"a", "2", "EX.test", "/", false});  // replaces: domains compare without case
    store->setCookie({"b", "3", "api.ex.test", "/", false});
    store->setCookie({"c", "4", "ex.test", "/app", false});
    store->setCookie({"d", "5", "ex.test", "/", true});
    int done = 0;
    // Deleting a cookie that isn't there still calls the completion, once and through the run
    // loop. The five cookies set above make four, because the second "a" replaced the first.
    store->deleteCookie({"gone", "", "ex.test", "/", false}, [&] { ++done; });
    RunLoop::runPending();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(store->all().size(), 4u);

    struct Row {
        std::string url;
        std::string header;
    };
    const std::vector<Row> rows = {
        {"http://ex.test/", "a=2"},
        {"https://ex.test/", "a=2; d=5"},
        {"https://api.ex.test/x", "a=2; b=3; d=5"},
        {"http://ex.test/app/deep", "a=2; c=4"},
        {"http://ex.test/application", "a=2"},  // not below "/app"
        {"http://badex.test/", ""},
        {"http://ex.test.evil.net/", ""},
        {"not a url", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(store->cookieHeader(row.url), row.header) << row.url;

    // Name, domain and path pick the cookie; the empty value doesn't stop "a=2" from going.
    // Nothing else fits this URL: b has another host, c a deeper path, and d needs https.
    store->deleteCookie({"a", "", "ex.test", "/", false});
    EXPECT_EQ(store->cookieHeader("http://ex.test/"), "");
}

TEST(WKHTTPCookieParsing, DomainMustHoldTheHostAndMustNotBeAPublicSuffix) {
    struct Row {
        const char* url;
        const char* header;
        const char* domain;  // "" when the cookie is refused
    };
    // A leading dot and capitals in Domain are dropped before comparing, and without the attribute
    // the host itself is used. In the last row, decoding %2E to a dot would put the host below
    // example.co.uk; undecoded, no dot stands before "example", and the cookie is refused.
    const std::vector<Row> rows = {
        {"https://shop.example.co.uk/", "a=1; Domain=example.co.uk", "example.co.uk"},
        {"https://shop.example.co.uk/", "a=1; Domain=.Example.CO.uk", "example.co.uk"},
        {"https://shop.example.co.uk/", "a=1", "shop.example.co.uk"},
        {"https://shop.example.co.uk/", "a=1; Domain=co.uk", ""},
        {"https://shop.example.co.uk/", "a=1; Domain=uk", ""},
        {"https://evil.example.com/", "a=1; Domain=com", ""},
        {"https://user.github.io/", "a=1; Domain=github.io", ""},
        {"https://appapi.tradehall.example/", "a=1; Domain=tradehall.example", "tradehall.example"},
        {"https://appapi.tradehall.example/", "a=1; Domain=other.example", ""},
        // A host that is a suffix itself may set a cookie for itself alone.
        {"http://localhost:8080/", "a=1; Domain=localhost", "localhost"},
        // Escapes are not decoded before the host is compared.
        {"https://evil.test%2Eexample.co.uk/", "a=1; Domain=example.co.uk", ""},
    };
    for (const auto& row : rows) {
        const auto cookies = platform::cookiesFromResponseHeaders({{"Set-Cookie", row.header}}, row.url);
        if (std::string(row.domain).empty()) {
            EXPECT_TRUE(cookies.empty()) << row.url << " " << row.header;
        } else {
            ASSERT_EQ(cookies.size(), 1u) << row.url << " " << row.header;
            EXPECT_EQ(cookies[0].domain, row.domain) << row.url << " " << row.header;
        }
    }
}

TEST(WKWebsiteDataStore, RecordsByHostAndStoresOfTheirOwn) {
    auto shared = WKWebsiteDataStore::defaultDataStore();
    EXPECT_EQ(shared, WKWebsiteDataStore::defaultDataStore()) << "one default store for the run";
    EXPECT_TRUE(shared->isPersistent());
    auto own = WKWebsiteDataStore::nonPersistentDataStore();
    EXPECT_FALSE(own->isPersistent());
    EXPECT_NE(own, WKWebsiteDataStore::nonPersistentDataStore());
    EXPECT_EQ(WKWebViewConfiguration{}.websiteDataStore, shared);

    own->httpCookieStore()->store({"a", "1", "ex.test", "/", false});
    own->httpCookieStore()->store({"b", "2", "api.ex.test", "/", false});
    // Gives this host a second kind of data beside its cookie, so its record has two types while
    // "ex.test" has cookies alone. Records come per host, with "api.ex.test" first.
    own->noteLoaded("https://api.ex.test/page?x=1");
    std::vector<WKWebsiteDataRecord> records;
    own->fetchDataRecordsOfTypes(WKWebsiteDataStore::allWebsiteDataTypes(), [&](auto found) { records = found; });
    RunLoop::runPending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].displayName, "api.ex.test");
    EXPECT_EQ(records[0].dataTypes.size(), 2u);
    EXPECT_EQ(records[1], (WKWebsiteDataRecord{"ex.test", {WKWebsiteDataTypeCookies}}));

    // Only the host of the record passed in is cleared. The parent domain's record survives,
    // although every type was named.
    own->removeDataOfTypes(WKWebsiteDataStore::allWebsiteDataTypes(), {records[0]});
    own->fetchDataRecordsOfTypes(WKWebsiteDataStore::allWebsiteDataTypes(), [&](auto found) { records = found; });
    RunLoop::runPending();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].displayName, "ex.test");
    EXPECT_TRUE(shared->httpCookieStore()->all().empty()) << "another store's data is its own";
}

TEST(WKHTTPCookieStore, AHostOnlyCookieReachesItsHostAlone) {
    auto store = WKHTTPCookieStore::create();
    WKHTTPCookie cookie{"token", "t", "www.ex.test", "/", true, true, true};
    store->store(cookie);
    EXPECT_EQ(store->cookieHeader("https://www.ex.test/a"), "token=t");
    EXPECT_EQ(store->cookieHeader("https://deep.www.ex.test/a"), "");
    EXPECT_EQ(store->cookieHeader("http://www.ex.test/a"), "") << "secure";
    // A Set-Cookie without a Domain attribute gives a host-only cookie.
    const auto parsed = cookiesFromResponseHeaders({{"Set-Cookie", "s=1; HttpOnly"}}, "https://www.ex.test/");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_TRUE(parsed[0].hostOnly);
    EXPECT_TRUE(parsed[0].httpOnly);
}
