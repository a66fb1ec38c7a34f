/*
 * Runs the EXNavigation bar inside a real NavController stack and checks that it follows its list,
 * its right items, its back button and an embedded search view. ListScreen supplies the list and
 * records the heights the bar reports, so a scroll offset goes in at one end and a bar type, a
 * frame and a height come out at the other. The screen has to be pushed and laid out before frames
 * mean anything, which the fixture's helper does for every test.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class ListScreen : public BaseVC, public NavigationPlugin {
public:
    explicit ListScreen(bool customBack = false) : customBack_(customBack) {}
    // Made on the first call and then reused. It cannot be made in the constructor, because
    // shared_from_this works only once a shared_ptr owns the screen.
    std::shared_ptr<EXNavigation> navigation() override {
        if (!navigation_)
            navigation_ =
                EXNavigation::create("", UIColor::blackColor(), 18, list,
                                     std::static_pointer_cast<UIViewController>(shared_from_this()), customBack_);
        return navigation_;
    }
    void largeTitleValueChanged(CGFloat height) override { heights.push_back(height); }

    std::shared_ptr<UIScrollView> list = UIScrollView::create(CGRect{0, 0, 375, 600});
    std::vector<CGFloat> heights;

private:
    bool customBack_;
    std::shared_ptr<EXNavigation> navigation_;
};

class EXNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        nav = NavController::create(UIViewController::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    // The content is 3000 high in a list 600 high, so there is room to scroll down. The push gets
    // a second to finish before the bar is asked for, and the layout pass comes last so that the
    // bar's frame is final when the screen is returned.
    std::shared_ptr<ListScreen> pushed(bool customBack = false) {
        auto screen = std::make_shared<ListScreen>(customBack);
        screen->list->setContentSize(CGSize{375, 3000});
        nav->pushViewController(screen, false);
        RunLoop::advance(1);
        screen->navigation();
        window->layoutIfNeeded();
        return screen;
    }
    // Height of the collapsed bar: the status bar plus a strip of 44.
    static CGFloat topBar() { return getStatusHeight2() + 44; }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<NavController> nav;
};

}  // namespace

TEST_F(EXNavigationTest, PlacesItselfAndGrowsOnlyWhenTheListIsPulledPastItsTop) {
    auto screen = pushed();
    auto bar = screen->navigation();
    EXPECT_EQ(bar->superview(), screen->view());
    EXPECT_EQ(bar->navtype(), NavType::listtitle);
    EXPECT_DOUBLE_EQ(bar->frame().size.height, topBar());
    // Drops the heights reported while the bar was being set up, so the comparison at the end sees
    // only the changes made below.
    screen->heights.clear();

    screen->list->setContentOffset(CGPoint{0, -20});
    window->layoutIfNeeded();
    EXPECT_EQ(bar->navtype(), NavType::list);
    EXPECT_DOUBLE_EQ(bar->frame().size.height, topBar() + 62);
    // Offset 0 already collapses the bar, and going on to 40 changes nothing more. Three offset
    // changes therefore give two reports: one for growing by 62 and one for shrinking back.
    screen->list->setContentOffset(CGPoint{0, 0});
    screen->list->setContentOffset(CGPoint{0, 40});
    EXPECT_EQ(bar->navtype(), NavType::listtitle);
    EXPECT_EQ(screen->heights, (std::vector<CGFloat>{topBar() + 62, topBar()}));
}

TEST_F(EXNavigationTest, SecondRightItemSetReplacesTheFirstOnScreenAndTapsReportTheIndex) {
    auto screen = pushed();
    auto bar = screen->navigation();
    bar->setRightItems({"Old"}, false, UIColor::blackColor(), false);
    bar->setRightItems({"A", "B", "C"}, false, UIColor::blackColor(), false);
    int onScreen = 0;
    // An item counts as on screen if it has a superview, so an old button left in the bar but
    // dropped from the list would escape this loop; the size check below covers the opposite slip.
    for (const auto& button : bar->rightItems()) onScreen += button->superview() ? 1 : 0;
    EXPECT_EQ(onScreen, 3);
    EXPECT_EQ(bar->rightItems().size(), 3u) << "the old item is gone from the list too";

    std::vector<int> taps;
    bar->rightItemCallback = [&](int index) { taps.push_back(index); };
    const auto& items = bar->rightItems();
    // With three items, size minus two is position 1, the button titled B, and the callback must
    // report that same 1.
    items[items.size() - 2]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, std::vector<int>{1});

    window->layoutIfNeeded();
    const auto first = items[0]->frame();
    const auto second = items[1]->frame();
    // Items run from right to left: the first ends 12 short of the right edge, at 363, and the
    // second ends where the first begins.
    EXPECT_DOUBLE_EQ(first.origin.x + first.size.width, 375 - 12);
    EXPECT_DOUBLE_EQ(second.origin.x + second.size.width, first.origin.x);
    EXPECT_DOUBLE_EQ(first.size.height, 38);
}

TEST_F(EXNavigationTest, BackPopsByDefaultAndRunsOnlyTheCustomCallbackWhenAsked) {
    auto screen = pushed();
    auto bar = screen->navigation();
    bar->popBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // Popping the screen must also take the bar out of the view it was added to.
    EXPECT_EQ(bar->superview(), nullptr);

    auto custom = pushed(true);
    auto customBar = custom->navigation();
    // With custom back on and no callback set yet, going back does nothing: the stack keeps its
    // two screens and the bar stays in place. Setting the callback adds a call but still no pop.
    customBar->onBack();
    RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(customBar->superview(), custom->view());

    int calls = 0;
    customBar->customBackCallback = [&] { ++calls; };
    customBar->onBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(EXNavigationTest, EmbeddedSearchHidesBackAndTitleAndFillsTheStrip) {
    auto screen = pushed();
    auto bar = screen->navigation();
    auto search = UIView::create();
    search->setBackgroundColor(UIColor::redColor());
    bar->embedSearchView(search);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->navtype(), NavType::nopopback);
    EXPECT_TRUE(bar->popBtn()->isHidden());
    // The title is emptied, not hidden, so the test reads its text.
    EXPECT_EQ(bar->middleTitle()->text(), "");
    EXPECT_EQ(search->frame().size, bar->backView()->frame().size);
    // The bar takes over the background of the view it embeds, which is why the search view is
    // given a colour before embedSearchView is called.
    EXPECT_EQ(*bar->backgroundColor(), *UIColor::redColor());
}
