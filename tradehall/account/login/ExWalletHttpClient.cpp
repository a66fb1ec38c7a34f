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
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

template <typename T>
rx::Single<T> walletRequest(const Web3APIEndpoint& endpoint, const std::shared_ptr<platform::UIViewController>& host) {
    return withLoadingHud(mapModel<T>(NetWorkService<Web3APIEndpoint>::shared()->request(endpoint)), host);
}

void ignoreFailure(const rx::Error&) {}

}  // namespace

ExWalletHttpClient& ExWalletHttpClient::shared() {
    return platform::AppContext::current().get<ExWalletHttpClient>();
}

void ExWalletHttpClient::fetchNonce(const Screen& controller, const std::string& address,
                                    const std::optional<std::string>& chainId, Web3WalletType walletType,
                                    bool bindingMode, StatusHandler loginHandler, NonceHandler nonceHandler) {
    WeakScreen weak = controller;
    walletRequest<ExWalletNonceModel>(Web3APIEndpoint::wallet_nonce(address), controller)
        .subscribe(
            [weak, address, chainId, walletType, bindingMode, loginHandler, nonceHandler](
                const ExWalletNonceModel& nonce) {
                auto screen = weak.lock();
                if (!screen) return;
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

void ExWalletHttpClient::signLoginNonceAfterCaptcha(bool passed, const Screen& controller, const std::string& address,
                                                    const ExWalletNonceModel& nonce, Web3WalletType walletType,
                                                    const std::optional<std::string>& chainId,
                                                    StatusHandler loginHandler) {
    if (!passed || !controller) return;
    WeakScreen weak = controller;
    ExWalletManager::shared().requestLoginSignature(
        address, nonce.nonce, [=](const std::optional<std::string>& signature) {
            // A refused or empty signature proves nothing: the login ends here.
            if (!signature) return;
            if (auto screen = weak.lock())
                ExWalletHttpClient::shared().loginWithSignature(*signature, address, nonce, walletType, chainId, screen,
                                                                loginHandler);
        });
}

void ExWalletHttpClient::loginWithSignature(const std::string& signature, const std::string& address,
                                            const ExWalletNonceModel& nonce, Web3WalletType walletType,
                                            const std::optional<std::string>& chainId, const Screen& controller,
                                            StatusHandler loginHandler) {
    if (signature.empty()) return;
    auto step = Web3APIEndpoint::wallet_login_step_one(address, nonce.nonce, signature, walletType, chainId);
    // The captcha's result travels with the step it guards, so the exchange
    // checks it rather than trusting us.
    step.mergesCaptcha = true;
    walletRequest<ExWalletBindStatusModel>(step, controller)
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
                                                      const std::string& token, const Screen& controller,
                                                      CodeAction submit) {
    if (type == 0) {
        login(std::nullopt, token, controller);
        return;
    }
    showSecondFactorSheet(type, operationType, token, std::move(submit));
}

void ExWalletHttpClient::login(const std::optional<std::string>& authCode, const std::string& token,
                               const Screen& controller, std::function<void(bool)> completion) {
    walletRequest<ExWalletLoginSuccessModel>(Web3APIEndpoint::wallet_login_step_two(authCode, token), controller)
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

void ExWalletHttpClient::registerWallet(const std::string& bindCode, const Screen& controller,
                                        std::function<void(const ExWalletRegisterSuccessModel&)> success) {
    walletRequest<ExWalletRegisterSuccessModel>(Web3APIEndpoint::wallet_register(bindCode), controller)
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

void ExWalletHttpClient::fetchBindList(const Screen& controller,
                                       std::function<void(std::vector<ExWalletBindListItemModel>)> handler,
                                       std::function<void()> lost) {
    walletRequest<ExWalletBindListModel>(Web3APIEndpoint::wallet_bind_list(), controller)
        .subscribe(
            [handler](const ExWalletBindListModel& reply) {
                if (handler) handler(reply.walletList());
            },
            [lost](const rx::Error&) {
                if (lost) lost();
            });
}

void ExWalletHttpClient::confirmWalletBind(int type, const std::string& operationType,
                                           const std::optional<std::string>& token, const WeakScreen& controller,
                                           Web3WalletType walletType, const std::string& address,
                                           const std::optional<std::string>& chainId, Completion completion) {
    if (type == 0) {
        startBind(controller, walletType, address, chainId, "", std::move(completion));
        return;
    }
    showSecondFactorSheet(type, operationType, token, [=](const std::string& code) {
        ExWalletHttpClient::shared().startBind(controller, walletType, address, chainId, code, completion);
    });
}

void ExWalletHttpClient::startBind(const WeakScreen& controller, Web3WalletType walletType, const std::string& address,
                                   const std::optional<std::string>& chainId, const std::string& authCode,
                                   Completion completion) {
    auto screen = controller.lock();
    if (!screen) return;
    fetchNonce(screen, address, chainId, walletType, true, {},
               [controller, address, authCode, walletType, completion](const ExWalletNonceModel& nonce) {
                   if (auto s = controller.lock())
                       ExWalletHttpClient::shared().signBindNonce(nonce, address, authCode, walletType, s, completion);
               });
}

void ExWalletHttpClient::signBindNonce(const ExWalletNonceModel& nonce, const std::string& address,
                                       const std::string& authCode, Web3WalletType walletType,
                                       const Screen& controller, Completion completion) {
    WeakScreen weak = controller;
    ExWalletManager::shared().requestLoginSignature(
        address, nonce.nonce, [=](const std::optional<std::string>& signature) {
            // Without the wallet's proof no bind goes out.
            if (!signature) return;
            if (auto screen = weak.lock())
                ExWalletHttpClient::shared().bindWithSignature(*signature, authCode, address, walletType, nonce, screen,
                                                               completion);
        });
}

void ExWalletHttpClient::bindWithSignature(const std::string& signature, const std::string& authCode,
                                           const std::string& address, Web3WalletType walletType,
                                           const ExWalletNonceModel& nonce, const Screen& controller,
                                           Completion completion) {
    if (signature.empty() || nonce.nonce.empty()) return;
    walletRequest<EXVoidModel>(Web3APIEndpoint::wallet_bind(authCode, address, walletType, nonce.nonce, signature),
                               controller)
        .subscribe(
            [completion](const EXVoidModel&) {
                if (completion) completion();
            },
            ignoreFailure);
}

void ExWalletHttpClient::confirmWalletUnbind(int type, const std::string& operationType,
                                             const std::optional<std::string>& token, const WeakScreen& controller,
                                             const std::string& bindId, Completion completion) {
    if (type == 0) {
        if (auto screen = controller.lock()) unbindWallet(bindId, "", screen, std::move(completion));
        return;
    }
    showSecondFactorSheet(type, operationType, token, [=](const std::string& code) {
        if (auto screen = controller.lock()) ExWalletHttpClient::shared().unbindWallet(bindId, code, screen, completion);
    });
}

void ExWalletHttpClient::unbindWallet(const std::optional<std::string>& bindId, const std::string& authCode,
                                      const Screen& controller, Completion completion) {
    walletRequest<EXVoidModel>(Web3APIEndpoint::wallet_unbind(authCode, bindId.value_or("")), controller)
        .subscribe(
            [completion](const EXVoidModel&) {
                if (completion) completion();
            },
            ignoreFailure);
}

}  // namespace Tradehall
