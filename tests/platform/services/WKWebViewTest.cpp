#include "platform/services/WKWebView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

using testsupport::kWait;

struct NavigationLog : WKNavigationDelegate {
    std::vector<std::string> events;
    std::optional<NetworkError> error;
    void webViewDidStartProvisionalNavigation(WKWebView&) override { events.push_back("start"); }
    void webViewDidFinishNavigation(WKWebView&) override { events.push_back("finish"); }
    void webViewDidFailNavigation(WKWebView&, const NetworkError& e) override {
        events.push_back("fail");
        error = e;
    }
};

struct MessageLog : WKScriptMessageHandler {
    std::vector<WKScriptMessage> messages;
    bool onMain = false;
    void userContentControllerDidReceiveScriptMessage(WKUserContentController&, const WKScriptMessage& m) override {
        onMain = DispatchQueue::isMainThread();
        messages.push_back(m);
    }
};

class WKWebViewTest : public testing::Test {
protected:
    void SetUp() override {
        server.registerEndpoint("/page", [this](const ExchangeSim::Request& request) {
            {
                std::lock_guard lock(mutex);
                seenCookies.push_back(request.header("cookie"));
                seenHeaders.push_back(request.header("x-lang"));
            }
            ExchangeSim::Reply reply;
            reply.contentType = "text/html";
            reply.body = "<html><head><TITLE>\n  Deposit &amp;  Withdraw\n</TITLE></head><body>hi</body></html>";
            reply.headers = {{"Set-Cookie", "session=s1; Path=/; HttpOnly"}};
            return reply;
        });
        server.registerEndpoint("/missing-page", [](const ExchangeSim::Request&) {
            ExchangeSim::Reply reply;
            reply.status = 404;
            reply.contentType = "text/html";
            reply.body = "<title>Not here</title>";
            // A cookie for a domain the page does not belong to.
            reply.headers = {{"Set-Cookie", "foreign=x; Domain=evil.test"}};
            return reply;
        });
        ASSERT_TRUE(server.start());
        webView = WKWebView::create({0, 0, 375, 600});
        webView->navigationDelegate = navigation;
    }
    void TearDown() override { server.stop(); }

    void loadAndWait(const std::string& url, const HTTPHeaders& headers = {}) {
        const auto before = navigation->events.size();
        webView->loadRequest(url, headers);
        EXPECT_TRUE(webView->isLoading());
        ASSERT_TRUE(RunLoop::runUntil([&] { return navigation->events.size() >= before + 2; }, kWait));
    }

    ExchangeSim::Server server;
    std::mutex mutex;
    std::vector<std::string> seenCookies;
    std::vector<std::string> seenHeaders;
    std::shared_ptr<NavigationLog> navigation = std::make_shared<NavigationLog>();
    std::shared_ptr<WKWebView> webView;
};

}  // namespace

TEST_F(WKWebViewTest, LoadKeepsUrlTitleAndTheHostsOwnCookies) {
    const std::string url = server.httpUrl("/page");
    webView->configuration().websiteDataStore->httpCookieStore()->store({"token", "t1", "127.0.0.1", "/", false});
    webView->configuration().websiteDataStore->httpCookieStore()->store({"other", "o", "example.test", "/", false});
    webView->configuration().websiteDataStore->httpCookieStore()->store({"secureOnly", "s", "127.0.0.1", "/", true});
    loadAndWait(url, {{"X-Lang", "en_US"}});

    EXPECT_EQ(navigation->events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->url(), url);
    EXPECT_EQ(webView->title(), "Deposit & Withdraw");
    EXPECT_EQ(webView->statusCode(), 200);
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(seenCookies.size(), 1u);
        // Only this host's cookies, and no secure cookie over plain http.
        EXPECT_EQ(seenCookies[0], "token=t1");
        EXPECT_EQ(seenHeaders[0], "en_US");
    }

    // The page's own cookie is kept; one for another domain is refused.
    std::vector<WKHTTPCookie> cookies;
    webView->configuration().websiteDataStore->httpCookieStore()->getAllCookies(
        [&](std::vector<WKHTTPCookie> all) { cookies = all; });
    RunLoop::runPending();
    const auto has = [&](const std::string& name) {
        return std::any_of(cookies.begin(), cookies.end(), [&](const WKHTTPCookie& c) { return c.name == name; });
    };
    EXPECT_TRUE(has("session"));

    webView->reload();
    ASSERT_TRUE(RunLoop::runUntil([&] { return navigation->events.size() >= 4; }, kWait));
    std::lock_guard lock(mutex);
    ASSERT_EQ(seenCookies.size(), 2u);
    EXPECT_EQ(seenCookies[1], "token=t1; session=s1");
    EXPECT_EQ(seenHeaders[1], "en_US");  // a reload repeats the request
}

