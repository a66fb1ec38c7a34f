/*
 * Keeps the program's windows, the screens inside them and the overlays above those screens in
 * step. The input methods pass touches, text and keys to the focused responder or a window, and
 * what is left of a key press ends as Escape or Tab handling. Both of these, like the overlay
 * records, rest on `frontViewController()`, which finds the screen the user faces. When screens
 * change, `screensDidChange()` first settles the orientation, then closes overlays whose screen
 * has gone. The application object shares the window list and key window with every window through
 * weak references, so owning a window is the caller's job.
 */
#include "platform/ui/UIWindow.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {

// Windows need a `shared_ptr` owner: `makeKeyWindow()`, `performEscape()` and others call
// `shared_from_this()`, which fails on a window held any other way.
std::shared_ptr<UIWindow> UIWindow::create(const CGRect& frame) {
    return std::make_shared<UIWindow>(frame);
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

// For a window owned by a `shared_ptr`, its weak references have already expired here, so
// `remove()` drops its entry as a dead one, not by comparing pointers. It also passes on the key
// role if this window held it.
UIWindow::~UIWindow() {
    UIApplication::shared().remove(this);
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Setting the same root again must not send it through a disappearance and a new appearance.
    if (controller == root_) return;
    auto old = std::move(root_);
    root_ = std::move(controller);
    // On a visible window the two transitions overlap: the old root begins to leave, the views are
    // swapped, the new root begins to appear, then the old one ends before the new one does. Each
    // begin needs its matching end below.
    if (old && visible_) old->beginAppearanceTransition(false, false);
    if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
    if (root_) {
        auto view = root_->view();
        view->setFrame(bounds());
        // Index 0 puts the root's view beneath everything else on the window, so overlays already
        // laid stay above it.
        insertSubview(view, 0);
        if (visible_) root_->beginAppearanceTransition(true, false);
    }
    if (old && visible_) old->endAppearanceTransition();
    if (root_ && visible_) root_->endAppearanceTransition();
    screensDidChange();
}

void UIWindow::makeKeyAndVisible() {
    PLATFORM_DCHECK_MAIN_THREAD();
    setHidden(false);
    // A repeated call on a visible window skips this block, so the root gets no second appearance;
    // it just makes the window key again and rechecks the orientation.
    if (!visible_) {
        visible_ = true;
        UIApplication::shared().add(std::static_pointer_cast<UIWindow>(shared_from_this()));
        if (root_) {
            root_->beginAppearanceTransition(true, false);
            root_->endAppearanceTransition();
        }
    }
    makeKeyWindow();
    updateInterfaceOrientation();
}

void UIWindow::makeKeyWindow() {
    UIApplication::shared().key_ = std::static_pointer_cast<UIWindow>(shared_from_this());
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::shared().keyWindow().get() == this;
}

// The flag is cleared first, so a nested call returns at once. If this was the key window,
// `remove()` hands that role to the highest window left.
void UIWindow::resignVisible() {
    if (!visible_) return;
    visible_ = false;
    if (root_) {
        root_->beginAppearanceTransition(false, false);
        root_->endAppearanceTransition();
    }
    UIApplication::shared().remove(this);
}

bool UIWindow::endEditing(bool /*force*/) {
    // Only a responder inside this window is asked to resign.
    auto* current = UIResponder::current();
    // The cast also gives null when nothing has focus. No focus, a responder that is no view, and
    // a view outside this window all count as success, since there is nothing here to end.
    auto* view = dynamic_cast<UIView*>(current);
    if (!view || !view->isDescendantOfView(this)) return true;
    return current->resignFirstResponder();
}

// Both phases use the default finger 1, so they belong to one touch.
void UIWindow::tap(CGPoint point) {
    sendTouch(UITouch::Phase::began, point);
    sendTouch(UITouch::Phase::ended, point);
}

namespace {

// The focused responder, unless a screen presented over its own covers it:
// keys and text then go to the screen in front, never to a field the user
// cannot see.
UIResponder* focusedInFront() {
    auto* r = UIResponder::current();
    auto* view = dynamic_cast<UIView*>(r);
    // A responder that is no view, or null, has no superviews to check and is returned as it is.
    if (!view) return r;
    // Each controller met on the way up is checked along with its parents, because a container may
    // be the one presenting. If a field sits in a screen inside a stack and the stack presents a
    // sheet, the screen itself presents nothing, but its parent does, so the result is null.
    for (const UIView* v = view; v; v = v->superview().get())
        if (auto owner = v->viewController())
            for (auto vc = owner; vc; vc = vc->parentViewController())
                if (vc->presentedViewController()) return nullptr;
    return r;
}

}  // namespace

void UIWindow::sendText(const std::string& text) {
    if (auto* r = focusedInFront()) r->insertText(text);
}

void UIWindow::sendBackspace() {
    if (auto* r = focusedInFront()) r->deleteBackward();
}

void UIWindow::sendKey(const UIKey& key) {
    auto* r = focusedInFront();
    // A focused view whose screen went off the window (covered by a push)
    // cannot take keys either; they go to the window in front.
    if (auto* view = dynamic_cast<UIView*>(r); view && !dynamic_cast<UIWindow*>(view->rootView().get())) r = nullptr;
    if (r) {
        r->pressesBegan(key);
        return;
    }
    // Calls the window's `pressesBegan()` directly, where Escape and Tab are acted on and other
    // keys are dropped.
    if (auto window = UIApplication::shared().keyWindow()) window->pressesBegan(key);
}

void UIWindow::sendMarkedText(const std::string& text, std::size_t cursor) {
    auto* r = focusedInFront();
    if (!r) return;
    if (text.empty()) {
        r->unmarkText();
    } else {
        r->setMarkedText(text, cursor);
    }
}

void UIWindow::pressesBegan(const UIKey& key) {
    switch (key.keyCode) {
        case UIKeyboardHIDUsage::keyboardEscape:
            performEscape();
            break;
        case UIKeyboardHIDUsage::keyboardTab:
            focusNextTextInput(key.has(UIKeyModifierShift));
            break;
        default:
            break;
    }
}

void UIWindow::updateInterfaceOrientation() {
    if (!visible_ || !root_) return;
    // Follows presentations only. A navigation or tab container at the end of that chain is asked
    // itself, and its answer stands for the screens it holds.
    auto asked = root_;
    while (auto presented = asked->presentedViewController()) asked = presented;
    const unsigned mask = asked->supportedInterfaceOrientations();
    // Portrait wins whenever it is allowed: a mask with both portrait and landscape gives
    // `landscape == false`, and so does a mask with neither.
    const bool portrait =
        (mask & (UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskPortraitUpsideDown)) != 0;
    const bool landscape = !portrait && (mask & UIInterfaceOrientationMaskLandscape) != 0;
    auto& screen = UIScreen::mainScreen();
    // Without a real turn nothing is resized and no notification goes out, so this method can be
    // called after every screen change.
    if (landscape == screen.isLandscape()) return;
    screen.setLandscape(landscape);
    // Read after `setLandscape()`, so that the windows get the size that goes with the new
    // orientation.
    const CGRect bounds = screen.bounds();
    for (const auto& window : UIApplication::shared().windows()) {
        window->setFrame(bounds);
        // Screens fill their window: the root's view and presented ones.
        for (const auto& sub : window->subviews())
            if (sub->viewController()) sub->setFrame(window->bounds());
        window->setNeedsLayout();
    }
    ScreenDamage::noteScreenChange();
    NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification, shared_from_this());
}

