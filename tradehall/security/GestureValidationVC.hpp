#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/ui/misc/GHGPasswordView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/GestureValidationVM.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

// What the gesture screen is for: set a pattern from the security centre
// (`input`, then `EnterAgain`), unlock a quick login (`login`), or set one
// from the prompt after a login (`loginSet`, then `loginSetAgain`).
enum class GestureValidationType { input = 0, EnterAgain = 1, login = 2, loginSet = 3, loginSetAgain = 4 };

// The grid with its texts. It decides what a finished pattern means for the
// screen's type; an unlock is decided by the exchange, which also counts the
// wrong patterns, so the grid shows the drawing until the answer comes.
class GestureValidationView : public platform::UIView, public Keelbase::GHGPViewDelegate {
public:
    static std::shared_ptr<GestureValidationView> create();
    GestureValidationView();

    int width_left = 60;
    GestureValidationType type() const { return type_; }
    void setType(GestureValidationType type);
    std::shared_ptr<GestureValidationVM> vm;
    // Wrong unlock patterns in a row, as a decimal text ("passwordErrorNum").
    std::string passwordErrorNum;

    const std::shared_ptr<platform::UIImageView> headImgV = platform::UIImageView::create();
    const std::shared_ptr<platform::UILabel> accountLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> promptLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> promptDetailLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> loginBtn = platform::UIButton::create();
    const std::shared_ptr<Keelbase::GHGPasswordView> gHGPasswordView;
    const std::shared_ptr<platform::UIButton> actionButton = platform::UIButton::create();

    Keelbase::NodeState gpView(Keelbase::GHGPasswordView& view, const std::string& checkPassword) override;
    void clickLoginBtn();

    // The unlock's answer: what the grid shows and what is counted.
    void unlockAccepted();
    void unlockRefused();

    // A phone number keeps its first and last two characters, an e-mail
    // address its first two and everything from the at sign; shorter texts
    // than 3 characters stay as they are.
    static std::string maskedAccount(const std::string& account);

private:
    void setUp();
    std::shared_ptr<constraints::Constraint> gridTop_;
    GestureValidationType type_ = GestureValidationType::EnterAgain;
};

class GestureValidationVC : public NavCustomVC {
public:
    // Kept for the login presentation, which names the unlock by its number.
    static constexpr int kLoginUnlock = static_cast<int>(GestureValidationType::login);

    static std::shared_ptr<GestureValidationVC> create();
    static std::shared_ptr<GestureValidationVC> create(GestureValidationType type);
    GestureValidationVC();

    const std::shared_ptr<GestureValidationVM> vm = std::make_shared<GestureValidationVM>();
    GestureValidationType type = GestureValidationType::EnterAgain;
    std::string code;
    std::string gesToken;
    std::function<void(const std::string& pattern)> confirmGesturesBlock;
    std::function<void()> confirmGesturesCompleteBlock;

    const std::shared_ptr<platform::UIButton>& cancelBtn();
    const std::shared_ptr<GestureValidationView>& gestureValidationView();
    // Applies `type` to the view; openers call it after setting the type.
    void applyType();

    void viewDidLoad() override;
    void setNavCustomV() override;

    // Registers `code` with the exchange: with the quick token after a login, else with `gesToken`.
    virtual void sendGestDatasAfterLogin(bool isLoginSet);
    // Sends the drawn pattern with the quick token; the exchange decides.
    virtual void gestLogin(const std::string& pattern);
    void clickCancelBtn();
    // The fifth wrong pattern: the lock and the quick token go, and the account login takes over.
    void lockOut();
    // Goes back from the screen, then runs `then`.
    void leave(std::function<void()> then);

private:
    void leaveForAccountLogin();
    std::shared_ptr<platform::UIButton> cancelBtn_;
    std::shared_ptr<GestureValidationView> gestureValidationView_;
};

}  // namespace Tradehall
