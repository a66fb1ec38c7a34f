#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/login/EXPasswordRuleView.hpp"
#include "tradehall/account/login/EXAccountPasswordVcViewModel.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// Starts a password reset: the account (a phone number with its dialling
// code, or an e-mail address) behind the captcha gate, then the code the
// exchange sends (and the authenticator code when the account has one). The
// password step's model sends each step.
class EXForgotPasswordVC : public NavCustomVC,
                           public segmentedtitle::SegmentedTitleViewDelegate,
                           public LoadingHudHost {
public:
    static std::shared_ptr<EXForgotPasswordVC> create(EXAccountContext context);
    explicit EXForgotPasswordVC(EXAccountContext context);

    const std::shared_ptr<EXAccountPasswordVcViewModel> vm;
    EXLoginAndRegisterInputType inputType = EXLoginAndRegisterInputType::email;
    std::optional<std::string> countryCode;

    std::shared_ptr<segmentedtitle::SegmentedTitleView> threeV;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> threeVDataSource;
    const std::shared_ptr<EXBasicTextField> emailTF = EXBasicTextField::create();
    const std::shared_ptr<EXBasicTextField> phoneTF = EXBasicTextField::create();
    const std::shared_ptr<platform::UIButton> regionLeftView = platform::UIButton::create();
    const std::shared_ptr<EXButton> submitBtn = EXButton::create();
    // The verification step, shown once the first step has answered.
    const std::shared_ptr<EXBasicTextField> codeTF = EXBasicTextField::create();
    const std::shared_ptr<EXBasicTextField> googleTF = EXBasicTextField::create();
    const std::shared_ptr<platform::UIButton> sendCodeBtn = platform::UIButton::create();
    const std::shared_ptr<EXButton> verifyBtn = EXButton::create();

    static std::optional<std::string> defaultDialingCode();

    void viewDidLoad() override;
    void setNavCustomV() override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;
    void submit();
    void updateSubmitState();

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    void showVerification(bool googleAuth);
    rx::DisposeBag bag_;
};

// The last reset step: a new password under the registration rules, twice.
class EXForgotResetPasswordVC : public NavCustomVC, public LoadingHudHost {
public:
    static std::shared_ptr<EXForgotResetPasswordVC> create(EXAccountContext context);
    explicit EXForgotResetPasswordVC(EXAccountContext context);

    const std::shared_ptr<EXAccountPasswordVcViewModel> vm;
    const std::shared_ptr<EXSecureTextField> passwordTF = EXSecureTextField::create();
    const std::shared_ptr<EXSecureTextField> repeatTF = EXSecureTextField::create();
    const std::shared_ptr<EXPasswordRuleView> rule1V = EXPasswordRuleView::create();
    const std::shared_ptr<EXPasswordRuleView> rule2V = EXPasswordRuleView::create();
    const std::shared_ptr<EXButton> confirmBtn = EXButton::create();

    void viewDidLoad() override;
    void setNavCustomV() override;
    void fieldsChanged();
    void confirm();

    void showLoadingHud() override;
    void hideLoadingHud() override;
};

}  // namespace Tradehall
