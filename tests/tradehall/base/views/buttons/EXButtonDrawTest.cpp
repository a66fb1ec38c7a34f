#include <gtest/gtest.h>

#include "platform/graphics/UIColor.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;

namespace {

// The middle of a wide button is painted by its stretched background, not
// only its corners.
TEST(EXButtonDrawTest, BackgroundFillsTheWholeButtonNotOnlyItsCorners) {
    auto button = EXButton::create({0, 0, 120, 30});
    button->setColor(platform::UIColor::colorWithRed(1, 0, 0));
    button->layoutIfNeeded();
    auto png = platform::ScreenRenderer::snapshotPNG(*button, 1);
    auto image = platform::UIImage::imageWithData(png, 1);
    ASSERT_NE(image, nullptr);
    const auto pixel = image->pixelAt(60, 15);
    EXPECT_GT(pixel.r, 200);
    EXPECT_LT(pixel.g, 50);
}

}  // namespace
