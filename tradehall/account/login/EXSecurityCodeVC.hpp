/*
 * Declares a screen that is data source and delegate of its own pin field and also a loading-hud
 * host. The field asks it for its length and for leave to paste, and reports changed text back to
 * it. The count-down is kept as a number, a subject and a stopped flag with one timer beside them;
 * callers can read the number and the flag but not assign them.
 */
#pragma once

#include <memory>
#include <optional>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/Timer.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/fields/EXPinCodeField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// A forward declaration is enough, since this header holds the class by shared_ptr; code that
// calls into it needs the full header.
class EXLoginAndRegisterVM;

// The code step of the login screen's flow: asks for the six-digit code the
// view model sent, lets it be sent again after a 90 second count-down, and
// hands a complete code to the view model.
class EXSecurityCodeVC : public NavCustomVC,
                         public EXPinCodeFieldDataSource,
                         public EXPinCodeFieldDelegate,
                         public LoadingHudHost {
public:
    static constexpr int kCountDownSeconds = 90;

    static std::shared_ptr<EXSecurityCodeVC> initWithViewModel(std::shared_ptr<EXLoginAndRegisterVM> viewModel);
    explicit EXSecurityCodeVC(std::shared_ptr<EXLoginAndRegisterVM> viewModel);
    ~EXSecurityCodeVC() override;

    const std::shared_ptr<EXLoginAndRegisterVM> viewModel;
    const int numberOfDigits_ = 6;
    const std::shared_ptr<platform::UILabel>& oneL();
    const std::shared_ptr<platform::UILabel>& twoL();
    const EXPinCodeFieldPtr& pinCodeField();
    const std::shared_ptr<platform::UILabel>& timerL();
    const std::shared_ptr<platform::UIButton>& resendBtn();
    const std::shared_ptr<platform::UIButton>& pasteBtn();
    int countDownSeconds() const { return countDownSeconds_; }
    bool countDownStopped() const { return countDownStopped_.value(); }

    void continueCountWithSeconds(int seconds);
    void resend();
    void pasteCode();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void setNavCustomV() override;

    int numberOfDigits(EXPinCodeField&) override { return numberOfDigits_; }
    bool canPasteFromPasteBoard(EXPinCodeField&, const std::string&) override { return true; }
    // Shares its name with the accessor above: without arguments the call yields the field, with
    // two it is the field's report of its text.
    void pinCodeField(EXPinCodeField& field, const std::string& didChangeText) override;

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    void startTimer();
    void showTime(int left);
    void timerStopped();

    int countDownSeconds_ = kCountDownSeconds;
    rx::PublishSubject<int> leftTime_;
    // Starts true, so countDownStopped() answers true until a count changes it.
    rx::BehaviorRelay<bool> countDownStopped_{true};
    std::shared_ptr<platform::Timer> timer_;
    std::shared_ptr<platform::UILabel> oneL_, twoL_, timerL_;
    EXPinCodeFieldPtr pinCodeField_;
    std::shared_ptr<platform::UIButton> resendBtn_, pasteBtn_;
    // Declared last and so destroyed first: the subscriptions end while the relay, timer and
    // labels above still exist.
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
