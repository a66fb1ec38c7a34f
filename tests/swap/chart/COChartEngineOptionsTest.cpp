/*
 * Runs the chart with the main program's engine options and without them, and checks each place
 * where the two draw differently. Most tests build a chart through the shared fixture, look into
 * its layers for gradients, labels, the price marker or title texts, and take it off its parent
 * before building the next. The last test does the same for the depth chart, with a small delegate
 * that supplies a single level. Most expected values are chosen by the same mainProgram flag that
 * built the chart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartNowMarker.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"

using charttest::ChartViewFixture;
using Swap::COChartViewScrollPosition;
using Swap::COKLineChartStyle;

namespace {

class COChartEngineOptionsTest : public ChartViewFixture {
protected:
    // Counts the gradient layers directly under the draw layer; nested ones are not searched. A
    // failed cast gives null and adds 0.
    int gradients() const {
        int n = 0;
        for (const auto& layer : chart->drawLayer()->sublayers())
            n += std::dynamic_pointer_cast<platform::CAGradientLayer>(layer) != nullptr;
        return n;
    }
};

}  // namespace

TEST_F(COChartEngineOptionsTest, NightGradientsForTheViewAndEachSection) {
    // The theme is shared by the whole process, so it is set before a chart is built and switched
    // to light further down.
    Keelbase::EXTheme::dark().active();
    struct Row {
        bool mainProgram, small;
        // With the main program's options there is one for the view and one for each of three
        // sections, 4 in all, and the small chart makes no difference. Otherwise the view alone
        // has one, and the small chart none.
        int gradients;
    };
    for (const auto& row : std::vector<Row>{{false, false, 1}, {false, true, 0}, {true, false, 4}, {true, true, 4}}) {
        SCOPED_TRACE(std::to_string(row.mainProgram) + std::to_string(row.small));
        // A new style for each row, because the small flag is set on the object itself.
        auto style = COKLineChartStyle::darkPreset();
        style->isSmallKline = row.small;
        makeChart(60, style, row.mainProgram);
        EXPECT_EQ(gradients(), row.gradients);
        chart->removeFromSuperview();
    }
    Keelbase::EXTheme::light().active();
    // The same options that gave 4 gradients at night.
    makeChart(60, nullptr, true);
    EXPECT_EQ(gradients(), 0) << "none by day";
}

// Sorts the master section's labels by width and expects one kind alone in each mode.
TEST_F(COChartEngineOptionsTest, YLabelsFittedToTheirTextOrAsWideAsTheColumn) {
    for (const bool mainProgram : {false, true}) {
        makeChart(100, nullptr, mainProgram);
        const auto& master = *chart->sections[0];
        int column = 0, fitted = 0;
        for (const auto& layer : texts()) {
            // Passes over texts at other depths and those reaching below the master section, so
            // labels of the lower sections are not counted.
            if (layer->zPosition() != 101 || layer->frame().maxY() > master.frame.maxY()) continue;
            (layer->frame().width() == chart->yAxisLabelWidth ? column : fitted) += 1;
        }
        EXPECT_EQ(mainProgram ? fitted : column, 0) << mainProgram;
        // The zero count above would also hold with no labels found, so some of the right kind
        // must exist.
        EXPECT_GT(mainProgram ? column : fitted, 0) << mainProgram;
        chart->removeFromSuperview();
    }
}

TEST_F(COChartEngineOptionsTest, NowMarkerFrameFromTheFirstLayoutOrEveryLayout) {
    for (const bool mainProgram : {false, true}) {
        makeChart(100, nullptr, mainProgram);
        // Forces one more layout pass after the chart is built, so a frame set once and a frame
        // set each time both get tested.
        chart->setNeedsLayout();
        chart->layoutIfNeeded();
        // Framed once or at every layout, the marker is never wider than the chart: its price tag stays on it.
        EXPECT_EQ(chart->nowLineView()->frame().width(), 375) << mainProgram;
        chart->removeFromSuperview();
    }
}

// Checks the colour of the volume title and the font size of a section's header.
TEST_F(COChartEngineOptionsTest, TitleRunsAndVolumeColours) {
    for (const bool mainProgram : {false, true}) {
        makeChart(60, nullptr, mainProgram);
        auto& volume = *chart->sections[1];
        // A volume series of its own, with red and green as trend colours, whatever the chart's
        // style uses.
        auto standard = Swap::COSeries::getDefaultVolume({platform::UIColor::redColor()},
                                                         {platform::UIColor::greenColor()}, chart->sections[1]);
        // The series was not built with the chart, so it is given the chart's points before a
        // title is asked for.
        standard->chartModels[0]->datas = chart->datas;
        const auto& bars = *standard;
        const auto line = volume.getTitleAttributesByIndex(10, bars);
        ASSERT_TRUE(line && !line->empty());
        const auto& item = *chart->datas[10];
        // Only a falling point takes the down colour; an unchanged one counts as rising.
        const auto trend = item.trend() == Swap::COChartItemTrend::down ? bars.chartModels[0]->downStyle.color
                                                                        : bars.chartModels[0]->upStyle.color;
        // The main program colours the title by the point's trend, the other mode uses the fixed
        // title colour.
        EXPECT_EQ(line->front().color, mainProgram ? trend : bars.chartModels[0]->titleColor) << mainProgram;
        chart->sections[0]->setHeader({{"X", platform::UIColor::whiteColor()}});
        const auto title =
            std::dynamic_pointer_cast<platform::CATextLayer>(chart->sections[0]->titleLayer->sublayers()[0]);
        const auto font = title->attributedString()->attributesAtIndex(0).font;
        // The main program sets headers at 10 points; otherwise the section's label font decides.
        EXPECT_EQ(font->pointSize(), mainProgram ? 10 : chart->sections[0]->labelFont->pointSize());
        chart->removeFromSuperview();
    }
}

TEST_F(COChartEngineOptionsTest, DepthBottomBorderOnlyInTheMainProgram) {
    // The least a depth chart needs to draw: one level with amount 1 and empty axis labels.
    class OneLevel : public Swap::COKDepthChartDelegate {
    public:
        int numberOfPointsInDepthChart(Swap::CODepthChartView&) override { return 1; }
        Swap::COKDepthChartItemPtr depthChartValueForPointAtIndex(Swap::CODepthChartView&, int) override {
            auto item = std::make_shared<Swap::COKDepthChartItem>();
            item->amount = 1;
            return item;
        }
        std::string depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double) override { return ""; }
        int depthChartOfDecimal(Swap::CODepthChartView&) override { return 2; }
        int depthChartOfVolDecimal(Swap::CODepthChartView&) override { return 2; }
    };
    auto book = std::make_shared<OneLevel>();
    for (const bool mainProgram : {false, true}) {
        auto style = std::make_shared<COKLineChartStyle>();
        if (mainProgram) style->options = Swap::COChartEngineOptions::mainProgram();
        auto depth = Swap::CODepthChartView::create({0, 0, 300, 200});
        // Set before resetStyle, as the layers are examined straight after that call and need the
        // level's data.
        depth->delegate = book;
        depth->resetStyle(style);
        std::size_t strips = 0;
        for (const auto& layer : depth->drawLayer()->sublayers())
            if (auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(layer))
                if (shape->path() && shape->fillColor() == depth->lineColor) {
                    // Each border strip begins with its own move in the path, so counting the
                    // moves counts the strips.
                    for (const auto& e : shape->path()->elements())
                        strips += e.type == platform::CGPathElementType::moveToPoint;
                    // The view is 200 high, so a first point at y = 200 lies on the bottom edge
                    // and one at 0 on the top edge.
                    EXPECT_EQ(shape->path()->elements()[0].points[0].y, mainProgram ? 200 : 0) << "bottom first";
                }
        // The bottom border is the fourth strip.
        EXPECT_EQ(strips, mainProgram ? 4u : 3u);
    }
}
