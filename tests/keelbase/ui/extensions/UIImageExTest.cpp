/*
 * Covers image compression and the drawing and loading helpers for images. Compression is tested
 * twice: first with a fake encoder whose byte counts drive each branch, then with the real encoder
 * on generated pictures, to see that sizes and limits hold for actual JPEG data. The drawing tests
 * run at a fixed screen scale of 2, so that points convert to known pixel counts, and look at
 * single pixels or compare PNG bytes.
 */
#include "keelbase/ui/extensions/UIImageEx.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// An encoder whose sizes the test decides, by the image's pixel size and
// the quality; it stops past the limit as the real one does and remembers
// what it was asked.
struct FakeEncoder {
    // Must be set before the encoder runs, since calling an empty std::function throws.
    std::function<std::size_t(CGSize pixels, CGFloat quality)> size;
    std::vector<std::pair<CGSize, CGFloat>> calls;
    kb::JpegEncoder encoder() {
        // Captures this, so the FakeEncoder has to outlive the function it hands out.
        return [this](const UIImage& image, CGFloat quality, std::size_t limit) {
            const CGSize pixels{CGFloat(image.pixelWidth()), CGFloat(image.pixelHeight())};
            calls.emplace_back(pixels, quality);
            const std::size_t bytes = size(pixels, quality);
            // Only the length matters; the bytes are zeros. An oversized result has length limit +
            // 1, which tells the caller that the limit was passed: 250 bytes against a limit of
            // 100 come back as 101.
            return std::vector<std::uint8_t>(bytes > limit ? limit + 1 : bytes);
        };
    }
};

// Plain images at scale 1, so points are pixels; made once per size.
std::shared_ptr<UIImage> blank(CGFloat w, CGFloat h) {
    // The map lasts for the whole process, so a large picture shared by several cases is filled
    // just once.
    static std::map<std::pair<CGFloat, CGFloat>, std::shared_ptr<UIImage>> made;
    auto& image = made[{w, h}];
    if (!image) image = UIImage::imageWithColor(UIColor::grayColor(), {w, h});
    return image;
}

}  // namespace

TEST(CompressImage, FollowsItsTwoThresholdsAndTheQualitySteps) {
    struct Case {
        std::string name;
        CGSize image;
        // Bytes per (redrawn?, quality): the first encoding is of the original.
        std::size_t original;
        std::map<CGFloat, std::size_t> redrawn;
        std::size_t resultSize;
        CGSize lastPixels;
        CGFloat lastQuality;
    };
    // The first encoding is kept when it is under 512000 bytes or the short side is already 1080.
    // Otherwise the image is redrawn with a short side of 1080: 3000 x 2000 becomes 3000 * 1080 /
    // 2000 = 1620 wide. Quality then falls from 1.0 in steps of 0.1 until the data is small
    // enough, where 513000 and 513023 both pass, or until 0.5, whose result is returned whatever
    // its size.
    const std::vector<Case> cases = {
        {"small first encoding", {3000, 2000}, 511999, {}, 511999, {3000, 2000}, 1.0},
        {"short side already 1080", {1080, 5000}, 3000000, {}, 3000000, {1080, 5000}, 1.0},
        {"512000 is not small: redrawn", {3000, 2000}, 512000, {{1.0, 400000}}, 400000, {1620, 1080}, 1.0},
        {"tall photo redrawn to width 1080", {2000, 3000}, 2000000, {{1.0, 400000}}, 400000, {1080, 1620}, 1.0},
        {"513000 ends the loop", {3000, 2000}, 2000000, {{1.0, 600000}, {0.9, 513000}}, 513000, {1620, 1080}, 0.9},
        {"first quality under the loop's threshold",
         {3000, 2000},
         2000000,
         {{1.0, 900000}, {0.9, 800000}, {0.8, 700000}, {0.7, 513023}},
         513023,
         {1620, 1080},
         0.7},
        {"still too large at 0.5",
         {3000, 2000},
         2000000,
         {{1.0, 900000}, {0.9, 900000}, {0.8, 900000}, {0.7, 900000}, {0.6, 900000}, {0.5, 800000}},
         800000,
         {1620, 1080},
         0.5},
    };
    for (const auto& c : cases) {
        FakeEncoder fake;
        fake.size = [&](CGSize pixels, CGFloat quality) -> std::size_t {
            // The pixel size tells the original from the redrawn image, so a case that is redrawn
            // must not start at its redrawn size.
            if (pixels == c.image) return c.original;
            for (const auto& [q, bytes] : c.redrawn) {
                // A quality reached by steps of 0.1 need not equal the literal exactly: 1.0 less
                // three times 0.1 is not quite the double 0.7.
                if (std::abs(q - quality) < 1e-9) return bytes;
            }
            // A quality the case does not list looks far too large, so the loop cannot end there
            // by accident.
            return 10000000;
        };
        auto image = blank(c.image.width, c.image.height);
        const auto data = kb::compressImage(*image, fake.encoder());
        EXPECT_EQ(data.size(), c.resultSize) << c.name;
        ASSERT_FALSE(fake.calls.empty()) << c.name;
        // The last request shows which image and quality the result came from, which the byte
        // count alone would not.
        EXPECT_EQ(fake.calls.back().first, c.lastPixels) << c.name;
        EXPECT_DOUBLE_EQ(fake.calls.back().second, c.lastQuality) << c.name;
    }
}

