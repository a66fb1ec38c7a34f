/*
 * Checks images from making them to reading, changing, drawing and finding them by name. Many
 * tests start from one small picture with a different colour in each corner, so a flip, shift or
 * wrong cut shows in a single pixel. Others write files to a temporary folder and look them up by
 * name, or build PNG and GIF files byte by byte to control their size and timing. Named images and
 * the list of missing names live beyond one call, so those tests depend on the order of their
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include <zlib.h>

#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

const RGBA8 kImageRed{255, 0, 0, 255}, kImageGreen{0, 255, 0, 255}, kImageBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// 6 x 6 pixels: 2 x 2 corners red, blue, white, black; everything else green.
std::shared_ptr<UIImage> cornersImage() {
    // One pixel a point: the coordinates in the fills are pixels. The green goes down first and
    // the corners over it.
    auto ctx = CGContext::createBitmap(6, 6);
    ctx->setFillColor(UIColor::greenColor());
    ctx->fill({0, 0, 6, 6});
    ctx->setFillColor(UIColor::redColor());
    ctx->fill({0, 0, 2, 2});
    ctx->setFillColor(UIColor::blueColor());
    ctx->fill({4, 0, 2, 2});
    ctx->setFillColor(UIColor::whiteColor());
    ctx->fill({0, 4, 2, 2});
    ctx->setFillColor(UIColor::blackColor());
    ctx->fill({4, 4, 2, 2});
    return ctx->makeImage();
}

// Stretches the image over a transparent bitmap with one pixel a point, so a result's pixel
// coordinates are also its drawing coordinates.
std::shared_ptr<UIImage> drawn(const std::shared_ptr<UIImage>& img, CGSize size) {
    auto ctx = CGContext::createBitmap(size, 1, false);
    ctx->drawImage(img, {0, 0, size.width, size.height});
    return ctx->makeImage();
}

}  // namespace

TEST(UIImage, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // Both modes share the same expected pixels, because the parts between the corners are plain
    // green and look alike stretched or tiled.
    for (auto mode : {UIImageResizingMode::stretch, UIImageResizingMode::tile}) {
        const auto img = cornersImage()->resizableImageWithCapInsets({2, 2, 2, 2}, mode);
        const auto out = drawn(img, {30, 20});
        EXPECT_EQ(out->pixelAt(0, 0), kImageRed);
        EXPECT_EQ(out->pixelAt(1, 1), kImageRed);
        EXPECT_EQ(out->pixelAt(2, 2), kImageGreen);
        // The right corner stays 2 pixels wide in a width of 30, so blue covers columns 28 and 29,
        // and 27 is already green.
        EXPECT_EQ(out->pixelAt(28, 0), kImageBlue);
        EXPECT_EQ(out->pixelAt(27, 0), kImageGreen);
        EXPECT_EQ(out->pixelAt(0, 19), kWhite);
        EXPECT_EQ(out->pixelAt(29, 19), kBlack);
        EXPECT_EQ(out->pixelAt(15, 10), kImageGreen);
        EXPECT_EQ(out->pixelAt(15, 0), kImageGreen);
    }
    // Without cap insets the whole image stretches, corners included.
    const auto plain = drawn(cornersImage(), {30, 30});
    // Everything grows five times, so the red corner covers 0 to 9. With the insets, (3, 3) would
    // be green.
    EXPECT_EQ(plain->pixelAt(3, 3), kImageRed);
}

TEST(UIImage, ImageContextScaleAndColourImageSizes) {
    const auto one = UIImage::imageWithColor(UIColor::redColor());
    EXPECT_EQ(one->size(), (CGSize{1, 1}));
    EXPECT_EQ(one->pixelWidth(), 1);
    EXPECT_EQ(one->pixelAt(0, 0), kImageRed);
    const auto big = UIImage::imageWithColor(UIColor::blueColor(), {10, 4}, 3);
    // 10 points at scale 3 are 30 pixels; `size` still answers in points.
    EXPECT_EQ(big->pixelWidth(), 30);
    EXPECT_EQ(big->size(), (CGSize{10, 4}));
    EXPECT_TRUE(UIImage::imageWithColor(UIColor::blueColor(), {0, 4})->isEmpty());
}

TEST(UIImage, PngRoundTripKeepsPixelsAndJpegQualityChangesSize) {
    const auto img = cornersImage();
    const auto png = img->pngData();
    ASSERT_FALSE(png.empty());
    // The caller gives the scale, and it leaves the pixels alone: the 6 pixels now measure 3
    // points.
    const auto back = UIImage::imageWithData(png, 2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->scale(), 2);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(back->pixelAt(x, y), img->pixelAt(x, y));

    // A noisy picture so quality matters.
    auto ctx = CGContext::createBitmap(64, 64);
    // Fills an 8 x 8 grid of 8-pixel squares, `i % 8` giving the column and `i / 8` the row. The
    // integer division matters: it is done before the conversion to double.
    for (int i = 0; i < 64; ++i) {
        ctx->setFillColor(UIColor::rgba((i * 37 % 64) / 64.0, (i * 11 % 64) / 64.0, (i % 7) / 7.0, 1));
        ctx->fill({double(i % 8) * 8, double(i / 8) * 8, 8, 8});
    }
    const auto photo = ctx->makeImage();
    const auto high = photo->jpegData(1.0), low = photo->jpegData(0.1);
    ASSERT_FALSE(high.empty());
    EXPECT_LT(low.size(), high.size());
    const auto decoded = UIImage::imageWithData(high);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 64);
    // Bytes that are no image give null, while encoding an empty image gives no bytes.
    EXPECT_FALSE(UIImage::imageWithData({1, 2, 3}));
    EXPECT_TRUE(UIImage::create()->jpegData(1).empty());
}

TEST(UIImage, JpegEncodingStopsPastItsLimit) {
    // Grain keeps the encoding large, so the limits below fall inside it.
    CGBitmap b;
    b.width = 512;
    b.height = 512;
    b.stride = 512 * 4;
    b.data.resize(static_cast<std::size_t>(b.stride) * 512);
    // Scrambling the index gives noise that is the same on every run, so the encoded size is
    // repeatable too.
    for (std::size_t i = 0; i < b.data.size(); ++i) b.data[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    const auto photo = UIImage::imageWithBitmap(b, 1);
    const auto whole = photo->jpegData(1.0);
    // Makes sure the fixed limits of 1000 and 70000 fall well inside the file.
    ASSERT_GT(whole.size(), 200000u);
    struct Case {
        std::size_t limit;
        bool cut;
    };
    // A limit one byte short of the whole still gives the whole file: encoding stops at limit + 1
    // bytes, and here that is the last one.
    for (const Case c : {Case{1000, true}, Case{70000, true}, Case{whole.size() - 1, false},
                         Case{whole.size(), false}, Case{std::numeric_limits<std::size_t>::max(), false}}) {
        const auto data = photo->jpegData(1.0, c.limit);
        // A result longer than its limit tells the caller that the limit was passed. For limits at
        // or above the full size, the `min` turns this into a check that the whole file came out.
        EXPECT_GT(data.size(), std::min(c.limit, whole.size() - 1)) << c.limit;
        if (c.cut) {
            // Stopped right after the limit, with the bytes written so far.
            EXPECT_EQ(data.size(), c.limit + 1) << c.limit;
            EXPECT_TRUE(std::equal(data.begin(), data.end(), whole.begin())) << c.limit;
        } else {
            EXPECT_EQ(data, whole) << c.limit;
        }
    }
}

// Each new pixel is the mean of the area it covers, partial pixels by their
// share; images that would grow, or are not plain pixels, are not shrunk.
TEST(UIImage, ShrinkingAveragesTheCoveredArea) {
    const auto img = cornersImage();
    // Each new pixel covers exactly one 2 x 2 block of a single colour, so nothing is mixed.
    const auto half = img->shrunkToPixelSize(3, 3);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->pixelWidth(), 3);
    EXPECT_EQ(half->pixelAt(0, 0), kImageRed);
    EXPECT_EQ(half->pixelAt(2, 2), kBlack);
    EXPECT_EQ(half->pixelAt(1, 1), kImageGreen);
    // 6 -> 4 across: the second column covers half a red pixel and a whole green one.
    const auto odd = img->shrunkToPixelSize(4, 6);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->pixelAt(0, 0), kImageRed) << "1.5 red pixels";
    const RGBA8 mixed = odd->pixelAt(1, 0);  // 0.5 red + 1 green
    // Each new column covers 6 / 4 = 1.5 old ones. The second runs from 1.5 to 3: a third of it is
    // red, 255 / 3 = 85, and two thirds green, 170.
    EXPECT_NEAR(mixed.r, 85, 1);
    EXPECT_NEAR(mixed.g, 170, 1);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_EQ(img->shrunkToPixelSize(6, 6)->pixelAt(4, 4), kBlack) << "the same size copies";

    CGBitmap opaque;
    opaque.width = opaque.height = 2;
    opaque.stride = 8;
    opaque.format = CGBitmapFormat::rgb24;
    // Each pixel's bytes lie as blue, green, red, unused. The mean of 10, 20, 30 and 30, 40, 50 is
    // 20, 30, 40, which reads as red 40, green 30, blue 20.
    opaque.data = {10, 20, 30, 0, 10, 20, 30, 7, 30, 40, 50, 0, 30, 40, 50, 99};
    const auto one = UIImage::imageWithBitmap(opaque)->shrunkToPixelSize(1, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->pixelAt(0, 0), (RGBA8{40, 30, 20, 255})) << "the unused byte never leaks into alpha";

    // One side that would grow is enough to refuse, even though the other shrinks.
    EXPECT_FALSE(img->shrunkToPixelSize(7, 3)) << "wider";
    EXPECT_FALSE(img->shrunkToPixelSize(0, 3));
    EXPECT_FALSE(img->withTintColor(UIColor::redColor())->shrunkToPixelSize(3, 3)) << "a tinted image draws otherwise";
}

TEST(UIImage, CropClipsToTheImageAndRotateTurnsClockwise) {
    const auto img = cornersImage();
    // The rectangle reaches past the image and is cut to the 2 x 2 pixels they share, the black
    // corner.
    const auto crop = img->croppedToPixelRect({4, 4, 10, 10});
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->pixelWidth(), 2);
    EXPECT_EQ(crop->pixelAt(0, 0), kBlack);
    // A rectangle wholly outside leaves nothing to cut, and the answer is null.
    EXPECT_FALSE(img->croppedToPixelRect({10, 10, 5, 5}));
    // A cut of the whole image is the same plain picture, however it was dressed.
    const auto dressed = img->imageWithScale(2)
                             ->imageWithRenderingMode(UIImageRenderingMode::alwaysTemplate)
                             ->resizableImageWithCapInsets({1, 1, 1, 1}, UIImageResizingMode::stretch)
                             ->withTintColor(UIColor::redColor());
    // The exact rectangle and a larger one around it must act alike, since clipping makes them the
    // same cut.
    for (const CGRect whole : {CGRect{0, 0, 6, 6}, CGRect{-3, -3, 20, 20}}) {
        const auto all = dressed->croppedToPixelRect(whole);
        ASSERT_TRUE(all);
        EXPECT_EQ(all->pixelWidth(), 6);
        // Scale and rendering mode survive the cut; cap insets and tint do not. The black corner
        // below shows that the red tint was not painted into the pixels either.
        EXPECT_EQ(all->scale(), 2);
        EXPECT_EQ(all->renderingMode(), UIImageRenderingMode::alwaysTemplate);
        EXPECT_FALSE(all->isResizable());
        EXPECT_FALSE(all->tintColor());
        EXPECT_EQ(all->pixelAt(0, 0), kImageRed);
        EXPECT_EQ(all->pixelAt(5, 5), kBlack);
    }
    const auto turned = img->rotated(UIImageOrientation::right);
    // A quarter turn clockwise takes (x, y) to (5 - y, x), so (0, 0) goes to (5, 0) and (0, 5) to
    // (0, 0).
    EXPECT_EQ(turned->pixelAt(5, 0), kImageRed);  // top-left went to top-right
    EXPECT_EQ(turned->pixelAt(0, 0), kWhite);  // bottom-left came to top-left
}

TEST(UIImage, TintFillsTheShapeWithOneColour) {
    auto ctx = CGContext::createBitmap(4, 1);
    ctx->setFillColor(UIColor::rgba(0, 1, 0, 1));
    ctx->fill({0, 0, 2, 1});
    // The tint keeps the alpha and replaces the colour: the green half turns red, and the clear
    // half stays clear.
    const auto shape = ctx->makeImage()->withTintColor(UIColor::redColor());
    const auto out = drawn(shape, {4, 1});
    EXPECT_EQ(out->pixelAt(0, 0), kImageRed);
    EXPECT_EQ(out->pixelAt(3, 0), RGBA8{});
}

TEST(UIImage, SvgRendersAtTheAskedSizeAndScale) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                            R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";
    const auto own = UIImage::imageWithSVGData(svg);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), (CGSize{10, 10}));
    // 20 points at scale 2 are 40 pixels. The rectangle fills the left half, columns 0 to 19, so
    // column 5 is red and 35 is clear.
    const auto big = UIImage::imageWithSVGData(svg, {20, 20}, 2);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->pixelWidth(), 40);
    EXPECT_EQ(big->pixelAt(5, 20), kImageRed);
    EXPECT_EQ(big->pixelAt(35, 20), RGBA8{});
    EXPECT_FALSE(UIImage::imageWithSVGData("<svg broken"));
}

TEST(UIImage, ImageNamedPrefersTheScreenScaleVariant) {
    const auto dir = testsupport::makeTempDir("images");
    // Each file is written through a temporary stream that closes when the statement ends, so it
    // is complete before any lookup.
    const auto write = [&](const std::string& name, const std::shared_ptr<UIImage>& img) {
        const auto png = img->pngData();
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    // Both files measure 4 x 4 points, and their colours tell which one was read.
    write("icon.png", UIImage::imageWithColor(UIColor::redColor(), {4, 4}, 1));
    write("icon@2x.png", UIImage::imageWithColor(UIColor::blueColor(), {4, 4}, 2));
    const auto at2 = UIImage::imageNamed("icon", dir, 2);
    ASSERT_TRUE(at2);
    EXPECT_EQ(at2->scale(), 2);
    EXPECT_EQ(at2->size(), (CGSize{4, 4}));
    EXPECT_EQ(at2->pixelAt(0, 0), kImageBlue);
    // At scale 1 the plain file is chosen, though the larger one lies beside it.
    EXPECT_EQ(UIImage::imageNamed("icon", dir, 1)->pixelAt(0, 0), kImageRed);
    EXPECT_FALSE(UIImage::imageNamed("missing", dir));
}

TEST(UIImage, GreyBitmapContextEncodesAsPng) {
    auto ctx = CGContext::createBitmap(8, 8, CGBitmapFormat::gray8);
    ctx->setInterpolationQuality(CGInterpolationQuality::none);
    ctx->setFillColor(UIColor::whiteColor());
    // The left half is white and the rest is never painted; it must decode as opaque black, not as
    // transparent.
    ctx->fill({0, 0, 4, 8});
    const auto img = ctx->makeImage();
    const auto back = UIImage::imageWithData(img->pngData());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelAt(0, 0), kWhite);
    EXPECT_EQ(back->pixelAt(7, 0), kBlack);
}

TEST(UIImage, ImageNamedInABundleIsSharedWhileAliveOrRecentAndReadAgainOncePushedOut) {
    const auto dir = testsupport::makeTempDir("bundle-shared");
    const auto write = [&](const char* file, const std::shared_ptr<UIColor>& color, CGSize size) {
        const auto png = UIImage::imageWithColor(color, size, 2)->pngData();
        std::ofstream(dir / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    write("badge@2x.png", UIColor::redColor(), {2, 2});
    const auto bundle = Bundle::withPath(dir);
    ASSERT_TRUE(bundle);
    auto first = UIImage::imageNamed("badge", *bundle, 2);
    ASSERT_TRUE(first);
    // Compares pointers: the second lookup must hand back the same object.
    EXPECT_EQ(UIImage::imageNamed("badge", *bundle, 2), first);
    // Another scale is another lookup.
    EXPECT_NE(UIImage::imageNamed("badge", *bundle, 3), first);

    // Dropped by all who showed it, it is still among the recent: not read again.
    write("badge@2x.png", UIColor::blueColor(), {2, 2});
    first.reset();
    EXPECT_EQ(UIImage::imageNamed("badge", *bundle, 2)->pixelAt(0, 0), kImageRed);

    // A picture larger than all the recent may hold pushes the rest out and
    // is not held itself once dropped.
    const double side = std::ceil(std::sqrt(static_cast<double>(kRecentNamedImageBytes) / 4 / 4)) + 1;
    write("poster@2x.png", UIColor::redColor(), {side, side});
    // The returned image is dropped when this statement ends, so nobody owns it when the file is
    // rewritten and looked up again.
    ASSERT_EQ(UIImage::imageNamed("poster", *bundle, 2)->pixelAt(0, 0), kImageRed);
    write("poster@2x.png", UIColor::blueColor(), {side, side});
    EXPECT_EQ(UIImage::imageNamed("poster", *bundle, 2)->pixelAt(0, 0), kImageBlue);
    // The poster pushed the badge out, so this lookup reads the file written in blue earlier.
    const auto again = UIImage::imageNamed("badge", *bundle, 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixelAt(0, 0), kImageBlue);
}

TEST(UIImage, ImageNamedInABundleTakesTheFileScale) {
    const auto dir = testsupport::makeTempDir("bundle-images");
    const auto png = UIImage::imageWithColor(UIColor::redColor(), {3, 3}, 3)->pngData();
    std::ofstream(dir / "badge@3x.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const auto bundle = Bundle::withPath(dir);
    ASSERT_TRUE(bundle);
    // Scale 2 is asked for but only a 3x file exists. It is used with its own scale, so 9 pixels
    // still measure 3 points; taken as 2x they would measure 4.5.
    const auto img = UIImage::imageNamed("badge", *bundle, 2);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->scale(), 3);
    EXPECT_EQ(img->size(), (CGSize{3, 3}));
    EXPECT_FALSE(UIImage::imageNamed("nothing", *bundle, 2));
}

TEST(UIImage, AMainBundleNameThatFindsNothingIsWarnedAboutOnce) {
    std::vector<std::string> warnings;
    // The sink writes into the local `warnings`, so the earlier sink must be put back before this
    // test ends.
    const auto previous = setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    // The list of missing names outlasts a test, so it is emptied before the lookups and again at
    // the end.
    UIImage::resetMissingImageNames();
    EXPECT_FALSE(UIImage::imageNamed("no_such_picture_here"));
    EXPECT_FALSE(UIImage::imageNamed("no_such_picture_here"));
    UIImage::noteMissingImage("no_such_icon");
    // A folder or bundle lookup is a probe of its caller, who decides.
    EXPECT_FALSE(UIImage::imageNamed("probe_only", testsupport::makeTempDir("missing-images")));
    // Put back before the assertion below, which can leave the test early and would otherwise
    // leave a sink pointing at a destroyed vector.
    setLogSink(previous);
    // Each name appears once, in the order first missed, although one was looked up twice. The
    // folder probe is not listed.
    EXPECT_EQ(UIImage::missingImageNames(), (std::vector<std::string>{"no_such_picture_here", "no_such_icon"}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no_such_picture_here"), std::string::npos);
    UIImage::resetMissingImageNames();
    EXPECT_TRUE(UIImage::missingImageNames().empty());
}

TEST(UIImage, SvgElementHookRecoloursElementsBelowTheRoot) {
    // The root's own fill is left alone; a nested group's child is recoloured.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" fill="#0295FD">)"
                            R"(<g><rect x="0" y="0" width="2" height="2" fill="#0295FD"/></g>)"
                            R"(<rect x="2" y="0" width="2" height="2" stroke="#0295FD" fill="#0295fd"/></svg>)";
    std::vector<std::string> seen;
    // The hook is called for each element below the root in document order and changes the
    // attributes in place, before the picture is drawn.
    const auto img = UIImage::imageWithSVGData(svg, {}, 1, [&](const std::string& name, auto& attrs) {
        seen.push_back(name);
        if (auto it = attrs.find("fill"); it != attrs.end() && it->second == "#0295FD") it->second = "#FF0000";
        // Erasing by key does nothing when the attribute is absent, so elements without a stroke
        // need no check.
        attrs.erase("stroke");
    });
    ASSERT_TRUE(img);
    EXPECT_EQ(seen, (std::vector<std::string>{"g", "rect", "rect"}));
    EXPECT_EQ(img->pixelAt(0, 0), kImageRed);
    // Only the exact text matches: the lower-case form keeps its colour.
    EXPECT_EQ(img->pixelAt(3, 1), (RGBA8{0x02, 0x95, 0xFD, 255}));
    EXPECT_FALSE(UIImage::imageWithSVGData("<svg", {}, 1, [](const std::string&, auto&) {}));
}

namespace {

// Adds one PNG chunk: length, four-letter type, body, checksum. The length counts the body alone,
// while the checksum covers type and body, which is why the two are joined in `typed` first.
void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
    const auto be32 = [&](std::uint32_t v) {
        // PNG numbers have their highest byte first: 20000, or 0x4E20, is written as 00 00 4E 20.
        for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(v >> s));
    };
    be32(static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    be32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A valid grey PNG of width x 1 pixels.
std::vector<std::uint8_t> greyPng(std::uint32_t width) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    for (std::uint32_t v : {width, 1u})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> s));
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
    appendChunk(png, "IHDR", ihdr);
    // A row is one filter byte followed by its samples, hence the extra one. All zeros means an
    // unfiltered black row.
    std::vector<std::uint8_t> raw(width + 1, 0);
    // `compressBound` gives the largest size the result could need. `compress` then sets `size` to
    // the bytes really used, and the buffer must be cut to that or the chunk would carry stray
    // bytes.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> idat(size);
    compress(idat.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    idat.resize(size);
    appendChunk(png, "IDAT", idat);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace

TEST(UIImage, DecodingRefusesImagesPastTheSizeLimit) {
    const auto small = UIImage::imageWithData(greyPng(100));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pixelWidth(), 100);
    // This file is as well formed as the one 100 pixels wide, and small once compressed, so only
    // the width it declares can be the reason to refuse it.
    EXPECT_FALSE(UIImage::imageWithData(greyPng(20000)));
    const auto whole = greyPng(100);
    // The signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes keep the image's size but
    // stop before any of its pixel data.
    const std::vector<std::uint8_t> truncated(whole.begin(), whole.begin() + 40);
    EXPECT_FALSE(UIImage::imageWithData(truncated));
}

namespace {

// A 1 x 1 GIF whose frames show palette entries red, green and blue in turn
// with the given delays (hundredths of a second); `loops` adds the looping
// extension (0: for ever).
std::vector<std::uint8_t> threeFrameGif(std::array<int, 3> delays, std::optional<int> loops) {
    std::vector<std::uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0xF1, 0, 0,
                                   255, 0,   0,   0,   255, 0,   0, 0, 255, 0,    0, 0};
    // With no value the whole extension is left out, which differs from a value of 0.
    if (loops) {
        const std::uint8_t ext[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1};
        g.insert(g.end(), std::begin(ext), std::end(ext));
        // GIF numbers have their low byte first, the reverse of PNG.
        g.push_back(static_cast<std::uint8_t>(*loops & 0xFF));
        g.push_back(static_cast<std::uint8_t>(*loops >> 8));
        g.push_back(0);
    }
    // Each frame's data codes clear, one index, end at three bits a code.
    const std::uint8_t pixelData[3][2] = {{0x44, 0x01}, {0x4C, 0x01}, {0x54, 0x01}};
    for (int i = 0; i < 3; ++i) {
        // Only the low byte of the delay is written, the high one being 0, so delays must stay
        // within 0 to 255.
        const std::uint8_t control[] = {0x21, 0xF9, 4, 0x04, static_cast<std::uint8_t>(delays[i]), 0, 0, 0};
        g.insert(g.end(), std::begin(control), std::end(control));
        const std::uint8_t descriptor[] = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, pixelData[i][0], pixelData[i][1], 0};
        g.insert(g.end(), std::begin(descriptor), std::end(descriptor));
    }
    g.push_back(0x3B);
    return g;
}

}  // namespace

TEST(UIImage, AnimatedGifDecodesEveryFrameOfOneLoopWithItsTiming) {
    for (std::optional<int> loops : {std::optional<int>(0), std::optional<int>()}) {
        SCOPED_TRACE(loops ? "loops for ever" : "plays once");
        auto image = UIImage::imageWithData(threeFrameGif({10, 20, 30}, loops));
        ASSERT_TRUE(image);
        // Stops the test before the list is indexed, should frames be missing.
        ASSERT_EQ(image->images().size(), 3u);
        EXPECT_EQ(image->images()[0]->pixelAt(0, 0), kImageRed);
        EXPECT_EQ(image->images()[1]->pixelAt(0, 0), kImageGreen);
        EXPECT_EQ(image->images()[2]->pixelAt(0, 0), kImageBlue);
        // The delays add up to 10 + 20 + 30 hundredths. Looping for ever does not change this, as
        // the duration is that of one pass.
        EXPECT_NEAR(image->duration(), 0.6, 1e-9);
        EXPECT_EQ(image->pixelAt(0, 0), kImageRed);  // the image itself shows the first frame
    }
}

TEST(UIImage, GifFramesWithoutADelayShowForATenthOfASecond) {
    // A delay of 0 counts as a tenth of a second, while a short one such as 5 hundredths is kept
    // as it is.
    auto image = UIImage::imageWithData(threeFrameGif({0, 0, 5}, 0));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->images().size(), 3u);
    EXPECT_NEAR(image->duration(), 0.1 + 0.1 + 0.05, 1e-9);
}

TEST(UIImage, ImageNamedFindsAGifFile) {
    const auto dir = testsupport::makeTempDir("gif-named");
    const auto bytes = threeFrameGif({10, 10, 10}, 0);
    std::ofstream(dir / "spinner.gif", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The name is given without an extension, and the folder holds no PNG for it. Three frames
    // show that the file was read as an animation and not as its first picture.
    auto image = UIImage::imageNamed("spinner", dir, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->images().size(), 3u);
}
