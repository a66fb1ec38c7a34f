#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The empty page of a screen: a tappable picture above a one-line caption,
// both reporting taps to the owner.
class EmptyPageView : public platform::UIView {
public:
    static std::shared_ptr<EmptyPageView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EmptyPageView(const platform::CGRect& frame);

    std::function<void()> clickBtnBlock;
    std::function<void()> clickLabelBlock;

    const std::shared_ptr<platform::UIButton>& addBtn() const { return addBtn_; }
    const std::shared_ptr<platform::UILabel>& label() const { return label_; }

    void clickAddBtn();
    void clickLabel();

private:
    void build();

    std::shared_ptr<platform::UIButton> addBtn_;
    std::shared_ptr<platform::UILabel> label_;
};

}  // namespace Tradehall
