#pragma once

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

    // The wallet's redirect back into the program.
    void handleDeepLink(const std::string& url);
    const std::string& lastDeepLink() const { return lastDeepLink_; }

    void resetForTesting();

private:
    Settings settings_;
    bool configured_ = false;
    std::string lastDeepLink_;
};

}  // namespace Tradehall
