#include "tradehall/shell/startup/ExWalletManager.hpp"

#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/Bundle.hpp"

namespace Tradehall {

namespace {

std::string infoText(const char* key) {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object(key) : std::nullopt;
    return value && value->string() ? *value->string() : std::string();
}

}  // namespace

ExWalletManager& ExWalletManager::shared() {
    static platform::NoDestructor<ExWalletManager> manager;
    return *manager;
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

void ExWalletManager::resetForTesting() {
    *this = ExWalletManager{};
}

}  // namespace Tradehall