TEST_F(WKWebViewTest, ErrorStatusFinishesWhileTransportFailuresFailWithTheirCode) {
    loadAndWait(server.httpUrl("/missing-page"));
    EXPECT_EQ(navigation->events.back(), "finish");
    EXPECT_EQ(webView->statusCode(), 404);
    EXPECT_EQ(webView->title(), "Not here");
    for (const auto& cookie : webView->configuration().websiteDataStore->httpCookieStore()->all())
        EXPECT_NE(cookie.name, "foreign");

    loadAndWait("https://placeholder.invalid/page");
    EXPECT_EQ(navigation->events.back(), "fail");
    ASSERT_TRUE(navigation->error);
    EXPECT_NE(navigation->error->code, 0);

    // A port held unlistened: a stopped server's port could be taken by a test beside this one.
    const testsupport::RefusingPort refusing;
    loadAndWait("http://127.0.0.1:" + std::to_string(refusing.port()) + "/page");
    EXPECT_EQ(navigation->events.back(), "fail");
    EXPECT_EQ(navigation->error->code, NetworkErrorCode::CannotConnectToHost);
}

TEST_F(WKWebViewTest, PageRequestWithALineBreakInAHeaderOrCookieFailsAndIsNotSent) {
    loadAndWait(server.httpUrl("/page"), {{"X-Lang", "en\r\nX-Injected: 1"}});
    EXPECT_EQ(navigation->events.back(), "fail");
    ASSERT_TRUE(navigation->error);
    EXPECT_NE(navigation->error->message.find("X-Lang"), std::string::npos) << navigation->error->message;

    webView->configuration().websiteDataStore->httpCookieStore()->store(
        {"token", "t1\r\nX-Injected: 1", "127.0.0.1", "/", false});
    loadAndWait(server.httpUrl("/page"));
    EXPECT_EQ(navigation->events.back(), "fail");
    std::lock_guard lock(mutex);
    EXPECT_TRUE(seenCookies.empty()) << "no request reached the server";
}

TEST_F(WKWebViewTest, StoppingOrReplacingALoadReportsCancelledAndDropsTheAnswer) {
    server.setDelay(0.5, "/page");
    webView->loadRequest(server.httpUrl("/page"));
    webView->stopLoading();
    EXPECT_FALSE(webView->isLoading());
    ASSERT_EQ(navigation->events, std::vector<std::string>{"fail"});
    EXPECT_EQ(navigation->error->code, NetworkErrorCode::Cancelled);

    // The page that replaces it is the only one that finishes.
    webView->loadRequest(server.httpUrl("/page"));
    loadAndWait(server.httpUrl("/missing-page"));
    RunLoop::runUntil([] { return false; }, 0.8);  // the delayed page would have answered by now
    EXPECT_EQ(navigation->events.back(), "finish");
    EXPECT_EQ(std::count(navigation->events.begin(), navigation->events.end(), "finish"), 1);
    EXPECT_EQ(webView->title(), "Not here");
}

