/*
 * Draws MirovChartView in a window and compares its points, curves, labels and bubble with values
 * worked out by hand. showValues builds a chart with one series and shows it; the tests then read
 * the geometry back, or select a point by a touch or by its position in the content. Column i has
 * its centre at x = 50 * i + 25. In a plot 100 high the largest value lies at y 3 and the smallest
 * at y 97, with the others in proportion between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/linechart/MirovChartView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using platform::CGPoint;
using platform::RunLoop;
using Phase = platform::UITouch::Phase;
using Swap::MirovChartView;
using Swap::MirovValue;

namespace {

class MirovChartViewTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // The chart and window are released before the base fixture takes down what it set up for
    // them.
    void TearDown() override {
        chart.reset();
        window.reset();
        ThemeFixture::TearDown();
    }
    // The hosts' set-up: style 1, shadowed lines, 50-point columns, 10-point fonts; plot area 100 high.
    void showValues(const std::vector<MirovValue>& values, int style = 1) {
        // Each call makes a new chart, so no selection carries over from an earlier call. A test
        // about reloading must instead change the data of the same chart and call show() again.
        chart = MirovChartView::create({0, 100, 300, 140});
        chart->chartViewStyle = style;
        chart->chartLayerStyle = 2;
        chart->lineLayerStyle = 0;
        chart->Xmargin = 50;
        chart->x_Font = chart->y_Font = platform::UIFont::systemFontOfSize(10);
        chart->drawDashLineColor = platform::UIColor::grayColor();
        chart->leftColorStrArr = {"#F0B90B"};
        chart->number = "2";
        window->addSubview(chart);
        chart->leftDataArr = {values};
        chart->dataArrOfX.clear();
        for (std::size_t i = 0; i < values.size(); ++i)
            chart->dataArrOfX.push_back("2024-05-0" + std::to_string(i + 1) + " 00:00");
        chart->show();
        // Gives whatever show() started three seconds of run loop to finish before a test reads
        // positions or taps.
        RunLoop::advance(3);
    }
    // Keeps the points the path passes through: a curve element stores two control points before
    // its end point, so the end is points[2], while a move or line has its one point at points[0].
    static std::vector<CGPoint> curvePoints(const platform::CAShapeLayer& layer) {
        std::vector<CGPoint> out;
        for (const auto& e : layer.path()->elements())
            out.push_back(e.type == platform::CGPathElementType::addCurveToPoint ? e.points[2] : e.points[0]);
        return out;
    }
    // x is a position in the scrolled content; adding the scroll view's left edge and taking off
    // the offset gives the window position. The y is the chart's top at 100 plus half of the
    // plot's height.
    void tapContent(double x) {
        const auto f = chart->chartScrollView()->frame();
        const CGPoint p{f.minX() + x - chart->chartScrollView()->contentOffset().x, 100 + 50};
        window->sendTouch(Phase::began, p);
        window->sendTouch(Phase::ended, p);
        RunLoop::advance(0.5);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<MirovChartView> chart;
};

}  // namespace

TEST_F(MirovChartViewTest, PointsLieOnColumnsAndCurvesRunAcrossTheContent) {
    showValues({1.0, 3.0, 2.0});
    EXPECT_EQ(chart->chartScrollView()->bounds().height(), 100);
    ASSERT_EQ(chart->leftPointArr().size(), 1u);
    // The values run from 1 to 3, so 1 lies at the bottom, 3 at the top and 2 half way, at (97 +
    // 3) / 2 = 50.
    EXPECT_EQ(chart->leftPointArr()[0], (std::vector<CGPoint>{{25, 97}, {75, 3}, {125, 50}}));
    ASSERT_EQ(chart->curveLayers().size(), 1u);
    // The curve has two points more than the data: it starts at x 0 and ends at the content's
    // width of 3 * 50 = 150, flat at the heights of the first and last value.
    EXPECT_EQ(curvePoints(*chart->curveLayers()[0]),
              (std::vector<CGPoint>{{0, 97}, {25, 97}, {75, 3}, {125, 50}, {150, 50}}));
    EXPECT_EQ(chart->chartScrollView()->contentSize().width, 150);
    EXPECT_EQ(chart->curveLayers()[0]->shadowOpacity(), 0.5f);
}

TEST_F(MirovChartViewTest, EqualValuesSitAtMidHeightWithEqualLabels) {
    // One value is given as text, and it has to count as the same number. Equal values leave a
    // range of zero, which cannot be scaled, so they take the middle.
    showValues({4.0, std::string("4"), 4.0});
    for (const auto& p : chart->leftPointArr()[0]) EXPECT_EQ(p.y, 50);
    for (const auto& label : chart->Ylabels()) EXPECT_EQ(label->text(), "4.00");
    int shown = 0;
    for (const auto& label : chart->Ylabels()) shown += !label->isHidden();
    EXPECT_EQ(shown, 5) << "every other label of ten intervals";
    showValues({7.0});
    EXPECT_EQ(curvePoints(*chart->curveLayers()[0]), (std::vector<CGPoint>{{0, 50}, {25, 50}, {50, 50}}));
}

TEST_F(MirovChartViewTest, TapsSelectTheNearestPointAndASecondTapClearsIt) {
    showValues({1.0, 3.0, 2.0});
    // 74 is closest to the column centre at 75. The marker below stands at that centre and not
    // where the finger was.
    tapContent(74);
    EXPECT_TRUE(chart->showSelect());
    EXPECT_EQ(chart->selectIndex(), 1);
    EXPECT_EQ(chart->selectView()->frame().minX(), 75);
    ASSERT_EQ(chart->charCircleViewArr().size(), 1u);
    EXPECT_EQ(chart->charCircleViewArr()[0]->center(), (CGPoint{75, 3}));
    tapContent(50);  // exactly half way goes to the lower index
    EXPECT_EQ(chart->selectIndex(), 0);
    // 40 is 15 from the centre at 25 and 35 from the one at 75, so this hits index 0 a second
    // time.
    tapContent(40);
    EXPECT_FALSE(chart->showSelect()) << "a tap on the selected point clears it";
    EXPECT_TRUE(chart->selectView()->isHidden());
    EXPECT_TRUE(chart->charCircleViewArr().empty());
    tapContent(400);  // past the last point
    EXPECT_FALSE(chart->showSelect());
}

TEST_F(MirovChartViewTest, DisplayOnlyChartsIgnoreTaps) {
    showValues({1.0, 3.0, 2.0}, 0);
    tapContent(74);
    EXPECT_FALSE(chart->showSelect());
    EXPECT_FALSE(chart->paopaoView());
}

TEST_F(MirovChartViewTest, BubbleShowsTheValueWithItsDecimalsAndStaysInTheContent) {
    showValues({0.000123, 3.0, 2.0});
    // Set after show() on purpose: both are read when the bubble is filled, so no redraw is
    // needed.
    chart->number = "5";
    chart->showPrecent = true;
    chart->selectAtContentX(25);
    ASSERT_TRUE(chart->paopaoView());
    EXPECT_EQ(chart->paopaoView()->contentLabel->text(), "0.00012%");
    EXPECT_EQ(chart->paopaoView()->titleLabel->text(), "2024-05-01 00:00");
    // The bubble is 100 wide and centred on its point, so at x 25 it would start at 25 - 50 = -25.
    EXPECT_EQ(chart->paopaoView()->frame(), (platform::CGRect{0, 0, 100, 30})) << "-25 clamped to 0";
    chart->selectAtContentX(125);
    // Centred on 125 it would reach 175, but the content ends at 150, so it moves left.
    EXPECT_EQ(chart->paopaoView()->frame().maxX(), 150);
}

// A chart wider than its view shows the bubble of a point near either edge of
// the part in view whole inside that part, not half past it.
TEST_F(MirovChartViewTest, BubbleStaysInThePartOfTheChartInView) {
    showValues(std::vector<MirovValue>(20, 2.0));
    const auto& scroll = chart->chartScrollView();
    const double width = scroll->bounds().width();
    // Makes sure an offset of 200 is a position the chart can really be scrolled to.
    ASSERT_GT(scroll->contentSize().width, width + 200);
    scroll->setContentOffset({200, 0});
    // 205 picks the point at 225, whose centred bubble would start at 175, outside the visible
    // part that begins at 200.
    for (const double x : {205.0, 200 + width - 5}) {
        chart->selectAtContentX(x);
        // Selecting the point that is already selected clears it; in that case a second call
        // brings the bubble back.
        if (!chart->showSelect()) chart->selectAtContentX(x);
        ASSERT_TRUE(chart->paopaoView());
        const auto bubble = chart->paopaoView()->frame();
        EXPECT_GE(bubble.minX(), 200) << x;
        EXPECT_LE(bubble.maxX(), 200 + width) << x;
    }
}

TEST_F(MirovChartViewTest, AFloatingBubbleGoesBelowAPointNearTheTop) {
    showValues({1.0, 3.0, 2.0});
    chart->isFloating = true;
    chart->selectAtContentX(75);  // the point at y 3
    // Above the point the bubble would start at 3 - 30 - 3 = -30, outside the plot, so it goes
    // below with the same gap of 3.
    EXPECT_EQ(chart->paopaoView()->frame().minY(), 6);
    chart->selectAtContentX(25);  // the point at y 97
    EXPECT_EQ(chart->paopaoView()->frame().minY(), 97 - 30 - 3);
}

TEST_F(MirovChartViewTest, SelectionStateOutlivesANewDataSet) {
    showValues({1.0, 3.0, 2.0});
    chart->selectAtContentX(75);
    chart->leftDataArr = {{2.0, 1.0, 4.0}};
    chart->show();
    // show() keeps both the selected index and the selected state, so this counts as a second tap
    // on index 1.
    chart->selectAtContentX(75);
    EXPECT_FALSE(chart->showSelect()) << "the index selected before the reload clears";
    chart->selectAtContentX(75);
    EXPECT_TRUE(chart->showSelect());
    EXPECT_EQ(chart->selectView()->superview(), chart->chartScrollView()) << "moved into the new plot area";
}

TEST_F(MirovChartViewTest, ValuesThatAreNoFiniteNumberArePlottedAtZero) {
    const double nan = std::nan("");
    showValues({nan, nan});
    for (const auto& p : chart->leftPointArr()[0]) EXPECT_EQ(p.y, 50) << "a flat line at mid-height";
    for (const auto& label : chart->Ylabels()) EXPECT_EQ(label->text(), "0.00");
    showValues({1.0, nan, 2.0});
    // The NaN counts as 0 and becomes the smallest value: the range is 0 to 2, and 1 lies in the
    // middle.
    EXPECT_EQ(chart->leftPointArr()[0], (std::vector<CGPoint>{{25, 50}, {75, 97}, {125, 3}}));
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so it is plotted at zero
    // just like the infinity.
    showValues({std::string("1e39"), -std::numeric_limits<double>::infinity(), 4.0});
    EXPECT_EQ(chart->leftPointArr()[0], (std::vector<CGPoint>{{25, 97}, {75, 97}, {125, 3}}));
    for (const auto& label : chart->Ylabels()) EXPECT_EQ(label->text().find("inf"), std::string::npos);
}
