/*
 * Drives a scroll view through offsets, wheel steps, simulated touches, animations and zoom, and
 * checks where it comes to rest and what it reports on the way. A fixture puts a 300 x 400 scroll
 * view at the origin of a window and gives it a delegate that writes down its callbacks in order.
 * Touches go in through the window, and time moves when a test advances the run loop, so glides
 * and snaps end at a known point without real waiting. The last test turns to observers of content
 * size and of table reloads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;

namespace {

// Callbacks become strings in one list, so a test that compares the whole list checks their order
// and also fails on an extra or repeated call.
class ScrollRecorder : public UIScrollViewDelegate {
public:
    std::vector<std::string> events;
    // Null until a test sets it, and handed out as it is by viewForZoomingInScrollView, so a test
    // that leaves it alone has a delegate with no view to zoom.
    std::shared_ptr<UIView> zoomView;
    CGPoint lastVelocity;
    void scrollViewWillBeginDragging(UIScrollView&) override { events.push_back("willBeginDragging"); }
    // The last argument is left unnamed and unchanged, so the recorder has no influence on where
    // the scroll comes to rest.
    void scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) override {
        lastVelocity = velocity;
        events.push_back("willEndDragging");
    }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
        events.push_back(decelerate ? "didEndDragging+decelerate" : "didEndDragging");
    }
    void scrollViewDidEndDecelerating(UIScrollView&) override { events.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { events.push_back("didEndScrollingAnimation"); }
    std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView&) override { return zoomView; }
    void scrollViewDidZoom(UIScrollView&) override { events.push_back("didZoom"); }
};

// Content 2000 high in a view 400 high gives offsets from 0 to 1600 when there are no insets;
// several tests below rely on that 1600.
class ScrollViewTest : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        scroll = UIScrollView::create({0, 0, 300, 400});
        scroll->setContentSize({300, 2000});
        delegate = std::make_shared<ScrollRecorder>();
        scroll->setDelegate(delegate);
        window->addSubview(scroll);
        window->makeKeyAndVisible();
    }
    // A finger drag in window points, `steps` moves `stepSeconds` apart.
    void drag(CGPoint from, CGPoint to, int steps, double stepSeconds) {
        // With from y 300, to y 100 and ten steps, the moves land on 280, 260 and so on down to
        // 100. At 0.01 seconds a step that is 20 points per step, or 2000 points a second.
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            // The clock moves before the touch does, so successive moves carry different times and
            // the drag has a speed.
            RunLoop::advance(stepSeconds);
            window->sendTouch(Phase::moved,
                              {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        // The finger lifts at the last move's point with no time in between, so the drag ends
        // while still in motion and not after a pause.
        window->sendTouch(Phase::ended, to);
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIScrollView> scroll;
    std::shared_ptr<ScrollRecorder> delegate;
};

}  // namespace

TEST_F(ScrollViewTest, OffsetRangeFollowsContentSizeAndInsets) {
    // The insets are given as top, left, bottom, right: 20 above the content and 30 below it.
    scroll->setContentInset({20, 0, 30, 0});
    EXPECT_EQ(scroll->minimumContentOffset(), (CGPoint{0, -20}));
    EXPECT_EQ(scroll->maximumContentOffset(), (CGPoint{0, 2000 + 30 - 400}));
    // Content shorter than the view rests at the top edge.
    scroll->setContentSize({300, 100});
    // Taken plainly, 100 + 30 - 400 would be -270, which lies below the minimum of -20. The
    // maximum is held at the minimum so the range never turns inside out.
    EXPECT_EQ(scroll->maximumContentOffset(), (CGPoint{0, -20}));
}

TEST_F(ScrollViewTest, WheelScrollingStaysInsideTheContentAndMovesSubviews) {
    auto child = UIView::create({0, 500, 10, 10});
    scroll->addSubview(child);
    scroll->scrollBy(0, 450);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 450}));
    // A null target view means window coordinates. The scroll view sits at the window's origin, so
    // the child at 500 in the content appears at 500 - 450 = 50.
    EXPECT_EQ(child->convertPointToView({0, 0}, nullptr), (CGPoint{0, 50}));
    // 450 + 5000 is far past the end and is cut to 1600; the next step, 1600 - 9000, is cut to 0
    // in the same way.
    scroll->scrollBy(0, 5000);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 1600}));
    scroll->scrollBy(0, -9000);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
}

TEST_F(ScrollViewTest, DragMovesContentAgainstTheFingerThenDeceleratesOnTheClock) {
    drag({150, 300}, {150, 100}, 10, 0.01);
    // The finger travels 200 points; asking for more than 180 leaves room for a little travel
    // spent before the drag takes hold.
    EXPECT_GT(scroll->contentOffset().y, 180);
    EXPECT_TRUE(scroll->isDecelerating());
    EXPECT_GT(delegate->lastVelocity.y, 0);  // content moves down the page
    // Kept so the check after the glide can tell movement made by deceleration from movement made
    // by the finger.
    const CGFloat released = scroll->contentOffset().y;
    RunLoop::advance(3);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_GT(scroll->contentOffset().y, released);
    EXPECT_LE(scroll->contentOffset().y, 1600);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willBeginDragging", "willEndDragging",
                                                          "didEndDragging+decelerate", "didEndDecelerating"}));
}

TEST_F(ScrollViewTest, DragPastTheEdgeSettlesBackInside) {
    // Starting from offset 0, a finger moving down pulls towards offsets below the range. The test
    // looks at the resting place alone, not at how far the content gave way.
    drag({150, 100}, {150, 300}, 10, 0.05);
    RunLoop::advance(3);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 0}));
}

TEST_F(ScrollViewTest, PagingSnapsToWholePagesAndAFlickTurnsOnlyOne) {
    // Four pages of 300, at offsets 0, 300, 600 and 900. The height equals the view's, which
    // leaves no vertical range to drift into.
    scroll->setContentSize({1200, 400});
    scroll->setPagingEnabled(true);
    struct Case {
        CGFloat fromX, toX;
        int steps;
        double stepSeconds;
        CGFloat expected;
    };
    // The cases share one scroll view and each starts on the page where the one before it stopped:
    // 0, 0, 300, 600, 900, then back to 600. Changing their order changes the expected values. The
    // slow second drag covers 200 points in a second, while the short flick covers 50 in 0.02
    // seconds, or 2500 points a second.
    const std::vector<Case> cases = {
        {250, 150, 10, 0.1, 0},    // slow and under half a page: back
        {250, 50, 10, 0.1, 300},   // slow past half a page: next
        {250, 200, 2, 0.01, 600},  // a short fast flick: next
        {280, 10, 3, 0.01, 900},   // a long fast flick still turns one page
        {10, 280, 3, 0.01, 600},   // and back one
    };
    for (const auto& c : cases) {
        drag({c.fromX, 200}, {c.toX, 200}, c.steps, c.stepSeconds);
        // Lets the snap finish, since the next case's drag counts from a page at rest.
        RunLoop::advance(1);
        EXPECT_EQ(scroll->contentOffset().x, c.expected) << c.fromX << " -> " << c.toX;
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetRunsOnTheClockAndReportsItsEnd) {
    scroll->setContentOffset({0, 500}, true);
    // Nothing has advanced the clock yet, so an animated change must not have arrived at its
    // target already.
    EXPECT_LT(scroll->contentOffset().y, 500);
    RunLoop::advance(0.1);
    EXPECT_GT(scroll->contentOffset().y, 0);
    RunLoop::advance(1);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 500}));
    // The list holds the end of the animation and no dragging or deceleration entries, as no
    // finger took part.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didEndScrollingAnimation"}));
}

TEST_F(ScrollViewTest, AGlideHeadingPastNewInsetsStopsAtTheirEdge) {
    struct Case {
        const char* name;
        UIEdgeInsets during, after;
        CGPoint from, target, rest;
    };
    // A top inset of 60 allows offsets down to -60, and a bottom inset of 60 allows up to 1660.
    // Once they go, the ends are 0 and 1600. In the last case an inset of 30 remains, so -20 is
    // still a valid place to stop.
    const std::vector<Case> cases = {
        {"top inset taken away", {60, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {0, -60}, {0, 0}},
        {"bottom inset taken away", {0, 0, 60, 0}, {0, 0, 0, 0}, {0, 1500}, {0, 1660}, {0, 1600}},
        {"target still inside", {60, 0, 0, 0}, {30, 0, 0, 0}, {0, 0}, {0, -20}, {0, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the first insets make the target reachable, the animation starts, and
        // the insets change before the clock moves, so the glide still has its whole way to go.
        scroll->setContentInset(c.during);
        scroll->setContentOffset(c.from);
        scroll->setContentOffset(c.target, true);
        scroll->setContentInset(c.after);
        RunLoop::advance(1);
        EXPECT_EQ(scroll->contentOffset(), c.rest);
    }
}

TEST_F(ScrollViewTest, OffsetObserversHearEveryChangeUntilRemoved) {
    std::vector<CGFloat> seen;
    // The callback writes to a local vector while the scroll view belongs to the fixture, so it
    // has to be removed before the vector goes away.
    const auto id = scroll->addContentOffsetObserver([&](CGPoint p) { seen.push_back(p.y); });
    scroll->scrollBy(0, 10);
    scroll->setContentOffset({0, 40});
    scroll->removeContentOffsetObserver(id);
    // This moves the offset to 50, which must not show up among the values seen.
    scroll->scrollBy(0, 10);
    EXPECT_EQ(seen, (std::vector<CGFloat>{10, 40}));
}

TEST_F(ScrollViewTest, ZoomScalesTheDelegatesViewWithinLimitsAndResizesContent) {
    delegate->zoomView = UIView::create({0, 0, 300, 200});
    scroll->addSubview(delegate->zoomView);
    // The limits come before the zoom because setZoomScale holds the requested scale to them, as
    // the later request for 10, cut to 3, shows.
    scroll->minimumZoomScale = 1;
    scroll->maximumZoomScale = 3;
    scroll->setZoomScale(2);
    EXPECT_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(scroll->contentSize(), (CGSize{600, 400}));
    EXPECT_EQ(delegate->zoomView->frame(), (CGRect{0, 0, 600, 400}));
    scroll->setZoomScale(10);
    EXPECT_EQ(scroll->zoomScale(), 3);
    // The request that was cut to 3 still changed the scale from 2, so it counts as a second zoom.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didZoom", "didZoom"}));
}

TEST_F(ScrollViewTest, ZoomWithoutAViewDoesNothing) {
    // Raised so that the limit cannot be the reason the scale stays at 1; what is left is the
    // missing view.
    scroll->maximumZoomScale = 3;
    scroll->setZoomScale(2);
    EXPECT_EQ(scroll->zoomScale(), 1);
    EXPECT_TRUE(delegate->events.empty());
}

namespace {

class CountingRows : public UITableViewDataSource {
public:
    // Changed by the test between reloads, to tell a fresh row count from a remembered one.
    int rows = 0;
    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
};

}  // namespace

TEST_F(ScrollViewTest, SizeAndReloadObserversHearEachChangeUntilRemoved) {
    std::vector<CGSize> sizes;
    const auto sizeId = scroll->addContentSizeObserver([&](CGSize s) { sizes.push_back(s); });
    scroll->setContentSize({300, 2000});  // unchanged: no call
    scroll->setContentSize({300, 50});
    scroll->removeContentSizeObserver(sizeId);
    scroll->setContentSize({300, 70});
    EXPECT_EQ(sizes, (std::vector<CGSize>{{300, 50}}));

    auto table = UITableView::create({0, 0, 300, 400});
    auto rows = std::make_shared<CountingRows>();
    table->setDataSource(rows);
    window->addSubview(table);
    std::vector<int> seenRows;
    // The observer asks the table for its rows from inside the callback, so seeing 3 means the
    // table already answers with the new count when observers are told.
    const auto reloadId = table->addReloadObserver([&] { seenRows.push_back(table->numberOfRowsInSection(0)); });
    rows->rows = 3;
    table->reloadData();
    table->removeReloadObserver(reloadId);
    table->reloadData();
    EXPECT_EQ(seenRows, (std::vector<int>{3}));

    // Observers that change the observers while a reload tells them: one
    // removed meanwhile hears nothing more, one added meanwhile hears the
    // next reload, and one that removes itself does not take the rest along.
    std::vector<std::string> heard;
    // Declared ahead of the observers because the first one captures both by reference and reads
    // them when a reload runs. Zero in `added` means not added yet, which keeps later reloads from
    // adding another.
    std::size_t second = 0, added = 0;
    const auto first = table->addReloadObserver([&] {
        heard.push_back("first");
        table->removeReloadObserver(second);
        if (!added) added = table->addReloadObserver([&] { heard.push_back("added"); });
    });
    second = table->addReloadObserver([&] { heard.push_back("second"); });
    std::size_t self = 0;
    self = table->addReloadObserver([&] {
        heard.push_back("self");
        table->removeReloadObserver(self);
    });
    const auto last = table->addReloadObserver([&] { heard.push_back("last"); });
    table->reloadData();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self", "last"}));
    heard.clear();
    table->reloadData();
    // On this round the first observer removes `second` again, though it is already gone, and that
    // must do no harm. The one added during the last round now takes its turn after the older
    // ones.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last", "added"}));
    // The callbacks refer to local variables, so those still registered are taken off before the
    // test ends.
    for (const auto id : {first, added, last}) table->removeReloadObserver(id);
}
