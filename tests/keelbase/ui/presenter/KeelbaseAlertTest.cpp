/*
 * Drives KeelbaseAlert on a virtual clock and checks what reaches the entry facility, the screen
 * and the log. Most tests present something, let settle() run the clock one second so that the
 * entrance ends, then read the displayed attributes or frame, or tap the entry window. Closing
 * goes through the same steps, as exits take time too. The order of sheet notifications and close
 * emissions is read from a SheetLog, which must exist before the call it is to observe.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/EXPhotoBrowser.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"

using EntryKit::EntryDisplay;
using EntryKit::Interaction;
using EntryKit::Position;
using Keelbase::EXAlertFollowKeyboard;
using Keelbase::KeelbaseAlert;
using platform::CGRect;
using platform::RunLoop;

namespace {

class KeelbaseAlertTest : public presentertest::PresenterFixture {};

// A card that focuses its own field when asked.
class KeyboardCard : public platform::UIView, public EXAlertFollowKeyboard {
public:
    KeyboardCard() : platform::UIView(CGRect{0, 0, 375, 120}) {}
    void activateInput() override {}
};

// One row of the settings table: how to present a kind, and what the displayed attributes must
// then hold. The key flag is checked twice, on the attributes and on the entry window itself, and
// themedStatusBar says only whether a status bar style is set, not which one.
struct KindCase {
    std::string what;
    std::function<void()> present;
    std::string name;
    double level;
    Position position;
    Interaction::Default screen;
    Interaction::Default entry;
    bool key;
    double verticalOffset;
    bool themedStatusBar;
};

TEST_F(KeelbaseAlertTest, EachPresentationKindHandsTheFacilityItsSettings) {
    using D = Interaction::Default;
    const double alerts = EntryKit::WindowLevel::alerts().value();
    const double normal = EntryKit::WindowLevel::normal().value();
    // The -34 in the bottom kinds is the fixture's bottom safe-area inset with its sign turned,
    // which moves the entry down over that margin. The controller is at the bottom too but has
    // offset 0, and the drop view passes on the 10 it was given.
    const std::vector<KindCase> cases = {
        {"alert", [] { KeelbaseAlert::showAlert(box(300, 200), 20); }, "ExAlert", alerts, Position::center,
         D::absorbTouches, D::absorbTouches, false, 0, true},
        {"alert closed by touches, normal level",
         [] { KeelbaseAlert::showAlert(box(300, 200), 0, true, EntryKit::WindowLevel::normal()); }, "ExAlert", normal,
         Position::center, D::dismissEntry, D::dismissEntry, false, 0, true},
        {"sheet", [] { KeelbaseAlert::showSheet(box(375, 300), true, true, true); }, "ExSheet", alerts,
         Position::bottom, D::dismissEntry, D::forward, true, -34, true},
        {"sheet that holds touches", [] { KeelbaseAlert::showSheet(box(375, 300), true, false, false); }, "ExSheet",
         alerts, Position::bottom, D::absorbTouches, D::absorbTouches, true, -34, true},
        {"date picker", [] { KeelbaseAlert::showDatePicker(box(375, 300)); }, "ExSheet", normal, Position::bottom,
         D::dismissEntry, D::absorbTouches, false, -34, true},
        {"controller", [] { KeelbaseAlert::showVc(platform::UIViewController::create(), true, 0.6); }, "", 1001,
         Position::bottom, D::dismissEntry, D::absorbTouches, true, 0, false},
        {"centre view", [] { KeelbaseAlert::showCenterView(box(100, 100)); }, "", 1001, Position::center, D::forward,
         D::absorbTouches, true, 0, false},
        {"drop view", [] { KeelbaseAlert::showDropView(box(375, 80), 10, true); }, "", 1001, Position::top,
         D::dismissEntry, D::absorbTouches, true, 10, true},
        {"input bar", [] { KeelbaseAlert::showInputView(box(375, 60)); }, "EXInputView", normal, Position::bottom,
         D::dismissEntry, D::absorbTouches, true, -34, true},
        {"input bar with a tap action", [] { KeelbaseAlert::showInputView(box(375, 60), [] {}); }, "EXInputView",
         normal, Position::bottom, D::absorbTouches, D::absorbTouches, true, -34, true},
        {"keyboard alert", [] { KeelbaseAlert::showAlertFollowKeyboard(std::make_shared<KeyboardCard>()); },
         "ExAlertFollowKeyboard", normal, Position::bottom, D::absorbTouches, D::absorbTouches, true, -34, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.present();
        settle();
        const auto& a = shown();
        EXPECT_EQ(a.name, c.name);
        EXPECT_EQ(a.windowLevel.value(), c.level);
        EXPECT_EQ(a.position, c.position);
        EXPECT_EQ(a.screenInteraction.defaultAction, c.screen);
        EXPECT_EQ(a.entryInteraction.defaultAction, c.entry);
        EXPECT_EQ(a.makesKeyWindow, c.key);
        EXPECT_EQ(a.verticalOffset, c.verticalOffset);
        EXPECT_EQ(a.statusBar.has_value(), c.themedStatusBar);
        EXPECT_TRUE(std::isinf(a.displayDuration)) << "entries stay until dismissed";
        ASSERT_TRUE(a.screenBackground);
        EXPECT_EQ(themetest::rgba(a.screenBackground)[3], 0.5) << "the half-transparent mask";
        EXPECT_EQ(entryWindow()->isKeyWindow(), c.key);
        // Each row must leave the screen empty, since shown() in the next round reads whatever
        // entry is displayed then.
        KeelbaseAlert::dismiss();
        settle();
        EXPECT_TRUE(appWindow->isKeyWindow()) << "key status returns to the application";
    }
}

TEST_F(KeelbaseAlertTest, StatusBarFollowsTheThemeColourMode) {
    // The alert is presented once in each theme, so the test covers the style chosen on
    // presentation and not a theme change under an alert already on screen.
    KeelbaseAlert::showAlert(box(300, 200), 20);
    EXPECT_EQ(EntryDisplay::statusBarStyle(), platform::UIStatusBarStyle::darkContent);
    KeelbaseAlert::dismiss();
    settle();
    Keelbase::EXTheme::dark().active();
    KeelbaseAlert::showAlert(box(300, 200), 20);
    EXPECT_EQ(EntryDisplay::statusBarStyle(), platform::UIStatusBarStyle::lightContent);
}

TEST_F(KeelbaseAlertTest, AlertOffsetSetsTheInsetAndTheHeightLimit) {
    KeelbaseAlert::showAlert(box(300, 1000), 0);
    settle();
    // The box is centred on the 812 point screen, so its top lies at (812 - 1000) / 2 = -94. The
    // box's own width of 300 gives way to the screen's 375.
    EXPECT_EQ(*EntryDisplay::displayedFrame(), (CGRect{0, -94, 375, 1000})) << "full width, no height limit";
    KeelbaseAlert::dismiss();
    settle();

    KeelbaseAlert::showAlert(box(300, 1000), 20);
    settle();
    // With an offset of 20 the width is 375 - 2 * 20 = 335, and the height of 1000 is cut to 0.8 *
    // 812 = 649.6.
    const CGRect inset = *EntryDisplay::displayedFrame();
    EXPECT_EQ(inset.minX(), 20);
    EXPECT_EQ(inset.width(), 335);
    EXPECT_NEAR(inset.height(), 0.8 * 812, 1e-9);
}

// The permission is optional, and leaving it out must act like false.
struct TouchCase {
    std::string what;
    std::optional<bool> touchCanDissmiss;
    bool closes;
};

TEST_F(KeelbaseAlertTest, AlertClosesOnOutsideOrCardTapsOnlyWhenAllowed) {
    const std::vector<TouchCase> cases = {
        {"absent", std::nullopt, false},
        {"false", false, false},
        {"true", true, true},
    };
    for (const auto& c : cases) {
        // The card spans x from 20 to 355, so x = 10 hits the background, while (187, 406) is
        // about the middle of the screen and hits the card.
        for (const platform::CGPoint at : {platform::CGPoint{10, 100}, platform::CGPoint{187, 406}}) {
            SCOPED_TRACE(c.what + (at.x == 10 ? ", background" : ", card"));
            KeelbaseAlert::showAlert(box(300, 200), 20, c.touchCanDissmiss);
            settle();
            entryWindow()->tap(at);
            settle();
            EXPECT_EQ(KeelbaseAlert::isCurrentlyDisplaying(), !c.closes);
            // Needed for the rows where the tap closed nothing; after a closing tap it finds no
            // alert on screen, which dismiss() accepts.
            KeelbaseAlert::dismiss();
            settle();
        }
    }
}

TEST_F(KeelbaseAlertTest, SheetPostsItsNotificationsAndEmitsFalseBeforeDismissedEvenWithoutAnimation) {
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated" : "not animated");
        // Created before the sheet, because the first notification is posted inside showSheet
        // itself, as the check before any clock step shows. A fresh log for each round keeps the
        // entries of the two apart.
        presentertest::SheetLog log;
        KeelbaseAlert::showSheet(box(375, 300), animated, true, false);
        EXPECT_EQ(log.entries, std::vector<std::string>{"EXSheetWillApppear"});
        // At 0.2 s the animated sheet is still sliding and only the first entry is there; without
        // animation 0.01 s is enough for the second.
        RunLoop::advance(animated ? 0.2 : 0.01);
        EXPECT_EQ(log.entries.size(), animated ? 1u : 2u) << "did appear follows the slide";
        settle();
        EXPECT_EQ(log.entries.back(), "EXSheetDidAppear");

        entryWindow()->tap({100, 100});  // the background closes it
        settle();
        EXPECT_EQ(log.entries,
                  (std::vector<std::string>{"EXSheetWillApppear", "EXSheetDidAppear", "false", "EXSheetDissmissed"}));
        EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
    }
}

TEST_F(KeelbaseAlertTest, SheetCoversTheHomeIndicatorMarginOnlyWhereThereIsOne) {
    KeelbaseAlert::showSheet(box(375, 300), false, true, false);
    settle();
    EXPECT_EQ(EntryDisplay::displayedFrame()->maxY(), 812) << "34 below the safe-area line";
    EXPECT_EQ(shown().keyboardRelation.screenTopResistance, 88) << "never above the navigation bar";
    KeelbaseAlert::dismiss();
    settle();

    // A run on a device without a home indicator.
    platform::UIScreen::mainScreen().setSafeAreaInsets({20, 0, 0, 0});
    // The run begins after the insets have changed, so that it meets the new device from its
    // start.
    platform::AppContext otherDevice;
    KeelbaseAlert::showSheet(box(375, 300), false, true, false);
    settle();
    EXPECT_EQ(shown().verticalOffset, 0);
    // The limit follows the top inset: 20 + 44 = 64 here, against 44 + 44 = 88 above.
    EXPECT_EQ(shown().keyboardRelation.screenTopResistance, 64);
    // The bottom edge is the same 812 as before, now reached with offset 0 because there is no
    // bottom inset to cover.
    EXPECT_EQ(EntryDisplay::displayedFrame()->maxY(), 812);
    platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
}

TEST_F(KeelbaseAlertTest, DatePickerPostsNoSheetNotifications) {
    presentertest::SheetLog log;
    KeelbaseAlert::showDatePicker(box(375, 300));
    settle();
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("ExSheet"));
    entryWindow()->tap({100, 100});
    settle();
    EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
    // The log also records close emissions, so an empty one means that the background tap sent no
    // "false" either, although the picker shares the entry name "ExSheet" with the sheets.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(KeelbaseAlertTest, ControllerCoversItsRatioWithRoundedTopAndSlidesEvenWhenNotAnimated) {
    class Screen : public platform::UIViewController {
    public:
        // Marks the end of the slide, as viewDidAppear comes only once the entrance is over.
        bool appeared = false;
        void viewDidAppear(bool) override { appeared = true; }
    };
    auto screen = std::make_shared<Screen>();
    auto field = platform::UITextField::create({0, 0, 100, 30});
    root->view()->addSubview(field);
    field->becomeFirstResponder();

    KeelbaseAlert::showVc(screen, false, 0.6);
    EXPECT_TRUE(field->isFirstResponder()) << "no end of editing for controllers";
    RunLoop::advance(0.3);
    EXPECT_FALSE(screen->appeared) << "the 0.5 s slide still runs";
    // The two steps make 0.6 s, just past the 0.5 s slide.
    RunLoop::advance(0.3);
    EXPECT_TRUE(screen->appeared);
    const CGRect frame = *EntryDisplay::displayedFrame();
    EXPECT_EQ(frame.width(), 375);
    // The ratio is taken of the full screen height: 0.6 * 812 = 487.2, with the lower edge on the
    // screen's.
    EXPECT_NEAR(frame.height(), 0.6 * 812, 1e-9);
    EXPECT_EQ(frame.maxY(), 812);
    EXPECT_EQ(shown().roundCorners.kind, EntryKit::RoundCorners::Kind::top);
    EXPECT_EQ(shown().roundCorners.radius, 10);
}

TEST_F(KeelbaseAlertTest, PresentingEndsEditingUnlessTheKindKeepsIt) {
    auto field = platform::UITextField::create({0, 0, 100, 30});
    root->view()->addSubview(field);
    field->becomeFirstResponder();
    KeelbaseAlert::showAlert(box(300, 200), 20);
    // Checked without running the clock: the field has lost focus by the time showAlert returns.
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(KeelbaseAlertTest, InputBarTapActionKeepsTheBarAndTheToolbarSwitchComesBack) {
    // Both starting values are tried because the input bar puts back the one it found; with true
    // alone, simply turning the toolbar on would pass as well.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "toolbar on" : "toolbar off");
        Keelbase::KeyboardToolbar::enableAutoToolbar() = before;
        int taps = 0;
        KeelbaseAlert::showInputView(box(375, 60), [&] { ++taps; });
        settle();
        EXPECT_FALSE(Keelbase::KeyboardToolbar::enableAutoToolbar());
        entryWindow()->tap({100, 100});
        settle();
        EXPECT_EQ(taps, 1);
        // The tap ran the action in place of closing the bar, so the bar has to be dismissed by
        // code.
        EXPECT_TRUE(KeelbaseAlert::isCurrentlyDisplaying());
        KeelbaseAlert::dismiss();
        settle();
        EXPECT_EQ(Keelbase::KeyboardToolbar::enableAutoToolbar(), before);

        KeelbaseAlert::showInputView(box(375, 60));
        settle();
        entryWindow()->tap({100, 100});
        settle();
        EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying()) << "without an action the background closes it";
        EXPECT_EQ(Keelbase::KeyboardToolbar::enableAutoToolbar(), before);
    }
}

TEST_F(KeelbaseAlertTest, KeyboardAlertTurnsTheToolbarOffAndBackOnAndRidesOnTheKeyboard) {
    // Starting from false is what separates the two outcomes at the end: a restored switch would
    // read false, while this kind leaves it true.
    Keelbase::KeyboardToolbar::enableAutoToolbar() = false;
    auto card = std::make_shared<KeyboardCard>();
    KeelbaseAlert::showAlertFollowKeyboard(card);
    settle();
    EXPECT_FALSE(Keelbase::KeyboardToolbar::enableAutoToolbar());
    // The card's activateInput does nothing, so the test adds a field and focuses it by hand to
    // bring up the keyboard. The card's lower edge must then meet the keyboard's upper one.
    auto field = platform::UITextField::create({0, 0, 100, 30});
    card->addSubview(field);
    field->becomeFirstResponder();
    settle();
    EXPECT_EQ(EntryDisplay::displayedFrame()->maxY(), platform::UIResponder::keyboardFrame().minY());
    KeelbaseAlert::dismiss();
    settle();
    EXPECT_TRUE(Keelbase::KeyboardToolbar::enableAutoToolbar()) << "turned on, not restored";
}

TEST_F(KeelbaseAlertTest, DismissEmitsFalseEvenWithNothingOnScreen) {
    presentertest::SheetLog log;
    KeelbaseAlert::dismiss();
    // The emission is made within dismiss(), before any clock step. No sheet notification goes
    // with it, as there is no entry to leave.
    EXPECT_EQ(log.entries, std::vector<std::string>{"false"});
    EXPECT_FALSE(KeelbaseAlert::sheetCloseSubject().value());
}

TEST_F(KeelbaseAlertTest, DismissEndRunsItsActionTheDelayAfterTheEntryHasGone) {
    KeelbaseAlert::showAlert(box(300, 200), 20);
    settle();
    // Started only after the alert is up, so the log holds nothing but what the dismissal causes.
    presentertest::SheetLog log;
    bool ran = false;
    KeelbaseAlert::dismissEnd([&] { ran = true; }, 0.5);
    EXPECT_EQ(log.entries, std::vector<std::string>{"false"});
    // The action is due at 0.2 + 0.5 = 0.7 s: not yet at 0.6, done at 0.75. A delay counted from
    // the call would have run it at 0.5.
    RunLoop::advance(0.6);
    EXPECT_FALSE(ran) << "the 0.2 s fade, then 0.5 s";
    RunLoop::advance(0.15);
    EXPECT_TRUE(ran);
}

TEST_F(KeelbaseAlertTest, OnlyTheDisplayedEntryIsDismissed) {
    KeelbaseAlert::showAlert(box(300, 200), 20);
    EntryKit::EntryAttributes waiting;
    // Enqueued, the second entry waits behind the alert instead of replacing it, and it comes up
    // once the alert is gone. Had dismiss() cleared the queue too, nothing would be displayed at
    // the end.
    waiting.precedence = EntryKit::Precedence::enqueue();
    waiting.name = "waiting";
    EntryDisplay::display(box(10, 10), waiting);
    KeelbaseAlert::dismiss();
    settle();
    EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("waiting"));
}

TEST_F(KeelbaseAlertTest, PhotoBrowserOpensOnTheFirstPhotoOverTheTopScreen) {
    KeelbaseAlert::showPhotoBrowser({"https://example.invalid/a.png", "https://example.invalid/b.png"});
    settle();
    auto browser = std::dynamic_pointer_cast<Keelbase::EXPhotoBrowser>(root->presentedViewController());
    // Stops the test here if nothing was presented or it was another kind of controller, since the
    // cast then gives null and the lines below use it.
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->photos().size(), 2u);
    EXPECT_EQ(browser->currentPageIndex(), 0u);
    EXPECT_EQ(browser->pageLabel()->text(), "1 / 2");
    browser->showNextPhoto();
    browser->showNextPhoto();
    EXPECT_EQ(browser->currentPageIndex(), 1u) << "stops at the last page";

    platform::UIApplication::shared().reset();
    // Only the return of the call matters after the reset; no browser is looked for.
    EXPECT_NO_FATAL_FAILURE(KeelbaseAlert::showPhotoBrowser({"x"}));
}

}  // namespace
