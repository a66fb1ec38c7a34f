/*
 * Builds the bar's views once in setSubView and afterwards only adjusts them through setters.
 * Those setters write straight to the child views, so setSubView must have run before a caller
 * uses them. Taps and edits travel from the controls through weakly held lambdas to the owner's
 * callbacks, and an unset callback is skipped.
 */
#include "swap/ui/EXCOSearchBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXSTools.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

void EXCOSearchBar::setSubView() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    stack = UIStackView::create();
    stack->setAxis(UILayoutConstraintAxis::horizontal);
    stack->setDistribution(UIStackViewDistribution::fill);
    stack->setAlignment(UIStackViewAlignment::fill);
    stack->setSpacing(16);
    searchBarContainer = UIView::create();
    searchBarContainer->layer()->setCornerRadius(15);
    searchImg = UIImageView::create();
    searchImg->setContentMode(UIViewContentMode::scaleAspectFit);
    searchImg->setImage(exs_themeImageNamed("public_search"));
    textField = UITextField::create();
    textField->setBackgroundColor(Keelbase::ThemeView::bg());
    textField->setFont(Keelbase::ThemeFont::BodyRegular());
    textField->setTextColor(Keelbase::ThemeLabel::colorLite());
    textField->setReturnKeyType(UIReturnKeyType::search);
    // Writes to textField, so it has to follow the field's creation.
    setPlaceHoder(EXLanguageTools::getString("assets_action_search"));
    cancelBtn = UIButton::buttonWithType(UIButtonType::custom);
    cancelBtn->setTitle(EXLanguageTools::getString("cp_overview_text56"), UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    coverBtn = UIButton::buttonWithType(UIButtonType::custom);
    // Hidden from the start to agree with enableSearch_, which begins as true.
    coverBtn->setHidden(true);

    addSubview(stack);
    constraints::makeConstraints(stack, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().bottom().equalToSuperview();
    });
    searchBarContainer->addSubview(searchImg);
    searchBarContainer->addSubview(textField);
    constraints::makeConstraints(searchImg, [this](ConstraintMaker& make) {
        make.width().height().equalTo(20);
        make.left().equalTo(searchBarContainer).offset(16);
        make.centerY().equalTo(searchBarContainer);
    });
    constraints::makeConstraints(textField, [this](ConstraintMaker& make) {
        make.left().equalTo(of(searchImg).right()).offset(5);
        make.right().equalTo(searchBarContainer);
        make.height().equalTo(searchBarContainer);
        make.centerY().equalTo(searchBarContainer);
    });
    stack->addArrangedSubview(searchBarContainer);
    stack->addArrangedSubview(cancelBtn);
    // Only the button has a fixed width, so the field takes what is left. In a bar 375 wide the
    // stack gets 343, and the field 343 - 60 - 16 = 267. With the button hidden the stack view
    // drops it and the field gets all 343.
    constraints::makeConstraints(cancelBtn, [](ConstraintMaker& make) { make.width().equalTo(60); });
    // Added after the stack so that it lies above it. It spans the whole bar, so while visible it
    // takes taps meant for the cancel button too.
    addSubview(coverBtn);
    constraints::makeConstraints(coverBtn, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });

    // The bar owns these controls, so a strong capture would form a cycle and keep it alive.
    // shared_from_this also means the bar must already be held by a shared_ptr here.
    std::weak_ptr<EXCOSearchBar> weak = std::static_pointer_cast<EXCOSearchBar>(shared_from_this());
    cancelBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        UIControlEventTouchUpInside);
    coverBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) self->coverBtnClick();
        },
        UIControlEventTouchUpInside);
    // Fires for the user's edits; text set from code does not raise this event.
    textField->addTarget(
        [weak](UIControl&, const UIEvent*) {
            auto self = weak.lock();
            if (self && self->textfieldValueChangeBlock) self->textfieldValueChangeBlock(self->textField->text());
        },
        UIControlEventEditingChanged);
}

void EXCOSearchBar::clickBtn() {
    if (canbtnBlock) canbtnBlock();
}

void EXCOSearchBar::setEnableSearch(bool enable) {
    enableSearch_ = enable;
    coverBtn->setHidden(enable);
    // Raised again in case a sibling was added above it since.
    if (!enable) bringSubviewToFront(coverBtn);
}

void EXCOSearchBar::setBgColor(std::shared_ptr<UIColor> color) {
    bgColor_ = color;
    if (!color) return;
    // The field has a background of its own from setSubView, so painting the container alone would
    // leave a patch of the old colour.
    searchBarContainer->setBackgroundColor(color);
    textField->setBackgroundColor(color);
}

void EXCOSearchBar::setShowCancelBtn(bool show) {
    showCancelBtn_ = show;
    cancelBtn->setHidden(!show);
}

void EXCOSearchBar::setPlaceHoder(const std::string& text) {
    // The placeholder carries its own font and colour, so later changes to the field's font or
    // text colour do not reach it.
    NSTextAttributes attributes;
    attributes.font = Keelbase::ThemeFont::getFont(14, UIFontWeight::regular);
    attributes.foregroundColor = Keelbase::ThemeLabel::colorDark();
    textField->setAttributedPlaceholder(NSAttributedString::create(text, attributes));
}

}  // namespace Swap
