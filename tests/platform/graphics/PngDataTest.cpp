// The PNG writer against Cairo's, which it replaced: the files must decode
// to the same samples, whatever filter each row was given.
#include <gtest/gtest.h>

#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIImage.hpp"

using namespace platform;

namespace {

// Cairo hands over the file in pieces, calling this for each one. Adding every piece at the end
// keeps them in order, so the vector behind `closure` holds the whole file once the write returns.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// What the program wrote before: Cairo's writer over the bitmap's pixels,
// grey bitmaps widened into an opaque colour surface first.
std::vector<std::uint8_t> cairoPng(const CGBitmap& b) {
    cairo_surface_t* s = nullptr;
    if (b.format == CGBitmapFormat::gray8) {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.width, b.height);
        // Cairo needs the flush before its pixels are written directly, and the mark-dirty call
        // after the loop before it reads them again.
        cairo_surface_flush(s);
        unsigned char* dst = cairo_image_surface_get_data(s);
        // Cairo picks this row length itself. It may differ from the bitmap's own stride, so
        // source and destination each step by their own.
        const int ds = cairo_image_surface_get_stride(s);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const std::uint32_t v = b.data[static_cast<std::size_t>(y * b.stride + x)];
                // One grey value goes into all three channels under full alpha: 0x25 becomes
                // 0xFF252525.
                const std::uint32_t p = 0xFF000000u | (v << 16) | (v << 8) | v;
                std::memcpy(dst + y * ds + x * 4, &p, 4);
            }
        cairo_surface_mark_dirty(s);
    } else {
        // No copy is made here: the surface reads the bitmap's own memory, so `b` must outlive it.
        // The cast is there because Cairo takes a non-const pointer; writing a PNG only reads the
        // pixels.
        s = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(b.data.data()),
            b.format == CGBitmapFormat::argb32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, b.width, b.height, b.stride);
    }
    std::vector<std::uint8_t> out;
    EXPECT_EQ(cairo_surface_write_to_png_stream(s, append, &out), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    return out;
}

// The file's samples as straight RGBA, and its colour type.
struct Decoded {
    // Stays false when the bytes are too few or libpng cannot read them. The samples mean
    // something only when it is true.
    bool ok = false;
    int colorType = -1;
    std::vector<std::uint8_t> rgba;
};

Decoded decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    // The colour type is byte 25: 8 bytes of signature, 8 of chunk length and name, 4 each of
    // width and height, 1 of bit depth. An empty file stops here too.
    if (png.size() < 26) return d;
    // Taken from the raw file because the read below turns every file into RGBA, which would hide
    // whether alpha was stored.
    d.colorType = png[25];
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return d;
    // The format has to be set between the two read calls: the buffer size on the next line is
    // worked out from it, at four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    d.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, so two decoded images of the same size can
    // be compared as plain vectors.
    d.ok = png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return d;
}

// Each part must be within 0 to 255. Nothing is masked, so a larger value would spill into the
// channel above it.
std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return a << 24 | r << 16 | g << 8 | b;
}

enum class Content { flat, noise, stripes, mixed };

// Premultiplied pixels (the unused byte of opaque ones set to noise): flat
// rows take the unfiltered path, noisy ones the adaptive one, and mixed
// images switch between them row by row.
CGBitmap bitmapOf(int width, int height, CGBitmapFormat format, Content content, bool translucent, std::uint32_t seed) {
    CGBitmap b;
    b.width = width;
    b.height = height;
    b.format = format;
    // Grey rows are rounded up to a multiple of four bytes, so 37 pixels take 40 bytes and 13 take
    // 16. Colour rows have no padding.
    b.stride = format == CGBitmapFormat::gray8 ? (width + 3) / 4 * 4 : width * 4;
    b.data.resize(static_cast<std::size_t>(b.stride) * height, 0xA5);  // padding holds garbage too
    // The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on
    // every run and a failing case can be repeated.
    std::mt19937 rng(seed);
    const auto byte = [&] { return static_cast<unsigned>(rng() & 0xFF); };
    for (int y = 0; y < height; ++y) {
        const bool noisy = content == Content::noise || (content == Content::mixed && y % 3 == 1) ||
                           (content == Content::stripes && y % 2 == 0);
        // Changes from row to row and wraps at 256: row 1 gives 37, row 7 gives 259 - 256 = 3.
        const unsigned rowShade = (y * 37) & 0xFF;
        for (int x = 0; x < width; ++x) {
            // Odd rows of a striped image alternate two dark pixels with two of the row's shade;
            // its even rows are noise.
            const bool stripe = content == Content::stripes && !noisy && x % 4 < 2;
            unsigned a = 255, r = rowShade, g = 255 - rowShade, bl = 128;
            if (noisy) r = byte(), g = byte(), bl = byte();
            if (stripe) r = g = bl = 30;
            if (translucent) {
                // Since 11 is odd, 256 rows step through every alpha from 0 to 255 exactly once,
                // which is why the translucent flat case is 256 rows high.
                a = noisy ? byte() : (y * 11) & 0xFF;
                // Rounds to the nearest value: 200 under alpha 100 becomes (20000 + 127) / 255 =
                // 78. The result never exceeds the alpha, as 255 maps to the alpha itself. The
                // lambda copies `a`, so it must come after the alpha is chosen.
                const auto pm = [a](unsigned c) { return (c * a + 127) / 255; };
                r = pm(r), g = pm(g), bl = pm(bl);
            }
            std::uint8_t* p = &b.data[static_cast<std::size_t>(y) * b.stride];
            if (format == CGBitmapFormat::gray8) {
                // Grey bitmaps keep the red value alone; green and blue are dropped.
                p[x] = static_cast<std::uint8_t>(r);
            } else {
                // For rgb24 the top byte is random even in flat rows, so a writer that let it
                // through would give samples that differ from Cairo's.
                const std::uint32_t v = argb(format == CGBitmapFormat::rgb24 ? byte() : a, r, g, bl);
                std::memcpy(p + x * 4, &v, 4);
            }
        }
    }
    return b;
}

