#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/wallet/ExWalletModels.hpp"

namespace Tradehall {

class EXInputSheetModel;

// The wallet requests to the exchange, with the loading indicator of the
// calling model's host and a failure told as a toast: the login (nonce, captcha,
// the wallet's signature, the bind status, the second factor, the
// confirmation), registration for a new wallet, binding, unbinding and the
// bound list. A continuation whose host is gone
// (its model, and with it its screen) does nothing, and no login or bind goes out without the wallet's proof.
class ExWalletHttpClient {
public:
    using Host = std::shared_ptr<LoadingHudHost>;
    using WeakHost = std::weak_ptr<LoadingHudHost>;
    using StatusHandler = std::function<void(const ExWalletBindStatusModel&)>;
    using NonceHandler = std::function<void(const ExWalletNonceModel&)>;
    using CodeAction = std::function<void(const std::string&)>;
    using Completion = std::function<void()>;

    static ExWalletHttpClient& shared();

    // Login mode: the nonce, the captcha, the signature, then step one to
    // `loginHandler`. Binding mode: the nonce to `nonceHandler`.
    void fetchNonce(const Host& host, const std::string& address, const std::optional<std::string>& chainId,
                    Web3WalletType walletType, bool bindingMode, StatusHandler loginHandler,
                    NonceHandler nonceHandler = {});
    void signLoginNonceAfterCaptcha(bool passed, const Host& host, const std::string& address,
                                    const ExWalletNonceModel& nonce, Web3WalletType walletType,
                                    const std::optional<std::string>& chainId, StatusHandler loginHandler);
    void loginWithSignature(const std::string& signature, const std::string& address, const ExWalletNonceModel& nonce,
                            Web3WalletType walletType, const std::optional<std::string>& chainId,
                            const Host& host, StatusHandler loginHandler);
    // Type 0 confirms at once; 1 to 3 (and any other) ask in the
    // second-factor sheet and hand the code to `submit`.
    void confirmLoginWithVerification(int type, const std::string& operationType, const std::string& token,
                                      const Host& host, CodeAction submit);
    // The confirmation; the session kept is the one it opens.
    void login(const std::optional<std::string>& authCode, const std::string& token, const Host& host,
               std::function<void(bool)> completion = {});
    void registerWallet(const std::string& bindCode, const Host& host,
                        std::function<void(const ExWalletRegisterSuccessModel&)> success);
    // A send-code button of the sheet: the SMS or e-mail code, 0.4 s later.
    void sendVerificationCode(const std::string& rowKey, const std::string& operationType,
                              const std::optional<std::string>& token);

    // `lost` hears that the list did not load.
    void fetchBindList(const Host& host, std::function<void(std::vector<ExWalletBindListItemModel>)> handler,
                       std::function<void()> lost = {});
    // The second factor (none for type 0), then nonce, signature and bind.
    void confirmWalletBind(int type, const std::string& operationType, const std::optional<std::string>& token,
                           const WeakHost& host, Web3WalletType walletType, const std::string& address,
                           const std::optional<std::string>& chainId, Completion completion);
    void signBindNonce(const ExWalletNonceModel& nonce, const std::string& address, const std::string& authCode,
                       Web3WalletType walletType, const Host& host, Completion completion);
    void bindWithSignature(const std::string& signature, const std::string& authCode, const std::string& address,
                           Web3WalletType walletType, const ExWalletNonceModel& nonce, const Host& host,
                           Completion completion);
    void confirmWalletUnbind(int type, const std::string& operationType, const std::optional<std::string>& token,
                             const WeakHost& host, const std::string& bindId, Completion completion);
    void unbindWallet(const std::optional<std::string>& bindId, const std::string& authCode, const Host& host,
                      Completion completion);

    // The sheet's row for a second-factor type (none for another type), and
    // the key its code comes back under.
    static std::vector<std::shared_ptr<EXInputSheetModel>> secondFactorRows(int type);
    static std::string secondFactorKey(int type);

private:
    void showSecondFactorSheet(int type, const std::string& operationType, const std::optional<std::string>& token,
                               CodeAction submit);
    void startBind(const WeakHost& host, Web3WalletType walletType, const std::string& address,
                   const std::optional<std::string>& chainId, const std::string& authCode, Completion completion);
};

}  // namespace Tradehall
