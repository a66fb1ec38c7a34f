/*
 * Carries a wallet login from a connected address to a stored session. fetchNonce gets a nonce,
 * waits for the captcha, has the wallet sign the nonce and sends the signature as step one. With
 * the bind status it receives, the caller can go on to confirmLoginWithVerification, which either
 * logs in directly or collects a code through EXWalletCodeSheet. That code goes back to the caller
 * through onCode and is not submitted here. login sends step two and passes the returned tokens to
 * completeLogin.
 */
#include "tradehall/login/ExWalletHttpClient.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/login/EXCaptchaMananger.hpp"
#include "tradehall/login/EXLoginFlowUI.hpp"
#include "tradehall/login/EXLoginWidgets.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/network/Web3APIEndpoint.hpp"
#include "tradehall/screens/BaseVC.hpp"
#include "tradehall/services/ExWalletManager.hpp"

namespace Tradehall {

namespace {

// A null host is allowed: the request then runs without the loading HUD.
template <typename T>
rx::Single<T> walletRequest(const Web3APIEndpoint& endpoint, const std::shared_ptr<platform::UIViewController>& host) {
    auto reply = mapModel<T>(NetWorkService<Web3APIEndpoint>::shared()->request(endpoint));
    return host ? withLoadingHud(reply, host) : reply;
}

// Type 3, the e-mail code, has no case of its own and is served by the default.
const char* sheetTitle(int type) {
    switch (type) {
        case 1:
            return "safety_text_googleAuth";
        case 2:
            return "personal_tip_inputPhoneCode";
        default:
            return "personal_tip_inputMailCode";
    }
}

// These names go to the exchange as the walletCategory parameter of step one. They are protocol
// values, not display text, so they must not be localized or respelled.
std::string walletCategory(bool tokenPocket) {
    return tokenPocket ? "Token Pocket" : "MetaMask";
}

}  // namespace

// Use this instead of the constructor: build calls shared_from_this, which needs a shared_ptr that
// already owns the sheet, so it cannot run during construction.
std::shared_ptr<EXWalletCodeSheet> EXWalletCodeSheet::create(int type, std::function<void(const std::string&)> onCode) {
    auto sheet = std::make_shared<EXWalletCodeSheet>(type, std::move(onCode));
    sheet->build();
    return sheet;
}

EXWalletCodeSheet::EXWalletCodeSheet(int t, std::function<void(const std::string&)> onCode)
    : type(t), onCode_(std::move(onCode)) {}

void EXWalletCodeSheet::build() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    // The width follows the screen while the height is fixed: a screen 390 wide gives a sheet of
    // 350 by 200.
    setFrame({{0, 0}, {platform::UIScreen::mainScreen().bounds().size.width - 40, 200}});
    titleLabel = loginui::label(Keelbase::UIFontEx::medium(16), "bText1", Keelbase::localized(sheetTitle(type)));
    codeGroupView = EXCodeGroupView::create();
    closeBtn =
        loginui::textButton(Keelbase::localized("common_text_btnCancel"), "bText2", Keelbase::UIFontEx::regular(14));
    auto self = std::static_pointer_cast<EXWalletCodeSheet>(shared_from_this());
    loginui::layDown(self, {{titleLabel, 24}, {codeGroupView, 24, 48}, {closeBtn, 24, 20}});
    constraints::makeConstraints(closeBtn,
                                 [&](constraints::ConstraintMaker& make) { make.bottom().equalTo(self).offset(-20); });
    // The sheet owns the subscription through bag_, so a strong capture here would make the sheet
    // keep itself alive.
    std::weak_ptr<EXWalletCodeSheet> weak = self;
    codeGroupView->inputDone
        .subscribe([weak](const std::pair<bool, std::string>& done) {
            auto s = weak.lock();
            // A pair whose first member is false is ignored, and the sheet stays open waiting for
            // more input.
            if (!s || !done.first) return;
            // The alert goes first so that onCode_ can present something else in its place. The
            // locked pointer s keeps the sheet, and with it onCode_, alive after the dismissal.
            Keelbase::KeelbaseAlert::dismiss();
            if (s->onCode_) s->onCode_(done.second);
        })
        .disposed(bag_);
    // Cancelling only closes the sheet; onCode is not called, so the caller must not wait for an
    // answer.
    loginui::onTap<EXWalletCodeSheet>(closeBtn, self, [](EXWalletCodeSheet&) { Keelbase::KeelbaseAlert::dismiss(); });
}

ExWalletHttpClient& ExWalletHttpClient::shared() {
    return platform::AppContext::current().get<ExWalletHttpClient>();
}

