/*
 * Feeds series to a small line chart and reads the result back from its layers: the line's path,
 * the mask path that closes the area under it, and the colours. Unless a series is flat, its
 * smallest value sits on the bottom edge and its largest on the top, with y growing downwards. The
 * gradient layer shows through the mask, so line and mask have to follow the same points. A new
 * drawing brings a new line layer in place of the old one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/base/kit/views/controls/XSHLineChartView.hpp"

using namespace Tradehall;
using platform::CGPoint;

namespace {

// The points the line passes through, in order (the repeated start included once).
std::vector<CGPoint> linePoints(const platform::CGPath& path) {
    std::vector<CGPoint> out;
    for (const auto& e : path.elements()) {
        if (e.type == platform::CGPathElementType::addLineToPoint) out.push_back(e.points[0]);
    }
    return out;
}

// Gives 0, 1, 2 and so on as x values, so the points are spread evenly: three over a width of 76
// are 38 apart.
std::vector<double> indices(std::size_t n) {
    std::vector<double> xs(n);
    for (std::size_t i = 0; i < n; ++i) xs[i] = static_cast<double>(i);
    return xs;
}

TEST(XSHLineChartView, RangeComesFromTheDataForAnySeries) {
    struct Case {
        const char* name;
        platform::CGSize size;
        std::vector<double> values;
        std::vector<CGPoint> expected;
    };
    // Worked for 1, 3, 2 at height 20: the range is 2, so y is 20 - (value - 1) / 2 * 20, which
    // gives 20, 0 and 10. Zero is not forced into the range, as the all-negative case shows. A
    // flat series has a range of 0, which cannot be divided by, and goes to half the height
    // instead.
    const std::vector<Case> cases{
        {"rising and falling", {76, 20}, {1, 3, 2}, {{0, 20}, {38, 0}, {76, 10}}},
        {"all negative", {20, 20}, {-4, -2}, {{0, 20}, {20, 0}}},
        {"across zero", {40, 20}, {-1, 1, 0}, {{0, 20}, {20, 0}, {40, 10}}},
        {"flat positive", {76, 20}, {5, 5, 5}, {{0, 10}, {38, 10}, {76, 10}}},
        {"flat zero", {10, 20}, {0, 0}, {{0, 10}, {10, 10}}},
        {"flat negative", {10, 20}, {-3, -3}, {{0, 10}, {10, 10}}},
    };
    for (const auto& c : cases) {
        auto chart = XSHLineChartView::create({{0, 0}, c.size});
        chart->drawLine(indices(c.values.size()), c.values);
        ASSERT_TRUE(chart->shapeLayer->path()) << c.name;
        const auto points = linePoints(*chart->shapeLayer->path());
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_DOUBLE_EQ(points[i].x, c.expected[i].x) << c.name << " point " << i;
            EXPECT_DOUBLE_EQ(points[i].y, c.expected[i].y) << c.name << " point " << i;
        }
        // The fill closes the line down to the bottom edge.
        ASSERT_TRUE(chart->maskLayer->path()) << c.name;
        const auto area = linePoints(*chart->maskLayer->path());
        // Two corners follow the line, bottom right and then bottom left.
        ASSERT_EQ(area.size(), points.size() + 2) << c.name;
        EXPECT_DOUBLE_EQ(area[area.size() - 2].x, c.size.width) << c.name;
        EXPECT_DOUBLE_EQ(area[area.size() - 2].y, c.size.height) << c.name;
        EXPECT_DOUBLE_EQ(area.back().x, 0) << c.name;
        EXPECT_DOUBLE_EQ(area.back().y, c.size.height) << c.name;
    }
}

TEST(XSHLineChartView, SeriesThatCannotMakeALineLeaveTheChartEmpty) {
    // One NaN or infinite value rejects the whole series, not just its point, and a single value
    // has nothing to connect to.
    const std::vector<std::vector<double>> series{
        {}, {4}, {1, std::numeric_limits<double>::quiet_NaN(), 2}, {1, std::numeric_limits<double>::infinity()}};
    for (const auto& values : series) {
        auto chart = XSHLineChartView::create({{0, 0}, {76, 20}});
        chart->drawLine(indices(values.size()), values);
        EXPECT_FALSE(chart->shapeLayer->path()) << values.size();
        EXPECT_FALSE(chart->maskLayer->path()) << values.size();
        EXPECT_EQ(chart->layer()->sublayers().size(), 2u);
    }
}

TEST(XSHLineChartView, RedrawingKeepsOneSetOfLayersWithDefaultColours) {
    auto chart = XSHLineChartView::create({{0, 0}, {76, 20}});
    chart->drawLine(indices(3), {1, 3, 2});
    // The red set here must not survive the next drawing, which goes back to the default colour.
    chart->setLineColor(platform::UIColor::redColor());
    const auto firstLine = chart->shapeLayer;
    chart->drawLine(indices(3), {1, 3, 2});

    const auto& subs = chart->layer()->sublayers();
    ASSERT_EQ(subs.size(), 2u);
    // Later sublayers are drawn on top, so the line lies over the gradient. The mask hangs on the
    // gradient layer and is not a sublayer.
    EXPECT_EQ(subs[0], chart->granLayer);
    EXPECT_EQ(subs[1], chart->shapeLayer);
    EXPECT_NE(chart->shapeLayer, firstLine);
    EXPECT_EQ(chart->granLayer->mask(), chart->maskLayer);
    EXPECT_EQ(chart->shapeLayer->strokeColor(), Keelbase::ThemeView::highlight());
}

TEST(XSHLineChartView, LineColourRecoloursLineFillAndGradient) {
    auto chart = XSHLineChartView::create({{0, 0}, {76, 20}});
    chart->drawLine(indices(3), {1, 3, 2});
    const auto red = platform::UIColor::redColor();
    chart->setLineColor(red);
    EXPECT_EQ(chart->shapeLayer->strokeColor(), red);
    ASSERT_EQ(chart->granLayer->colors().size(), 2u);
    EXPECT_EQ(chart->granLayer->colors()[0], red);
    EXPECT_EQ(chart->granLayer->colors()[1], Keelbase::ThemeView::bg());
    // A mask lets its layer through by alpha, so 0.5 shows the gradient at half strength.
    EXPECT_DOUBLE_EQ(chart->maskLayer->fillColor()->alpha(), 0.5);
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    ASSERT_TRUE(chart->maskLayer->fillColor()->getRed(&r, &g, &b, &a));
    EXPECT_DOUBLE_EQ(r, 1);
    EXPECT_DOUBLE_EQ(g, 0);
}

TEST(XSHLineChartView, ResetLayersFollowsTheViewSize) {
    auto chart = XSHLineChartView::create();
    // The frame comes first, because resetLayers() sizes the layers from the view as it is then.
    chart->setFrame({{0, 0}, {76, 20}});
    chart->resetLayers();
    EXPECT_EQ(chart->granLayer->frame().size, (platform::CGSize{76, 20}));
    EXPECT_EQ(chart->shapeLayer->frame().size, (platform::CGSize{76, 20}));
    EXPECT_EQ(chart->maskLayer->frame().size, (platform::CGSize{76, 20}));
}

}  // namespace
