/*
 * Builds and runs the bottom sheet for choosing between two margin modes, with an explanation that
 * folds open. create() makes the view and then its parts, which end up as rows of one vertical
 * stack whose height decides the height of the sheet. The choice lives in the selected state of
 * the two mode buttons; sure() reads it, closes the sheet and passes the mode to
 * clickMarginTypeBlock. Opening the explanation or forbidding a change works by hiding rows and
 * resizing spacers, so the spacers are as much a part of the state as the buttons.
 */
#include "swap/trading/EXChangeMarginView.hpp"

#include <numbers>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

namespace {

std::string marginText(const char* key) {
    return EXLanguageTools::getString(key);
}

// Rows of the stack keep the height of their frame.
std::shared_ptr<platform::UIView> marginSheetSpacer(platform::CGFloat height) {
    auto view = platform::UIView::create({0, 0, 1, height});
    view->setBackgroundColor(platform::UIColor::clearColor());
    return view;
}

// Changes the frame and asks the stack for a new layout, because the stack takes a spacer's height
// from its frame. A row that is not in a stack yet just gets the new frame.
void setRowHeight(platform::UIView& row, platform::CGFloat height) {
    auto frame = row.frame();
    frame.size.height = height;
    row.setFrame(frame);
    if (auto stack = row.superview()) stack->setNeedsLayout();
}

}  // namespace

// Building is a second step because build() calls shared_from_this(), which throws while the
// constructor is still running. A view made directly through the constructor has null parts, and
// its other methods would dereference them.
std::shared_ptr<EXChangeMarginView> EXChangeMarginView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXChangeMarginView>(frame);
    view->build();
    return view;
}

EXChangeMarginView::EXChangeMarginView(const platform::CGRect& frame) : platform::UIView(frame) {}

// The order matters: buildStack() lists the notice, the mode buttons, the toggle row and the
// spacers as its rows, so all of them must exist by then. layoutSheet() comes last because it pins
// the finished stack under the title.
void EXChangeMarginView::build() {
    std::weak_ptr<EXChangeMarginView> weak = std::static_pointer_cast<EXChangeMarginView>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::alertBg());

    buildTitle(weak);
    buildModeButtons(weak);
    buildUnableTip();
    buttonTopSpace = marginSheetSpacer(28);
    showTipTopMagrin = marginSheetSpacer(16);
    tipTopSpace = marginSheetSpacer(20);
    tipBottomSpace = marginSheetSpacer(20);
    // This spacer belongs to the explanation below the toggle. It starts hidden like tipLabel, and
    // btnclick() keeps the two in the same state, so a closed tip leaves no extra gap.
    tipBottomSpace->setHidden(true);

    buildTipToggle(weak);
    buildStack(weak);
    layoutSheet();
}

// The title and the cancel button.
void EXChangeMarginView::buildTitle(const std::weak_ptr<EXChangeMarginView>& weak) {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(marginText("cp_extra_text173"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    cancel = platform::UIButton::create();
    cancel->setImage(svg_themeImageNamed("sheet_cancel"), platform::UIControlStateNormal);
    cancel->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancel->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancel->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancelClick();
        },
        platform::UIControlEventTouchUpInside);
}

// The two margin modes side by side.
void EXChangeMarginView::buildModeButtons(const std::weak_ptr<EXChangeMarginView>& weak) {
    // Neither mode is selected here. Until the opener or a tap selects one, sure() falls back to
    // cross.
    fixedButton = EXCheckButton::create();
    fixedButton->setTitle(marginText("cp_contract_setting_text2"), platform::UIControlStateNormal);
    crossButton = EXCheckButton::create();
    crossButton->setTitle(marginText("cp_contract_setting_text1"), platform::UIControlStateNormal);
    // Both buttons share one handler; clickPositionTypeButton() tells them apart by the address of
    // the sender.
    for (const auto& choice : {fixedButton, crossButton})
        choice->tapClickBlock = [weak](EXCheckButton& sender) {
            if (auto self = weak.lock()) self->clickPositionTypeButton(sender);
        };
    // The rows of the stack start at their content's height: the sheet's first
    // layout pass comes before the stack sizes them.
    buttonsView = platform::UIView::create({0, 0, 1, 40});
    buttonsView->addSubview(crossButton);
    buttonsView->addSubview(fixedButton);
    // The two buttons share the width equally around a gap of 10. On a sheet 375 wide the row has
    // 375 - 32 = 343, so each button gets (343 - 10) / 2 = 166.5.
    constraints::makeConstraints(crossButton, [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(buttonsView);
        make.right().equalTo(constraints::of(fixedButton).left()).offset(-10);
        make.width().equalTo(fixedButton);
        make.height().equalTo(40);
    });
    // This button takes its width from the equality set on crossButton and its height from the
    // row, so it needs just three edges.
    constraints::makeConstraints(fixedButton,
                                 [&](constraints::ConstraintMaker& make) { make.right().top().bottom().equalTo(buttonsView); });
}

