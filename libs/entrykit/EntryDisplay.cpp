/*
 * Shows one current entry in a window kept for entries, and queues, replaces or drops newcomers by
 * precedence. A call to display goes through present; show then measures the entry and animates it
 * in, and takeDown animates it out before the next one follows or the window closes. The functions
 * share one State per app context, where an entry moves from displayed to leaving and is released
 * once its exit has finished. Callbacks hold entries weakly, and taps, drags and timers act only
 * while their entry is still the displayed one.
 */
#include "libs/entrykit/EntryDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace EntryKit {

using platform::CGAffineTransform;
using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;
using platform::UIView;

namespace {

// A tap that ends inside the view runs `onTap`; touches never go further.
class TapAbsorbingView : public UIView {
public:
    using UIView::UIView;
    // While empty, taps are still absorbed but nothing runs.
    std::function<void()> onTap;

    // The empty overrides replace the inherited handling, so a touch that lands here is not passed
    // up the responder chain.
    void touchesBegan(const platform::UITouchSet&, const platform::UIEvent*) override {}
    void touchesMoved(const platform::UITouchSet&, const platform::UIEvent*) override {}
    void touchesCancelled(const platform::UITouchSet&, const platform::UIEvent*) override {}
    // Only the first touch of the set is tested; lifting the finger outside the bounds gives the
    // tap up.
    void touchesEnded(const platform::UITouchSet& touches, const platform::UIEvent*) override {
        if (touches.empty() || !onTap) return;
        if (!pointInside(touches.front()->locationInView(this))) return;
        auto tap = onTap;  // the tap may tear this view down
        tap();
    }
};

// What was asked to be shown, whether waiting or on screen. It keeps the view alive while queued;
// the controller is null when only a view was given.
struct Entry {
    std::shared_ptr<UIView> view;
    std::shared_ptr<platform::UIViewController> controller;
    EntryAttributes attributes;
};

// An entry that has reached the screen, with the container that carries its transform, corners,
// tap and drag. Callbacks refer to it weakly; State holds it, first as displayed and then among
// the leaving ones.
struct Shown {
    Entry entry;
    std::shared_ptr<TapAbsorbingView> container;
    // The container's frame without any transform. Slides, scales and drags are transforms on top
    // of it, so it stays valid in the middle of a movement.
    CGRect restingFrame;
    // 0 means no timer is pending.
    platform::TaskId durationTimer = 0;
    std::shared_ptr<platform::UIPanGestureRecognizer> pan;
};

class EntryWindow;

// Everything that outlives a single call. The window and background are made once and reused by
// later entries.
struct State {
    std::shared_ptr<EntryWindow> window;
    std::shared_ptr<TapAbsorbingView> background;
    // Null as soon as a dismissal starts, even though the entry can still be seen leaving.
    std::shared_ptr<Shown> displayed;
    std::deque<Entry> queue;
    // Holds entries through their exit animation. The animation's callback has only a weak
    // reference, so without this the entry could be freed before its clean-up runs.
    std::vector<std::shared_ptr<Shown>> leaving;
    // The window that was key before the entries' window appeared. Weak, so that waiting to hand
    // key status back does not keep that window alive.
    std::weak_ptr<platform::UIWindow> rollback;
    platform::ObserverToken keyboardShow, keyboardHide;
    bool keyboardUp = false;
    // Has meaning only while keyboardUp is true.
    CGRect keyboardFrame;

    // The run ends: its entry's timer and window go with it.
    ~State();
};

State& state() {
    return platform::AppContext::current().get<State>();
}

void dismissDisplayed(std::function<void()> completion);
void showNext();

// The entries' window: decides per touch whether the entry, the screen
// behind it, or the windows below get it.
class EntryWindow : public platform::UIWindow {
public:
    using UIWindow::UIWindow;

    // The container is tried first, then the area around it. With the topFloat preset, a touch on
    // a button in the entry goes to the button, one on a plain label goes to the container, and
    // one beside the entry goes to the windows below.
    std::shared_ptr<UIView> hitTest(CGPoint point, const platform::UIEvent* event) override {
        if (isHidden() || !isUserInteractionEnabled()) return nullptr;
        auto& s = state();
        if (!s.displayed) return forwardedHit(point, event);  // only leaving entries
        const auto& shown = *s.displayed;
        const auto& attributes = shown.entry.attributes;
        auto container = shown.container;
        const CGPoint inContainer = container->convertPointFromView(point, this);
        if (container->pointInside(inContainer, event)) {
            auto hit = container->hitTest(inContainer, event);
            if (hit && hit != container && takesTouchesItself(*hit, *container)) return hit;
            if (attributes.entryInteraction.defaultAction == Interaction::Default::forward)
                return forwardedHit(point, event);
            // The container's own onTap and drag recognizer handle what no control inside took.
            return container;
        }
        if (attributes.screenInteraction.defaultAction == Interaction::Default::forward)
            return forwardedHit(point, event);
        // The background catches the touch even with no colour set, and its onTap runs the screen
        // interaction.
        return s.background;
    }

private:
    // Controls, text views and views with their own gestures take their
    // touches; everything else counts as the entry's empty area.
    static bool takesTouchesItself(const UIView& hit, const UIView& container) {
        // Climbing the parents lets a plain view inside a control count as that control. The walk
        // stops before the container, because a draggable entry's container has a recognizer of
        // its own and would otherwise claim every touch.
        for (const UIView* v = &hit; v && v != &container; v = v->superview().get()) {
            if (dynamic_cast<const platform::UIControl*>(v) || v->isTextInput()) return true;
            if (!v->gestureRecognizers().empty()) return true;
        }
        return false;
    }

