/*
 * Checks that the screen, the window and the views in it turn when a landscape-only controller
 * comes to the front and turn back when it leaves, and that safe areas follow. The fixture puts a
 * navigation controller in a window the size of the main screen; tests push or present the
 * sideways controller, advance the run loop, then read sizes and insets. One test compares the
 * rendered screen with a stored image. The last two check insets and layout guides for views at
 * different places. The main screen is shared by all the tests, so each must leave it in portrait.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/GoldenImage.hpp"

using namespace platform;

namespace {

// A chart-like screen that only works sideways.
class SidewaysScreen : public UIViewController {
public:
    unsigned supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskLandscapeRight; }
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return UIInterfaceOrientation::landscapeRight;
    }
    // Only builds the views; their frames wait for place(), which needs the bounds and the safe
    // area.
    void viewDidLoad() override {
        view()->setBackgroundColor(UIColor::hex(0x101820));
        title = UILabel::create();
        title->setText("BTC/USDT  64,210.50  +2.31%");
        title->setTextColor(UIColor::whiteColor());
        title->setFont(UIFont::boldSystemFontOfSize(18));
        view()->addSubview(title);
        bar = UIView::create();
        bar->setBackgroundColor(UIColor::hex(0x1DB954));
        view()->addSubview(bar);
    }
    void viewWillAppear(bool) override { place(); }
    // Frames are computed once from the current bounds and do not follow a later turn, so this
    // must be called again when the size changes. At 812 by 375 with 44 at both sides and 21 at
    // the bottom, the title starts at x 56 and is 812 - 88 - 24 = 700 wide, and the bar starts at
    // y 375 - 21 - 60 = 294.
    void place() {
        // Laid out from the screen's safe area, as the chart screens are.
        const UIEdgeInsets safe = UIScreen::mainScreen().safeAreaInsets();
        const CGRect b = view()->bounds();
        title->setFrame({safe.left + 12, 12, b.size.width - safe.left - safe.right - 24, 24});
        bar->setFrame(
            {safe.left + 12, b.size.height - safe.bottom - 60, b.size.width - safe.left - safe.right - 24, 48});
    }
    std::shared_ptr<UILabel> title;
    std::shared_ptr<UIView> bar;
};

class InterfaceOrientation : public testing::Test {
protected:
    void SetUp() override {
        // Takes the size from the screen as it is now, so a screen left in landscape by an earlier
        // test would give this one a sideways window.
        window = UIWindow::create(UIScreen::mainScreen().bounds());
        root = UIViewController::create();
        nav = UINavigationController::create(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->resignVisible();
        // Restores portrait even when a failed ASSERT left a test halfway through, with its
        // landscape controller still showing.
        UIScreen::mainScreen().setLandscape(false);
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UINavigationController> nav;
};

}  // namespace

TEST_F(InterfaceOrientation, APushedLandscapeScreenTurnsTheWindowWhileItShows) {
    // The sizes expected below hold only from a portrait start.
    ASSERT_EQ(UIScreen::mainScreen().bounds().size, (CGSize{375, 812}));
    int turns = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(UIDeviceOrientationDidChangeNotification, nullptr,
                                                                 [&](const Notification&) { ++turns; });
    auto chart = std::make_shared<SidewaysScreen>();
    nav->pushViewController(chart, true);
    // Gives the animated push and the turn time to finish before anything is measured.
    RunLoop::advance(1);
    EXPECT_EQ(UIScreen::mainScreen().bounds().size, (CGSize{812, 375}));
    EXPECT_EQ(window->frame(), (CGRect{0, 0, 812, 375}));
    EXPECT_EQ(nav->view()->frame(), (CGRect{0, 0, 812, 375}));
    window->layoutIfNeeded();
    EXPECT_EQ(chart->view()->frame().size, (CGSize{812, 375}));
    const UIEdgeInsets safe = UIScreen::mainScreen().safeAreaInsets();
    // In the order top, left, bottom, right: sideways, the 44 pt at the top has moved to both
    // sides and the bottom inset shrinks from 34 to 21.
    EXPECT_EQ(safe, (UIEdgeInsets{0, 44, 21, 44}));
    EXPECT_EQ(turns, 1);

    nav->popViewControllerAnimated(true);
    RunLoop::advance(1);
    EXPECT_EQ(UIScreen::mainScreen().bounds().size, (CGSize{375, 812}));
    EXPECT_EQ(UIScreen::mainScreen().safeAreaInsets(), (UIEdgeInsets{44, 0, 34, 0}));
    EXPECT_EQ(window->frame(), (CGRect{0, 0, 375, 812}));
    // The count runs on from the push, so each turn posted exactly one notification.
    EXPECT_EQ(turns, 2);
}

TEST_F(InterfaceOrientation, APresentedLandscapeScreenTurnsBackWhenDismissed) {
    auto chart = std::make_shared<SidewaysScreen>();
    chart->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    nav->presentViewController(chart, false);
    RunLoop::advance(1);
    EXPECT_TRUE(UIScreen::mainScreen().isLandscape());
    EXPECT_EQ(chart->view()->frame(), (CGRect{0, 0, 812, 375}));
    chart->dismissViewControllerAnimated(false);
    RunLoop::advance(1);
    EXPECT_FALSE(UIScreen::mainScreen().isLandscape());
}

TEST_F(InterfaceOrientation, LandscapeScreenMatchesItsGoldenImage) {
    auto chart = std::make_shared<SidewaysScreen>();
    chart->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    nav->presentViewController(chart, false);
    RunLoop::advance(1);
    // The frames set in viewWillAppear depend on the bounds at that moment, so they are set again
    // now that the screen has turned.
    chart->place();
    const auto image = UIImage::imageWithData(ScreenRenderer::screenPNG(1));
    ASSERT_TRUE(image);
    // Rendered at one pixel per point, so the pixel size equals the landscape size in points.
    EXPECT_EQ(image->pixelWidth(), 812);
    EXPECT_EQ(image->pixelHeight(), 375);
    testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden",
                                     "landscape_screen");
    // Dismisses the controller and lets the screen turn back before the fixture takes the window
    // down.
    chart->dismissViewControllerAnimated(false);
    RunLoop::advance(1);
}

TEST_F(InterfaceOrientation, SafeAreaInsetsAndGuideFollowTheViewsPlaceAndTheTurn) {
    auto screen = root->view();
    EXPECT_EQ(screen->safeAreaInsets(), (UIEdgeInsets{44, 0, 34, 0}));
    auto middle = UIView::create({0, 300, 375, 100});
    screen->addSubview(middle);
    // It spans y 300 to 400, clear of the top 44 pt and of the bottom 34 that start at 778, so
    // nothing is inset.
    EXPECT_EQ(middle->safeAreaInsets(), (UIEdgeInsets{}));
    auto top = UIView::create({0, 20, 375, 100});
    screen->addSubview(top);
    // An inset is only the part of the view that lies under the unsafe strip: starting at y 20, it
    // has 44 - 20 = 24 pt covered.
    EXPECT_EQ(top->safeAreaInsets(), (UIEdgeInsets{24, 0, 0, 0}));
    EXPECT_EQ(UIView::create({0, 0, 10, 10})->safeAreaInsets(), (UIEdgeInsets{}));  // in no window

    // Content pinned to the guide stays clear of the notch and the home indicator.
    auto content = UIView::create();
    // Without this the view's own frame would be turned into constraints that conflict with the
    // four edges below.
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    screen->addSubview(content);
    const auto& guide = screen->safeAreaLayoutGuide();
    NSLayoutConstraint::activateConstraints({
        content->topAnchor().constraintEqualToAnchor(guide->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(guide->bottomAnchor()),
        content->leadingAnchor().constraintEqualToAnchor(guide->leadingAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(guide->trailingAnchor()),
    });
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (CGRect{0, 44, 375, 812 - 44 - 34}));

    nav->pushViewController(std::make_shared<SidewaysScreen>(), false);
    RunLoop::advance(1);
    nav->popViewControllerAnimated(false);
    RunLoop::advance(1);
    window->layoutIfNeeded();
    // After a turn to landscape and back, the guide must give the portrait frame again, with no
    // constraint touched by the test.
    EXPECT_EQ(content->frame(), (CGRect{0, 44, 375, 812 - 44 - 34}));
}

TEST_F(InterfaceOrientation, AGuideDeepInTheTreeFollowsAnAncestorThatOnlyMoves) {
    // Nothing inside the holder is marked when it moves: the guide still
    // follows the view's new place against the notch at the next layout.
    auto holder = UIView::create({0, 0, 375, 300});
    root->view()->addSubview(holder);
    // Sits at the holder's origin and keeps its own frame throughout, so only the holder's moves
    // can change its guide.
    auto deep = UIView::create({0, 0, 375, 200});
    holder->addSubview(deep);
    auto content = UIView::create();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    deep->addSubview(content);
    const auto& guide = deep->safeAreaLayoutGuide();
    NSLayoutConstraint::activateConstraints({
        content->topAnchor().constraintEqualToAnchor(guide->topAnchor()),
        content->leadingAnchor().constraintEqualToAnchor(guide->leadingAnchor()),
        content->widthAnchor().constraintEqualToConstant(100),
        content->heightAnchor().constraintEqualToConstant(20),
    });
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (CGRect{0, 44, 100, 20}));
    holder->setFrame({0, 30, 375, 300});
    window->layoutIfNeeded();
    // In the deep view's coordinates: with the holder at y 30, only 44 - 30 = 14 pt remain
    // covered.
    EXPECT_EQ(content->frame(), (CGRect{0, 14, 100, 20}));
    holder->setFrame({0, 100, 375, 300});
    window->layoutIfNeeded();
    // At y 100 the view is wholly below the strip; the inset stops at 0 and does not become 44 -
    // 100 = -56.
    EXPECT_EQ(content->frame(), (CGRect{0, 0, 100, 20}));
}
