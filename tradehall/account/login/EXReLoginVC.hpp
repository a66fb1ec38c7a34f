#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// Quick re-login: the saved account, a biometric check at once, and on
// success a login with the saved quick token. The token is read only after
// the check has passed.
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

private:
    void setUp();
    void quickLogin(const std::string& quickToken);
    void giveUpQuickLogin();
    void leave(std::function<void()> then);

    rx::DisposeBag bag_;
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
