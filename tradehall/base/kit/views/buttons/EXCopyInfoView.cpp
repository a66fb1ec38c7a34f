/*
 * Builds a row with a caption, a value and a copy button, and puts the value on the pasteboard
 * when the button is tapped. The view tree owns the subviews while the view keeps weak outlets to
 * them. Creation connects the outlets first, then paints the parts and attaches the tap. Later
 * steps lock an outlet before using it, so a subview that has been released is passed over.
 */
#include "tradehall/base/kit/views/buttons/EXCopyInfoView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

std::shared_ptr<EXCopyInfoView> EXCopyInfoView::create(const platform::CGRect& frame) {
    // The shipped interface file: the caption on the left, then the value,
    // then a 24-point rounded copy button at the right edge.
    auto view = std::make_shared<EXCopyInfoView>(frame);
    auto left = platform::UILabel::create();
    left->setFont(Keelbase::ThemeFont::BodyRegular());
    auto value = platform::UILabel::create();
    value->setFont(Keelbase::ThemeFont::BodyMedium());
    value->setTextAlignment(platform::NSTextAlignment::right);
    auto button = platform::UIView::create();
    button->layer()->setCornerRadius(4);
    auto icon = platform::UIImageView::create();
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    view->addSubview(left);
    view->addSubview(value);
    view->addSubview(button);
    button->addSubview(icon);
    constraints::makeConstraints(left, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(view).offset(15);
        make.centerY().equalTo(view);
    });
    constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(view).offset(-15);
        make.centerY().equalTo(view);
        make.width().height().equalTo(24);
    });
    constraints::makeConstraints(icon, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(button);
        make.width().height().equalTo(14);
    });
    // The value is pinned on the right and merely bounded on the left, so longer text grows
    // towards the caption and stops 10 points short of it. In a row 345 wide the button spans x
    // 306 to 330, which puts the value's right edge at 298.
    constraints::makeConstraints(value, [&](constraints::ConstraintMaker& make) {
        make.left().greaterThanOrEqualTo(constraints::of(left).right()).offset(10);
        make.right().equalTo(constraints::of(button).left()).offset(-8);
        make.centerY().equalTo(view);
    });
    view->leftLabel = left;
    view->copyLabel = value;
    view->copyBgView = button;
    view->copyImageView = icon;
    // This has to follow the four assignments above: awakeFromNib skips an empty outlet without a
    // word, so an earlier call would leave the row without its icon, colours and tap.
    view->awakeFromNib();
    return view;
}

void EXCopyInfoView::awakeFromNib() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    if (auto icon = copyImageView.lock()) icon->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_copy"));
    if (auto button = copyBgView.lock()) {
        button->setBackgroundColor(Keelbase::themeColor("fill6"));
        button->setUserInteractionEnabled(true);
        // The view tree holds the button and the button its recogniser, so a strong capture would
        // keep the view alive through its own tap handler. shared_from_this also needs a
        // shared_ptr that already owns the view, which rules out doing this in the constructor.
        std::weak_ptr<EXCopyInfoView> weak = std::static_pointer_cast<EXCopyInfoView>(shared_from_this());
        button->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
            if (auto self = weak.lock()) self->copyAction();
        }));
    }
    for (const auto& label : {copyLabel.lock(), leftLabel.lock()})
        if (label) label->setTextColor(Keelbase::ThemeLabel::colorLite());
}

void EXCopyInfoView::copyAction() {
    auto label = copyLabel.lock();
    if (!label || label->text().empty()) return;
    Keelbase::copyToPasteBoard(label->text());
    EXAlert::showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

}  // namespace Tradehall
