// The web view over the real engine, headless: these run in real time and
// wait for the engine's signals, each bounded.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

// Real seconds the engine gets for a page, its processes' start included.
constexpr double kEngineWait = 30;

// One object serves both as navigation delegate and as script message handler, so a test reads
// everything the view told the program in one place. The vectors only grow during a test, so waits
// compare counts or look at the last entry instead of expecting an empty log.
struct Log : WKNavigationDelegate, WKScriptMessageHandler {
    std::vector<std::string> events;
    std::vector<WKScriptMessage> messages;
    std::vector<WKNavigationAction> asked;
    // Set in the same callback that logs "fail", so it has a value once a test has seen that
    // event.
    std::optional<NetworkError> error;
    // Scripts for the pages and frames of these hosts only.
    std::set<std::string> scriptHosts = {"127.0.0.1"};
    WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView&, const WKNavigationAction& action,
                                                             WKWebpagePreferences& preferences) override {
        asked.push_back(action);
        preferences.allowsContentJavaScript = scriptHosts.contains(WKSecurityOrigin::of(action.request.url).host);
        // The action is logged above before this choice, so a cancelled navigation still counts in
        // `asked`.
        return action.request.url.find("/refused") == std::string::npos ? WKNavigationActionPolicy::allow
                                                                        : WKNavigationActionPolicy::cancel;
    }
    void webViewDidStartProvisionalNavigation(WKWebView&) override { events.push_back("start"); }
    void webViewDidFinishNavigation(WKWebView&) override { events.push_back("finish"); }
    void webViewDidFailNavigation(WKWebView&, const NetworkError& e) override {
        events.push_back("fail");
        error = e;
    }
    void userContentControllerDidReceiveScriptMessage(WKUserContentController&, const WKScriptMessage& m) override {
        messages.push_back(m);
    }
};

// The native object: echoes its argument, twice for "twice".
struct Echo : WKScriptObject {
    std::vector<WKScriptCall> calls;
    bool hasMethod(const std::string& method) const override { return method == "echo" || method == "twice"; }
    // The flag given to `reply` tells the page whether the answer is the last one. "twice" with 7
    // answers "first" with false and then {"got":7} with true, while "echo" gives only the second
    // form.
    void callMethod(const WKScriptCall& call, Reply reply) override {
        calls.push_back(call);
        if (call.method == "twice") reply(Value("first"), false);
        reply(Value(Value::Object{{"got", call.argument}}), true);
    }
};

ExchangeSim::Reply html(const std::string& body) {
    ExchangeSim::Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = body;
    return reply;
}

