#include "swap/ui/EXCOSearchBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

void EXCOSearchBar::setSubView() {
    searchArea_ = UIView::create();
    searchArea_->layer()->setCornerRadius(4);
    textField = UITextField::create();
    textField->setFont(Keelbase::ThemeFont::BodyRegular());
    textField->setTextColor(Keelbase::ThemeLabel::colorLite());
    coverBtn = UIButton::buttonWithType(UIButtonType::custom);
    cancelBtn = UIButton::buttonWithType(UIButtonType::custom);
    cancelBtn->setTitle(EXLanguageTools::getString("cp_overview_text56"), UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    cancelBtn->setHidden(true);
    addSubview(searchArea_);
    searchArea_->addSubview(textField);
    addSubview(coverBtn);
    addSubview(cancelBtn);
    constraints::makeConstraints(cancelBtn, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(searchArea_, [this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().bottom().equalToSuperview();
        make.right().equalTo(of(cancelBtn).left()).offset(-12);
    });
    constraints::makeConstraints(textField, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.top().bottom().equalToSuperview();
    });
    constraints::makeConstraints(coverBtn, [this](ConstraintMaker& make) { make.edges().equalTo(searchArea_); });

    std::weak_ptr<EXCOSearchBar> weak = std::static_pointer_cast<EXCOSearchBar>(shared_from_this());
    cancelBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            auto self = weak.lock();
            if (self && self->canbtnBlock) self->canbtnBlock();
        },
        UIControlEventTouchUpInside);
    textField->addTarget(
        [weak](UIControl&, const UIEvent*) {
            auto self = weak.lock();
            if (!self) return;
            const std::string text = self->textField->text();
            if (self->textfieldValueChangeBlock) self->textfieldValueChangeBlock(text);
        },
        UIControlEventEditingChanged);
}

void EXCOSearchBar::setEnableSearch(bool enable) {
    coverBtn->setHidden(enable);
}

void EXCOSearchBar::setBgColor(std::shared_ptr<UIColor> color) {
    searchArea_->setBackgroundColor(color);
    textField->setBackgroundColor(color);
}

void EXCOSearchBar::setShowCancelBtn(bool show) {
    cancelBtn->setHidden(!show);
}

}  // namespace Swap
