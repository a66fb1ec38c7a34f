/*
 * Attaches headers and footers to a scroll view, moves it by finger drags, scroll calls or
 * beginRefreshing, and checks the resulting states, insets, offsets and number of actions. The
 * components are wrapped in a recording subclass, and their refreshing blocks all raise one
 * counter in the fixture. Drags advance the run loop as they go, while insets, glides and actions
 * settle afterwards, so a test has to pump or advance the loop before it reads the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using refresh::RefreshState;
using Phase = UITouch::Phase;

namespace {

// Records what the hooks see, in the order they see it.
template <typename Base>
class Recording : public Base {
public:
    std::vector<RefreshState> states;
    int prepared = 0;
    int placed = 0;
    // The base acts first and the log takes the state read back, not the argument, so it shows
    // what took effect. Repeats aren't filtered out.
    void setState(RefreshState state) override {
        Base::setState(state);
        states.push_back(this->state());
    }

protected:
    void prepare() override {
        Base::prepare();
        ++prepared;
    }
    void placeSubviews() override {
        Base::placeSubviews();
        ++placed;
    }
};

using Header = Recording<refresh::RefreshHeader>;
using BackFooter = Recording<refresh::RefreshBackFooter>;
using AutoFooter = Recording<refresh::RefreshAutoFooter>;

// With 2000 points of content in a view 400 high, the furthest resting offset is 1600. Tests that
// need short or growing content change the size themselves.
struct RefreshFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<UIScrollView> scroll = UIScrollView::create({0, 0, 300, 400});
    int actions = 0;

    void SetUp() override {
        scroll->setContentSize({300, 2000});
        window->addSubview(scroll);
        window->makeKeyAndVisible();
    }
    // A finger drag in window points; the content follows half as far past its edges.
    void drag(CGFloat fromY, CGFloat toY, bool release = true) {
        window->sendTouch(Phase::began, {150, fromY});
        const int steps = 10;
        // The move is cut into ten steps 0.05 s apart so the component sees the offsets in
        // between, not one jump. A drag from 100 to 400 goes 30 points per step.
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(0.05);
            window->sendTouch(Phase::moved, {150, fromY + (toY - fromY) * i / steps});
        }
        // Without the release the finger stays down, and the caller has to send the rest of the
        // gesture, ending included.
        if (release) window->sendTouch(Phase::ended, {150, toY});
    }
    template <typename T>
    std::shared_ptr<T> make() {
        // The block captures the fixture, so components of one test share the counter: a total of
        // 1 with two headers means that just one of them acted.
        return refresh::RefreshComponent::withRefreshingBlock<T>([this] { ++actions; });
    }
};

}  // namespace

TEST_F(RefreshFixture, HeaderPulledPastItsHeightRefreshesAndEndsBackAtTheTop) {
    auto header = make<Header>();
    refresh::setHeader(*scroll, header);
    // The strip sits directly above the content, from -54 to 0, out of sight while the offset is
    // 0.
    EXPECT_EQ(header->frame(), (CGRect{0, -54, 300, 54}));

    // The finger travels 300 points, so the content moves about 150 past its edge, well beyond the
    // strip's 54. That gives pulling during the drag, and letting go turns it into refreshing.
    drag(100, 400);
    EXPECT_EQ(header->states, (std::vector<RefreshState>{RefreshState::pulling, RefreshState::refreshing}));
    EXPECT_EQ(actions, 0);  // the action follows once the inset is in place
    RunLoop::advance(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(scroll->contentInset().top, 54);
    // A top inset of 54 moves the resting position to -54, which keeps the whole strip in view
    // while loading.
    EXPECT_EQ(scroll->contentOffset().y, -54);

    header->endRefreshing();
    RunLoop::advance(1);
    EXPECT_EQ(header->state(), RefreshState::idle);
    EXPECT_EQ(scroll->contentInset().top, 0);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    EXPECT_EQ(actions, 1);
}

TEST_F(RefreshFixture, HeaderLetGoShortOfItsHeightStaysIdle) {
    struct Case {
        const char* name;
        CGFloat pullTo;  // finger end, starting at 100
        CGFloat backTo;  // where the finger goes before letting go (0: nowhere)
        std::vector<RefreshState> states;
    };
    // A finger move from 100 to 150 pulls the content only 25 points, short of 54. In the second
    // case 400 passes the trigger, but going back to 120 leaves a pull of 10, so the state falls
    // back to idle before the finger lifts.
    const std::vector<Case> cases = {
        {"short pull", 150, 0, {}},
        {"past the trigger and back", 400, 120, {RefreshState::pulling, RefreshState::idle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = make<Header>();
        refresh::setHeader(*scroll, header);
        // When there is a way back, the drag must not release at its far end, as that would start
        // a refresh.
        drag(100, c.pullTo, c.backTo == 0);
        if (c.backTo != 0) {
            window->sendTouch(Phase::moved, {150, c.backTo});
            window->sendTouch(Phase::ended, {150, c.backTo});
        }
        RunLoop::advance(2);
        EXPECT_EQ(header->states, c.states);
        EXPECT_EQ(actions, 0);
        EXPECT_EQ(scroll->contentInset().top, 0);
    }
}

TEST_F(RefreshFixture, HiddenHeaderIgnoresTheDrag) {
    auto header = make<Header>();
    refresh::setHeader(*scroll, header);
    header->setHidden(true);
    // The same drag starts a refresh on a visible header, so the empty log is down to the hidden
    // flag.
    drag(100, 400);
    RunLoop::advance(2);
    EXPECT_TRUE(header->states.empty());
    EXPECT_EQ(actions, 0);
}

TEST_F(RefreshFixture, BeginRefreshingFromCodeRunsTheActionOnce) {
    auto header = make<Header>();
    refresh::setHeader(*scroll, header);
    header->beginRefreshing();
    // The second call finds a refresh already begun and must not queue another action.
    header->beginRefreshing();
    RunLoop::advance(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(scroll->contentInset().top, 54);
    EXPECT_TRUE(header->isRefreshing());
}

// A reply can come before the strip's glide into view has moved a frame, or
// halfway through it: either way the content comes back to the top.
TEST_F(RefreshFixture, HeaderEndedWhileGlidingIntoViewComesBackToTheTop) {
    for (const double glided : {0.0, 0.1}) {
        SCOPED_TRACE(glided);
        auto header = make<Header>();
        refresh::setHeader(*scroll, header);
        header->beginRefreshing();
        // Lets queued work start without asking for any time to pass, so the 0.0 round ends the
        // refresh before the glide has moved.
        RunLoop::runPending();
        ASSERT_TRUE(header->isRefreshing());
        if (glided > 0) RunLoop::advance(glided);
        header->endRefreshing();
        RunLoop::advance(1);
        EXPECT_EQ(header->state(), RefreshState::idle);
        EXPECT_EQ(scroll->contentInset().top, 0);
        EXPECT_EQ(scroll->contentOffset().y, 0);
    }
}

TEST_F(RefreshFixture, BackFooterLoadsWhenPulledPastTheEndAndStopsAtNoMoreData) {
    auto footer = make<BackFooter>();
    refresh::setFooter(*scroll, footer);
    EXPECT_EQ(footer->frame(), (CGRect{0, 2000, 300, 44}));
    // This is the end of the content, 2000 - 400, so the upward drag that follows pulls past the
    // edge from its first move.
    scroll->setContentOffset({0, 1600});

    // The finger moves 300 points up and the content about 150 past its end, more than the strip's
    // 44.
    drag(390, 90);
    RunLoop::advance(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(footer->state(), RefreshState::refreshing);
    EXPECT_EQ(scroll->contentInset().bottom, 44);
    // The bottom inset of 44 extends the furthest offset from 1600 to 1644, just enough to show
    // the strip.
    EXPECT_EQ(scroll->contentOffset().y, 1644);

    footer->endRefreshingWithNoMoreData();
    RunLoop::advance(1);
    EXPECT_EQ(scroll->contentInset().bottom, 0);
    EXPECT_EQ(scroll->contentOffset().y, 1600);

    drag(390, 90);  // the last page is in: pulling does nothing
    RunLoop::advance(2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(footer->state(), RefreshState::noMoreData);

    footer->resetNoMoreData();
    drag(390, 90);
    RunLoop::advance(1);
    EXPECT_EQ(actions, 2);
}

TEST_F(RefreshFixture, BackFooterUnderShortContentSitsAtTheBottomOfTheViewAndFollowsTheContent) {
    scroll->setContentSize({300, 100});
    auto footer = make<BackFooter>();
    refresh::setFooter(*scroll, footer);
    // The strip goes at the lower of the content's end and the view's bottom edge: max(100, 400) =
    // 400 here, then max(900, 400) = 900 once the content grows.
    EXPECT_EQ(footer->frame().origin.y, 400);
    scroll->setContentSize({300, 900});
    EXPECT_EQ(footer->frame().origin.y, 900);
    scroll->setContentSize({300, 100});

    drag(300, 100);
    RunLoop::advance(1);
    EXPECT_EQ(actions, 1);
    // The inset makes room for the gap under the content and for the strip.
    EXPECT_EQ(scroll->contentInset().bottom, 300 + 44);
    // Content of 100 plus the inset of 344, less the view's 400, leaves an offset of 44: the
    // strip's height.
    EXPECT_EQ(scroll->contentOffset().y, 44);
    footer->endRefreshing();
    RunLoop::advance(1);
    EXPECT_EQ(scroll->contentInset().bottom, 0);
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(RefreshFixture, AutoFooterLoadsOnceScrolledIntoViewUntilNoMoreData) {
    auto footer = make<AutoFooter>();
    refresh::setFooter(*scroll, footer);
    // Unlike the back footer, which takes its inset only while loading, this one holds the space
    // from the moment it is attached.
    EXPECT_EQ(scroll->contentInset().bottom, 44);
    EXPECT_EQ(footer->frame().origin.y, 2000);

    // The strip ends at 2044, so it is fully in view from offset 1644. At 1500 the view shows the
    // content only down to 1900.
    scroll->scrollBy(0, 1500);  // not yet at the end
    RunLoop::runPending();
    EXPECT_EQ(actions, 0);
    scroll->scrollBy(0, 500);  // the strip is fully in view
    RunLoop::runPending();
    EXPECT_EQ(actions, 1);
    // Moving away and back produces fresh offset changes at the end of the content while the first
    // load is still running.
    scroll->scrollBy(0, -10);
    scroll->scrollBy(0, 10);
    RunLoop::runPending();
    EXPECT_EQ(actions, 1);  // still loading

    footer->endRefreshing();
    // The new size pushes the strip down to 3000, out of view, so the next load needs another
    // scroll to the end.
    scroll->setContentSize({300, 3000});  // the next page came
    EXPECT_EQ(footer->frame().origin.y, 3000);
    scroll->scrollBy(0, 2000);
    RunLoop::runPending();
    EXPECT_EQ(actions, 2);

    footer->endRefreshingWithNoMoreData();
    scroll->scrollBy(0, -300);
    scroll->scrollBy(0, 300);
    RunLoop::runPending();
    EXPECT_EQ(actions, 2);

    // Setting null detaches the footer, which must give back the inset it took.
    refresh::setFooter(*scroll, nullptr);
    EXPECT_EQ(scroll->contentInset().bottom, 0);
    EXPECT_FALSE(refresh::footer(*scroll));
}

TEST_F(RefreshFixture, AutoFooterUnderShortContentLoadsWhenTheContentIsPulledUp) {
    scroll->setContentSize({300, 100});
    auto footer = make<AutoFooter>();
    refresh::setFooter(*scroll, footer);
    // With content this short the strip can be in view without any scrolling, so the direction of
    // the pull decides: down does nothing, up loads.
    drag(100, 300);  // pulled down: no
    RunLoop::advance(2);
    EXPECT_EQ(actions, 0);
    drag(300, 100);  // pulled up: yes
    RunLoop::advance(2);
    EXPECT_EQ(actions, 1);
}

TEST_F(RefreshFixture, SetupRunsOnceAndReplacingAHeaderDetachesTheOldOne) {
    auto first = make<Header>();
    refresh::setHeader(*scroll, first);
    // Attaching the same header again must not repeat its setup, so prepared stays at 1.
    refresh::setHeader(*scroll, first);
    EXPECT_EQ(first->prepared, 1);
    window->layoutIfNeeded();
    // Only a lower bound, because layout may run more than once.
    EXPECT_GE(first->placed, 1);

    auto second = make<Header>();
    refresh::setHeader(*scroll, second);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(refresh::header(*scroll), second);
    drag(100, 400);
    RunLoop::advance(1);
    // An empty log shows that the replaced header no longer follows the scroll view's drags.
    EXPECT_TRUE(first->states.empty());
    EXPECT_EQ(second->state(), RefreshState::refreshing);
    EXPECT_EQ(actions, 1);
}

// Under a table that lists nothing the footer's "no more data" stays out of
// sight; rows bring it back.
TEST_F(RefreshFixture, AFooterSaysNoMoreDataOnlyUnderRows) {
    // The row count can be changed from outside, but the table picks it up only at the next
    // reloadData.
    struct Rows : UITableViewDataSource {
        int count = 0;
        int numberOfRowsInSection(UITableView&, int) override { return count; }
        UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
            return UITableViewCell::create();
        }
    };
    auto rows = std::make_shared<Rows>();
    auto table = UITableView::create({0, 0, 300, 400}, UITableViewStyle::plain);
    table->setDataSource(rows);
    window->addSubview(table);
    table->reloadData();
    auto footer = make<BackFooter>();
    refresh::setFooter(*table, footer);
    footer->endRefreshingWithNoMoreData();
    EXPECT_TRUE(footer->isHidden());
    rows->count = 3;
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_FALSE(footer->isHidden());
    // Hiding takes both conditions, no rows and no more data. With the second cleared, an empty
    // table leaves the footer visible.
    footer->resetNoMoreData();
    rows->count = 0;
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_FALSE(footer->isHidden()) << "a footer that can still load stays";
}

