/*
 * Checks the geometry of paths by asking which points they contain, what their bounds are and
 * where they end, without drawing anything. The last test does draw: it fills and strokes a path
 * in an image context and reads back pixels. That one relies on a current context, so the colours
 * must be set and the path drawn between the begin and end calls.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;

TEST(UIBezierPath, RoundedRectRoundsOnlyTheChosenCorners) {
    const CGRect r{0, 0, 100, 50};
    struct Case {
        unsigned corners;
        bool tl, tr, bl, br;  // whether the very corner point is inside
    };
    const std::vector<Case> cases = {
        {UIRectCornerAllCorners, false, false, false, false},
        {UIRectCornerTopLeft, false, true, true, true},
        {UIRectCornerTopLeft | UIRectCornerTopRight, false, false, true, true},
        {UIRectCornerBottomRight, true, true, true, false},
        {0, true, true, true, true},
    };
    for (const auto& c : cases) {
        // With a radius of 10 the arc's centre is (10, 10). The point (0.5, 0.5) lies about 13.4
        // away, so it is outside a rounded corner and inside a square one.
        const auto p = UIBezierPath::bezierPathWithRoundedRect(r, c.corners, {10, 10});
        EXPECT_EQ(p->containsPoint({0.5, 0.5}), c.tl) << c.corners;
        EXPECT_EQ(p->containsPoint({99.5, 0.5}), c.tr) << c.corners;
        EXPECT_EQ(p->containsPoint({0.5, 49.5}), c.bl) << c.corners;
        EXPECT_EQ(p->containsPoint({99.5, 49.5}), c.br) << c.corners;
        EXPECT_TRUE(p->containsPoint({50, 25}));
        EXPECT_EQ(p->bounds(), r);
    }
}

TEST(UIBezierPath, CornerRadiusIsLimitedToHalfTheShorterSide) {
    // The limit is 20, half of 40. From the arc's centre at (20, 20) the point (3, 3) is about 24
    // away, hence outside.
    const auto p = UIBezierPath::bezierPathWithRoundedRect({0, 0, 100, 40}, 100);
    EXPECT_EQ(p->bounds(), (CGRect{0, 0, 100, 40}));  // no overshoot from a huge radius
    EXPECT_TRUE(p->containsPoint({50, 1}));
    EXPECT_FALSE(p->containsPoint({3, 3}));
    EXPECT_TRUE(p->containsPoint({20, 20}));
}

TEST(UIBezierPath, EvenOddFlagDecidesContainment) {
    auto p = UIBezierPath::bezierPathWithOvalInRect({0, 0, 100, 100});
    // The centre now lies within both ovals. The default rule counts it as inside; even-odd sees
    // two crossings and makes it a hole.
    p->appendPath(*UIBezierPath::bezierPathWithOvalInRect({25, 25, 50, 50}));
    EXPECT_TRUE(p->containsPoint({50, 50}));
    p->usesEvenOddFillRule = true;
    EXPECT_FALSE(p->containsPoint({50, 50}));
    EXPECT_TRUE(p->containsPoint({50, 10}));
    EXPECT_FALSE(p->containsPoint({2, 2}));  // outside the circle, inside its box
}

TEST(UIBezierPath, QuadCurveTakesEndThenControlPoint) {
    auto p = UIBezierPath::create();
    p->moveToPoint({0, 0});
    p->addQuadCurveToPoint({100, 0}, {50, 50});
    EXPECT_EQ(p->currentPoint(), (CGPoint{100, 0}));
    // The bounds take in the control point at y = 50, although the curve itself rises no higher
    // than 25.
    EXPECT_EQ(p->bounds(), (CGRect{0, 0, 100, 50}));
}

TEST(UIBezierPath, FillAndStrokeUseTheCurrentContextColours) {
    UIGraphicsBeginImageContextWithOptions({20, 20}, false, 1);
    UIColor::redColor()->setFill();
    UIColor::blueColor()->setStroke();
    auto p = UIBezierPath::bezierPathWithRect({5, 5, 10, 10});
    p->lineWidth = 2;
    p->fill();
    p->stroke();
    auto img = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    EXPECT_EQ(img->pixelAt(10, 10), (RGBA8{255, 0, 0, 255}));
    // The stroke is 2 wide and centred on the edge at x = 5, covering 4 to 6. It is drawn after
    // the fill, so blue wins there.
    EXPECT_EQ(img->pixelAt(5, 10), (RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(img->pixelAt(1, 1), (RGBA8{}));
    p->fill();  // no context: nothing happens
}
