/*
 * Builds two kinds of title-and-value view, one side by side and one stacked, and turns taps on
 * them into a caller's callback. create() constructs the object and then runs build(), which makes
 * the sub-views, pins them with constraints and installs a tap recognizer. Taps end in
 * clickTipButton(), which calls the block only while the view's flags allow it. The dashed line is
 * drawn on a separate label without text, again on each layout pass.
 */
#include "swap/ui/SLSwapDetailViews.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// The label has no text: it gives the dashed line a frame that constraints can tie to the title.
// While it is hidden, whatever is drawn on it stays invisible too.
std::shared_ptr<platform::UILabel> hiddenDashCarrier() {
    auto label = platform::UILabel::create();
    label->setHidden(true);
    return label;
}

// Needs a view with a clickTipButton() that a shared_ptr already owns, so it is called from
// build() and not from a constructor. The view keeps the recognizer, so the closure holds the view
// weakly; a strong pointer would form a cycle that keeps both alive.
template <typename View>
void addTapAction(View& view) {
    std::weak_ptr<View> weak = std::static_pointer_cast<View>(view.shared_from_this());
    view.addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->clickTipButton();
    }));
    view.setUserInteractionEnabled(true);
}

// The title's dashed underline; one line layer, redrawn on every pass.
void drawUnderline(platform::UILabel& carrier) {
    Keelbase::drawDashLine(carrier, 4, 2, Keelbase::ThemeLabel::colorMedium());
}

}  // namespace

SLSwapHorDetailView::SLSwapHorDetailView(const platform::CGRect& frame) : platform::UIView(frame) {}

// build() needs shared_from_this(), which works only once make_shared has returned. After the
// constructor alone the sub-views are still null.
std::shared_ptr<SLSwapHorDetailView> SLSwapHorDetailView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<SLSwapHorDetailView>(frame);
    view->build();
    return view;
}

// The two labels meet at the centre of the row: at a width of 375 the title spans 15 to 187.5 and
// the value 187.5 to 360. The tip button is added here but gets its constraints in
// setShowTipBtn().
void SLSwapHorDetailView::build() {
    rightButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    rightButton_->setImage(svg_themeImageNamed("public_instructions"), platform::UIControlStateNormal);
    rightButton_->setHidden(true);
    // The button is held by this view, so its handler must not own the view in return.
    std::weak_ptr<SLSwapHorDetailView> weak = std::static_pointer_cast<SLSwapHorDetailView>(shared_from_this());
    rightButton_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickTipButton();
        },
        platform::UIControlEventTouchUpInside);
    leftLabel_ = platform::UILabel::create();
    leftLabel_->setTextColor(Keelbase::UIColorEx().bText2());
    leftLabel_->setFont(Keelbase::ThemeFont::BodyRegular());
    // A name with two units ("filled (USD)/value (BTC)") is wider than its half of the row.
    leftLabel_->setAdjustsFontSizeToFitWidth(true);
    // The font shrinks to 60 percent of its size at the least; a name that is still too long is
    // truncated.
    leftLabel_->setMinimumScaleFactor(0.6);
    rightLabel_ = platform::UILabel::create();
    rightLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    rightLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
    rightLabel_->setTextAlignment(platform::NSTextAlignment::right);
    dashlineLabel_ = hiddenDashCarrier();
    addSubview(leftLabel_);
    addSubview(rightLabel_);
    addSubview(dashlineLabel_);
    addSubview(rightButton_);
    auto self = shared_from_this();
    of(leftLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        make.right().equalTo(of(self).centerX());
        make.centerY().equalTo(self);
    });
    of(rightLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(self).centerX());
        make.right().equalTo(self).offset(-15);
        make.centerY().equalTo(self);
    });
    // Tied to the title's bottom, left edge and width, so the carrier moves with the title.
    of(dashlineLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(leftLabel_).bottom()).offset(2);
        make.left().width().equalTo(leftLabel_);
    });
    addTapAction(*this);
}

