#include "tradehall/services/ExWalletApp.hpp"

#include <utility>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Digest.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<ExWalletApp, StandInWalletApp>& walletAppSlot() {
    return platform::AppContext::current().get<platform::SeamSlot<ExWalletApp, StandInWalletApp>>();
}

void later(std::function<void()> work) {
    platform::DispatchQueue::main().async(std::move(work));
}

}  // namespace

ExWalletApp& ExWalletApp::shared() {
    return walletAppSlot().get();
}

std::shared_ptr<ExWalletApp> ExWalletApp::install(std::shared_ptr<ExWalletApp> impl) {
    return walletAppSlot().install(std::move(impl));
}

std::string StandInWalletApp::standInSignature(const std::string& address, const std::string& message) {
    return platform::Digest::sha256Hex(address + "\n" + message);
}

void StandInWalletApp::onSessions(std::function<void(std::vector<Session>)> handler) {
    sessionsHandler_ = std::move(handler);
}

void StandInWalletApp::onResponse(std::function<void(Response)> handler) {
    responseHandler_ = std::move(handler);
}

void StandInWalletApp::publish(std::vector<Session> list) {
    sessions = list;
    if (sessionsHandler_) later([handler = sessionsHandler_, list = std::move(list)] { handler(list); });
}

void StandInWalletApp::prepare(Done done) {
    later([done = std::move(done)] { done(std::nullopt); });
}

void StandInWalletApp::disconnect(const std::string& topic, Done done) {
    disconnected.push_back(topic);
    std::erase_if(sessions, [&](const Session& s) { return s.topic == topic; });
    later([done = std::move(done)] { done(std::nullopt); });
}

void StandInWalletApp::connect(std::function<void(Pairing)> done) {
    ++connections;
    Pairing pairing;
    if (nextError) {
        pairing.error = std::exchange(nextError, std::nullopt);
        later([done = std::move(done), pairing] { done(pairing); });
        return;
    }
    const std::string topic = "standin-" + std::to_string(nextTopic_++);
    pairing.uri = "wc%3A" + topic + "%402%3Frelay-protocol%3Dirn%26symKey%3D00";
    later([done = std::move(done), pairing] { done(pairing); });
    if (ignoresPairing) return;
    // The user approves in the wallet app; the session comes after the pairing.
    Namespace ns{"eip155", {"eip155:" + chainId.value_or("") + ":" + address}, {"personal_sign", "eth_sendTransaction"}};
    later([this, topic, ns] { publish({Session{topic + "-session", {ns}, kRedirect}}); });
}

void StandInWalletApp::request(const std::string& topic, const std::string& method,
                               const std::vector<std::string>& params, const std::string& chain, int ttlSeconds,
                               std::function<void(std::optional<std::uint64_t>, std::optional<std::string>)> done) {
    const std::uint64_t id = nextId_++;
    requests.push_back({topic, id, method, params, chain, ttlSeconds});
    later([done = std::move(done), id] { done(id, std::nullopt); });
    if (ignoresRequests || !responseHandler_) return;
    Response response{topic, id, std::nullopt, false};
    if (refusesToSign || method != "personal_sign" || params.size() != 2) {
        response.error = true;
    } else {
        response.result = standInSignature(params[1], params[0]);
    }
    auto handler = responseHandler_;
    if (repeatsResponses) {
        Response stray = response;
        stray.id = id + 500;
        later([handler, stray] { handler(stray); });
    }
    later([handler, response] { handler(response); });
    if (repeatsResponses) later([handler, response] { handler(response); });
}

}  // namespace Tradehall
