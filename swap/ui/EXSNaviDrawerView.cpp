/*
 * Builds a tappable title from a button, a thin line and a label, each created on first access.
 * setSubView adds them, lays them out and leads both the button's tap and a tap on the view itself
 * to clickChooseBtn, which runs the owner's btnClick block.
 */
#include "swap/ui/EXSNaviDrawerView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

EXSNaviDrawerView::EXSNaviDrawerView(const platform::CGRect& frame) : EXCOCustomBaseView(frame) {}

const std::shared_ptr<platform::UIButton>& EXSNaviDrawerView::chooseBtn() {
    // Made on the first call and kept, so the getter may be used before or after setSubView and
    // returns the same button. The other two getters work the same way.
    if (!chooseBtn_) {
        chooseBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        chooseBtn_->setTranslatesAutoresizingMaskIntoConstraints(false);
        Keelbase::setEnlargeEdgeWithTop(*chooseBtn_, 10, 10, 10, 10);
        chooseBtn_->setImage(svg_themeImageNamed("public_icon_switchcurrency"), platform::UIControlStateNormal);
    }
    return chooseBtn_;
}

const std::shared_ptr<platform::UIView>& EXSNaviDrawerView::line() {
    if (!line_) {
        line_ = platform::UIView::create();
        line_->setBackgroundColor(Keelbase::extColorWithHex("#EDEFF3", 1));
    }
    return line_;
}

const std::shared_ptr<platform::UILabel>& EXSNaviDrawerView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
        titleLabel_->setUserInteractionEnabled(true);
        titleLabel_->setFont(Keelbase::ThemeFont::H3Bold());
        titleLabel_->setTextColor(Keelbase::UIColorEx().text1());
        // Placeholder shown until the owner sets a contract name.
        titleLabel_->setText("--");
    }
    return titleLabel_;
}

void EXSNaviDrawerView::clickChooseBtn() {
    // A tap before the owner has set a block is ignored.
    if (btnClick) btnClick();
}

void EXSNaviDrawerView::setSubView() {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    addSubview(chooseBtn());
    addSubview(line());
    addSubview(titleLabel());
    // shared_from_this needs an owning shared_ptr, so this method cannot run from the constructor,
    // where it would throw.
    auto self = shared_from_this();
    // The line starts at the same left edge as the button. It is added after the button, so it is
    // drawn on top of it.
    constraints::makeConstraints(line(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self);
        make.width().equalTo(1);
        make.height().equalTo(14);
        make.centerY().equalTo(self);
    });
    constraints::makeConstraints(chooseBtn(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self);
        make.centerY().equalTo(self);
        make.width().height().equalTo(40);
    });
    // The title begins where the 40-point button ends, 40 points from the view's left edge. It has
    // no right-hand constraint, so its width is left to its text.
    constraints::makeConstraints(titleLabel(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(chooseBtn()).right());
        make.height().equalTo(22);
        make.centerY().equalTo(chooseBtn());
    });
    // The handlers are held by the button and the recognizer, which this view holds in turn. A
    // strong capture would close a cycle and keep the view alive for good; with the weak one, a
    // late tap on a destroyed view does nothing.
    std::weak_ptr<EXSNaviDrawerView> weak = std::static_pointer_cast<EXSNaviDrawerView>(self);
    chooseBtn()->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickChooseBtn();
        },
        platform::UIControlEventTouchUpInside);
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto view = weak.lock()) view->clickChooseBtn();
    }));
    setUserInteractionEnabled(true);
}

}  // namespace Swap
