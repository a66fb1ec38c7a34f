#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "libs/segmentedtitle/SegmentedDotDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace segmentedtitle;
using platform::CGPoint;
using platform::CGRect;
using platform::UIColor;

namespace {

struct Recorder : SegmentedTitleViewDelegate {
    std::vector<std::string> calls;
    int refuse = -1;
    void didSelectedItemAt(SegmentedTitleView&, int i) override { calls.push_back("selected " + std::to_string(i)); }
    void didClickSelectedItemAt(SegmentedTitleView&, int i) override { calls.push_back("click " + std::to_string(i)); }
    void didScrollSelectedItemAt(SegmentedTitleView&, int i) override {
        calls.push_back("scroll " + std::to_string(i));
    }
    bool canClickItemAt(SegmentedTitleView&, int i) override { return i != refuse; }
};

class SegmentedTitleViewTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        bar = SegmentedTitleView::create({0, 100, 375, 44});
        window->addSubview(bar);
        source = std::make_shared<SegmentedTitleDataSource>();
        source->titles = {"One", "Two", "Three", "Four"};
        source->itemWidth = 60;
        source->itemSpacing = 20;
        source->isItemSpacingAverageEnabled = false;
        source->titleNormalColor = UIColor::colorWithRed(0, 0, 0);
        source->titleSelectedColor = UIColor::colorWithRed(1, 0, 0);
        bar->setDataSource(source);
        line = SegmentedIndicatorView::make<SegmentedIndicatorLineView>();
        line->indicatorWidth = 20;
        bar->setIndicators({line});
        bar->delegate = recorder;
        content = platform::UIScrollView::create({0, 144, 375, 600});
        content->setContentSize({375 * 4, 600});
        window->addSubview(content);
        bar->setContentScrollView(content);
    }

    static double red(const platform::UIColorPtr& c) {
        double r = 0, g = 0, b = 0, a = 0;
        c->getRed(&r, &g, &b, &a);
        return r;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<SegmentedTitleView> bar;
    std::shared_ptr<SegmentedTitleDataSource> source;
    std::shared_ptr<SegmentedIndicatorLineView> line;
    std::shared_ptr<platform::UIScrollView> content;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

}  // namespace

