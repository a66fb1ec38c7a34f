/*
 * Checks a progress ring by drawing it off screen and then inspecting the layers it leaves behind.
 * Progress and text colour are plain fields, so a change shows at the next draw, which replaces
 * the arc layer. Sizes come from layout, so a resized ring needs a layout pass and then a draw
 * before it is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/graphics/UIGraphics.hpp"
#include "swap/ui/EXCircleProgressView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using Swap::EXCircleProgressView;

namespace {

class EXCircleProgressViewTest : public swapui::SwapUIFixture {
protected:
    // Rendering to an image forces a draw at once instead of waiting for the screen. The picture
    // is thrown away; the tests read the ring's layers. The view needs its final bounds first.
    void drawOnce(platform::UIView& view) {
        platform::UIGraphicsImageRenderer renderer(view.bounds().size, {1, false});
        renderer.image([&](platform::CGContext&) { view.drawViewHierarchyInRect(view.bounds(), true); });
    }
};

}  // namespace

TEST(EXCircleProgressText, WholePercentCutTowardZero) {
    // Cutting instead of rounding keeps 99.999 at 99%, so 100% does not appear early.
    const std::vector<std::pair<double, std::string>> rows = {{0, "0%"},     {45.9, "45%"},   {33.3, "33%"},
                                                              {100, "100%"}, {99.999, "99%"}, {0.4, "0%"}};
    for (const auto& [progress, text] : rows) EXPECT_EQ(EXCircleProgressView::progressText(progress), text);
}

TEST_F(EXCircleProgressViewTest, ArcFollowsProgressAndColourOnEachDraw) {
    auto ring = EXCircleProgressView::create({0, 0, 40, 40});
    window->addSubview(ring);
    ring->progress = 33.3;
    window->layoutIfNeeded();
    drawOnce(*ring);
    // Half of 40 less an inset of 4.4 gives 15.6.
    EXPECT_NEAR(ring->ringRadius(), 15.6, 1e-9);
    ASSERT_TRUE(ring->arcLayer && ring->staticLayer && ring->textLayer);
    EXPECT_EQ(ring->textLayer->string(), "33%");
    const auto arcBox = ring->arcLayer->path()->boundingBox();
    EXPECT_NEAR(arcBox.maxX(), 20 + 15.6, 1.0) << "a third of a turn reaches the right side";

    // Holding the old arc keeps its address in use, so the pointer comparison cannot be fooled by
    // a new layer placed there.
    auto firstArc = ring->arcLayer;
    ring->textColor = platform::UIColor::redColor();
    ring->progress = 100;
    drawOnce(*ring);
    EXPECT_NE(ring->arcLayer, firstArc);
    EXPECT_EQ(firstArc->superlayer(), nullptr) << "the old arc is taken away";
    EXPECT_EQ(*ring->arcLayer->strokeColor(), *platform::UIColor::redColor());
    EXPECT_EQ(*ring->textLayer->foregroundColor(), *platform::UIColor::redColor());
    EXPECT_EQ(ring->textLayer->string(), "100%");
}

// The ring and the text are sized on every layout, not only at the first draw.
TEST_F(EXCircleProgressViewTest, ARingDrawnSmallFollowsItsNewSize) {
    auto ring = EXCircleProgressView::create({0, 0, 20, 20});
    window->addSubview(ring);
    window->layoutIfNeeded();
    drawOnce(*ring);
    ring->setFrame({0, 0, 60, 60});
    window->layoutIfNeeded();
    drawOnce(*ring);
    // The text box is centred on 30, 30: 12.5 + 35 / 2 and 22 + 16 / 2.
    EXPECT_EQ(ring->textLayer->frame(), (platform::CGRect{12.5, 22, 35, 16}));
    const auto box = ring->staticLayer->path()->boundingBox();
    // The expected width is 2 x 25.6 = 51.2. A ring still sized for the first 20-point frame would
    // be far narrower.
    EXPECT_NEAR(box.size.width, 2 * (30 - 4.4), 0.6);
}
