/*
 * Checks the small line pictures made from time and price pairs. One test reads the line's
 * geometry from the layers the last getImage call left in the generator's chart, the other reads
 * pixels of the finished picture. Both depend on the screen scale of 2 set before each test, which
 * turns points into pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/chart/COChartImageGenerator.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using Swap::COChartImageGenerator;

namespace {

class COChartImageGeneratorTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        platform::UIScreen::mainScreen().setScale(2);
    }
    // Times start at 1999 ms and lie a minute apart, so the first one tells cutting (1) from
    // rounding (2). Prices wave by 5 around 50, or stay at 50 when flat.
    static std::vector<std::pair<std::int64_t, double>> prices(std::size_t n, bool flat = false) {
        std::vector<std::pair<std::int64_t, double>> out;
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({1999 + static_cast<std::int64_t>(i) * 60000, flat ? 50 : 50 + std::sin(i * 0.3) * 5});
        return out;
    }
    // The drawn line's horizontal extent.
    static platform::CGRect lineBox(COChartImageGenerator& generator) {
        // Takes the first stroked, non-empty path two levels down. If there is none, the empty
        // rectangle fails the position checks.
        for (const auto& layer : generator.chartView->sections[0]->series[0]->seriesLayer->sublayers())
            for (const auto& sub : layer->sublayers())
                if (auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(sub))
                    if (shape->path() && shape->strokeColor() && !shape->path()->isEmpty())
                        return shape->path()->boundingBox();
        return {};
    }
};

}  // namespace

TEST_F(COChartImageGeneratorTest, AnyNumberOfPointsSpreadsOverTheWholeWidth) {
    auto generator = COChartImageGenerator::create();
    for (const std::size_t n : {5u, 500u}) {
        SCOPED_TRACE(n);
        auto image = generator->getImage(prices(n), 1, platform::UIColor::whiteColor(), platform::UIColor::redColor(),
                                         {200, 80});
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), 400);
        const auto box = lineBox(*generator);
        // The line has 196 of the 200 points, with 2 free on each side, and a price stands in the
        // middle of its slot. Five prices give slots of 39.2 and a line from 21.6 to 178.4; 500
        // give 0.392 and 2.196 to 197.804.
        const double slot = (200.0 - 4) / static_cast<double>(n);
        EXPECT_NEAR(box.minX(), 2 + slot / 2, 1e-6);
        EXPECT_NEAR(box.maxX(), 198 - slot / 2, 1e-6);
    }
    EXPECT_EQ(generator->chartView->datas[0]->time, 1) << "milliseconds cut to whole seconds";
}

TEST_F(COChartImageGeneratorTest, TheSharedGeneratorDrawsEachRequestInItsOwnColours) {
    auto& shared = COChartImageGenerator::share();
    EXPECT_EQ(&shared, &COChartImageGenerator::share());
    const auto red = platform::UIColor::colorWithRed(1, 0, 0), blue = platform::UIColor::colorWithRed(0, 0, 1);
    // The picture is dropped: the call is there to leave white and red behind in the shared
    // generator.
    shared.getImage(prices(20, true), 2, platform::UIColor::whiteColor(), red, {100, 60});
    auto image = shared.getImage(prices(20, true), 2, platform::UIColor::blackColor(), blue, {100, 60});
    const auto corner = image->pixelAt(1, 1);
    EXPECT_LT(corner.r + corner.g + corner.b, 30) << "the second background";
    // At scale 2 the picture is 200 by 120 pixels, so this is its centre.
    const auto onLine = image->pixelAt(100, 60);  // a flat series lies at mid-height
    EXPECT_GT(onLine.b, 200);
    EXPECT_LT(onLine.r, 60);
}