TEST_F(SegmentedTitleViewTest, ItemsLineUpWithTheirSpacingOrShareSpareRoomWhenAveraged) {
    struct Case {
        const char* name;
        bool average;
        CGFloat insetLeft;
        std::vector<CGFloat> xs;
        CGFloat contentWidth;
    };
    const std::vector<Case> cases = {
        {"fixed spacing, insets follow it", false, SegmentedAutomaticDimension, {20, 100, 180, 260}, 340},
        {"explicit left inset", false, 0, {0, 80, 160, 240}, 320},
        // 375 - 4 x 60 = 135 spare, five equal gaps of 27.
        {"averaged", true, SegmentedAutomaticDimension, {27, 114, 201, 288}, 375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source->isItemSpacingAverageEnabled = c.average;
        bar->contentEdgeInsetLeft = c.insetLeft;
        bar->reloadData();
        ASSERT_EQ(bar->itemFrames().size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(bar->itemFrames()[i].origin.x, c.xs[i], 1e-9);
            EXPECT_EQ(bar->itemFrames()[i].size.width, 60);
            EXPECT_EQ(bar->cells()[i]->frame().origin.x, bar->itemFrames()[i].origin.x);
        }
        EXPECT_NEAR(bar->collectionView()->contentSize().width, c.contentWidth, 1e-9);
    }
}

TEST_F(SegmentedTitleViewTest, AutomaticWidthsMeasureTheTitleInTheWiderFontPlusTheIncrement) {
    source->itemWidth = SegmentedAutomaticDimension;
    source->itemWidthIncrement = 12;
    source->titleSelectedFont = platform::UIFont::systemFontOfSize(20, platform::UIFontWeight::bold);
    platform::NSTextAttributes big;
    big.font = source->titleSelectedFont;
    const CGFloat expected = std::ceil(platform::sizeWithAttributes("Three", big).width);
    EXPECT_EQ(source->contentWidthForItem(2), expected);
    EXPECT_EQ(source->widthForItem(2), expected + 12);
    EXPECT_EQ(source->contentWidthForItem(9), 0);
}

TEST_F(SegmentedTitleViewTest, AKeptWidthFollowsANewTitleOrFontAtTheSameIndex) {
    source->itemWidth = SegmentedAutomaticDimension;
    const auto measured = [&] {
        platform::NSTextAttributes normal, selected;
        normal.font = source->titleNormalFont;
        selected.font = source->titleSelectedFont;
        return std::max(std::ceil(platform::sizeWithAttributes(source->titles[1], normal).width),
                        std::ceil(platform::sizeWithAttributes(source->titles[1], selected).width));
    };
    EXPECT_EQ(source->contentWidthForItem(1), measured());
    const std::vector<std::function<void()>> changes{
        [&] { source->titles[1] = "A much longer second title"; },
        [&] { source->titleSelectedFont = platform::UIFont::systemFontOfSize(30, platform::UIFontWeight::bold); },
        [&] { source->titleNormalFont = platform::UIFont::systemFontOfSize(40); },
        [&] {
            source->titles = {"1", "2"};
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const CGFloat before = source->contentWidthForItem(1);
        changes[i]();
        EXPECT_EQ(source->contentWidthForItem(1), measured()) << "change " << i;
        EXPECT_NE(source->contentWidthForItem(1), before) << "change " << i;
    }
}

// A title that grows (a count appended) widens its item and moves the ones
// after it; the selection and the content stay where they were.
TEST_F(SegmentedTitleViewTest, ATitleReloadedLongerWidensItsItemAndMovesTheRest) {
    source->itemWidth = SegmentedAutomaticDimension;
    bar->reloadData();
    bar->selectItemAt(2);
    const CGFloat offset = content->contentOffset().x;
    const CGFloat before = bar->itemFrames()[0].size.width;
    source->titles[0] = "One (12)";
    bar->reloadItem(0);
    EXPECT_EQ(bar->itemFrames()[0].size.width, source->widthForItem(0));
    EXPECT_GT(bar->itemFrames()[0].size.width, before);
    EXPECT_EQ(bar->cells()[0]->frame().size.width, bar->itemFrames()[0].size.width);
    EXPECT_EQ(bar->itemFrames()[1].origin.x, bar->itemFrames()[0].maxX() + source->itemSpacing);
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(content->contentOffset().x, offset);
}

// A bar beside a fixed control keeps every title whole as the titles grow:
// its gaps narrow, then its type; a bar that scrolls on leaves them be.
TEST_F(SegmentedTitleViewTest, ABarThatFitsItsTitlesShowsTheLastWholeWithinItsWidth) {
    source->itemWidth = SegmentedAutomaticDimension;
    source->itemWidthIncrement = 10;
    source->titleNormalFont = platform::UIFont::boldSystemFontOfSize(16);
    source->titleSelectedFont = platform::UIFont::boldSystemFontOfSize(16);
    source->titles = {"Positions (12)", "Open orders (12)", "Plan orders (12)"};
    bar->setFrame({0, 100, 335, 44});
    bar->reloadData();
    bar->layoutIfNeeded();
    ASSERT_GT(bar->itemFrames().back().maxX(), 335) << "the titles run past the bar of themselves";
    bar->fitsTitles = true;
    bar->reloadData();
    bar->layoutIfNeeded();
    EXPECT_LE(bar->itemFrames().back().maxX() + source->itemSpacing, 335);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->itemFrames()[i].size.width, source->widthForItem(i));
    EXPECT_GE(source->titleNormalFont->pointSize(), 12);
    EXPECT_EQ(bar->cells()[2]->titleLabel()->font()->pointSize(), source->titleNormalFont->pointSize());
}

TEST_F(SegmentedTitleViewTest, TappingAnItemSelectsItTellsTheDelegateAndPagesTheContent) {
    bar->reloadData();
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(red(bar->cells()[0]->titleLabel()->textColor()), 1);
    EXPECT_EQ(bar->cells()[2]->titleLabel()->text(), "Three");
    // The third item spans 180...240 in the bar, which sits at y 100.
    window->tap({210, 120});
    platform::RunLoop::runPending();
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"click 2", "selected 2"}));
    EXPECT_EQ(content->contentOffset().x, 750);
    EXPECT_EQ(red(bar->cells()[2]->titleLabel()->textColor()), 1);
    EXPECT_EQ(red(bar->cells()[0]->titleLabel()->textColor()), 0);
    // The line indicator sits centred under the item: 20 wide, 3 high at the bottom.
    EXPECT_EQ(line->frame().origin.x, 200);
    EXPECT_EQ(line->frame().size.height, 3);
    EXPECT_EQ(line->frame().origin.y, 41);

    recorder->calls.clear();
    recorder->refuse = 1;
    window->tap({130, 120});
    platform::RunLoop::runPending();
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_TRUE(recorder->calls.empty());
    window->tap({10, 120});  // the gap before the first item
    platform::RunLoop::runPending();
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(SegmentedTitleViewTest, PagingTheContentSelectsByScrollAndTheIndicatorFollowsInBetween) {
    bar->reloadData();
    content->setContentOffset({375 * 0.5, 0});
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_NEAR(line->frame().origin.x, (40 + 120) / 2.0, 1e-9);  // half-way between 40 and 120
    EXPECT_NEAR(red(bar->cells()[0]->titleLabel()->textColor()), 0.5, 1e-9);
    EXPECT_NEAR(red(bar->cells()[1]->titleLabel()->textColor()), 0.5, 1e-9);
    EXPECT_TRUE(recorder->calls.empty());

    content->setContentOffset({375, 0});
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"scroll 1", "selected 1"}));
    EXPECT_EQ(line->frame().origin.x, 120);

    // Part-way and back settles on the same item without a new selection.
    recorder->calls.clear();
    content->setContentOffset({375 * 1.3, 0});
    content->setContentOffset({375, 0});
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(line->frame().origin.x, 120);
    EXPECT_EQ(red(bar->cells()[2]->titleLabel()->textColor()), 0);
}

