/*
 * Builds an icon over a title, with a hidden badge at the icon's corner and a tap that reaches the
 * owner's callback. The first create registers a builder that makes the icon and title and wires
 * the tap. onCreate then adds the badge on top, placing it against the icon the builder connected.
 */
#include "tradehall/base/kit/views/buttons/EXTopIconBtn.hpp"

#include <mutex>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

std::shared_ptr<EXTopIconBtn> EXTopIconBtn::create(const platform::CGRect& frame) {
    static std::once_flag once;
    std::call_once(once, [] {
        // An earlier registration under this name wins, in which case the icon, title and tap are
        // whatever that one connects.
        if (NibBaseView::hasNib("EXTopIconBtn")) return;
        // The shipped interface file: a 24-point icon centred above a one-line title, the whole view tappable.
        NibBaseView::registerNib("EXTopIconBtn", [](NibBaseView& owner) {
            auto& button = static_cast<EXTopIconBtn&>(owner);
            auto content = platform::UIView::create();
            button.topIcon = platform::UIImageView::create();
            button.topIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
            button.titleLabel = platform::UILabel::create();
            button.titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
            button.titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
            button.titleLabel->setTextAlignment(platform::NSTextAlignment::center);
            content->addSubview(button.topIcon);
            content->addSubview(button.titleLabel);
            // In the default 64-point square the icon covers x 20 to 44 and y 8 to 32, and the
            // title starts at y 38.
            constraints::makeConstraints(button.topIcon, [&](constraints::ConstraintMaker& make) {
                make.top().equalTo(content).offset(8);
                make.centerX().equalTo(content);
                make.width().height().equalTo(24);
            });
            constraints::makeConstraints(button.titleLabel, [&](constraints::ConstraintMaker& make) {
                make.top().equalTo(constraints::of(button.topIcon).bottom()).offset(6);
                make.left().right().equalTo(content);
            });
            // The view holds the recogniser, so a strong capture would form a cycle and the view
            // would never be released.
            std::weak_ptr<EXTopIconBtn> weak = std::static_pointer_cast<EXTopIconBtn>(button.shared_from_this());
            owner.addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
                if (auto self = weak.lock()) self->tapAction();
            }));
            return content;
        });
    });
    return NibBaseView::create<EXTopIconBtn>(frame);
}

// The label is configured once and then returned as it stands, so text or visibility set by an
// owner survives later calls.
const std::shared_ptr<platform::UILabel>& EXTopIconBtn::newLabel() {
    if (!newLabel_) {
        newLabel_ = platform::UILabel::create();
        newLabel_->setText(Keelbase::localized("common_text_newBadge"));
        newLabel_->setFont(Keelbase::ThemeFont::MinimumRegular());
        newLabel_->setTextColor(Keelbase::themeColor("bText4"));
        newLabel_->setTextAlignment(platform::NSTextAlignment::center);
        newLabel_->setBackgroundColor(Keelbase::themeColor("bButton"));
        newLabel_->setHidden(true);
        Keelbase::setCorneradius(*newLabel_, 1.5);
    }
    return newLabel_;
}

void EXTopIconBtn::tapAction() {
    // An empty std::function throws when called, so a button without a callback has to ignore the
    // tap.
    if (onTapGesture) onTapGesture();
}

void EXTopIconBtn::onCreate() {
    const auto& badge = newLabel();
    // The badge joins the tree before it is constrained, because constraints between two views
    // need a common ancestor.
    addSubview(badge);
    // Without an icon there is nothing to place the badge against; it stays in the tree, hidden
    // and without constraints.
    if (!topIcon) return;
    constraints::makeConstraints(badge, [&](constraints::ConstraintMaker& make) {
        // The badge overlaps the icon by 5 points across and 8 down. With the icon at x 20 to 44
        // and y 8 to 32, it covers x 39 to 69 and y 4 to 16, so it reaches 5 points past a
        // 64-point-wide view and relies on not being clipped there.
        make.left().equalTo(constraints::of(topIcon).right()).offset(-5);
        make.bottom().equalTo(constraints::of(topIcon).top()).offset(8);
        make.width().equalTo(30);
        make.height().equalTo(12);
    });
}

}  // namespace Tradehall
