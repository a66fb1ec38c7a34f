/*
 * Drives ExWalletManager through a scripted connection service, covering deep links, connecting,
 * disconnecting and login signatures. The service answers calls at once, but sessions and
 * responses come only when a test invokes the handlers the manager registered. A published session
 * list reaches the manager in two steps, first through the main queue into sessions and then, a
 * moment later, into session and account. The manager is shared between the tests, so each one
 * installs a new service and configures it again.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/RunLoop.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"

using namespace Tradehall;

namespace {

// The connection service as a test drives it: it answers each call as told
// and publishes sessions and responses when the test says, from any thread.
class ScriptedWalletService final : public ExWalletApp {
public:
    std::function<void(std::vector<Session>)> sessionsHandler;
    std::function<void(Response)> responseHandler;
    std::optional<std::string> disconnectError;
    std::vector<std::string> disconnected;
    int connects = 0;
    struct Sent {
        std::string topic, method, chain;
        std::vector<std::string> params;
        int ttl = 0;
    };
    std::vector<Sent> sent;
    // Ids are handed out in sequence from here: the first request of a test gets 41, and nextId -
    // 1 is always the id given out last.
    std::uint64_t nextId = 41;

    void onSessions(std::function<void(std::vector<Session>)> h) override { sessionsHandler = std::move(h); }
    void onResponse(std::function<void(Response)> h) override { responseHandler = std::move(h); }
    void prepare(Done done) override { done(std::nullopt); }
    // Records the topic before answering, so a disconnect that fails still shows up in
    // disconnected.
    void disconnect(const std::string& topic, Done done) override {
        disconnected.push_back(topic);
        done(disconnectError);
    }
    void connect(std::function<void(Pairing)> done) override {
        ++connects;
        // The address is percent-encoded already; the opened link has to carry it unchanged,
        // without a second encoding.
        done(Pairing{std::string("wc%3Aabc%402"), std::nullopt});
    }
    void request(const std::string& topic, const std::string& method, const std::vector<std::string>& params,
                 const std::string& chain, int ttl,
                 std::function<void(std::optional<std::uint64_t>, std::optional<std::string>)> done) override {
        sent.push_back({topic, method, chain, params, ttl});
        done(nextId++, std::nullopt);
    }
};

// Each account is written as namespace, chain id and address, so "eip155:56:0xfirst" is address
// 0xfirst on chain 56.
ExWalletApp::Session walletSession(const std::string& topic, std::vector<std::string> accounts) {
    return {topic, {{"eip155", std::move(accounts), {"personal_sign"}}}, ""};
}

class WalletManager : public ::testing::Test {
protected:
    void SetUp() override {
        service = std::make_shared<ScriptedWalletService>();
        scope = std::make_unique<ScopedWalletApp>(service);
        // Has to follow the scope, so that the manager registers its handlers with this service;
        // publish() calls sessionsHandler without checking that it is set.
        ExWalletManager::shared().configure({});
    }
    void publish(std::vector<ExWalletApp::Session> list) {
        service->sessionsHandler(std::move(list));
        // Takes the list into the manager; the advance then passes the short delay after which the
        // session is applied. With either step left out, session and account would still hold
        // their former values.
        platform::RunLoop::runPending();
        platform::RunLoop::advance(0.31);
    }
    std::shared_ptr<ScriptedWalletService> service;
    std::unique_ptr<ScopedWalletApp> scope;
};

}  // namespace

TEST_F(WalletManager, DeepLinksFollowTheSchemeKindAndNeedAPairing) {
    auto& manager = ExWalletManager::shared();
    EXPECT_FALSE(manager.nativeDeepLink(std::string("metamask://"))) << "no pairing yet";
    manager.result = "wc%3Aabc";
    struct Case {
        std::optional<std::string> link;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases{
        {std::string("metamask://"), std::string("metamask://wc?uri=wc%3Aabc")},
        {std::string("tpoutside://"), std::string("tpoutside://wc?uri=wc%3Aabc")},
        {std::string("my/wal:let"), std::string("mywallet://wc?uri=wc%3Aabc")},
        {std::string("https://wallet.example/"), std::string("https://wallet.example/wc?uri=wc%3Aabc")},
        {std::string("https://wallet.example"), std::string("https://wallet.example/wc?uri=wc%3Aabc")},
        {std::string(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(manager.nativeDeepLink(c.link), c.expected) << c.link.value_or("<none>");
        EXPECT_EQ(manager.universalDeepLink(c.link), c.expected) << c.link.value_or("<none>");
    }
}

// The account of a connection goes to the attempt that asked, once: a
// session the service publishes again later starts no second login.
TEST_F(WalletManager, AnAttemptGetsTheFirstAccountOnceAndALaterSessionNothing) {
    auto& manager = ExWalletManager::shared();
    std::vector<std::pair<std::string, std::optional<std::string>>> calls;
    manager.walletAccountBlock = [&](const std::string& a, const std::optional<std::string>& c) {
        calls.emplace_back(a, c);
    };
    platform::DeviceStandIns::shared().openedURLs.clear();
    manager.connectWalletApp(true, {});
    platform::RunLoop::runPending();
    ASSERT_FALSE(platform::DeviceStandIns::shared().openedURLs.empty());
    EXPECT_EQ(platform::DeviceStandIns::shared().openedURLs.back(), "tpoutside://wc?uri=wc%3Aabc%402");

    // The callback receives the bare address and the chain id "56", while account keeps the full
    // chain "eip155:56". The second account starts no callback of its own but is kept in
    // accountsDetails.
    publish({walletSession("t1", {"eip155:56:0xfirst", "eip155:1:0xsecond"})});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "0xfirst");
    EXPECT_EQ(calls[0].second, "56");
    ASSERT_TRUE(manager.account);
    EXPECT_EQ(manager.account->chain, "eip155:56");
    EXPECT_EQ(manager.accountsDetails.size(), 2u);

    publish({walletSession("t1", {"eip155:1:0xfirst"})});
    EXPECT_EQ(calls.size(), 1u) << "no attempt asked for this one";

    // An emptied list ends the session: nothing is asked of a dead one.
    publish({});
    EXPECT_FALSE(manager.session);
    EXPECT_FALSE(manager.account);
    bool answered = false;
    // Without a session the request is neither sent nor answered, so a caller cannot count on its
    // callback being run.
    manager.requestLoginSignature("0xfirst", "n", [&](std::optional<std::string>) { answered = true; });
    platform::RunLoop::advance(1);
    EXPECT_TRUE(service->sent.empty());
    EXPECT_FALSE(answered);
}

TEST_F(WalletManager, AFailedDisconnectEndsTheAttemptBeforeAnyPairing) {
    auto& manager = ExWalletManager::shared();
    // Sessions are ended one after another, and the first failure stops the chain: old-2 is not
    // tried and no pairing is asked for.
    manager.sessions = std::vector<ExWalletApp::Session>{walletSession("old-1", {}), walletSession("old-2", {})};
    service->disconnectError = "relay unreachable";
    std::vector<std::string> failures;
    manager.connectWalletApp(false, [&](const std::string& m) { failures.push_back(m); });
    platform::RunLoop::runPending();
    EXPECT_EQ(failures, std::vector<std::string>{"relay unreachable"});
    EXPECT_EQ(service->disconnected, std::vector<std::string>{"old-1"});
    EXPECT_EQ(service->connects, 0);

    service->disconnectError.reset();
    manager.connectWalletApp(false, [&](const std::string& m) { failures.push_back(m); });
    platform::RunLoop::runPending();
    // The list also holds the first attempt. The second one begins with old-1 again, because a
    // failed disconnect leaves the session in place, and connects only once both are gone.
    EXPECT_EQ(service->disconnected, (std::vector<std::string>{"old-1", "old-1", "old-2"}));
    EXPECT_EQ(service->connects, 1);
}

// A signature is the answer to our request, on its session, taken once; a
// refusal, another kind of result or a stray answer proves nothing.
TEST_F(WalletManager, OnlyTheAnswerToOurRequestIsTakenAndOnlyOnce) {
    auto& manager = ExWalletManager::shared();
    publish({walletSession("t1", {"eip155:1:0xabc"})});
    std::vector<std::optional<std::string>> got;
    manager.requestLoginSignature("0xabc", "n-7", [&](std::optional<std::string> s) { got.push_back(s); });
    platform::RunLoop::runPending();
    ASSERT_EQ(service->sent.size(), 1u);
    // Refers into the vector, so it may be read only until the next request, which can move the
    // elements.
    const auto& sent = service->sent[0];
    EXPECT_EQ(sent.topic, "t1");
    EXPECT_EQ(sent.method, "personal_sign");
    // The text to sign comes first and the address second, the order in which personal_sign takes
    // its parameters.
    EXPECT_EQ(sent.params, (std::vector<std::string>{"Login nonce: n-7", "0xabc"}));
    EXPECT_EQ(sent.chain, "eip155:1");
    EXPECT_EQ(sent.ttl, 300);

    const auto respond = [&](ExWalletApp::Response r) {
        service->responseHandler(std::move(r));
        platform::RunLoop::runPending();
    };
    // The first answer has the right session but a foreign id, the second the right id 41 but a
    // foreign session. Both must match, and a stray answer leaves the request waiting.
    respond({"t1", 99, std::string("stray"), false});
    respond({"t2", 41, std::string("other session"), false});
    EXPECT_TRUE(got.empty());
    respond({"t1", 41, std::string("0xsig"), false});
    // The request was used up by the answer before, so the same id no longer finds anything to
    // answer.
    respond({"t1", 41, std::string("0xsig-again"), false});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::optional<std::string>("0xsig"));

    struct Case {
        const char* what;
        ExWalletApp::Response response;
    };
    // Unlike a stray answer, each of these does end the request: the callback runs once, with
    // nullopt. The id 0 is replaced in the loop, since the real one is known only after the
    // request has gone out.
    const std::vector<Case> unproven{
        {"refused", {"t1", 0, std::nullopt, true}},
        {"a number, not a text", {"t1", 0, std::nullopt, false}},
        {"an empty text", {"t1", 0, std::string(), false}},
    };
    // Taken by copy because the cases are const and the response id has to be filled in.
    for (auto c : unproven) {
        got.clear();
        manager.requestLoginSignature("0xabc", "n", [&](std::optional<std::string> s) { got.push_back(s); });
        platform::RunLoop::runPending();
        c.response.id = service->nextId - 1;
        respond(c.response);
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_FALSE(got[0]) << c.what;
    }
}

// The service may publish on its own thread; the manager's state changes on
// the main queue only.
TEST_F(WalletManager, SessionsFromTheServicesThreadChangeNothingUntilTheMainQueueRuns) {
    auto& manager = ExWalletManager::shared();
    std::thread worker([&] { service->sessionsHandler({walletSession("t9", {"eip155:1:0xabc"})}); });
    // After the join the handler has surely returned, so an unset sessions shows that the change
    // was queued and not merely late.
    worker.join();
    EXPECT_FALSE(manager.sessions);
    platform::RunLoop::runPending();
    ASSERT_TRUE(manager.sessions);
    EXPECT_FALSE(manager.session) << "applied a moment later";
    platform::RunLoop::advance(0.31);
    ASSERT_TRUE(manager.session);
    EXPECT_EQ(manager.session->topic, "t9");
}