struct Case {
    std::string name;
    int width, height;
    CGBitmapFormat format;
    Content content;
    bool translucent;
};

}  // namespace

TEST(PngData, DecodesToTheSamplesCairosWriterGave) {
    using F = CGBitmapFormat;
    const std::vector<Case> cases{
        {"one pixel", 1, 1, F::argb32, Content::noise, false},
        {"one translucent pixel", 1, 1, F::argb32, Content::noise, true},
        {"one column", 1, 40, F::argb32, Content::mixed, true},
        {"one row", 300, 1, F::argb32, Content::noise, false},
        {"opaque flat", 64, 32, F::argb32, Content::flat, false},
        {"opaque noise", 33, 17, F::argb32, Content::noise, false},
        {"opaque stripes", 50, 20, F::argb32, Content::stripes, false},
        {"opaque mixed", 123, 45, F::argb32, Content::mixed, false},
        {"translucent flat (every alpha down the rows)", 16, 256, F::argb32, Content::flat, true},
        {"translucent noise", 31, 29, F::argb32, Content::noise, true},
        {"translucent mixed", 77, 61, F::argb32, Content::mixed, true},
        {"opaque colour, undefined fourth byte", 45, 30, F::rgb24, Content::mixed, false},
        {"opaque colour stripes", 20, 20, F::rgb24, Content::stripes, false},
        {"grey flat", 13, 9, F::gray8, Content::flat, false},
        {"grey mixed, padded rows", 37, 40, F::gray8, Content::mixed, false},
    };
    // The seed grows by one per case, so a case inserted in the middle changes the noise of all
    // those after it.
    std::uint32_t seed = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CGBitmap bitmap = bitmapOf(c.width, c.height, c.format, c.content, c.translucent, seed++);
        const Decoded before = decode(cairoPng(bitmap));
        const Decoded after = decode(UIImage::imageWithBitmap(bitmap)->pngData());
        // Both must have decoded before they are compared: two files that failed early would both
        // have empty samples and count as equal.
        ASSERT_TRUE(before.ok);
        ASSERT_TRUE(after.ok);
        EXPECT_EQ(after.colorType, before.colorType);
        EXPECT_TRUE(after.rgba == before.rgba);
    }
}

TEST(PngData, ReadsBackAsTheSameImage) {
    // Dividing out the alpha and multiplying it back in is exact for every
    // premultiplied pixel, so the decoded image is the encoded one.
    for (const bool translucent : {false, true}) {
        const CGBitmap bitmap = bitmapOf(90, 60, CGBitmapFormat::argb32, Content::mixed, translucent, 7);
        const auto image = UIImage::imageWithBitmap(bitmap);
        const auto back = UIImage::imageWithData(image->pngData());
        ASSERT_TRUE(back);
        ASSERT_EQ(back->pixelWidth(), 90);
        ASSERT_EQ(back->pixelHeight(), 60);
        // Counted rather than checked one by one, so a fault gives one message instead of up to
        // 5400.
        int differing = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x) differing += !(back->pixelAt(x, y) == image->pixelAt(x, y));
        EXPECT_EQ(differing, 0) << (translucent ? "translucent" : "opaque");
    }
}

TEST(PngData, ContextWritesItsPixelsAsItsImageDoes) {
    // The context encodes its surface in place; its image encodes a copy.
    for (const bool opaque : {false, true}) {
        auto ctx = CGContext::createBitmap(CGSize{41, 23}, 1, opaque);
        ASSERT_TRUE(ctx);
        // A translucent fill leaves partial alpha in the context that is not opaque, and the
        // ellipse adds antialiased edges, so the alpha has to be divided out there.
        ctx->setFillColor(0.2, 0.4, 0.9, 0.6);
        ctx->fill({0, 0, 30, 23});
        ctx->setFillColor(UIColor::whiteColor());
        ctx->fillEllipse({10, 3, 25, 17});
        const Decoded fromContext = decode(ctx->pngData());
        const Decoded fromImage = decode(ctx->makeImage()->pngData());
        ASSERT_TRUE(fromContext.ok);
        EXPECT_EQ(fromContext.colorType, fromImage.colorType);
        EXPECT_TRUE(fromContext.rgba == fromImage.rgba) << (opaque ? "opaque" : "transparent");
    }
}

TEST(PngData, AChannelPastItsAlphaIsClampedAndAnEmptyImageWritesNothing) {
    // Not premultiplied: red 200 over alpha 100 would divide out past 255.
    CGBitmap b;
    b.width = 2;
    b.height = 1;
    b.stride = 8;
    b.data.resize(8);
    // The first pixel's channels are divided by its alpha: 200 * 255 / 100 = 510 is held at 255,
    // and 50 * 255 / 100 = 127.5 rounds to 128. The second has alpha 0, which cannot be divided
    // by, and must come out as all zeros although its channels hold 9.
    const std::uint32_t pixels[2] = {argb(100, 200, 50, 0), argb(0, 9, 9, 9)};
    std::memcpy(b.data.data(), pixels, 8);
    const Decoded d = decode(UIImage::imageWithBitmap(b)->pngData());
    ASSERT_TRUE(d.ok);
    EXPECT_EQ((std::vector<std::uint8_t>{255, 128, 0, 100, 0, 0, 0, 0}), d.rgba);

    EXPECT_TRUE(UIImage::create()->pngData().empty());
}