// Each stage starts inside the callback of the one before, and the lambdas copy what they need
// because the references passed in may be gone by then. The completion runs only when step one
// replies; a refused captcha or a missing signature ends the run without calling it.
void ExWalletHttpClient::fetchNonce(const std::shared_ptr<platform::UIViewController>& host, const std::string& address,
                                    const std::optional<std::string>& chainId, bool tokenPocket,
                                    StatusHandler completion) {
    ParamBuilder nonceParams;
    nonceParams.add("walletAddress", address);
    walletRequest<ExWalletNonceModel>(Web3APIEndpoint::wallet_nonce(nonceParams.take()), host)
        .subscribe([host, address, chainId, tokenPocket, completion](const ExWalletNonceModel& nonce) {
            EXCaptchaMananger::shared().captchaThenWalletRequest([=](bool passed) {
                if (!passed) return;
                ExWalletManager::shared().requestLoginSignature(
                    address, nonce.nonce, [=](const std::optional<std::string>& signature) {
                        // An absent signature and an empty one are treated alike: step one is not
                        // sent.
                        if (!signature || signature->empty()) return;
                        ParamBuilder p;
                        p.add("walletAddress", address);
                        // This must be the same nonce the wallet was asked to sign, or the
                        // signature would not match it.
                        p.add("nonce", nonce.nonce);
                        p.add("signature", *signature);
                        p.add("walletCategory", walletCategory(tokenPocket));
                        // An unknown chain is still sent, as an empty string, so the field is
                        // present in either case.
                        p.add("chainId", chainId.value_or(""));
                        auto step = Web3APIEndpoint::wallet_login_step_one(p.take());
                        // The captcha's result travels with the step it guards,
                        // so the exchange checks it rather than trusting us.
                        step.mergesCaptcha = true;
                        walletRequest<ExWalletBindStatusModel>(step, host)
                            .subscribe([completion](const ExWalletBindStatusModel& status) {
                                if (completion) completion(status);
                            });
                    });
            });
        });
}

// onCode is used only for types 1 to 3. Type 0 calls login with an empty code and leaves onCode
// untouched, and a type outside 0 to 3, such as 4, returns without a request, a sheet or a
// callback.
void ExWalletHttpClient::confirmLoginWithVerification(int type, const std::string& operationType,
                                                      const std::string& token,
                                                      const std::shared_ptr<platform::UIViewController>& screen,
                                                      std::function<void(const std::string&)> onCode) {
    if (type == 0) {
        login("", token, screen);
        return;
    }
    if (type < 1 || type > 3) return;
    // The SMS and e-mail codes go out for the wallet login's own step.
    if (type == 2)
        mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                  AppAPIEndPoint::getsmsValidCode(token, operationType, "", "")))
            .subscribe([](const EXVoidModel&) {});
    // Mind the argument order: the token comes first in the SMS endpoint but last in this one.
    if (type == 3)
        mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                  AppAPIEndPoint::getemailVallidCode("", operationType, token)))
            .subscribe([](const EXVoidModel&) {});
    // The sheet opens without waiting for the code request to be answered. Type 1 sends no request
    // at all, since an authenticator produces its own code.
    Keelbase::KeelbaseAlert::showAlert(EXWalletCodeSheet::create(type, std::move(onCode)), 20, false);
}

// The completion gets true once step two is accepted. completeLogin then still has user details to
// fetch, and its own outcome is not passed on, so true does not mean that fetch has succeeded.
void ExWalletHttpClient::login(const std::string& code, const std::string& token,
                               const std::shared_ptr<platform::UIViewController>& screen,
                               std::function<void(bool)> completion) {
    ParamBuilder p;
    // The code is empty when type 0 logs in without a second factor, so authCode is optional while
    // the token is not.
    p.ifNotEmpty("authCode", code);
    p.add("token", token);
    walletRequest<ExWalletLoginSuccessModel>(Web3APIEndpoint::wallet_login_step_two(p.take()), screen)
        .subscribe(
            [completion](const ExWalletLoginSuccessModel& reply) {
                // A wallet has no account text to remember for the next login.
                completeLogin(reply.token, reply.quicktoken, "");
                if (completion) completion(true);
            },
            [completion](const rx::Error&) {
                if (completion) completion(false);
            });
}

// The completion's bool is the state that was asked for, not a success flag as in login: after
// switching off it receives false, and that means the change went through.
void ExWalletHttpClient::switchLoginProtection(bool turnOn, const std::shared_ptr<platform::UIViewController>& screen,
                                               std::function<void(bool)> completion) {
    auto endpoint = turnOn ? Web3APIEndpoint::wallet_login_protection_open()
                           : Web3APIEndpoint::wallet_login_protection_close();
    // The subscription ends with the reply; it holds nothing of the screen.
    walletRequest<EXVoidModel>(endpoint, screen)
        .subscribe(
            [turnOn, completion](const EXVoidModel&) {
                if (completion) completion(turnOn);
            },
            [](const rx::Error&) {});
}

}  // namespace Tradehall