class WKWebViewEngine : public testing::Test {
protected:
    // The endpoints hold `this` and write to the fixture's vectors under the mutex, which the test
    // body also takes to read them.
    void SetUp() override {
        server.registerEndpoint("/report", [this](const ExchangeSim::Request& request) {
            std::lock_guard lock(mutex);
            reports.push_back(request.header("host") + " " + request.body);
            return ExchangeSim::success();
        });
        server.registerEndpoint("/page", [this](const ExchangeSim::Request& request) {
            {
                // The lock covers only the push and is released before the page is built.
                std::lock_guard lock(mutex);
                cookies.push_back(request.header("cookie"));
            }
            // The page answers through its title, which the tests wait on. Positions are absolute
            // and the body has no margin, so page points equal view points: the button spans x 20
            // to 220 and y 20 to 80, the field y 120 to 160. The 3000px block makes the page
            // taller than the 600-point view, without which a drag would have nothing to scroll.
            auto reply = html(R"(<!doctype html><html><head><title>Deposit &amp; Withdraw</title>
<style>body{margin:0;background:#fff} #go{position:absolute;left:20px;top:20px;width:200px;height:60px}
#field{position:absolute;left:20px;top:120px;width:200px;height:40px} .tall{height:3000px}</style></head>
<body><button id="go">Go</button><input id="field"><div class="tall"></div>
<script>
document.getElementById('go').addEventListener('click', function () { document.title = 'tapped'; });
document.getElementById('field').addEventListener('input', function (e) { document.title = 'typed ' + e.target.value; });
document.getElementById('field').addEventListener('keydown', function (e) { document.title += ' k' + e.key; });
window.addEventListener('scroll', function () { document.title = 'scrolled'; });
</script></body></html>)");
            reply.headers = {{"Set-Cookie", "session=s1; Path=/"}};
            return reply;
        });
        server.registerEndpoint("/second",
                                [](const ExchangeSim::Request&) { return html("<title>Second</title><p>two</p>"); });
        ASSERT_TRUE(server.start());
        webView = WKWebView::create({0, 0, 375, 600});
        webView->navigationDelegate = log;
        // The controller holds its handlers weakly, so the fixture's `log` member is what keeps
        // this one alive for the test.
        webView->configuration().userContentController->addScriptMessageHandler(log, "jsHandler");
        window->addSubview(webView);
        // Touches are sent to the window, so the view has to be inside a visible one before a test
        // taps or drags.
        window->makeKeyAndVisible();
    }
    // The server must stop here and not in its destructor: it is the first member declared and so
    // the last destroyed, after the mutex and vectors its endpoints write to.
    void TearDown() override {
        webView.reset();
        window.reset();
        server.stop();
    }

    bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, kEngineWait); }
    // Counts the finishes before the request and waits for one more, so that the "finish" of an
    // earlier page can't end the wait. A load that fails adds no finish and gives false only when
    // the time is up.
    bool loaded(const std::string& url) {
        const auto finishes = std::count(log->events.begin(), log->events.end(), "finish");
        webView->loadRequest(url);
        return waitFor([&] { return std::count(log->events.begin(), log->events.end(), "finish") > finishes; });
    }
    // What a script in the page answers, as JSON text.
    std::string script(const std::string& source) {
        // A string answer comes back bare and other values as JSON: an element id gives field
        // without quotes, a number gives 7. A script error gives "error", and no answer in time
        // gives an empty string.
        std::optional<std::string> answer;
        webView->evaluateJavaScript(source, [&](const Value& value, const std::optional<std::string>& error) {
            answer = error ? "error" : value.string() ? *value.string() : platform::json::serialize(value);
        });
        RunLoop::runUntil([&] { return answer.has_value(); }, kEngineWait);
        return answer.value_or("");
    }
    // Returns a copy taken under the lock, so the caller can search it while the server goes on
    // adding reports.
    std::vector<std::string> reported() {
        std::lock_guard lock(mutex);
        return reports;
    }
    // The same server under another host name. For the engine that is another origin, and for the
    // log's script rule another host.
    std::string localhost(const std::string& path) const {
        return "http://localhost:" + std::to_string(server.port()) + path;
    }

    ExchangeSim::Server server;
    std::mutex mutex;
    std::vector<std::string> reports, cookies;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 600});
    std::shared_ptr<WKWebView> webView;
};

}  // namespace

// The page is drawn, named and remembered; the program's cookie goes with its
// first request and the page's own with the next; touches, typing and drags
// reach the page.
TEST_F(WKWebViewEngine, APageIsDrawnWithItsCookiesAndTakesTouchesKeysAndDrags) {
    // The first flag is false because it marks a secure cookie, which would not be sent over this
    // server's plain http.
    webView->configuration().websiteDataStore->httpCookieStore()->store(
        {"exchange-token", "t1", "127.0.0.1", "/", false, true, true});
    ASSERT_TRUE(loaded(server.httpUrl("/page")));
    EXPECT_EQ(log->events, (std::vector<std::string>{"start", "finish"}));
    // The title is waited for separately, since it may arrive after the finish. The entity in the
    // markup must come out as a plain "&".
    ASSERT_TRUE(waitFor([&] { return webView->title() == "Deposit & Withdraw"; })) << webView->title();
    EXPECT_EQ(webView->url(), server.httpUrl("/page"));
    EXPECT_EQ(webView->estimatedProgress(), 1.0);
    ASSERT_TRUE(waitFor([&] { return webView->hasDrawnPage(); })) << "no picture of the page";
    ASSERT_TRUE(webView->pageImage());
    EXPECT_EQ(webView->pageImage()->size(), (CGSize{375, 600}));

    // The middle of the button: 20 + 200/2 = 120 across and 20 + 60/2 = 50 down. The field's
    // middle, tapped next, is 120 + 40/2 = 140 down.
    window->tap({120, 50});
    ASSERT_TRUE(waitFor([&] { return webView->title() == "tapped"; })) << webView->title();
    window->tap({120, 140});
    // Typed once the page has focused the field.
    ASSERT_TRUE(waitFor([&] { return script("document.activeElement.id") == "field"; }));
    // The text first gives "typed ab". Deleting fires keydown, which adds to the title, and then
    // input, which overwrites it with "typed a", so the exact match shows that both steps arrived.
    webView->insertText("ab");
    webView->deleteBackward();
    ASSERT_TRUE(waitFor([&] { return webView->title() == "typed a"; })) << webView->title();
    // The drag starts below the button and the field and moves up from y 500 to 200 in 15 steps of
    // 20 points, far enough to be taken as a scroll and not as a tap.
    window->sendTouch(UITouch::Phase::began, {200, 500});
    for (int y = 480; y >= 200; y -= 20) window->sendTouch(UITouch::Phase::moved, {200, static_cast<CGFloat>(y)});
    window->sendTouch(UITouch::Phase::ended, {200, 200});
    ASSERT_TRUE(waitFor([&] { return webView->title() == "scrolled"; })) << webView->title();

    ASSERT_TRUE(loaded(server.httpUrl("/second")));
    EXPECT_TRUE(webView->canGoBack());
    // Only the first request is compared. It left before the page's Set-Cookie arrived, so it
    // carries the stored cookie alone.
    std::lock_guard lock(mutex);
    ASSERT_GE(cookies.size(), 1u);
    EXPECT_EQ(cookies[0], "exchange-token=t1");
}

