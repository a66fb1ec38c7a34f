/*
 * Connects a wallet app and obtains login signatures from it through the shared wallet service. A
 * connect attempt clears old pairings, ends the known sessions one by one, asks for a new pairing
 * and opens the wallet with its URI. The account arrives separately, through the published session
 * list, and is then passed to the attempt's block. Signature requests use that session and wait in
 * a table until a response with the same id and topic comes in.
 */
#include "tradehall/account/wallet/ExWalletManager.hpp"

#include <utility>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/services/DeviceServices.hpp"

#ifndef TRADEHALL_WALLET_PROJECT_ID
#define TRADEHALL_WALLET_PROJECT_ID ""
#endif
#ifndef TRADEHALL_WALLET_APP_NAME
#define TRADEHALL_WALLET_APP_NAME "TRADEHALL"
#endif

namespace Tradehall {

namespace {

// A missing bundle, a missing key and a value that is not a string all give an empty text.
std::string walletInfoText(const char* key) {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object(key) : std::nullopt;
    return value && value->string() ? *value->string() : std::string();
}

bool linkStartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isUniversalLink(const std::string& link) {
    return linkStartsWith(link, "http://") || linkStartsWith(link, "https://");
}

// "eip155:1:0xabc" -> chain "eip155:1", reference "1", address "0xabc".
std::optional<ExWalletManager::AccountDetails> accountOfCaip(const std::string& caip,
                                                             const std::vector<std::string>& methods) {
    const auto first = caip.find(':');
    // A missing first colon is carried over as npos, so text with fewer than two colons, such as
    // "eip155:1", is rejected by one check.
    const auto second = first == std::string::npos ? first : caip.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return ExWalletManager::AccountDetails{caip.substr(0, second), caip.substr(first + 1, second - first - 1), methods,
                                           caip.substr(second + 1)};
}

}  // namespace

ExWalletManager& ExWalletManager::shared() {
    return platform::AppContext::current().get<ExWalletManager>();
}

ExWalletManager::Settings ExWalletManager::buildSettings() {
    Settings s;
    s.relayHost = walletInfoText("WalletRelayHost");
    s.projectId = TRADEHALL_WALLET_PROJECT_ID;
    const auto identifier = walletInfoText("CFBundleIdentifier");
    if (!identifier.empty()) s.groupIdentifier = "group." + identifier;
    return s;
}

std::string ExWalletManager::appName() {
    return TRADEHALL_WALLET_APP_NAME;
}

void ExWalletManager::configure(Settings settings) {
    settings_ = std::move(settings);
    configured_ = true;
    listen();
}

void ExWalletManager::listen() {
    // Handlers are registered once per service object. Repeated calls cost nothing, yet a service
    // installed later is picked up by the next connect or signature request, which both call this
    // first.
    auto* sdk = &ExWalletApp::shared();
    if (sdk == listening_) return;
    listening_ = sdk;
    // The service may publish on its own threads: every change of ours is
    // made on the main queue, so nothing here races the connect attempt.
    auto* main = &platform::DispatchQueue::main();
    sdk->onSessions([this, main](std::vector<ExWalletApp::Session> list) {
        main->async([this, list = std::move(list)]() mutable { sessionsPublished(std::move(list)); });
    });
    sdk->onResponse([this, main](ExWalletApp::Response response) {
        main->async([this, response = std::move(response)] { responseArrived(response); });
    });
}

void ExWalletManager::sessionsPublished(std::vector<ExWalletApp::Session> list) {
    // The raw list is replaced at once, whereas session and account follow after the delay below.
    // Pairing reads this list to know what to disconnect.
    sessions = list;
    // Each publication gets a number, empty ones included, so a delayed update can tell whether it
    // is still the latest.
    const std::uint64_t generation = ++published_;
    if (list.empty()) {
        // The wallet ended every session: a signature request must not go to a dead one.
        session.reset();
        account.reset();
        accountsDetails.clear();
        return;
    }
    // Only the first session is adopted, and its first well-formed account becomes the current
    // one.
    const auto first = list.front();
    std::vector<AccountDetails> details;
    for (const auto& ns : first.namespaces)
        for (const auto& caip : ns.accounts)
            if (auto a = accountOfCaip(caip, ns.methods)) details.push_back(*a);
    platform::DispatchQueue::main().asyncAfter(0.3, [this, generation, first, details] {
        // If list 1 is followed by list 2 within 0.3 seconds, the timer of list 1 finds published_
        // at 2 and stops. The same check keeps a delayed update from restoring a session after an
        // empty list has cleared it.
        if (generation != published_) return;
        session = first;
        accountsDetails = details;
        account = details.empty() ? std::nullopt : std::optional<AccountDetails>(details.front());
        // Without a usable account the block stays in place, so a later publication can still
        // complete the attempt.
        if (!account || !attemptBlock_) return;
        // Emptied before the call, so the block runs once per attempt and may itself start a new
        // one without its handler being wiped afterwards.
        auto block = std::exchange(attemptBlock_, nullptr);
        block(account->address, account->chainId);
    });
}

void ExWalletManager::responseArrived(const ExWalletApp::Response& response) {
    // Only the answer to a request of ours, on its session, and only once.
    auto pending = signatures_.find(response.id);
    // A response with a known id but another topic leaves the entry waiting for the real answer.
    if (pending == signatures_.end() || pending->second.topic != response.topic) return;
    auto handler = std::move(pending->second.handler);
    // Erased before the handler runs, so a repeated response finds nothing and the handler is free
    // to send another request.
    signatures_.erase(pending);
    std::optional<std::string> signature;
    // An error, a result that is not a string and an empty string all reach the handler as no
    // signature.
    if (!response.error && response.result && !response.result->empty()) signature = response.result;
    if (handler) handler(signature);
}

void ExWalletManager::connectWalletApp(bool tokenPocket, std::function<void(const std::string&)> failure) {
    // A new attempt retires the handler of the one before.
    listen();
    const std::uint64_t attempt = ++attempt_;
    // The block is copied at the start, so changing walletAccountBlock later affects the next
    // attempt and not this one.
    attemptBlock_ = walletAccountBlock;
    auto& sdk = ExWalletApp::shared();
    sdk.prepare([this, attempt, tokenPocket, failure](std::optional<std::string> error) {
        if (error) {
            if (failure) failure(*error);
            return;
        }
        pair(attempt, tokenPocket, failure);
    });
}

void ExWalletManager::pair(std::uint64_t attempt, bool tokenPocket, std::function<void(const std::string&)> failure) {
    auto fail = [this, attempt, failure](const std::string& message) {
        // A late failure of attempt 1 must not clear the block that attempt 2 has set; its own
        // failure callback is still told.
        if (attempt == attempt_) attemptBlock_ = nullptr;
        if (failure) failure(message);
    };
    // The old sessions go first, one after another; a failure ends the attempt.
    std::vector<std::string> topics;
    // Topics are copied out because sessions can be replaced by a publication while the
    // disconnects are still running.
    for (const auto& s : sessions.value_or(std::vector<ExWalletApp::Session>{})) topics.push_back(s.topic);
    disconnectThenConnect(std::move(topics), 0, tokenPocket, std::move(fail));
}

void ExWalletManager::disconnectThenConnect(std::vector<std::string> topics, std::size_t index, bool tokenPocket,
                                            std::function<void(const std::string&)> fail) {
    // Each step starts from the previous one's callback: with two topics, index 0 and 1 disconnect
    // in turn and index 2 goes on to connect. With no topics it connects straight away.
    if (index < topics.size()) {
        // A separate copy is needed, as the callback built in the same call takes the vector over.
        const std::string topic = topics[index];
        ExWalletApp::shared().disconnect(
            topic, [this, topics = std::move(topics), index, tokenPocket, fail](std::optional<std::string> error) {
                if (error) {
                    fail(*error);
                    return;
                }
                disconnectThenConnect(topics, index + 1, tokenPocket, fail);
            });
        return;
    }
    ExWalletApp::shared().connect([this, fail, tokenPocket](ExWalletApp::Pairing pairing) {
        if (pairing.error) {
            fail(*pairing.error);
            return;
        }
        // Must be set before the link is built, because nativeDeepLink reads the URI from result
        // and gives nothing without it.
        result = pairing.uri;
        if (auto link = nativeDeepLink(std::string(tokenPocket ? "tpoutside://" : "metamask://")))
            platform::UIApplicationURLs::open(*link);
    });
}

void ExWalletManager::requestLoginSignature(const std::string& address, const std::string& nonce,
                                            std::function<void(std::optional<std::string>)> onSignature) {
    listen();
    // With no session or account nothing is sent and onSignature is not called.
    if (!session || !account) return;
    const std::string topic = session->topic;
    const std::string redirect = session->peerRedirect;
    // The wallet signs the whole text, prefix included, so whoever checks the signature must
    // rebuild "Login nonce: " plus the nonce exactly. The chain is passed in its full form, such
    // as "eip155:1", and the request's time to live is 300 seconds.
    ExWalletApp::shared().request(topic, "personal_sign", {"Login nonce: " + nonce, address}, account->chain, 300,
                                  [this, topic, redirect, onSignature = std::move(onSignature)](
                                      std::optional<std::uint64_t> id, std::optional<std::string> error) {
                                      if (!id) {
                                          Keelbase::KeelbaseAlert::showFail(error.value_or(std::string()));
                                          return;
                                      }
                                      // The topic is kept with the handler so that responseArrived
                                      // can match the session as well as the id.
                                      signatures_[*id] = PendingSignature{topic, onSignature};
                                      // The wallet comes forward to show the request.
                                      if (!redirect.empty())
                                          platform::UIApplicationURLs::open(redirect + "wc?requestSent");
                                  });
}

std::optional<std::string> ExWalletManager::nativeDeepLink(const std::optional<std::string>& link) const {
    if (!link || link->empty()) return std::nullopt;
    // The two link builders hand over to each other, but on opposite answers of the same test, so
    // a link changes hands at most once.
    if (isUniversalLink(*link)) return universalDeepLink(link);
    std::string scheme = *link;
    if (scheme.find("://") == std::string::npos) {
        std::erase(scheme, '/');
        std::erase(scheme, ':');
        scheme += "://";
    }
    if (!result) return std::nullopt;
    return scheme + "wc?uri=" + *result;
}

std::optional<std::string> ExWalletManager::universalDeepLink(const std::optional<std::string>& link) const {
    if (!link || link->empty()) return std::nullopt;
    if (!isUniversalLink(*link)) return nativeDeepLink(link);
    std::string base = *link;
    // One trailing slash is dropped, since "/wc" below brings its own.
    if (base.back() == '/') base.pop_back();
    if (!result) return std::nullopt;
    return base + "/wc?uri=" + *result;
}

void ExWalletManager::handleDeepLink(const std::string& url) {
    // The address is only remembered here; it triggers no connection or signature step.
    lastDeepLink_ = url;
}

}  // namespace Tradehall
