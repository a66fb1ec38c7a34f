#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/account/login/EXAccountPasswordVcViewModel.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The password step of the account flows, by intent: `set` chooses the
// password that ends a registration; `forgot` takes the account of a
// forgotten password, passes the captcha and checks the code sent to it;
// `reset` sets the new password. Its rules and requests live in its view
// model, made when the view loads; the screen binds the rows and buttons.
class EXAccountPasswordVc : public platform::UIViewController, public LoadingHudHost {
public:
    static std::shared_ptr<EXAccountPasswordVc> create(EXAccountPasswordIntent intent,
                                                       std::shared_ptr<EXAccountContext> context);
    static std::shared_ptr<EXAccountPasswordVc> create(EXAccountPasswordIntent intent, EXAccountContext context) {
        return create(intent, std::make_shared<EXAccountContext>(std::move(context)));
    }

    std::optional<std::string> countryCode;
    // Shared by the screens of one chain: the reset screen sends the token the forgot screen got.
    std::shared_ptr<EXAccountContext> accountContext;
    std::shared_ptr<EXAccountNavigationBar> navigationBar;
    std::shared_ptr<EXAccountInfoInputView> topInputView;
    std::shared_ptr<EXAccountInfoInputView> bottomInputView;
    const std::shared_ptr<EXButton> submitButton = EXButton::create();
    std::optional<EXAccountPasswordIntent> passwordIntent;
    const std::shared_ptr<Keelbase::EXRichTextLabel> tipsLabel = Keelbase::EXRichTextLabel::create();
    const std::shared_ptr<platform::UILabel> bigLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> smallLabel = platform::UILabel::create();
    // The verification of the forgot intent: the code sent, the authenticator
    // code when the account has one, and its own submit.
    std::shared_ptr<EXAccountInfoInputView> codeInputView;
    std::shared_ptr<EXAccountInfoInputView> googleInputView;
    const std::shared_ptr<EXButton> verifyButton = EXButton::create();
    std::shared_ptr<EXAccountPasswordVcViewModel> passwordVm;

    void viewDidLoad() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    void applyRegion(const RegionEntity& region);
    void countryCodeAction();
    void updateSignType(EXAccountSignUpType kind);
    void requestConfirmPassword(const std::string& password, const std::string& code);
    void openAgreement();
    void requestResetStepOne();
    void sendVerificationCode();
    void requestResetStepTwo(const std::optional<std::string>& code, const std::optional<std::string>& googleCode);
    void requestResetStepThree(const std::string& password);

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    void setupSetPassword();
    void setupForgotPassword();
    void setupResetPassword();
    void bindViewModel();
    void bindRows();
    void showSecurityVerification(bool googleAuth);
    bool googleAsked_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
