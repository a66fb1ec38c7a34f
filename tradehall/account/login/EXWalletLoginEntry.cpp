/*
 * Runs a wallet login from the button tap to its outcome. A tap installs a handler on the shared
 * wallet manager and then starts the connection; the handler takes the address and asks for a
 * nonce, and the resulting status goes to statusArrived. There a bound wallet goes on to its
 * second factor and login, and an unbound one to the linking screen. The view is held weakly and
 * checked again along the way, so a late answer for a closed login screen is dropped.
 */
#include "tradehall/account/login/EXWalletLoginEntry.hpp"

#include <charconv>

#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/ExWalletHttpClient.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

namespace walletlogin {

// The sign is taken off first because from_chars does not accept a leading '+'. For "-12" the
// digits "12" parse to 12 and the result is -12.
std::optional<int> decimalInteger(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must use up the whole text: "12a" stops at 'a' and gives nothing, as does a number
    // too large for int.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::string codeOperationType(int type) {
    if (type == 3) return "4";
    if (type == 2) return "25";
    return {};
}

namespace {

// Decides where the attempt goes once the status is known. Just isBind == 1 counts as bound; any
// other value leads to the linking screen.
void statusArrived(const std::weak_ptr<platform::UIView>& weakView,
                   const std::shared_ptr<platform::UIViewController>& screen,
                   const std::shared_ptr<LoadingHudHost>& hud,
                   EXThirdPartyLoginWithAssociateAccountType kind, const std::string& address,
                   const ExWalletBindStatusModel& status) {
    if (!weakView.lock()) return;
    const bool tokenPocket = kind == EXThirdPartyLoginWithAssociateAccountType::tokenPocket;
    if (status.isBind == 1) {
        if (tokenPocket && status.token.empty()) return;
        // The type arrives as text. "3" becomes 3 and selects operation type "4"; text that does
        // not parse ends the attempt without a message.
        const auto type = decimalInteger(status.type);
        if (!type) return;
        // Runs after the user has entered a code, possibly much later, so it keeps its own copy of
        // the token and checks the view again before logging in.
        auto onCode = [weakView, token = status.token, hud](const std::string& code) {
            if (weakView.lock()) ExWalletHttpClient::shared().login(code, token, hud);
        };
        ExWalletHttpClient::shared().confirmLoginWithVerification(*type, codeOperationType(*type), status.token,
                                                                  hud, onCode);
        return;
    }
    auto link = EXThirdPartyLoginWithAssociateVC::initAccount(kind, address, status);
    // Without a navigation controller the linking screen is not shown and is released here.
    if (auto nav = screen->navigationController()) nav->pushViewController(link, true);
}

}  // namespace

void walletButtonTapped(const std::shared_ptr<platform::UIView>& view,
                        const std::shared_ptr<platform::UIViewController>& screen,
                        EXThirdPartyLoginWithAssociateAccountType kind) {
    if (!view || !screen) return;
    const bool tokenPocket = kind == EXThirdPartyLoginWithAssociateAccountType::tokenPocket;
    std::weak_ptr<platform::UIView> weakView = view;
    // The indicator over the screen for this attempt, kept as long as the attempt's handler.
    auto hud = ScreenLoadingHud::over(screen);
    // Each tap replaces the handler of the one before.
    ExWalletManager::shared().walletAccountBlock = [weakView, screen, hud, kind, tokenPocket](
                                                       const std::string& address,
                                                       const std::optional<std::string>& chainId) {
        // For tokenPocket a vanished view stops the attempt before a nonce is requested; for
        // metamask the check comes later, in statusArrived.
        if (tokenPocket && !weakView.lock()) return;
        ExWalletHttpClient::shared().fetchNonce(
            hud, address, chainId, tokenPocket ? Web3WalletType::tokenPocket : Web3WalletType::metaMask, false,
            [weakView, screen, hud, kind, address](const ExWalletBindStatusModel& s) {
                statusArrived(weakView, screen, hud, kind, address, s);
            });
    };
    // Started after the handler is in place, so an address reported at once already reaches this
    // attempt. The failure text is copied into the delayed block because the reference would not
    // outlive this call.
    ExWalletManager::shared().connectWalletApp(tokenPocket, [](const std::string& message) {
        platform::DispatchQueue::main().asyncAfter(0.1, [message] { EXLoginFlowUI::shared().showFail(message); });
    });
}

}  // namespace walletlogin

}  // namespace Tradehall