TEST_F(WKWebViewTest, CookieStoreKeepsOnePerNameDomainAndPathAndSendsByDomainAndPath) {
    auto store = WKHTTPCookieStore::create();
    store->setCookie({"a", "1", "ex.test", "/", false});
    store->setCookie({"a", "2", "EX.test", "/", false});  // replaces: domains compare without case
    store->setCookie({"b", "3", "api.ex.test", "/", false});
    store->setCookie({"c", "4", "ex.test", "/app", false});
    store->setCookie({"d", "5", "ex.test", "/", true});
    int done = 0;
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

    store->deleteCookie({"a", "", "ex.test", "/", false});
    EXPECT_EQ(store->cookieHeader("http://ex.test/"), "");
}

TEST(WKHTTPCookieParsing, DomainMustHoldTheHostAndMustNotBeAPublicSuffix) {
    struct Row {
        const char* url;
        const char* header;
        const char* domain;  // "" when the cookie is refused
    };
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

TEST_F(WKWebViewTest, ScriptsAreRecordedAndAnsweredByTheHook) {
    int calls = 0;
    Value result;
    std::optional<std::string> error;
    webView->evaluateJavaScript("document.title", [&](const Value& r, const std::optional<std::string>& e) {
        ++calls;
        result = r;
        error = e;
    });
    EXPECT_EQ(calls, 0);  // never inline
    RunLoop::runPending();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result.isNull());
    EXPECT_FALSE(error);

    webView->setJavaScriptHook([](const std::string& script) {
        if (script == "boom()") return WKWebView::JavaScriptResult{Value(), "ReferenceError"};
        return WKWebView::JavaScriptResult{Value("ok:" + script), std::nullopt};
    });
    webView->evaluateJavaScript("setToken('x')", [&](const Value& r, const std::optional<std::string>& e) {
        result = r;
        error = e;
    });
    RunLoop::runPending();
    ASSERT_TRUE(result.string());
    EXPECT_EQ(*result.string(), "ok:setToken('x')");
    webView->evaluateJavaScript("boom()", [&](const Value&, const std::optional<std::string>& e) { error = e; });
    RunLoop::runPending();
    EXPECT_EQ(error, "ReferenceError");
    webView->evaluateJavaScript("noCompletion()");
    EXPECT_EQ(webView->evaluatedScripts(),
              (std::vector<std::string>{"document.title", "setToken('x')", "boom()", "noCompletion()"}));
}

TEST_F(WKWebViewTest, PageMessagesReachOnlyARegisteredLiveHandlerOnMain) {
    auto controller = webView->configuration().userContentController;
    auto handler = std::make_shared<MessageLog>();
    controller->addScriptMessageHandler(handler, "bridge");
    loadAndWait(server.httpUrl("/page"));

    webView->postMessageFromPage("bridge", Value("hello"));
    webView->postMessageFromPage("unknown", Value("lost"));
    EXPECT_TRUE(handler->messages.empty());  // delivered later, on the main queue
    RunLoop::runPending();
    ASSERT_EQ(handler->messages.size(), 1u);
    EXPECT_TRUE(handler->onMain);
    EXPECT_EQ(handler->messages[0].name, "bridge");
    EXPECT_EQ(*handler->messages[0].body.string(), "hello");
    EXPECT_EQ(handler->messages[0].url, server.httpUrl("/page"));  // so the receiver can check the origin

    // Removed before delivery: the page's message goes nowhere.
    webView->postMessageFromPage("bridge", Value("late"));
    controller->removeScriptMessageHandlerForName("bridge");
    EXPECT_FALSE(controller->hasScriptMessageHandler("bridge"));
    RunLoop::runPending();
    EXPECT_EQ(handler->messages.size(), 1u);

    // Handlers are held weakly: a gone handler is not called and not kept.
    {
        auto shortLived = std::make_shared<MessageLog>();
        controller->addScriptMessageHandler(shortLived, "bridge");
        EXPECT_TRUE(controller->hasScriptMessageHandler("bridge"));
    }
    EXPECT_FALSE(controller->hasScriptMessageHandler("bridge"));
    webView->postMessageFromPage("bridge", Value("to nobody"));
    RunLoop::runPending();
}

