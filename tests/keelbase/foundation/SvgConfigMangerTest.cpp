/*
 * These tests write small icon files, request them through themeImage and read back pixels to see
 * which colour was drawn. An SVG request replaces the placeholder colour with the theme's main
 * colour, renders at the requested size and keeps the result in a memory cache and on disk. The
 * main colour takes effect only after updateThemeColor() or setNewThemeColor(), so tests that skip
 * those calls expect the placeholder. Deleting the source file between two requests is how a test
 * proves that the second came from a cache.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "keelbase/foundation/EXDiskCache.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

namespace {

using namespace Keelbase;
using namespace themetest;
using platform::RGBA8;

// The three channels differ, so a swapped red and blue would show up in the pixel checks.
constexpr const char* kColors = R"([{"name": "main1", "color": "#112233"}])";

// The screen scale is set to 2, so a rendering has twice as many pixels as points in each
// direction. It goes back to 3 before the base fixture is torn down, because the main screen is
// shared with other tests.
class SvgConfigMangerTest : public ThemeFixture {
protected:
    void SetUp() override {
        start(kColors, kColors);
        platform::UIScreen::mainScreen().setScale(2);
    }
    void TearDown() override {
        platform::UIScreen::mainScreen().setScale(3);
        ThemeFixture::TearDown();
    }
    // A 10 x 10 icon: the root and one full-size rectangle with the given attributes.
    std::string icon(const std::string& name, const std::string& rectAttributes,
                     const std::string& rootAttributes = "") {
        // The attribute strings are pasted in as they are, so they must be complete, with values
        // in single quotes. The temporary stream closes at the end of its statement, so the file
        // is fully written before the URL is returned.
        auto path = root_ / (name + ".svg");
        std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' " << rootAttributes
                            << "><rect x='0' y='0' width='10' height='10' " << rectAttributes << "/></svg>";
        return "file://" + path.string();
    }
    // The middle pixel is far from the edges, where smoothing could mix colours. A 10-point icon
    // at scale 2 is read at pixel (10, 10). The image must not be null.
    static RGBA8 centre(const std::shared_ptr<platform::UIImage>& image) {
        return image->pixelAt(image->pixelWidth() / 2, image->pixelHeight() / 2);
    }
    static RGBA8 rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
    static const RGBA8 kPlaceholder;
    static const RGBA8 kMain;
};
const RGBA8 SvgConfigMangerTest::kPlaceholder{0x02, 0x95, 0xFD, 255};
const RGBA8 SvgConfigMangerTest::kMain{0x11, 0x22, 0x33, 255};

// The replacement looks for the exact upper-case text in a fill or stroke attribute. The same
// colour in lower case or inside a style attribute is still drawn, but in the placeholder colour.
TEST_F(SvgConfigMangerTest, OnlyExactCasePlaceholderFillsAndStrokesTakeTheMainColour) {
    SvgConfigManger::shared()->updateThemeColor();
    EXPECT_EQ(SvgConfigManger::shared()->newThemeColor(), "#112233");
    EXPECT_EQ(SvgConfigManger::shared()->oldThemeColor, "#0295FD");
    struct Row {
        const char* name;
        std::string attributes;
        RGBA8 fillCentre;
    };
    const std::vector<Row> rows = {
        {"upper", "fill='#0295FD'", kMain},
        {"lower", "fill='#0295fd'", kPlaceholder},
        {"style", "style='fill:#0295FD'", kPlaceholder},
        {"other", "fill='#FF0000'", rgb(255, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto image = themeImage(icon(row.name, row.attributes), platform::CGSize{10, 10}, ImageType::svg);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(centre(image), row.fillCentre);
    }
}

TEST_F(SvgConfigMangerTest, StrokeIsReplacedOnItsOwnAndTheRootIsLeftAlone) {
    SvgConfigManger::shared()->updateThemeColor();
    // A thick stroke fills the centre of a transparent rectangle.
    auto stroked = themeImage(icon("stroke", "fill='none' stroke='#0295FD' stroke-width='20'"), {}, std::nullopt);
    ASSERT_NE(stroked, nullptr);
    // A stroke 20 units wide reaches 10 units to either side of the edge, and the centre is only 5
    // units from the nearest edge, so the stroke covers it.
    EXPECT_EQ(centre(stroked), kMain);
    // The rectangle inherits the root's fill, which is not rewritten.
    auto inherited = themeImage(icon("root", "", "fill='#0295FD'"), {}, std::nullopt);
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(centre(inherited), kPlaceholder);
}

// Without a requested size the icon takes the 10 points from its file, and the screen's scale
// decides the pixels.
TEST_F(SvgConfigMangerTest, UntilTheColourIsUpdatedIconsKeepTheirFileColour) {
    auto image = themeImage(icon("early", "fill='#0295FD'"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(centre(image), kPlaceholder);
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->size().width, 10);
}

// The size is part of what identifies a cached rendering; otherwise the 24-point request would get
// the 16-point image.
TEST_F(SvgConfigMangerTest, OneFileAtTwoSizesGivesTwoRenderingsAndARepeatComesFromTheCache) {
    auto url = icon("sized", "fill='#0295FD'");
    auto small = themeImage(url, platform::CGSize{16, 16});
    auto large = themeImage(url, platform::CGSize{24, 24});
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->size().width, 16);
    EXPECT_EQ(large->size().width, 24);
    std::filesystem::remove(root_ / "sized.svg");
    // The file is gone by now, so only a cache can answer. The same pointer shows that the image
    // was not decoded again, and the count of 2 that the repeat added no entry.
    auto again = themeImage(url, platform::CGSize{16, 16});
    EXPECT_EQ(again, small);
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 2u);
}

// The requested type decides about caching, not the file: the same SVG adds no entry when asked
// for as png and one entry when asked for as svg.
TEST_F(SvgConfigMangerTest, PngRequestsAreNotCachedAndALaterSvgRequestIs) {
    auto path = root_ / "bitmap.png";
    auto png = platform::UIImage::imageWithColor(platform::UIColor::redColor())->pngData();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    auto image = themeImage("file://" + path.string(), std::nullopt, ImageType::png);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(centre(image), rgb(255, 0, 0));
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 0u);

    auto url = icon("both", "fill='#0295FD'");
    themeImage(url, std::nullopt, ImageType::png);
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 0u);
    EXPECT_NE(themeImage(url, std::nullopt, ImageType::svg), nullptr);
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 1u);
}

// A cached rendering has its colour baked in, so the cache must be emptied when the colour
// changes, or the old colour would be handed out again.
TEST_F(SvgConfigMangerTest, UpdatingTheColourEmptiesTheCacheSoTheNextRequestRendersAnew) {
    auto url = icon("fresh", "fill='#0295FD'");
    EXPECT_EQ(centre(themeImage(url)), kPlaceholder);
    EXPECT_EQ(centre(themeImage(url)), kPlaceholder);  // cached
    SvgConfigManger::shared()->updateThemeColor();
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 0u);
    EXPECT_EQ(centre(themeImage(url)), kMain);
}

// A failed load returns null and leaves no entry behind, so a failure is not remembered in the
// memory cache.
TEST_F(SvgConfigMangerTest, UnreadableOrMalformedFilesGiveNoImage) {
    auto broken = root_ / "broken.svg";
    std::ofstream(broken) << "<svg><rect";
    EXPECT_EQ(themeImage("file://" + broken.string()), nullptr);
    EXPECT_EQ(themeImage("file://" + (root_ / "missing.svg").string()), nullptr);
    EXPECT_EQ(themeImage("file://" + (root_ / "missing.png").string(), std::nullopt, ImageType::png), nullptr);
    EXPECT_EQ(SvgConfigManger::shared()->svgImageCache->count(), 0u);
}

// An empty colour counts as no replacement. Writing it into the file would leave the fill
// attribute without a value.
TEST_F(SvgConfigMangerTest, AnEmptyNewColourLeavesThePlaceholder) {
    SvgConfigManger::shared()->setNewThemeColor("");
    EXPECT_EQ(centre(themeImage(icon("empty", "fill='#0295FD'"))), kPlaceholder);
}

TEST_F(SvgConfigMangerTest, RenderingsOutliveTheProcessInTheDiskCache) {
    auto url = icon("kept", "fill='#0295FD'");
    auto first = themeImage(url, platform::CGSize{12, 12});
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(root_ / "kept.svg");
    // A fresh context stands for a new launch: the memory cache starts empty, and with the source
    // deleted only the copy on disk is left.
    platform::AppContext newLaunch;
    auto restored = themeImage(url, platform::CGSize{12, 12});
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->size().width, 12);
    // The scale has to survive storage as well: the image is 24 pixels wide, and read back at
    // scale 1 it would measure 24 points instead of 12.
    EXPECT_EQ(restored->scale(), 2);
    EXPECT_EQ(centre(restored), kPlaceholder);
}

TEST(ImageEnumsTest, RawValuesAreTheFolderAndTypeNames) {
    EXPECT_EQ(rawValue(ImageType::svg), "svg");
    EXPECT_EQ(rawValue(ImageType::png), "png");
    EXPECT_EQ(rawValue(ImageVersion::five), "5.0");
    EXPECT_EQ(rawValue(ImageVersion::six), "6.0");
}

}  // namespace

namespace {

// An icon stays decoded for the run; a large rendering (an alert's picture)
// only while something shows it, and comes back the same when asked again.
TEST_F(SvgConfigMangerTest, ALargeRenderingIsKeptOnlyWhileShown) {
    SvgConfigManger::shared()->updateThemeColor();
    const auto url = icon("picture", "fill='#0295FD'");
    // Weak pointers watch the images without keeping them alive. Once the inner scope ends, only
    // the cache can still own them, so expiry shows what it let go.
    std::weak_ptr<platform::UIImage> small, large;
    {
        auto shownSmall = themeImage(url, platform::CGSize{24, 24}, ImageType::svg);
        auto shownLarge = themeImage(url, platform::CGSize{300, 200}, ImageType::svg);
        ASSERT_NE(shownSmall, nullptr);
        ASSERT_NE(shownLarge, nullptr);
        EXPECT_EQ(themeImage(url, platform::CGSize{300, 200}, ImageType::svg), shownLarge)
            << "a shown rendering is handed out again, not rendered twice";
        small = shownSmall;
        large = shownLarge;
    }
    EXPECT_FALSE(small.expired()) << "icons stay for the run";
    EXPECT_TRUE(large.expired()) << "the cache kept a large picture nothing shows";
    const auto again = themeImage(url, platform::CGSize{300, 200}, ImageType::svg);
    ASSERT_NE(again, nullptr);
    // 300 points at scale 2 give 600 pixels, so the picture returns at full resolution and, as the
    // next check shows, still in the theme colour.
    EXPECT_EQ(again->pixelWidth(), 600);
    EXPECT_EQ(centre(again), kMain);
}

}  // namespace
