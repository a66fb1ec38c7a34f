#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"

namespace Tradehall {

// A new account for the wallet, registered with its bind code alone.
class EXThirdPartyLoginWithAssociateRegisterViewModel
    : public std::enable_shared_from_this<EXThirdPartyLoginWithAssociateRegisterViewModel> {
public:
    EXThirdPartyLoginWithAssociateRegisterViewModel(Web3WalletType walletType, std::string walletAddress,
                                                    std::string web3BindCode)
        : walletType(walletType), walletAddress(std::move(walletAddress)), web3BindCode(std::move(web3BindCode)) {}
    Web3WalletType walletType;
    std::string walletAddress;
    std::string web3BindCode;

    // Registers with the bind code, `hud` showing meanwhile, and logs in with
    // the new account's session while this model lives.
    void registerAccount(std::shared_ptr<LoadingHudHost> hud);

private:
    std::shared_ptr<LoadingHudHost> hud_;
};
using EXThirdPartyLoginWithAssociateRegisterViewModelPtr = std::shared_ptr<EXThirdPartyLoginWithAssociateRegisterViewModel>;

}  // namespace Tradehall
