/*
 * Runs line probes against a simulated exchange on the loopback address and checks what they
 * report to their delegate. An API probe is answered by an HTTP health check and a socket probe by
 * its connection opening; a timeout ends a measurement that gets neither. The tests drive the run
 * loop themselves: runUntil waits for network results, advance lets timers fall due, and
 * runPending flushes queued work before a count is checked. Two tests without the fixture cover
 * the derived times of an entity and the health check address.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/LineEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXDomainSpeedTestEndPoint.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXPing.hpp"

using namespace Tradehall;

namespace {

using testsupport::rgba;

// Holds the entity by value, as it was at the callback, so a later measurement on the same probe
// does not alter a recorded outcome.
struct Outcome {
    bool success;
    EXPingEntity entity;
};

// Successes and failures go into one list, which lets a test check their order and catch a
// duplicate of either kind.
struct PingRecorder : EXPingDelegate {
    std::vector<Outcome> outcomes;
    void pingDidSucceed(EXPing&, const EXPingEntity& e) override { outcomes.push_back({true, e}); }
    void pingDidFail(EXPing&, const EXPingEntity& e) override { outcomes.push_back({false, e}); }
};

// Text frames the simulator received on a path, from its own thread.
struct Heard {
    // Guards texts and sessions, which the simulator's thread appends to while the test thread
    // reads.
    std::mutex mutex;
    std::vector<std::string> texts;
    std::vector<ExchangeSim::WsSessionPtr> sessions;
    // Takes the lock itself, so it must not be called by code that already holds the mutex:
    // std::mutex is not recursive.
    std::size_t count() {
        std::lock_guard lock(mutex);
        return texts.size();
    }
};

class Probe : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        // A fatal failure in SetUp keeps the test body from running, so no probe starts without a
        // simulator.
        ASSERT_TRUE(exchange.start());
        // A market stream that only listens: what a probe sends is what is read.
        server.registerWebSocket("/kline-api/ws",
                                 ExchangeSim::WsHandler{
                                     .onOpen =
                                         [this](const ExchangeSim::WsSessionPtr& s) {
                                             std::lock_guard lock(heard.mutex);
                                             heard.sessions.push_back(s);
                                         },
                                     .onText =
                                         [this](const ExchangeSim::WsSessionPtr&, const std::string& t) {
                                             std::lock_guard lock(heard.mutex);
                                             heard.texts.push_back(t);
                                         },
                                     .onBinary = {},
                                     .onClose = {},
                                 });
        // The default base is static state shared by the tests, and some of them change it.
        // Setting it here points the health check at this fixture's own server.
        EXDomainSpeedTestEndPoint::setDefaultApiBaseForTesting(server.httpUrl("/"));
        recorder = std::make_shared<PingRecorder>();
    }
    // The socket handlers capture the fixture and write to heard, which is destroyed before
    // exchange because it is declared later. The server therefore has to stop while both still
    // exist.
    void TearDown() override { exchange.stop(); }

    std::shared_ptr<EXPing> make(std::optional<std::string> host, std::optional<std::string> url, EXPingType type) {
        auto ping = EXPing::create(std::move(host), std::move(url), type);
        ping->delegate = recorder;
        return ping;
    }
    // The default host is an IPv4 address on purpose. Moving an IPv4 base onto an IPv4 line keeps
    // the port, so the health check still reaches the simulator's port.
    std::shared_ptr<EXPing> apiProbe(std::string host = "127.0.0.1") {
        return make(host, server.httpUrl("/"), EXPingType::api);
    }
    std::shared_ptr<EXPing> wsProbe(std::optional<std::string> url = std::nullopt) {
        return make("127.0.0.1", url ? *url : server.wsUrl("/kline-api/ws"), EXPingType::ws);
    }
    // Returns once at least n outcomes exist, or false after the 10 second limit. It does not
    // notice extra outcomes, so tests that expect exactly one let more time pass and compare the
    // size again.
    bool awaitOutcomes(std::size_t n) {
        return platform::RunLoop::runUntil([&] { return recorder->outcomes.size() >= n; }, 10.0);
    }
    // Waits until the health check's reply reached the request layer, reported or not.
    bool awaitReplies(int n) {
        // Counts tracking events, not delegate calls, so a test can wait for a reply that the
        // probe is expected to swallow.
        return platform::RunLoop::runUntil([&] { return ui.eventCount("httpTrack") >= n; }, 10.0);
    }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange and must stay declared after it, since members are initialised in
    // declaration order.
    ExchangeSim::Server& server = exchange.server();
    Heard heard;
    std::shared_ptr<PingRecorder> recorder;
};

}  // namespace

// 300 ms is the last fast value and 301 ms the first slow one. A span that is missing, zero or
// negative counts as no measurement: the text is "--" and the number is "+".
TEST(EXPingEntityTest, DerivedTimesFollowTheMeasuredSpan) {
    const std::string success = rgba(Keelbase::ThemeState::success());
    const std::string medium = rgba(Keelbase::ThemeLabel::colorMedium());
    const std::string orange = rgba(platform::UIColor::hex(0xFFA757));
    struct Case {
        const char* name;
        std::optional<double> sent, answered;
        const char* text;
        std::string color;
        const char* number;
    };
    const std::vector<Case> cases = {
        {"300 ms is still fast", 1.0, 1.3, "300ms", success, "300"},
        {"301 ms is slow", 1.0, 1.301, "301ms", orange, "301"},
        {"a few ms", 50.0, 50.012, "12ms", success, "12"},
        {"over a second", 2.0, 3.5, "1500ms", orange, "1500"},
        {"answer at the send time", 4.0, 4.0, "--", medium, "+"},
        {"answer before the send", 4.0, 3.0, "--", medium, "+"},
        {"no answer", 4.0, std::nullopt, "--", medium, "+"},
        {"never sent", std::nullopt, 4.0, "--", medium, "+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPingEntity api{
            .host = {}, .urlString = {}, .sendDate = c.sent, .receiveDate = c.answered, .wsConnectDate = {}};
        EXPECT_EQ(api.apiRtt().text, c.text);
        EXPECT_EQ(rgba(api.apiRtt().color), c.color);
        EXPECT_EQ(api.apiTime(), c.number);
        // The other kind's answer time is not this one's.
        EXPECT_EQ(api.wsTime(), "+");

        // The same row runs again with the answer in wsConnectDate, so both kinds must derive
        // equal text, colour and number from equal spans.
        EXPingEntity ws{
            .host = {}, .urlString = {}, .sendDate = c.sent, .receiveDate = {}, .wsConnectDate = c.answered};
        EXPECT_EQ(ws.wsRtt().text, c.text);
        EXPECT_EQ(rgba(ws.wsRtt().color), c.color);
        EXPECT_EQ(ws.wsTime(), c.number);
        EXPECT_EQ(ws.apiRtt().text, "--");
    }
}

TEST(EXDomainSpeedTestEndPointTest, HealthCheckBaseFollowsTheLineKind) {
    struct Case {
        const char* name;
        std::optional<std::string> defaultBase;
        std::string host;
        std::string url;
    };
    const std::string d0 = "https://appapi." + defaultDomain() + "/";
    const std::vector<Case> cases = {
        {"no line probes the default host", std::nullopt, "", d0 + "health_check"},
        {"a domain line replaces the base domain", std::nullopt, "other.example",
         "https://appapi.other.example/health_check"},
        {"an IPv4 line takes the port of the API label", std::nullopt, "10.0.0.7",
         "https://10.0.0.7:8001/health_check"},
        {"dots of the address pattern are escaped", std::nullopt, "10a0b0c7", "https://appapi.10a0b0c7/health_check"},
        {"an IP default keeps its port", std::string("http://127.0.0.1:5555/"), "10.0.0.7",
         "http://10.0.0.7:5555/health_check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional selects the built-in base again, so a row does not inherit the
        // override of another.
        EXDomainSpeedTestEndPoint::setDefaultApiBaseForTesting(c.defaultBase);
        auto endpoint = EXDomainSpeedTestEndPoint::endpoint(EXDomainSpeedTestEndPoint::health(c.host));
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->url().value_or(""), c.url);
        EXPECT_EQ(endpoint->method, HTTPMethod::GET);
        EXPECT_EQ(endpoint->encoding, ParameterEncoding::Plain);
        EXPECT_TRUE(endpoint->params.empty());
        EXPECT_TRUE(endpoint->headers.empty());
    }
}

TEST_F(Probe, ApiLineAnswersWithOnePlainUnsignedHealthCheck) {
    // The endpoint handler fills seen on the server's side while this thread reads it later, hence
    // the lock in both places.
    std::mutex seenMutex;
    std::optional<ExchangeSim::Request> seen;
    server.registerEndpoint("health_check", [&](const ExchangeSim::Request& r) {
        std::lock_guard lock(seenMutex);
        seen = r;
        return ExchangeSim::success(nullptr);
    });
    auto ping = apiProbe();
    ping->startPing();
    ASSERT_TRUE(awaitOutcomes(1));
    // Moves past the timeout after the success. A countdown that was still running would add a
    // failure here and make the count two.
    platform::RunLoop::advance(EXPing::kTimeout + 1);
    ASSERT_EQ(recorder->outcomes.size(), 1u);
    EXPECT_TRUE(recorder->outcomes[0].success);
    ASSERT_TRUE(recorder->outcomes[0].entity.receiveDate);
    EXPECT_GE(*recorder->outcomes[0].entity.receiveDate, *recorder->outcomes[0].entity.sendDate);
    EXPECT_FALSE(ping->countDownTimer);

    std::lock_guard lock(seenMutex);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    EXPECT_TRUE(seen->query.empty());
    EXPECT_TRUE(seen->body.empty());
    // The token and client type headers read as empty: the health check goes out without the
    // account and client details.
    EXPECT_EQ(seen->header("exchange-token"), "");
    EXPECT_EQ(seen->header("clientType"), "");
    // A probe never shows the loading overlay, however long it waits.
    EXPECT_EQ(ui.overlayShows, 0);
}

TEST_F(Probe, ApiFailuresReportOneFailureWithoutToast) {
    struct Case {
        const char* name;
        std::function<std::string()> base;  // the default API base to probe
        std::function<void()> arrange;
    };
    // Declared before the table because the first row's lambda captures it by reference and asks
    // for its port when the row runs.
    testsupport::RefusingPort refusing;
    const std::vector<Case> cases = {
        {"refused connection", [&] { return "http://127.0.0.1:" + std::to_string(refusing.port()) + "/"; }, [] {}},
        {"dropped request", [&] { return server.httpUrl("/"); }, [&] { server.dropRequests(1, "health_check"); }},
        // Last: the check stays down.
        {"server error code", [&] { return server.httpUrl("/"); },
         [&] {
             server.registerEndpoint("health_check",
                                     [](const ExchangeSim::Request&) { return ExchangeSim::failure("9999", "down"); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->outcomes.clear();
        c.arrange();
        // The base is set after the row is arranged and before the probe is created, so this
        // measurement uses the row's address.
        EXDomainSpeedTestEndPoint::setDefaultApiBaseForTesting(c.base());
        auto ping = apiProbe();
        ping->startPing();
        ASSERT_TRUE(awaitOutcomes(1));
        // The failure has already been reported; passing the timeout must not add a second one.
        platform::RunLoop::advance(EXPing::kTimeout + 1);
        ASSERT_EQ(recorder->outcomes.size(), 1u);
        EXPECT_FALSE(recorder->outcomes[0].success);
        EXPECT_EQ(recorder->outcomes[0].entity.apiTime(), "+");
        EXPECT_TRUE(ui.toasts.empty());
    }
}

TEST_F(Probe, LateApiAnswerAfterTheTimeoutIsNotReportedAgain) {
    // The reply is held back one second longer than the timeout, so the timeout has to end the
    // measurement first.
    server.setDelay(EXPing::kTimeout + 1, "health_check");
    auto ping = apiProbe();
    ping->startPing();
    platform::RunLoop::advance(EXPing::kTimeout);
    ASSERT_EQ(recorder->outcomes.size(), 1u);
    EXPECT_FALSE(recorder->outcomes[0].success);
    // Waits until the late reply has really arrived. Without this the unchanged count below would
    // prove nothing.
    ASSERT_TRUE(awaitReplies(1));
    platform::RunLoop::runPending();
    EXPECT_EQ(recorder->outcomes.size(), 1u);
    // The late answer must not be written into the entity either, or a failed measurement would
    // show a time.
    EXPECT_FALSE(ping->pingEntity.receiveDate);
}

// Starting again replaces the running measurement. Both requests are answered, which
// awaitReplies(2) confirms, yet a single success is reported and no timeout follows.
TEST_F(Probe, RestartedMeasurementReportsOnceWithItsOwnAnswer) {
    auto ping = apiProbe();
    ping->startPing();
    ping->startPing();
    ASSERT_TRUE(awaitOutcomes(1));
    ASSERT_TRUE(awaitReplies(2));
    platform::RunLoop::runPending();
    platform::RunLoop::advance(EXPing::kTimeout + 1);
    ASSERT_EQ(recorder->outcomes.size(), 1u);
    EXPECT_TRUE(recorder->outcomes[0].success);
}

// Opening the connection is enough for success; no message from the server is needed. The probe
// then sends a heartbeat after kHeartbeatInterval.
TEST_F(Probe, WsLineConnectsOnceAndSendsItsHeartbeat) {
    auto ping = wsProbe();
    ping->startPing();
    ASSERT_TRUE(awaitOutcomes(1));
    ASSERT_TRUE(recorder->outcomes[0].success);
    EXPECT_TRUE(recorder->outcomes[0].entity.wsConnectDate);
    EXPECT_EQ(recorder->outcomes[0].entity.apiTime(), "+");

    platform::RunLoop::advance(EXPing::kHeartbeatInterval);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return heard.count() >= 1; }, 10.0));
    // The pong value is wall time in whole seconds with the fraction cut off, so 1000.9 would be
    // sent as 1000, not 1001.
    const long long expected = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
    {
        std::lock_guard lock(heard.mutex);
        auto parsed = platform::json::parse(heard.texts[0]);
        ASSERT_TRUE(parsed && parsed->object());
        const auto* pong = parsed->object()->find("pong");
        ASSERT_TRUE(pong && pong->number());
        EXPECT_EQ(pong->number()->integer, expected);
        EXPECT_NE(heard.texts[0].find('\n'), std::string::npos) << "written with pretty printing";
    }
    // The measurement is over: its timeout adds nothing.
    platform::RunLoop::advance(EXPing::kTimeout);
    EXPECT_EQ(recorder->outcomes.size(), 1u);
}

// A socket probe goes on watching its line after reporting success. Losing the connection yields a
// second outcome, a failure, without another startPing.
TEST_F(Probe, WsLineThatDropsAfterItsSuccessReportsOneFailureInItsPlace) {
    auto ping = wsProbe();
    ping->startPing();
    ASSERT_TRUE(awaitOutcomes(1));
    ASSERT_TRUE(recorder->outcomes[0].success);
    // The client can see its success before the simulator's thread has recorded the session.
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] {
            std::lock_guard lock(heard.mutex);
            return !heard.sessions.empty();
        },
        10.0));
    {
        std::lock_guard lock(heard.mutex);
        // Drops the newest session, which is the one this probe opened.
        heard.sessions.back()->drop();
    }
    ASSERT_TRUE(awaitOutcomes(2));
    EXPECT_FALSE(recorder->outcomes[1].success);
    EXPECT_TRUE(ping->timerDisposable.isDisposed());
    // Nothing more follows the drop: no timeout, no second failure.
    platform::RunLoop::advance(EXPing::kTimeout + 1);
    platform::RunLoop::runPending();
    EXPECT_EQ(recorder->outcomes.size(), 2u);
}

TEST_F(Probe, WsNewMeasurementTimesOutWhenTheLineNoLongerConnectsAndIgnoresTheLateOpen) {
    auto ping = wsProbe();
    ping->startPing();
    ASSERT_TRUE(awaitOutcomes(1));
    ASSERT_TRUE(recorder->outcomes[0].success);

    // Set after the first success, so the delay affects the second connection and not the first.
    server.setDelay(EXPing::kTimeout + 1, "/kline-api/ws");
    ping->startPing();
    // Restarting clears the earlier connect time at once; a stale value would make the failed line
    // look measured.
    EXPECT_FALSE(ping->pingEntity.wsConnectDate);
    platform::RunLoop::advance(EXPing::kTimeout);
    ASSERT_EQ(recorder->outcomes.size(), 2u);
    EXPECT_FALSE(recorder->outcomes[1].success);
    EXPECT_EQ(recorder->outcomes[1].entity.wsTime(), "+");

    // Waits for the delayed connection to open after all, so the last check shows that the open
    // was ignored and not merely still pending.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return ping->socket->isConnected(); }, 10.0));
    platform::RunLoop::runPending();
    EXPECT_EQ(recorder->outcomes.size(), 2u);
}

TEST_F(Probe, WsFailuresReportOneFailure) {
    testsupport::RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        bool hasSocket;
    };
    // A refused connection fails through its socket, without waiting for the timeout. A text that
    // is not a URL yields no socket at all, so nothing but the timeout can report it.
    const std::vector<Case> cases = {
        {"refused connection", "ws://127.0.0.1:" + std::to_string(refusing.port()) + "/kline-api/ws", true},
        {"no URL: only the timeout ends it", "not a url", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->outcomes.clear();
        auto ping = wsProbe(c.url);
        EXPECT_EQ(ping->socket != nullptr, c.hasSocket);
        ping->startPing();
        if (c.hasSocket) {
            // Lets the refusal arrive before time moves on; otherwise the timeout could be the
            // source of the failure and the row would test the wrong path.
            ASSERT_TRUE(awaitOutcomes(1));
        }
        platform::RunLoop::advance(EXPing::kTimeout);
        platform::RunLoop::advance(EXPing::kTimeout);
        ASSERT_EQ(recorder->outcomes.size(), 1u);
        EXPECT_FALSE(recorder->outcomes[0].success);
    }
}

TEST_F(Probe, StoppedOrReleasedProbeReportsNothing) {
    auto stopped = wsProbe();
    // The delay keeps the connection from opening before stop() is called.
    server.setDelay(0.3, "/kline-api/ws");
    stopped->startPing();
    stopped->stop();
    EXPECT_FALSE(stopped->socket);
    EXPECT_FALSE(stopped->isMeasuring());

    auto released = apiProbe();
    released->startPing();
    // Gives up the test's reference while the request is in flight. The reply still reaches the
    // request layer, as awaitReplies(1) confirms, but must not lead to a report.
    released.reset();

    platform::RunLoop::advance(EXPing::kTimeout + 1);
    ASSERT_TRUE(awaitReplies(1));
    platform::RunLoop::runPending();
    EXPECT_TRUE(recorder->outcomes.empty());
}