    // What the windows below would take at this point.
    std::shared_ptr<UIView> forwardedHit(CGPoint point, const platform::UIEvent* event) {
        // The list is searched from its end, skipping this window and those of a higher level. The
        // first window with a hit wins; if none has one, the touch goes nowhere.
        auto windows = platform::UIApplication::shared().windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (it->get() == this || (*it)->windowLevel() > windowLevel()) continue;
            const CGPoint local = (*it)->convertPointFromView(convertPointToView(point, nullptr), nullptr);
            if (auto hit = (*it)->hitTest(local, event)) return hit;
        }
        return nullptr;
    }
};

// Defers a completion to a later turn of the main queue, so it does not run inside the call that
// was given it. An empty one is dropped.
void runLater(std::function<void()> task) {
    if (task) platform::DispatchQueue::main().async(std::move(task));
}

// Lifecycle events and completions are optional, and calling an empty std::function would throw.
void call(const std::function<void()>& f) {
    if (f) f();
}

platform::UIEdgeInsets safeInsets(const EntryAttributes& a) {
    if (a.safeAreaOverridden) return {};
    return platform::UIScreen::mainScreen().safeAreaInsets();
}

// For a screen dimension of 400, ratio 0.5 gives 200, offset 20 gives 360 and constant 300 gives
// 300. An intrinsic rule passes the measured size through.
double resolve(const SizeRule& rule, double screen, double intrinsic) {
    switch (rule.kind) {
        case SizeRule::Kind::ratio:
            return rule.value * screen;
        case SizeRule::Kind::offset:
            return screen - 2 * rule.value;
        case SizeRule::Kind::constant:
            return rule.value;
        case SizeRule::Kind::intrinsic:
            break;
    }
    return intrinsic;
}

// Infinity makes the std::min in restingFrame leave the size as it is when no maximum is set.
double limit(const SizeRule& rule, double screen) {
    if (rule.kind == SizeRule::Kind::intrinsic) return std::numeric_limits<double>::infinity();
    return resolve(rule, screen, 0);
}

// One constraint anywhere in the tree is enough for fittingSize to ask the layout system instead
// of the view's frame.
bool hasConstraints(const UIView& view) {
    if (!view.constraints().empty()) return true;
    for (const auto& sub : view.subviews()) {
        if (hasConstraints(*sub)) return true;
    }
    return false;
}

// The view's own size for a given width (0: its narrowest).
CGSize fittingSize(const UIView& view, CGFloat width) {
    const CGSize own = view.intrinsicContentSize();
    // Without constraints the current frame is the starting point, intrinsic dimensions that are
    // not negative replace its own, and a requested width wins. A 100 by 50 view with intrinsic
    // size (-1, 30), asked for width 320, gives 320 by 30.
    if (!hasConstraints(view)) {
        CGSize size = view.frame().size;
        if (own.width >= 0 && width <= 0) size.width = own.width;
        if (own.height >= 0) size.height = own.height;
        if (width > 0) size.width = width;
        return size;
    }
    if (width > 0) {
        // The width is required while the height target of 0 is only a weak wish, so the result is
        // the smallest height the constraints allow at that width.
        const CGSize fit = view.systemLayoutSizeFittingSize({width, 0}, platform::UILayoutPriorityRequired,
                                                            platform::UILayoutPriorityFittingSizeLevel);
        return {width, fit.height};
    }
    return view.systemLayoutSizeFittingSize(platform::UILayoutFittingCompressedSize);
}

