#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/CGPath.hpp"
#include "tests/support/GeometryExpect.hpp"

using namespace platform;

namespace {
constexpr double kPi = std::numbers::pi;

using testsupport::expectRectNear;

// A rectangle built element by element: its corners joined and closed.
void addJoinedRect(CGPath& path, const CGRect& r) {
    path.moveTo({r.origin.x, r.origin.y});
    path.addLineTo({r.origin.x + r.size.width, r.origin.y});
    path.addLineTo({r.origin.x + r.size.width, r.origin.y + r.size.height});
    path.addLineTo({r.origin.x, r.origin.y + r.size.height});
    path.closeSubpath();
}

// Two squares, the inner one drawn in the same direction as the outer.
CGPath squareWithInnerSquare() {
    CGPath p;
    p.addRect({0, 0, 100, 100});
    p.addRect({25, 25, 50, 50});
    return p;
}
}  // namespace

TEST(CGPath, FillRuleDecidesWhetherANestedSameDirectionSubpathIsAHole) {
    const CGPath p = squareWithInnerSquare();
    struct Case {
        CGPoint point;
        bool winding, evenOdd;
    };
    const std::vector<Case> cases = {
        {{50, 50}, true, false},    // inside both squares
        {{10, 10}, true, true},     // only in the outer one
        {{150, 50}, false, false},  // outside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p.contains(c.point, CGPathFillRule::winding), c.winding) << c.point.x << "," << c.point.y;
        EXPECT_EQ(p.contains(c.point, CGPathFillRule::evenOdd), c.evenOdd) << c.point.x << "," << c.point.y;
    }
}

TEST(CGPath, ClockwiseArcRunsDownwardOnScreen) {
    // From 0 (pointing right) to pi/2 (pointing down): clockwise is the short
    // quarter through the lower right; anticlockwise the long way round.
    CGPath cw;
    cw.addArc({0, 0}, 10, 0, kPi / 2, true);
    expectRectNear(cw.pathBoundingBox(), {0, 0, 10, 10}, 1e-3);
    EXPECT_NEAR(cw.currentPoint().x, 0, 1e-9);
    EXPECT_NEAR(cw.currentPoint().y, 10, 1e-9);

    CGPath ccw;
    ccw.addArc({0, 0}, 10, 0, kPi / 2, false);
    expectRectNear(ccw.pathBoundingBox(), {-10, -10, 20, 20}, 1e-3);
    EXPECT_NEAR(ccw.currentPoint().y, 10, 1e-9);
}

TEST(CGPath, ArcsOfAFullTurnOrMoreDrawAWholeCircle) {
    for (double end : {2 * kPi, 3 * kPi, 7 * kPi / 4}) {
        CGPath p;
        p.addArc({50, 50}, 20, 0, end, true);
        const CGRect b = p.pathBoundingBox();
        if (end >= 2 * kPi)
            expectRectNear(b, {30, 30, 40, 40}, 1e-3);
        else
            EXPECT_LT(b.origin.y, 31);  // 315 degrees still reaches the top
    }
    CGPath zero;
    zero.addArc({0, 0}, 10, 1, 1, true);
    EXPECT_EQ(zero.elements().size(), 1u);  // just the move to the start
}

TEST(CGPath, ArcJoinsTheCurrentPointWithALine) {
    CGPath p;
    p.moveTo({0, 0});
    p.addArc({20, 0}, 5, kPi, 0, true);
    ASSERT_GE(p.elements().size(), 2u);
    EXPECT_EQ(p.elements()[1].type, CGPathElementType::addLineToPoint);
    EXPECT_NEAR(p.elements()[1].points[0].x, 15, 1e-9);
    // Clockwise from pi to 0 passes over the top (negative y).
    EXPECT_LT(p.pathBoundingBox().minY(), -4.9);
}

TEST(CGPath, BoundingBoxIncludesControlPointsButPathBoxDoesNot) {
    CGPath p;
    p.moveTo({0, 0});
    p.addQuadCurveTo({50, 100}, {100, 0});
    expectRectNear(p.boundingBox(), {0, 0, 100, 100});
    expectRectNear(p.pathBoundingBox(), {0, 0, 100, 50}, 1e-2);
}

TEST(CGPath, NonFinitePointsAreDropped) {
    CGPath p;
    p.moveTo({NAN, 0});
    EXPECT_TRUE(p.isEmpty());
    p.moveTo({0, 0});
    p.addLineTo({INFINITY, 1});
    EXPECT_EQ(p.elements().size(), 1u);
}

