#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/EXAccountInfoInputView.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// The centred alert in which a user who is not signed in yet proves control
// of the account: the code just sent (with its resend countdown), the
// authenticator code and the ID number when asked. It only collects: the
// owner sends codes and submits what `didSubmit` hands over.
class EXSecurityAuthAlertView : public NibBaseView, public Keelbase::EXAlertFollowKeyboard {
public:
    static std::shared_ptr<EXSecurityAuthAlertView> create();

    // Seconds of the resend countdown: 89 down to 0, one a second.
    static constexpr int kCountdownFrom = 89;

    std::function<void()> codeInputAction;
    std::shared_ptr<EXAccountInfoInputView> codeInputView;
    std::shared_ptr<EXAccountInfoInputView> googleCodeInputView;
    std::shared_ptr<EXAccountInfoInputView> certifcateCodeInputView;
    std::shared_ptr<EXButton> submitButton;
    std::shared_ptr<platform::UIView> googleCodeView;
    std::shared_ptr<platform::UIView> certifcateCodeView;
    std::shared_ptr<platform::UILabel> codeInputTitleLabel;
    std::shared_ptr<platform::UIView> topView;
    std::shared_ptr<platform::UIButton> closeButton;

    std::optional<std::string> codeInputViewPlaceholder;
    bool needInputGoogleCode = false;
    bool needInputCertifcateCode = false;
    std::optional<std::string> codeInputViewTitle;
    std::function<void(const std::string& code, const std::string& googleCode, const std::string& idNumber)> didSubmit;

    // Applies what the owner set: visibility of the two optional inputs,
    // the title and placeholder of the code input.
    void applySettings();
    // The confirm rule: a code, and each required input filled.
    static bool canSubmit(const std::string& code, const std::string& google, const std::string& idNumber,
                          bool needGoogle, bool needIdNumber);
    // Restarts the countdown; the resend button waits for it to end.
    void startCountdown();
    void onCancelAction();
    void submit();
    void pasteGoogleCode();

    void activateInput() override;
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void showCount(int seconds);
    void refreshSubmit();
    rx::DisposeBag bag_;
    rx::DisposeBag countdownBag_;
};

}  // namespace Tradehall