// Why the mode cannot change now, hidden until it cannot.
void EXChangeMarginView::buildUnableTip() {
    unableTip = platform::UILabel::create();
    unableTip->setText(marginText("cp_contract_setting_text7"));
    unableTip->setTextColor(Keelbase::ThemeLabel::colorMedium());
    unableTip->setFont(Keelbase::ThemeFont::SecondaryRegular());
    unableTip->setTextAlignment(platform::NSTextAlignment::left);
    unableTip->setNumberOfLines(0);
    unableTipContainerView = platform::UIView::create();
    unableTipContainerView->addSubview(unableTip);
    unableTipContainerView->setHidden(true);
    // The gap of 18 sits inside the container, not in a spacer, so it disappears together with the
    // notice when the container is hidden.
    constraints::makeConstraints(unableTip, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(unableTipContainerView).offset(18);
        make.left().right().bottom().equalTo(unableTipContainerView);
    });
}

// The row that opens and closes the explanation.
void EXChangeMarginView::buildTipToggle(const std::weak_ptr<EXChangeMarginView>& weak) {
    auto toggleLabel = platform::UILabel::create();
    toggleLabel->setText(marginText("cp_content_text6"));
    toggleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    toggleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // Labels ignore touches by default; without this the recognizer on the text would not fire and
    // just the arrow would open the tip.
    toggleLabel->setUserInteractionEnabled(true);
    toggleLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->btnclick();
        }));
    showTipButton = platform::UIButton::create();
    showTipButton->setTitle("", platform::UIControlStateNormal);
    showTipButton->titleLabel()->setFont(Keelbase::ThemeFont::Semibold());
    showTipButton->setImage(svg_themeImageNamed("contract_pulldown"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*showTipButton, 0, 30, 0, 0);
    showTipButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->btnclick();
        },
        platform::UIControlEventTouchUpInside);
    showTipButtonContainer = platform::UIView::create({0, 0, 1, 20});
    showTipButtonContainer->addSubview(toggleLabel);
    showTipButtonContainer->addSubview(showTipButton);
    constraints::makeConstraints(toggleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(showTipButtonContainer);
    });
    constraints::makeConstraints(showTipButton, [&](constraints::ConstraintMaker& make) {
        make.right().centerY().equalTo(showTipButtonContainer);
        make.width().equalTo(40);
        make.height().equalTo(20);
    });
}

// The explanation, the confirm button and the stack of rows.
void EXChangeMarginView::buildStack(const std::weak_ptr<EXChangeMarginView>& weak) {
    // The tip starts hidden while showTipButton starts unselected. btnclick() flips each from its
    // own state, so they must begin in step or the arrow would point the wrong way.
    tipLabel = platform::UILabel::create();
    tipLabel->setText(marginText("cp_contract_setting_text3") + "\n\n" + marginText("cp_contract_setting_text4"));
    tipLabel->setFont(platform::UIFont::systemFontOfSize(14));
    tipLabel->setTextColor(Keelbase::themeColor("bText2"));
    tipLabel->setNumberOfLines(0);
    tipLabel->setHidden(true);

    surebtn = EXSButton::create();
    surebtn->setTitle(marginText("cp_calculator_text16"), platform::UIControlStateNormal);
    surebtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    surebtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    surebtn->setColor(Keelbase::ThemeView::highlight());
    surebtn->setCornerRadius(4);
    surebtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->sure();
        },
        platform::UIControlEventTouchUpInside);

    // The stack sizes a row by what its content's constraints fit.
    auto sureRow = platform::UIView::create({0, 0, 1, 44});
    sureRow->addSubview(surebtn);
    constraints::makeConstraints(surebtn, [&](constraints::ConstraintMaker& make) {
        make.edges().equalTo(sureRow);
        make.height().equalTo(44);
    });
    // The list order is the order on screen from top to bottom. With the notice and the tip hidden
    // the rows add up to 28 + 40 + 16 + 20 + 20 + 44 = 168.
    containerView = platform::UIStackView::create(
        {unableTipContainerView, buttonTopSpace, buttonsView, showTipTopMagrin, showTipButtonContainer, tipTopSpace,
         tipLabel, tipBottomSpace, sureRow});
    containerView->setAxis(platform::UILayoutConstraintAxis::vertical);
}

