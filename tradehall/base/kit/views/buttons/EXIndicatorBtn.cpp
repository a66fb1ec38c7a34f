/*
 * Adds to a button an underline whose visibility follows the selected state. The line is made on
 * first request, then attached, constrained and hidden once the button is owned by a shared_ptr.
 */
#include "tradehall/base/kit/views/buttons/EXIndicatorBtn.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

std::shared_ptr<EXIndicatorBtn> EXIndicatorBtn::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXIndicatorBtn>(frame);
    // Kept out of the constructor because installIndicator calls shared_from_this, which throws
    // while no shared_ptr owns the button.
    button->installIndicator();
    return button;
}

EXIndicatorBtn::EXIndicatorBtn(const platform::CGRect& frame) : platform::UIButton(frame) {}

const std::shared_ptr<platform::UIView>& EXIndicatorBtn::indicator() {
    if (!indicator_) {
        indicator_ = platform::UIView::create();
        indicator_->setBackgroundColor(Keelbase::ThemeView::highlight());
    }
    return indicator_;
}

void EXIndicatorBtn::installIndicator() {
    const auto& line = indicator();
    addSubview(line);
    auto self = shared_from_this();
    constraints::makeConstraints(line, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(self);
        make.width().equalTo(20);
        make.height().equalTo(3);
        make.centerX().equalTo(self);
    });
    line->setHidden(true);
}

void EXIndicatorBtn::setSelected(bool selected) {
    platform::UIButton::setSelected(selected);
    // Reads the state back from the base class after it has been updated, so the line shows what
    // the button holds.
    indicator()->setHidden(!isSelected());
}

}  // namespace Tradehall
