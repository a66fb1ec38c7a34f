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

void StandInWalletApp::connect(bool, std::function<void(Connection)> done) {
    ++connections;
    Connection connection;
    if (nextError) {
        connection.error = std::exchange(nextError, std::nullopt);
    } else {
        connection.account = Account{address, chainId};
    }
    platform::DispatchQueue::main().async([done = std::move(done), connection] { done(connection); });
}

void StandInWalletApp::personalSign(const std::string& message, const std::string& signer,
                                    std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> signature;
    if (!refusesToSign) signature = standInSignature(signer, message);
    platform::DispatchQueue::main().async([done = std::move(done), signature] { done(signature); });
}

}  // namespace Tradehall
