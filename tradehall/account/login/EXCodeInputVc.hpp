#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/login/EXCodeGroupView.hpp"
#include "tradehall/account/login/EXCodeInputVm.hpp"
#include "tradehall/base/core/network/EXAccountContext.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// The code step of the account sign-in and sign-up flows: its model asks for
// the SMS or e-mail code; the screen offers a resend after a 90 second
// count-down (or a paste for the authenticator code), and hands the code to
// the model when its sixth character arrives.
class EXCodeInputVc : public NavCustomVC, public LoadingHudHost {
public:
    static constexpr int kCountDownSeconds = 90;
    // The password step a confirmed registration moves on to; the sign-up
    // screen that opens this one hands it in.
    using PasswordStepMaker = std::function<std::shared_ptr<platform::UIViewController>(const EXAccountContext&)>;

    static std::shared_ptr<EXCodeInputVc> create(std::optional<EXCodeInputType> inputType,
                                                 std::optional<EXAccountContext> accountContext,
                                                 PasswordStepMaker passwordStep = {});
    EXCodeInputVc(std::optional<EXCodeInputType> inputType, std::optional<EXAccountContext> accountContext,
                  PasswordStepMaker passwordStep);
    ~EXCodeInputVc() override;

    std::optional<EXCodeInputType> inputType;
    std::optional<EXAccountContext> accountContext;
    const std::shared_ptr<EXCodeGroupView>& codeGroupView() const { return codeGroupView_; }
    const std::shared_ptr<platform::UILabel>& bigTitleLabel() const { return bigTitleLabel_; }
    const std::shared_ptr<platform::UILabel>& smalltitleLabel() const { return smalltitleLabel_; }
    const std::shared_ptr<platform::UIButton>& actionButton() const { return actionButton_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showLoadingHud() override;
    void hideLoadingHud() override;

private:
    void layOut();
    void startCountDown();
    void showCountDown(int left);
    void resend();
    void paste() override;

    PasswordStepMaker passwordStep_;
    std::shared_ptr<EXCodeInputVm> vm_;
    std::shared_ptr<EXCodeGroupView> codeGroupView_;
    std::shared_ptr<platform::UILabel> bigTitleLabel_, smalltitleLabel_;
    std::shared_ptr<platform::UIButton> actionButton_;
    std::shared_ptr<platform::Timer> timer_;
    int left_ = 0;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
