/*
 * Shows a short message in a centred box over the topmost visible window. show() closes the
 * keyboard, picks the window, arms a timer and a background observer, then fills in the text and
 * attaches the toast. Either the timer or the observer removes it, and both hold it weakly, so
 * neither extends its life. The box takes its size from the text through constraints, up to a
 * limit set by the screen width.
 */
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Tradehall {

const std::shared_ptr<platform::UILabel>& EXCustomToast::content() {
    if (!content_) {
        content_ = platform::UILabel::create();
        content_->setTextAlignment(platform::NSTextAlignment::center);
        content_->setNumberOfLines(0);
        content_->setFont(Keelbase::ThemeFont::BodyRegular());
        content_->setTextColor(platform::UIColor::whiteColor());
    }
    return content_;
}

const std::shared_ptr<platform::UILabel>& EXCustomToast::bottomSpace() {
    // An empty label used as a spacer: setSubViews() fixes it at 14 points, matching the gap above
    // the message.
    if (!bottomSpace_) bottomSpace_ = platform::UILabel::create();
    return bottomSpace_;
}

const std::shared_ptr<platform::UIStackView>& EXCustomToast::container() {
    if (!container_) {
        container_ = platform::UIStackView::create();
        container_->setAxis(platform::UILayoutConstraintAxis::vertical);
        container_->setDistribution(platform::UIStackViewDistribution::fill);
        container_->setAlignment(platform::UIStackViewAlignment::center);
        // The toast colour: the normal state colour is white by day, as the text.
        container_->setBackgroundColor(Keelbase::ThemeView::toast());
    }
    return container_;
}

void EXCustomToast::setSubViews() {
    setBackgroundColor(platform::UIColor::clearColor());
    auto self = shared_from_this();
    // Views are added to their parent before being constrained, because a constraint needs both
    // its views in one hierarchy.
    addSubview(container());
    constraints::makeConstraints(container(), [&](constraints::ConstraintMaker& make) {
        // These are limits, not fixed edges: with the centring, the box stays narrow for short
        // text and stops 40 points from either side for long text.
        make.left().greaterThanOrEqualTo(self).offset(40);
        make.right().lessThanOrEqualTo(self).offset(-40);
        make.center().equalTo(self);
    });
    container()->addArrangedSubview(content());
    container()->addArrangedSubview(bottomSpace());
    constraints::makeConstraints(content(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(container()).offset(16);
        make.right().equalTo(container()).offset(-16);
        make.top().equalTo(container()).offset(14);
    });
    constraints::makeConstraints(bottomSpace(), [&](constraints::ConstraintMaker& make) { make.height().equalTo(14); });
}

void EXCustomToast::layoutSubviews() {
    EXCustomBaseView::layoutSubviews();
    // Repeated on each layout pass, after the base class has done its part, so the rounding
    // follows the box's current size. The field is tested so that a pass before setup does not
    // create the container.
    if (container_) Keelbase::roundCorners(*container_, platform::UIRectCornerAllCorners, 4);
}

void EXCustomToast::applicationDidEnterBackground() {
    // Goes at once, without animation. If a caller still holds the toast, the timer fires later
    // and asks for the removal again, which changes nothing for a view already detached.
    removeFromSuperview();
}

std::shared_ptr<EXCustomToast> EXCustomToast::show(const std::string& text) {
    auto window = platform::UIApplication::shared().keyWindow();
    // Done on the key window, where text is being edited, before the search below may choose
    // another.
    if (window) window->endEditing(true);
    // Over the topmost window shown (an entry's, key or not), which hands it
    // down to the one beneath as it closes.
    const auto shown = platform::UIApplication::shared().windows();
    // Windows are listed back to front, so the first visible one from the end is topmost. If none
    // is visible, the key window is kept.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->isVisible()) {
            window = *it;
            break;
        }
    auto toast = EXView::create<EXCustomToast>(platform::CGRect{});
    // Replaces the member's default of 3 and must come before the timer below reads it.
    toast->duration = 2;

    std::weak_ptr<EXCustomToast> weak = toast;
    platform::DispatchQueue::main().asyncAfter(toast->duration, [weak] {
        auto self = weak.lock();
        // The toast may have been removed and freed before its time was up; then there is nothing
        // to do.
        if (!self) return;
        platform::UIViewAnimationOptions options;
        options.duration = 0.1;
        options.curve = platform::UIViewAnimationOptions::Curve::EaseIn;
        platform::UIViewAnimation::animate(options, [self] { self->removeFromSuperview(); });
    });
    // The token is stored in the toast itself, so a strong pointer in the handler could make the
    // toast keep itself alive.
    toast->backgroundObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        didEnterBackgroundNotification, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->applicationDidEnterBackground();
        });

    toast->content()->setText(text);
    // Must precede the width below, which is taken from these bounds: 375 points leave 375 - 80 -
    // 32 = 263 for the text. The 40 and 16 there repeat the offsets in setSubViews() and have to
    // change with them.
    toast->setFrame(platform::UIScreen::mainScreen().bounds());
    // The widest the message may be inside the box's margins, so it wraps.
    toast->content()->setPreferredMaxLayoutWidth(toast->bounds().size.width - 2 * 40 - 2 * 16);
    // It stays its two seconds when the screen that said it goes.
    toast->setWindowWide(true);
    // A message: spinners shown on the window after it go under it.
    toast->setTag(Keelbase::kMessageIndicatorTag);
    // With no window at all the toast is still returned, but it is not shown.
    if (window) window->addSubview(toast);
    return toast;
}

}  // namespace Tradehall