std::shared_ptr<UIViewController> UIWindow::frontViewController() const {
    auto vc = root_;
    if (!vc) return nullptr;
    while (auto presented = vc->presentedViewController()) vc = presented;
    // Goes down through nested containers until one shows nothing further. With tabs whose chosen
    // tab is a stack, it moves from the tabs to the stack to the stack's top screen. An empty
    // stack is returned itself.
    for (;;) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(vc); nav && nav->topViewController()) {
            vc = nav->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(vc);
                   tabs && tabs->selectedViewController()) {
            vc = tabs->selectedViewController();
        } else {
            return vc;
        }
    }
}

namespace {

// Where Escape starts: the focused responder when it is in this window,
// else the front screen's view.
UIResponder* escapeOrigin(UIWindow& window) {
    if (auto* view = dynamic_cast<UIView*>(focusedInFront()); view && view->isDescendantOfView(&window)) return view;
    auto front = window.frontViewController();
    return front && front->isViewLoaded() ? front->view().get() : nullptr;
}

// Checks the view, its ancestors and `root` itself. A view that doesn't lie under `root` runs out
// of superviews and counts as not shown.
bool shownOnScreen(const UIView& view, const UIView& root) {
    for (const UIView* v = &view; v; v = v->superview().get()) {
        if (v->isHidden() || v->alpha() <= 0.01) return false;
        if (v == &root) return true;
    }
    return false;
}

// A hidden, transparent or non-interactive view rules out its whole subtree. The pointers put in
// `out` don't own the views, so they hold only as long as the view tree does.
void collectTextInputs(const std::shared_ptr<UIView>& view, const UIView& root, std::vector<UIView*>& out) {
    if (view->isHidden() || view->alpha() <= 0.01 || !view->isUserInteractionEnabled()) return;
    if (view->isTextInput() && view->canBecomeFirstResponder()) out.push_back(view.get());
    for (const auto& sub : view->subviews()) collectTextInputs(sub, root, out);
}

// A view of the window's own screens: the root's, or a presented one's.
bool isScreenView(const UIWindow& window, const UIView& view) {
    auto vc = view.viewController();
    return vc && (vc == window.rootViewController() || vc->presentingViewController());
}

// Every controller whose view shows: a stack's top, a tab bar's chosen tab,
// any other container's children, and what each presents.
void collectShown(const std::shared_ptr<UIViewController>& vc, std::vector<const UIViewController*>& out) {
    out.push_back(vc.get());
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(vc)) {
        if (auto top = nav->topViewController()) collectShown(top, out);
    } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(vc)) {
        if (auto chosen = tabs->selectedViewController()) collectShown(chosen, out);
    } else {
        for (const auto& child : vc->childViewControllers()) collectShown(child, out);
    }
    if (auto presented = vc->presentedViewController()) collectShown(presented, out);
}

