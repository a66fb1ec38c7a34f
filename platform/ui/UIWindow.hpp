#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class UIViewController;

using UIWindowLevel = double;
inline constexpr UIWindowLevel UIWindowLevelNormal = 0;
inline constexpr UIWindowLevel UIWindowLevelStatusBar = 1000;
inline constexpr UIWindowLevel UIWindowLevelAlert = 2000;

// A top-level view shown by the host. Windows stack by level; one of them is
// the key window. The root controller's view fills the window, and
// presented controllers stack above it.
class UIWindow : public UIView {
public:
    static std::shared_ptr<UIWindow> create(const CGRect& frame);
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;
    const UIWindow* asWindow() const override { return this; }

    std::shared_ptr<UIViewController> rootViewController() const { return root_; }
    // On a visible window the old root disappears and the new one appears.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    UIWindowLevel windowLevel() const { return level_; }
    void setWindowLevel(UIWindowLevel level) { level_ = level; }

    // Shows the window and makes it the key window.
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    // Shown by the host: in the application's window list and not hidden.
    bool isVisible() const { return visible_; }
    // Takes the window off the screen; its controllers disappear.
    void resignVisible();

    // Ends editing in the window: the first responder resigns.
    bool endEditing(bool force = true);

    // Touches from the host or a test, in window points.
    void sendTouches(const std::vector<TouchInput>& inputs) { TouchDispatcher::dispatch(*this, inputs); }
    void sendTouch(UITouch::Phase phase, CGPoint point, long finger = 1) { sendTouches({{finger, phase, point}}); }
    // A whole tap at one point.
    void tap(CGPoint point);
    // Keys from the host or a test go to the first responder.
    static void sendText(const std::string& text);
    static void sendBackspace();
    // A key press: to the first responder, or to the key window when no
    // responder has focus; what nobody acts on ends at a window (Escape, Tab).
    static void sendKey(const UIKey& key);
    // Input-method composition for the first responder (empty text ends it).
    static void sendMarkedText(const std::string& text, std::size_t cursor);

    // Escape: closes the topmost thing shown, else goes back from the screen
    // in front (or the focused field's screen), asking each responder from
    // there down its chain. A window above this one (an alert's, not key) is
    // asked first, then the overlays of this one. True when something closed
    // or went back.
    bool performEscape();

    // What lies on this window over its screens, topmost first: each shown
    // subview that is no screen's own (the root's or a presented one's) and
    // not window-wide (`UIView::setWindowWide`): a panel, sheet, drop-down,
    // menu, alert or drawer. Each belongs to the screen in front when it was
    // laid, and closes when that screen is no longer shown.
    std::vector<std::shared_ptr<UIView>> overlays() const;
    // Closes an overlay as a person would: by its own Escape, else by a tap
    // on the dimming beside what it holds; one that has neither is taken off,
    // so no overlay keeps the touches meant for the screens.
    void closeOverlay(const std::shared_ptr<UIView>& overlay);
    // Screens came or went (a push, pop, presentation, dismissal, tab or root
    // change settled): the screen turns to what the front one supports, and
    // the overlays of screens no longer shown close.
    void screensDidChange();
    // Tab: focus moves to the next (or previous) text input of the screen in
    // front, in reading order, round to the first. False when there is none.
    bool focusNextTextInput(bool backwards = false);
    // The screen in front: the last presented one, down through its navigation
    // and tab containers to the one they show.
    std::shared_ptr<UIViewController> frontViewController() const;

    void pressesBegan(const UIKey& key) override;

    // Asks the screen in front which orientations it supports and turns the
    // screen (and every shown window) to landscape when it supports no
    // portrait, back to portrait when it does. Runs after presentations,
    // dismissals, pushes, pops and tab changes settle.
    void updateInterfaceOrientation();

    // A motion of the device that has ended (a shake), from the host or a test.
    void sendMotionEnded(UIEventSubtype subtype);
    virtual void motionEnded(UIEventSubtype motion, const UIEvent* event);
    // What every window does with an ended motion, as an extension of all
    // windows would; without one the motion is ignored. Null removes it.
    using MotionEndedHandler = std::function<void(UIWindow&, UIEventSubtype, const UIEvent&)>;
    static void setMotionEndedHandler(MotionEndedHandler handler);

protected:
    void didAddSubview(UIView* subview) override;

private:
    bool performEscapeHere();
    void closeOverlaysOfHiddenScreens();
    std::shared_ptr<UIViewController> root_;
    // Each overlay laid here, with the screen in front when it was laid.
    struct OverlayOwner {
        std::weak_ptr<UIView> overlay;
        std::weak_ptr<UIViewController> screen;
    };
    std::vector<OverlayOwner> overlayOwners_;
    UIWindowLevel level_ = UIWindowLevelNormal;
    bool visible_ = false;
};

// Posted on the default centre after the screen turned (object: the key window).
inline constexpr const char* UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

// Posted on the default centre as the application leaves and returns from the background.
inline constexpr const char* kApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline constexpr const char* kApplicationWillEnterForegroundNotification =
    "UIApplicationWillEnterForegroundNotification";
inline constexpr const char* kApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";

// The running program's windows and whether it is in the background.
enum class UIApplicationState { active, inactive, background };

class UIApplication {
public:
    static UIApplication& shared();

    // Visible windows, lowest level first (the order the host draws them).
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const { return key_.lock(); }

    // The host's window was hidden (minimised) or shown again. Going to the
    // background posts `kApplicationWillResignActiveNotification`; returning
    // posts `kApplicationWillEnterForegroundNotification`, then
    // `kApplicationDidBecomeActiveNotification`. Repeats post nothing.
    // `whileInactive` runs between the two, while the program is on its way
    // to the front (a tapped notification is handled then).
    void enterBackground();
    void enterForeground(const std::function<void()>& whileInactive = {});
    bool isInBackground() const { return background_; }
    UIApplicationState applicationState() const;

    // The number on the program's icon.
    int applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int number) { badge_ = number; }

    // Forgets every window and the background state (between tests).
    void reset();

private:
    friend class UIWindow;
    void add(const std::shared_ptr<UIWindow>& window);
    void remove(const UIWindow* window);
    std::vector<std::weak_ptr<UIWindow>> windows_;
    std::weak_ptr<UIWindow> key_;
    bool background_ = false;
    bool inactive_ = false;
    int badge_ = 0;
};

}  // namespace platform
