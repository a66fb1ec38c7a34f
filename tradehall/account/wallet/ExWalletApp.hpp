#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Seam.hpp"

namespace Tradehall {

// The wallet-connection service as the program reaches the wallet apps
// through it: pairings, the sessions a wallet approves, requests to a
// session and the wallet's responses. Sessions and responses may arrive on
// any thread.
class ExWalletApp {
public:
    struct Namespace {
        std::string name;                   // "eip155"
        std::vector<std::string> accounts;  // "eip155:1:0xabc..." (chain, reference, address)
        std::vector<std::string> methods;
    };
    struct Session {
        std::string topic;
        std::vector<Namespace> namespaces;
        std::string peerRedirect;  // the wallet's native link, empty when it gave none
    };
    // A JSON-RPC response: the request's id on its session's topic, with a
    // string result, another result (`result` empty) or an error.
    struct Response {
        std::string topic;
        std::uint64_t id = 0;
        std::optional<std::string> result;
        bool error = false;
    };
    struct Pairing {
        std::optional<std::string> uri;    // the pairing URI's deep-link form, already escaped
        std::optional<std::string> error;  // set when the connect failed
    };
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~ExWalletApp() = default;
    virtual void onSessions(std::function<void(std::vector<Session>)> handler) = 0;
    virtual void onResponse(std::function<void(Response)> handler) = 0;
    // Clears earlier pairings before a new one.
    virtual void prepare(Done done) = 0;
    virtual void disconnect(const std::string& topic, Done done) = 0;
    virtual void connect(std::function<void(Pairing)> done) = 0;
    // Sends a request to the session of `topic`; answers its JSON-RPC id, or
    // an error text when it could not be sent.
    virtual void request(const std::string& topic, const std::string& method, const std::vector<std::string>& params,
                         const std::string& chain, int ttlSeconds,
                         std::function<void(std::optional<std::uint64_t> id, std::optional<std::string> error)> done) = 0;

    static ExWalletApp& shared();
    static std::shared_ptr<ExWalletApp> install(std::shared_ptr<ExWalletApp> impl);
};

// The platform's stand-in for the service and a wallet app behind it, which
// a test scripts: it approves a pairing with its one account, or ignores it;
// it signs, refuses or never answers. It signs messages as wallets do, with
// its own secp256k1 key, so the local exchange learns the signer by recovery.
// Everything it publishes arrives later on the main queue.
class StandInWalletApp : public ExWalletApp {
public:
    static constexpr const char* kRedirect = "standinwallet://";
    using PrivateKey = std::array<std::uint8_t, 32>;

    // The key of a wallet made from a seed text, its lower-case address, and
    // its signature of a message ("0x" + r + s + v).
    static PrivateKey keyFromSeed(const std::string& seed);
    static std::string addressOf(const PrivateKey& key);
    static std::string personalSign(const PrivateKey& key, const std::string& message);

    PrivateKey privateKey = keyFromSeed("stand-in wallet");
    // The account it offers; a different one than its key's is never signed for.
    std::string address = addressOf(privateKey);
    std::optional<std::string> chainId = std::string("1");
    // The next connection fails with this text.
    std::optional<std::string> nextError;
    // The user leaves the pairing unanswered in the wallet app.
    bool ignoresPairing = false;
    bool refusesToSign = false;
    bool ignoresRequests = false;
    // Each response goes out twice, after one for an id nobody asked for.
    bool repeatsResponses = false;
    int connections = 0;

    struct SentRequest {
        std::string topic;
        std::uint64_t id = 0;
        std::string method;
        std::vector<std::string> params;
        std::string chain;
        int ttl = 0;
    };
    std::vector<SentRequest> requests;
    std::vector<std::string> disconnected;
    // The sessions alive now, as last published.
    std::vector<Session> sessions;

    // Publishes `list` as the service would (tests: an emptied or republished list).
    void publish(std::vector<Session> list);

    void onSessions(std::function<void(std::vector<Session>)> handler) override;
    void onResponse(std::function<void(Response)> handler) override;
    void prepare(Done done) override;
    void disconnect(const std::string& topic, Done done) override;
    void connect(std::function<void(Pairing)> done) override;
    void request(const std::string& topic, const std::string& method, const std::vector<std::string>& params,
                 const std::string& chain, int ttlSeconds,
                 std::function<void(std::optional<std::uint64_t>, std::optional<std::string>)> done) override;

private:
    std::function<void(std::vector<Session>)> sessionsHandler_;
    std::function<void(Response)> responseHandler_;
    std::uint64_t nextId_ = 1000;
    int nextTopic_ = 1;
};

using ScopedWalletApp = platform::ScopedSeam<ExWalletApp>;

}  // namespace Tradehall
