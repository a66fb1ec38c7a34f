/*
 * Checks the image renderer against a plain bitmap context given the same drawing, then the life
 * of the context it lends out and the sizes it refuses. One scene is drawn through both routes and
 * the results compared pixel by pixel. The scene is laid out in fractions of the size, so it suits
 * every case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;

namespace {

// Antialiased edges, translucency and a gradient over part of the area.
void drawScene(CGContext& ctx, CGSize size) {
    ctx.setFillColor(0.1, 0.5, 0.9, 0.7);
    ctx.fill({0, 0, size.width * 0.6, size.height});
    ctx.setFillColor(UIColor::whiteColor());
    ctx.fillEllipse({size.width * 0.2, size.height * 0.1, size.width * 0.7, size.height * 0.5});
    CGGradient g{{UIColor::redColor(), UIColor::clearColor()}, {}};
    // The save and restore keep the clip to the lower half from outlasting the gradient.
    ctx.saveGState();
    ctx.clipToRect({0, size.height * 0.5, size.width, size.height * 0.5});
    ctx.drawLinearGradient(g, {0, 0}, {size.width, size.height}, 0);
    ctx.restoreGState();
}

std::vector<RGBA8> pixelsOf(const UIImage& image) {
    std::vector<RGBA8> out;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) out.push_back(image.pixelAt(x, y));
    return out;
}

}  // namespace

TEST(UIGraphicsImageRenderer, DrawsWhatABitmapContextDrawsAtTheSamePixelSize) {
    struct Case {
        std::string name;
        CGSize size;
        CGFloat scale;
        bool opaque;
    };
    // 10.2 points at 2x make 20.4 pixels, so this case shows whether both routes round a broken
    // size alike.
    const std::vector<Case> cases{
        {"transparent at 1x", {40, 30}, 1, false},
        {"transparent at 3x", {17, 9}, 3, false},
        {"fractional points round up", {10.2, 7.5}, 2, false},
        {"one pixel", {1, 1}, 1, false},
        {"opaque", {25, 12}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image =
            UIGraphicsImageRenderer(c.size, {.scale = c.scale, .opaque = c.opaque}).image([&](CGContext& ctx) {
                drawScene(ctx, c.size);
            });
        auto reference = CGContext::createBitmap(c.size, c.scale, c.opaque);
        ASSERT_TRUE(reference);
        drawScene(*reference, c.size);
        const auto expected = reference->makeImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->scale(), c.scale);
        EXPECT_EQ(image->bitmap().format, expected->bitmap().format);
        // The sizes come first because the pixel lists are flat: a 2 x 3 and a 3 x 2 image of one
        // colour would give equal lists.
        ASSERT_EQ(image->pixelWidth(), expected->pixelWidth());
        ASSERT_EQ(image->pixelHeight(), expected->pixelHeight());
        EXPECT_TRUE(pixelsOf(*image) == pixelsOf(*expected));
    }
}

TEST(UIGraphicsImageRenderer, AContextKeptPastTheActionsDrawsOnWithoutChangingTheImage) {
    std::shared_ptr<CGContext> kept;
    const auto image = UIGraphicsImageRenderer({8, 8}, {.scale = 1}).image([&](CGContext& ctx) {
        ctx.setFillColor(UIColor::redColor());
        ctx.fill({0, 0, 8, 8});
        // Shares ownership of the current context, which keeps it alive after the renderer has
        // finished.
        kept = UIGraphicsGetCurrentContext();
    });
    ASSERT_TRUE(kept);
    kept->setFillColor(UIColor::blueColor());
    kept->fill({0, 0, 8, 8});
    // The blue fill came after the image was made, so the image must still be red while the
    // context shows blue.
    EXPECT_EQ(image->pixelAt(3, 3), (RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(kept->makeImage()->pixelAt(3, 3), (RGBA8{0, 0, 255, 255}));
    // Letting go of the context must not take the image's pixels with it.
    kept.reset();
    EXPECT_EQ(image->pixelAt(7, 7), (RGBA8{255, 0, 0, 255}));
}

TEST(UIGraphicsImageRenderer, AnEmptyOrAbsurdSizeGivesAnEmptyImage) {
    // One size has no width, one a negative width, and the last would need 10^18 pixels. Each
    // gives an image object that is empty, never null, and the drawing action is not run.
    for (const CGSize size : {CGSize{0, 10}, CGSize{-3, 4}, CGSize{1e9, 1e9}}) {
        bool ran = false;
        const auto image = UIGraphicsImageRenderer(size, {.scale = 1}).image([&](CGContext&) { ran = true; });
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->isEmpty());
        EXPECT_FALSE(ran);
    }
}
