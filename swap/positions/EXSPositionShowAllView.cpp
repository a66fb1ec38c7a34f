#include "swap/positions/EXSPositionShowAllView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

std::shared_ptr<EXSPositionShowAllView> EXSPositionShowAllView::create(const platform::CGRect& frame) {
    auto bar = std::make_shared<EXSPositionShowAllView>(frame);
    bar->build();
    return bar;
}

EXSPositionShowAllView::EXSPositionShowAllView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::card1());
    label->setText(EXLanguageTools::getString("cl_close_1"));
    label->setFont(Keelbase::ThemeFont::SecondaryMedium());
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    label->setUserInteractionEnabled(true);
    switchButton->setImage(svg_themeImageNamed("trade_switch_close"), platform::UIControlStateNormal);
    switchButton->setImage(svg_themeImageNamed("trade_switch_open"), platform::UIControlStateSelected);
    allCloseButton->setBackgroundColor(Keelbase::ThemeView::card2());
    allCloseButton->setTitle(EXLanguageTools::getString("cl_close_2"), platform::UIControlStateNormal);
    allCloseButton->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    allCloseButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    allCloseButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateHighlighted);
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
}

void EXSPositionShowAllView::build() {
    for (const auto& part :
         std::initializer_list<std::shared_ptr<platform::UIView>>{label, switchButton, allCloseButton, line})
        addSubview(part);
    of(switchButton).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
    });
    of(label).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(switchButton).right()).offset(6);
        make.centerY().equalToSuperview();
    });
    const auto size = titleResizeSize(*allCloseButton, 4, 8, 0, false);
    of(allCloseButton).makeConstraints([size](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
        make.width().equalTo(size.width);
        make.height().equalTo(size.height);
    });
    of(line).makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    std::weak_ptr<EXSPositionShowAllView> weak = std::static_pointer_cast<EXSPositionShowAllView>(shared_from_this());
    switchButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->switchOnClick();
        },
        platform::UIControlEventTouchUpInside);
    allCloseButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->closeAll();
        },
        platform::UIControlEventTouchUpInside);
    label->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->switchOnClick();
        }));
}

void EXSPositionShowAllView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*allCloseButton, platform::UIRectCornerAllCorners, 2);
}

void EXSPositionShowAllView::switchOnClick() {
    switchButton->setSelected(!switchButton->isSelected());
    if (onlyShowCurrentContract) onlyShowCurrentContract(switchButton->isSelected());
}

void EXSPositionShowAllView::closeAll() {
    if (closeAllPositionCallback) closeAllPositionCallback();
}

}  // namespace Swap