// The title row over the stack.
void EXChangeMarginView::layoutSheet() {
    addSubview(titleLabel);
    addSubview(cancel);
    addSubview(containerView);
    auto self = shared_from_this();
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(20);
        make.left().equalTo(self).offset(16);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(cancel, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.bottom().equalTo(constraints::of(titleLabel).bottom());
    });
    // The stack is pinned at top and bottom, which lets its rows set the sheet's height. A stack
    // of 168 gives 20 + 20 + 168 + 40 = 248, and opening the tip adds its text and the bottom
    // spacer.
    constraints::makeConstraints(containerView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom());
        make.left().right().equalTo(self).inset(16);
        make.bottom().equalTo(self).offset(-40);
    });
}

// Works on parts that build() made, so it may be called only on a view from create(). Besides
// enabling or disabling the three buttons, it moves the spacers, since the notice brings its own
// top gap when it appears.
void EXChangeMarginView::setMarginModeCanChange(bool canChange) {
    marginModeCanChange_ = canChange;
    fixedButton->setEnabled(canChange);
    crossButton->setEnabled(canChange);
    surebtn->setEnabled(canChange);
    if (canChange) {
        unableTipContainerView->setHidden(true);
        setRowHeight(*showTipTopMagrin, 32);
        surebtn->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
        return;
    }
    unableTipContainerView->setHidden(false);
    setRowHeight(*tipTopSpace, 32);
    setRowHeight(*buttonTopSpace, 13);
    // The three buttons are of two different classes, so the list names their base class; a bare
    // brace list would not compile here.
    for (const auto& button : std::vector<std::shared_ptr<platform::UIButton>>{fixedButton, crossButton, surebtn})
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
}

void EXChangeMarginView::cancelClick() {
    EXAlert::dismiss();
}

// The sheet is dismissed before the callback runs, so an alert that the callback opens is not
// closed by this dismissal. With no callback set, the sheet just closes.
void EXChangeMarginView::sure() {
    cancelClick();
    if (!clickMarginTypeBlock) return;
    // The mode is passed on even if it equals the present one; comparing it with
    // currentMarginStatus is left to the receiver. With nothing selected the answer is cross.
    if (crossButton->isSelected())
        clickMarginTypeBlock(SLMarginMode::cross);
    else if (fixedButton->isSelected())
        clickMarginTypeBlock(SLMarginMode::fixed);
    else
        clickMarginTypeBlock(SLMarginMode::cross);
}

void EXChangeMarginView::clickPositionTypeButton(EXCheckButton& sender) {
    // A sender other than fixedButton counts as cross, and one of the two is selected afterwards
    // whatever the earlier state was.
    const bool fixed = &sender == fixedButton.get();
    fixedButton->setSelected(fixed);
    crossButton->setSelected(!fixed);
}

// Opens or closes the explanation. The arrow turns by half a circle when open, the text and its
// bottom spacer change together, and the sheet is fitted last because its new height depends on
// which rows are visible.
void EXChangeMarginView::btnclick() {
    const bool open = !showTipButton->isSelected();
    showTipButton->setSelected(open);
    showTipButton->imageView()->setTransform(open ? platform::CGAffineTransform::rotation(std::numbers::pi)
                                                  : platform::CGAffineTransform::identity());
    tipLabel->setHidden(!tipLabel->isHidden());
    tipBottomSpace->setHidden(tipLabel->isHidden());
    // The sheet grows to hold the opened tip, and shrinks back.
    EXAlert::refit();
}

// The corners are set again on each layout pass, after the base class has done its work, because
// the sheet changes its size when the tip opens or closes.
void EXChangeMarginView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
}

}  // namespace Swap
