#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}  // namespace Keelbase

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

class EXTagView;

// The application's own navigation bar: a back button, a title beside it, a
// hidden cancel button and room for items on either side. It never goes back
// by itself; its buttons call the block its owner installs.
class NavCustomView : public platform::UIView {
public:
    static std::shared_ptr<NavCustomView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit NavCustomView(const platform::CGRect& frame);

    // Run by the back and the cancel button.
    std::function<void()> clickPopBtnBlock;

    const std::shared_ptr<EXTagView>& tagView() const { return tagView_; }
    // The 44-point strip below the status bar holding the title and buttons.
    const std::shared_ptr<platform::UIView>& backView() const { return backView_; }
    const std::shared_ptr<platform::UILabel>& middleTitle() const { return middleTitle_; }
    const std::shared_ptr<Keelbase::RepeatButton>& popBtn() const { return popBtn_; }
    const std::shared_ptr<Keelbase::RepeatButton>& cancelBtn() const { return cancelBtn_; }

    void clickPopBtn();
    // The look over a full-bleed page: white title, clear bar, "web_back".
    virtual void setTransparentStyle();
    // Items from the right edge leftwards, on the title's line or the back
    // button's top.
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items, platform::CGFloat width,
                                platform::CGFloat height, bool alignToBack);
    // Items from the left edge, beside or instead of the back button.
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack,
                               platform::CGFloat width, platform::CGFloat height);

protected:
    // Builds the views; `create` runs it once the bar is shared.
    void buildBar();
    void layoutPopBtn();

private:
    std::shared_ptr<EXTagView> tagView_;
    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UILabel> middleTitle_;
    std::shared_ptr<Keelbase::RepeatButton> popBtn_;
    std::shared_ptr<Keelbase::RepeatButton> cancelBtn_;
    std::shared_ptr<constraints::Constraint> titleLeft_;
    std::shared_ptr<constraints::Constraint> titleRight_;
};

}  // namespace Tradehall