TEST_F(WKWebViewTest, TitleComesFromTheFirstTitleElement) {
    struct Row {
        std::string html;
        std::string title;
    };
    const std::vector<Row> rows = {
        {"<title>Plain</title>", "Plain"},
        {"<TITLE lang=\"en\"> A &lt;b&gt; &quot;c&quot; </TITLE>", "A <b> \"c\""},
        {"<titlebar>no</titlebar><title>Yes</title>", "Yes"},
        {"<title>Unclosed", ""},
        {"no title at all", ""},
        {"<title>One</title><title>Two</title>", "One"},
    };
    for (const auto& row : rows) EXPECT_EQ(WKWebView::titleOfPage(row.html), row.title) << row.html;
}

namespace {

// Lets nothing but the page already shown.
struct RefusingNavigation : NavigationLog {
    std::vector<std::string> asked;
    WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action) override {
        asked.push_back(action.request.url);
        return WKNavigationActionPolicy::cancel;
    }
};

}  // namespace

TEST_F(WKWebViewTest, AnHtmlStringShowsWithoutALoadAndARefusedNavigationLoadsNothing) {
    auto refusing = std::make_shared<RefusingNavigation>();
    webView->navigationDelegate = refusing;
    webView->loadHTMLString("<title>Terms</title><p>Read me</p>");
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->url(), "about:blank");
    EXPECT_EQ(webView->title(), "Terms");
    RunLoop::runPending();
    EXPECT_EQ(refusing->events, std::vector<std::string>{"finish"});

    webView->loadRequest(server.httpUrl("/page"));
    webView->followLink(server.httpUrl("/page"));
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(refusing->asked.size(), 2u);
    EXPECT_EQ(webView->url(), "about:blank");
    EXPECT_EQ(webView->pageSource(), "<title>Terms</title><p>Read me</p>");
    RunLoop::runPending();
    std::lock_guard lock(mutex);
    EXPECT_TRUE(seenCookies.empty()) << "nothing reached the server";
}

TEST_F(WKWebViewTest, WithScriptsOffNoScriptRunsAndThePagePostsNothing) {
    WKWebViewConfiguration configuration;
    configuration.preferences.javaScriptEnabled = false;
    auto quiet = WKWebView::create({0, 0, 375, 600}, configuration);
    auto handler = std::make_shared<MessageLog>();
    quiet->configuration().userContentController->addScriptMessageHandler(handler, "bridge");
    int hookCalls = 0;
    quiet->setJavaScriptHook([&](const std::string&) {
        ++hookCalls;
        return WKWebView::JavaScriptResult{Value("answer"), std::nullopt};
    });
    std::optional<std::string> error;
    quiet->evaluateJavaScript("1 + 1", [&](const Value&, const std::optional<std::string>& e) { error = e; });
    quiet->postMessageFromPage("bridge", Value("hello"));
    RunLoop::runPending();
    EXPECT_TRUE(error);
    EXPECT_EQ(hookCalls, 0);
    EXPECT_TRUE(quiet->evaluatedScripts().empty());
    EXPECT_TRUE(handler->messages.empty());
}

namespace {

// A page whose steps are `block`, served at `path` of the test server.
ExchangeSim::Reply pageReply(const std::string& title, const std::string& block) {
    ExchangeSim::Reply reply;
    reply.contentType = "text/html";
    reply.body = "<html><head><title>" + title + "</title><script type=\"" + WKPageActions::kBlockType + "\">" + block +
                 "</script></head></html>";
    return reply;
}

// Decides as told and keeps every action it was asked about.
struct DecidingNavigation : NavigationLog {
    std::vector<WKNavigationAction> actions;
    std::function<bool(const WKNavigationAction&)> allow = [](const WKNavigationAction&) { return true; };
    WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action) override {
        actions.push_back(action);
        return allow(action) ? WKNavigationActionPolicy::allow : WKNavigationActionPolicy::cancel;
    }
};