// Computes where the container rests, in screen coordinates. Width is settled before height,
// because wrapping content needs its final width to know its height. It reads the keyboard fields
// of State, so these must be up to date before the call.
CGRect restingFrame(const Entry& entry) {
    const auto& a = entry.attributes;
    const CGRect screen = platform::UIScreen::mainScreen().bounds();
    const auto insets = safeInsets(a);
    double width = a.width.kind == SizeRule::Kind::intrinsic ? fittingSize(*entry.view, 0).width
                                                             : resolve(a.width, screen.width(), 0);
    // The lower bound matters for offsets wider than half the screen: offset 250 on a width of 400
    // gives -100, which becomes 0.
    width = std::max(0.0, std::min(width, limit(a.maxWidth, screen.width())));
    double height = a.height.kind == SizeRule::Kind::intrinsic ? fittingSize(*entry.view, width).height
                                                               : resolve(a.height, screen.height(), 0);
    height = std::max(0.0, std::min(height, limit(a.maxHeight, screen.height())));

    const double x = (screen.width() - width) / 2;
    double y = 0;
    switch (a.position) {
        case Position::top:
            // With a top inset of 44 and an offset of 10 the entry starts at 54. If the safe area
            // is overridden the inset counts as 0 and it starts at 10.
            y = insets.top + a.verticalOffset;
            break;
        case Position::bottom:
            // On a height of 800 with inset 34, entry height 100 and offset 10, y is 656.
            y = screen.height() - insets.bottom - height - a.verticalOffset;
            break;
        case Position::center:
            // A centred entry uses neither the insets nor verticalOffset.
            y = (screen.height() - height) / 2;
            break;
    }
    auto& s = state();
    // A bound entry gives up its usual y while the keyboard is up, whatever its position. With the
    // keyboard's top at 500, offset 10 and height 100, y is 390; at height 480 it would be 10, and
    // a resistance of 20 holds it at 20.
    if (a.keyboardRelation.bound && s.keyboardUp) {
        const double bottom = s.keyboardFrame.minY() - a.keyboardRelation.bottomOffset;
        y = std::max(bottom - height, a.keyboardRelation.screenTopResistance);
    }
    return {x, y, width, height};
}

// Where a slide starts from or ends at: just past the entry's edge of the screen.
CGAffineTransform offscreen(const EntryAttributes& a, const CGRect& frame) {
    const CGFloat screenHeight = platform::UIScreen::mainScreen().bounds().height();
    // A frame from 54 to 154 moves by -154, which puts its bottom edge at 0.
    if (a.position == Position::top) return CGAffineTransform::translation(0, -frame.maxY());
    // A frame starting at 656 on a screen of 800 moves by 144, which puts its top edge on the
    // screen's bottom. Centred entries go this way too.
    return CGAffineTransform::translation(0, screenHeight - frame.minY());
}

// With no spring, the damping and velocity fields keep the platform's defaults.
platform::UIViewAnimationOptions options(double duration, const std::optional<Spring>& spring) {
    platform::UIViewAnimationOptions o;
    o.duration = duration;
    if (spring) {
        o.dampingRatio = spring->damping;
        o.initialSpringVelocity = spring->initialVelocity;
    }
    return o;
}

// Runs an animation from its start state to its end state on `view`;
// `done` runs once the slide, scale and fade have all finished.
void animate(const std::shared_ptr<UIView>& view, const EntryAttributes& a, const CGRect& frame,
             const Animation& animation, bool entering, std::function<void()> done) {
    // Counts the animations still running plus one held by this function. With a slide and a fade
    // it reaches 3, and the last finish to arrive, whichever it is, runs `done` exactly once.
    auto remaining = std::make_shared<int>(0);
    auto finish = [remaining, done = std::move(done)](bool) {
        if (--*remaining == 0) call(done);
    };
    // `moved` is the transform away from rest: the start when entering, the end when leaving. The
    // identity is the other end in both cases.
    CGAffineTransform moved = CGAffineTransform::identity();
    if (animation.translate) moved = offscreen(a, frame);
    if (animation.scale) {
        const double s = entering ? animation.scale->from : animation.scale->to;
        // Scaling comes first and the slide after it, so the slide's distance is not shrunk by the
        // scale.
        moved = CGAffineTransform::scale(s, s).concatenating(moved);
    }
    const CGAffineTransform from = entering ? moved : CGAffineTransform::identity();
    const CGAffineTransform to = entering ? CGAffineTransform::identity() : moved;
    const bool hasTransform = animation.translate || animation.scale;
    double fadeFrom = 1, fadeTo = 1;
    if (animation.fade) {
        // The fade is not turned round for an exit as the transform is. An exit has to say 1 to 0
        // itself, as the centerFloat preset does.
        fadeFrom = animation.fade->from;
        fadeTo = animation.fade->to;
    }
    // The start state has to be in place at once, even if the caller is inside an animation block;
    // otherwise the view would animate towards its own starting point.
    platform::UIViewAnimation::performWithoutAnimation([&] {
        view->setTransform(from);
        view->setAlpha(fadeFrom);
    });
    *remaining = 1;  // held until every animation has started
    // Slide and scale share the view's one transform, so they run as a single animation of the
    // longer duration: 0.3 s and 0.5 s give 0.5 s. The slide's spring setting applies whenever
    // there is a slide, the scale's only without one.
    if (hasTransform) {
        ++*remaining;
        const auto& t = animation.translate;
        const auto& sc = animation.scale;
        const double duration = std::max(t ? t->duration : 0.0, sc ? sc->duration : 0.0);
        const std::optional<Spring> spring = t ? t->spring : sc->spring;
        platform::UIViewAnimation::animate(
            options(duration, spring), [&] { view->setTransform(to); }, finish);
    }
    // The fade animates alpha apart from the transform, with its own duration and no spring.
    if (animation.fade) {
        ++*remaining;
        platform::UIViewAnimation::animate(
            options(animation.fade->duration, std::nullopt), [&] { view->setAlpha(fadeTo); }, finish);
    } else {
        view->setAlpha(1);
    }
    // Nothing animates: the step completes on the next turn, as an animation of no length would.
    platform::UIViewAnimation::animate(0, {}, finish);
}