// Only the main frame's page reaches the native object and the message
// handlers; an inner frame of another host, even one allowed its scripts,
// finds neither and cannot reach the page's. A page of a host without
// scripts runs none.
TEST_F(WKWebViewEngine, TheBridgeServesTheMainFrameAloneAndAnotherHostRunsNoScript) {
    // The frame's host is allowed scripts on purpose: its script has to run in order to report
    // that the bridge, the handler and the page are closed to it.
    log->scriptHosts.insert("localhost");
    auto echo = std::make_shared<Echo>();
    webView->addJavascriptObject(echo);
    // Each attempt has its own try, so one refusal doesn't hide the next. The relative fetch goes
    // to the frame's own host, which lets the report be told apart by its prefix.
    server.registerEndpoint("/frame", [](const ExchangeSim::Request&) {
        return html(R"(<title>Frame</title><script>
var met = [];
try { parent.nativeBridge.call('echo', 'frame', function () {}); met.push('parent bridge'); } catch (e) { met.push('parent refused'); }
try { window.nativeBridge.call('echo', 'frame'); met.push('own bridge'); } catch (e) { met.push('no bridge'); }
try { window.webkit.messageHandlers.jsHandler.postMessage('frame'); met.push('handler'); } catch (e) { met.push('no handler'); }
try { parent.document.dispatchEvent(new CustomEvent('click')); met.push('page'); } catch (e) { met.push('page refused'); }
fetch('/report', {method: 'POST', body: JSON.stringify({met: met.join(',')})});
</script>)");
    });
    server.registerEndpoint("/bridge", [this](const ExchangeSim::Request&) {
        return html("<title>Bridge</title><iframe src=\"" + localhost("/frame") + R"("></iframe><script>
window.webkit.messageHandlers.jsHandler.postMessage({hello: 'main'});
window.nativeBridge.call('twice', 7, function (result, complete) {
  fetch('/report', {method: 'POST', body: JSON.stringify({result: result, complete: complete})});
});
</script>)");
    });
    ASSERT_TRUE(loaded(server.httpUrl("/bridge")));
    // Three reports are due: one for each of the two answers to "twice" and one from the frame.
    // Their order isn't fixed, so they are searched for and not indexed.
    ASSERT_TRUE(waitFor([&] { return reported().size() >= 3; })) << "reports: " << ::testing::PrintToString(reported());
    const auto seen = reported();
    const auto frameReport =
        std::find_if(seen.begin(), seen.end(), [](const std::string& r) { return r.starts_with("localhost"); });
    ASSERT_NE(frameReport, seen.end());
    EXPECT_NE(frameReport->find("parent refused,no bridge,no handler,page refused"), std::string::npos) << *frameReport;
    ASSERT_EQ(echo->calls.size(), 1u) << "the main frame's call alone";
    EXPECT_EQ(echo->calls[0].method, "twice");
    EXPECT_TRUE(echo->calls[0].frame.isMainFrame);
    EXPECT_EQ(echo->calls[0].frame.url, server.httpUrl("/bridge"));
    EXPECT_EQ(echo->calls[0].argument.toDouble(), 7);
    ASSERT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(log->messages[0].url, server.httpUrl("/bridge"));
    EXPECT_EQ(platform::json::serialize(log->messages[0].body), R"({"hello":"main"})");
    // Both answers reached the page's callback, the last one complete.
    const std::string main = "127.0.0.1:" + std::to_string(server.port()) + " ";
    // `JSON.stringify` keeps the order in which the page wrote the keys, so whole report lines can
    // be compared as text.
    EXPECT_NE(std::find(seen.begin(), seen.end(), main + R"({"result":"first","complete":false})"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), main + R"({"result":{"got":7},"complete":true})"), seen.end());

    // Another host: drawn, its script never runs, nothing reaches the program.
    log->scriptHosts.erase("localhost");
    // If this script ran it would leave three traces: the title "ran", a message to the handler
    // and a report. The checks below look for each of them.
    server.registerEndpoint("/outside", [](const ExchangeSim::Request&) {
        return html(R"(<title>Static</title><script>document.title = 'ran';
window.webkit.messageHandlers.jsHandler.postMessage('outside'); fetch('/report', {method: 'POST', body: JSON.stringify({ran: true})});</script>
<p>Offers</p>)");
    });
    const auto before = reported().size();
    ASSERT_TRUE(loaded(localhost("/outside")));
    ASSERT_TRUE(waitFor([&] { return webView->hasDrawnPage(); }));
    EXPECT_EQ(webView->title(), "Static");
    // Stays empty if the script is accepted, as the callback then passes no error, so the wait
    // below fails unless the view refuses the script.
    std::optional<std::string> refused;
    webView->evaluateJavaScript("1", [&](const Value&, const std::optional<std::string>& e) { refused = e; });
    ASSERT_TRUE(waitFor([&] { return refused.has_value(); }));
    EXPECT_EQ(reported().size(), before);
    EXPECT_EQ(log->messages.size(), 1u);

    // A refused navigation loads nothing; a port nobody listens on fails the load.
    const auto asked = log->asked.size();
    webView->loadRequest(server.httpUrl("/refused"));
    // Checked without running the loop: the delegate is asked within `loadRequest` itself, and the
    // refusal leaves nothing loading.
    EXPECT_EQ(log->asked.size(), asked + 1);
    EXPECT_FALSE(webView->isLoading());
    const testsupport::RefusingPort refusing;
    webView->loadRequest("http://127.0.0.1:" + std::to_string(refusing.port()) + "/page");
    ASSERT_TRUE(waitFor([&] { return log->events.back() == "fail"; }));
    EXPECT_NE(log->error->code, 0);
}

