#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libs/segmentedtitle/PagingView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace segmentedtitle;

namespace {

struct Page : ListContainerList {
    explicit Page(int index, std::vector<std::string>* log) : index(index), log(log) {}
    int index;
    std::vector<std::string>* log;
    std::shared_ptr<platform::UIView> view = platform::UIView::create();
    std::shared_ptr<platform::UIView> listView() override { return view; }
    void listWillAppear() override {
        log->push_back("will " + std::to_string(index));
        if (onShow) onShow();
    }
    void listDidAppear() override { log->push_back("did " + std::to_string(index)); }
    void listDidDisappear() override { log->push_back("gone " + std::to_string(index)); }
    void listWillDisappear() override {
        if (onHide) onHide();
    }
    std::function<void()> onShow, onHide;
};

struct Pages : ListContainerDataSource {
    int count = 3;
    std::vector<int> made;
    std::vector<std::string> log;
    int numberOfLists(ListContainerView&) override { return count; }
    std::shared_ptr<ListContainerList> initListAt(ListContainerView&, int index) override {
        made.push_back(index);
        auto page = std::make_shared<Page>(index, &log);
        if (shaping) shaping(*page);
        return page;
    }
    std::function<void(Page&)> shaping;
};

class ListContainerTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        pages = std::make_shared<Pages>();
        container = ListContainerView::create(pages);
        container->setFrame({0, 44, 375, 500});
        window->addSubview(container);
        bar = SegmentedTitleView::create({0, 0, 375, 44});
        window->addSubview(bar);
        auto titles = std::make_shared<SegmentedTitleDataSource>();
        titles->titles = {"Rates", "Fund", "Tiers"};
        bar->setDataSource(titles);
        bar->setListContainer(container);
        bar->reloadData();
        window->layoutIfNeeded();
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Pages> pages;
    std::shared_ptr<ListContainerView> container;
    std::shared_ptr<SegmentedTitleView> bar;
};

TEST_F(ListContainerTest, PagesAreMadeWhenTheyFirstShowAndKept) {
    EXPECT_EQ(container->numberOfLists(), 3);
    EXPECT_EQ(container->scrollView()->contentSize().width, 375 * 3);
    EXPECT_EQ(pages->made, std::vector<int>{0});
    EXPECT_EQ(container->currentIndex(), 0);

    bar->selectItemAt(2);
    EXPECT_EQ(container->scrollView()->contentOffset().x, 750);
    EXPECT_EQ(container->currentIndex(), 2);
    EXPECT_EQ(container->validListDict().at(2)->listView()->frame(), (platform::CGRect{750, 0, 375, 500}));
    bar->selectItemAt(0);
    bar->selectItemAt(2);
    EXPECT_EQ(pages->made, (std::vector<int>{0, 2}));
    EXPECT_EQ(pages->log, (std::vector<std::string>{"will 0", "did 0", "will 2", "gone 0", "did 2", "will 0", "gone 2",
                                                    "did 0", "will 2", "gone 0", "did 2"}));
}

// A screen may reload its pages when one of them comes or goes (a refresh on
// showing): the container drops its lists under the page change and must
// neither touch one it dropped nor claim a page its scroll does not show.
TEST_F(ListContainerTest, APageThatReloadsTheContainerAsItComesOrGoesLeavesItWhole) {
    const struct {
        const char* when;
        bool onShow;
    } cases[] = {{"as the new page comes", true}, {"as the old page goes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        auto* view = container.get();
        pages->shaping = [&](Page& page) {
            auto reload = [view] { view->reloadData(); };
            // Once only: the reload makes the lists again.
            auto once = [reload, done = std::make_shared<bool>(false)] {
                if (!std::exchange(*done, true)) reload();
            };
            if (c.onShow && page.index == 2) page.onShow = once;
            if (!c.onShow && page.index == 0) page.onHide = once;
        };
        container->reloadData();
        bar->selectItemAt(2);
        EXPECT_EQ(container->currentIndex() * 375, container->scrollView()->contentOffset().x);
        EXPECT_TRUE(container->validListDict().count(container->currentIndex()));
    }
}

TEST_F(ListContainerTest, PagingTheListsMovesTheTitles) {
    container->scrollView()->setContentOffset({375, 0});
    EXPECT_EQ(container->currentIndex(), 1);
    EXPECT_EQ(bar->selectedIndex(), 1);
}

TEST_F(ListContainerTest, ReloadingTheBarReloadsTheListsAtItsSelection) {
    bar->selectItemAt(1);
    bar->defaultSelectedIndex = 2;
    bar->reloadData();
    EXPECT_EQ(container->defaultSelectedIndex(), 2);
    EXPECT_EQ(container->currentIndex(), 2);
    EXPECT_EQ(container->validListDict().size(), 1u);

    pages->count = 0;
    container->reloadData();
    EXPECT_EQ(container->numberOfLists(), 0);
    EXPECT_TRUE(container->validListDict().empty());
}

struct Paging : PagingViewDelegate {
    std::shared_ptr<platform::UIView> header = platform::UIView::create();
    std::shared_ptr<platform::UIView> pinned = platform::UIView::create();
    std::vector<std::string> log;
    std::shared_ptr<platform::UIView> tableHeaderViewInPagingView(PagingView&) override { return header; }
    platform::CGFloat tableHeaderViewHeightInPagingView(PagingView&) override { return 120; }
    std::shared_ptr<platform::UIView> viewForPinSectionHeaderInPagingView(PagingView&) override { return pinned; }
    platform::CGFloat heightForPinSectionHeaderInPagingView(PagingView&) override { return 44; }
    int numberOfListsInPagingView(PagingView&) override { return 2; }
    std::shared_ptr<ListContainerList> initListAtIndex(PagingView&, int index) override {
        return std::make_shared<Page>(index, &log);
    }
};

TEST(PagingViewTest, HeaderPinnedBarAndListsBelowIt) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto delegate = std::make_shared<Paging>();
    auto paging = PagingView::create(delegate);
    paging->setFrame({0, 0, 375, 600});
    window->addSubview(paging);
    window->layoutIfNeeded();
    EXPECT_EQ(paging->mainTableView()->frame(), (platform::CGRect{0, 0, 375, 600}));
    EXPECT_EQ(paging->mainTableView()->tableHeaderView(), delegate->header);
    EXPECT_EQ(delegate->header->frame().height(), 120);
    EXPECT_EQ(paging->listContainerView()->frame().height(), 556);
    EXPECT_EQ(paging->listContainerView()->numberOfLists(), 2);
    EXPECT_TRUE(paging->listContainerView()->isDescendantOfView(paging->mainTableView().get()));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"will 0", "did 0"}));
}

}  // namespace