// A tap beside the entry: its screen interaction runs.
void tapBeside() {
    auto& st = state();
    if (!st.displayed) return;
    // Copied, because a custom action may dismiss or replace the entry that owns the interaction
    // while the loop is still running.
    const auto interaction = st.displayed->entry.attributes.screenInteraction;
    for (const auto& action : interaction.customTapActions) call(action);
    if (interaction.defaultAction == Interaction::Default::dismissEntry) dismissDisplayed({});
}

// Escape closes an entry that a tap beside it closes, as that tap would;
// another entry's own view says what Escape does there (an alert's cancel).
// One that says nothing closes all the same: the topmost thing shown goes
// first, and the screens under it stay where they are.
class EntryStage : public platform::UIViewController {
public:
    // Returns false only when nothing is displayed, leaving Escape to others. An entry that a tap
    // beside would not close is asked first; if its view declines, custom tap actions run when
    // there are some, and without them the entry is dismissed.
    bool accessibilityPerformEscape() override {
        auto& st = state();
        if (!st.displayed) return false;
        const auto& interaction = st.displayed->entry.attributes.screenInteraction;
        if (interaction.defaultAction != Interaction::Default::dismissEntry) {
            // The local reference keeps the view alive while it handles Escape, which may dismiss
            // its own entry.
            const auto view = st.displayed->entry.view;
            if (view && view->accessibilityPerformEscape()) return true;
            if (interaction.customTapActions.empty()) {
                dismissDisplayed({});
                return true;
            }
        }
        tapBeside();
        return true;
    }
};

// Builds the window, its background and the keyboard observers on the first call and returns the
// same window afterwards. It does not make the window visible; show does that.
std::shared_ptr<EntryWindow> ensureWindow() {
    auto& s = state();
    if (!s.window) {
        s.window = std::make_shared<EntryWindow>(platform::UIScreen::mainScreen().bounds());
        s.background = std::make_shared<TapAbsorbingView>(s.window->bounds());
        s.background->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                          platform::UIViewAutoresizingFlexibleHeight);
        // What is displayed is looked up at the time of the tap, so one background serves one
        // entry after another.
        s.background->onTap = [] { tapBeside(); };
        // Starts transparent so that the first entry can fade it in.
        s.background->setAlpha(0);
        // A screen of its own as the root: while an entry window is key, what
        // looks for the screen on top (a short message, say) finds this one
        // and lays its views over the entries.
        auto stage = std::make_shared<EntryStage>();
        s.window->setRootViewController(stage);
        // With no colour here, the windows below stay visible around the entry.
        stage->view()->setBackgroundColor(nullptr);
        // Added before any container, so entries lie above it.
        stage->view()->addSubview(s.background);
        s.keyboardShow = platform::NotificationCenter::defaultCenter().addObserver(
            platform::UIKeyboardWillShowNotification, nullptr, [](const platform::Notification& n) {
                auto& st = state();
                // Set before restingFrame is called below, which reads it.
                st.keyboardUp = true;
                // A notification without a frame leaves the last known one in place.
                if (const auto* frame = n.info<CGRect>(platform::UIKeyboardFrameEndUserInfoKey))
                    st.keyboardFrame = *frame;
                if (st.displayed && st.displayed->entry.attributes.keyboardRelation.bound) {
                    st.displayed->restingFrame = restingFrame(st.displayed->entry);
                    // The container and frame are copied into the block, so it does not depend on
                    // what is displayed when it runs. The entry's view follows the container
                    // through its autoresizing mask.
                    auto c = st.displayed->container;
                    const CGRect f = st.displayed->restingFrame;
                    platform::UIViewAnimation::animate(platform::UIResponder::kKeyboardAnimationDuration,
                                                       [c, f] { c->setFrame(f); });
                }
            });
        s.keyboardHide = platform::NotificationCenter::defaultCenter().addObserver(
            platform::UIKeyboardWillHideNotification, nullptr, [](const platform::Notification&) {
                auto& st = state();
                // Cleared first, so that restingFrame returns the entry to the place its position
                // gives.
                st.keyboardUp = false;
                if (st.displayed && st.displayed->entry.attributes.keyboardRelation.bound) {
                    st.displayed->restingFrame = restingFrame(st.displayed->entry);
                    auto c = st.displayed->container;
                    const CGRect f = st.displayed->restingFrame;
                    platform::UIViewAnimation::animate(platform::UIResponder::kKeyboardAnimationDuration,
                                                       [c, f] { c->setFrame(f); });
                }
            });
    }
    return s.window;
}

