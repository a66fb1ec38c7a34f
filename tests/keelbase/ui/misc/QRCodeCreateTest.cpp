/*
 * Generates QR codes and checks them in two ways: by reading pixels for sharp edges, sizes and
 * colours, and by passing the image to the detector to get the text back. Input that cannot give a
 * code must yield an empty image, not a null pointer or an exception. Coloured codes are also
 * compared with grey ones pixel by pixel, and drawing an icon onto a background is tested
 * separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "platform/graphics/UIGraphics.hpp"

using namespace Keelbase;
using platform::UIImage;

namespace {

// Contains lower-case letters, which QR's alphanumeric mode cannot hold, so the text needs byte
// encoding.
const std::string kLink = "https://www.example.com/invite?code=A1B2C3&lang=en_US";

// Reads the red channel alone, which is enough for a grey image because its channels are equal.
std::set<int> greyLevels(const UIImage& image) {
    std::set<int> levels;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) levels.insert(image.pixelAt(x, y).r);
    return levels;
}

}  // namespace

TEST(QRCodeCreateTest, EveryCorrectionLevelGivesASharpSquareGreyImageThatReadsBack) {
    QRCodeCreate creator;
    for (const std::string level : {"L", "M", "Q", "H"}) {
        SCOPED_TRACE(level);
        const auto image = creator.creteScancode(kLink, 128, level);
        ASSERT_FALSE(image->isEmpty());
        EXPECT_EQ(image->bitmap().format, platform::CGBitmapFormat::gray8);
        EXPECT_EQ(image->scale(), 1);
        EXPECT_EQ(image->pixelWidth(), image->pixelHeight());
        EXPECT_GE(image->pixelWidth(), 127);
        // The side may come out one pixel short of the 128 requested, so 127 passes as well.
        EXPECT_LE(image->pixelWidth(), 128);
        // Just pure black and pure white may appear; any level in between would mean that module
        // edges were smoothed during scaling.
        EXPECT_EQ(greyLevels(*image), (std::set<int>{0, 255}));
        const auto features = QRCodeDetector::featuresInImage(*image);
        ASSERT_EQ(features.size(), 1u);
        EXPECT_EQ(features[0].messageString, kLink);
    }
}

TEST(QRCodeCreateTest, UnknownLevelsTooLongTextsAndEmptySizesGiveAnEmptyImage) {
    QRCodeCreate creator;
    struct Case {
        const char* name;
        std::string text;
        double size;
        std::string level;
    };
    // Levels must match one of the four capital letters exactly. The largest QR version holds 1273
    // bytes at level H, far below 8000. NaN is worth its own row because comparisons such as size
    // <= 0 are false for it.
    const std::vector<Case> cases = {
        {"empty level", kLink, 128, ""},
        {"unknown letter", kLink, 128, "X"},
        {"lower case", kLink, 128, "h"},
        {"two letters", kLink, 128, "HH"},
        {"too long for any version", std::string(8000, 'x'), 128, "H"},
        {"no size", kLink, 0, "H"},
        {"less than a pixel", kLink, 0.5, "L"},
        {"not a number", kLink, std::nan(""), "M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(creator.creteScancode(c.text, c.size, c.level)->isEmpty());
    }
    EXPECT_TRUE(creator.createNonInterpolatedUIImageFormCIImage(UIImage::create(), 128)->isEmpty());
}

TEST(QRCodeCreateTest, ASizeBelowTheModuleCountShrinksWithoutSmoothing) {
    QRCodeCreate creator;
    // The smallest QR version already has 21 modules a side, so at 20 pixels some modules are
    // lost. The test therefore checks size and sharpness and does not read the text back.
    const auto image = creator.creteScancode(kLink, 20, "H");
    ASSERT_FALSE(image->isEmpty());
    EXPECT_LE(image->pixelWidth(), 20);
    EXPECT_GE(image->pixelWidth(), 19);
    EXPECT_EQ(greyLevels(*image), (std::set<int>{0, 255}));
}

TEST(QRCodeCreateTest, IconsAreDrawnFiftyPointsSquareInTheExactCentreOfAnyBackground) {
    QRCodeCreate creator;
    const auto background = UIImage::imageWithColor(platform::UIColor::redColor(), {200, 100});
    const auto icon = UIImage::imageWithColor(platform::UIColor::blueColor(), {10, 30});  // stretched to 50 x 50
    const auto image = creator.creatImage(background, icon);
    ASSERT_FALSE(image->isEmpty());
    EXPECT_EQ(image->size().width, 200);
    EXPECT_EQ(image->size().height, 100);
    struct Case {
        int x, y;
        bool blue;
    };
    // The icon spans (200 - 50) / 2 = 75 up to 125 across and 25 up to 75 down. Pixels 75 and 124
    // are therefore the first and last blue columns, and 74 and 125 are still red.
    for (const auto& c : std::vector<Case>{{100, 50, true},
                                           {75, 25, true},
                                           {124, 74, true},
                                           {74, 50, false},
                                           {125, 50, false},
                                           {100, 24, false},
                                           {100, 75, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const auto p = image->pixelAt(c.x, c.y);
        EXPECT_EQ(p.b > 200 && p.r < 50, c.blue);
    }
    EXPECT_TRUE(creator.creatImage(UIImage::create(), icon)->isEmpty());
}

TEST(QRCodeDetectorTest, ReportsEveryCodeOfAPictureAndNoneOfAPlainOne) {
    QRCodeCreate creator;
    const auto first = creator.creteScancode("first", 120, "M");
    const auto second = creator.creteScancode("second", 120, "M");
    platform::UIGraphicsImageRenderer renderer({300, 160}, {1, true});
    const auto picture = renderer.image([&](platform::CGContext& ctx) {
        ctx.setFillColor(platform::UIColor::whiteColor());
        ctx.fill({0, 0, 300, 160});
        first->drawInRect({10, 20, 120, 120});
        second->drawInRect({170, 20, 120, 120});
    });
    const auto features = QRCodeDetector::featuresInImage(*picture);
    std::set<std::string> texts;
    // A feature without text would enter the set as an empty string and fail the comparison. The
    // set also makes the order of detection irrelevant.
    for (const auto& f : features) texts.insert(f.messageString.value_or(""));
    EXPECT_EQ(texts, (std::set<std::string>{"first", "second"}));
    EXPECT_TRUE(
        QRCodeDetector::featuresInImage(*UIImage::imageWithColor(platform::UIColor::whiteColor(), {50, 50})).empty());
    EXPECT_TRUE(QRCodeDetector::featuresInImage(*UIImage::create()).empty());
}

TEST(QRCodeCreateTest, ColouredCodesTakeTheirTwoColoursAndStillReadBack) {
    QRCodeCreate creator;
    const auto ink = platform::UIColor::colorWithRed(0.1, 0.2, 0.5);
    const auto paper = platform::UIColor::colorWithRed(1, 0.95, 0.8);
    const auto image = creator.colouredScancode(kLink, 50, "H", ink, paper, 3);
    ASSERT_FALSE(image->isEmpty());
    EXPECT_EQ(image->scale(), 3);
    // At scale 3 the 50 points are up to 150 pixels. The tolerance of one point allows for a side
    // rounded to whole pixels.
    EXPECT_NEAR(image->size().width, 50, 1);
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x) {
            const auto p = image->pixelAt(x, y);
            colours.insert({p.r, p.g, p.b});
        }
    // Components are scaled by 255 and rounded: 0.1 gives 25.5, so 26, and 0.95 gives 242.25, so
    // 242. A third colour in the set would mean blended edges.
    EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{{26, 51, 128}, {255, 242, 204}}));
    const auto features = QRCodeDetector::featuresInImage(*image);
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0].messageString, kLink);
    EXPECT_TRUE(creator.colouredScancode(kLink, 50, "X", ink, paper)->isEmpty());
}

TEST(QRCodeCreateTest, ColouredCodesAreTheGreyCodeOfTheSamePixelsModuleForModule) {
    // The coloured code is drawn straight from the modules; each pixel must be
    // the grey code's at the same size, ink where it is black.
    QRCodeCreate creator;
    const auto ink = platform::UIColor::colorWithRed(0.1, 0.2, 0.5);
    const auto paper = platform::UIColor::whiteColor();
    struct Row {
        platform::CGFloat points;
        platform::CGFloat scale;
    };
    // The rows include a fractional pixel size, 37.3 x 2.5 = 93.25, and one of 20 pixels, fewer
    // than the code has modules.
    for (const auto& row : {Row{50, 1}, Row{50, 3}, Row{50, 6}, Row{37.3, 2.5}, Row{20, 1}, Row{400, 2}}) {
        SCOPED_TRACE(std::to_string(row.points) + " at " + std::to_string(row.scale));
        const auto coloured = creator.colouredScancode(kLink, row.points, "H", ink, paper, row.scale);
        // The grey image has scale 1, so it is requested in pixels: 50 points at scale 3 compare
        // with a grey code of size 150.
        const auto grey = creator.creteScancode(kLink, row.points * row.scale, "H");
        ASSERT_FALSE(grey->isEmpty());
        // Equal sizes are asserted first because the loop uses the grey image's coordinates to
        // read both images.
        ASSERT_EQ(coloured->pixelWidth(), grey->pixelWidth());
        ASSERT_EQ(coloured->pixelHeight(), grey->pixelHeight());
        // Ink has red 26 and paper 255, so the red channel alone tells them apart. Counting
        // mismatches gives one failure per row instead of one for each wrong pixel.
        int wrong = 0;
        for (int y = 0; y < grey->pixelHeight(); ++y)
            for (int x = 0; x < grey->pixelWidth(); ++x)
                if ((coloured->pixelAt(x, y).r == 26) != (grey->pixelAt(x, y).r == 0)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}
