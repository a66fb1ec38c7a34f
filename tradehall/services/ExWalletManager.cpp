#include "tradehall/services/ExWalletManager.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tradehall/services/ExWalletApp.hpp"

namespace Tradehall {

namespace {

std::string infoText(const char* key) {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object(key) : std::nullopt;
    return value && value->string() ? *value->string() : std::string();
}

}  // namespace

ExWalletManager& ExWalletManager::shared() {
    return platform::AppContext::current().get<ExWalletManager>();
}

ExWalletManager::Settings ExWalletManager::buildSettings() {
    Settings s;
    s.relayHost = infoText("WalletRelayHost");
    s.projectId = infoText("WalletProjectId");
    const auto identifier = infoText("CFBundleIdentifier");
    if (!identifier.empty()) s.groupIdentifier = "group." + identifier;
    return s;
}

void ExWalletManager::configure(Settings settings) {
    settings_ = std::move(settings);
    configured_ = true;
}

void ExWalletManager::handleDeepLink(const std::string& url) {
    lastDeepLink_ = url;
}

void ExWalletManager::connectWalletApp(bool tokenPocket, std::function<void(const std::string&)> onError) {
    ExWalletApp::shared().connect(tokenPocket, [onError = std::move(onError)](ExWalletApp::Connection connection) {
        auto& manager = ExWalletManager::shared();
        if (connection.account) {
            if (manager.walletAccountBlock)
                manager.walletAccountBlock(connection.account->address, connection.account->chainId);
        } else if (onError) {
            onError(connection.error.value_or(std::string()));
        }
    });
}

void ExWalletManager::requestLoginSignature(const std::string& address, const std::string& nonce,
                                            std::function<void(std::optional<std::string>)> onSignature) {
    ExWalletApp::shared().personalSign("Login nonce: " + nonce, address, std::move(onSignature));
}

}  // namespace Tradehall
