/*
 * Turns touches on a bottom sheet into closing it and calling the owner's callbacks. Subclasses
 * supply `dismissSheet`, hand their footer and row buttons to the wiring methods, and pick the
 * footer's look.
 */
#include "keelbase/ui/base/ActionSheetFrame.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/StyledButton.hpp"
#include "platform/core/DispatchQueue.hpp"

namespace Keelbase {

using namespace platform;

ActionSheetFrame::ActionSheetFrame(const CGRect& frame, CGFloat maxHeight) : UIView(frame), maxHeight(maxHeight) {}

// The pending call keeps the sheet alive until it ran.
void ActionSheetFrame::onClickAction(UIButton& sender) {
    closeForChoice();
    auto self = std::static_pointer_cast<ActionSheetFrame>(shared_from_this());
    // The tag is read now, so the delayed call does not depend on the button. The callback is
    // looked up only when that call runs, so one replaced within the 0.4 seconds gets the tag.
    const int tag = sender.tag();
    DispatchQueue::main().asyncAfter(kRowCallbackDelay, [self, tag] {
        if (self->actionIdxCallback) self->actionIdxCallback(tag);
    });
}

void ActionSheetFrame::cancelAction() {
    closeForChoice();
    // Reported at once, without the delay a row has.
    if (actionCancelCallback) actionCancelCallback();
}

void ActionSheetFrame::confirmAction() {
    // In input mode the base reports nothing and only closes; reporting the entered values is left
    // to an override.
    if (!inputSheetMode && actionCancelCallback) actionCancelCallback();
    if (autoDismiss) dismissSheet();
}

void ActionSheetFrame::styleFooter(StyledButton& footer, bool confirm, const FooterLook& look) {
    seperator->setHidden(confirm);
    if (!confirm) {
        sheetFooterHeight->setConstant(60);
        footer.setColor(UIColor::clearColor());
        footer.setHighlightedColor(UIColor::clearColor());
        footer.setTitle(look.cancelTitle, UIControlStateNormal);
        footer.setTitleColor(look.cancelTitleColor, UIControlStateNormal);
    } else {
        sheetFooterHeight->setConstant(104);
        footer.setTitle(look.confirmTitle, UIControlStateNormal);
        footer.setColor(ThemeView::highlight());
        footer.setTitleColor(look.confirmTitleColor, UIControlStateNormal);
    }
    setNeedsLayout();
}

// The sheet holds its buttons and they hold these handlers, so a strong capture would keep the
// sheet alive forever. `shared_from_this` needs an owning `shared_ptr`, so wiring cannot happen in
// a constructor.
void ActionSheetFrame::wireButtons(UIControl& footer) {
    std::weak_ptr<ActionSheetFrame> weak = std::static_pointer_cast<ActionSheetFrame>(shared_from_this());
    cancelBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->cancelAction();
        },
        UIControlEventTouchUpInside);
    footer.addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->confirmAction();
        },
        UIControlEventTouchUpInside);
}

void ActionSheetFrame::wireRow(UIControl& rowButton) {
    std::weak_ptr<ActionSheetFrame> weak = std::static_pointer_cast<ActionSheetFrame>(shared_from_this());
    rowButton.addTarget(
        [weak](UIControl& sender, const UIEvent*) {
            // The cast is unchecked: a control passed to `wireRow` must really be a `UIButton`.
            if (auto self = weak.lock()) self->onClickAction(static_cast<UIButton&>(sender));
        },
        UIControlEventTouchUpInside);
}

}  // namespace Keelbase
