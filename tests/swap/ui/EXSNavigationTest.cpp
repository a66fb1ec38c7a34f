/*
 * Drives a navigation bar inside a real window and navigation stack, checking its right-hand
 * buttons, its height in the two title layouts and what its back button does. The fixture pushes a
 * presenter screen over a root controller, and each test then builds a bar that attaches itself to
 * that screen's view. Layout is deferred, so frames are read only after layoutIfNeeded. Height
 * changes come back through the screen's plugin methods, and taps and back presses through
 * callbacks on the bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSNavigation.hpp"

namespace {

using Swap::EXSNavigation;
using Swap::EXSNavType;

// Presenter that hands out its bar and logs the heights it is told. The listens switch lets a test
// turn the reports off while the bar is in use.
struct KlineScreen : platform::UIViewController, Swap::EXSNavigationPlugin {
    std::shared_ptr<EXSNavigation> bar;
    bool listens = true;
    std::vector<double> heights;
    std::shared_ptr<EXSNavigation> navigation() override { return bar; }
    bool listensToLargeTitleHeight() const override { return listens; }
    void largeTitleValueChangedWithHeight(platform::CGFloat height) override { heights.push_back(height); }
};

class NavigationBarTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        root = std::make_shared<platform::UIViewController>();
        // A root lies under the pushed screen so that leaving has somewhere to go: the stack holds
        // two controllers before a pop and one after it.
        navigation = platform::UINavigationController::create(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen = std::make_shared<KlineScreen>();
        navigation->pushViewController(screen, false);
        platform::RunLoop::advance(1);
    }
    void TearDown() override { window->resignVisible(); }
    // The bar is stored on the screen because navigation() returns it from there. A null scroll
    // view gives a bar without scroll-driven titles.
    std::shared_ptr<EXSNavigation> makeBar(std::shared_ptr<platform::UIScrollView> scroll, bool customBack) {
        screen->bar = EXSNavigation::create(0, "", 16, Keelbase::ThemeLabel::colorLite(), std::move(scroll), screen,
                                            true, customBack);
        window->layoutIfNeeded();
        return screen->bar;
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<KlineScreen> screen;
};

TEST_F(NavigationBarTest, TextItemsReadInOrderAgainstTheRightEdge) {
    auto bar = makeBar(nullptr, true);
    EXPECT_EQ(bar->superview(), screen->view());
    EXPECT_EQ(bar->frame().height(), Swap::EXSNavCustomView::standardHeight());
    std::vector<int> taps;
    bar->rightItemCallback = [&](int index) { taps.push_back(index); };
    bar->configRightItems({"A", "B"}, false, Keelbase::ThemeLabel::colorMedium());
    window->layoutIfNeeded();
    ASSERT_EQ(bar->rightItems.size(), 2u);
    // rightItems runs from the right edge inwards, the reverse of the titles passed in: index 0 is
    // "B" with tag 1, index 1 is "A" with tag 0. The tag, not the array position, is what the
    // callback receives.
    const auto& b = bar->rightItems[0];
    const auto& a = bar->rightItems[1];
    EXPECT_EQ(b->tag(), 1);
    EXPECT_EQ(a->tag(), 0);
    EXPECT_EQ(375 - b->frame().maxX(), 12);
    EXPECT_EQ(a->frame().maxX(), b->frame().minX());
    EXPECT_EQ(a->frame().height(), 38);
    a->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(taps, std::vector<int>{0});

    // A second call takes the first call's buttons off the bar.
    const auto old = bar->rightItems;
    bar->configRightItems({"public_instructions", "public_favorites"}, true, Keelbase::ThemeLabel::colorMedium());
    for (const auto& button : old) EXPECT_FALSE(button->superview());
    window->layoutIfNeeded();
    EXPECT_EQ(bar->rightItems[0]->frame().width(), 28);
}

TEST_F(NavigationBarTest, ThePresenterHearsTheHeightOfEachTitleLayout) {
    auto scroll = platform::UIScrollView::create({0, 0, 375, 600});
    scroll->setContentSize({375, 3000});
    auto bar = makeBar(scroll, true);
    const double standard = Swap::EXSNavCustomView::standardHeight();
    // Creating the bar with a scroll view already reports one height, before any scrolling.
    EXPECT_EQ(screen->heights, std::vector<double>{standard});
    // One point either side of zero is enough to switch: -1 gives the tall list layout, 62 above
    // standard, and 1 gives the compact listtitle.
    scroll->setContentOffset({0, -1});
    EXPECT_EQ(bar->navtype(), EXSNavType::list);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->frame().height(), standard + 62);
    scroll->setContentOffset({0, 1});
    EXPECT_EQ(bar->navtype(), EXSNavType::listtitle);
    EXPECT_EQ(screen->heights, (std::vector<double>{standard, standard + 62, standard}));

    // The switch is consulted at each change, not just at creation: going back to list would add a
    // fourth height, yet the count stays at 3.
    screen->listens = false;
    bar->setNavtype(EXSNavType::list);
    EXPECT_EQ(screen->heights.size(), 3u);
}

TEST_F(NavigationBarTest, CustomBackStaysAndOtherwiseLeaves) {
    auto bar = makeBar(nullptr, true);
    int custom = 0;
    bar->customBackCallback = [&] { ++custom; };
    bar->clickPopBtn();
    // Time passes before the checks so that a delayed pop would show up here too.
    platform::RunLoop::advance(1);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(bar->superview(), screen->view());
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    bar->customBack = false;
    bar->clickPopBtn();
    platform::RunLoop::advance(1);
    // The fixture still holds the screen, so the missing superview means the bar was taken off it.
    EXPECT_FALSE(bar->superview());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
