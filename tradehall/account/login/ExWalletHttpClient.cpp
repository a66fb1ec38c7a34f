#include "tradehall/account/login/ExWalletHttpClient.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

// The indicator follows the host weakly: a request out does not keep a
// model (or its screen) alive, so a continuation can tell it is gone.
template <typename T>
rx::Single<T> walletRequest(const Web3APIEndpoint& endpoint, const ExWalletHttpClient::WeakHost& host) {
    const auto shown = [host](bool show) {
        return [host, show] {
            platform::DispatchQueue::main().async([host, show] {
                if (auto h = host.lock()) show ? h->showLoadingHud() : h->hideLoadingHud();
            });
        };
    };
    return mapModel<T>(NetWorkService<Web3APIEndpoint>::shared()->request(endpoint))
        .doOn(rx::SingleHooks<T>{
            .onSuccess = [hide = shown(false)](const T&) { hide(); },
            .onError = [hide = shown(false)](const rx::Error&) { hide(); },
            .onSubscribe = shown(true),
            .onSubscribed = {},
            .onDispose = shown(false),
        });
}

void ignoreFailure(const rx::Error&) {}

}  // namespace

ExWalletHttpClient& ExWalletHttpClient::shared() {
    return platform::AppContext::current().get<ExWalletHttpClient>();
}

void ExWalletHttpClient::fetchNonce(const Host& host, const std::string& address,
                                    const std::optional<std::string>& chainId, Web3WalletType walletType,
                                    bool bindingMode, StatusHandler loginHandler, NonceHandler nonceHandler) {
    WeakHost weak = host;
    walletRequest<ExWalletNonceModel>(Web3APIEndpoint::wallet_nonce(address), host)
        .subscribe(
            [weak, address, chainId, walletType, bindingMode, loginHandler, nonceHandler](
                const ExWalletNonceModel& nonce) {
                auto alive = weak.lock();
                if (!alive) return;
                if (bindingMode) {
                    if (nonceHandler) nonceHandler(nonce);
                    return;
                }
                EXCaptchaMananger::shared().captchaThenWalletRequest([=](bool passed) {
                    ExWalletHttpClient::shared().signLoginNonceAfterCaptcha(passed, weak.lock(), address, nonce,
                                                                            walletType, chainId, loginHandler);
                });
            },
            ignoreFailure);
}

void ExWalletHttpClient::signLoginNonceAfterCaptcha(bool passed, const Host& host, const std::string& address,
                                                    const ExWalletNonceModel& nonce, Web3WalletType walletType,
                                                    const std::optional<std::string>& chainId,
                                                    StatusHandler loginHandler) {
    if (!passed || !host) return;
    WeakHost weak = host;
    ExWalletManager::shared().requestLoginSignature(
        address, nonce.nonce, [=](const std::optional<std::string>& signature) {
            // A refused or empty signature proves nothing: the login ends here.
            if (!signature) return;
            if (auto alive = weak.lock())
                ExWalletHttpClient::shared().loginWithSignature(*signature, address, nonce, walletType, chainId, alive,
                                                                loginHandler);
        });
}

void ExWalletHttpClient::loginWithSignature(const std::string& signature, const std::string& address,
                                            const ExWalletNonceModel& nonce, Web3WalletType walletType,
                                            const std::optional<std::string>& chainId, const Host& host,
                                            StatusHandler loginHandler) {
    if (signature.empty()) return;
    auto step = Web3APIEndpoint::wallet_login_step_one(address, nonce.nonce, signature, walletType, chainId);
    // The captcha's result travels with the step it guards, so the exchange
    // checks it rather than trusting us.
    step.mergesCaptcha = true;
    walletRequest<ExWalletBindStatusModel>(step, host)
        .subscribe(
            [loginHandler](const ExWalletBindStatusModel& status) {
                if (loginHandler) loginHandler(status);
            },
            ignoreFailure);
}

