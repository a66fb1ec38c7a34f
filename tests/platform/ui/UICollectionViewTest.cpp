/*
 * Loads a real collection view with small test cells and checks the frames, content size, resting
 * offsets, reuse and selection that result. Each test fills in a flow layout and the shared
 * Source, then calls make, which puts both behind a view inside a key window. From there the view
 * asks Source for counts and cells, and the tests read the outcome back through the view. Gestures
 * are played as touches on the window, with RunLoop::advance between or after them to let time
 * pass. The expected numbers follow by hand from the frame and the layout settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;

namespace {

// A cell as wide as a constrained block, as a self-sizing strip cell is.
class WidthCell : public UICollectionViewCell {
public:
    WidthCell() {
        block = UIView::create();
        block->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(block);
        // Pinning both side edges makes the content view exactly as wide as the block, so the
        // block's width constraint alone decides the cell's width. Nothing here fixes the height.
        NSLayoutConstraint::activateConstraints({
            block->leadingAnchor().constraintEqualToAnchor(contentView()->leadingAnchor(), 0),
            block->trailingAnchor().constraintEqualToAnchor(contentView()->trailingAnchor(), 0),
        });
        // Kept in a field because the data source changes its constant each time a cell is handed
        // out; 40 holds until then.
        width = block->widthAnchor().constraintEqualToConstant(40);
        width->setActive(true);
    }
    std::shared_ptr<UIView> block;
    NSLayoutConstraintPtr width;
};

// One object serves as both data source and delegate. Tests set its fields before make, because
// make ends with reloadData.
class Source : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    // The braces make a vector with one element, so this is one section of six items, not six
    // sections. {5, 5} would be two sections of five.
    std::vector<int> items{6};
    std::vector<CGFloat> widths;  // self-sizing widths per item of section 0
    std::vector<std::string> log;
    int numberOfSectionsInCollectionView(UICollectionView&) override { return static_cast<int>(items.size()); }
    int numberOfItemsInSection(UICollectionView&, int s) override { return items[s]; }
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(UICollectionView& cv, const NSIndexPath& ip) override {
        auto cell = std::static_pointer_cast<WidthCell>(cv.dequeueReusableCell("W", ip));
        // Set on every call, because a dequeued cell can still carry the width of the item it
        // showed before. Rows past the end of widths get 40: with four widths, row 3 takes
        // widths[3] and row 4 takes 40.
        cell->width->setConstant(ip.row < static_cast<int>(widths.size()) ? widths[ip.row] : 40);
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& cv,
                                                                                const std::string& kind,
                                                                                const NSIndexPath& ip) override {
        return cv.dequeueReusableSupplementaryView(kind, "H", ip);
    }
    void didSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& ip) override {
        log.push_back("select " + std::to_string(ip.section) + "." + std::to_string(ip.row));
    }
};

// Snaps to the nearest multiple of 100, the custom resting place a layout may choose.
class SnappingLayout : public UICollectionViewFlowLayout {
public:
    CGPoint lastVelocity;
    // The returned point replaces the proposed one: an x of 149 rests at 100 and 151 at 200, while
    // y passes through. The velocity is kept so that a test can check its sign.
    CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint velocity) override {
        lastVelocity = velocity;
        return {std::round(proposed.x / 100) * 100, proposed.y};
    }
};

class CollectionTest : public testing::Test {
protected:
    // The order matters: the identifiers "W" and "H" must be registered and the data source set
    // before reloadData, since Source dequeues by those names. With the frame at the window's
    // origin, a touch point in the window is the same point in the view.
    void make(std::shared_ptr<UICollectionViewFlowLayout> flow, CGRect frame = {0, 0, 320, 400}) {
        layout = flow;
        cv = UICollectionView::create(frame, flow);
        cv->registerClass<WidthCell>("W");
        // Both kinds share the identifier "H", because Source passes on whichever kind it is asked
        // for.
        for (const auto& kind : {UICollectionElementKindSectionHeader, UICollectionElementKindSectionFooter})
            cv->registerSupplementaryView(kind, "H", [] { return std::make_shared<UICollectionReusableView>(); });
        window->addSubview(cv);
        cv->setDataSource(source);
        cv->setDelegate(source);
        cv->reloadData();
    }
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        source = std::make_shared<Source>();
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<Source> source;
    std::shared_ptr<UICollectionViewFlowLayout> layout;
    std::shared_ptr<UICollectionView> cv;
};

}  // namespace

TEST_F(CollectionTest, VerticalFlowWrapsRowsAndSpreadsFullOnes) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->itemSize = {90, 50};
    flow->sectionInset = {10, 10, 10, 10};
    // The width of 0 has no effect in a vertical flow: the header is expected to span the full
    // 320, and only its height of 30 counts.
    flow->headerReferenceSize = {0, 30};
    source->items = {5};
    make(flow);
    // 300 across: three items of 90 with gaps of 15; the last line keeps the minimum gap.
    const std::vector<CGRect> expected = {
        {10, 40, 90, 50}, {115, 40, 90, 50}, {220, 40, 90, 50}, {10, 100, 90, 50}, {110, 100, 90, 50}};
    // Down the page, the header ends at 30 and the top inset puts the first line at 40. The next
    // line starts at 40 + 50 + 10 = 100.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cv->cellForItemAtIndexPath({0, i})->frame(), expected[i]) << i;
    EXPECT_EQ(cv->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, {0, 0})->frame(),
              (CGRect{0, 0, 320, 30}));
    // The second line ends at 150 and the bottom inset adds 10.
    EXPECT_EQ(cv->contentSize(), (CGSize{320, 160}));
}

TEST_F(CollectionTest, HorizontalFlowWrapsColumnsToTheRight) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->itemSize = {60, 100};
    flow->minimumLineSpacing = 20;
    flow->minimumInteritemSpacing = 0;
    source->items = {5};
    // A height of 200 holds exactly two items of 100, so items fill downwards first and items 2
    // and 4 open new columns, each 60 + 20 = 80 further right.
    make(flow, {0, 0, 320, 200});
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 0})->frame(), (CGRect{0, 0, 60, 100}));
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 1})->frame(), (CGRect{0, 100, 60, 100}));
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 2})->frame(), (CGRect{80, 0, 60, 100}));
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 4})->frame(), (CGRect{160, 0, 60, 100}));
    // Three columns of 60 and two gaps of 20 make 220; no gap follows the last column.
    EXPECT_EQ(cv->contentSize(), (CGSize{220, 200}));
}

TEST_F(CollectionTest, EstimatedSizesGiveWayToTheSizeCellsReport) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->estimatedItemSize = {80, 44};
    flow->minimumLineSpacing = 0;
    source->items = {4};
    source->widths = {30, 120, 50, 70};
    make(flow, {0, 0, 320, 44});
    // Each cell starts where the reported widths before it end: item 3 at 30 + 120 + 50 = 200. Had
    // the estimate of 80 been kept, it would sit at 240 and the content would be 320 wide.
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 0})->frame(), (CGRect{0, 0, 30, 44}));
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 1})->frame(), (CGRect{30, 0, 120, 44}));
    EXPECT_EQ(cv->cellForItemAtIndexPath({0, 3})->frame(), (CGRect{200, 0, 70, 44}));
    EXPECT_EQ(cv->contentSize().width, 270);
}

TEST_F(CollectionTest, PinnedHeadersStayAtTheTopUntilTheirSectionEnds) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->itemSize = {320, 100};
    flow->minimumLineSpacing = 0;
    flow->headerReferenceSize = {0, 40};
    flow->sectionHeadersPinToVisibleBounds = true;
    source->items = {5, 5};
    make(flow);
    auto header = [&](int s) {
        return cv->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, {s, 0});
    };
    // Each section is 40 + 5 * 100 = 540 tall, so at 200 the first header has plenty of its
    // section left and simply follows the offset.
    cv->setContentOffset({0, 200});
    EXPECT_EQ(header(0)->frame().origin.y, 200);
    cv->setContentOffset({0, 520});  // section 0 ends at 540
    // A pinned header may not leave its section, so it stops at 540 - 40 = 500 and is pushed out
    // by the next header, still at its own place.
    EXPECT_EQ(header(0)->frame().origin.y, 500);
    EXPECT_EQ(header(1)->frame().origin.y, 540);
    // The content is 1080 tall, so a 400-tall view would normally rest no lower than 680. The
    // offset set from code is expected to stand as given, and the header to follow it to 700.
    cv->setContentOffset({0, 700});
    EXPECT_FALSE(header(0));
    EXPECT_EQ(header(1)->frame().origin.y, 700);
}

TEST_F(CollectionTest, ACustomLayoutChoosesWhereADragComesToRest) {
    auto flow = std::make_shared<SnappingLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->itemSize = {100, 100};
    flow->minimumLineSpacing = 0;
    // Thirty items make 3000 points, which keeps the resting place well away from the end of the
    // content at 2680, not a multiple of 100.
    source->items = {30};
    make(flow, {0, 0, 320, 100});
    window->sendTouch(Phase::began, {300, 50});
    // The finger moves 26 points left every tenth of a second and ends at 170, having dragged 130
    // points.
    for (int i = 1; i <= 5; ++i) {
        RunLoop::advance(0.1);
        window->sendTouch(Phase::moved, {300.0 - 26 * i, 50});
    }
    window->sendTouch(Phase::ended, {170, 50});
    RunLoop::advance(3);
    EXPECT_EQ(std::fmod(cv->contentOffset().x, 100), 0);
    EXPECT_GT(cv->contentOffset().x, 0);
    // The finger moves left but the offset grows, so the velocity given to the layout must be
    // positive.
    EXPECT_GT(flow->lastVelocity.x, 0);
}

TEST_F(CollectionTest, PagingSnapsToTheWidthOfTheView) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->scrollDirection = UICollectionViewScrollDirection::horizontal;
    flow->itemSize = {320, 100};
    flow->minimumLineSpacing = 0;
    source->items = {4};
    make(flow, {0, 0, 320, 100});
    cv->setPagingEnabled(true);
    window->sendTouch(Phase::began, {300, 50});
    RunLoop::advance(0.01);
    window->sendTouch(Phase::moved, {260, 50});
    RunLoop::advance(0.01);
    // The drag covers only 60 points, less than half a page, yet it must turn the page because it
    // is quick.
    window->sendTouch(Phase::ended, {240, 50});
    RunLoop::advance(1);
    EXPECT_EQ(cv->contentOffset().x, 320);
    // At exactly 320, items 0 and 2 only touch the view's edges, and touching does not count as
    // visible.
    EXPECT_EQ(cv->indexPathsForVisibleItems(), (std::vector<NSIndexPath>{{0, 1}}));
}

TEST_F(CollectionTest, OnlyVisibleItemsHaveCellsAndTapsSelect) {
    auto flow = std::make_shared<UICollectionViewFlowLayout>();
    flow->itemSize = {320, 100};
    flow->minimumLineSpacing = 0;
    source->items = {500};
    make(flow);
    // Scrolls through 40000 of the 50000 points, a full screen at a time, so cells must be reused
    // to stay within the bound below. Four rows fill the view, which leaves room for two spare
    // cells.
    for (int i = 0; i < 100; ++i) cv->scrollBy(0, 400);
    EXPECT_LE(cv->createdCellCount(), 6u);
    EXPECT_EQ(cv->visibleCells().size(), 4u);
    cv->setContentOffset({0, 0});
    // At offset 0, a y of 150 falls in row 1, which spans 100 to 200.
    window->tap({100, 150});
    RunLoop::advance(1);
    EXPECT_EQ(source->log, (std::vector<std::string>{"select 0.1"}));
    EXPECT_TRUE(cv->cellForItemAtIndexPath({0, 1})->isSelected());
}
