/*
 * Shows a bottom sheet with cancel and confirm buttons over a date wheel and hands the picked date
 * to its owner. create() builds the sheet and wires the buttons, after which the owner sets the
 * wheel's bounds and the callbacks. A button press dismisses the sheet and then runs the matching
 * callback; the wheel holds the date until confirm reads it.
 */
#include "tradehall/base/kit/sheets/EXDatePicker.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

// Clamps to the minimum first and the maximum second, so the maximum wins if the two cross. The
// bounds are applied only here: one that is set later leaves the held date alone until setDate
// runs again.
void EXDateWheel::setDate(double seconds) {
    if (minimumDate) seconds = std::max(seconds, *minimumDate);
    if (maximumDate) seconds = std::min(seconds, *maximumDate);
    date_ = seconds;
}

std::shared_ptr<EXDatePicker> EXDatePicker::create() {
    auto picker = std::make_shared<EXDatePicker>();
    // onCreate calls shared_from_this, which needs a shared_ptr that already owns the object, so
    // this step cannot move into the constructor.
    picker->onCreate();
    return picker;
}

EXDatePicker::EXDatePicker()
    : UIView(CGRect{0, 0, EXAppUIDefines::screenWidth(), 260}),
      cancelBtn(UIButton::buttonWithType(UIButtonType::custom)),
      confirmBtn(UIButton::buttonWithType(UIButtonType::custom)),
      datePickerView(EXDateWheel::create()) {}

void EXDatePicker::onCreate() {
    addSubview(cancelBtn);
    addSubview(confirmBtn);
    addSubview(datePickerView);
    iphonexBottom = bottomAnchor().constraintEqualToAnchor(datePickerView->bottomAnchor(), 0);
    auto& ui = SheetUI::shared();
    setBackgroundColor(Keelbase::ThemeView::bg());
    // The wheels speak the application's language, not the device region's.
    datePickerView->localeIdentifier = ui.language();
    datePickerView->setTintColor(Keelbase::ThemeLabel::colorLite());
    datePickerView->textColor = Keelbase::ThemeLabel::colorLite();
    datePickerView->setDate(RunLoop::wallTime());
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    cancelBtn->setTitle(ui.localized("common_text_btnCancel"), UIControlStateNormal);
    confirmBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateNormal);
    confirmBtn->setTitle(ui.localized("common_text_btnConfirm"), UIControlStateNormal);
    // layoutSubviews reads this constant as a plain number. At the initial height of 260, an inset
    // of 34 leaves the wheel 260 - 34 - 44 = 182 points.
    iphonexBottom->setConstant(EXAppUIDefines::hasBottomInset() ? 34 : 0);
    std::weak_ptr<EXDatePicker> weak = std::static_pointer_cast<EXDatePicker>(shared_from_this());
    cancelBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->btnCancelAction();
        },
        UIControlEventTouchUpInside);
    confirmBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->confirmBtnAction();
        },
        UIControlEventTouchUpInside);
}

void EXDatePicker::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    auto bottom = bounds().size.height - iphonexBottom->constant();
    cancelBtn->setFrame({15, 0, 80, 44});
    confirmBtn->setFrame({w - 95, 0, 80, 44});
    datePickerView->setFrame({0, 44, w, std::max<CGFloat>(0, bottom - 44)});
}

void EXDatePicker::btnCancelAction() {
    // The callback may drop the last reference to this sheet.
    auto self = shared_from_this();
    SheetUI::shared().dismiss();
    if (dateCancelCallback) dateCancelCallback();
}

// Holds a reference to itself for the same reason as btnCancelAction, here also because the wheel
// is read after the dismissal.
void EXDatePicker::confirmBtnAction() {
    auto self = shared_from_this();
    SheetUI::shared().dismiss();
    if (dateConfirmCallback) dateConfirmCallback(datePickerView->date());
}

}  // namespace Tradehall
