/*
 * Styles an outlined button whose tint follows its selected state, and turns raw integers into
 * section kinds.
 */
#include "tradehall/base/kit/sheets/EXDropMenuBtn.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using namespace platform;

std::shared_ptr<EXDropMenuBtn> EXDropMenuBtn::create(const CGRect& frame) {
    return std::make_shared<EXDropMenuBtn>(frame);
}

EXDropMenuBtn::EXDropMenuBtn(const CGRect& frame) : UIButton(frame, UIButtonType::custom) {
    Keelbase::UIColorEx ex;
    titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    layer()->setCornerRadius(4);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(ex.named("bBorder"));
    setTitleColor(ex.named("bText2"), UIControlStateNormal);
    setTitleColor(ex.named("main"), UIControlStateSelected);
}

// Changes the background and border by hand; the title colour follows from the per-state colours
// set in the constructor. The constructor sets no background, so the white one appears only after
// setSelected(false) has run.
void EXDropMenuBtn::setSelected(bool selected) {
    UIButton::setSelected(selected);
    Keelbase::UIColorEx ex;
    if (selected) {
        setBackgroundColor(ex.named("main")->withAlphaComponent(0.08));
        layer()->setBorderColor(Keelbase::ThemekLine::viewHighlight());
    } else {
        setBackgroundColor(UIColor::whiteColor());
        layer()->setBorderColor(ex.named("bBorder"));
    }
}

std::optional<DropDownSectionType> dropDownSectionTypeFromRaw(int raw) {
    // The limits mirror the first and last enumerators, so a new kind must move them too: 5 gives
    // inputExpandMixStyle, 6 gives none.
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<DropDownSectionType>(raw);
}

}  // namespace Tradehall