std::vector<std::shared_ptr<EXInputSheetModel>> ExWalletHttpClient::secondFactorRows(int type) {
    const auto user = UserInfoEntity::sharedInstance();
    const auto row = [](const std::string& title, const char* key, const char* placeholder,
                        SheetFieldItemlStyle style) {
        return EXInputSheetModel::make(title, key, "", Keelbase::localized(placeholder), style, false,
                                       platform::UIKeyboardType::defaultType, "", "");
    };
    switch (type) {
        case 1:
            // The authenticator row names the authenticator, not a phone number.
            return {row(Keelbase::localized("safety_text_googleAuth"), "googleValidCode", "personal_text_googleCode",
                        SheetFieldItemlStyle::paste)};
        case 2:
            return {row(user ? user->mobileNumber : "", "smsValidCode", "personal_text_smsCode",
                        SheetFieldItemlStyle::sms)};
        case 3:
            return {row(user ? user->email : "", "emailValidCode", "personal_text_mailCode",
                        SheetFieldItemlStyle::sms)};
        default:
            return {};
    }
}

std::string ExWalletHttpClient::secondFactorKey(int type) {
    switch (type) {
        case 1:
            return "googleValidCode";
        case 2:
            return "smsValidCode";
        case 3:
            return "emailValidCode";
        default:
            return {};
    }
}

void ExWalletHttpClient::showSecondFactorSheet(int type, const std::string& operationType,
                                               const std::optional<std::string>& token, CodeAction submit) {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(Keelbase::localized("login_action_fogetpwdSafety"), secondFactorRows(type));
    sheet->itemBtnCallback = [operationType, token](const std::string& key) {
        ExWalletHttpClient::shared().sendVerificationCode(key, operationType, token);
    };
    const std::string key = secondFactorKey(type);
    sheet->actionFormCallback = [key, submit](const std::map<std::string, std::string>& form) {
        const auto found = key.empty() ? form.end() : form.find(key);
        if (submit) submit(found == form.end() ? std::string() : found->second);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void ExWalletHttpClient::confirmLoginWithVerification(int type, const std::string& operationType,
                                                      const std::string& token, const Host& host,
                                                      CodeAction submit) {
    if (type == 0) {
        login(std::nullopt, token, host);
        return;
    }
    showSecondFactorSheet(type, operationType, token, std::move(submit));
}

void ExWalletHttpClient::login(const std::optional<std::string>& authCode, const std::string& token,
                               const Host& host, std::function<void(bool)> completion) {
    walletRequest<ExWalletLoginSuccessModel>(Web3APIEndpoint::wallet_login_step_two(authCode, token), host)
        .subscribe(
            [completion](const ExWalletLoginSuccessModel& reply) {
                // The session kept is the one the second factor opened, with
                // its own quick token; the step token only led here.
                completeLogin(reply.token, reply.quicktoken, "");
                if (completion) completion(true);
            },
            [completion](const rx::Error&) {
                if (completion) completion(false);
            });
}

void ExWalletHttpClient::registerWallet(const std::string& bindCode, const Host& host,
                                        std::function<void(const ExWalletRegisterSuccessModel&)> success) {
    walletRequest<ExWalletRegisterSuccessModel>(Web3APIEndpoint::wallet_register(bindCode), host)
        .subscribe(
            [success](const ExWalletRegisterSuccessModel& reply) {
                if (success) success(reply);
            },
            ignoreFailure);
}

void ExWalletHttpClient::sendVerificationCode(const std::string& rowKey, const std::string& operationType,
                                              const std::optional<std::string>& token) {
    const std::string given = token.value_or("");
    if (rowKey == "smsValidCode") {
        platform::DispatchQueue::main().asyncAfter(0.4, [given, operationType] {
            mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                      AppAPIEndPoint::getsmsValidCode(given, operationType, "", "")))
                .subscribe([](const EXVoidModel&) {}, ignoreFailure);
        });
    } else if (rowKey == "emailValidCode") {
        platform::DispatchQueue::main().asyncAfter(0.4, [given, operationType] {
            mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                      AppAPIEndPoint::getemailVallidCode("", operationType, given)))
                .subscribe([](const EXVoidModel&) {}, ignoreFailure);
        });
    }
}