// A native object with one method that echoes its argument and the caller.
struct EchoObject : WKScriptObject {
    std::vector<WKScriptCall> calls;
    bool hasMethod(const std::string& method) const override { return method == "echo"; }
    void callMethod(const WKScriptCall& call, Reply reply) override {
        calls.push_back(call);
        reply(Value(Value::Object{{"got", call.argument}, {"from", call.frame.url}}), true);
    }
};

struct NewWindowUI : WKUIDelegate {
    std::vector<WKNavigationAction> asked;
    std::shared_ptr<WKWebView> answer;
    std::shared_ptr<WKWebView> createWebViewWithConfiguration(WKWebView&, const WKWebViewConfiguration&,
                                                              const WKNavigationAction& action) override {
        asked.push_back(action);
        return answer;
    }
};

class WKPageStepsTest : public WKWebViewTest {
protected:
    void SetUp() override {
        WKWebViewTest::SetUp();
        server.registerEndpoint("/steps", [this](const ExchangeSim::Request&) {
            std::lock_guard lock(mutex);
            return pageReply("Steps", stepsBlock);
        });
        server.registerEndpoint("/inner", [](const ExchangeSim::Request&) {
            return pageReply("Inner", R"({"load": [{"post": "bridge", "body": "from the frame"},
                                                   {"call": "echo", "argument": 2},
                                                   {"frame": "/page"}]})");
        });
        server.registerEndpoint("/report", [this](const ExchangeSim::Request& request) {
            std::lock_guard lock(mutex);
            reports.push_back(request.body);
            reportCookies.push_back(request.header("cookie"));
            return ExchangeSim::success();
        });
        webView->navigationDelegate = deciding;
        window->addSubview(webView);
        window->makeKeyAndVisible();
        webView->configuration().userContentController->addScriptMessageHandler(messages, "bridge");
        webView->addJavascriptObject(echo);
    }

    void tapLink(std::size_t index) {
        window->layoutIfNeeded();
        const auto& row = *webView->linkRows().at(index);
        const auto frame = row.convertRectToView(row.bounds(), nullptr);
        window->tap({frame.midX(), frame.midY()});
    }

    void openSteps(const std::string& block) {
        {
            std::lock_guard lock(mutex);
            stepsBlock = block;
        }
        const auto before = deciding->events.size();
        webView->loadRequest(server.httpUrl("/steps"));
        ASSERT_TRUE(RunLoop::runUntil([&] { return deciding->events.size() >= before + 2; }, kWait));
        RunLoop::runPending();
    }

    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 600});
    std::shared_ptr<DecidingNavigation> deciding = std::make_shared<DecidingNavigation>();
    std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
    std::shared_ptr<EchoObject> echo = std::make_shared<EchoObject>();
    std::string stepsBlock;
    std::vector<std::string> reports;
    std::vector<std::string> reportCookies;
};

}  // namespace

