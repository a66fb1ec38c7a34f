/*
 * Pushes a paging screen onto a real navigation stack and checks how its title bar, page
 * container, back swipe and dot badges move together. InfoScreen supplies titles and pages while
 * its view loads and records the selections it is told of; RatesPage counts its appearances. The
 * tests change page through the segmented view's selectItemAt and read the effects from the
 * container, the navigation controller and the cells. The last test pops the screen and expects
 * both it and a page to be freed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/segmentedtitle/SegmentedDotDataSource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/ContentBaseViewController.hpp"

namespace {

struct RatesPage : Swap::ListBaseViewController {
    int appeared = 0;
    void listDidAppear() override { ++appeared; }
};

struct InfoScreen : Swap::ContentBaseViewController {
    std::vector<int> selections;
    bool withTitles = true;
    // The base sets itself up first, then titles and pages are added in equal number, one page for
    // each title. Returning early leaves controllers empty.
    void viewDidLoad() override {
        ContentBaseViewController::viewDidLoad();
        if (!withTitles) return;
        setDatasourceTitles({"Funding rate", "Insurance fund", "Tiers"});
        for (int i = 0; i < 3; ++i) controllers.push_back(std::make_shared<RatesPage>());
    }
    // The base version is not called here, yet the tests still expect the back swipe and the
    // badges to follow a selection, so neither may depend on this hook's base body.
    void segmentedViewSelected(int index) override { selections.push_back(index); }
};

class ContentBaseTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        // A root screen lies under the pushed one, so there is something to pop back to.
        root = std::make_shared<Swap::EXSNavCustomVC>();
        navigation = platform::UINavigationController::create(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override { window->resignVisible(); }
    std::shared_ptr<InfoScreen> push(bool titles = true) {
        auto screen = std::make_shared<InfoScreen>();
        // The flag is read in viewDidLoad, so it must be set before the push loads the view.
        screen->withTitles = titles;
        navigation->pushViewController(screen, false);
        platform::RunLoop::advance(1);
        window->layoutIfNeeded();
        return screen;
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Swap::EXSNavCustomVC> root;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(ContentBaseTest, ThreeTitlesGiveThreePagesAndTheBackSwipeOnlyOnTheFirst) {
    auto screen = push();
    EXPECT_EQ(screen->navtype(), Swap::EXSNavType::listtitle);
    auto& container = *screen->listContainerView();
    EXPECT_EQ(container.numberOfLists(), 3);
    EXPECT_EQ(screen->segmentedView()->frame(), (platform::CGRect{0, 0, 365, 44}));
    EXPECT_EQ(container.frame().minY(), 44);
    EXPECT_EQ(std::static_pointer_cast<RatesPage>(screen->controllers[0])->appeared, 1);

    struct Step {
        int index;
        bool backSwipe;
    };
    // Ending on 0 shows that the back swipe is switched on again on return, not just switched off
    // on leaving.
    for (const auto& step : {Step{1, false}, Step{2, false}, Step{0, true}}) {
        screen->segmentedView()->selectItemAt(step.index);
        EXPECT_EQ(navigation->interactivePopGestureEnabled, step.backSwipe) << step.index;
        EXPECT_EQ(container.currentIndex(), step.index);
    }
    // The first page is showing from the start but is not reported: the list begins with the first
    // explicit selection, 1.
    EXPECT_EQ(screen->selections, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(screen->controllers[2]->view()->superview(), container.scrollView());
    // The bar's bottom edge is converted to the screen's own coordinates before it is compared
    // with the line's top.
    EXPECT_EQ(
        screen->linev()->frame().minY(),
        screen->segmentedView()->convertRectToView(screen->segmentedView()->bounds(), screen->view().get()).maxY());
}

TEST_F(ContentBaseTest, WithoutTitlesThereAreNoPages) {
    auto screen = push(false);
    EXPECT_EQ(screen->listContainerView()->numberOfLists(), 0);
}

TEST_F(ContentBaseTest, SelectingATitleClearsItsDotBadgeAndRedrawsIt) {
    auto screen = push();
    auto dots = std::make_shared<segmentedtitle::SegmentedDotDataSource>();
    dots->titles = {"Funding rate", "Insurance fund", "Tiers"};
    dots->dotStates = {false, true, true};
    // The screen and its bar must share one data source: clearing a badge changes its state, and
    // the cells are drawn from it. reloadData then rebuilds the cells.
    screen->segmentedDataSource = dots;
    screen->segmentedView()->setDataSource(dots);
    screen->segmentedView()->reloadData();
    window->layoutIfNeeded();
    // Looks the cell up afresh on each call, so a cell replaced by a redraw is not read by
    // mistake. A cell of another type counts as having no dot.
    const auto dotOf = [&](int index) {
        auto cell = std::dynamic_pointer_cast<segmentedtitle::SegmentedDotCell>(
            screen->segmentedView()->cells().at(static_cast<std::size_t>(index)));
        return cell && !cell->dotView()->isHidden();
    };
    EXPECT_FALSE(dotOf(0));
    EXPECT_TRUE(dotOf(1));
    EXPECT_TRUE(dotOf(2));

    screen->segmentedView()->selectItemAt(1);
    EXPECT_FALSE(dotOf(1)) << "the chosen page's badge goes at once";
    // The stored state must be cleared as well as the drawn dot, or the next reload would bring
    // the badge back.
    EXPECT_FALSE(dots->hasDot(1));
    EXPECT_TRUE(dotOf(2)) << "other badges stay";
    screen->segmentedView()->selectItemAt(0);
    EXPECT_FALSE(dotOf(1)) << "a cleared badge does not come back";
}

TEST_F(ContentBaseTest, AClosedPagingScreenIsReleasedWithItsPages) {
    std::weak_ptr<InfoScreen> weakScreen;
    std::weak_ptr<Swap::ListBaseViewController> weakPage;
    {
        // The strong pointer lives only in this block; once it ends, whatever still keeps the
        // screen alive is a leak, such as a cycle between screen and pages.
        auto screen = push();
        // Page 2 is shown first, so the release is checked on a page that has really been put to
        // use.
        screen->segmentedView()->selectItemAt(2);
        weakScreen = screen;
        weakPage = screen->controllers[2];
        screen->navCustomView()->clickPopBtn();
        platform::RunLoop::advance(1);
    }
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakPage.expired());
}

}  // namespace
