#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/account/login/EXThirdPartyLoginWithAssociateVC.hpp"

namespace Tradehall {

// What the login screen's wallet buttons start: the wallet connection, the
// wallet login exchange, then the bound account's confirmation or the
// linking screen for a wallet no account holds.
namespace walletlogin {

// A decimal integer with an optional sign, digits only; nothing otherwise.
std::optional<int> decimalInteger(const std::string& text);
// The code request's operation type for a second factor: "4" e-mail, "25" SMS, else "".
std::string codeOperationType(int type);

// A tap on a wallet button of `view`, on the screen that holds it.
void walletButtonTapped(const std::shared_ptr<platform::UIView>& view,
                        const std::shared_ptr<platform::UIViewController>& screen,
                        EXThirdPartyLoginWithAssociateAccountType kind);

}  // namespace walletlogin

}  // namespace Tradehall
