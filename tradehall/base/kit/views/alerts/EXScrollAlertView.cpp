/*
 * Builds a text alert in two phases: the static factory constructs the object, then creates its
 * subviews, wires the button and ties everything together with constraints. The height comes from
 * the screen height less both bars, and whatever the fixed rows do not use goes to the scrolling
 * text. A tap on the button travels through a weak handler to the dismissal, and the owner's
 * callback runs from there. The callback is looked up at that moment, so it can be set any time
 * after creation.
 */
#include "tradehall/base/kit/views/alerts/EXScrollAlertView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

// Layout runs here and not in the constructor because it calls shared_from_this(), which needs a
// shared_ptr that already owns the object. An instance constructed directly has no subviews, so
// its label, text view and button pointers stay null.
std::shared_ptr<EXScrollAlertView> EXScrollAlertView::create(const platform::CGRect& frame) {
    auto alert = std::make_shared<EXScrollAlertView>(frame);
    alert->buildLayout();
    return alert;
}

EXScrollAlertView::EXScrollAlertView(const platform::CGRect&) : platform::UIView(platform::CGRect{}) {}

// Read afresh on each call. With a screen of 800 and bars of 88 and 83, the result is 629.
double EXScrollAlertView::contentHeight() {
    const double screenHeight = platform::UIScreen::mainScreen().bounds().size.height;
    return screenHeight - Keelbase::EXNavBarHeight() - Keelbase::EXTabBarHeight();
}

void EXScrollAlertView::buildLayout() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    mainView = platform::UIView::create(platform::CGRect{});
    mainView->setBackgroundColor(Keelbase::ThemeView::bg());
    mainView->layer()->setCornerRadius(4);
    mainView->setClipsToBounds(true);

    titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    tipsView = std::make_shared<platform::UITextView>(platform::CGRect{});
    actionBtn = EXButton::create();
    addSubview(titleLabel);
    addSubview(tipsView);
    addSubview(actionBtn);

    titleLabel->setTextAlignment(platform::NSTextAlignment::left);
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setText(Keelbase::localized("customSetting_coAlert_title"));

    tipsView->setEditable(false);
    tipsView->setScrollEnabled(true);
    tipsView->setTextAlignment(platform::NSTextAlignment::left);
    tipsView->setBackgroundColor(Keelbase::ThemeView::bg());
    // Spacing, colour and font travel with the attributed string, so text set later without these
    // attributes would not carry the spacing of 2 between lines and 20 between paragraphs.
    platform::NSParagraphStyle style;
    style.lineSpacing = 2;
    style.paragraphSpacing = 20;
    platform::NSTextAttributes attributes;
    attributes.paragraphStyle = style;
    attributes.foregroundColor = Keelbase::ThemeLabel::colorLite();
    attributes.font = Keelbase::ThemeFont::BodyRegular();
    tipsView->setAttributedText(
        platform::NSAttributedString::create(Keelbase::localized("customSetting_coAlert_desc"), attributes));

    actionBtn->setTitle(Keelbase::localized("alert_common_i_understand"), platform::UIControlStateNormal);
    actionBtn->setColor(Keelbase::ThemeBtn::highlight());
    actionBtn->updateBackgroundImages();
    actionBtn->setNeedsDisplay();
    // The alert owns the button and the button keeps this handler, so a strong capture would form
    // a cycle and the alert would never be freed.
    std::weak_ptr<EXScrollAlertView> weakSelf = std::static_pointer_cast<EXScrollAlertView>(shared_from_this());
    actionBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weakSelf.lock()) self->clickActionBtn();
        },
        platform::UIControlEventTouchUpInside);

    auto self = shared_from_this();
    // The fixed parts add up to the 131 that tipsHeight subtracts: 18 + 22 + 17 above the text, 15
    // + 44 + 15 below it. A content height of 629 leaves 498 for the text. Change any offset or
    // row height below and that 131 must change with it. The value is computed once, so a later
    // change of screen height does not reach it.
    const double tips = tipsHeight(contentHeight());
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(18);
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
        make.height().equalTo(22);
    });
    // The alert gets no height constraint of its own. This fixed height closes the chain from its
    // top edge to its bottom edge, and the chain then determines how tall the alert is.
    constraints::makeConstraints(tipsView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(17);
        make.bottom().equalTo(constraints::of(actionBtn).top()).offset(-15);
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
        make.height().equalTo(tips);
    });
    constraints::makeConstraints(actionBtn, [&](ConstraintMaker& make) {
        make.height().equalTo(44);
        make.left().equalTo(self).offset(20);
        make.right().equalTo(self).offset(-20);
        make.bottom().equalTo(self).offset(-15);
    });
}

void EXScrollAlertView::clickActionBtn() {
    // Held until the report: the presenter lets go of the alert as it closes.
    auto self = std::static_pointer_cast<EXScrollAlertView>(shared_from_this());
    EXAlert::dismissEnd(
        [self] {
            // An empty std::function throws when called, so an alert without a callback just
            // closes.
            if (self->alertCallback) self->alertCallback(0);
        },
        0.5);
}

}  // namespace Tradehall
