/*
 * Checks the three-page guide from its layout up to the moment it gives way to the main root. Most
 * tests put a guide in a real window and send it touches, then read the scroll offset, page dots
 * and buttons that result. The hand-over tests add an AppDelegate, whose answer to a posted
 * notification replaces the window's root controller and records that the guide was seen. Screen
 * size, user defaults, notification center and application are shared by the whole process, so
 * tests that change them reset or restore what the next steps depend on.
 */
#include "tradehall/shell/guide/DMGuideViewController.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/guide/GuidePageControl.hpp"
#include "tradehall/shell/guide/GuideView.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

using platform::CGPoint;
using platform::CGRect;
using Phase = platform::UITouch::Phase;

// The safe-area insets come from the application's windows, so the window
// is up before anything is laid out, as it is when the program runs.
std::shared_ptr<platform::UIWindow> shownWindow() {
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    window->makeKeyAndVisible();
    return window;
}

// Gives each test a fresh guide as the root of a visible window, so drags travel through the
// window as a finger's would.
class GuideTest : public testing::Test {
protected:
    void SetUp() override {
        window = shownWindow();
        guide = DMGuideViewController::create();
        window->setRootViewController(guide);
    }

    // A slow finger drag across the middle of the screen, then time to settle.
    void swipe(platform::CGFloat fromX, platform::CGFloat toX) {
        // The height stays the same for the whole drag, so the movement is purely horizontal.
        const platform::CGFloat y = 400;
        window->sendTouch(Phase::began, {fromX, y});
        // Ten moves over half a second. From 330 to 40 each one covers 29 points, so the first
        // lands at 301 and the last at 40. The total of 290 is well over half of a 375-point page.
        for (int i = 1; i <= 10; ++i) {
            platform::RunLoop::advance(0.05);
            window->sendTouch(Phase::moved, {fromX + (toX - fromX) * i / 10, y});
        }
        window->sendTouch(Phase::ended, {toX, y});
        // The offset is still moving when the finger lifts, so time must pass before a test reads
        // the page.
        platform::RunLoop::advance(1);
    }
    // A finger going left brings in the page on the right, so the offset grows; swipeRight() does
    // the reverse.
    void swipeLeft() { swipe(330, 40); }
    void swipeRight() { swipe(40, 330); }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<DMGuideViewController> guide;
};

TEST_F(GuideTest, SwipingToTheLastPageShowsNextButtonAndBackHidesItAgain) {
    auto& scroll = *guide->mScrollView();
    auto& next = *guide->mNextButton();
    auto& dots = *guide->pageControl();
    EXPECT_TRUE(next.isHidden());
    EXPECT_FALSE(dots.isHidden());
    EXPECT_EQ(dots.currentPage(), 0);

    struct Step {
        bool forward;
        platform::CGFloat offset;
        int page;
        bool lastPage;
    };
    // The steps share one guide and each starts where the last one ended, so their order matters.
    // The offset is the page number times 375, which gives 375, 750, 750, 375 and 0.
    const std::vector<Step> steps{
        {true, 375, 1, false},  {true, 750, 2, true}, {true, 750, 2, true},  // no page past the last one
        {false, 375, 1, false}, {false, 0, 0, false},
    };
    for (const auto& s : steps) {
        s.forward ? swipeLeft() : swipeRight();
        SCOPED_TRACE(s.page);
        EXPECT_EQ(scroll.contentOffset(), (CGPoint{s.offset, 0}));
        EXPECT_EQ(dots.currentPage(), s.page);
        // The button and the dots trade places: on page 2 the button shows and the dots are
        // hidden, on pages 0 and 1 it is the other way round.
        EXPECT_EQ(next.isHidden(), !s.lastPage);
        EXPECT_EQ(dots.isHidden(), s.lastPage);
    }
}

