#include "tradehall/base/kit/fields/EXCheckBox.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

std::shared_ptr<EXCheckBox> EXCheckBox::create(const platform::CGRect& frame) {
    auto box = std::make_shared<EXCheckBox>(frame);
    box->setupViews();
    return box;
}

EXCheckBox::EXCheckBox(const platform::CGRect& frame)
    : platform::UIControl(frame),
      checkIcon(platform::UIImageView::create()),
      fillColor(platform::UIColor::clearColor()),
      borderColor(Keelbase::ThemeView::border()),
      checkColor(Keelbase::ThemeView::highlight()),
      checkLabel(std::make_shared<platform::UILabel>()) {}

void EXCheckBox::setupViews() {
    setBackgroundColor(platform::UIColor::clearColor());
    addSubview(checkLabel);
    addSubview(checkIcon);
    checkIcon->setImage(Keelbase::UIImageTheme::themeImageNamed("public_unselected_square"));
    checkLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    checkLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());

    auto self = shared_from_this();
    constraints::makeConstraints(checkIcon, [&](constraints::ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{16, 16});
        make.left().equalTo(self);
        make.centerY().equalTo(self);
    });
    layoutLabel(4);
}

void EXCheckBox::layoutLabel(platform::CGFloat spacing) {
    auto self = shared_from_this();
    labelConstraints_ = constraints::remakeConstraints(checkLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(checkIcon).right()).offset(spacing);
        make.right().top().bottom().equalTo(self);
        // The box's own height, when its owner gives one, wins over the label's.
        make.height().equalTo(14).priority(platform::UILayoutPriorityDefaultHigh);
    });
}

void EXCheckBox::updateTextSpacing(platform::CGFloat spacing) {
    layoutLabel(spacing);
}

void EXCheckBox::setChecked(bool checked) {
    isChecked = checked;
    if (circleStyle) {
        checkIcon->setImage(checked ? svgIconImage("public_checked", true) : svgIconImage("quotes_unselected", true));
    } else {
        checkIcon->setImage(checked ? svgIconImage("public_selected_square", true)
                                    : Keelbase::UIImageTheme::themeImageNamed("public_unselected_square"));
    }
    sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXCheckBox::setSelected(bool selected) {
    platform::UIControl::setSelected(selected);
    setChecked(selected);
}

bool EXCheckBox::beginTracking(const platform::UITouch&, const platform::UIEvent*) {
    // One touch is one change: the event sent by `setChecked` is the only
    // one, so observers that toggle on each event stay in step with the box.
    setChecked(!isChecked);
    if (checkCallback) checkCallback(isChecked);
    return true;
}

void EXCheckBox::draw(const platform::CGRect&) {}

}  // namespace Tradehall
