#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/account/login/EXAccountEntryVm.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The sign-in page of the account entry: a phone number (with its country)
// or an e-mail address and the password, behind the captcha gate; the first
// login step's token then goes on to the code step. Its model sends.
class EXAccountSignInVc : public BaseVC, public LoadingHudHost {
public:
    static std::shared_ptr<EXAccountSignInVc> create() { return std::make_shared<EXAccountSignInVc>(); }

    EXAccountSignUpType loginType = EXAccountSignUpType::none;
    std::optional<std::string> countryCode;
    const std::shared_ptr<platform::UIImageView> logoImageView = platform::UIImageView::create();
    const std::shared_ptr<EXButton> submitButton = EXButton::create();
    std::shared_ptr<EXAccountInfoInputView> accountInputView;
    std::shared_ptr<EXAccountInfoInputView> passwordInputView;
    const std::shared_ptr<platform::UIButton> forgetBtn = platform::UIButton::create();
    const std::shared_ptr<Keelbase::EXRichTextLabel> tipsLabel = Keelbase::EXRichTextLabel::create();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void showLoadingHud() override;
    void hideLoadingHud() override;

    void countryCodeAction();
    void onFogotPasswordAction();
    void fillCountry(const RegionEntity& region);
    // Classifies the account and enables the button, for each pair of texts.
    void textsChanged(const std::string& account, const std::string& password);
    void submit(const std::string& account, const std::string& password);
    // The first login step; called by the captcha gate.
    void makeSignInContext(const std::string& account, const std::string& password);

    const std::shared_ptr<EXAccountEntryVm> vm = EXAccountEntryVm::create();

private:
    void signInFailed(EXAccountEntryVm::Refusal refusal);
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
