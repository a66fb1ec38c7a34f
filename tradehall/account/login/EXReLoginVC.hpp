#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/login/EXReLoginVm.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// Quick re-login: the saved account and a biometric check at once; once it
// passes, the model logs in with the saved quick token.
class EXReLoginView : public platform::UIView {
public:
    static std::shared_ptr<EXReLoginView> create();
    EXReLoginView();

    const std::shared_ptr<platform::UIImageView> headImgV = platform::UIImageView::create();
    const std::shared_ptr<platform::UILabel> accountLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> clickBtn = platform::UIButton::create();
    const std::shared_ptr<platform::UILabel> titleText = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> loginBtn = platform::UIButton::create();

    void startBiometricLogin();
    void clickLoginBtn();
    // "1" Touch ID, "2" Face ID, "0" none.
    static std::string biometricType();

    const std::shared_ptr<EXReLoginVm> vm = EXReLoginVm::create();

private:
    void setUp();
    void leave(std::function<void()> then);
};

// The re-login screen: the view under a bar with a cancel button.
class EXReLoginVC : public NavCustomVC {
public:
    static std::shared_ptr<EXReLoginVC> create() { return std::make_shared<EXReLoginVC>(); }
    const std::shared_ptr<EXReLoginView>& reLoginView();
    const std::shared_ptr<platform::UIButton>& cancelBtn();
    void viewDidLoad() override;
    void setNavCustomV() override;
    void cancel();

private:
    std::shared_ptr<EXReLoginView> reLoginView_;
    std::shared_ptr<platform::UIButton> cancelBtn_;
};

}  // namespace Tradehall
