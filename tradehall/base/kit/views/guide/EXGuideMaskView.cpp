/*
 * Runs a step-by-step guide over a dimmed screen, with a hole and a bubble for each step. Steps
 * are appended to parallel lists sharing one index, and startGuide() checks those lists before it
 * shows step 0. From then on a tap on the mask or on a bubble's next button goes through
 * tapClickMask(), which advances clickIdx, cuts the new hole and swaps the bubbles. The end of the
 * steps and the skip button both lead to dismiss(). An overlay serves for one run, since
 * dismissing_ is not reset once set.
 */
#include "tradehall/base/kit/views/guide/EXGuideMaskView.hpp"

#include <algorithm>
#include <string>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/guide/EXHomeGuideBase.hpp"

namespace Tradehall {

namespace {

// Seconds; shared by the bubbles' fades in and out and by the overlay's own fade, so a step's old
// and new bubbles cross-fade in equal time.
constexpr double kFade = 0.3;

// Touches that start on a button belong to the button, as on the phone: the
// skip button must close the guide, not advance it as a plain tap would.
class LeaveControlsAlone : public platform::UIGestureRecognizerDelegate {
public:
    bool shouldReceiveTouch(platform::UIGestureRecognizer&, const platform::UITouch& touch) override {
        // The walk goes up the superviews because the touched view may be a part inside a button,
        // such as its title. Any UIControl on the way up refuses the touch; a touch with no view
        // is accepted.
        for (auto v = touch.view(); v; v = v->superview()) {
            if (dynamic_cast<platform::UIControl*>(v.get())) return false;
        }
        return true;
    }
};

std::shared_ptr<platform::UIBezierPath> evenOddRect(const platform::CGRect& rect) {
    auto path = platform::UIBezierPath::bezierPathWithRect(rect);
    // With the even-odd rule a shape appended inside the rectangle becomes a hole: a point in it
    // is enclosed twice, an even count, and stays unfilled.
    path->usesEvenOddFillRule = true;
    return path;
}

}  // namespace

std::shared_ptr<EXGuideMaskView> EXGuideMaskView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXGuideMaskView>(frame);
    // Runs after construction because setupMask() is virtual and calls shared_from_this(); neither
    // would work as needed from the constructor.
    view->setupMask();
    return view;
}

EXGuideMaskView::EXGuideMaskView(const platform::CGRect&)
    : platform::UIView(platform::UIScreen::mainScreen().bounds()) {}

const std::shared_ptr<platform::CAShapeLayer>& EXGuideMaskView::fillLayer() {
    if (!fillLayer_) {
        fillLayer_ = platform::CAShapeLayer::layer();
        fillLayer_->setFrame(bounds());
    }
    return fillLayer_;
}

const std::shared_ptr<platform::UIBezierPath>& EXGuideMaskView::overlayPath() {
    if (!overlayPath_) overlayPath_ = evenOddRect(bounds());
    return overlayPath_;
}

void EXGuideMaskView::setupMask() {
    setBackgroundColor(platform::UIColor::clearColor());
    clickIdx = 0;
    isOneByOne = true;
    fillLayer()->setPath(overlayPath()->cgPath());
    // The layer fills by its own rule, not the path's. Under its default non-zero rule a hole
    // wound the same way as the rectangle would be painted over.
    fillLayer()->setFillRule(platform::CAShapeLayerFillRule::evenOdd);
    fillLayer()->setFillColor(Keelbase::ThemeView::mask());
    layer()->addSublayer(fillLayer());
    // A repeated call must not add a second recognizer, or one tap would advance two steps.
    if (!tap_) {
        std::weak_ptr<platform::UIView> weak = shared_from_this();
        tap_ = std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = std::static_pointer_cast<EXGuideMaskView>(weak.lock())) self->tapClickMask();
        });
        tapFilter_ = std::make_shared<LeaveControlsAlone>();
        // The filter is also held in tapFilter_, so it lives as long as the view whatever the
        // recognizer itself keeps.
        tap_->delegate = tapFilter_;
        addGestureRecognizer(tap_);
    }
}

void EXGuideMaskView::addItem(const std::shared_ptr<EXHomeGuideBase>& bubble, const platform::CGRect& rect,
                              GuideViewAliemnts aliment, platform::CGFloat cornerRadius) {
    // The four lists grow together, which keeps one index valid for all of them. The hole's path
    // is made here, so editing transparentRects later moves the bubble but not the hole.
    viewItemArr.push_back(bubble);
    transparentRects.push_back(rect);
    aliemnts.push_back(aliment);
    transparentPaths.push_back(platform::UIBezierPath::bezierPathWithRoundedRect(rect, cornerRadius));
}

void EXGuideMaskView::addItem(const std::shared_ptr<EXHomeGuideBase>& bubble, const platform::UIView& target,
                              GuideViewAliemnts aliment, platform::CGFloat cornerRadius) {
    // Converting to a null view gives window coordinates. The target is measured once, at this
    // call, so it must already be laid out in its window; later scrolling does not move the hole.
    addItem(bubble, target.convertRectToView(target.bounds(), nullptr), aliment, cornerRadius);
}

int EXGuideMaskView::stepCount() const {
    return static_cast<int>(viewItemArr.size());
}