namespace {

// A photo-like picture: smooth bands with grain strong enough that full
// quality cannot stay small at these sizes.
std::shared_ptr<UIImage> grainyPhoto(int w, int h, int grainBits) {
    CGBitmap b;
    b.width = w;
    b.height = h;
    b.stride = w * 4;
    b.data.resize(static_cast<std::size_t>(b.stride) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Mixes x and y with wrapping 32-bit arithmetic and keeps the top grainBits bits: 6
            // give 0..63, 8 give 0..255. The noise is the same in each run. grainBits must be 1 to
            // 32, because 0 would shift a 32-bit value by 32, which is undefined.
            const std::uint32_t grain =
                (static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u) >>
                (32 - grainBits);
            // With 6 bits the highest value is 60 + 127 + 63 = 250, below the cap. With 8 bits the
            // sum can reach 442, and the cap keeps it from spilling into the neighbouring channel.
            const std::uint32_t v = std::min<std::uint32_t>(255, 60 + (x + y) % 128 + grain);
            // Packs one opaque pixel. For v = 100 the lower bytes are 100, 155 and 50, which gives
            // 0xFF649B32.
            const std::uint32_t p = 0xFF000000u | v << 16 | (255 - v) << 8 | (v / 2);
            // The buffer holds bytes, so the word is copied in rather than written through a cast
            // pointer, which would break the aliasing rules.
            std::memcpy(&b.data[static_cast<std::size_t>(y) * b.stride + x * 4], &p, 4);
        }
    return UIImage::imageWithBitmap(b, 1);
}

}  // namespace

TEST(CompressImage, RealEncodingKeepsTheSizesAndTheBound) {
    struct Case {
        std::string name;
        std::shared_ptr<UIImage> image;
        CGSize decoded;
        bool bounded;  // at most 513,023 bytes, else more
    };
    // Both redrawn pictures end at 1620 on the long side: 2400 * 1080 / 1600 and 1800 * 1080 /
    // 1200. The last one has the strongest grain and still is not reduced, since a short side of
    // 1080 ends the work whatever the byte count; hence it is the one without the bound.
    const std::vector<Case> cases = {
        {"plain and large: kept whole", blank(3000, 2000), {3000, 2000}, true},
        {"grainy and wide: redrawn", grainyPhoto(2400, 1600, 6), {1620, 1080}, true},
        {"grainy and tall: redrawn", grainyPhoto(1200, 1800, 6), {1080, 1620}, true},
        {"grainy, short side 1080: kept whole", grainyPhoto(1500, 1080, 8), {1500, 1080}, false},
    };
    for (const auto& c : cases) {
        const auto data = kb::compressImage(*c.image);
        const auto back = UIImage::imageWithData(data);
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ((CGSize{CGFloat(back->pixelWidth()), CGFloat(back->pixelHeight())}), c.decoded) << c.name;
        if (c.bounded) {
            EXPECT_LE(data.size(), 513023u) << c.name;
        } else {
            EXPECT_GT(data.size(), 513023u) << c.name;
        }
        // Kept whole means the full-quality encoding of the receiver, never a cut one.
        if (c.decoded == c.image->size()) {
            // Comparing size in points with decoded pixels works because these pictures have scale
            // 1.
            EXPECT_EQ(data, c.image->jpegData(1.0)) << c.name;
        }
    }
}

TEST(CompressImage, RealEncodingIsJpeg) {
    auto data = kb::compressImage(*blank(40, 30));
    ASSERT_GT(data.size(), 2u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xD8);
    auto back = UIImage::imageWithData(data);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixelWidth(), 40);
}