// Judges by the current responder instead of the notifications, since the observers exist only
// from the first entry on and a keyboard may have come up before that.
bool keyboardIsUp() {
    auto* responder = platform::UIResponder::current();
    return responder && responder->isTextInput();
}

// Leaving early needs no undoing, because each shown entry gets a new container with untouched
// corners.
void applyCorners(UIView& container, const RoundCorners& corners) {
    auto& layer = *container.layer();
    if (corners.kind == RoundCorners::Kind::none || corners.radius <= 0) return;
    unsigned mask = platform::kCALayerAllCorners;
    // y grows downwards, so the MinY corners are the upper ones.
    if (corners.kind == RoundCorners::Kind::top)
        mask = platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner;
    if (corners.kind == RoundCorners::Kind::bottom)
        mask = platform::kCALayerMinXMaxYCorner | platform::kCALayerMaxXMaxYCorner;
    layer.setCornerRadius(corners.radius);
    layer.setMaskedCorners(mask);
    // The entry's view fills the container and would cover the rounded corners if it were not
    // clipped.
    container.setClipsToBounds(true);
}

// A drag of the entry: follows the finger where the scroll rule allows, then
// either swipes the entry away or springs it back.
void handlePan(const std::weak_ptr<Shown>& weak, platform::UIGestureRecognizer& recognizer) {
    auto shown = weak.lock();
    auto& s = state();
    // A drag still going on when its entry was dismissed or replaced must not move it or dismiss
    // its successor.
    if (!shown || s.displayed != shown) return;
    // The cast holds because show attaches this handler to a pan recognizer only.
    auto& pan = static_cast<platform::UIPanGestureRecognizer&>(recognizer);
    const auto& a = shown->entry.attributes;
    auto container = shown->container;
    // Measured in the window, which stays put while the container moves under the finger.
    CGFloat dy = pan.translationInView(s.window.get()).y;
    if (a.scroll.kind == Scroll::Kind::edgeCrossingDisabled) {
        // Only towards the entry's own edge.
        dy = a.position == Position::top ? std::min<CGFloat>(dy, 0) : std::max<CGFloat>(dy, 0);
    }
    using St = platform::UIGestureRecognizer::State;
    if (pan.state() == St::began || pan.state() == St::changed) {
        // Applied directly, so the entry keeps to the finger instead of animating after it.
        platform::UIViewAnimation::performWithoutAnimation(
            [&] { container->setTransform(CGAffineTransform::translation(0, dy)); });
        return;
    }
    if (pan.state() != St::ended && pan.state() != St::cancelled) return;
    // The sign is turned for top entries, so that a positive value means towards the edge for
    // both.
    const CGFloat towardsEdge = a.position == Position::top ? -dy : dy;
    // An entry 100 high has to be dragged more than 25. A cancelled drag never dismisses; it falls
    // through to the spring back.
    if (pan.state() == St::ended && a.scroll.swipeable && towardsEdge > shown->restingFrame.height() / 4) {
        dismissDisplayed({});
        return;
    }
    platform::UIViewAnimation::animate(options(a.scroll.pullbackDuration, a.scroll.pullbackSpring),
                                       [&] { container->setTransform(CGAffineTransform::identity()); });
}

// The newest entry decides about key status. One that does not want it gives it back to the window
// remembered in rollback; if that window is gone, nothing changes. The entries' window must exist
// by now.
void updateKeyStatus(const EntryAttributes& a) {
    auto& s = state();
    if (a.makesKeyWindow) {
        s.window->makeKeyWindow();
    } else if (s.window->isKeyWindow()) {
        if (auto back = s.rollback.lock()) back->makeKeyWindow();
    }
}