TEST_F(WKPageStepsTest, LoadStepsPostCallAndReportToTheirOwnOriginOnly) {
    webView->configuration().websiteDataStore->httpCookieStore()->store({"sid", "7", "127.0.0.1", "/", false});
    openSteps(R"({"load": [{"post": "bridge", "body": {"a": 1}},
                           {"call": "echo", "argument": "x", "reportTo": "/report"},
                           {"call": "echo", "argument": "y", "reportTo": "http://localhost:1/report"},
                           {"call": "missing"},
                           {"unknown": 1}, "not a step"]})");
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            std::lock_guard lock(mutex);
            return !reports.empty();
        },
        kWait));
    RunLoop::runUntil([] { return false; }, 0.2);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].isMainFrame);
    EXPECT_EQ(messages->messages[0].url, server.httpUrl("/steps"));
    ASSERT_EQ(echo->calls.size(), 2u) << "a method no object offers is never called";
    EXPECT_TRUE(echo->calls[0].frame.isMainFrame);
    EXPECT_EQ(echo->calls[0].frame.securityOrigin.host, "127.0.0.1");
    ASSERT_EQ(webView->scriptReplies().size(), 2u);
    EXPECT_TRUE(webView->scriptReplies()[0].complete);
    std::lock_guard lock(mutex);
    // Only the report to the page's own origin went out, with the page's cookies.
    ASSERT_EQ(reports.size(), 1u);
    auto body = json::parse(reports[0]);
    ASSERT_TRUE(body && body->object());
    EXPECT_EQ(*body->object()->find("method")->string(), "echo");
    EXPECT_EQ(*body->object()->find("result")->object()->find("got")->string(), "x");
    EXPECT_EQ(reportCookies[0], "sid=7");
}

TEST_F(WKPageStepsTest, FramesNavigationsAndNewWindowsAreAskedAboutWithTheirTargets) {
    auto ui = std::make_shared<NewWindowUI>();
    webView->uiDelegate = ui;
    openSteps(R"({"load": [{"frame": "/inner"}],
                  "links": [{"text": "Go", "steps": [{"open": "/page"}, {"navigate": "mailto:help@example.test"}]}]})");
    ASSERT_TRUE(RunLoop::runUntil([&] { return echo->calls.size() == 1; }, kWait));
    RunLoop::runUntil([] { return false; }, 0.2);

    // The first load is the main frame's; the frame's own is not.
    ASSERT_GE(deciding->actions.size(), 2u);
    ASSERT_TRUE(deciding->actions[0].targetFrame);
    EXPECT_TRUE(deciding->actions[0].targetFrame->isMainFrame);
    const auto& inner = deciding->actions[1];
    EXPECT_EQ(inner.request.url, server.httpUrl("/inner"));
    ASSERT_TRUE(inner.targetFrame);
    EXPECT_FALSE(inner.targetFrame->isMainFrame);
    // The frame's steps are the frame's: its message and call say so, and a
    // frame inside the frame is never loaded.
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_FALSE(messages->messages[0].isMainFrame);
    EXPECT_EQ(messages->messages[0].url, server.httpUrl("/inner"));
    EXPECT_FALSE(echo->calls[0].frame.isMainFrame);
    EXPECT_EQ(deciding->actions.size(), 2u);
    ASSERT_EQ(webView->frames().size(), 1u);
    EXPECT_EQ(webView->title(), "Steps") << "a frame never replaces the page's title";

    // A tap on the link runs its steps: a new window, then another scheme.
    deciding->allow = [](const WKNavigationAction& a) { return a.request.url.rfind("mailto:", 0) != 0; };
    tapLink(0);
    ASSERT_EQ(ui->asked.size(), 1u) << "without a window to show it, nothing opens";
    EXPECT_FALSE(ui->asked[0].targetFrame);
    EXPECT_EQ(ui->asked[0].request.url, server.httpUrl("/page"));
    EXPECT_EQ(deciding->actions.back().request.url, "mailto:help@example.test");
    EXPECT_EQ(deciding->actions.back().navigationType, WKNavigationType::linkActivated);
    EXPECT_FALSE(webView->isLoading()) << "the refused link loads nothing";
    EXPECT_EQ(webView->url(), server.httpUrl("/steps"));
}

