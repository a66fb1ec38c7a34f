/*
 * Builds a strip of two buttons and a tappable rate title, and turns taps into calls on callbacks
 * that its owner sets. Button taps pass through a debounce, while a tap on the rate title goes
 * straight to rateInfo. The first button only reports firstButtonWillClick; the margin sheet opens
 * when alertMarginView is called, and that method reads currentUserConfig at that moment, so the
 * config must be filled first. The sheet's choice comes back through clickMarginTypeBlock. The tap
 * closures hold the view weakly, and an unset callback is skipped.
 */
#include "swap/trading/EXSwapHeaderView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/trading/EXChangeMarginView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

// A design width of the 375-point layout, fitted to the screen.
platform::CGFloat headerFitted(platform::CGFloat design) {
    // Scales by the screen's share of 375 points: on a 414-point screen 70 becomes 70 * 414 / 375
    // = 77.28, while at 375 it stays 70.
    return design * EXSCREEN_WIDTH() / 375;
}

std::shared_ptr<EXSDirectionButton> makeHeaderButton(const std::string& title, platform::CGFloat titleRightMargin) {
    auto button = EXSDirectionButton::create();
    button->container->setBackgroundColor(Keelbase::ThemeView::bgIcon());
    button->arrowAnimator = false;
    button->titleLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    button->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    button->lableRightmargin = titleRightMargin;
    button->text(title);
    return button;
}

}  // namespace

void EXSwapHeaderView::setSubView() {
    firstButton = makeHeaderButton(EXLanguageTools::getString("cp_contract_setting_text1"), 22);
    firstButton->setAlighment(EXSHorizontalMargin::marginCenter);
    secondButton = makeHeaderButton("1X", 15);

    rateTitleLabel = platform::UILabel::create();
    rateTitleLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    rateTitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rateTitleLabel->setText(EXLanguageTools::getString("cp_overview_text26"));
    rateTitleLabel->setUserInteractionEnabled(true);
    // The label keeps the recognizer and the recognizer keeps its closure, so a strong pointer to
    // the view would form a cycle and the view would never be freed.
    std::weak_ptr<EXSwapHeaderView> weak = std::static_pointer_cast<EXSwapHeaderView>(shared_from_this());
    rateTitleLabel->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->rateInfo();
        }));
    line = platform::UILabel::create();
    rateLabel = platform::UILabel::create();
    rateLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    rateLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rateLabel->setText("--");

    addSubview(firstButton);
    addSubview(secondButton);
    addSubview(rateTitleLabel);
    addSubview(line);
    addSubview(rateLabel);
    auto self = shared_from_this();
    constraints::makeConstraints(firstButton, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(16);
        make.top().equalTo(self).offset(12);
        make.width().equalTo(headerFitted(70));
        make.height().equalTo(24);
    });
    constraints::makeConstraints(secondButton, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(firstButton).right()).offset(12);
        make.top().equalTo(self).offset(12);
        make.width().equalTo(headerFitted(56));
        make.height().equalTo(24);
    });
    constraints::makeConstraints(rateTitleLabel, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-15);
        make.top().equalTo(self).offset(12);
        make.height().equalTo(14);
    });
    // The title spans 12 to 26 points from the top, so the underline lies at 27 to 28 and the rate
    // text starts at 30, clear of it.
    constraints::makeConstraints(line, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(rateTitleLabel);
        make.top().equalTo(constraints::of(rateTitleLabel).bottom()).offset(1);
        make.height().equalTo(1);
    });
    constraints::makeConstraints(rateLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(rateTitleLabel).bottom()).offset(4);
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(14);
    });

    // A burst of taps gives one call, after the last.
    rx::ui::controlEvent(firstButton, platform::UIControlEventTouchUpInside)
        .debounce(kTapDebounce)
        .subscribe([weak](const rx::Unit&) {
            // The call comes kTapDebounce after the last tap and the view may be gone by then, so
            // it is locked here, when the call runs.
            auto self = weak.lock();
            if (self && self->firstButtonWillClick) self->firstButtonWillClick();
        })
        .disposed(bag_);
    rx::ui::controlEvent(secondButton, platform::UIControlEventTouchUpInside)
        .debounce(kTapDebounce)
        .subscribe([weak](const rx::Unit&) {
            auto self = weak.lock();
            if (!self) return;
            // Both buttons return to their normal style before the owner is called, so a style the
            // owner sets in leverButtonClick is not overwritten.
            self->firstButton->normalStyle();
            self->secondButton->normalStyle();
            if (self->leverButtonClick) self->leverButtonClick();
        })
        .disposed(bag_);
}

void EXSwapHeaderView::alertMarginView() {
    auto sheet = EXChangeMarginView::create();
    // Model 2 alone means isolated margin; every other value opens the sheet on cross.
    const bool isolated = currentUserConfig.marginModel == 2;
    sheet->currentMarginStatus = isolated ? SLMarginMode::fixed : SLMarginMode::cross;
    // Both are cleared before one is set, so exactly one button is selected whatever state the
    // sheet starts in.
    sheet->fixedButton->setSelected(false);
    sheet->crossButton->setSelected(false);
    (isolated ? sheet->fixedButton : sheet->crossButton)->setSelected(true);
    // Only the exact text "1" allows switching; an empty or other value passes false.
    sheet->setMarginModeCanChange(currentUserConfig.marginModelCanSwitch == "1");
    std::weak_ptr<EXSwapHeaderView> weak = std::static_pointer_cast<EXSwapHeaderView>(shared_from_this());
    // A choice made after the strip is gone is dropped. currentUserConfig is not changed here, so
    // the owner must store the new mode, or the next sheet opens on the old one.
    sheet->clickMarginTypeBlock = [weak](SLMarginMode mode) {
        auto self = weak.lock();
        if (!self) return;
        self->firstButton->normalStyle();
        if (self->clickMarginTypeBlock) self->clickMarginTypeBlock(mode);
    };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapHeaderView::rateInfo() {
    if (rateClick) rateClick();
}

void EXSwapHeaderView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    for (const auto& button : {firstButton, secondButton}) {
        if (!button) continue;
        button->layer()->setCornerRadius(4);
        button->layer()->setMasksToBounds(true);
    }
    // The underline takes its width from the rate title through constraints, so the dashes are
    // drawn at layout and again on each later pass.
    if (line) Keelbase::drawDashLine(*line, 4, 2, Keelbase::ThemeLabel::colorMedium());
}

}  // namespace Swap