bool actsOnTap(const UIView& view) {
    // For a control, being enabled decides alone; its gesture recognizers are not looked at.
    if (auto* control = dynamic_cast<const UIControl*>(&view)) return control->isEnabled();
    for (const auto& recognizer : view.gestureRecognizers())
        if (dynamic_cast<const UITapGestureRecognizer*>(recognizer.get()) && recognizer->enabled) return true;
    return false;
}

// Where a tap beside what an overlay holds lands on what closes it: the
// overlay itself, or a dimming laid in it over most of its area, taking taps.
std::optional<CGPoint> pointBeside(UIWindow& window, const std::shared_ptr<UIView>& overlay) {
    const CGRect f = overlay->convertRectToView(overlay->bounds(), &window);
    const double area = f.size.width * f.size.height;
    if (area <= 0) return std::nullopt;
    constexpr int kColumns = 5, kRows = 9;
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            const CGPoint p{f.origin.x + f.size.width * (column + 0.5) / kColumns,
                            f.origin.y + f.size.height * (row + 0.5) / kRows};
            // The hit test runs on the whole window, so a point covered by something above the
            // overlay finds that other view and is rejected below.
            auto hit = window.hitTest(p);
            if (!hit || !actsOnTap(*hit)) continue;
            if (hit == overlay) return p;
            const CGRect h = hit->convertRectToView(hit->bounds(), &window);
            // The size test tells a dimming from a button. In an overlay of 320 by 480, half the
            // area is 76800, so a childless 100 by 44 button (4400) directly inside it is never
            // tapped by mistake.
            if (hit->superview() == overlay && hit->subviews().empty() && h.size.width * h.size.height >= area / 2)
                return p;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::shared_ptr<UIView>> UIWindow::overlays() const {
    std::vector<std::shared_ptr<UIView>> out;
    const auto subviews = this->subviews();
    // Later subviews lie on top, so walking backwards gives the topmost first. The result holds
    // strong references, which keeps the overlays alive while callers close them.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        const auto& view = *it;
        if (view->isHidden() || view->alpha() <= 0.01 || view->isWindowWide() || isScreenView(*this, *view)) continue;
        out.push_back(view);
    }
    return out;
}

void UIWindow::didAddSubview(UIView* subview) {
    UIView::didAddSubview(subview);
    // Drops records of dead overlays and any earlier record of this view, so an overlay laid again
    // belongs to the screen in front now and has one record at most.
    std::erase_if(overlayOwners_, [&](const OverlayOwner& o) {
        auto view = o.overlay.lock();
        return !view || view.get() == subview;
    });
    // A screen's own view comes to the window before it is in front.
    if (subview->viewController() || subview->isWindowWide()) return;
    // With no root there is no front screen and no record is made; such an overlay is left alone
    // by `closeOverlaysOfHiddenScreens()`.
    if (auto front = frontViewController())
        overlayOwners_.push_back({std::static_pointer_cast<UIView>(subview->shared_from_this()), front});
}

void UIWindow::closeOverlay(const std::shared_ptr<UIView>& overlay) {
    // Closing may run handlers that let go of the window, so it is held until the method returns.
    auto keep = shared_from_this();
    // Stops short of the window, so that only the overlay and the responders between them are
    // offered the Escape.
    for (UIResponder* r = overlay.get(); r && r != this; r = r->nextResponder())
        if (r->accessibilityPerformEscape()) return;
    if (auto p = pointBeside(*this, overlay)) {
        tap(*p);
        return;
    }
    overlay->removeFromSuperview();
}