TEST_F(WKPageStepsTest, HistoryGoesBackAndObserversHearProgressTitleAndBackState) {
    std::vector<std::string> heard;
    for (const char* key : {"title", "estimatedProgress", "canGoBack"})
        webView->addObserver(key, [&heard, key] { heard.push_back(key); });
    openSteps(R"({"links": [{"text": "Deposit", "steps": [{"navigate": "/page"}]}]})");
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_EQ(webView->estimatedProgress(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"estimatedProgress", "title", "estimatedProgress"}));

    heard.clear();
    ASSERT_EQ(webView->linkRows().size(), 1u);
    EXPECT_EQ(webView->linkRows()[0]->titleForState(UIControlStateNormal), "Deposit");
    tapLink(0);
    ASSERT_TRUE(RunLoop::runUntil([&] { return webView->title() == "Deposit & Withdraw"; }, kWait));
    EXPECT_TRUE(webView->canGoBack());
    EXPECT_EQ(deciding->actions.back().navigationType, WKNavigationType::linkActivated);
    EXPECT_EQ(heard, (std::vector<std::string>{"estimatedProgress", "canGoBack", "title", "estimatedProgress"}));

    webView->goBack();
    ASSERT_TRUE(RunLoop::runUntil([&] { return webView->title() == "Steps"; }, kWait));
    EXPECT_EQ(deciding->actions.back().navigationType, WKNavigationType::backForward);
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_EQ(webView->url(), server.httpUrl("/steps"));
    webView->goBack();  // nothing further back
    EXPECT_FALSE(webView->isLoading());
}

TEST_F(WKWebViewTest, ALoadGivesUpAfterItsTimeOut) {
    server.setDelay(1.0, "/page");
    URLRequest request{server.httpUrl("/page"), {}};
    request.timeoutInterval = 0.2;
    webView->loadRequest(request);
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return !navigation->events.empty() && navigation->events.back() == "fail"; }, kWait));
    EXPECT_EQ(navigation->error->code, NetworkErrorCode::TimedOut);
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
    own->noteLoaded("https://api.ex.test/page?x=1");
    std::vector<WKWebsiteDataRecord> records;
    own->fetchDataRecordsOfTypes(WKWebsiteDataStore::allWebsiteDataTypes(), [&](auto found) { records = found; });
    RunLoop::runPending();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].displayName, "api.ex.test");
    EXPECT_EQ(records[0].dataTypes.size(), 2u);
    EXPECT_EQ(records[1], (WKWebsiteDataRecord{"ex.test", {WKWebsiteDataTypeCookies}}));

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
    const auto parsed = cookiesFromResponseHeaders({{"Set-Cookie", "s=1; HttpOnly"}}, "https://www.ex.test/");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_TRUE(parsed[0].hostOnly);
    EXPECT_TRUE(parsed[0].httpOnly);
}

TEST(WKPageActions, OnlyTheDeclaredBlockIsReadAndItsListsAreBounded) {
    const std::string type = WKPageActions::kBlockType;
    const auto block = [&](const std::string& json) { return "<script type=\"" + type + "\">" + json + "</script>"; };
    EXPECT_TRUE(WKPageActions::parse("<script>{\"load\": [{\"post\": \"a\"}]}</script>").load.empty())
        << "a plain script is code, never run";
    EXPECT_TRUE(WKPageActions::parse(block("{not json")).load.empty());
    EXPECT_EQ(WKPageActions::parse("<SCRIPT TYPE='" + type + "'>{\"load\": [{\"post\": \"a\"}]}</SCRIPT>").load.size(),
              1u);
    std::string many = "{\"load\": [";
    for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + "{\"post\": \"a\"}";
    many += ", 3, \"x\"], \"links\": [";
    for (int i = 0; i < 10; ++i) many += std::string(i ? "," : "") + "{\"text\": \"L" + std::to_string(i) + "\"}";
    many += ", {\"text\": \"\"}, {\"steps\": []}]}";
    const auto parsed = WKPageActions::parse(block(many));
    EXPECT_EQ(parsed.load.size(), WKPageActions::kMaxSteps);
    ASSERT_EQ(parsed.links.size(), WKPageActions::kMaxLinks);
    EXPECT_EQ(parsed.links[0].text, "L0");
    EXPECT_TRUE(parsed.links[0].steps.empty());
}