// Puts an entry on screen: window first, then measuring, then gestures, and the entrance last. The
// caller must have emptied `displayed`, since it is overwritten here without any take-down.
void show(Entry entry) {
    auto& s = state();
    auto window = ensureWindow();
    const auto listed = platform::UIApplication::shared().windows();
    if (std::find(listed.begin(), listed.end(), window) == listed.end()) {
        // Not shown, or forgotten by the application (it dropped its windows).
        window->resignVisible();
        // Recorded before makeKeyAndVisible changes the key window, and only when the window newly
        // appears. Later entries in an already visible window keep the first rollback.
        auto key = platform::UIApplication::shared().keyWindow();
        if (key && key != window) s.rollback = key;
        window->setFrame(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    // Refreshed here because restingFrame below depends on it and a notification may have come
    // before the observers existed.
    s.keyboardUp = keyboardIsUp();
    if (s.keyboardUp) s.keyboardFrame = platform::UIResponder::keyboardFrame();
    // Refers into `entry`, so it must not be used after the move below.
    const auto& a = entry.attributes;
    window->setWindowLevel(a.windowLevel.value());
    updateKeyStatus(a);

    auto shown = std::make_shared<Shown>();
    shown->entry = std::move(entry);
    shown->container = std::make_shared<TapAbsorbingView>();
    auto container = shown->container;
    // Placement must take effect at once, even when the caller displays an entry from inside an
    // animation block.
    platform::UIViewAnimation::performWithoutAnimation([&] {
        auto view = shown->entry.view;
        // A transform left over from earlier use would distort the frame set below.
        view->setTransform(CGAffineTransform::identity());
        view->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                  platform::UIViewAutoresizingFlexibleHeight);
        container->addSubview(view);
        // Text that wraps knows its height only once laid out at its width,
        // so the size is measured again after a first layout.
        for (int pass = 0; pass < 2; ++pass) {
            const CGRect frame = restingFrame(shown->entry);
            // The first pass always lays out; the second stops here if the measured frame did not
            // change.
            if (pass > 0 && frame == shown->restingFrame) break;
            shown->restingFrame = frame;
            container->setFrame(frame);
            view->setFrame(container->bounds());
            view->layoutIfNeeded();
        }
        applyCorners(*container, shown->entry.attributes.roundCorners);
        s.background->setBackgroundColor(shown->entry.attributes.screenBackground);
    });
    // Added last, so a new entry lies over the background and over those still leaving.
    window->rootViewController()->view()->addSubview(container);
    // The tap and pan closures are owned by objects that `shown` owns, so a strong reference in
    // them would form a cycle and never be freed.
    std::weak_ptr<Shown> weak = shown;
    container->onTap = [weak] {
        auto me = weak.lock();
        auto& st = state();
        if (!me || st.displayed != me) return;
        // Copied for the same reason as in tapBeside: an action may end this entry.
        const auto interaction = me->entry.attributes.entryInteraction;
        for (const auto& action : interaction.customTapActions) call(action);
        if (interaction.defaultAction == Interaction::Default::dismissEntry) dismissDisplayed({});
    };
    if (shown->entry.attributes.scroll.draggable()) {
        shown->pan = std::make_shared<platform::UIPanGestureRecognizer>(
            [weak](platform::UIGestureRecognizer& r) { handlePan(weak, r); });
        container->addGestureRecognizer(shown->pan);
    }
    // Set before the callbacks and the animation start, so a willAppear handler that asks what is
    // displayed finds this entry, and the completion below can compare against it.
    s.displayed = shown;

    // Read anew from `shown`, as the earlier reference pointed into the entry that was moved.
    const auto& attributes = shown->entry.attributes;
    const double entrance = attributes.entranceAnimation.totalDuration();
    // When one entry follows another and the background is already fully visible, it stays so.
    if (s.background->alpha() < 1) {
        platform::UIViewAnimation::animate(entrance, [&] { s.background->setAlpha(1); });
    }
    auto controller = shown->entry.controller;
    if (controller) controller->beginAppearanceTransition(true, entrance > 0);
    call(attributes.lifecycleEvents.willAppear);
    animate(container, attributes, shown->restingFrame, attributes.entranceAnimation, true, [weak] {
        auto me = weak.lock();
        auto& st = state();
        // Dismissed while still coming in: it never appeared, and a late
        // "did appear" would follow its "will disappear".
        if (!me || st.displayed != me) return;
        if (me->entry.controller) me->entry.controller->endAppearanceTransition();
        call(me->entry.attributes.lifecycleEvents.didAppear);
        // The didAppear handler may have dismissed or replaced the entry, which must then get no
        // timer.
        if (st.displayed != me) return;
        const double duration = me->entry.attributes.displayDuration;
        // The time counts from the end of the entrance: with a 0.3 s slide and a duration of 2,
        // the entry starts to leave after about 2.3 s. An infinite duration sets no timer, and a
        // negative one counts as 0.
        if (std::isfinite(duration)) {
            me->durationTimer = platform::DispatchQueue::main().schedule(std::max(0.0, duration), [weak] {
                auto again = weak.lock();
                if (again && state().displayed == again) {
                    // The timer has fired, so takeDown must not try to cancel it.
                    again->durationTimer = 0;
                    dismissDisplayed({});
                }
            });
        }
    });
}

// Takes `shown` off the screen with `animation`; `done` runs when it has gone.
void takeDown(const std::shared_ptr<Shown>& shown, const Animation& animation, std::function<void()> done) {
    // The caller has already cleared `displayed`; from here on only `leaving` holds the entry in
    // State.
    auto& s = state();
    // A pending timer is of no use once the entry leaves, whether by a tap, a swipe or a
    // replacement.
    if (shown->durationTimer) platform::DispatchQueue::main().cancel(shown->durationTimer);
    shown->durationTimer = 0;
    s.leaving.push_back(shown);
    auto controller = shown->entry.controller;
    if (controller) controller->beginAppearanceTransition(false, !animation.isNone());
    call(shown->entry.attributes.lifecycleEvents.willDisappear);
    std::weak_ptr<Shown> weak = shown;
    animate(shown->container, shown->entry.attributes, shown->restingFrame, animation, false,
            [weak, done = std::move(done)] {
                auto me = weak.lock();
                if (!me) return;  // reset while leaving
                auto& st = state();
                // Has to come before `done`, because closeWindowIfIdle keeps the window open while
                // anything is in `leaving`. The local `me` keeps the entry alive for the remaining
                // steps.
                std::erase(st.leaving, me);
                me->container->removeFromSuperview();
                me->entry.view->removeFromSuperview();
                if (me->entry.controller) me->entry.controller->endAppearanceTransition();
                call(me->entry.attributes.lifecycleEvents.didDisappear);
                call(done);
            });
}

// The window goes once nothing shows or leaves; key status goes back.
void closeWindowIfIdle() {
    // Called after every exit, and does nothing while another entry is displayed or still leaving.
    auto& s = state();
    if (s.displayed || !s.leaving.empty() || !s.window) return;
    // Read before resignVisible, which can take key status away.
    const bool wasKey = s.window->isKeyWindow();
    auto back = s.rollback.lock();
    // A word of the whole program said over an entry (a toast) outlives it:
    // it moves to the window beneath rather than going unread with this one.
    if (back && back->isVisible()) {
        // A spinner's overlay is window-wide too, but says nothing: it stays.
        std::function<bool(const platform::UIView&)> says = [&](const platform::UIView& view) {
            // A hidden view counts as saying nothing, along with everything inside it.
            if (view.isHidden()) return false;
            if (auto label = dynamic_cast<const platform::UILabel*>(&view); label && !label->text().empty()) return true;
            return std::any_of(view.subviews().begin(), view.subviews().end(),
                               [&](const auto& sub) { return says(*sub); });
        };
        // Collected first and moved afterwards, since addSubview takes a view out of the subview
        // list that the walk is going through.
        std::vector<std::shared_ptr<platform::UIView>> words;
        std::function<void(const platform::UIView&)> walk = [&](const platform::UIView& view) {
            for (const auto& sub : view.subviews()) {
                if (sub->isWindowWide() && says(*sub))
                    words.push_back(sub);
                else
                    walk(*sub);
            }
        };
        walk(*s.window);
        for (const auto& word : words) back->addSubview(word);
    }
    // Only hidden, not destroyed: the next show makes the same window visible again.
    s.window->resignVisible();
    // Colour and alpha go back to their starting values, so the next entry fades in from clear.
    s.background->setBackgroundColor(nullptr);
    s.background->setAlpha(0);
    s.rollback.reset();
    // If some other window has become key in the meantime, it keeps that status.
    if (back && back->isVisible() && (wasKey || !platform::UIApplication::shared().keyWindow())) back->makeKeyWindow();
}

// Starts the current entry's exit and brings on the next in the queue once it has gone. The
// completion runs after the exit, or on a later turn if nothing is displayed.
void dismissDisplayed(std::function<void()> completion) {
    auto& s = state();
    auto shown = s.displayed;
    if (!shown) {
        runLater(std::move(completion));
        return;
    }
    // Cleared at once, so a second dismissal cannot take the same entry down twice, and an entry
    // presented during the exit shows immediately.
    s.displayed.reset();
    // The background fades along with the exit only if no entry is waiting; otherwise it stays for
    // the next one.
    const bool last = s.queue.empty();
    if (last) {
        platform::UIViewAnimation::animate(shown->entry.attributes.exitAnimation.totalDuration(),
                                           [&] { s.background->setAlpha(0); });
    }
    takeDown(shown, shown->entry.attributes.exitAnimation, [completion = std::move(completion)] {
        // The completion comes first, so an entry it displays goes ahead of the queue, which then
        // waits for that entry.
        call(completion);
        auto& st = state();
        if (!st.displayed) showNext();
        // Does nothing if the completion or showNext has put up another entry.
        closeWindowIfIdle();
    });
}

void showNext() {
    auto& s = state();
    if (s.displayed || s.queue.empty()) return;
    // Taken out of the queue before show, whose callbacks may themselves change the queue.
    Entry next = std::move(s.queue.front());
    s.queue.pop_front();
    show(std::move(next));
}

// Inserts before the first entry of lower priority, which keeps the queue sorted and equals in
// order of arrival. With 750 and 500 waiting, a new 750 goes between them and a new 500 goes last.
void enqueue(Entry entry) {
    auto& s = state();
    // Read before the entry is moved into the queue.
    const int priority = static_cast<int>(entry.attributes.precedence.priority);
    auto at = std::find_if(s.queue.begin(), s.queue.end(), [&](const Entry& e) {
        return static_cast<int>(e.attributes.precedence.priority) < priority;
    });
    s.queue.insert(at, std::move(entry));
}

// Decides what becomes of a new entry: shown at once if none is displayed, otherwise queued,
// dropped or put in place of the current one. An entry without a view is ignored.
void present(Entry entry) {
    if (!entry.view) return;
    auto& s = state();
    if (!s.displayed) {
        show(std::move(entry));
        return;
    }
    const auto& precedence = entry.attributes.precedence;
    if (precedence.kind == Precedence::Kind::enqueue) {
        enqueue(std::move(entry));
        return;
    }
    const auto& current = s.displayed->entry.attributes;
    // A low entry (250) meeting a normal one (500) is dropped without any callback; an equal one
    // goes on and replaces it.
    if (static_cast<int>(precedence.priority) < static_cast<int>(current.precedence.priority)) return;
    if (precedence.dropEnqueuedEntries) s.queue.clear();
    // Keeps the old entry alive after the reset, as `current` still refers into it.
    auto popped = s.displayed;
    s.displayed.reset();
    const PopBehavior pop = current.popBehavior;
    // Both entries are on screen during the exit. The waiting queue is not advanced here, because
    // the new entry takes the place directly.
    takeDown(popped, pop.animated ? pop.animation : Animation::none(), [] { closeWindowIfIdle(); });
    show(std::move(entry));
}

}  // namespace

