#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UILabel;
class UITextView;
}  // namespace platform

namespace Tradehall {

class EXButton;

// A fixed explanation alert: a title, a long scrolling text and one
// acknowledgement button, exactly as tall as the content area between the
// navigation bar and the tab bar.
class EXScrollAlertView : public platform::UIView {
public:
    // The frame is ignored: the alert starts with a zero frame and takes its
    // height from its constraints.
    static std::shared_ptr<EXScrollAlertView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXScrollAlertView(const platform::CGRect& frame = platform::CGRect{});

    std::function<void(int)> alertCallback;

    std::shared_ptr<platform::UIView> mainView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextView> tipsView;
    std::shared_ptr<EXButton> actionBtn;

    // The acknowledgement: closes the alert, then reports 0.
    void clickActionBtn();

    // The content area between the navigation bar and the tab bar.
    static double contentHeight();
    // The scrolling text's share of it: what the fixed rows leave.
    static double tipsHeight(double contentHeight) { return contentHeight - 131; }

private:
    void buildLayout();
};

}  // namespace Tradehall
