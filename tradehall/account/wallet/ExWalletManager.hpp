#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/account/wallet/ExWalletApp.hpp"

namespace Tradehall {

// The program's one gateway to an outside wallet app: it pairs through the
// wallet-connection service, learns the approved account and asks the
// wallet to sign the login text. Its state lives on the main queue; what the
// service delivers on its own threads is moved there first.
class ExWalletManager {
public:
    struct Settings {
        std::string relayHost;
        std::string groupIdentifier;
        std::string projectId;
        bool operator==(const Settings&) const = default;
    };
    struct AccountDetails {
        std::string chain;    // "eip155:1"
        std::string chainId;  // "1"
        std::vector<std::string> methods;
        std::string address;
    };
    using AccountBlock = std::function<void(const std::string& address, const std::optional<std::string>& chainId)>;

    static ExWalletManager& shared();

    // The settings of this build: the project from the build, the relay from
    // the bundle's "WalletRelayHost", the application group from the bundle
    // identifier ("group." + identifier); empty when missing.
    static Settings buildSettings();
    // The brand as the wallet shows it and the linking screens name it.
    static std::string appName();

    // Keeps the settings and starts listening to the service's sessions and
    // responses; once per run.
    void configure(Settings settings);
    bool isConfigured() const { return configured_; }
    const Settings& settings() const { return settings_; }

    std::vector<AccountDetails> accountsDetails;
    std::optional<std::vector<ExWalletApp::Session>> sessions;
    std::optional<ExWalletApp::Session> session;
    std::optional<AccountDetails> account;
    // The pairing URI (deep-link form) of the last connection attempt.
    std::optional<std::string> result;

    // Who gets the account of the next connection; taken by that attempt and
    // called at most once, so a session the service republishes later starts
    // nothing.
    AccountBlock walletAccountBlock;
    // Pairs with the wallet app (Token Pocket when the flag is set, else
    // MetaMask); a failure's text goes to `failure`, on the main queue.
    void connectWalletApp(bool tokenPocket, std::function<void(const std::string&)> failure);
    // The wallet's signature of "Login nonce: " followed by the nonce, once,
    // on the main queue; nothing when it refused, answered something else or
    // there is no session to ask.
    void requestLoginSignature(const std::string& address, const std::string& nonce,
                               std::function<void(std::optional<std::string>)> onSignature);

    // The link that opens a wallet app on the current pairing URI.
    std::optional<std::string> nativeDeepLink(const std::optional<std::string>& link) const;
    std::optional<std::string> universalDeepLink(const std::optional<std::string>& link) const;

    // The wallet's redirect back into the program.
    void handleDeepLink(const std::string& url);
    const std::string& lastDeepLink() const { return lastDeepLink_; }

private:
    struct PendingSignature {
        std::string topic;
        std::function<void(std::optional<std::string>)> handler;
    };
    void listen();
    void sessionsPublished(std::vector<ExWalletApp::Session> list);
    void responseArrived(const ExWalletApp::Response& response);
    void pair(std::uint64_t attempt, bool tokenPocket, std::function<void(const std::string&)> failure);
    void disconnectThenConnect(std::vector<std::string> topics, std::size_t index, bool tokenPocket,
                               std::function<void(const std::string&)> fail);

    Settings settings_;
    bool configured_ = false;
    std::string lastDeepLink_;
    ExWalletApp* listening_ = nullptr;
    std::uint64_t attempt_ = 0;      // the connection attempt under way
    AccountBlock attemptBlock_;      // its one-shot account handler
    std::uint64_t published_ = 0;    // the last session list, so a later one wins
    std::map<std::uint64_t, PendingSignature> signatures_;  // by JSON-RPC id
};

}  // namespace Tradehall