TEST(CGPath, ArcToPointRoundsACorner) {
    CGPath p;
    p.moveTo({0, 0});
    p.addArcToPoint({100, 0}, {100, 100}, 10);
    // Ends on the second tangent, radius below the corner.
    EXPECT_NEAR(p.currentPoint().x, 100, 1e-9);
    EXPECT_NEAR(p.currentPoint().y, 10, 1e-9);
    EXPECT_FALSE(p.contains({99.5, 0.5}));  // the cut-off corner
}

// A rectangle is the four corners joined and closed, with what that does to
// corners that are not finite and to the current point, in an empty path and
// after an open subpath.
TEST(CGPath, ARectangleIsItsCornersJoinedAndClosed) {
    const double big = 1.5e308;
    const std::vector<std::pair<const char*, CGRect>> rects = {
        {"plain", {2, 3, 4, 5}},
        {"empty", {7, 7, 0, 0}},
        {"negative size", {10, 10, -4, -6}},
        {"origin not a number", {NAN, 3, 4, 5}},
        {"infinite width", {2, 3, INFINITY, 5}},
        {"corners past the largest", {big, big, big, big}},
        {"infinite origin", {-INFINITY, 0, 1, 1}},
    };
    for (const auto& [name, r] : rects) {
        for (const bool afterLine : {false, true}) {
            SCOPED_TRACE(std::string(name) + (afterLine ? ", after an open subpath" : ""));
            CGPath added, joined;
            for (CGPath* p : {&added, &joined}) {
                if (!afterLine) continue;
                p->moveTo({-1, -1});
                p->addLineTo({-2, -3});
            }
            added.addRect(r);
            addJoinedRect(joined, r);
            EXPECT_EQ(added, joined);
            EXPECT_EQ(added.hasCurrentPoint(), joined.hasCurrentPoint());
            EXPECT_EQ(added.currentPoint(), joined.currentPoint());
            // The next line starts from where each left off.
            added.addLineTo({50, 60});
            joined.addLineTo({50, 60});
            EXPECT_EQ(added, joined);
        }
    }
}

// Hundreds of rectangles in one path, as a pass of candle bodies builds
// them, with lines and cleared paths between: each is its corners joined and
// closed, whatever room the path had left when it came.
TEST(CGPath, ManyRectanglesInOnePathAreEachTheirCornersJoinedAndClosed) {
    unsigned seed = 17;
    const auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % 1000;
    };
    CGPath added, joined;
    std::size_t longest = 0;
    for (int i = 0; i < 700; ++i) {
        const unsigned pick = next();
        if (pick < 4) {
            added.clear();
            joined.clear();
            continue;
        }
        if (pick < 120) {
            const CGPoint p{next() / 7.0, next() / 3.0};
            added.addLineTo(p);
            joined.addLineTo(p);
            continue;
        }
        CGRect r{next() / 4.0 - 50, next() / 8.0, next() / 16.0 - 10, next() / 32.0};
        if (pick > 990) r.size.width = INFINITY;
        added.addRect(r);
        addJoinedRect(joined, r);
        ASSERT_EQ(added, joined) << "after step " << i;
        ASSERT_EQ(added.currentPoint(), joined.currentPoint()) << "after step " << i;
        longest = std::max(longest, added.elements().size());
    }
    EXPECT_GT(longest, 500u) << "paths long enough to grow many times";
}

// A cleared path is a new one: no elements and no current point, so the
// next line starts a subpath of its own.
TEST(CGPath, AClearedPathBuildsAsAFreshOne) {
    CGPath reused;
    reused.addRect({0, 0, 10, 10});
    reused.moveTo({3, 4});
    reused.clear();
    EXPECT_TRUE(reused.isEmpty());
    EXPECT_FALSE(reused.hasCurrentPoint());
    EXPECT_EQ(reused, CGPath{});
    reused.addLineTo({5, 6});
    reused.addLineTo({7, 8});
    CGPath fresh;
    fresh.addLineTo({5, 6});
    fresh.addLineTo({7, 8});
    EXPECT_EQ(reused, fresh);
    ASSERT_EQ(reused.elements().size(), 2u);
    EXPECT_EQ(reused.elements()[0].type, CGPathElementType::moveToPoint);
}