TEST_F(GuideTest, ScreenHoldsThreeSideBySidePagesUnderTheControls) {
    auto root = guide->view();
    // Later subviews are drawn above earlier ones and get touches first, so the scroll view has to
    // come before the three controls.
    ASSERT_EQ(root->subviews().size(), 4u);
    EXPECT_EQ(root->subviews()[0], guide->mScrollView());
    EXPECT_EQ(root->subviews()[1], guide->mNextButton());
    EXPECT_EQ(root->subviews()[2], guide->mCancleButton());
    EXPECT_EQ(root->subviews()[3], guide->pageControl());
    EXPECT_TRUE(guide->prefersStatusBarHidden());

    auto& scroll = *guide->mScrollView();
    EXPECT_EQ(scroll.frame(), (CGRect{0, 0, 375, 812}));
    // Three pages of 375 make 1125, and a height of 0 leaves nothing to scroll vertically.
    EXPECT_EQ(scroll.contentSize(), (platform::CGSize{1125, 0}));
    EXPECT_TRUE(scroll.isPagingEnabled());
    EXPECT_FALSE(scroll.bounces);

    struct Expected {
        const char* title;
        const char* subtitle;
    };
    const std::vector<Expected> pages{
        {"行情洞察", "更多数据支持 洞察主力意图"},
        {"资产保障", "多重风险管控 交易更安全"},
        {"一击必中", "一键跟单、超级杠杆、一站式平台"},
    };
    // A wrong count ends the test here, before the loop indexes both lists together.
    ASSERT_EQ(guide->guides.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        auto& page = *guide->guides[i];
        EXPECT_EQ(page.superview(), guide->mScrollView());
        // Page i starts at 375 times i, so the third is at 750. Each page is as tall as the screen
        // but moved up by 50 points.
        EXPECT_EQ(page.frame(), (CGRect{375.0 * double(i), -50, 375, 812}));
        EXPECT_EQ(page.titleLabel()->text(), pages[i].title);
        EXPECT_EQ(page.subtitleLabel()->text(), pages[i].subtitle);
        // The artwork ships with the program.
        EXPECT_EQ(page.image->size(), (platform::CGSize{375, 298}));
    }

    auto& next = *guide->mNextButton();
    // (375 - 60) / 2 gives 157.5, and the vertical sum gives 688, so the button ends 64 points
    // above the bottom of the screen.
    EXPECT_EQ(next.frame(), (CGRect{157.5, 812 - 34 - 30 - 60, 60, 60}));
    ASSERT_TRUE(next.imageForState(platform::UIControlStateNormal));
    EXPECT_FALSE(next.imageForState(platform::UIControlStateNormal)->isEmpty());
    // Both sit on the same spot, which is why only one of them may be visible at a time.
    EXPECT_EQ(guide->pageControl()->center(), next.center());
    EXPECT_EQ(guide->pageControl()->numberOfPages(), 3);
    EXPECT_EQ(guide->mCancleButton()->titleForState(platform::UIControlStateNormal), "跳过");
}

// The skip button keeps 15 points from the right edge of any screen width.
TEST(GuideLayoutTest, SkipButtonSitsAtTheTopRightOfTheScreen) {
    auto& screen = platform::UIScreen::mainScreen();
    // The main screen is shared with the other tests, which expect its usual size, so it is put
    // back at the end.
    const auto saved = screen.bounds().size;
    struct Case {
        platform::CGFloat width;
        platform::CGFloat x;
    };
    // Nothing reads this window, but it must stay up during the loop because the guides take their
    // insets from it.
    auto window = shownWindow();
    // The button is 70 wide, so 375 - 15 - 70 gives 290 and 414 - 15 - 70 gives 329.
    for (const auto& c : {Case{375, 290}, Case{414, 329}}) {
        screen.setSize({c.width, 812});
        // Created after the size change, so that each guide is laid out for its own width.
        auto guide = DMGuideViewController::create();
        EXPECT_EQ(guide->view()->bounds().size.width, c.width);
        EXPECT_EQ(guide->mCancleButton()->frame(), (CGRect{c.x, 44, 70, 28})) << c.width;
        // The last of three pages starts two widths in, at 750 or 828.
        EXPECT_EQ(guide->guides.back()->frame().origin.x, 2 * c.width);
    }
    screen.setSize(saved);
}

TEST(GuideViewTest, MissingPartsBecomeEmptyAndTheTextStacksUnderThePicture) {
    // Absent texts turn into empty strings and a null picture into an image object that exists but
    // is empty, so code that reads the image gets an object and not null.
    auto empty = GuideView::create(std::nullopt, std::nullopt, nullptr);
    EXPECT_EQ(empty->title, "");
    EXPECT_EQ(empty->subtitle, "");
    ASSERT_TRUE(empty->image);
    EXPECT_TRUE(empty->image->isEmpty());

    auto window = shownWindow();
    auto shortPage = GuideView::create("Market", "Short", platform::UIImage::imageNamed("guide_market"));
    EXPECT_EQ(shortPage->bounds(), (CGRect{0, 0, 375, 812}));
    // The picture runs from 180 down to 478, and the texts below are placed from its lower edge.
    EXPECT_EQ(shortPage->imageView()->frame(), (CGRect{0, 44 + 136, 375, 298}));
    EXPECT_EQ(shortPage->imageView()->image(), shortPage->image);

    const auto title = shortPage->titleLabel()->frame();
    // 478 + 68 puts the title at 546. A width of 345 leaves 15 points on either side of a
    // 375-point page.
    EXPECT_EQ(title.origin, (CGPoint{15, 44 + 136 + 298 + 68}));
    EXPECT_EQ(title.size.width, 345);
    EXPECT_GT(title.size.height, 0);
    const auto subtitle = shortPage->subtitleLabel()->frame();
    // Built from the measured title height, so the check holds whatever height the font gives the
    // title.
    EXPECT_EQ(subtitle.origin, (CGPoint{15, title.origin.y + title.size.height + 20}));
    EXPECT_EQ(subtitle.size.width, 345);

    // A subtitle too long for one line gets the height of all its lines.
    const std::string longLine =
        "More data to read the market, more risk controls to keep assets safe, and one platform for all of it";
    auto longPage = GuideView::create("Market", longLine, nullptr);
    // Two lines or more are expected; the factor 1.9 also accepts a label slightly shorter than
    // twice the single-line height.
    EXPECT_GE(longPage->subtitleLabel()->frame().size.height, 1.9 * subtitle.size.height);
}

