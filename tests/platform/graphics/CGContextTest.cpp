/*
 * Draws small shapes into bitmap contexts and checks single pixels of the result. Most tests take
 * the same path: create a context, set colour or state, draw, then take an image with makeImage
 * and read it with pixelAt. Drawing calls work in points with y running down, while pixelAt counts
 * pixels, so the two differ wherever the scale is not 1. The UIGraphics functions instead work on
 * a current context, which each test must end again so that none is left for the next. Bad sizes,
 * dashes, transforms and buffers must be refused or ignored without spoiling later drawing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;

namespace {
const RGBA8 kRed{255, 0, 0, 255};
const RGBA8 kBlue{0, 0, 255, 255};
const RGBA8 kClear{0, 0, 0, 0};
}  // namespace

TEST(CGContext, ImageContextScaleGivesThePixelSize) {
    struct Case {
        CGSize size;
        CGFloat scale;
        int w, h;
    };
    const std::vector<Case> cases = {
        {{10, 20}, 1, 10, 20},
        {{10, 20}, 2, 20, 40},
        {{10.5, 3}, 3, 32, 9},  // partial pixels round up
        {{1, 1}, 3, 3, 3},
    };
    for (const auto& c : cases) {
        UIGraphicsBeginImageContextWithOptions(c.size, false, c.scale);
        // The image has to be taken before the context ends, because afterwards there is no
        // current context to read from.
        auto img = UIGraphicsGetImageFromCurrentImageContext();
        UIGraphicsEndImageContext();
        ASSERT_TRUE(img);
        EXPECT_EQ(img->pixelWidth(), c.w);
        EXPECT_EQ(img->pixelHeight(), c.h);
        EXPECT_EQ(img->scale(), c.scale);
    }
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
}

TEST(CGContext, ScaleZeroUsesTheDefaultScaleAndEmptySizesOpenNothing) {
    // The default scale is shared by the whole process. It is set to 2 again before the first
    // assertion, since a failed ASSERT returns from the test and would otherwise leave 3 behind
    // for later tests. With scale 0 the default applies: 2 points at 3 give 6 pixels.
    UIGraphicsSetDefaultScale(3);
    UIGraphicsBeginImageContextWithOptions({2, 2}, true, 0);
    auto img = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    UIGraphicsSetDefaultScale(2);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixelWidth(), 6);

    UIGraphicsBeginImageContextWithOptions({0, 10}, false, 1);
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
    EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());
    UIGraphicsEndImageContext();  // harmless without a context
    // A size too large for a bitmap opens nothing either, so no matching end call follows.
    UIGraphicsBeginImageContextWithOptions({1e9, 1e9}, false, 1);
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
}

TEST(CGContext, EvenOddFillLeavesTheHoleThatWindingFills) {
    for (bool evenOdd : {false, true}) {
        auto ctx = CGContext::createBitmap(CGSize{30, 30}, 1, false);
        ctx->setFillColor(UIColor::redColor());
        ctx->addRect({0, 0, 30, 30});
        // Both rectangles run in the same direction, so the point (15, 15) is enclosed twice.
        // Winding fills any count other than zero, while even-odd leaves an even count empty; (2,
        // 2) is enclosed once and is red under both rules.
        ctx->addRect({10, 10, 10, 10});
        ctx->fillPath(evenOdd ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
        auto img = ctx->makeImage();
        EXPECT_EQ(img->pixelAt(2, 2), kRed);
        EXPECT_EQ(img->pixelAt(15, 15), evenOdd ? kClear : kRed);
    }
}

TEST(CGContext, CoordinatesAreInPointsWithYDown) {
    auto ctx = CGContext::createBitmap(CGSize{10, 10}, 2, false);
    ctx->setFillColor(UIColor::blueColor());
    // At scale 2 the 10 by 5 points cover 20 by 10 pixels, so row 9 is the last blue one and row
    // 10 stays clear.
    ctx->fill({0, 0, 10, 5});  // top half
    auto img = ctx->makeImage();
    EXPECT_EQ(img->pixelAt(19, 0), kBlue);
    EXPECT_EQ(img->pixelAt(19, 9), kBlue);
    EXPECT_EQ(img->pixelAt(0, 10), kClear);
    // The scale does not show in the reported transform, which is still the identity.
    EXPECT_EQ(ctx->getCTM(), CGAffineTransform{});
}

TEST(CGContext, DestinationInKeepsTheImageShapeInTheFillColour) {
    // A half-transparent image: left column opaque, right transparent.
    auto src = CGContext::createBitmap(CGSize{2, 1}, 1, false);
    src->setFillColor(UIColor::whiteColor());
    src->fill({0, 0, 1, 1});
    auto shape = src->makeImage();

    auto ctx = CGContext::createBitmap(CGSize{2, 1}, 1, false);
    ctx->setFillColor(UIColor::redColor());
    ctx->fill({0, 0, 2, 1});
    // Destination-in keeps what is already drawn, multiplied by the alpha of the source. The red
    // therefore has to be filled before the mode is set: under this mode a fill on an empty bitmap
    // would leave it empty.
    ctx->setBlendMode(CGBlendMode::destinationIn);
    ctx->drawImage(shape, {0, 0, 2, 1});
    auto out = ctx->makeImage();
    EXPECT_EQ(out->pixelAt(0, 0), kRed);
    EXPECT_EQ(out->pixelAt(1, 0), kClear);
}

TEST(CGContext, DestinationInOnlyAffectsTheDrawnArea) {
    auto ctx = CGContext::createBitmap(CGSize{4, 1}, 1, false);
    ctx->setFillColor(UIColor::redColor());
    ctx->fill({0, 0, 4, 1});
    ctx->setBlendMode(CGBlendMode::destinationIn);
    ctx->setFillColor(UIColor::clearColor());
    // The transparent source erases the pixels it covers, 0 and 1. Pixels 2 and 3 must survive,
    // which they would not if the mode treated everything outside the rectangle as transparent
    // source.
    ctx->fill({0, 0, 2, 1});
    auto out = ctx->makeImage();
    EXPECT_EQ(out->pixelAt(0, 0), kClear);
    EXPECT_EQ(out->pixelAt(3, 0), kRed);
}

TEST(CGContext, BadDashPatternsStrokeSolidInsteadOfBreakingTheContext) {
    // In turn a pattern whose lengths add up to zero, one with a negative length and one that is
    // not a number.
    const std::vector<std::vector<CGFloat>> bad = {{0, 0}, {-1, 2}, {NAN}};
    for (const auto& lengths : bad) {
        auto ctx = CGContext::createBitmap(CGSize{20, 4}, 1, false);
        ctx->setStrokeColor(UIColor::redColor());
        // A width of 4 centred on y = 2 covers the full height of the bitmap.
        ctx->setLineWidth(4);
        ctx->setLineDash(0, lengths);
        ctx->moveTo({0, 2});
        ctx->addLineTo({20, 2});
        ctx->strokePath();
        ctx->setFillColor(UIColor::blueColor());
        ctx->fill({18, 0, 2, 4});  // the context still draws afterwards
        auto img = ctx->makeImage();
        EXPECT_EQ(img->pixelAt(5, 2), kRed);
        EXPECT_EQ(img->pixelAt(19, 2), kBlue);
    }
}

TEST(CGContext, DashesLeaveGaps) {
    auto ctx = CGContext::createBitmap(CGSize{20, 2}, 1, false);
    ctx->setStrokeColor(UIColor::redColor());
    ctx->setLineWidth(2);
    // Four on and four off from phase 0: x 0 to 3 is red, 4 to 7 clear, 8 to 11 red again.
    ctx->setLineDash(0, {4, 4});
    ctx->moveTo({0, 1});
    ctx->addLineTo({20, 1});
    ctx->strokePath();
    auto img = ctx->makeImage();
    EXPECT_EQ(img->pixelAt(1, 1), kRed);
    EXPECT_EQ(img->pixelAt(5, 1), kClear);
    EXPECT_EQ(img->pixelAt(9, 1), kRed);
}

TEST(CGContext, SingularTransformsAndUnbalancedRestoresAreHarmless) {
    auto ctx = CGContext::createBitmap(CGSize{4, 4}, 1, false);
    // Nothing was saved, so this must leave the state as it is. The zero scale and the NaN offset
    // below must be dropped too, or the fill could not reach pixel (3, 3).
    ctx->restoreGState();
    ctx->scaleBy(0, 0);
    ctx->translateBy(NAN, 1);
    ctx->setFillColor(UIColor::redColor());
    ctx->fill({0, 0, 4, 4});
    EXPECT_EQ(ctx->makeImage()->pixelAt(3, 3), kRed);
}

TEST(CGContext, ClipAndStateAreRestored) {
    auto ctx = CGContext::createBitmap(CGSize{10, 10}, 1, false);
    ctx->saveGState();
    ctx->clipToRect({0, 0, 5, 10});
    ctx->setFillColor(UIColor::redColor());
    ctx->setAlpha(0.5);
    ctx->fill({0, 0, 10, 10});
    ctx->restoreGState();
    auto img = ctx->makeImage();
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(img->pixelAt(2, 2).a, 128, 1);
    EXPECT_EQ(img->pixelAt(7, 2), kClear);
    ctx->fill({0, 0, 10, 10});  // fill colour is back to black, alpha 1
    EXPECT_EQ(ctx->makeImage()->pixelAt(7, 2), (RGBA8{0, 0, 0, 255}));
}

TEST(CGContext, OpaqueContextStartsBlackAndGreyContextKeepsOneChannel) {
    auto opaque = CGContext::createBitmap(CGSize{2, 2}, 1, true);
    EXPECT_EQ(opaque->makeImage()->pixelAt(0, 0), (RGBA8{0, 0, 0, 255}));
    // Unlike the calls that take a CGSize, this one takes width and height in pixels. Its
    // unpainted pixels read as opaque black, not clear.
    auto grey = CGContext::createBitmap(4, 4, CGBitmapFormat::gray8, 1);
    grey->setFillColor(UIColor::whiteColor());
    grey->fill({0, 0, 2, 4});
    auto img = grey->makeImage();
    EXPECT_EQ(img->bitmap().format, CGBitmapFormat::gray8);
    EXPECT_EQ(img->pixelAt(0, 0), (RGBA8{255, 255, 255, 255}));
    EXPECT_EQ(img->pixelAt(3, 0), (RGBA8{0, 0, 0, 255}));
}

TEST(CGContext, LinearGradientRunsFromStartToEndColour) {
    auto ctx = CGContext::createBitmap(CGSize{100, 1}, 1, false);
    // No locations are given, so the two colours sit at the ends. The centre of pixel 50 lies at
    // 50.5 of 100, which leaves red at about 126.
    ctx->drawLinearGradient({{UIColor::redColor(), UIColor::blueColor()}, {}}, {0, 0}, {100, 0},
                            kCGGradientDrawsBeforeStartLocation | kCGGradientDrawsAfterEndLocation);
    auto img = ctx->makeImage();
    EXPECT_GT(img->pixelAt(0, 0).r, 250);
    EXPECT_GT(img->pixelAt(99, 0).b, 250);
    EXPECT_NEAR(img->pixelAt(50, 0).r, 127, 3);
}

TEST(CGContext, PatternColourTilesTheImage) {
    auto tile = CGContext::createBitmap(CGSize{2, 1}, 1, false);
    tile->setFillColor(UIColor::redColor());
    tile->fill({0, 0, 1, 1});
    auto ctx = CGContext::createBitmap(CGSize{6, 1}, 1, false);
    // The tile is one red and one clear column, so even columns come out red and odd ones clear.
    ctx->setFillColor(UIColor::colorWithPatternImage(tile->makeImage()));
    ctx->fill({0, 0, 6, 1});
    auto img = ctx->makeImage();
    EXPECT_EQ(img->pixelAt(4, 0), kRed);
    EXPECT_EQ(img->pixelAt(5, 0), kClear);
}

TEST(CGContext, DrawsStraightIntoCallerPixels) {
    std::vector<std::uint8_t> pixels(8 * 4 * 4, 0);
    {
        // The vector owns the bytes and must outlive the context. The inner block ends the context
        // before the bytes are read.
        auto ctx = CGContext::createWithData(pixels.data(), 8, 4, 32, 2);
        ASSERT_TRUE(ctx);
        EXPECT_EQ(ctx->size(), (CGSize{4, 2}));
        ctx->setFillColor(UIColor::redColor());
        ctx->fill({0, 0, 1, 2});  // two pixels wide at scale 2
    }
    std::uint32_t first, third;
    std::memcpy(&first, &pixels[0], 4);
    // Byte 8 is where the third pixel starts, the first one right of the fill. Copying into an
    // integer compares the pixel as one 32-bit word with alpha in the top byte, then red.
    std::memcpy(&third, &pixels[8], 4);
    EXPECT_EQ(first, 0xFFFF0000u);
    EXPECT_EQ(third, 0u);
    // A row of 8 pixels at 4 bytes each needs 32 bytes.
    EXPECT_FALSE(CGContext::createWithData(pixels.data(), 8, 4, 16, 1));  // stride too short
    EXPECT_FALSE(CGContext::createWithData(nullptr, 8, 4, 32, 1));
}
