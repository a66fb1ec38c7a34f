#include "tradehall/account/login/EXThirdPartyLoginWithAssociateRegisterViewModel.hpp"

#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/ExWalletHttpClient.hpp"

namespace Tradehall {

void EXThirdPartyLoginWithAssociateRegisterViewModel::registerAccount(std::shared_ptr<LoadingHudHost> hud) {
    hud_ = std::move(hud);
    std::weak_ptr<EXThirdPartyLoginWithAssociateRegisterViewModel> weak = shared_from_this();
    ExWalletHttpClient::shared().registerWallet(web3BindCode, hud_, [weak](const ExWalletRegisterSuccessModel& reply) {
        // A reply for a screen that was left logs nobody in.
        if (!weak.lock()) return;
        // The quick token is the one the exchange issued for it, never a copy
        // of the session token.
        completeLogin(reply.token, reply.quicktoken, "");
    });
}

}  // namespace Tradehall
