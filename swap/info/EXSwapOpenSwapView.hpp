#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextView;
class UIGestureRecognizerDelegate;
}  // namespace platform

namespace Swap {

// The full-screen prompt asking a logged-in user to open a contract account.
// The presenter sets `alertCallback` and adds the prompt to the key window;
// the open press hands 0 back to it 0.4 seconds later.
class EXSwapOpenSwapView : public platform::UIView {
public:
    // Screen-sized whatever frame is given.
    static std::shared_ptr<EXSwapOpenSwapView> create(const platform::CGRect& frame = {});
    explicit EXSwapOpenSwapView(const platform::CGRect& frame);

    std::function<void(std::int64_t)> alertCallback;

    const std::shared_ptr<platform::UIView>& mainView();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UITextView>& tipsView();
    const std::shared_ptr<platform::UIButton>& openContractBtn();
    const std::shared_ptr<platform::UIButton>& cancelButton();

    void clickOpenContractBtn(platform::UIButton* sender);
    void clickCancelButton();
    void dismiss();
    // Removes `v` when an open-account prompt is among the key window's direct subviews.
    static void dismiss(const std::shared_ptr<platform::UIView>& v);

    void layoutSubviews() override;

private:
    void build();

    std::shared_ptr<platform::UIView> mainView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UITextView> tipsView_;
    std::shared_ptr<platform::UIButton> openContractBtn_;
    std::shared_ptr<platform::UIButton> cancelButton_;
    std::shared_ptr<platform::UIGestureRecognizerDelegate> tapFilter_;
};

}  // namespace Swap