namespace {

// Fixes the scale of the main screen at 2 for each test. The screen is shared by the process, so
// the old scale is saved and put back, in the reverse order of the base fixture's set-up.
class ImageDrawing : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        saved_ = UIScreen::mainScreen().scale();
        UIScreen::mainScreen().setScale(2);
    }
    void TearDown() override {
        UIScreen::mainScreen().setScale(saved_);
        ThemeFixture::TearDown();
    }
    static int whitePixels(const UIImage& image) {
        int n = 0;
        for (int y = 0; y < image.pixelHeight(); ++y)
            for (int x = 0; x < image.pixelWidth(); ++x) {
                const auto p = image.pixelAt(x, y);
                // The threshold of 230 also takes in nearly white pixels, while the darker blended
                // edges of a letter do not count.
                n += p.r > 230 && p.g > 230 && p.b > 230 ? 1 : 0;
            }
        return n;
    }

private:
    CGFloat saved_ = 3;
};

}  // namespace

TEST_F(ImageDrawing, TintKeepsTheShapeAndOvalCutsTheCorners) {
    // 10 points at scale 2 are 20 x 20 pixels, so pixel 10, 10 is the middle and 0, 0 a corner
    // that the oval leaves clear.
    auto square = UIImage::imageWithColor(UIColor::redColor(), {10, 10}, 2);
    auto tinted = kb::imageWithTintColor(square, UIColor::blueColor());
    EXPECT_EQ(tinted->pixelAt(5, 5), (RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(tinted->scale(), 2);

    auto oval = kb::cornerRadius(square, {0, 0, 10, 10});
    EXPECT_EQ(oval->pixelAt(0, 0).a, 0);
    EXPECT_EQ(oval->pixelAt(10, 10).a, 255);

    // The width of 30 comes back as 30 pixels, without the screen scale. The other two use it: 6
    // points high gives 6 * 2 = 12 pixels, and 10 points doubled give 20 * 2 = 40.
    EXPECT_EQ(kb::scaleImageToWidth(*square, 30)->pixelWidth(), 30);
    EXPECT_EQ(kb::reSizeImage(*square, {4, 6})->pixelHeight(), 12);
    EXPECT_EQ(kb::scaleImage(*square, 2)->pixelWidth(), 40);
}

TEST_F(ImageDrawing, LetterAvatarIsATwentySixPointTileWithAWhiteLetter) {
    auto view = UIImageView::create();
    kb::setImageWithUrl(*view, "", "alice", "placeholder");
    auto image = view->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CGSize{26, 26}));
    EXPECT_GT(whitePixels(*image), 10);
    // The corner shows the tile colour, "label.colorDark".
    const auto tile = themetest::rgba(kb::UIColorEx().named("label.colorDark"));
    // The tolerance covers rounding to 8 bits, where one step is about 0.004.
    EXPECT_NEAR(image->pixelAt(0, 0).r / 255.0, tile[0], 0.01);

    kb::setImageWithUrl(*view, "", "", "placeholder");
    ASSERT_NE(view->image(), nullptr);
    // PNG bytes are compared because two loads of the same picture may be separate objects.
    EXPECT_EQ(view->image()->pngData(), kb::UIImageTheme::themeImageNamedFromPod("headportrait1")->pngData());
}

TEST_F(ImageDrawing, DefaultPortraitFollowsTheTheme) {
    // Fetched before the theme changes, so both variants are at hand for the comparison.
    auto day = kb::UIImageTheme::themeImageNamedFromPod("headportrait1");
    kb::EXTheme::dark().active();
    auto night = kb::UIImageTheme::themeImageNamedFromPod("headportrait1");
    ASSERT_GT(day->pixelWidth(), 0);
    EXPECT_NE(day->pngData(), night->pngData());
}

TEST_F(ImageDrawing, AddressShowsThePlaceholderUntilLoadedAndALetterWinsOverIt) {
    testsupport::RefusingPort port;
    auto view = UIImageView::create();
    const std::string url = "http://127.0.0.1:" + std::to_string(port.port()) + "/avatar.png";
    kb::setImageWithUrl(*view, url, "alice", "headportrait1");
    // The clock has not been advanced since the call, so the placeholder must be set at once and
    // not when loading ends.
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->pngData(), kb::UIImageTheme::themeImageNamedFromPod("headportrait1")->pngData());

    kb::setImagePathOrFirstLetter(*view, url, "Bob", "#3366FF", 40, UIFont::systemFontOfSize(12), "headportrait1");
    auto letter = view->image();
    // The name gives a letter, so the tile replaces the picture although an address and a
    // placeholder were passed too. Its corner lies outside the letter and shows the plain colour,
    // 0x33, 0x66, 0xFF.
    EXPECT_EQ(letter->size(), (CGSize{40, 40}));
    EXPECT_EQ(letter->pixelAt(0, 0), (RGBA8{0x33, 0x66, 0xFF, 255}));
}