bool EXGuideMaskView::startGuide() {
    const auto n = viewItemArr.size();
    // The lists are public and can be changed without addItem(), so their lengths are compared
    // again. A refusal, here or for a null bubble, leaves the overlay as it was.
    if (n == 0 || transparentPaths.size() != n || transparentRects.size() != n || aliemnts.size() != n) return false;
    if (std::any_of(viewItemArr.begin(), viewItemArr.end(), [](const auto& b) { return !b; })) return false;
    clickIdx = 0;
    cutHole(0);
    showItem(0);
    return true;
}

void EXGuideMaskView::cutHole(int index) {
    // Starts again from the full rectangle; appending to the old path would leave the previous
    // step's hole open. A null path gives a fully dimmed step. The index is not checked here, so
    // callers must check it against transparentPaths first.
    overlayPath_ = evenOddRect(bounds());
    if (const auto& hole = transparentPaths[static_cast<std::size_t>(index)]) overlayPath_->appendPath(*hole);
    fillLayer()->setPath(overlayPath_->cgPath());
}

void EXGuideMaskView::showItem(int index) {
    // Every list must hold the step; a short one would otherwise read past its end.
    if (index < 0 || index >= stepCount() || static_cast<std::size_t>(index) >= transparentRects.size() ||
        static_cast<std::size_t>(index) >= aliemnts.size())
        return;
    const auto i = static_cast<std::size_t>(index);
    const auto& bubble = viewItemArr[i];
    if (!bubble) return;
    addSubview(bubble);
    // The last step's button gets the finishing title; on earlier steps the title is left as the
    // bubble has it. The skip title counts from one: index 1 of 3 steps ends in "(2/3)".
    if (index == stepCount() - 1) {
        bubble->nextBtn()->setTitle(Keelbase::localized("market_text_custom_finish"), platform::UIControlStateNormal);
    }
    bubble->skipBtn()->setTitle(Keelbase::localized("common_guide_skip_hint") + "(" + std::to_string(index + 1) + "/" +
                                    std::to_string(stepCount()) + ")",
                                platform::UIControlStateNormal);
    // A bubble shown again must not answer twice.
    bubble->skipBtn()->removeTarget(this);
    bubble->nextBtn()->removeTarget(this);
    std::weak_ptr<platform::UIView> weak = shared_from_this();
    // Shares ownership with the view but points at `this`, the same address given to
    // removeTarget() above. The pointer from shared_from_this() has a base type, whose address
    // need not be equal.
    const std::shared_ptr<void> target(shared_from_this(), this);
    bubble->skipBtn()->addTarget(
        target,
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXGuideMaskView>(weak.lock())) self->dismiss();
        },
        platform::UIControlEventTouchUpInside);
    bubble->nextBtn()->addTarget(
        target,
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXGuideMaskView>(weak.lock())) self->tapClickMask();
        },
        platform::UIControlEventTouchUpInside);

    const auto& r = transparentRects[i];
    const platform::CGFloat width = bubble->configWidth;
    // bottomLeft lines up the left edges of bubble and hole, the other case their right edges. For
    // a hole at x 300, y 100, 60 wide and 40 high, a 220-wide bubble with zero offsets gets left
    // 300 or 140, and top 145 in both cases.
    const platform::CGFloat left = aliemnts[i] == GuideViewAliemnts::bottomLeft
                                       ? r.origin.x + bubble->xOffset
                                       : r.origin.x + r.size.width - width + bubble->xOffset;
    const platform::CGFloat top = r.origin.y + r.size.height + bubble->yOffset + 5;
    bubble->setFrame({left, top, width, bubble->sizeThatFits({width, 0}).height});
    // Lays out the bubble's parts before the fade starts, so only the opacity is animated.
    bubble->layoutIfNeeded();
    bubble->setAlpha(0);
    platform::UIViewAnimation::animate(kFade, [bubble] { bubble->setAlpha(1); });
}

void EXGuideMaskView::tapClickMask() {
    if (dismissing_) return;
    // With three steps the taps give 1, 2 and 3, and the third ends the guide. When isOneByOne is
    // false the first tap ends it.
    ++clickIdx;
    if (!isOneByOne || clickIdx >= stepCount() || static_cast<std::size_t>(clickIdx) >= transparentPaths.size()) {
        dismiss();
        return;
    }
    cutHole(clickIdx);
    const auto current = viewItemArr[static_cast<std::size_t>(clickIdx)];
    // Works on a copy of the subviews, taken before showItem() adds the new bubble, so the new one
    // is not faded out and removals cannot disturb the loop. If two steps share one bubble object,
    // it is `current` and the completion leaves it in place.
    for (const auto& old : std::vector<std::shared_ptr<platform::UIView>>(subviews())) {
        platform::UIViewAnimation::animate(
            kFade, [old] { old->setAlpha(0); },
            [old, current](bool) {
                // A bubble shown again meanwhile stays.
                if (old != current) old->removeFromSuperview();
            });
    }
    showItem(clickIdx);
}

void EXGuideMaskView::dismiss() {
    // A second tap on skip during the fade would otherwise run the callback twice.
    if (dismissing_) return;
    dismissing_ = true;
    // Held strongly on purpose: the overlay must outlive the fade even if the owner drops it. The
    // callback runs while the overlay is still attached, and whether or not the animation
    // finished.
    auto self = std::static_pointer_cast<EXGuideMaskView>(shared_from_this());
    platform::UIViewAnimation::animate(
        kFade, [self] { self->setAlpha(0); },
        [self](bool) {
            if (self->guideCallback) self->guideCallback();
            self->removeFromSuperview();
        });
}

}  // namespace Tradehall