// Both buttons hand over through the notification; the delegate answers by
// installing the main root and noting that the guide was seen.
TEST(GuideHandOverTest, EitherButtonInstallsTheMainRoot) {
    struct Case {
        const char* name;
        bool lastPage;
    };
    // The skip button is tried on the first page and the next button on the last, the only page
    // that shows it.
    for (const auto& c : {Case{"skip", false}, Case{"next", true}}) {
        SCOPED_TRACE(c.name);
        // The standard defaults outlive a round, and the skip round ends with this flag set, so
        // without the removal the next round would fail its check for false.
        platform::UserDefaults::standard().removeObject("isGuideLoaded");
        auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        auto delegate = AppDelegate::create(window, testsupport::quietServices());
        delegate->goGuideViewController();
        auto guide = std::dynamic_pointer_cast<DMGuideViewController>(window->rootViewController());
        ASSERT_TRUE(guide);
        EXPECT_TRUE(window->isKeyWindow());
        EXPECT_FALSE(platform::UserDefaults::standard().boolean("isGuideLoaded"));

        int posts = 0;
        // A second observer beside the delegate counts the posts, so a tap that posted twice would
        // be noticed even if the root came out right.
        auto token = platform::NotificationCenter::defaultCenter().addObserver(
            AppNotification::goHomeViewController, nullptr, [&](const platform::Notification& note) {
                EXPECT_EQ(note.object, nullptr);
                ++posts;
            });
        if (c.lastPage) {
            // Moving the offset in code involves no finger, so no deceleration ends by itself. The
            // test reports the end by hand, which lets the guide move to page 2 and show the next
            // button before it is tapped.
            guide->mScrollView()->setContentOffset({750, 0});
            guide->scrollViewDidEndDecelerating(*guide->mScrollView());
        }
        auto button = c.lastPage ? guide->mNextButton() : guide->mCancleButton();
        // Passing null as the target view converts the button's centre to window coordinates,
        // which is what tap() needs.
        const auto centre =
            button->convertPointToView({button->bounds().size.width / 2, button->bounds().size.height / 2}, nullptr);
        window->tap(centre);

        EXPECT_EQ(posts, 1);
        auto nav = std::dynamic_pointer_cast<NavController>(window->rootViewController());
        ASSERT_TRUE(nav);
        // The installed root must be the very controller that the delegate keeps, not an equal
        // second one.
        EXPECT_EQ(nav, delegate->navController);
        EXPECT_TRUE(nav->isNavigationBarHidden());
        ASSERT_EQ(nav->viewControllers().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front()));
        EXPECT_TRUE(platform::UserDefaults::standard().boolean("isGuideLoaded"));
        EXPECT_EQ(themetest::rgba(window->backgroundColor()), themetest::rgba(Keelbase::ThemeView::bg()));
        // Clears the shared application state before the next round brings its own window and
        // delegate.
        platform::UIApplication::shared().reset();
    }
}

TEST(GuideHandOverTest, AGoneDelegateNoLongerAnswers) {
    auto& center = platform::NotificationCenter::defaultCenter();
    // The center is shared, so the test compares against the count it started with and not against
    // zero.
    const auto before = center.observerCount(AppNotification::goHomeViewController);
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto delegate = AppDelegate::create(window, testsupport::quietServices());
    EXPECT_EQ(center.observerCount(AppNotification::goHomeViewController), before + 1);
    delegate->goGuideViewController();
    // This drops the test's only reference. The count can fall back only if neither the window nor
    // the guide keeps the delegate alive and its observer is removed with it.
    delegate.reset();
    EXPECT_EQ(center.observerCount(AppNotification::goHomeViewController), before);

    center.post(AppNotification::goHomeViewController);
    // With the delegate gone the post changes nothing, so the guide is still the root.
    EXPECT_TRUE(std::dynamic_pointer_cast<DMGuideViewController>(window->rootViewController()));
    EXPECT_FALSE(platform::UserDefaults::standard().boolean("isGuideLoaded"));
}

class GuideGoldenTest : public themetest::ThemeFixture {};

TEST_F(GuideGoldenTest, FirstPageInTheDayThemeMatchesItsGoldenImage) {
    // The theme is switched on before the window and guide exist, so they are built with the day
    // colours.
    Keelbase::EXTheme::light().active();
    auto window = shownWindow();
    auto guide = DMGuideViewController::create();
    window->setRootViewController(guide);
    // Layout is forced here so that the drawing below shows the views in their final places.
    window->layoutIfNeeded();

    const CGRect b = window->bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {1, false});
    const auto image = renderer.image([&](platform::CGContext&) { window->drawViewHierarchyInRect(b, true); });
    // The golden folder is looked up beside this source file through __FILE__.
    testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden",
                                     "guide_first_page_day");
}

}  // namespace
}  // namespace Tradehall
