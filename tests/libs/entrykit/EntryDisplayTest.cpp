/*
 * Shows views and a view controller as entries above an application window and checks where they
 * land, how they come and go, and who gets the touches and keys. EntryDisplay is driven through
 * static calls and keeps the shown entry and the queue between them, so the loops over cases
 * dismiss their entry and let the run loop run before the next one. Time passes through
 * RunLoop::advance: tests step to just before and just after a duration's end to pin down when
 * something happens. Attributes are built first, because they are handed over at display.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace EntryKit;
using platform::CGRect;
using platform::RunLoop;

namespace {

// An application window with a button in its top-left corner, under the entries.
class EntryDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        // The frame and keyboard tests compute with these insets: 44 at the top and 34 at the
        // bottom.
        platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        appWindow = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        appWindow->setRootViewController(platform::UIViewController::create());
        appButton = platform::UIButton::create({0, 0, 100, 40});
        // Counts taps that get through to the application; tests tap at 50, 20, inside this
        // button, to see whether a touch was forwarded.
        appButton->addTarget([this](auto&&...) { ++appButtonTaps; }, platform::UIControlEventTouchUpInside);
        appWindow->rootViewController()->view()->addSubview(appButton);
        appWindow->makeKeyAndVisible();
    }

    static std::shared_ptr<platform::UIView> box(double width, double height) {
        return platform::UIView::create({0, 0, width, height});
    }

    // Plain attributes without animations, so a test states only what it checks.
    static EntryAttributes still() {
        EntryAttributes a;
        // Keeps the entry up until the test dismisses it. With no animations either, a short
        // advance of the run loop is enough to finish a display or a dismissal.
        a.displayDuration = kInfiniteDuration;
        a.entranceAnimation = Animation::none();
        a.exitAnimation = Animation::none();
        a.popBehavior = PopBehavior::overridden();
        return a;
    }

    std::shared_ptr<platform::UIWindow> appWindow;
    std::shared_ptr<platform::UIButton> appButton;
    int appButtonTaps = 0;
};

// Allows a hundredth of a point, since ratio sizes such as 0.6 * 812 are not exact in floating
// point.
void expectNear(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 0.01);
    EXPECT_NEAR(actual.minY(), expected.minY(), 0.01);
    EXPECT_NEAR(actual.width(), expected.width(), 0.01);
    EXPECT_NEAR(actual.height(), expected.height(), 0.01);
}

// One row of the frame table: the attributes that go in and the window rectangle that must come
// out. An intrinsic maximum sets no cap, which is why the full width rows still reach 375.
struct FrameCase {
    std::string what;
    Position position;
    SizeRule width, height, maxWidth, maxHeight;
    double verticalOffset;
    bool safeAreaOverridden;
    CGRect expected;
};

TEST_F(EntryDisplayTest, FrameFollowsPositionSizeRulesOffsetAndSafeArea) {
    // Screen 375 x 812, safe area 44 top and 34 bottom; the view is 200 x 100.
    const std::vector<FrameCase> cases = {
        {"top, full width",
         Position::top,
         SizeRule::offset(0),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         false,
         {0, 44, 375, 100}},
        {"top covering the status bar",
         Position::top,
         SizeRule::offset(0),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         true,
         {0, 0, 375, 100}},
        {"bottom inset 20",
         Position::bottom,
         SizeRule::offset(20),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         false,
         {20, 678, 335, 100}},
        {"bottom pushed over the home indicator",
         Position::bottom,
         SizeRule::offset(0),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         -34,
         false,
         {0, 712, 375, 100}},
        {"centre, intrinsic width",
         Position::center,
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         false,
         {87.5, 356, 200, 100}},
        {"ratio height 0.6 from the bottom",
         Position::bottom,
         SizeRule::offset(0),
         SizeRule::ratio(0.6),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         true,
         {0, 812 - 487.2, 375, 487.2}},
        {"constant size",
         Position::center,
         SizeRule::constant(300),
         SizeRule::constant(50),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         0,
         false,
         {37.5, 381, 300, 50}},
        {"maximum width and height",
         Position::center,
         SizeRule::offset(0),
         SizeRule::constant(900),
         SizeRule::offset(20),
         SizeRule::ratio(0.8),
         0,
         false,
         {20, 81.2, 335, 649.6}},
        {"top with offset",
         Position::top,
         SizeRule::offset(10),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         SizeRule::intrinsic(),
         8,
         false,
         {10, 52, 355, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntryAttributes a = still();
        a.position = c.position;
        a.width = c.width;
        a.height = c.height;
        a.maxWidth = c.maxWidth;
        a.maxHeight = c.maxHeight;
        a.verticalOffset = c.verticalOffset;
        a.safeAreaOverridden = c.safeAreaOverridden;
        auto view = box(200, 100);
        EntryDisplay::display(view, a);
        RunLoop::advance(0.1);
        expectNear(*EntryDisplay::displayedFrame(), c.expected);
        // The view fills the entry.
        expectNear(view->convertRectToView(view->bounds(), nullptr), c.expected);
        // The entry must be gone before the next case, which would otherwise be displayed over one
        // that is still up.
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
    }
}

TEST_F(EntryDisplayTest, LifecycleRunsInOrderAroundTheAnimationsAndCompletionFollowsDidDisappear) {
    std::vector<std::string> log;
    EntryAttributes a = still();
    a.entranceAnimation = Animation::translation(0.25, Spring{1, 0});
    Animation out;
    out.fade = Animation::Fade{1, 0, 0.4};
    a.exitAnimation = out;
    // These callbacks hold references to the local log, so the entry has to finish disappearing
    // before the test returns.
    a.lifecycleEvents.willAppear = [&] { log.push_back("willAppear"); };
    a.lifecycleEvents.didAppear = [&] { log.push_back("didAppear"); };
    a.lifecycleEvents.willDisappear = [&] { log.push_back("willDisappear"); };
    a.lifecycleEvents.didDisappear = [&] { log.push_back("didDisappear"); };

    EntryDisplay::display(box(100, 100), a);
    EXPECT_EQ(log, std::vector<std::string>{"willAppear"});
    // Still inside the 0.25 s slide; the next 0.1 s carries the clock past its end.
    RunLoop::advance(0.2);
    EXPECT_EQ(log.size(), 1u) << "did appear only once the slide has ended";
    RunLoop::advance(0.1);
    EXPECT_EQ(log.back(), "didAppear");

    bool completed = false;
    // The completion writes to the same log as the lifecycle callbacks, which is how its place
    // after didDisappear is checked.
    EntryDisplay::dismiss(EntryDisplay::Descriptor::displayed, [&] {
        log.push_back("completion");
        completed = true;
    });
    EXPECT_EQ(log.back(), "willDisappear");
    // The entry stops counting as displayed as soon as its dismissal starts, while the fade is
    // still on screen. A false answer therefore does not mean that the window is gone.
    EXPECT_FALSE(EntryDisplay::isCurrentlyDisplaying());
    RunLoop::advance(0.3);
    EXPECT_FALSE(completed) << "the fade lasts 0.4 s";
    RunLoop::advance(0.2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"willAppear", "didAppear", "willDisappear", "didDisappear", "completion"}));
    // The window is given up once the last entry has left and nothing waits in the queue.
    EXPECT_EQ(EntryDisplay::window(), nullptr);
}

TEST_F(EntryDisplayTest, FiniteDisplayDurationClosesTheEntryAndInfiniteKeepsIt) {
    EntryAttributes timed = still();
    timed.displayDuration = 2;
    EntryDisplay::display(box(100, 100), timed);
    // 1.9 s and then 2.1 s in total straddle the duration of 2 s.
    RunLoop::advance(1.9);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying());
    RunLoop::advance(0.2);
    EXPECT_FALSE(EntryDisplay::isCurrentlyDisplaying());

    EntryDisplay::display(box(100, 100), still());
    RunLoop::advance(600);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying());
}

// What one tap must lead to: whether the entry stays, how often the custom action ran and how many
// taps reached the application's button.
struct TouchCase {
    std::string what;
    Interaction interaction;
    bool staysShown;
    int customRuns;
    int appTaps;
};

TEST_F(EntryDisplayTest, BackgroundTapFollowsTheScreenInteraction) {
    // Declared before the cases because one interaction keeps a reference to it; it is reset for
    // each case.
    int custom = 0;
    const std::vector<TouchCase> cases = {
        {"dismiss", Interaction::dismiss(), false, 0, 0},
        {"absorb", Interaction::absorbTouches(), true, 0, 0},
        {"absorb with an action", Interaction::absorbTouches([&] { ++custom; }), true, 1, 0},
        {"forward to the window below", Interaction::forward(), true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        custom = 0;
        appButtonTaps = 0;
        EntryAttributes a = still();
        // At the bottom the 100 high entry starts at 678, so a tap at y = 20 falls beside it and
        // is judged by the screen interaction, not the entry interaction.
        a.position = Position::bottom;
        a.screenInteraction = c.interaction;
        EntryDisplay::display(box(375, 100), a);
        RunLoop::advance(0.1);
        // The tap goes to the entry's window, the upper one, so the application's button can count
        // it only if it is passed down.
        EntryDisplay::window()->tap({50, 20});  // over the application's button
        RunLoop::advance(0.1);
        EXPECT_EQ(EntryDisplay::isCurrentlyDisplaying(), c.staysShown);
        EXPECT_EQ(custom, c.customRuns);
        EXPECT_EQ(appButtonTaps, c.appTaps);
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
    }
}

namespace {

// An entry's view that keeps it shown at Escape (a notice that must be answered).
class AnsweringBox : public platform::UIView {
public:
    using UIView::UIView;
    // Returning true tells the caller that the gesture has been handled, which stops the default
    // closing.
    bool accessibilityPerformEscape() override { return true; }
};

}  // namespace

// Escape closes the entry on top whatever its kind, as a tap beside would
// where a tap beside does something; only a view that answers Escape itself
// keeps it.
TEST_F(EntryDisplayTest, EscapeClosesTheEntryUnlessItsViewAnswersIt) {
    int custom = 0;
    struct EscapeCase {
        std::string what;
        Interaction interaction;
        bool answers;
        bool staysShown;
        int customRuns;
    };
    // Plain absorb and forward keep the entry at a tap beside it but close it at Escape. An absorb
    // with an action runs that action once and stays, and the last row differs from plain absorb
    // only in the view's own answer.
    const std::vector<EscapeCase> cases = {
        {"dismiss", Interaction::dismiss(), false, false, 0},
        {"absorb", Interaction::absorbTouches(), false, false, 0},
        {"absorb with an action", Interaction::absorbTouches([&] { ++custom; }), false, true, 1},
        {"forward to the window below", Interaction::forward(), false, false, 0},
        {"absorb, answered by the view", Interaction::absorbTouches(), true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        custom = 0;
        EntryAttributes a = still();
        a.position = Position::bottom;
        a.screenInteraction = c.interaction;
        std::shared_ptr<platform::UIView> view = box(375, 100);
        if (c.answers) view = std::make_shared<AnsweringBox>(platform::CGRect{0, 0, 375, 100});
        EntryDisplay::display(view, a);
        RunLoop::advance(0.1);
        platform::UIWindow::sendKey({platform::UIKeyboardHIDUsage::keyboardEscape, 0, {}});
        RunLoop::advance(0.1);
        EXPECT_EQ(EntryDisplay::isCurrentlyDisplaying(), c.staysShown);
        EXPECT_EQ(custom, c.customRuns);
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
    }
}

TEST_F(EntryDisplayTest, TapOnTheEntryFollowsTheEntryInteractionButItsControlsKeepTheirTouches) {
    const std::vector<TouchCase> cases = {
        {"dismiss", Interaction::dismiss(), false, 0, 0},
        {"absorb", Interaction::absorbTouches(), true, 0, 0},
        {"forward", Interaction::forward(), true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        appButtonTaps = 0;
        EntryAttributes a = still();
        a.position = Position::top;
        // Puts the card at the window's origin, so card and window coordinates agree: the button
        // covers x 200 to 300 and y 100 to 140, and the tap at 250, 120 hits its middle.
        a.safeAreaOverridden = true;
        a.entryInteraction = c.interaction;
        auto card = box(375, 200);
        auto button = platform::UIButton::create({200, 100, 100, 40});
        int buttonTaps = 0;
        button->addTarget([&](auto&&...) { ++buttonTaps; }, platform::UIControlEventTouchUpInside);
        card->addSubview(button);
        EntryDisplay::display(card, a);
        RunLoop::advance(0.1);

        // The control is tapped first, while the entry is up in every case; the second tap closes
        // it in the dismiss case.
        EntryDisplay::window()->tap({250, 120});
        RunLoop::advance(0.1);
        EXPECT_EQ(buttonTaps, 1);
        EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying()) << "a control's tap is the control's";

        EntryDisplay::window()->tap({50, 20});  // empty area of the card, over the app's button
        RunLoop::advance(0.1);
        EXPECT_EQ(EntryDisplay::isCurrentlyDisplaying(), c.staysShown);
        EXPECT_EQ(appButtonTaps, c.appTaps);
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
    }
}

TEST_F(EntryDisplayTest, OverrideReplacesEnqueueWaitsAndLowerPriorityOverrideIsDropped) {
    std::vector<std::string> log;
    // The name is captured by value because the callback outlives this call, while the log is
    // captured by reference to collect the order across entries.
    auto named = [&](const std::string& name, Precedence p) {
        EntryAttributes a = still();
        a.name = name;
        a.precedence = p;
        a.lifecycleEvents.didDisappear = [&log, name] { log.push_back(name + " gone"); };
        return a;
    };
    EntryDisplay::display(box(10, 10), named("first", Precedence::overriding(Priority::high)));
    EntryDisplay::display(box(10, 10), named("low", Precedence::overriding(Priority::low)));
    RunLoop::advance(0.1);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("first")) << "a lower priority does not override";

    EntryDisplay::display(box(10, 10), named("waiting", Precedence::enqueue(Priority::normal)));
    EntryDisplay::display(box(10, 10), named("urgent", Precedence::enqueue(Priority::max)));
    // Two and not three: the override that lost to a higher priority was dropped, not put in the
    // queue.
    EXPECT_EQ(EntryDisplay::queueCount(), 2u);

    // High against high, so an equal priority is enough to replace the shown entry. The two
    // waiting entries stay queued and do not move up at this replacement.
    EntryDisplay::display(box(10, 10), named("second", Precedence::overriding(Priority::high)));
    RunLoop::advance(0.1);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("second"));
    EXPECT_EQ(log, std::vector<std::string>{"first gone"});

    // Dismissing the shown entry brings in the next one. "urgent" was queued after "waiting" but
    // has the higher priority, so order of arrival does not decide here.
    EntryDisplay::dismiss();
    RunLoop::advance(0.1);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("urgent")) << "the highest waiting priority comes first";
    EntryDisplay::dismiss();
    RunLoop::advance(0.1);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("waiting"));

    EntryDisplay::display(box(10, 10), named("later", Precedence::enqueue()));
    // Clears the shown entry and the queue together. "later" was never shown, so it leaves no line
    // in the log and "waiting gone" stays the last one.
    EntryDisplay::dismiss(EntryDisplay::Descriptor::all);
    RunLoop::advance(0.1);
    EXPECT_FALSE(EntryDisplay::isCurrentlyDisplaying());
    EXPECT_EQ(EntryDisplay::queueCount(), 0u);
    EXPECT_EQ(log.back(), "waiting gone");
}

TEST_F(EntryDisplayTest, KeyStatusReturnsToTheApplicationWindowAfterDismissal) {
    // An entry that takes key status must hand it back, and one that does not must leave the
    // application window key throughout.
    for (const bool makesKey : {true, false}) {
        SCOPED_TRACE(makesKey ? "key entry" : "entry without key status");
        EntryAttributes a = still();
        a.makesKeyWindow = makesKey;
        EntryDisplay::display(box(10, 10), a);
        RunLoop::advance(0.1);
        EXPECT_EQ(EntryDisplay::window()->isKeyWindow(), makesKey);
        EXPECT_EQ(appWindow->isKeyWindow(), !makesKey);
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
        EXPECT_TRUE(appWindow->isKeyWindow());
    }
}

TEST_F(EntryDisplayTest, WindowLevelAndScreenBackgroundComeFromTheAttributes) {
    EntryAttributes a = still();
    a.windowLevel = WindowLevel::alerts();
    a.screenBackground = platform::UIColor::colorWithWhite(0, 0.5);
    EntryDisplay::display(box(10, 10), a);
    RunLoop::advance(0.1);
    auto window = EntryDisplay::window();
    EXPECT_GT(window->windowLevel(), platform::UIWindowLevelAlert);
    // The front of the subview list is drawn first, so the background lies behind the entry's own
    // views.
    auto background = window->rootViewController()->view()->subviews().front();
    ASSERT_TRUE(background->backgroundColor());
    EXPECT_EQ(platform::UIApplication::shared().windows().back(), window);

    // Displayed without a dismissal in between. The window and background fetched for the first
    // entry are inspected again, so both must be reused and updated to the new attributes,
    // including a return to no colour.
    EntryDisplay::display(box(10, 10), [] {
        auto b = still();
        b.windowLevel = WindowLevel::custom(7);
        return b;
    }());
    EXPECT_EQ(window->windowLevel(), 7);
    EXPECT_FALSE(background->backgroundColor()) << "no background asked: the screen stays clear";
}

TEST_F(EntryDisplayTest, KeyboardBoundEntryRidesOnTheKeyboardWithinTheTopResistance) {
    auto field = platform::UITextField::create({0, 0, 100, 30});
    appWindow->addSubview(field);
    EntryAttributes a = still();
    a.position = Position::bottom;
    // Binds the entry with no gap above the keyboard and with 100 as the highest line its top may
    // reach.
    a.keyboardRelation = KeyboardRelation::bind(0, 100);
    // The application window stays key, since the text field that brings up the keyboard lives
    // there.
    a.makesKeyWindow = false;
    EntryDisplay::display(box(375, 120), a);
    RunLoop::advance(0.1);
    const CGRect resting = *EntryDisplay::displayedFrame();
    EXPECT_EQ(resting.maxY(), 812 - 34);

    field->becomeFirstResponder();
    RunLoop::advance(0.5);
    const CGRect keyboard = platform::UIResponder::keyboardFrame();
    EXPECT_EQ(EntryDisplay::displayedFrame()->maxY(), keyboard.minY());
    // Checks the frame of the view's container as well, so that the reported frame and the one
    // laid out agree.
    EXPECT_EQ(EntryDisplay::displayedView()->superview()->frame().maxY(), keyboard.minY());

    field->resignFirstResponder();
    RunLoop::advance(0.5);
    // Once the keyboard leaves, the entry must return exactly to its resting place, with no
    // remainder of the shift.
    EXPECT_EQ(*EntryDisplay::displayedFrame(), resting);

    // A tall entry stops at the resistance line instead of leaving the screen.
    EntryDisplay::dismiss();
    RunLoop::advance(0.1);
    // Here the field gets focus before the entry is displayed, the reverse of the order above, so
    // the entry has to take account of a keyboard it did not see arrive.
    field->becomeFirstResponder();
    // Standing on the very bottom of the screen this entry would start at 812 - 700 = 112, so a
    // keyboard more than 12 high would push it past the line at 100.
    EntryDisplay::display(box(375, 700), a);
    RunLoop::advance(0.1);
    EXPECT_EQ(EntryDisplay::displayedFrame()->minY(), 100);
}

// A positive dragBy moves down, towards the bottom edge where these entries sit; a negative one
// moves away from it.
struct DragCase {
    std::string what;
    Scroll scroll;
    double dragBy;
    bool dismissed;
};

TEST_F(EntryDisplayTest, DraggingTowardsTheEdgeSwipesAwayOnlyWhereTheScrollRuleAllows) {
    // The first, third and fourth rows use the same drag of 80, so the scroll rule alone decides
    // between them.
    const std::vector<DragCase> cases = {
        {"far enough", Scroll::edgeCrossingDisabled(true), 80, true},
        {"too short springs back", Scroll::edgeCrossingDisabled(true), 30, false},
        {"not swipeable", Scroll::edgeCrossingDisabled(false), 80, false},
        {"scroll disabled", Scroll::disabled(), 80, false},
        {"away from the edge", Scroll::enabled(true, 0.5, {0.3, 10}), -80, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EntryAttributes a = still();
        a.position = Position::bottom;
        a.entryInteraction = Interaction::absorbTouches();
        a.scroll = c.scroll;
        EntryDisplay::display(box(375, 200), a);
        RunLoop::advance(0.1);
        auto window = EntryDisplay::window();
        const CGRect frame = *EntryDisplay::displayedFrame();
        // Begins 50 below the entry's top, well inside its 200 high view: 812 - 34 - 200 = 578, so
        // the touch starts at 628.
        const platform::CGPoint start{100, frame.minY() + 50};
        window->sendTouch(platform::UITouch::Phase::began, start);
        // Spreads the drag over four moves 16 ms apart: 80 becomes 20, 40, 60, 80, and 30 starts
        // with 7.5. Changing the steps or the interval changes the speed of the drag as well as
        // its path, which may alter the outcome.
        for (int step = 1; step <= 4; ++step) {
            RunLoop::advance(0.016);
            window->sendTouch(platform::UITouch::Phase::moved, {start.x, start.y + c.dragBy * step / 4});
        }
        window->sendTouch(platform::UITouch::Phase::ended, {start.x, start.y + c.dragBy});
        // Leaves time for the entry either to swipe out or to settle back before the result is
        // read.
        RunLoop::advance(1);
        EXPECT_EQ(!EntryDisplay::isCurrentlyDisplaying(), c.dismissed);
        if (!c.dismissed) {
            // Still being displayed is not enough: the container must also have lost the shift
            // that the drag gave it.
            EXPECT_TRUE(EntryDisplay::displayedView()->superview()->transform().isIdentity()) << "springs back";
        }
        EntryDisplay::dismiss();
        RunLoop::advance(0.1);
    }
}

TEST_F(EntryDisplayTest, TopCornersRoundedAndControllerGetsAppearanceCalls) {
    // Records the appearance calls in order, to show that an entry made from a controller gets the
    // full set, once each.
    class Screen : public platform::UIViewController {
    public:
        std::vector<std::string> calls;
        void viewWillAppear(bool) override { calls.push_back("willAppear"); }
        void viewDidAppear(bool) override { calls.push_back("didAppear"); }
        void viewWillDisappear(bool) override { calls.push_back("willDisappear"); }
        void viewDidDisappear(bool) override { calls.push_back("didDisappear"); }
    };
    auto screen = std::make_shared<Screen>();
    EntryAttributes a = still();
    a.position = Position::bottom;
    a.height = SizeRule::ratio(0.5);
    a.roundCorners = RoundCorners::top(10);
    EntryDisplay::display(screen, a);
    RunLoop::advance(0.1);
    // The rounding belongs to the container around the controller's view, not to the view itself.
    const auto& layer = *screen->view()->superview()->layer();
    EXPECT_EQ(layer.cornerRadius(), 10);
    // In a y-down coordinate system the two minimum Y corners are the top left and the top right.
    EXPECT_EQ(layer.maskedCorners(), platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner);
    // Half of the full screen height, 812 / 2 = 406, with the safe area not taken off.
    EXPECT_EQ(screen->view()->frame().height(), 406);
    EntryDisplay::dismiss();
    RunLoop::advance(0.1);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"willAppear", "didAppear", "willDisappear", "didDisappear"}));
}

TEST_F(EntryDisplayTest, DismissWithNothingShownStillRunsTheCompletionOnTheNextTurn) {
    bool ran = false;
    EntryDisplay::dismiss(EntryDisplay::Descriptor::displayed, [&] { ran = true; });
    // The completion must not run inside the dismiss call, even with nothing to take down, so
    // callers can count on it coming later in both situations.
    EXPECT_FALSE(ran);
    RunLoop::runPending();
    EXPECT_TRUE(ran);
}

TEST_F(EntryDisplayTest, EntranceScalesAndFadesFromItsStartValues) {
    EntryAttributes a = still();
    a.position = Position::center;
    Animation in;
    in.scale = Animation::Scale{0.9, 1, 0.2, Spring{1, 0}};
    in.fade = Animation::Fade{0, 1, 0.3};
    a.entranceAnimation = in;
    auto view = box(100, 100);
    EntryDisplay::display(view, a);
    // The container is already in place when display returns; no run loop time has passed, so the
    // animations stand at their start.
    auto container = view->superview();
    EXPECT_EQ(container->transform(), platform::CGAffineTransform::identity()) << "the model value is the end value";
    {
        // Inside this scope the layer reads as it appears on screen, not with its model values.
        // The block ends before time advances, so the later reads see the model again.
        platform::CALayer::PresentationScope shown(*container->layer());
        EXPECT_LT(container->layer()->opacity(), 0.05) << "starts transparent";
        EXPECT_NEAR(container->layer()->affineTransform().a, 0.9, 0.01) << "starts at 0.9";
    }
    // Past the end of the longer animation, the fade of 0.3 s; the scale takes 0.2 s.
    RunLoop::advance(0.35);
    EXPECT_EQ(container->alpha(), 1);
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying());
}

}  // namespace

namespace {

TEST_F(EntryDisplayTest, WrappingTextMakesTheEntryTallEnoughForAllItsLines) {
    auto card = platform::UIView::create();
    auto label = platform::UILabel::create();
    // Zero lines means no limit, which lets the text wrap as far as it needs.
    label->setNumberOfLines(0);
    label->setText("A message long enough to need more than one line at the width the entry is given here.");
    card->addSubview(label);
    // Without this the label's frame would be turned into constraints of its own that conflict
    // with the four below, which tie the card's height to the label.
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    platform::NSLayoutConstraint::activateConstraints({
        label->topAnchor().constraintEqualToAnchor(card->topAnchor(), 10),
        label->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor(), -10),
        label->leftAnchor().constraintEqualToAnchor(card->leftAnchor(), 10),
        label->rightAnchor().constraintEqualToAnchor(card->rightAnchor(), -10),
    });
    // Measured before display, while no width restricts the text, so this is the height of one
    // line.
    const double oneLine = label->intrinsicContentSize().height;
    EntryAttributes a = still();
    a.position = Position::center;
    // Insets of 100 leave 375 - 200 = 175 for the entry and 155 for the label between its margins,
    // too narrow for the text on one line.
    a.width = SizeRule::offset(100);
    EntryDisplay::display(card, a);
    RunLoop::advance(0.1);
    const double height = EntryDisplay::displayedFrame()->height();
    // The 20 is the two margins of 10, so the text itself must be taller than two lines.
    EXPECT_GT(height, 2 * oneLine + 20);
    EXPECT_EQ(label->frame().maxY(), height - 10) << "the last line is inside the entry";
}

}  // namespace

namespace {

TEST_F(EntryDisplayTest, EntryWindowComesBackAfterTheApplicationForgotItsWindows) {
    EntryDisplay::display(box(10, 10), still());
    RunLoop::advance(0.1);
    // Drops the application's list of windows while an entry is still up, so the next display must
    // register the entry window again and not rely on the earlier registration.
    platform::UIApplication::shared().reset();  // as between two tests
    auto fresh = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    fresh->makeKeyAndVisible();

    EntryDisplay::display(box(10, 10), still());
    RunLoop::advance(0.1);
    const auto windows = platform::UIApplication::shared().windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows.back(), EntryDisplay::window());
    EntryDisplay::dismiss();
    RunLoop::advance(0.1);
    // Key status goes to the window that is there now, not to the one from before the reset.
    EXPECT_TRUE(fresh->isKeyWindow());
    EXPECT_EQ(platform::UIApplication::shared().windows().size(), 1u);
}

}  // namespace

namespace {

TEST_F(EntryDisplayTest, EntryDismissedWhileComingInNeverReportsThatItAppeared) {
    std::vector<std::string> log;
    EntryAttributes a = still();
    a.entranceAnimation = Animation::translation(0.5);
    a.exitAnimation = Animation::translation(0.2);
    a.lifecycleEvents.willAppear = [&] { log.push_back("willAppear"); };
    a.lifecycleEvents.didAppear = [&] { log.push_back("didAppear"); };
    a.lifecycleEvents.willDisappear = [&] { log.push_back("willDisappear"); };
    a.lifecycleEvents.didDisappear = [&] { log.push_back("didDisappear"); };
    EntryDisplay::display(box(100, 100), a);
    RunLoop::advance(0.1);
    // Called 0.1 s into a slide of 0.5 s, so the entrance is cut short.
    EntryDisplay::dismiss();
    // Runs well past the ends of both animations; a late didAppear from the interrupted entrance
    // would show up in the log.
    RunLoop::advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"willAppear", "willDisappear", "didDisappear"}));
    EXPECT_EQ(EntryDisplay::window(), nullptr);
}

}  // namespace
