#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tradehall {

// The wallet-connection client in its least form: it keeps the settings the
// start-up gives it and the last redirect link handed to it. The outside
// wallet login that uses them is built with the identity feature.
class ExWalletManager {
public:
    struct Settings {
        std::string relayHost;
        std::string groupIdentifier;
        std::string projectId;
        bool operator==(const Settings&) const = default;
    };

    static ExWalletManager& shared();

    // The settings of this build: the relay and project from the bundle's
    // "WalletRelayHost" and "WalletProjectId", the application group from
    // the bundle identifier ("group." + identifier); empty when missing.
    static Settings buildSettings();

    void configure(Settings settings);
    bool isConfigured() const { return configured_; }
    const Settings& settings() const { return settings_; }

    // Called with the connected wallet's address and chain when a connection
    // delivers an account; each wallet login replaces it.
    std::function<void(const std::string& address, const std::optional<std::string>& chainId)> walletAccountBlock;
    // Pairs with the wallet app (Token Pocket when the flag is set, else
    // MetaMask); the account goes to `walletAccountBlock`, a failure's text
    // to `onError`. Answers on the main queue.
    void connectWalletApp(bool tokenPocket, std::function<void(const std::string&)> onError);
    // The wallet's signature of "Login nonce: " followed by the nonce;
    // nothing when it refused.
    void requestLoginSignature(const std::string& address, const std::string& nonce,
                               std::function<void(std::optional<std::string>)> onSignature);

    // The wallet's redirect back into the program.
    void handleDeepLink(const std::string& url);
    const std::string& lastDeepLink() const { return lastDeepLink_; }

private:
    Settings settings_;
    bool configured_ = false;
    std::string lastDeepLink_;
};

}  // namespace Tradehall
