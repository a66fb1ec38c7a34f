/*
 * Checks the line chart that plots a list of dated values given as texts. Each test hands over a
 * whole list, lets the drawing finish and then reads back the plotted points, the parsed values
 * and the labels. Texts become numbers first, with anything unusable counted as zero, and the
 * later tests rely on that rule when they feed in words or infinities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/info/EXSWaplineChartView.hpp"
#include "swap/linechart/MirovChartView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using Swap::EXContractInfoDetailCellModel;
using Swap::EXSWaplineChartView;

namespace {

class SwapLineChartTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        line = EXSWaplineChartView::create({0, 100, 345, 220});
        // Sets two decimals for the labels before anything is drawn; the last test sees this as
        // "8.00".
        line->chartView->number = "2";
        window->addSubview(line);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        line.reset();
        window.reset();
        ThemeFixture::TearDown();
    }
    // Gives the values the dates 05-01, 05-02 and so on, which works for up to nine of them. The
    // clock is then moved on 3 seconds so that the drawing is complete before points are read.
    void draw(const std::vector<std::string>& values) {
        std::vector<EXContractInfoDetailCellModel> points;
        for (std::size_t i = 0; i < values.size(); ++i)
            points.push_back({"05-0" + std::to_string(i + 1), "", values[i]});
        line->configChartView(points);
        platform::RunLoop::advance(3);
    }
    // The chart keeps one list of points per line, and this view draws a single line, so the first
    // list is the one to read. Smaller y means higher up.
    std::vector<double> pointYs() const {
        std::vector<double> ys;
        for (const auto& p : line->chartView->leftPointArr().at(0)) ys.push_back(p.y);
        return ys;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXSWaplineChartView> line;
};

}  // namespace

TEST_F(SwapLineChartTest, ValueTextsThatAreNotFiniteNumbersCountAsZero) {
    // The whole text must be a number: "12abc" gives 0, not 12. "nan" and "inf" are also turned
    // into 0, so that they never reach the scaling.
    const std::vector<std::pair<std::string, double>> cases = {
        {"0.0125", 0.0125}, {"-3", -3},   {"+2.5", 2.5}, {"1e-8", 1e-8}, {"", 0},
        {"abc", 0},         {"12abc", 0}, {"nan", 0},    {"inf", 0},     {"-infinity", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(EXSWaplineChartView::chartValue(text), value) << text;
}

TEST_F(SwapLineChartTest, PointsFollowTheGivenOrderAndATextIsPlottedAtZero) {
    draw({"3", "abc", "1"});
    EXPECT_EQ(line->valuesArray, (std::vector<double>{3, 0, 1}));
    EXPECT_EQ(line->chartView->dataArrOfX, (std::vector<std::string>{"05-01", "05-02", "05-03"}));
    const auto ys = pointYs();
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_LT(ys[0], ys[2]) << "3 sits above 1";
    EXPECT_GT(ys[1], ys[2]) << "the text sits at 0, the lowest";
    const auto xs = line->chartView->leftPointArr()[0];
    EXPECT_LT(xs[0].x, xs[1].x);
    EXPECT_LT(xs[1].x, xs[2].x);
}

TEST_F(SwapLineChartTest, FlatAndNanSeriesDrawALevelLineInsideThePlot) {
    // Each list comes down to equal values: "inf", "-inf", "0" become 0, 0, 0, and "5" stands
    // alone. Highest minus lowest is then 0, and a scale that divided by it would yield points
    // that are not finite.
    for (const auto& values :
         std::vector<std::vector<std::string>>{{"0.01", "0.01", "0.01"}, {"nan", "nan"}, {"5"}, {"inf", "-inf", "0"}}) {
        draw(values);
        const auto ys = pointYs();
        ASSERT_EQ(ys.size(), values.size());
        const double plot = line->chartView->chartScrollView()->bounds().height();
        for (double y : ys) {
            EXPECT_TRUE(std::isfinite(y));
            EXPECT_DOUBLE_EQ(y, ys.front());
            EXPECT_GE(y, 0);
            EXPECT_LE(y, plot);
        }
        for (const auto& label : line->chartView->Ylabels())
            EXPECT_TRUE(label->text().find("nan") == std::string::npos);
    }
}

TEST_F(SwapLineChartTest, ASecondListReplacesTheFirstEntirely) {
    draw({"1", "2", "3", "4", "5"});
    // The second list is shorter on purpose: points left over from the first would make more than
    // 2.
    draw({"7", "8"});
    EXPECT_EQ(line->chartView->leftDataArr.size(), 1u);
    EXPECT_EQ(pointYs().size(), 2u);
    EXPECT_EQ(line->dateString, (std::vector<std::string>{"05-01", "05-02"}));
    EXPECT_EQ(line->chartView->curveLayers().size(), 1u);
    int labels = 0;
    // Counts the labels directly under the chart view, where any that survived the first drawing
    // would raise the total.
    for (const auto& sub : line->chartView->subviews())
        labels += std::dynamic_pointer_cast<platform::UILabel>(sub) != nullptr;
    EXPECT_EQ(labels, 10) << "only the new drawing's axis labels remain";
    // The first Y label carries the top of the scale, here the new list's highest value.
    EXPECT_EQ(line->chartView->Ylabels().front()->text(), "8.00");
}
