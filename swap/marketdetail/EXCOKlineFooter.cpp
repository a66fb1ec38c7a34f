/*
 * Lays out the buy and sell buttons of the contract detail and leaves their actions to the owner.
 * Use create, which first puts the footer in a shared_ptr and then calls configFooterBtn; the
 * buttons are null until that second step has run.
 */
#include "swap/marketdetail/EXCOKlineFooter.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

// Sets what the two buttons have in common; the style and the title key are all that differ.
std::shared_ptr<EXSButton> detailFooterButton(EXSButtonStyles style, const char* titleKey) {
    auto button = EXSButton::create();
    button->setSelectStyle(style);
    button->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
    button->setTitle(EXLanguageTools::getString(titleKey), platform::UIControlStateNormal);
    return button;
}

}  // namespace

// Two steps, because configFooterBtn calls shared_from_this, which throws while the constructor is
// still running.
std::shared_ptr<EXCOKlineFooter> EXCOKlineFooter::create(int footerType) {
    auto footer = std::make_shared<EXCOKlineFooter>(footerType);
    footer->configFooterBtn();
    return footer;
}

EXCOKlineFooter::EXCOKlineFooter(int type)
    : platform::UIView(platform::CGRect{}),
      footerType(type),
      footerBg(platform::UIView::create()),
      lineV(platform::UIView::create()) {
    footerBg->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    lineV->setBackgroundColor(Keelbase::ThemekLine::viewSeperator());
}

void EXCOKlineFooter::configFooterBtn() {
    buyBtn = detailFooterButton(EXSButtonStyles::up, "cp_extra_text54");
    sellBtn = detailFooterButton(EXSButtonStyles::down, "cp_extra_text55");
    auto self = shared_from_this();
    addSubview(footerBg);
    // Added after the background, which fills the whole footer and would otherwise cover the line.
    addSubview(lineV);
    footerBg->addSubview(buyBtn);
    footerBg->addSubview(sellBtn);
    using constraints::ConstraintMaker;
    using constraints::of;
    constraints::makeConstraints(lineV, [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        // One device pixel: at a screen scale of 3 this is a third of a point.
        make.height().equalTo(1 / platform::UIScreen::mainScreen().scale());
    });
    constraints::makeConstraints(footerBg, [&](ConstraintMaker& make) { make.edges().equalTo(self); });
    // The widths follow from the equal-width rule and the fixed margins. A footer 375 wide gives
    // (375 - 15 - 15 - 10) / 2 = 167.5 for each button. Vertically, 10 above and 44 of button
    // leave 20 below at kHeight.
    constraints::makeConstraints(buyBtn, [&](ConstraintMaker& make) {
        make.left().equalTo(footerBg).offset(15);
        make.width().equalTo(sellBtn);
        make.height().equalTo(kButtonHeight);
        make.top().equalTo(footerBg).offset(10);
        make.right().equalTo(of(sellBtn).left()).offset(-10);
    });
    // Has no left edge or width of its own; both come from the buy button's constraints.
    constraints::makeConstraints(sellBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(footerBg).offset(-15);
        make.height().equalTo(kButtonHeight);
        make.top().equalTo(footerBg).offset(10);
    });
}

}  // namespace Swap
