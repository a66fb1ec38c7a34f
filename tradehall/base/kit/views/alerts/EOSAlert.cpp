#include "tradehall/base/kit/views/alerts/EOSAlert.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"

namespace Tradehall {

std::shared_ptr<EOSAlert> EOSAlert::create() {
    auto view = std::make_shared<EOSAlert>(platform::CGRect{0, 0, 280, 140});
    view->build();
    return view;
}

EOSAlert::EOSAlert(const platform::CGRect& frame) : platform::UIView(frame) {}

void EOSAlert::build() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    layer()->setCornerRadius(8);
    layer()->setMasksToBounds(true);

    auto label = std::make_shared<platform::UILabel>(platform::CGRect{});
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    label->setFont(Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::regular));
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::NSTextAlignment::center);

    auto button = CMLocalizedButton::create();
    button->setTitle("common_text_btnCancel", platform::UIControlStateNormal);
    button->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::getFont(16, platform::UIFontWeight::medium));
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    button->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EOSAlert>(weak.lock())) self->clickCancel();
        },
        platform::UIControlEventTouchUpInside);
    button->awakeFromNib();

    addSubview(label);
    addSubview(button);
    auto self = shared_from_this();
    constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(20);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
    });
    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(label).bottom()).offset(16);
        make.centerX().equalTo(self);
        make.height().equalTo(40);
        make.bottom().equalTo(self).offset(-12);
    });
    contentL = label;
    cancel = button;
}

void EOSAlert::clickCancel() {
    removeFromSuperview();
}

void EOSAlert::touchesBegan(const platform::UITouchSet&, const platform::UIEvent*) {
    removeFromSuperview();
}

}  // namespace Tradehall
