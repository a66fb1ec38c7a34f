/*
 * Forwards the bound-wallet list's three requests to the shared wallet client, adding the loading
 * host kept in hud_ to each. The model stores no results: they go straight to the caller's
 * handlers.
 */
#include "tradehall/account/login/EXWalletBindListVm.hpp"

#include "tradehall/account/login/ExWalletHttpClient.hpp"

namespace Tradehall {

// The handlers are taken by value and moved on; `lost` is an empty function when the caller leaves
// it out.
void EXWalletBindListVm::reload(std::function<void(std::vector<ExWalletBindListItemModel>)> shown,
                                std::function<void()> lost) {
    ExWalletHttpClient::shared().fetchBindList(hud_, std::move(shown), std::move(lost));
}

void EXWalletBindListVm::unbind(int authCodeType, const std::string& operationType, const std::string& bindId,
                                std::function<void()> done) {
    ExWalletHttpClient::shared().confirmWalletUnbind(authCodeType, operationType, std::nullopt, hud_, bindId,
                                                     std::move(done));
}

// A new binding is named by wallet type, address and optional chain, whereas unbind needs just the
// bindId.
void EXWalletBindListVm::bind(int authCodeType, const std::string& operationType, Web3WalletType walletType,
                              const std::string& address, const std::optional<std::string>& chainId,
                              std::function<void()> done) {
    ExWalletHttpClient::shared().confirmWalletBind(authCodeType, operationType, std::nullopt, hud_, walletType,
                                                   address, chainId, std::move(done));
}

}  // namespace Tradehall