// A page allowed its scripts holds a frame of its own host and one of a host
// without scripts: the first runs its script, the second runs none (neither
// its script nor a handler of its elements), though it is loaded and drawn.
// Each frame reports before the page's load event, which reports last.
TEST_F(WKWebViewEngine, AFrameOfAHostWithoutScriptsRunsNoneInsideAPageWithThem) {
    // The request is synchronous, so the script goes on only when the server has answered. That
    // makes the order of reports dependable: a frame's report is stored before the page's load
    // event can fire.
    const std::string reportNow =
        "function reportNow(what) { var x = new XMLHttpRequest(); x.open('POST', '/report', false); x.send(JSON.stringify({r: what})); }";
    server.registerEndpoint("/framed", [&](const ExchangeSim::Request&) {
        return html("<title>Framed</title><script>" + reportNow +
                    "window.addEventListener('load', function () { reportNow('page loaded'); });</script>"
                    "<iframe src=\"" + server.httpUrl("/own") + "\"></iframe><iframe src=\"" + localhost("/foreign") +
                    "\"></iframe>");
    });
    server.registerEndpoint("/own", [&](const ExchangeSim::Request&) {
        return html("<p>Own</p><script>" + reportNow + "reportNow('own frame ran');</script>");
    });
    // Atomic because the server's endpoint counts while the test reads, without the fixture's
    // mutex.
    std::atomic<int> foreignLoads{0};
    // Tries three ways to run script: an inline block, the error handler of an image and a
    // javascript: link that a second block clicks.
    server.registerEndpoint("/foreign", [&](const ExchangeSim::Request&) {
        ++foreignLoads;
        return html("<p>Partner</p><script>" + reportNow +
                    "reportNow('foreign frame ran');</script><img src=\"/none.png\" onerror=\"reportNow('foreign "
                    "handler ran')\"><a id=\"go\" href=\"javascript:reportNow('foreign link ran')\">go</a>"
                    "<script>document.getElementById('go').click();</script>");
    });
    ASSERT_TRUE(loaded(server.httpUrl("/framed")));
    // The parent's load event waits for both frames, so once "page loaded" is in, a frame's
    // missing report means that its script did not run and not that it is late.
    ASSERT_TRUE(waitFor([&] {
        const auto seen = reported();
        return std::any_of(seen.begin(), seen.end(),
                           [](const std::string& r) { return r.find("page loaded") != std::string::npos; });
    })) << ::testing::PrintToString(reported());
    EXPECT_EQ(foreignLoads.load(), 1) << "the frame of the other host was loaded";
    const auto seen = reported();
    // Looks for the text with its JSON quotes, so it must be a whole reported value.
    const auto has = [&](const std::string& what) {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const std::string& r) { return r.find("\"" + what + "\"") != std::string::npos; });
    };
    // Shows that frames can report at all, without which the absences checked next would prove
    // nothing.
    EXPECT_TRUE(has("own frame ran")) << ::testing::PrintToString(seen);
    for (const char* never : {"foreign frame ran", "foreign handler ran", "foreign link ran"})
        EXPECT_FALSE(has(never)) << never;
}
