/*
 * Sends window touches to a nine-node pattern lock and checks what comes back through its
 * delegate. A stroke selects nodes and grows a line; on lifting, the view passes the digits to the
 * delegate, whose answer decides whether the drawing stays, turns to a warning or is cleared. The
 * tests look at the digits, node states, line and timing through the view's accessors, advancing
 * the run loop where time matters. Hit testing, arrow angles, the small pattern preview and the
 * shake animation are checked by direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/misc/GHGPasswordView.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::CGFloat;
using platform::CGPoint;
using platform::RunLoop;
using platform::UITouch;

namespace {

// Stands in for the delegate that judges a pattern. It records each pattern before choosing an
// answer, so strokes that get the default answer are recorded too.
struct Answerer : GHGPViewDelegate {
    std::vector<std::string> patterns;
    std::vector<NodeState> answers;  // used in turn; normal once they run out
    NodeState gpView(GHGPasswordView&, const std::string& checkPassword) override {
        patterns.push_back(checkPassword);
        if (answers.empty()) return NodeState::normal;
        const NodeState next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
};

// A 300-point lock view: nodes of 60 points every 120, centres at 30, 150 and 270.
class GHGPasswordViewTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        start();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        lock = GHGPasswordView::create({37, 200, 300, 300});
        window->addSubview(lock);
        lock->gpviewDelegate = answerer;
        // Layout has to run before the first touch, so that the nodes have their frames when
        // points are tested against them.
        window->layoutIfNeeded();
    }

    // The offsets are the lock's origin from SetUp and must change with it: local (20, 20) becomes
    // (57, 220).
    CGPoint toWindow(CGPoint local) const { return {local.x + 37, local.y + 200}; }

    // A finger that touches down at the first point and moves through the others.
    void beginStroke(const std::vector<CGPoint>& points) {
        // The list must hold at least one point, since front() of an empty vector is undefined.
        window->sendTouch(UITouch::Phase::began, toWindow(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) {
            RunLoop::advance(0.016);
            window->sendTouch(UITouch::Phase::moved, toWindow(points[i]));
        }
    }
    void endStroke(CGPoint last) {
        window->sendTouch(UITouch::Phase::ended, toWindow(last));
        // Runs the work that is pending without letting the warning second pass, so a test can
        // still see the warning colours after the stroke.
        RunLoop::runPending();
    }
    // The finger lifts where it last moved, so the lift itself brings in no further node.
    void stroke(const std::vector<CGPoint>& points) {
        beginStroke(points);
        endStroke(points.back());
    }

    // Nodes count from zero, row by row: node 5 is column 2 of row 1, giving (270, 150). The
    // digits reported to the delegate are one higher, so node 5 is reported as 6.
    static CGPoint centre(int node) { return {30.0 + 120 * (node % 3), 30.0 + 120 * (node / 3)}; }

    std::vector<NodeState> nodeStates() const {
        std::vector<NodeState> states;
        for (const auto& node : lock->nodeArray()) states.push_back(node->nodeState());
        return states;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<GHGPasswordView> lock;
    std::shared_ptr<Answerer> answerer = std::make_shared<Answerer>();
};

}  // namespace

TEST_F(GHGPasswordViewTest, SyntheticPansBecomeDigitsInTheOrderTheNodesWereEntered) {
    struct Case {
        const char* name;
        std::vector<CGPoint> points;
        std::string digits;
    };
    // Moving from node 0 straight to node 2 sends no event inside node 1, hence "13". The point
    // (121, 2) is about 40 from node 1's centre, outside its circle of radius 30 but inside the
    // square that starts at x 120.
    const std::vector<Case> cases = {
        {"diagonal from the top left", {{20, 20}, centre(0), centre(4), centre(8)}, "159"},
        {"a node crossed between two events is left out", {{20, 20}, centre(0), centre(2)}, "13"},
        {"re-entering a node adds nothing", {{20, 20}, centre(0), centre(1), centre(0), {100, 30}, centre(2)}, "123"},
        {"the square's corner counts, not only the circle", {{20, 20}, centre(0), {121, 2}}, "12"},
        {"no node entered", {{80, 80}, {90, 95}, {100, 100}}, ""},
        {"bottom row right to left then up", {{280, 280}, centre(8), centre(7), centre(6), centre(3)}, "9874"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerer->patterns.clear();
        stroke(c.points);
        // One call per stroke is expected, and a stroke that meets no node still reports, with an
        // empty string.
        EXPECT_EQ(answerer->patterns, std::vector<std::string>{c.digits});
    }
}

TEST_F(GHGPasswordViewTest, TheLineJoinsNodeCentresAndFollowsTheFingerUntilItLifts) {
    answerer->answers = {NodeState::selected};
    beginStroke({{20, 20}, centre(0), centre(4), {200, 230}});
    ASSERT_EQ(lock->nodeSelectedArray().size(), 2u);
    // Two node centres and the trailing finger point.
    EXPECT_EQ(lock->pointArray(), (std::vector<CGPoint>{centre(0), centre(4), {200, 230}}));
    window->sendTouch(UITouch::Phase::moved, toWindow({210, 240}));
    // A further move replaces the trailing finger point instead of adding one, so the count stays
    // at 3. Lifting then drops that point and leaves the two centres.
    EXPECT_EQ(lock->pointArray().back(), (CGPoint{210, 240}));
    EXPECT_EQ(lock->pointArray().size(), 3u);
    endStroke({210, 240});
    EXPECT_EQ(lock->pointArray(), (std::vector<CGPoint>{centre(0), centre(4)}));
    EXPECT_EQ(lock->nodeState(), NodeState::selected);
    // Selected keeps the drawing; the arrow of the first node aims at the second, hidden.
    EXPECT_EQ(lock->nodeArray()[0]->nodeState(), NodeState::selected);
    // Angles run clockwise from straight up, so right and down, from node 0 to node 4, is 90 + 45
    // = 135.
    EXPECT_FLOAT_EQ(lock->nodeArray()[0]->triAnchorView()->angle(), 135);
    EXPECT_TRUE(lock->nodeArray()[0]->triAnchorView()->isHidden());
    ASSERT_TRUE(lock->pointLineSLayer()->path());
    EXPECT_FALSE(lock->pointLineSLayer()->path()->isEmpty());
    // The next touch clears it at once.
    beginStroke({{80, 80}, {95, 95}});
    // Both points of this touch lie in the gap between nodes, so the empty list and the normal
    // state come from the clearing and not from a new selection.
    EXPECT_TRUE(lock->pointArray().empty());
    EXPECT_EQ(lock->nodeArray()[0]->nodeState(), NodeState::normal);
    endStroke({95, 95});
}

TEST_F(GHGPasswordViewTest, ThePanDrawsTheSamePicturesAsThroughAGroupedMask) {
    // The line's shape mask is drawn through offscreens the layer keeps; the
    // same mask held by a plain layer is drawn the general way. Every frame
    // of a pan through all nine nodes must come out the same.
    const auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(lock->pointLineSLayer()->mask());
    ASSERT_TRUE(shape);
    // The copy takes its size, path and fill rule once, before the pan, so the comparison holds
    // just as long as the view leaves its mask unchanged while the finger moves.
    auto copy = platform::CAShapeLayer::layer();
    copy->setFrame({0, 0, shape->frame().size.width, shape->frame().size.height});
    copy->setPath(shape->path());
    copy->setFillRule(shape->fillRule());
    auto holder = platform::CALayer::layer();
    // The holder takes the shape's position and the copy sits at its origin, so both masks cover
    // the same place.
    holder->setFrame(shape->frame());
    holder->addSublayer(copy);
    const auto picture = [&] {
        auto context = platform::CGContext::createBitmap(lock->bounds().size, 2, false);
        context->setFillColor(0.3, 0.3, 0.5, 0.6);
        // A half-transparent tint lies under the lock, so differences in how the line is blended
        // show up in the bytes as well.
        context->fill(lock->bounds());
        lock->layer()->renderInContext(context);
        return context->makeImage()->bitmap().data;
    };
    const std::vector<CGPoint> path{centre(0), {90, 30},   centre(1), {210, 40},  centre(2), {275, 150},
                                    centre(5), centre(4),  {90, 160}, centre(3),  {40, 270}, centre(6),
                                    centre(7), {240, 250}, centre(8), {200, 200}, {150, 100}};
    window->sendTouch(UITouch::Phase::began, toWindow({20, 20}));
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        RunLoop::advance(0.016);
        window->sendTouch(UITouch::Phase::moved, toWindow(path[i]));
        const auto kept = picture();
        lock->pointLineSLayer()->setMask(holder);
        const auto grouped = picture();
        // The view's own mask goes back before the next move, so the following frame is again
        // drawn the way the view draws it.
        lock->pointLineSLayer()->setMask(shape);
        EXPECT_TRUE(kept == grouped);
        // From the second point on there is a line to see.
        lock->pointLineSLayer()->setHidden(true);
        // Guards against comparing two pictures that both lack the line. At i = 0 the finger is on
        // the centre of node 0, so the line has no length and hiding it changes nothing.
        EXPECT_EQ(picture() != grouped, i > 0);
        lock->pointLineSLayer()->setHidden(false);
    }
    endStroke(path.back());
}

TEST_F(GHGPasswordViewTest, AWarningColoursAllNineNodesAndClearsOneSecondLaterKeepingTheState) {
    answerer->answers = {NodeState::warning};
    stroke({{20, 20}, centre(0), centre(1)});
    // The stroke entered two nodes, yet the warning colours the other seven as well.
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::warning));
    CGFloat r = 0, g = 0, b = 0, a = 0;
    lock->pointLineSLayer()->strokeColor()->getRed(&r, &g, &b, &a);
    EXPECT_NEAR(r * 255, 252, 1e-6);
    EXPECT_NEAR(g * 255, 90, 1e-6);
    // 0.99 and then 0.02 more bracket the one-second delay, so a clear that comes noticeably early
    // or late fails.
    RunLoop::advance(0.99);
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::warning));
    RunLoop::advance(0.02);
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::normal));
    EXPECT_TRUE(lock->pointArray().empty());
    // The delayed clear resets the nodes and the line but leaves the lock's own state, so the last
    // verdict can still be read.
    EXPECT_EQ(lock->nodeState(), NodeState::warning);
    EXPECT_TRUE(*lock->pointLineSLayer()->strokeColor() == *UIColorEx().named("view.highlight"));
}

TEST_F(GHGPasswordViewTest, ATouchWithinTheWarningSecondClearsAtOnceAndSurvivesTheDelayedClear) {
    answerer->answers = {NodeState::warning};
    stroke({{20, 20}, centre(0), centre(1)});
    RunLoop::advance(0.5);
    beginStroke({{280, 280}, centre(8)});
    // A new touch resets the lock's own state as well, which the delayed clear and clearNodes() do
    // not.
    EXPECT_EQ(lock->nodeState(), NodeState::normal);
    EXPECT_EQ(lock->nodeArray()[0]->nodeState(), NodeState::normal);
    // 0.5 before the touch, one 0.016 step and 0.6 here make about 1.12 seconds since the warning,
    // past the moment of the clear. Node 8 must stay selected, or the pattern would lose its
    // leading 9.
    RunLoop::advance(0.6);  // the delayed clear fires mid-stroke
    ASSERT_EQ(lock->nodeSelectedArray().size(), 1u);
    EXPECT_EQ(lock->nodeArray()[8]->nodeState(), NodeState::selected);
    window->sendTouch(UITouch::Phase::moved, toWindow(centre(5)));
    endStroke(centre(5));
    EXPECT_EQ(answerer->patterns.back(), "96");
}

TEST_F(GHGPasswordViewTest, ClearingAndWarningInCodeLeaveTheStateAlone) {
    // Selected differs from both normal and warning, so a change of the lock's state by either
    // call below would be noticed.
    answerer->answers = {NodeState::selected};
    stroke({{20, 20}, centre(0), centre(1)});
    lock->makeNodesToWarning();
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::warning));
    EXPECT_EQ(lock->nodeState(), NodeState::selected);
    RunLoop::advance(2);  // no timer
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::warning));
    lock->clearNodes();
    EXPECT_EQ(nodeStates(), std::vector<NodeState>(9, NodeState::normal));
    EXPECT_EQ(lock->nodeState(), NodeState::selected);
    // A raw value outside the enumeration gives an empty optional instead of an invalid state.
    EXPECT_FALSE(NodeStateFromRawValue(3));
    EXPECT_EQ(NodeStateFromRawValue(2), NodeState::warning);
}

TEST_F(GHGPasswordViewTest, NodeIndexAtPointCountsWholeSquaresRowByRow) {
    struct Case {
        CGPoint point;
        int index;
    };
    for (const auto& c : std::vector<Case>{{{0, 0}, 0},
                                           {{59, 59}, 0},
                                           {{60, 30}, -1},
                                           {{150, 150}, 4},
                                           {{239, 250}, -1},
                                           {{279, 279}, 8},
                                           {{125, 250}, 7}}) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        // The index is row x 3 + column, and a square includes its near edge but not its far one.
        // (125, 250) is column 1 of row 2, so 7, while x 60 is already past node 0 and gives -1.
        EXPECT_EQ(lock->indexForNodeAtPoint(c.point), c.index);
    }
}

TEST_F(GHGPasswordViewTest, ArrowsPointAlongTheNextSegment) {
    struct Case {
        float x, y, angle;
    };
    auto node = lock->nodeArray()[4];
    // The y axis grows downwards, so (0, 1) points down at 180. (0, 0) has no direction and must
    // give 0.
    for (const auto& c :
         std::vector<Case>{{1, 0, 90}, {0, 1, 180}, {-1, 0, 270}, {0, -1, 0}, {0, 0, 0}, {1, 1, 135}, {-1, -1, 315}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        node->anchorWithStartPoint({}, c.x, c.y);
        EXPECT_NEAR(node->triAnchorView()->angle(), c.angle, 1e-3);
    }
    // Pointing right, the tip lies right of the arrow's centre.
    node->triAnchorView()->centerPoint = {30, 30};
    node->triAnchorView()->setAngle(90);
    const auto box = node->triAnchorView()->taSLayer()->path()->boundingBox();
    // The left edge of the bounding box is past the centre, so the whole arrow lies to the right
    // and not just its tip.
    EXPECT_GT(box.origin.x, 30);
}

TEST_F(GHGPasswordViewTest, PreviewCountsNodesFromZero) {
    auto preview = GHGuesturesViewerView::create({0, 0, 150, 150});
    struct Case {
        std::string password;
        std::vector<int> lit;
    };
    // The lock reports this first pattern as "159", while the preview takes it as "048". Here 9 is
    // out of range and lights nothing, and a letter counts as 0.
    for (const auto& c : std::vector<Case>{{"048", {0, 4, 8}}, {"9", {}}, {"a", {0}}, {"", {}}}) {
        SCOPED_TRACE(c.password);
        // One preview serves all the rows, so "9" after "048" also checks that nodes lit earlier
        // go out again.
        preview->setPassword(c.password);
        for (int i = 0; i < 9; ++i) {
            const auto& fill = preview->gvnViewArray()[static_cast<std::size_t>(i)]->vpShapeLayer()->fillColor();
            CGFloat r = 0, g = 0, b = 0, a = 0;
            fill->getRed(&r, &g, &b, &a);
            const bool lit = std::find(c.lit.begin(), c.lit.end(), i) != c.lit.end();
            // A node counts as lit when its fill has some alpha; an unlit one has a fully
            // transparent fill.
            EXPECT_EQ(a > 0, lit) << i;
        }
    }
}

TEST_F(GHGPasswordViewTest, ShakeAddsASidewaysKeyframeAnimation) {
    auto view = platform::UIView::create({0, 0, 10, 10});
    GH_Util::shakerView(view);
    auto animation =
        std::dynamic_pointer_cast<platform::CAKeyframeAnimation>(view->layer()->animationForKey("kShakerAnimationKey"));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->duration, 0.4);
    EXPECT_EQ(animation->values.size(), 7u);
    // The values are variants, and std::get throws if this entry does not hold a double.
    EXPECT_EQ(std::get<double>(animation->values[1]), 10);
    // Key times are fractions of the duration, so a last value of 1 places the final keyframe at
    // 0.4 seconds.
    EXPECT_EQ(animation->keyTimes.back(), 1);
}