void SLSwapHorDetailView::setShowTipBtn(bool show) {
    showTipBtn_ = show;
    if (!show) return;
    rightButton_->setHidden(false);
    auto self = shared_from_this();
    // 34 is the 15-point inset, the 15-point button and a gap of 4: at a width of 375 the value
    // now ends at 341 and the button spans 345 to 360.
    of(rightLabel_).updateConstraints([&](ConstraintMaker& make) { make.right().equalTo(self).offset(-34); });
    // Remaking replaces earlier constraints, so calling this again with true does not pile up
    // duplicates.
    of(rightButton_).remakeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(15);
        make.right().equalTo(self).offset(-15);
        make.centerY().equalTo(rightLabel_);
    });
}

// Both the button and the tap on the row arrive here. Either flag lets the tap through, and an
// unset block is skipped.
void SLSwapHorDetailView::clickTipButton() {
    if ((showDashline || showTipBtn_) && clickMiddleBtnBlock) clickMiddleBtnBlock();
}

void SLSwapHorDetailView::layoutSubviews() {
    // The base pass comes first, so the line is drawn after the layout step and not before it.
    platform::UIView::layoutSubviews();
    drawUnderline(*dashlineLabel_);
}

SLSwapVerDetailView::SLSwapVerDetailView(const platform::CGRect& frame) : platform::UIView(frame) {}

std::shared_ptr<SLSwapVerDetailView> SLSwapVerDetailView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<SLSwapVerDetailView>(frame);
    view->build();
    return view;
}

// The labels are chained from the top edge to the bottom edge, so the view's height follows from
// its content: a title of 16 and a value of 20 give 16 + 4 + 20 = 40.
void SLSwapVerDetailView::build() {
    topLabel_ = platform::UILabel::create();
    topLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
    topLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
    bottomLabel_ = platform::UILabel::create();
    bottomLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    bottomLabel_->setFont(Keelbase::ThemeFont::BodyRegular());
    dashlineLabel_ = hiddenDashCarrier();
    addSubview(topLabel_);
    addSubview(bottomLabel_);
    addSubview(dashlineLabel_);
    auto self = shared_from_this();
    of(topLabel_).makeConstraints([&](ConstraintMaker& make) { make.left().top().equalTo(self); });
    of(bottomLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(self);
        make.top().equalTo(of(topLabel_).bottom()).offset(4);
        make.bottom().equalTo(self);
    });
    // An offset of 2 puts the carrier's top in the middle of the 4-point gap between title and
    // value.
    of(dashlineLabel_).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(topLabel_).bottom()).offset(2);
        make.left().width().equalTo(topLabel_);
    });
    addTapAction(*this);
}

// One flag controls both the line's visibility and whether clickTipButton() reacts, so the two
// cannot drift apart.
void SLSwapVerDetailView::setShowDashline(bool show) {
    showDashline_ = show;
    dashlineLabel_->setHidden(!show);
}

void SLSwapVerDetailView::setContentAlignment(platform::NSTextAlignment alignment) {
    contentAlignment_ = alignment;
    topLabel_->setTextAlignment(alignment);
    bottomLabel_->setTextAlignment(alignment);
    const bool centre = alignment == platform::NSTextAlignment::center;
    if (!centre && alignment != platform::NSTextAlignment::right) return;
    auto self = shared_from_this();
    // The horizontal rule shared by both labels. Remaking drops a label's old constraints, so the
    // vertical ones have to be stated again next to it.
    auto place = [&](ConstraintMaker& make) {
        if (centre)
            make.centerX().equalTo(self);
        else
            make.right().equalTo(self);
    };
    // The dash carrier needs no change here: its constraints refer to the title and follow it to
    // the new place.
    of(topLabel_).remakeConstraints([&](ConstraintMaker& make) {
        place(make);
        make.top().equalTo(self);
    });
    of(bottomLabel_).remakeConstraints([&](ConstraintMaker& make) {
        place(make);
        make.top().equalTo(of(topLabel_).bottom()).offset(4);
        make.bottom().equalTo(self);
    });
}

void SLSwapVerDetailView::setTopText(const std::string& text) {
    topLabel_->setText(text);
}

void SLSwapVerDetailView::setBottomText(const std::string& text) {
    bottomLabel_->setText(text);
}

// Without the underline a tap does nothing, even when a block is set.
void SLSwapVerDetailView::clickTipButton() {
    if (showDashline_ && clickMiddleBtnBlock) clickMiddleBtnBlock();
}

void SLSwapVerDetailView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    drawUnderline(*dashlineLabel_);
}

}  // namespace Swap
