/*
 * Checks the short message and the waiting spinner that are laid over a view, and how the two
 * behave when both are wanted at once. Each has an overlay and a tag of its own, found by
 * findMessage and findIndicator, so hiding the spinner leaves a message alone. Forms that take a
 * host act on it directly; those without one wait for a later run loop turn and use the key window
 * or the top screen. Tests move the run loop's time forward by hand and look at the overlays
 * before and after each deadline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::findIndicator;
using progresshud::ProgressHUD;
using progresshud::ProgressHUDMode;

namespace {

// The overlay's hide animation; removal comes when it ends.
constexpr double kHideAnimation = 0.3;
// A message counts as gone when its time is up and the hide animation has ended too, because the
// overlay stays in the host during the animation.
constexpr double kGone = Keelbase::kToastDuration + kHideAnimation;

// The window is not made key here. The tests of the forms without a host depend on that for their
// first half, and make it key themselves.
struct ToastFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    UIViewPtr host = UIView::create({0, 0, 375, 600});
    void SetUp() override { window->addSubview(host); }

    // The message's overlay and the spinner's: two, never one.
    std::shared_ptr<ProgressHUD> overlay() const { return Keelbase::findMessage(*host); }
    std::shared_ptr<ProgressHUD> spinnerOverlay() const { return findIndicator(*host); }
    bool showsSpinner() const {
        auto hud = spinnerOverlay();
        // A spinner is an overlay in custom view mode whose custom view is an activity indicator.
        // Mode alone would also accept an overlay with some other view.
        return hud && hud->mode() == ProgressHUDMode::customView &&
               std::dynamic_pointer_cast<UIActivityIndicatorView>(hud->customView());
    }
    bool showsText(const std::string& text) const {
        auto hud = overlay();
        return hud && hud->mode() == ProgressHUDMode::text && hud->label()->text() == text;
    }
};

}  // namespace

TEST_F(ToastFixture, OverlayCarriesTheKitSettings) {
    Keelbase::makeToast(*host, "hello");
    auto hud = overlay();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->tag(), Keelbase::kMessageIndicatorTag);
    EXPECT_EQ(hud->bezelView()->style(), progresshud::ProgressHUDBackgroundStyle::solidColor);
    EXPECT_EQ(*hud->bezelView()->backgroundColor(), *UIColor::colorWithWhite(0, 0.7));
    EXPECT_DOUBLE_EQ(hud->bezelView()->cornerRadius(), 5);
    EXPECT_EQ(hud->animationType, progresshud::ProgressHUDAnimation::zoom);
    EXPECT_TRUE(hud->removeFromSuperViewOnHide);
    EXPECT_DOUBLE_EQ(hud->horizontalMargin(), 16);
    EXPECT_DOUBLE_EQ(hud->verticalMargin(), 12);
    EXPECT_DOUBLE_EQ(hud->offset().y, 0);
    EXPECT_EQ(host->subviews().back(), hud);
    const auto& label = *hud->label();
    EXPECT_EQ(label.font()->pointSize(), 16);
    EXPECT_EQ(*label.textColor(), *UIColor::whiteColor());
    EXPECT_EQ(label.numberOfLines(), 0);

    // The message is still up, so the spinner must be put below it. The checks after this hold the
    // earlier message overlay against the last subview, which is the one in front.
    Keelbase::makeLoading(*host);
    ASSERT_TRUE(showsSpinner());
    auto spinner = std::static_pointer_cast<UIActivityIndicatorView>(spinnerOverlay()->customView());
    EXPECT_EQ(spinner->style(), UIActivityIndicatorViewStyle::whiteLarge);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_TRUE(spinner->hidesWhenStopped());
    EXPECT_EQ(spinnerOverlay()->tag(), Keelbase::kSpinnerIndicatorTag);
    EXPECT_TRUE(showsText("hello")) << "the spinner took the message's overlay";
    EXPECT_EQ(host->subviews().back(), hud) << "the spinner lies over the message";
}

// The word is what the host's spinner waited for: the spinner goes, the
// word comes in an overlay of its own and lives out its time.
TEST_F(ToastFixture, ToastOverASpinnerEndsItAndShowsInItsOwnOverlay) {
    Keelbase::makeLoading(*host);
    // Held on to, so that the overlay can still be asked for its superview after the host has let
    // it go.
    auto spinner = spinnerOverlay();
    // A spinner has no time limit, so it is still there for the message to replace after five
    // seconds.
    RunLoop::advance(5);
    Keelbase::makeToast(*host, "done");
    ASSERT_TRUE(overlay());
    EXPECT_NE(overlay(), spinner);
    EXPECT_TRUE(showsText("done"));
    RunLoop::advance(kHideAnimation + 0.05);
    EXPECT_EQ(spinner->superview(), nullptr);
    // Requests often hide their spinner after the message has already replaced it. That late call
    // finds no spinner and must not cut the message short.
    Keelbase::hideProgressHUD(*host, false);  // the request's own hide, late
    // So far 0.35 has passed, so this stops 0.05 before the message is due to go. The step of 0.1
    // after the check ends 0.05 past that moment.
    RunLoop::advance(kGone - kHideAnimation - 0.1);
    EXPECT_TRUE(showsText("done"));
    RunLoop::advance(0.1);  // animations end on a display frame
    EXPECT_FALSE(overlay());
}

// A spinner shown while a toast is up goes under it; neither ends the other.
TEST_F(ToastFixture, SpinnerDuringAToastLiesUnderItAndLeavesItsTime) {
    Keelbase::makeToast(*host, "note");
    RunLoop::advance(1);
    Keelbase::makeLoading(*host);
    ASSERT_TRUE(showsSpinner());
    EXPECT_EQ(host->subviews().back(), overlay()) << "the spinner covers the word";
    EXPECT_TRUE(showsText("note"));
    // One second has gone already, so this lands 0.05 after the message's own end: the spinner
    // neither shortened nor lengthened it.
    RunLoop::advance(kGone - 1 + 0.05);
    EXPECT_FALSE(overlay());
    RunLoop::advance(10);
    EXPECT_TRUE(showsSpinner());
    Keelbase::hideProgressHUD(*host, true);
    RunLoop::advance(1);
    EXPECT_FALSE(spinnerOverlay());
}

// Each completion runs two seconds after its own call, whatever happened to its message.
TEST_F(ToastFixture, CompletionsRunTwoSecondsAfterTheirOwnCall) {
    struct Event {
        // Seconds from the start of the case. Events have to be listed in rising order, since the
        // loop takes them one after the other.
        double at;
        enum { toast, hideNow, hideAnimated, spinner } what;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<double> completionsAt;
        double removedAt;  // 0: still there at the end
    };
    const std::vector<Case> cases = {
        {"one toast", {{0, Event::toast}}, {2.0}, kGone},
        {"second toast restarts the hide", {{0, Event::toast}, {1.5, Event::toast}}, {2.0, 3.5}, 1.5 + kGone},
        // Hiding the host's spinner leaves its message alone.
        {"spinner hidden at once right after", {{0, Event::toast}, {0.1, Event::hideNow}}, {2.0}, kGone},
        {"spinner hidden animated right after", {{0, Event::toast}, {0.1, Event::hideAnimated}}, {2.0}, kGone},
        {"spinner shown while it is up", {{0, Event::toast}, {1, Event::spinner}}, {2.0}, kGone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunLoop::reset();
        const double start = RunLoop::now();
        std::vector<double> completions;
        double removed = 0;
        std::size_t next = 0;
        int calls = 0;
        // Eight seconds reach well past the last deadline of the table, the removal after the
        // toast at 1.5.
        for (double t = 0; t < 8; t += 0.05) {
            // The small margin is for rounding: 0.05 added up many times may end a hair beside 1.5
            // and would start the event a step late.
            while (next < c.events.size() && c.events[next].at <= t + 1e-9) {
                switch (c.events[next].what) {
                    case Event::toast:
                        Keelbase::makeToast(*host, "m" + std::to_string(calls++),
                                            [&] { completions.push_back(RunLoop::now() - start); });
                        break;
                    case Event::hideNow:
                        Keelbase::hideProgressHUD(*host, false);
                        break;
                    case Event::hideAnimated:
                        Keelbase::hideProgressHUD(*host, true);
                        break;
                    case Event::spinner:
                        Keelbase::makeLoading(*host);
                        break;
                }
                ++next;
            }
            // Zero stands for not seen yet, so the first moment without an overlay is kept.
            // Waiting for the first event stops the empty host at the start from counting as a
            // removal.
            if (!removed && next > 0 && !overlay()) removed = RunLoop::now() - start;
            RunLoop::advance(0.05);
        }
        ASSERT_EQ(completions.size(), c.completionsAt.size());
        for (std::size_t i = 0; i < completions.size(); ++i) EXPECT_NEAR(completions[i], c.completionsAt[i], 1e-6);
        if (c.removedAt == 0) {
            EXPECT_TRUE(overlay());
        } else {
            // Seen gone at the first look after it went.
            EXPECT_GE(removed, c.removedAt - 1e-6);
            // The overlay is looked at once per step, so its end may be noticed up to 0.05 late;
            // the rest is for rounding.
            EXPECT_LE(removed, c.removedAt + 0.051);
        }
        // The last kind of case leaves its spinner running. Hidden at once, it is out of the host
        // before another case starts.
        Keelbase::hideProgressHUD(*host, false);
    }
}

TEST_F(ToastFixture, LongMessageWrapsOverAsManyLinesAsItNeeds) {
    Keelbase::makeToast(*host, "short");
    window->layoutIfNeeded();
    // The height of one line, measured on screen, is the yardstick for the long text, so no line
    // height is written into the test.
    const CGFloat oneLine = overlay()->label()->frame().size.height;
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word ";
    Keelbase::makeToast(*host, text);
    window->layoutIfNeeded();
    const CGRect label = overlay()->label()->frame();
    EXPECT_GT(label.size.height, 3 * oneLine);
    // Leaves out four margins of 16 from the host's 375, so the text may be at most 311 wide.
    EXPECT_LE(label.size.width, 375 - 4 * 16);
}

TEST_F(ToastFixture, TaggedViewOfAnotherKindIsNoOverlay) {
    auto foreign = UIView::create();
    // The tag alone doesn't make an overlay: the lookup also goes by type. A plain view with the
    // same number is passed over, and makeLoading adds an overlay beside it instead of taking it
    // for one.
    foreign->setTag(Keelbase::kSpinnerIndicatorTag);
    host->addSubview(foreign);
    EXPECT_FALSE(findIndicator(*host));
    Keelbase::hideProgressHUD(*host, false);  // nothing to hide
    Keelbase::makeLoading(*host);
    EXPECT_EQ(host->subviews().size(), 2u);
    ASSERT_TRUE(findIndicator(*host)) << "the overlay after the foreign view is found";
    EXPECT_NE(std::static_pointer_cast<UIView>(findIndicator(*host)), foreign);
}

TEST_F(ToastFixture, KeyWindowFormsRunOnALaterTurnAndNeedAKeyWindow) {
    bool completed = false;
    Keelbase::makeToast("queued", [&] { completed = true; });
    // Long enough for a queued call to run and for a completion to follow. A message with nowhere
    // to go is dropped together with its completion, so callers can't count on the completion to
    // carry on their work.
    RunLoop::advance(5);  // no key window: nothing, not even the completion
    EXPECT_FALSE(completed);

    window->makeKeyAndVisible();
    Keelbase::makeLoading();
    // The call has only been queued. The overlay is there after the next turn, though it may still
    // be waiting out its grace unseen.
    EXPECT_FALSE(findIndicator(*window));
    RunLoop::runPending();
    ASSERT_TRUE(findIndicator(*window));
    Keelbase::makeToast("queued", [&] { completed = true; });
    RunLoop::runPending();
    ASSERT_TRUE(Keelbase::findMessage(*window));
    EXPECT_EQ(Keelbase::findMessage(*window)->label()->text(), "queued");
    Keelbase::hideProgressHUD();
    RunLoop::advance(1);
    EXPECT_FALSE(findIndicator(*window));
    EXPECT_TRUE(Keelbase::findMessage(*window)) << "hiding the spinner took the word";
    // With the second above this makes 2.5, past the two seconds of the completion.
    RunLoop::advance(1.5);
    EXPECT_TRUE(completed);
}

TEST_F(ToastFixture, ToastClassUsesTheTopScreensViewOnALaterTurn) {
    bool completed = false;
    Keelbase::EXToast::makeToast("lost", [&] { completed = true; });
    RunLoop::advance(5);  // no top screen: nothing, not even the completion
    EXPECT_FALSE(completed);

    auto root = std::make_shared<UIViewController>();
    // These forms need a screen as well as a key window, since they draw in the view of the top
    // view controller.
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    const auto& screen = *root->view();
    Keelbase::EXToast::makeLoading();
    EXPECT_FALSE(findIndicator(screen));
    RunLoop::runPending();
    ASSERT_TRUE(findIndicator(screen));
    EXPECT_EQ(findIndicator(screen)->mode(), ProgressHUDMode::customView);

    Keelbase::EXToast::makeToast("saved", [&] { completed = true; });
    RunLoop::runPending();
    ASSERT_TRUE(Keelbase::findMessage(screen));
    EXPECT_EQ(Keelbase::findMessage(screen)->label()->text(), "saved");
    Keelbase::EXToast::hideProgressHUD(false);
    RunLoop::runPending();
    EXPECT_FALSE(findIndicator(screen));
    EXPECT_TRUE(Keelbase::findMessage(screen)) << "hiding the spinner took the word";
    EXPECT_FALSE(completed);
    // The message appeared in an earlier turn, with no time moved on since, so its full duration
    // brings the completion exactly due.
    RunLoop::advance(Keelbase::kToastDuration);
    EXPECT_TRUE(completed);
}

// A queued spinner waits out its grace: a wait that ends within it shows
// none at any moment, one that lasts longer shows from the grace on, and a
// spinner already up stays up for the next wait.
TEST_F(ToastFixture, QueuedSpinnersShowOnlyForWaitsLongerThanTheirGrace) {
    auto root = std::make_shared<UIViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    struct Form {
        const char* name;
        void (*show)();
        void (*hide)();
        // Gives the view in which this form shows its spinner. The entries are plain function
        // pointers and can't capture anything, so fixture and screen are handed in.
        UIView* (*on)(ToastFixture&, UIViewController&);
    };
    const Form forms[] = {
        {"the top screen's", [] { Keelbase::EXToast::makeLoading(); },
         [] { Keelbase::EXToast::hideProgressHUD(true); },
         [](ToastFixture&, UIViewController& screen) { return screen.view().get(); }},
        {"the window's", [] { Keelbase::makeLoading(); }, [] { Keelbase::hideProgressHUD(); },
         [](ToastFixture& t, UIViewController&) { return static_cast<UIView*>(t.window.get()); }},
        {"a request's waiting", [] { Keelbase::showWaiting(); }, [] { Keelbase::hideWaiting(); },
         [](ToastFixture&, UIViewController& screen) { return screen.view().get(); }},
    };
    // Being found is not enough: during the grace the overlay may already be in the host but
    // hidden. Seen means neither hidden nor fully transparent.
    const auto visible = [](const UIView& host) {
        auto hud = findIndicator(host);
        return hud && !hud->isHidden() && hud->alpha() > 0;
    };
    const double grace = Keelbase::kRequestSpinnerGrace;
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        UIView& host = *form.on(*this, *root);
        // Answered within the grace: never a spinner.
        form.show();
        bool everSeen = false;
        // Looks every 0.02 and stops short of the grace, so the hide below still comes in time.
        for (double t = 0; t < grace - 0.06; t += 0.02) {
            RunLoop::advance(0.02);
            everSeen = everSeen || visible(host);
        }
        form.hide();
        // The looking goes on for a second after the hide, beyond the moment the grace would have
        // ended. A hide that left the delayed show pending would let the spinner flash up here.
        for (double t = 0; t < 1; t += 0.02) {
            RunLoop::advance(0.02);
            everSeen = everSeen || visible(host);
        }
        EXPECT_FALSE(everSeen) << "a quick reply flashed a spinner";
        EXPECT_FALSE(findIndicator(host));
        // A longer wait: hidden until the grace ends, shown after it.
        form.show();
        // Together the two steps look 0.05 before and 0.05 after the end of the grace.
        RunLoop::advance(grace - 0.05);
        EXPECT_FALSE(visible(host));
        RunLoop::advance(0.1);
        EXPECT_TRUE(visible(host)) << "a long wait showed no spinner";
        // The next wait, begun while it is up, keeps it up.
        form.show();
        // Runs what is queued without moving on by a whole grace, so a spinner that was taken down
        // and made to wait again would be missed here.
        RunLoop::runPending();
        EXPECT_TRUE(visible(host));
        // One hide for each of the two shows. The second that follows leaves time for the hide
        // animation, so the next form starts with no spinner on its host.
        form.hide();
        form.hide();
        RunLoop::advance(1);
        EXPECT_FALSE(findIndicator(host));
    }
}
