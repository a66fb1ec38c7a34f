#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Keelbase {

class StyledButton;

// What the framework's and the program's bottom action sheets share: a title
// row with its cancel button, a scroll area of rows, a footer with a line and
// a button that cancels in option mode and confirms in input mode, the three
// heights, and what each touch reports. The sheets fill the areas, place
// them and close themselves their own way.
class ActionSheetFrame : public platform::UIView {
public:
    ActionSheetFrame(const platform::CGRect& frame, platform::CGFloat maxHeight);

    const int ButtonStyleHeight = 60;
    const int TextFieldStyleHeight = 87;
    std::function<void(int)> actionIdxCallback;
    std::function<void(const std::map<std::string, std::string>&)> actionFormCallback;
    std::function<void()> actionCancelCallback;
    std::function<void(const std::string&)> itemBtnCallback;
    std::optional<int> selectedIdx;
    // The sheet never grows taller than the screen below the navigation bar.
    platform::CGFloat maxHeight;

    std::shared_ptr<platform::UILabel> actionTitle;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<platform::UIStackView> contentStacks;
    std::shared_ptr<platform::UIScrollView> scrollContainer;
    std::shared_ptr<platform::UIView> footerView;
    // Heights of the title area and of the footer.
    platform::NSLayoutConstraintPtr sheetTitleConstraint;
    platform::NSLayoutConstraintPtr sheetFooterHeight;
    // The sheet's own height, so a presenter that measures by constraints
    // finds the height the sheet set itself.
    platform::NSLayoutConstraintPtr sheetHeight;
    std::shared_ptr<platform::UIView> seperator;

    bool inputSheetMode = false;
    bool autoDismiss = true;

    // The row callback waits this long after the sheet starts closing.
    static constexpr double kRowCallbackDelay = 0.4;

    // A row: the sheet closes at once and tells the row's tag once it has gone.
    void onClickAction(platform::UIButton& sender);
    void cancelAction();
    // The footer button outside input mode: cancels, and closes unless the
    // owner closes the sheet itself.
    virtual void confirmAction();

protected:
    // The footer button's two looks: a plain cancel line, or a filled confirm button.
    struct FooterLook {
        std::string cancelTitle;
        platform::UIColorPtr cancelTitleColor;
        std::string confirmTitle;
        platform::UIColorPtr confirmTitleColor;
    };
    void styleFooter(StyledButton& footer, bool confirm, const FooterLook& look);
    // The cancel button cancels and the footer button confirms.
    void wireButtons(platform::UIControl& footer);
    void wireRow(platform::UIControl& rowButton);

    // Takes the sheet off the screen.
    virtual void dismissSheet() = 0;
    // What a row or the cancel button does before it reports.
    virtual void closeForChoice() { dismissSheet(); }
};

}  // namespace Keelbase
