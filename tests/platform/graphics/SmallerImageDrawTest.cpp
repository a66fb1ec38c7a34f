// An image drawn smaller than its pixels keeps what came out for the next
// draw at that size and place within a pixel; the pictures must stay what
// Cairo's own smoothing makes of each draw, so this test sees Cairo too.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;

namespace {

// 30 x 24 pixels of colour and alpha changing from pixel to pixel, so any
// shrink, shift or filter shows.
std::shared_ptr<UIImage> busyImage() {
    CGBitmap b;
    b.width = 30;
    b.height = 24;
    b.stride = b.width * 4;
    b.format = CGBitmapFormat::argb32;
    b.data.resize(static_cast<std::size_t>(b.stride) * b.height);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const unsigned a = (x * 37 + y * 11) % 256, r = (x * 8) % 256, g = (y * 10) % 256,
                           bl = ((x ^ y) * 16) % 256;
            const auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
            const std::uint32_t p = a << 24 | pre(r) << 16 | pre(g) << 8 | pre(bl);
            std::memcpy(&b.data[static_cast<std::size_t>(y) * b.stride + static_cast<std::size_t>(x) * 4], &p, 4);
        }
    }
    return UIImage::imageWithBitmap(std::move(b));
}

// A half-clear backdrop, so a draw is blended over something.
std::shared_ptr<CGContext> backdrop(CGFloat scale) {
    auto ctx = CGContext::createBitmap({24, 20}, scale, false);
    ctx->setFillColor(UIColor::colorWithRed(0.2, 0.5, 0.7, 0.6));
    ctx->fill({0, 0, 24, 20});
    return ctx;
}

// What Cairo's own smoothing makes of the whole image stretched over `r`.
void drawByCairo(CGContext& ctx, const UIImage& img, const CGRect& r, double alpha, const UIColor* tint) {
    auto* cr = static_cast<cairo_t*>(ctx.nativeHandle());
    const CGBitmap& b = img.bitmap();
    cairo_surface_t* src = cairo_image_surface_create_for_data(const_cast<unsigned char*>(b.data.data()),
                                                               CAIRO_FORMAT_ARGB32, b.width, b.height, b.stride);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(src);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, b.width / r.size.width, b.height / r.size.height);
    cairo_matrix_translate(&m, -r.origin.x, -r.origin.y);
    cairo_pattern_set_matrix(pat, &m);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_GOOD);
    cairo_save(cr);
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_clip(cr);
    if (tint) {
        CGFloat red = 0, green = 0, blue = 0, a = 0;
        tint->getRed(&red, &green, &blue, &a);
        cairo_set_source_rgba(cr, red, green, blue, a * alpha);
        cairo_mask(cr, pat);
    } else {
        cairo_set_source(cr, pat);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(pat);
    cairo_surface_destroy(src);
}

const RGBA8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

}  // namespace

TEST(UIImage, SmallerDrawsComeOutAsCairoSmoothsThemAtEveryPlaceAndAgain) {
    // The first draw at a size and place within a pixel keeps what came out;
    // later ones put that down. Each must give Cairo's own pixels.
    struct Row {
        const char* what;
        CGRect rect;
        CGFloat scale;
        double alpha;
        bool tinted;
    };
    const Row rows[] = {
        {"a third, on whole pixels", {3, 2, 10, 8}, 1, 1, false},
        {"half a pixel off", {3.5, 2.5, 10, 8}, 1, 1, false},
        {"quarters off, half the size", {3.25, 2.75, 15, 12}, 1, 1, false},
        {"an odd size at two pixels a point", {1.5, 1.5, 7.3, 5.1}, 2, 1, false},
        {"faded", {3.5, 2, 10, 8}, 1, 0.5, false},
        {"tinted", {2.5, 3, 12, 9}, 1, 1, true},
        {"wider than its pixels, narrower in height", {0, 1, 40, 8}, 1, 1, false},
        {"at its own size off a pixel", {2.5, 2, 30, 24}, 1, 1, false},
    };
    const auto img = busyImage();
    const auto tint = UIColor::colorWithRed(0.9, 0.2, 0.1, 0.8);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto drawn = row.tinted ? img->withTintColor(tint) : img;
        auto expected = backdrop(row.scale);
        drawByCairo(*expected, *img, row.rect, row.alpha, row.tinted ? tint.get() : nullptr);
        const auto want = expected->makeImage()->bitmap().data;
        for (int round = 0; round < 3; ++round) {
            auto ctx = backdrop(row.scale);
            ctx->setAlpha(row.alpha);
            drawn->drawInContext(*ctx, row.rect);
            const auto got = ctx->makeImage()->bitmap().data;
            ASSERT_EQ(got.size(), want.size());
            int worst = 0;
            for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(got[i] - want[i]));
            // Where the part's edge covers part of a pixel, or a fade or a
            // tint goes on after, the kept pixels round once more.
            EXPECT_LE(worst, 1) << "round " << round;
        }
    }
}

TEST(UIImage, SmallerDrawsOfDroppedPixelsAreNotShownForNewOnes) {
    // New pixels often land where dropped ones were.
    for (int i = 0; i < 12; ++i) {
        const bool red = i % 2 == 0;
        const auto img = UIImage::imageWithColor(red ? UIColor::redColor() : UIColor::blueColor(), {12, 12}, 1);
        auto ctx = CGContext::createBitmap({6, 6}, 1, false);
        img->drawInContext(*ctx, {1.5, 1.5, 3, 3});
        EXPECT_EQ(ctx->makeImage()->pixelAt(3, 3), red ? kRed : kBlue) << i;
    }
}
