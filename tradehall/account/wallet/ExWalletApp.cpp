/*
 * Gives access to the installed wallet service and implements a scripted wallet that pairs,
 * publishes sessions and signs with its own key. Calls record their effects at once, while
 * callbacks are queued on the main queue, so a caller gets its call back before any answer. Within
 * one call the queue order matters: the pairing is reported before its session, and a request's id
 * before its response.
 */
#include "tradehall/account/wallet/ExWalletApp.hpp"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/account/wallet/ExDefaultCryptoProvider.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<ExWalletApp>& walletAppSlot() {
    return platform::SeamSlot<ExWalletApp>::current();
}

// Work runs after the current call has returned, in the order it was queued. Some queued work
// captures the wallet object itself, which must still exist when the queue reaches it.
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

namespace {

const secp256k1_context* standInCurve() {
    static const secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return context;
}

std::string standInHex(const std::uint8_t* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xf];
    }
    return out;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

StandInWalletApp::PrivateKey StandInWalletApp::keyFromSeed(const std::string& seed) {
    const Bytes digest = ExDefaultCryptoProvider::keccak256(seed);
    PrivateKey key{};
    std::copy(digest.begin(), digest.end(), key.begin());
    return key;
}

std::string StandInWalletApp::addressOf(const PrivateKey& key) {
    secp256k1_pubkey pub;
    // A key of zero, or one not below the curve order, has no public key; the address is then
    // empty.
    if (!secp256k1_ec_pubkey_create(standInCurve(), &pub, key.data())) return {};
    Bytes serialised(65);
    std::size_t length = serialised.size();
    secp256k1_ec_pubkey_serialize(standInCurve(), serialised.data(), &length, &pub, SECP256K1_EC_UNCOMPRESSED);
    // The leading format byte is skipped, since an Ethereum address hashes only the 64 bytes of X
    // and Y.
    const Bytes digest = ExDefaultCryptoProvider::keccak256(Bytes(serialised.begin() + 1, serialised.end()));
    // The address is the last 20 of the digest's 32 bytes, hence the offset of 12.
    return "0x" + standInHex(digest.data() + 12, 20);
}

std::string StandInWalletApp::personalSign(const PrivateKey& key, const std::string& message) {
    // The length is the byte count in decimal: "Login nonce: 7" is preceded by "14". The prefix is
    // split into two literals because the E of "Ethereum" is a hex digit and would otherwise be
    // read as part of the \x19 escape.
    const Bytes digest = ExDefaultCryptoProvider::keccak256(
        "\x19"
        "Ethereum Signed Message:\n" +
        std::to_string(message.size()) + message);
    secp256k1_ecdsa_recoverable_signature signature;
    // With no nonce function given, the library derives the nonce from key and digest, so the same
    // message gets the same signature each time.
    if (!secp256k1_ecdsa_sign_recoverable(standInCurve(), &signature, digest.data(), key.data(), nullptr, nullptr))
        return {};
    std::uint8_t out[65];
    int recid = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(standInCurve(), out, &recid, &signature);
    // The recovery id goes last as 27 + recid, which recoverPublicKey maps back by subtracting 27.
    out[64] = static_cast<std::uint8_t>(27 + recid);
    return "0x" + standInHex(out, sizeof out);
}

void StandInWalletApp::onSessions(std::function<void(std::vector<Session>)> handler) {
    sessionsHandler_ = std::move(handler);
}

void StandInWalletApp::onResponse(std::function<void(Response)> handler) {
    responseHandler_ = std::move(handler);
}

void StandInWalletApp::publish(std::vector<Session> list) {
    sessions = list;
    // The handler is copied into the queued work, so replacing it later does not redirect a list
    // already published.
    if (sessionsHandler_) later([handler = sessionsHandler_, list = std::move(list)] { handler(list); });
}

void StandInWalletApp::prepare(Done done) {
    later([done = std::move(done)] { done(std::nullopt); });
}

void StandInWalletApp::disconnect(const std::string& topic, Done done) {
    disconnected.push_back(topic);
    // Only the local list shrinks; the sessions handler is not told, unlike with publish.
    std::erase_if(sessions, [&](const Session& s) { return s.topic == topic; });
    later([done = std::move(done)] { done(std::nullopt); });
}

void StandInWalletApp::connect(std::function<void(Pairing)> done) {
    ++connections;
    Pairing pairing;
    if (nextError) {
        // Taking the error out also clears it, so one scripted error fails one connection.
        pairing.error = std::exchange(nextError, std::nullopt);
        later([done = std::move(done), pairing] { done(pairing); });
        return;
    }
    const std::string topic = "standin-" + std::to_string(nextTopic_++);
    // Escaped already because the manager appends it as it is after "uri="; a bare "&" would end
    // that parameter early.
    pairing.uri = "wc%3A" + topic + "%402%3Frelay-protocol%3Dirn%26symKey%3D00";
    later([done = std::move(done), pairing] { done(pairing); });
    if (ignoresPairing) return;
    // The user approves in the wallet app; the session comes after the pairing.
    Namespace ns{
        "eip155", {"eip155:" + chainId.value_or("") + ":" + address}, {"personal_sign", "eth_sendTransaction"}};
    later([this, topic, ns] { publish({Session{topic + "-session", {ns}, kRedirect}}); });
}

void StandInWalletApp::request(const std::string& topic, const std::string& method,
                               const std::vector<std::string>& params, const std::string& chain, int ttlSeconds,
                               std::function<void(std::optional<std::uint64_t>, std::optional<std::string>)> done) {
    const std::uint64_t id = nextId_++;
    requests.push_back({topic, id, method, params, chain, ttlSeconds});
    later([done = std::move(done), id] { done(id, std::nullopt); });
    // The id was still reported above, so the caller sees a request that was sent but gets no
    // answer.
    if (ignoresRequests || !responseHandler_) return;
    Response response{topic, id, std::nullopt, false};
    // Addresses are compared without case, since the same address may be written in mixed-case
    // checksum form. The parameters are expected as message first, address second.
    if (refusesToSign || method != "personal_sign" || params.size() != 2 || lowered(params[1]) != lowered(address)) {
        response.error = true;
    } else {
        response.result = personalSign(privateKey, params[0]);
    }
    auto handler = responseHandler_;
    if (repeatsResponses) {
        Response stray = response;
        // For request 1000 the stray response carries id 1500, which lets a test see that
        // unmatched ids are ignored.
        stray.id = id + 500;
        later([handler, stray] { handler(stray); });
    }
    later([handler, response] { handler(response); });
    if (repeatsResponses) later([handler, response] { handler(response); });
}

}  // namespace Tradehall