void ExWalletHttpClient::fetchBindList(const Host& host,
                                       std::function<void(std::vector<ExWalletBindListItemModel>)> handler,
                                       std::function<void()> lost) {
    walletRequest<ExWalletBindListModel>(Web3APIEndpoint::wallet_bind_list(), host)
        .subscribe(
            [handler](const ExWalletBindListModel& reply) {
                if (handler) handler(reply.walletList());
            },
            [lost](const rx::Error&) {
                if (lost) lost();
            });
}

void ExWalletHttpClient::confirmWalletBind(int type, const std::string& operationType,
                                           const std::optional<std::string>& token, const WeakHost& host,
                                           Web3WalletType walletType, const std::string& address,
                                           const std::optional<std::string>& chainId, Completion completion) {
    if (type == 0) {
        startBind(host, walletType, address, chainId, "", std::move(completion));
        return;
    }
    showSecondFactorSheet(type, operationType, token, [=](const std::string& code) {
        ExWalletHttpClient::shared().startBind(host, walletType, address, chainId, code, completion);
    });
}

void ExWalletHttpClient::startBind(const WeakHost& host, Web3WalletType walletType, const std::string& address,
                                   const std::optional<std::string>& chainId, const std::string& authCode,
                                   Completion completion) {
    auto alive = host.lock();
    if (!alive) return;
    fetchNonce(alive, address, chainId, walletType, true, {},
               [host, address, authCode, walletType, completion](const ExWalletNonceModel& nonce) {
                   if (auto s = host.lock())
                       ExWalletHttpClient::shared().signBindNonce(nonce, address, authCode, walletType, s, completion);
               });
}

void ExWalletHttpClient::signBindNonce(const ExWalletNonceModel& nonce, const std::string& address,
                                       const std::string& authCode, Web3WalletType walletType,
                                       const Host& host, Completion completion) {
    WeakHost weak = host;
    ExWalletManager::shared().requestLoginSignature(
        address, nonce.nonce, [=](const std::optional<std::string>& signature) {
            // Without the wallet's proof no bind goes out.
            if (!signature) return;
            if (auto alive = weak.lock())
                ExWalletHttpClient::shared().bindWithSignature(*signature, authCode, address, walletType, nonce, alive,
                                                               completion);
        });
}

void ExWalletHttpClient::bindWithSignature(const std::string& signature, const std::string& authCode,
                                           const std::string& address, Web3WalletType walletType,
                                           const ExWalletNonceModel& nonce, const Host& host,
                                           Completion completion) {
    if (signature.empty() || nonce.nonce.empty()) return;
    walletRequest<EXVoidModel>(Web3APIEndpoint::wallet_bind(authCode, address, walletType, nonce.nonce, signature),
                               host)
        .subscribe(
            [completion](const EXVoidModel&) {
                if (completion) completion();
            },
            ignoreFailure);
}

void ExWalletHttpClient::confirmWalletUnbind(int type, const std::string& operationType,
                                             const std::optional<std::string>& token, const WeakHost& host,
                                             const std::string& bindId, Completion completion) {
    if (type == 0) {
        if (auto alive = host.lock()) unbindWallet(bindId, "", alive, std::move(completion));
        return;
    }
    showSecondFactorSheet(type, operationType, token, [=](const std::string& code) {
        if (auto alive = host.lock()) ExWalletHttpClient::shared().unbindWallet(bindId, code, alive, completion);
    });
}

void ExWalletHttpClient::unbindWallet(const std::optional<std::string>& bindId, const std::string& authCode,
                                      const Host& host, Completion completion) {
    walletRequest<EXVoidModel>(Web3APIEndpoint::wallet_unbind(authCode, bindId.value_or("")), host)
        .subscribe(
            [completion](const EXVoidModel&) {
                if (completion) completion();
            },
            ignoreFailure);
}

}  // namespace Tradehall