void UIWindow::screensDidChange() {
    // Turning comes first because it may resize windows, and `closeOverlay()` works out its tap
    // from the current frames.
    updateInterfaceOrientation();
    closeOverlaysOfHiddenScreens();
}

void UIWindow::closeOverlaysOfHiddenScreens() {
    if (!root_) return;
    auto keep = shared_from_this();
    std::vector<const UIViewController*> shown;
    collectShown(root_, shown);
    for (const auto& overlay : overlays()) {
        // Looked up afresh for each overlay, since closing the one before may have changed
        // `overlayOwners_`.
        const auto owner = std::find_if(overlayOwners_.begin(), overlayOwners_.end(),
                                        [&](const OverlayOwner& o) { return o.overlay.lock() == overlay; });
        if (owner == overlayOwners_.end()) continue;
        auto screen = owner->screen.lock();
        // An expired screen counts as gone, just like one that is alive but not shown.
        if (screen && std::find(shown.begin(), shown.end(), screen.get()) != shown.end()) continue;
        // Erased before closing: the handlers run by `closeOverlay()` may change the vector and
        // invalidate `owner`, and a nested call must not find the record and close the same
        // overlay twice.
        overlayOwners_.erase(owner);
        closeOverlay(overlay);
    }
}

bool UIWindow::performEscape() {
    auto keep = shared_from_this();
    // Windows above this one, topmost first, close what they show first: an
    // alert's window lies over the screens without being key.
    const auto windows = UIApplication::shared().windows();
    const auto self = std::find(windows.begin(), windows.end(), keep);
    // The list runs from lowest to highest, so this steps back from the end to just above this
    // window. With a main window and an alert's window, the alert's is asked and the loop stops at
    // the main one. `performEscapeHere()` is used because `performEscape()` would ask the windows
    // above all over again.
    if (self != windows.end())
        for (auto it = windows.end(); --it != self;)
            if ((*it)->isVisible() && !(*it)->isHidden() && (*it)->performEscapeHere()) return true;
    return performEscapeHere();
}

bool UIWindow::performEscapeHere() {
    auto keep = shared_from_this();
    // An overlay covers the screens as it covers their touches: it closes
    // first, and no screen is taken from under it.
    for (const auto& overlay : overlays()) {
        // An overlay that takes no touches doesn't block the screens, so it doesn't use up the
        // Escape either.
        if (!overlay->isUserInteractionEnabled()) continue;
        closeOverlay(overlay);
        // One press closes one overlay; the screen beneath has to wait for the next press.
        return true;
    }
    for (UIResponder* r = escapeOrigin(*this); r; r = r->nextResponder())
        if (r->accessibilityPerformEscape()) return true;
    return false;
}

bool UIWindow::focusNextTextInput(bool backwards) {
    auto keep = shared_from_this();
    // Fields of the screen in front only: screens underneath are covered.
    auto front = frontViewController();
    // Falls back to the whole window when there is no front screen or its view isn't loaded.
    std::shared_ptr<UIView> scope = front && front->isViewLoaded() ? front->view() : shared_from_this();
    std::vector<UIView*> inputs;
    collectTextInputs(scope, *scope, inputs);
    std::erase_if(inputs, [&](UIView* v) { return !shownOnScreen(*v, *scope); });
    if (inputs.empty()) return false;
    // Reading order: rows top to bottom, left to right within a row.
    std::vector<std::pair<CGPoint, UIView*>> placed;
    // Positions are converted out of each field's own superview, so that fields in different
    // containers can be compared.
    for (UIView* v : inputs) placed.push_back({v->convertPointToView(v->bounds().origin, nullptr), v});
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // Up to one point of difference counts as the same row. Fields at (200, 100) and (20,
        // 100.6) are ordered by x, so the second comes first.
        if (std::abs(a.first.y - b.first.y) > 1) return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    const auto* current = dynamic_cast<UIView*>(UIResponder::current());
    const std::size_t n = placed.size();
    // `n` is no valid index and stands for focus being on none of these fields.
    std::size_t at = n;
    for (std::size_t i = 0; i < n; ++i)
        if (placed[i].second == current) at = i;
    // Tries each field once, wrapping round. With three fields, focus on index 0 and `backwards`,
    // the order is (0 + 3 - 1) % 3 = 2, then 1, then 0. Adding `n` first keeps the unsigned
    // subtraction from going below zero. Without focus it runs 2, 1, 0 backwards or 0, 1, 2
    // forwards.
    for (std::size_t step = 1; step <= n; ++step) {
        std::size_t i;
        if (at == n) {
            i = backwards ? n - step : step - 1;
        } else {
            i = backwards ? (at + n - step) % n : (at + step) % n;
        }
        // Staying on the same field is no move, so a single field that already has focus gives
        // false.
        if (placed[i].second == current) continue;
        // A field that refuses focus is passed over and the next one is tried.
        if (placed[i].second->becomeFirstResponder()) return true;
    }
    return false;
}

