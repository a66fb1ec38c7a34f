#pragma once

#include <memory>

#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIButton;
class UIView;
}  // namespace platform

namespace Tradehall {

// Shows one content screen below a plain bar with a close button; used to
// present a screen modally without a navigation stack of its own.
class EXPresentContainer : public BaseVC {
public:
    static std::shared_ptr<EXPresentContainer> create(std::shared_ptr<platform::UIViewController> contentVC = nullptr,
                                                      bool closeBtnR = false);
    EXPresentContainer(std::shared_ptr<platform::UIViewController> contentVC, bool closeBtnR);

    const std::shared_ptr<platform::UIButton>& closeBtn();
    const std::shared_ptr<platform::UIView>& navigation();
    const std::shared_ptr<platform::UIViewController>& contentVC() const { return contentVC_; }
    bool closeBtnR() const { return closeBtnR_; }

    // The close button: pops the container inside a stack of more than one
    // screen, otherwise dismisses it.
    virtual void onLeftButtonAction(platform::UIButton* sender);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<platform::UIButton> closeBtn_;
    std::shared_ptr<platform::UIView> navigation_;
    std::shared_ptr<platform::UIViewController> contentVC_;
    bool closeBtnR_ = false;
};

}  // namespace Tradehall