// With no controller there are no appearance transitions; the lifecycle events still run.
void EntryDisplay::display(const std::shared_ptr<UIView>& view, EntryAttributes attributes) {
    present(Entry{view, nullptr, std::move(attributes)});
}

// The entry holds the controller until its exit has finished, and show and takeDown tell it about
// appearing and disappearing.
void EntryDisplay::display(const std::shared_ptr<platform::UIViewController>& controller, EntryAttributes attributes) {
    if (!controller) return;
    present(Entry{controller->view(), controller, std::move(attributes)});
}

void EntryDisplay::dismiss(Descriptor descriptor, std::function<void()> completion) {
    auto& s = state();
    // Emptied before the dismissal, which then finds nothing waiting, fades the background and
    // brings up no successor.
    if (descriptor != Descriptor::displayed) s.queue.clear();
    if (descriptor == Descriptor::enqueued) {
        runLater(std::move(completion));
        return;
    }
    dismissDisplayed(std::move(completion));
}

// Measures the displayed entry again after its content has changed. If the resting frame comes out
// the same, nothing is laid out.
void EntryDisplay::refit() {
    auto& s = state();
    if (!s.displayed || !s.displayed->container) return;
    auto& shown = *s.displayed;
    // As at its display: wrapping text knows its height once laid out at its width.
    for (int pass = 0; pass < 2; ++pass) {
        const CGRect frame = restingFrame(shown.entry);
        if (frame == shown.restingFrame) break;
        shown.restingFrame = frame;
        shown.container->setFrame(frame);
        shown.entry.view->setFrame(shown.container->bounds());
        shown.entry.view->layoutIfNeeded();
    }
}