TEST_F(SegmentedTitleViewTest, WithoutColourGradientTitlesSwitchAtTheHalfAndIndicatorsMayStayPut) {
    source->isTitleColorGradientEnabled = false;
    line->isScrollEnabled = false;
    bar->reloadData();
    content->setContentOffset({375 * 0.4, 0});
    EXPECT_EQ(red(bar->cells()[0]->titleLabel()->textColor()), 1);
    EXPECT_EQ(red(bar->cells()[1]->titleLabel()->textColor()), 0);
    EXPECT_EQ(line->frame().origin.x, 40);
    content->setContentOffset({375 * 0.6, 0});
    EXPECT_EQ(red(bar->cells()[0]->titleLabel()->textColor()), 0);
    EXPECT_EQ(red(bar->cells()[1]->titleLabel()->textColor()), 1);
}

TEST_F(SegmentedTitleViewTest, DefaultSelectionAndCodeSelectionMoveTheContentWithoutAScrollReport) {
    bar->defaultSelectedIndex = 3;
    bar->reloadData();
    EXPECT_EQ(bar->selectedIndex(), 3);
    EXPECT_EQ(content->contentOffset().x, 375 * 3);
    EXPECT_TRUE(recorder->calls.empty());
    bar->selectItemAt(1);
    EXPECT_EQ(content->contentOffset().x, 375);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"selected 1"}));
    bar->selectItemAt(7);  // out of range: ignored
    EXPECT_EQ(bar->selectedIndex(), 1);
}

TEST_F(SegmentedTitleViewTest, DataSourcesRegisterTheirOwnCellKindsAndIndicatorsTheirOwnLooks) {
    struct TaggedCell : SegmentedTitleCell {};
    struct CustomSource : SegmentedTitleDataSource {
        void registerCellClass(SegmentedTitleView& view) override {
            view.registerCellClass("Tagged", [] { return SegmentedTitleCell::make<TaggedCell>(); });
        }
        std::shared_ptr<SegmentedTitleCell> cellForItemAt(SegmentedTitleView& view, int index) override {
            return view.dequeueReusableCell("Tagged", index);
        }
    };
    auto custom = std::make_shared<CustomSource>();
    custom->titles = {"A", "B"};
    bar->setDataSource(custom);
    auto pill = SegmentedIndicatorView::make<SegmentedIndicatorBackgroundView>();
    bar->setIndicators({pill});
    bar->reloadData();
    ASSERT_EQ(bar->cells().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TaggedCell>(bar->cells()[1]));
    // Parts are in the tree, so touches on them travel up to the bar.
    EXPECT_EQ(bar->cells()[1]->titleLabel()->superview(), bar->cells()[1]);
    EXPECT_EQ(bar->collectionView()->superview(), bar);
    // The pill is centred on the item, the item's width plus its increment, fully rounded.
    const CGRect item = bar->itemFrames()[0];
    EXPECT_NEAR(pill->frame().size.width, item.size.width + 20, 1e-9);
    EXPECT_NEAR(pill->frame().origin.y, (44 - 26) / 2.0, 1e-9);
    EXPECT_EQ(pill->layer()->cornerRadius(), 13);
    EXPECT_EQ(pill->superview(), bar->collectionView());
    EXPECT_EQ(line->superview(), nullptr);
}

namespace {

TEST(SegmentedDotDataSourceTest, ABadgeSitsOnTheTitlesTopRightCornerUntilCleared) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto bar = SegmentedTitleView::create({0, 100, 375, 44});
    window->addSubview(bar);
    auto dots = std::make_shared<SegmentedDotDataSource>();
    dots->titles = {"One", "Two"};
    dots->itemWidth = 100;
    dots->dotStates = {true};
    dots->dotSize = {6, 6};
    bar->setDataSource(dots);
    bar->reloadData();
    window->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<SegmentedDotCell>(bar->cells().at(0));
    auto second = std::dynamic_pointer_cast<SegmentedDotCell>(bar->cells().at(1));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->dotView()->isHidden());
    EXPECT_TRUE(second->dotView()->isHidden()) << "an item without a state has no badge";
    first->layoutIfNeeded();
    const auto dot = first->dotView()->frame();
    const double titleRight = 50 + dots->contentWidthForItem(0) / 2;
    EXPECT_NEAR(dot.midX(), titleRight, 0.5);
    EXPECT_LT(dot.midY(), 22) << "above the title's middle";
    EXPECT_EQ(first->dotView()->layer()->cornerRadius(), 3);

    dots->clearDot(0);
    EXPECT_FALSE(first->dotView()->isHidden()) << "nothing changes on screen until the item is redrawn";
    bar->reloadItem(0);
    EXPECT_TRUE(first->dotView()->isHidden());
    window->resignVisible();
}

}  // namespace
