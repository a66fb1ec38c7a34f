#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

void pressKey(UIKeyboardHIDUsage code, unsigned modifiers = 0) {
    UIWindow::sendKey({code, modifiers, {}});
}

class KeyboardNavigation : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        root = UIViewController::create();
        nav = UINavigationController::create(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        RunLoop::advance(1);
    }
    void TearDown() override {
        if (auto* r = UIResponder::current()) r->resignFirstResponder();
        window->resignVisible();
        RunLoop::advance(1);
    }
    void settle() { RunLoop::advance(UIViewController::kTransitionDuration + 0.1); }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> nav;
};

}  // namespace

TEST_F(KeyboardNavigation, EscapeLeavesAPresentedScreenThenAPushedOne) {
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    auto presented = UIViewController::create();
    nav->presentViewController(presented, false);
    ASSERT_EQ(window->frontViewController(), presented);

    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(nav->topViewController(), pushed);

    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(nav->topViewController(), root);

    // At the root there is nothing to go back to.
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// A screen's own back button, where it shows, is what Escape presses: its
// back may go further than one screen. Hidden or disabled, Escape pops.
TEST_F(KeyboardNavigation, EscapePressesTheShownBackButtonOfTheScreenInFront) {
    auto middle = UIViewController::create();
    auto top = UIViewController::create();
    nav->pushViewController(middle, false);
    nav->pushViewController(top, false);
    auto bar = UIView::create({0, 0, 375, 88});
    auto back = UIControl::create({15, 50, 28, 28});
    back->setBackButton(true);
    int pressed = 0;
    back->addTarget(
        [&](UIControl&, const UIEvent*) {
            ++pressed;
            nav->popToRootViewControllerAnimated(true);
        },
        UIControlEventTouchUpInside);
    bar->addSubview(back);
    top->view()->addSubview(bar);

    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    pressKey(UIKeyboardHIDUsage::keyboardEscape);  // held down while the screens leave
    settle();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(nav->topViewController(), root) << "as far as the button goes";

    for (const auto& shut :
         std::vector<std::function<void()>>{[&] { bar->setHidden(true); }, [&] { back->setEnabled(false); }}) {
        bar->setHidden(false);
        back->setEnabled(true);
        nav->pushViewController(middle, false);
        nav->pushViewController(top, false);
        shut();
        pressKey(UIKeyboardHIDUsage::keyboardEscape);
        settle();
        EXPECT_EQ(pressed, 1) << "a button out of reach is not pressed";
        EXPECT_EQ(nav->topViewController(), middle) << "one screen back";
        nav->popToRootViewControllerAnimated(false);
    }
}

TEST_F(KeyboardNavigation, EscapeFromAFocusedFieldGoesBackFromItsScreen) {
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    auto field = UITextField::create({20, 100, 200, 40});
    pushed->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(nav->topViewController(), root);
}

// A focused field taken off the screen gives up its focus, and the keyboard
// with it, once the turn ends; one laid back in its window meanwhile keeps it.
TEST_F(KeyboardNavigation, AFocusedFieldTakenOffTheScreenLetsTheKeyboardGo) {
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    auto box = UIView::create({0, 100, 375, 60});
    auto field = UITextField::create({20, 10, 200, 40});
    box->addSubview(field);
    pushed->view()->addSubview(box);
    int hidden = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(UIKeyboardWillHideNotification, nullptr,
                                                                 [&](const Notification&) { ++hidden; });
    ASSERT_TRUE(field->becomeFirstResponder());

    box->removeFromSuperview();
    pushed->view()->addSubview(box);
    RunLoop::runPending();
    EXPECT_EQ(UIResponder::current(), field.get()) << "laid back in within the turn";
    EXPECT_EQ(hidden, 0);

    box->removeFromSuperview();
    EXPECT_EQ(UIResponder::current(), field.get()) << "until the turn ends";
    RunLoop::runPending();
    EXPECT_EQ(UIResponder::current(), nullptr);
    EXPECT_EQ(hidden, 1) << "the keyboard goes";
}

TEST_F(KeyboardNavigation, AScreenPresentedOverAFocusedFieldTakesTheKeysAndEscapeLeavesIt) {
    // As a field's tap that opens a login over it: the field keeps its focus underneath.
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    auto field = UITextField::create({20, 100, 200, 40});
    pushed->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    auto presented = UIViewController::create();
    nav->presentViewController(presented, false);
    settle();

    UIWindow::sendText("42");
    EXPECT_EQ(field->text(), "");
    field->setText("7");
    UIWindow::sendBackspace();
    EXPECT_EQ(field->text(), "7");
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(nav->topViewController(), pushed);

    // Uncovered, the field types again.
    UIWindow::sendText("5");
    EXPECT_EQ(field->text(), "75");
}

TEST_F(KeyboardNavigation, EscapeOnAnAlertIsItsCancelButtonAndNothingElse) {
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    std::string chosen;
    auto alert = UIAlertController::alertControllerWithTitle("Delete?", "", UIAlertController::Style::alert);
    alert->addAction(UIAlertAction::actionWithTitle("Cancel", UIAlertAction::Style::cancel,
                                                    [&](UIAlertAction&) { chosen = "cancel"; }));
    alert->addAction(UIAlertAction::actionWithTitle("Delete", UIAlertAction::Style::destructive,
                                                    [&](UIAlertAction&) { chosen = "delete"; }));
    nav->presentViewController(alert, false);
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(chosen, "cancel");
    EXPECT_FALSE(nav->presentedViewController());
    EXPECT_EQ(nav->topViewController(), pushed);

    // Without a cancel button the alert stays, and the screen under it too.
    auto sticky = UIAlertController::alertControllerWithTitle("Update", "", UIAlertController::Style::alert);
    sticky->addAction(UIAlertAction::actionWithTitle("OK", UIAlertAction::Style::defaultStyle, {}));
    nav->presentViewController(sticky, false);
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(nav->presentedViewController(), sticky);
    EXPECT_EQ(nav->topViewController(), pushed);
}

namespace {

// A panel as screens lay them on the window: a dimming over the rest of the
// screen that closes it at a tap, and a box of its own choices at its top.
struct DroppedPanel {
    std::shared_ptr<UIView> panel = UIView::create({0, 200, 375, 612});
    std::shared_ptr<UIView> dimming = UIView::create({0, 0, 375, 612});
    std::shared_ptr<UIButton> choice = UIButton::create({0, 0, 375, 160});
    int choices = 0;
    DroppedPanel() {
        panel->addSubview(dimming);
        panel->addSubview(choice);
        dimming->addGestureRecognizer(
            std::make_shared<UITapGestureRecognizer>([this](UIGestureRecognizer&) { panel->removeFromSuperview(); }));
        choice->addTarget([this](UIControl&, const UIEvent*) { ++choices; }, UIControlEventTouchUpInside);
    }
};

// A view that closes itself at Escape.
class SelfClosingPanel : public UIView {
public:
    using UIView::UIView;
    bool accessibilityPerformEscape() override {
        removeFromSuperview();
        return true;
    }
};

}  // namespace

// Escape closes the topmost thing laid on the window, whatever kind it is,
// before the screen under it: one that closes itself, one with a dimming a tap
// closes (its own choices untouched), and one with neither is taken off. What
// belongs to the whole window (a toast) is passed by.
TEST_F(KeyboardNavigation, EscapeClosesWhatLiesOnTheWindowBeforeTheScreenUnderIt) {
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    auto toast = UIView::create({100, 400, 175, 40});
    toast->setWindowWide(true);
    DroppedPanel dropped;
    auto bare = UIView::create({0, 0, 375, 812});
    std::shared_ptr<UIView> closing = std::make_shared<SelfClosingPanel>(CGRect{0, 500, 375, 312});
    for (const auto& view : {dropped.panel, bare, closing}) window->addSubview(view);
    window->addSubview(toast);
    ASSERT_EQ(window->overlays().size(), 3u);

    for (const auto& gone : {closing, bare, dropped.panel}) {
        pressKey(UIKeyboardHIDUsage::keyboardEscape);
        settle();
        EXPECT_FALSE(gone->superview());
        EXPECT_EQ(nav->topViewController(), pushed) << "a screen went from under an overlay";
    }
    EXPECT_EQ(dropped.choices, 0);
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_TRUE(toast->superview()) << "Escape closed the window's own toast";
    pressKey(UIKeyboardHIDUsage::keyboardEscape);
    settle();
    EXPECT_EQ(nav->topViewController(), root);
}

// An overlay goes with the screen that laid it: popped, covered by a push or
// by another tab. One the window owns stays, and so does one whose screen
// stays in front while another screen comes and goes.
TEST_F(KeyboardNavigation, NoOverlayOutlivesTheScreenThatLaidIt) {
    const auto layPanel = [&] {
        auto panel = std::make_shared<DroppedPanel>();
        window->addSubview(panel->panel);
        return panel;
    };
    auto pushed = UIViewController::create();
    nav->pushViewController(pushed, false);
    settle();
    auto popped = layPanel();
    auto toast = UIView::create({100, 400, 175, 40});
    toast->setWindowWide(true);
    window->addSubview(toast);
    nav->popViewControllerAnimated(true);
    settle();
    EXPECT_FALSE(popped->panel->superview()) << "the panel outlived its screen";
    EXPECT_TRUE(toast->superview());

    auto covered = layPanel();
    nav->pushViewController(UIViewController::create(), true);
    settle();
    EXPECT_FALSE(covered->panel->superview()) << "the panel lay over the next screen";
    nav->popViewControllerAnimated(false);
    settle();

    // A screen presented and dismissed over the root leaves the root's panel.
    auto kept = layPanel();
    auto sheet = UIViewController::create();
    root->presentViewController(sheet, false);
    sheet->dismissViewControllerAnimated(false);
    settle();
    EXPECT_TRUE(kept->panel->superview());
    kept->panel->removeFromSuperview();

    auto first = UIViewController::create();
    auto second = UIViewController::create();
    auto tabs = UITabBarController::create();
    tabs->setViewControllers({first, second});
    window->setRootViewController(tabs);
    settle();
    auto otherTab = layPanel();
    tabs->setSelectedIndex(1);
    settle();
    EXPECT_FALSE(otherTab->panel->superview()) << "the panel lay over another tab";
}

TEST_F(KeyboardNavigation, TabMovesBetweenTheFieldsOfTheFrontScreenInReadingOrder) {
    auto lower = UITextField::create({20, 200, 200, 40});
    auto upper = UITextField::create({20, 100, 200, 40});
    auto hidden = UITextField::create({20, 300, 200, 40});
    hidden->setHidden(true);
    for (const auto& f : {lower, upper, hidden}) root->view()->addSubview(f);

    pressKey(UIKeyboardHIDUsage::keyboardTab);
    EXPECT_TRUE(upper->isFirstResponder());
    UIWindow::sendText("1");
    pressKey(UIKeyboardHIDUsage::keyboardTab);
    EXPECT_TRUE(lower->isFirstResponder());
    UIWindow::sendText("2");
    pressKey(UIKeyboardHIDUsage::keyboardTab);  // round to the first
    EXPECT_TRUE(upper->isFirstResponder());
    pressKey(UIKeyboardHIDUsage::keyboardTab, UIKeyModifierShift);
    EXPECT_TRUE(lower->isFirstResponder());
    EXPECT_EQ(upper->text(), "1");
    EXPECT_EQ(lower->text(), "2");

    // A pushed screen covers these fields: Tab stays on its own.
    auto pushed = UIViewController::create();
    auto own = UITextField::create({20, 400, 200, 40});
    pushed->view()->addSubview(own);
    nav->pushViewController(pushed, false);
    pressKey(UIKeyboardHIDUsage::keyboardTab);
    EXPECT_TRUE(own->isFirstResponder());
    pressKey(UIKeyboardHIDUsage::keyboardTab);
    EXPECT_TRUE(own->isFirstResponder());
}