namespace {

// One handler shared by all windows, made on first use and empty until set.
UIWindow::MotionEndedHandler& motionEndedHandler() {
    static NoDestructor<UIWindow::MotionEndedHandler> handler;
    return *handler;
}

}  // namespace

UIEvent UIEvent::motion(UIEventSubtype subtype, double timestamp) {
    UIEvent event;
    event.type_ = UIEventType::motion;
    event.subtype_ = subtype;
    event.timestamp_ = timestamp;
    return event;
}

void UIWindow::sendMotionEnded(UIEventSubtype subtype) {
    // The event lives on the stack, so `motionEnded()` may use the pointer only during the call.
    const auto event = UIEvent::motion(subtype, RunLoop::now());
    motionEnded(subtype, &event);
}

void UIWindow::motionEnded(UIEventSubtype motion, const UIEvent* event) {
    // A copy: the handler may replace itself while it runs.
    auto handler = motionEndedHandler();
    if (handler && event) handler(*this, motion, *event);
}

void UIWindow::setMotionEndedHandler(MotionEndedHandler handler) {
    motionEndedHandler() = std::move(handler);
}

UIApplication& UIApplication::shared() {
    static NoDestructor<UIApplication> app;
    return *app;
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
    std::vector<std::shared_ptr<UIWindow>> out;
    for (const auto& w : windows_) {
        if (auto window = w.lock(); window && !window->isHidden()) out.push_back(window);
    }
    // The stable sort keeps the order of adding within a level, so the window added last is the
    // highest of its level. Levels 0, 2000, 0 in order of adding come out as first, third, second.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    return out;
}

void UIApplication::add(const std::shared_ptr<UIWindow>& window) {
    // Removing first prevents a duplicate and moves a window added again to the end. This can also
    // move the key role elsewhere, which `makeKeyAndVisible()` settles by calling
    // `makeKeyWindow()` afterwards.
    remove(window.get());
    windows_.push_back(window);
    ScreenDamage::noteScreenChange();
}

void UIApplication::remove(const UIWindow* window) {
    ScreenDamage::noteScreenChange();
    std::erase_if(windows_, [&](const std::weak_ptr<UIWindow>& w) {
        auto locked = w.lock();
        return !locked || locked.get() == window;
    });
    // A dead key window is replaced as well, whichever window is being removed. This must follow
    // the erasure above, or `windows()` could offer the removed window again.
    if (auto key = key_.lock(); !key || key.get() == window) {
        key_.reset();
        // The highest remaining window takes over as key.
        auto remaining = windows();
        // `windows()` leaves out hidden windows, so if none is showing the key stays empty.
        if (!remaining.empty()) key_ = remaining.back();
    }
}

void UIApplication::enterBackground() {
    if (background_) return;
    background_ = true;
    NotificationCenter::defaultCenter().post(kApplicationWillResignActiveNotification);
}

void UIApplication::enterForeground(const std::function<void()>& whileInactive) {
    if (!background_) return;
    background_ = false;
    // Set before the first notification, so its observers and `whileInactive` see the inactive
    // state. It is cleared before the second, whose observers see the active one.
    inactive_ = true;
    NotificationCenter::defaultCenter().post(kApplicationWillEnterForegroundNotification);
    if (whileInactive) whileInactive();
    inactive_ = false;
    NotificationCenter::defaultCenter().post(kApplicationDidBecomeActiveNotification);
}

UIApplicationState UIApplication::applicationState() const {
    if (background_) return UIApplicationState::background;
    return inactive_ ? UIApplicationState::inactive : UIApplicationState::active;
}

void UIApplication::reset() {
    // Only weak references are dropped here; the windows live on for as long as their owners keep
    // them.
    windows_.clear();
    key_.reset();
    background_ = false;
    inactive_ = false;
    badge_ = 0;
    UIScreen::mainScreen().setLandscape(false);
}

}  // namespace platform