// False from the moment a dismissal starts, even while the exit still runs.
bool EntryDisplay::isCurrentlyDisplaying() {
    return static_cast<bool>(state().displayed);
}

bool EntryDisplay::isCurrentlyDisplaying(const std::string& name) {
    const auto& d = state().displayed;
    return d && d->entry.attributes.name == name;
}

// Counts waiting entries only, not the displayed one.
std::size_t EntryDisplay::queueCount() {
    return state().queue.size();
}

std::shared_ptr<platform::UIWindow> EntryDisplay::window() {
    const auto& s = state();
    // The window object is kept between entries, so being visible is what tells whether it is in
    // use.
    if (!s.window || !s.window->isVisible()) return nullptr;
    return s.window;
}

std::shared_ptr<UIView> EntryDisplay::displayedView() {
    const auto& d = state().displayed;
    return d ? d->entry.view : nullptr;
}

// The pointer leads into the displayed entry and must not be kept past its dismissal.
const EntryAttributes* EntryDisplay::displayedAttributes() {
    const auto& d = state().displayed;
    return d ? &d->entry.attributes : nullptr;
}

// The frame at rest, whatever slide or drag is under way.
std::optional<CGRect> EntryDisplay::displayedFrame() {
    const auto& d = state().displayed;
    if (!d) return std::nullopt;
    return d->restingFrame;
}

// Empty both when nothing is displayed and when the entry asks for no style of its own.
std::optional<platform::UIStatusBarStyle> EntryDisplay::statusBarStyle() {
    const auto& d = state().displayed;
    if (!d) return std::nullopt;
    return d->entry.attributes.statusBar;
}

// Works on the members directly and does not call state(), since this object is the one being
// destroyed.
State::~State() {
    if (displayed && displayed->durationTimer) platform::DispatchQueue::main().cancel(displayed->durationTimer);
    if (window) window->resignVisible();
}

}  // namespace EntryKit
