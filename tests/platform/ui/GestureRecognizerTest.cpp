/*
 * Sends synthetic touches through a real UIWindow and checks which recognizer callbacks fire, in
 * which states, and which touches the view underneath still receives. The fixture lays a logging
 * view in the window; the tests attach recognizers to it, to the window or to both, then tap, drag
 * or send phases by hand. Handlers write into locals captured by reference, which the test
 * compares afterwards. Time is stepped with RunLoop::advance instead of real waiting, so tap
 * intervals, press durations and velocities come out as fixed numbers. The last test does the same
 * with a pager, whose swipes compete with a pan on the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/PagerView.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;
using State = UIGestureRecognizer::State;

namespace {

// A view that logs the touches that reach it.
class TouchLog : public UIView {
public:
    using UIView::UIView;
    // Tests compare the whole sequence, so each callback appends one word, and a test clears the
    // log before it checks another gesture.
    std::vector<std::string> log;
    void touchesBegan(const UITouchSet&, const UIEvent*) override { log.push_back("began"); }
    void touchesMoved(const UITouchSet&, const UIEvent*) override { log.push_back("moved"); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override { log.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, const UIEvent*) override { log.push_back("cancelled"); }
};

class Gestures : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        // Covers x 50 to 250 and y 100 to 300 in the window, so a press at {100, 150} hits it and
        // one at {10, 10} misses.
        target = std::make_shared<TouchLog>(CGRect{50, 100, 200, 200});
        window->addSubview(target);
        window->makeKeyAndVisible();
    }
    // Press and release share one point with no clock step between them; running the pending work
    // afterwards lets a recognizer get back to possible before the test looks at it.
    void tapAt(CGPoint p) {
        window->sendTouch(Phase::began, p);
        window->sendTouch(Phase::ended, p);
        RunLoop::runPending();
    }
    // Moves in equal steps, advancing the clock before each one, so the speed is the distance over
    // steps * stepSeconds. From y 150 to 250 in 10 steps the moves land on 160, 170 and so on to
    // 250. The last move is already at the end point, so the release adds no distance.
    void drag(CGPoint from, CGPoint to, int steps, double stepSeconds = 0.01) {
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(stepSeconds);
            window->sendTouch(Phase::moved, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        window->sendTouch(Phase::ended, to);
        RunLoop::runPending();
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<TouchLog> target;
};

}  // namespace

TEST_F(Gestures, TouchesGoToTheViewHitAtThePressAndFollowIt) {
    window->sendTouch(Phase::began, {100, 150});
    window->sendTouch(Phase::moved, {10, 10});  // outside the view: still its touch
    window->sendTouch(Phase::ended, {10, 10});
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "moved", "ended"}));
    target->log.clear();
    // A press that begins outside the view is not its touch at all, unlike the move outside above.
    tapAt({10, 10});
    EXPECT_TRUE(target->log.empty());
}

TEST_F(Gestures, SingleTapRecognizesAndCancelsTheViewsTouches) {
    int taps = 0;
    auto tap = std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer& g) {
        EXPECT_EQ(g.state(), UIGestureRecognizer::recognized);
        ++taps;
    });
    target->addGestureRecognizer(tap);
    tapAt({100, 150});
    EXPECT_EQ(taps, 1);
    // The recognizer fires at the release, so the view gets a cancel in place of its ended.
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(tap->state(), State::possible);  // reset for the next gesture
    // Without cancelling, the same tap both fires the handler and reaches the view as an ordinary
    // release.
    tap->cancelsTouchesInView = false;
    target->log.clear();
    tapAt({100, 150});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(target->log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(Gestures, DoubleTapWaitsForTheSingleTapToFail) {
    std::vector<std::string> fired;
    auto single = std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer&) { fired.push_back("single"); });
    auto doubleTap = std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer&) { fired.push_back("double"); });
    doubleTap->numberOfTapsRequired = 2;
    // This dependency holds the single tap back; the order in which the two are added does not
    // express it.
    single->requireGestureRecognizerToFail(doubleTap);
    target->addGestureRecognizer(single);
    target->addGestureRecognizer(doubleTap);

    // One tap: the single tap waits until the double tap gives up.
    tapAt({100, 150});
    EXPECT_TRUE(fired.empty());
    // Steps just past the interval in which a second tap could still come, which makes the double
    // tap fail and releases the single one.
    RunLoop::advance(UITapGestureRecognizer::kMaximumTapInterval + 0.01);
    EXPECT_EQ(fired, std::vector<std::string>{"single"});

    // Two quick taps: only the double tap.
    fired.clear();
    RunLoop::advance(1.0);
    tapAt({100, 150});
    RunLoop::advance(0.1);
    // A second tap 0.1 s later and a point or two away still pairs with the first.
    tapAt({102, 151});
    // Waits long enough to show that no late single tap follows the double.
    RunLoop::advance(1.0);
    EXPECT_EQ(fired, std::vector<std::string>{"double"});
}

TEST_F(Gestures, TapFailsWhenTheFingerDrifts) {
    int taps = 0;
    target->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([&](UIGestureRecognizer&) { ++taps; }));
    // The drag ends at x 140, still inside the view, so it is the 40 pt of movement that fails the
    // tap and not leaving the view.
    drag({100, 150}, {140, 150}, 4);
    EXPECT_EQ(taps, 0);
}

TEST_F(Gestures, PanReportsTranslationAndVelocity) {
    std::vector<State> states;
    CGPoint lastTranslation, velocity;
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->addTarget([&](UIGestureRecognizer& g) {
        auto& p = static_cast<UIPanGestureRecognizer&>(g);
        states.push_back(p.state());
        lastTranslation = p.translationInView(target.get());
        // Velocity is kept from the changed reports alone, so the report at the release cannot
        // overwrite it; the translation is taken from every report.
        if (p.state() == State::changed) velocity = p.velocityInView(target.get());
    });
    target->addGestureRecognizer(pan);
    drag({100, 150}, {100, 250}, 10, 0.01);  // 100 pt down in 0.1 s
    // Stops here if too few reports came, since front() and back() need a vector that is not
    // empty.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), State::began);
    EXPECT_EQ(states.back(), State::ended);
    EXPECT_NEAR(lastTranslation.y, 100, 1e-9);
    // Each move covers 10 pt in 0.01 s, which is 1000 pt/s.
    EXPECT_NEAR(velocity.y, 1000, 1e-6);
    EXPECT_EQ(target->log.back(), "cancelled");
}

TEST_F(Gestures, SetTranslationRebasesThePan) {
    std::vector<CGFloat> ys;
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->addTarget([&](UIGestureRecognizer& g) {
        auto& p = static_cast<UIPanGestureRecognizer&>(g);
        ys.push_back(p.translationInView(nullptr).y);
        // Zeroing the translation inside the handler turns the running total into a step: the 40
        // pt drag reports 10 four times instead of 10, 20, 30, 40.
        p.setTranslation({0, 0}, nullptr);
    });
    target->addGestureRecognizer(pan);
    drag({100, 150}, {100, 190}, 4);
    // Each report is the step since the last one; the release adds nothing.
    EXPECT_EQ(ys, (std::vector<CGFloat>{10, 10, 10, 10, 0}));
}

TEST_F(Gestures, EdgePanStartsOnlyAtTheEdge) {
    int began = 0;
    auto edge = std::make_shared<UIScreenEdgePanGestureRecognizer>([&](UIGestureRecognizer& g) {
        if (g.state() == State::began) ++began;
    });
    // Added to the window because a drag from x 5 starts outside the logging view, whose left side
    // is at 50.
    window->addGestureRecognizer(edge);
    drag({5, 400}, {120, 400}, 5);
    drag({60, 400}, {180, 400}, 5);
    EXPECT_EQ(began, 1);
}

TEST_F(Gestures, LongPressBeginsAfterItsDurationAndFailsIfLiftedEarly) {
    std::vector<State> states;
    auto press = std::make_shared<UILongPressGestureRecognizer>([&](UIGestureRecognizer& g) { states.push_back(g.state()); });
    press->minimumPressDuration = 0.6;
    target->addGestureRecognizer(press);
    window->sendTouch(Phase::began, {100, 150});
    RunLoop::advance(0.5);
    window->sendTouch(Phase::ended, {100, 150});
    RunLoop::advance(1.0);
    // Lifted at 0.5 s of the required 0.6, the press reports nothing, not even after the full
    // duration has gone by.
    EXPECT_TRUE(states.empty());

    window->sendTouch(Phase::began, {100, 150});
    RunLoop::advance(0.6);
    // Once the press has begun, a 4 pt move is reported as changed and does not fail it.
    window->sendTouch(Phase::moved, {104, 150});
    window->sendTouch(Phase::ended, {104, 150});
    EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
}

TEST_F(Gestures, PinchScalesWithTheDistanceBetweenTwoFingers) {
    CGFloat scale = 0;
    auto pinch = std::make_shared<UIPinchGestureRecognizer>([&](UIGestureRecognizer& g) {
        scale = static_cast<UIPinchGestureRecognizer&>(g).scale;
    });
    target->addGestureRecognizer(pinch);
    window->sendTouches({{1, Phase::began, {120, 200}}, {2, Phase::began, {180, 200}}});
    RunLoop::advance(0.01);
    // The fingers go from 60 pt apart (120 to 180) to 120 pt apart (90 to 210), so the scale is
    // 120 / 60 = 2.
    window->sendTouches({{1, Phase::moved, {90, 200}}, {2, Phase::moved, {210, 200}}});
    EXPECT_DOUBLE_EQ(scale, 2.0);
    EXPECT_EQ(pinch->state(), State::began);
    window->sendTouches({{1, Phase::ended, {90, 200}}, {2, Phase::ended, {210, 200}}});
    // Read before the run loop runs again, while the final state is still there to see.
    EXPECT_EQ(pinch->state(), State::ended);
}

TEST_F(Gestures, DelegateCanRefuseToBeginOrLetTwoRunTogether) {
    // Both answers start as no and are switched on between the drags, so one pair of recognizers
    // goes through all three cases.
    struct Gate : UIGestureRecognizerDelegate {
        bool begin = false, together = false;
        bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return begin; }
        bool shouldRecognizeSimultaneouslyWith(UIGestureRecognizer&, UIGestureRecognizer&) override { return together; }
    };
    auto gate = std::make_shared<Gate>();
    int outer = 0, inner = 0;
    auto outerPan = std::make_shared<UIPanGestureRecognizer>([&](UIGestureRecognizer& g) {
        if (g.state() == State::began) ++outer;
    });
    auto innerPan = std::make_shared<UIPanGestureRecognizer>([&](UIGestureRecognizer& g) {
        if (g.state() == State::began) ++inner;
    });
    // Only the inner pan has a delegate, so its consent alone is enough for the two to run
    // together below.
    innerPan->delegate = gate;
    window->addGestureRecognizer(outerPan);
    target->addGestureRecognizer(innerPan);

    drag({100, 150}, {100, 250}, 5);  // inner refuses, outer takes it
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 1);

    gate->begin = true;
    drag({100, 150}, {100, 250}, 5);  // inner first (nearest), outer fails
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);

    gate->together = true;
    drag({100, 150}, {100, 250}, 5);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 2);
}

namespace {

class CountingPages : public PagerViewDataSource, public PagerViewDelegate {
public:
    int numberOfItems(PagerView&) override { return 3; }
    std::shared_ptr<PagerViewCell> cellForItemAt(PagerView& pager, int index) override {
        return pager.dequeueReusableCell("page", index);
    }
    // Called at each release with the page the pager will settle on, also when that is the page it
    // is already on.
    void willEndDragging(PagerView&, int target) override { targets.push_back(target); }
    std::vector<int> targets;
};

}  // namespace

// A swipe along the pager moves one page (wrapping only when infinite); a
// short slow one stays; one across it is left to the pan around the pager.
TEST_F(Gestures, APagerSwipeMovesOnePageAndLeavesCrossDragsToItsScrollView) {
    auto pages = std::make_shared<CountingPages>();
    auto pager = PagerView::create({50, 100, 200, 100});
    pager->dataSource = pages;
    pager->delegate = pages;
    // Added after the logging view and over its upper half, so swipes at y 150 land on the pager.
    window->addSubview(pager);
    pager->reloadData();
    int outer = 0;
    window->addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>([&](UIGestureRecognizer& g) {
        if (g.state() == State::began) ++outer;
    }));

    struct Swipe {
        CGPoint from, to;
        double stepSeconds;
        int pageAfter;
    };
    // The rows run in order from page 0, and each expected page builds on the row before. The far
    // swipes cover 100 pt, half the pager's width. The short ones differ in speed: 20 pt in 1 s is
    // 20 pt/s and stays, 25 pt in 0.05 s is 500 pt/s and turns the page.
    const Swipe swipes[] = {
        {{200, 150}, {100, 150}, 0.05, 1},  // far, leftwards: next
        {{200, 150}, {100, 150}, 0.05, 2},
        {{200, 150}, {100, 150}, 0.05, 2},  // the last page stays without looping
        {{100, 150}, {200, 150}, 0.05, 1},  // rightwards: back
        {{150, 150}, {130, 150}, 0.2, 1},   // short and slow: stays
        {{150, 150}, {125, 150}, 0.01, 2},  // short but fast: on
    };
    for (const auto& s : swipes) {
        drag(s.from, s.to, 5, s.stepSeconds);
        EXPECT_EQ(pager->currentIndex(), s.pageAfter) << s.from.x << "->" << s.to.x;
    }
    EXPECT_EQ(pages->targets, (std::vector<int>{1, 2, 2, 1, 1, 2}));
    EXPECT_EQ(outer, 0);

    pager->isInfinite = true;
    // Starts from page 2, the last of three, where the same swipe stayed put before.
    drag({200, 150}, {100, 150}, 5, 0.05);
    EXPECT_EQ(pager->currentIndex(), 0) << "an infinite pager wraps past the last page";

    drag({150, 110}, {150, 190}, 5);  // across a horizontal pager
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_EQ(outer, 1);

    pager->isScrollEnabled = false;
    // The swipe that turned pages above now leaves the index alone.
    drag({200, 150}, {100, 150}, 5, 0.05);
    EXPECT_EQ(pager->currentIndex(), 0);
}
