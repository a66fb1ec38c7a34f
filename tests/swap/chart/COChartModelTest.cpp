/*
 * Gives chart models hand-made or generated points and inspects the layers, path elements and
 * coordinates that drawSerie returns. A test sets up a section as the pane, ties it to a model,
 * hands over the points and draws the window from start up to, but not including, end. The section
 * supplies the scale and receives the x where the last slot ended. Further tests cover how a model
 * takes over the chart's point list, and how keys are numbered and the values under them found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "swap/chart/COKLineChartStyle.hpp"
#include "swap/chart/COSection.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/swap/chart/ChartTestSupport.hpp"

using charttest::makeBars;
using platform::CGRect;
using Swap::COChartItems;
using Swap::COSection;
using Swap::COSectionPtr;

namespace {

// A 400-point-wide pane without horizontal padding, ranged 0..100.
COSectionPtr paneOfWidth(double width = 400) {
    auto section = COSection::create();
    // At 400 points, 40 slots come out 10 wide, the same as unstretched ones, which keeps the
    // expected numbers short.
    section->frame = {0, 0, width, 200};
    section->yAxis.min = 0;
    section->yAxis.max = 100;
    return section;
}

COChartItems flatBars(std::size_t n, double price = 50) {
    // The order is open, high, low, close, volume. At the default price that is 50, 60, 40, 55 and
    // 10: the bars equal one another, yet each rises by 5 and so has a body in the rise colour.
    std::vector<charttest::Bar> bars(n, charttest::Bar{price, price + 10, price - 10, price + 5, 10});
    return makeBars(bars);
}

// The layers one model drew for each point, in order.
std::vector<std::shared_ptr<platform::CALayer>> pointLayers(const std::shared_ptr<platform::CAShapeLayer>& result) {
    // The shapes sit one level below the returned layer's first sublayer. A result without
    // sublayers gives an empty list, so a caller's size check fails before anything is indexed.
    return result->sublayers().empty() ? std::vector<std::shared_ptr<platform::CALayer>>{}
                                       : result->sublayers()[0]->sublayers();
}

const platform::CAShapeLayer& shape(const std::shared_ptr<platform::CALayer>& layer) {
    // The cast is not checked at run time, so the caller must know from the index that the layer
    // is a shape; the text of an order mark, for one, is not.
    return static_cast<const platform::CAShapeLayer&>(*layer);
}

std::vector<std::string> markerTexts(const std::shared_ptr<platform::CALayer>& layer) {
    std::vector<std::string> out;
    // A layer's own text comes before those of its sublayers, and siblings keep their drawing
    // order, so tests can compare whole lists. An attributed string is preferred to the plain one.
    if (auto text = std::dynamic_pointer_cast<platform::CATextLayer>(layer))
        out.push_back(text->attributedString() ? text->attributedString()->string() : text->string());
    for (const auto& sub : layer->sublayers())
        for (auto& t : markerTexts(sub)) out.push_back(t);
    return out;
}

// Pane geometry for the placement tests, from a seed: offsets, paddings,
// negative ranges and now and then a flat one.
class PaneGenerator {
public:
    explicit PaneGenerator(unsigned seed) : seed_(seed) {}
    double next(double from, double to) {
        // Steps a linear congruential generator and drops its 8 low bits, which repeat soonest.
        // The result moves in steps of 1/100000 of the span and can equal `from` but not `to`.
        seed_ = seed_ * 1103515245u + 12345u;
        return from + (to - from) * ((seed_ >> 8) % 100000) / 100000.0;
    }
    COSectionPtr section(int round) {
        auto section = COSection::create();
        // A braced list is evaluated from left to right, so a seed gives the same pane everywhere;
        // ordinary function arguments would leave the order open.
        section->frame = {next(0, 30), next(0, 200), next(200, 500), next(60, 300)};
        section->padding = {next(0, 20), next(0, 40), next(0, 20), next(0, 40)};
        section->yAxis.min = next(-50, 90);
        // Rounds 0, 7, 14 and so on get a maximum equal to the minimum, which leaves the scale no
        // span to divide by. Other rounds span at least 0.001.
        section->yAxis.max = round % 7 == 0 ? section->yAxis.min : section->yAxis.min + next(0.001, 200);
        return section;
    }

private:
    unsigned seed_;
};

}  // namespace

class COChartModelTest : public themetest::ThemeFixture {};

TEST_F(COChartModelTest, SlotsStretchFrom41PointsAndKeepRoomAfterTheNewest) {
    struct Row {
        std::size_t points, start, end;
        double firstX0, lastEnd;
    };
    const std::vector<Row> rows = {
        {40, 0, 40, 0, 400},       // few points: 10-point slots from the left
        {41, 1, 41, 0, 400 - 60},  // stretched, the newest 60 points left of the edge
        {100, 20, 60, 0, 400},     // the newest point off screen: no room kept
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        auto section = paneOfWidth(row.points < 41 ? 400 : 400);
        auto series = Swap::COSeries::getCandlePrice({platform::UIColor::redColor()}, {platform::UIColor::greenColor()},
                                                     nullptr, section, false, {});
        auto& model = *series->chartModels[0];
        model.datas = flatBars(row.points);
        section->lastPointEndx = 0;
        model.drawSerie(row.start, row.end, false);
        // The size of the list decides whether slots stretch, and the window's end decides whether
        // room is kept. With 41 points, 1 to 41 gives 40 slots of 10 less 60, so 340. With 100
        // points, 20 to 60 also gives 40 slots of 10, but ends before the newest and reaches 400.
        const std::size_t n = row.end - row.start;
        const double pw = row.points < 41 ? 10 : 400.0 / static_cast<double>(n);
        const double offset = row.points >= 41 && row.end == row.points ? 60 : 0;
        EXPECT_DOUBLE_EQ(section->lastPointEndx, pw * static_cast<double>(n) - offset);
    }
}

TEST_F(COChartModelTest, BarsFallBackToNarrowSlotsWithoutRoomAfterTheNewest) {
    auto section = paneOfWidth(400);
    // The bars take values on both sides of 0, so the range has to as well.
    section->yAxis.min = -10;
    section->yAxis.max = 10;
    auto series = Swap::COSeries::getMACD(platform::UIColor::whiteColor(), platform::UIColor::whiteColor(),
                                          platform::UIColor::whiteColor(), {platform::UIColor::redColor()},
                                          {platform::UIColor::greenColor()}, section);
    auto& bars = *series->chartModels[0];
    bars.datas = flatBars(5);
    // Odd points get 2 and even ones -2, so layer 1 is a bar above zero and layer 0 one below.
    for (std::size_t i = 0; i < 5; ++i) bars.datas[i]->extVal.set("MACD_BAR", i % 2 ? 2.0 : -2.0);
    const auto layers = pointLayers(bars.drawSerie(0, 5, false));  // 80-point slots exceed 40
    ASSERT_EQ(layers.size(), 5u);
    const auto& last = static_cast<platform::CAShapeLayer&>(*layers[4]);
    // The fifth slot starts at 40 and the padding is 16.5 percent of its 10 points, which gives
    // 41.65. Had the usual 60 points of room been kept, the bar would lie that much further left.
    EXPECT_DOUBLE_EQ(last.path()->boundingBox().minX(), 4 * 10 + 10 * 0.165);
    EXPECT_EQ(static_cast<platform::CAShapeLayer&>(*layers[1]).fillColor(), bars.upStyle.color) << "above 0";
    EXPECT_EQ(static_cast<platform::CAShapeLayer&>(*layers[0]).fillColor(), bars.downStyle.color);
}

TEST_F(COChartModelTest, ADojiDrawsAFlatLineInTheRiseColour) {
    auto section = paneOfWidth();
    const auto rise = platform::UIColor::redColor(), fall = platform::UIColor::greenColor();
    auto series = Swap::COSeries::getCandlePrice({rise}, {fall}, nullptr, section, false, {});
    auto& candles = *series->chartModels[0];
    // Open and close are both 50, between a low of 40 and a high of 60.
    candles.datas = makeBars({{50, 60, 40, 50, 1}});
    const auto layers = pointLayers(candles.drawSerie(0, 1, false));
    // The four layers are there even when three of them are empty, so an index stands for the same
    // kind of shape whatever the points are.
    ASSERT_EQ(layers.size(), 4u) << "rising and falling wicks, then rising and falling bodies";
    const auto& wick = shape(layers[0]);
    EXPECT_EQ(wick.strokeColor(), rise);
    // A stroke is two elements, a move and a line, and there are two strokes.
    EXPECT_EQ(wick.path()->elements().size(), 4u) << "the wick and the horizontal line at the open";
    for (const std::size_t i : {1u, 2u, 3u}) EXPECT_TRUE(shape(layers[i]).path()->isEmpty()) << i;
}

TEST_F(COChartModelTest, CandlesAndColumnsDrawEachColourAsOnePath) {
    auto section = paneOfWidth();
    const auto rise = platform::UIColor::redColor(), fall = platform::UIColor::greenColor();
    auto series = Swap::COSeries::getCandlePrice({rise}, {fall}, nullptr, section, false, {});
    auto& candles = *series->chartModels[0];
    // Rising, falling, rising, flat: 10-point slots with 1.65 of padding.
    candles.datas = makeBars({{40, 70, 30, 60, 5}, {60, 80, 20, 50, 6}, {50, 55, 45, 52, 7}, {52, 60, 50, 52, 8}});
    const auto layers = pointLayers(candles.drawSerie(0, 4, false));
    ASSERT_EQ(layers.size(), 4u);
    const auto& riseWicks = shape(layers[0]);
    const auto& fallWicks = shape(layers[1]);
    const auto& riseBodies = shape(layers[2]);
    const auto& fallBodies = shape(layers[3]);
    // A wick takes two elements and a body five: a move, three lines and a close. The first, third
    // and flat candles share the rise colour, hence 8 elements here, while two of them have bodies
    // and make 10 there.
    EXPECT_EQ(riseWicks.path()->elements().size(), 3u * 2 + 2) << "three wicks and the flat candle's line";
    EXPECT_EQ(fallWicks.path()->elements().size(), 2u);
    EXPECT_EQ(riseBodies.path()->elements().size(), 2u * 5) << "the flat candle has no body";
    EXPECT_EQ(fallBodies.path()->elements().size(), 5u);
    EXPECT_EQ(fallWicks.strokeColor(), fall);
    EXPECT_EQ(riseBodies.fillColor(), rise);
    EXPECT_EQ(fallBodies.fillColor(), fall);
    EXPECT_EQ(fallBodies.lineWidth(), candles.lineWidth);
    // The falling body spans its slot less the padding, from the open down to the close.
    const auto box = fallBodies.path()->boundingBox();
    // The falling candle is the second, so its slot starts at 10; the body runs from 11.65 and is
    // 6.7 wide.
    EXPECT_DOUBLE_EQ(box.minX(), 10 + 1.65);
    EXPECT_DOUBLE_EQ(box.width(), 10 - 2 * 1.65);
    // y grows downwards, so the open at 60, the higher price, is the top edge.
    EXPECT_DOUBLE_EQ(box.minY(), section->getLocalY(60));
    EXPECT_DOUBLE_EQ(box.maxY(), section->getLocalY(50));

    // The volumes run from 5 to 8, so the top of the scale comes down from 100 to 10 for them.
    // This has to follow the body checks above, which use the price scale.
    section->yAxis.max = 10;
    const auto volume = Swap::COChartModel::getVolume({rise}, {fall}, "Volume");
    // getVolume takes no section, unlike getCandlePrice, so the model has to be given one before
    // it draws.
    volume->section = section;
    auto& columns = *volume;
    columns.datas = candles.datas;
    const auto drawn = pointLayers(columns.drawSerie(0, 4, false));
    ASSERT_EQ(drawn.size(), 2u) << "rising then falling columns";
    // Bars 0, 2 and 3 count as rising, since a close equal to the open is not a fall.
    EXPECT_EQ(shape(drawn[0]).path()->elements().size(), 3u * 5) << "a flat bar's column rises";
    EXPECT_EQ(shape(drawn[0]).fillColor(), rise);
    EXPECT_EQ(shape(drawn[1]).fillColor(), fall);
    // The one falling bar is the second, with volume 6, and the top of its column stands at that
    // value.
    EXPECT_DOUBLE_EQ(shape(drawn[1]).path()->boundingBox().minY(), section->getLocalY(6));
}

TEST_F(COChartModelTest, AnOrderMarkLiesOverTheCandlesBeforeItAndUnderThoseAfter) {
    auto section = paneOfWidth();
    auto series = Swap::COSeries::getCandlePrice({platform::UIColor::redColor()}, {platform::UIColor::greenColor()},
                                                 nullptr, section, false, {});
    auto& candles = *series->chartModels[0];
    candles.datas = makeBars({{40, 70, 30, 60, 5}, {60, 80, 20, 50, 6}, {50, 55, 45, 52, 7}});
    // A mark ends the run of candles that share paths. Later sublayers cover earlier ones, so the
    // candles up to the marked one are drawn first, then the mark, then a new run for the rest.
    // One path per colour for the whole window could not put the mark in between.
    candles.datas[1]->buySellPointShow = true;
    candles.datas[1]->buySellKlineShowTop = true;
    const auto layers = pointLayers(candles.drawSerie(0, 3, false));
    // Four shapes for the first two candles, the mark's box, triangle and
    // text, then four for the last candle.
    ASSERT_EQ(layers.size(), 4u + 3 + 4);
    // Index 3 holds the first run's falling bodies; the marked candle goes from 60 to 50 and
    // supplies the one there.
    EXPECT_EQ(shape(layers[3]).path()->elements().size(), 5u) << "the marked candle is in the run under its mark";
    // The second run starts at index 7, so 9 holds its rising bodies: the last candle goes from 50
    // to 52.
    EXPECT_EQ(shape(layers[9]).path()->elements().size(), 5u) << "the last candle's body, over the mark";
    // The flag for the top gives an S; indexes 4 and 5 are the mark's box and triangle.
    EXPECT_EQ(markerTexts(layers[6]), (std::vector<std::string>{"S"}));
    EXPECT_TRUE(shape(layers[3 + 3 + 4]).path()->isEmpty()) << "no falling body after the mark";
}

TEST_F(COChartModelTest, KeyedCandlesAndColumnsDrawOnlyPointsCarryingTheirKey) {
    auto section = paneOfWidth();
    auto sam =
        Swap::COSeries::getPriceSAM(3, {platform::UIColor::whiteColor()}, platform::UIColor::whiteColor(), section);
    auto& candles = *sam->chartModels[1];
    candles.datas = flatBars(6);
    // One point in six carries the key. If the key were ignored, the body path would have 30
    // elements instead of 5.
    candles.datas[2]->extVal.set("SAM_3_Timeline_BAR", 55);
    const auto drawn = pointLayers(candles.drawSerie(0, 6, false));
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_TRUE(shape(drawn[0]).path()->isEmpty()) << "no shadow line";
    EXPECT_EQ(shape(drawn[2]).path()->elements().size(), 5u) << "one point's body";
    auto volume =
        Swap::COSeries::getVolumeSAM(3, {platform::UIColor::whiteColor()}, platform::UIColor::whiteColor(), section);
    auto& columns = *volume->chartModels[1];
    columns.datas = flatBars(6);
    columns.datas[4]->extVal.set("SAM_3_Volume_BAR", 10);
    const auto columnLayers = pointLayers(columns.drawSerie(0, 6, false));
    ASSERT_EQ(columnLayers.size(), 2u);
    // Adds up both colours, so the check holds whichever of the two the column is drawn in.
    EXPECT_EQ(shape(columnLayers[0]).path()->elements().size() + shape(columnLayers[1]).path()->elements().size(), 5u)
        << "one point's column";
}

TEST_F(COChartModelTest, ExtremeMarkersFollowTheirStyleAndSide) {
    auto section = paneOfWidth();
    section->decimal = 2;
    const auto white = platform::UIColor::whiteColor();
    auto line = std::make_shared<Swap::COLineModel>();
    line->section = section;
    line->key = "K";
    line->showMaxVal = line->showMinVal = true;
    line->ultimateValueStyle = Swap::COUltimateValueStyle::arrow(white);
    line->datas = flatBars(4);
    // The highest value is -1 and the lowest -5. Both markers are switched on, so the single text
    // shows that the maximum was left out, and its two decimals come from the section.
    const std::vector<double> values{-5, -1, -3, -2};
    for (std::size_t i = 0; i < 4; ++i) line->datas[i]->extVal.set("K", values[i]);
    auto texts = markerTexts(line->drawSerie(0, 4, false));
    EXPECT_EQ(texts, (std::vector<std::string>{"-5.00"})) << "no maximum marker at or below 0";
    line->ultimateValueStyle = Swap::COUltimateValueStyle::none();
    EXPECT_TRUE(markerTexts(line->drawSerie(0, 4, false)).empty());

    line->ultimateValueStyle = Swap::COUltimateValueStyle::arrow(white);
    // The pane's middle is at x 200, so 300 and 20 lie on either side of it. The label is the last
    // sublayer; for x 20 it starts 20 points to the right of the value, at 40.
    const auto right = line->drawGuideValue("9.00", *section, {300, 100}, Swap::COChartItemTrend::up);
    const auto left = line->drawGuideValue("9.00", *section, {20, 100}, Swap::COChartItemTrend::up);
    EXPECT_LT(right->sublayers().back()->frame().maxX(), 300) << "right of the middle: the label goes left";
    EXPECT_DOUBLE_EQ(left->sublayers().back()->frame().minX(), 40);
}

// A marker's text follows the value and the pane's decimals across redraws
// of one model, as a fresh model writes it: a text kept from an earlier pass
// is never shown for another value or other decimals, nor -0 for 0.
TEST_F(COChartModelTest, MarkerTextsFollowTheValueAndDecimalsAcrossRedraws) {
    auto section = paneOfWidth();
    section->yAxis.min = -10;
    const auto white = platform::UIColor::whiteColor();
    const auto lineOf = [&] {
        auto line = std::make_shared<Swap::COLineModel>();
        line->section = section;
        line->key = "K";
        line->showMinVal = true;
        line->ultimateValueStyle = Swap::COUltimateValueStyle::arrow(white);
        line->datas = flatBars(3);
        return line;
    };
    const auto kept = lineOf();
    struct Step {
        double low;
        int decimal;
    };
    // The list changes the value, the decimals or both, and comes back to earlier pairs. It
    // includes 0 and -0, which compare equal although a formatter may write them differently, so a
    // kept text found by == alone could be the wrong one.
    const std::vector<Step> steps = {{-1.5, 2}, {-1.5, 4}, {-1.5, 0}, {0.0, 2}, {-0.0, 2}, {0.0, 0},  {-0.0, 0},
                                     {-1.5, 2}, {2.25, 2}, {-1.5, 4}, {0.0, 0}, {1e-7, 3}, {1e-7, 0}, {-1.5, 2}};
    // Later rounds ask for the first texts again after the kept model has written the others.
    for (int round = 0; round < 3; ++round) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::to_string(step.low) + " at " + std::to_string(step.decimal));
            section->decimal = step.decimal;
            const auto fresh = lineOf();
            for (const auto& line : {kept, fresh})
                for (std::size_t i = 0; i < 3; ++i) line->datas[i]->extVal.set("K", i == 1 ? step.low : 9.0);
            EXPECT_EQ(markerTexts(kept->drawSerie(0, 3, false)), markerTexts(fresh->drawSerie(0, 3, false)));
        }
    }
}

TEST_F(COChartModelTest, AMaximumScrolledOffIsFoundAgainAmongThePointsInView) {
    auto section = paneOfWidth(400);
    section->yAxis.min = 0;
    // The top is raised to 200 so that the high of 190 fits the scale; what takes that point out
    // of sight is its place to the left.
    section->yAxis.max = 200;
    auto series = Swap::COSeries::getCandlePrice({platform::UIColor::redColor()}, {platform::UIColor::greenColor()},
                                                 platform::UIColor::whiteColor(), section, true,
                                                 Swap::COUltimateValueStyle::arrow(platform::UIColor::whiteColor()));
    auto& candles = *series->chartModels[0];
    candles.datas = flatBars(50);
    candles.datas[10]->highPrice = 190;  // the first visible slots are drawn left of 0
    candles.datas[30]->highPrice = 120;
    // Forty slots of 10 end at the newest point, so they shift left by 60. Point 10 then spans -60
    // to -50, outside the pane, and point 16 is the first to start at 0. Point 30 spans 140 to
    // 150, and its 120 beats the 60 of the others in view. The maximum's text comes first in the
    // list.
    const auto texts = markerTexts(candles.drawSerie(10, 50, false));
    EXPECT_EQ(texts.front(), "120.00") << "the highest among the points surely in view";
}

TEST_F(COChartModelTest, BuyAndSellOnOneCandleMarkAboveAndBelow) {
    auto section = paneOfWidth();
    auto series = Swap::COSeries::getCandlePrice({platform::UIColor::redColor()}, {platform::UIColor::greenColor()},
                                                 nullptr, section, false, {});
    auto& candles = *series->chartModels[0];
    candles.datas = makeBars({{50, 60, 40, 55, 1}});
    candles.datas[0]->buySellPointShow = true;
    // The top flag gives the S and the bottom flag the B; with both set, the top mark's text comes
    // first.
    candles.datas[0]->buySellKlineShowTop = true;
    candles.datas[0]->buySellKlineShowBottom = true;
    const auto texts = markerTexts(candles.drawSerie(0, 1, false));
    EXPECT_EQ(texts, (std::vector<std::string>{"S", "B"}));
}

TEST_F(COChartModelTest, PresetsBuildIndependentStylesWithTheirVisibleSeries) {
    auto a = Swap::COKLineChartStyle::darkPreset(), b = Swap::COKLineChartStyle::darkPreset();
    // Two presets must not share sections, or hiding a series in one chart would hide it in the
    // other.
    EXPECT_NE(a->sections[0], b->sections[0]);
    std::vector<std::string> visible;
    // Hidden series stay in the section's list, so they are filtered out here and the visible ones
    // keep their order.
    for (const auto& s : a->sections[0]->series)
        if (!s->hidden) visible.push_back(s->key);
    EXPECT_EQ(visible, (std::vector<std::string>{"Candle", "MA"}));
    EXPECT_TRUE(a->sections[2]->paging);
    // The page is looked up through selectedIndex, so the check survives a change in the order of
    // the series.
    EXPECT_EQ(a->sections[2]->series[a->sections[2]->selectedIndex]->key, "KDJ");
    auto line = Swap::COKLineChartStyle::lineIMG();
    EXPECT_EQ(line->sections.size(), 1u);
    EXPECT_TRUE(line->isShowAll);
    EXPECT_FALSE(line->enablePan || line->enableTap || line->enablePinch || line->showXAxisLabel);
    EXPECT_EQ(line->showYAxisLabel, Swap::COYAxisShowPosition::none);
    auto plain = std::make_shared<Swap::COKLineChartStyle>();
    // Starts at 1, so an alpha of 0 can only have come from getRed.
    double r = 1, g = 1, bl = 1, alpha = 1;
    plain->textColor->getRed(&r, &g, &bl, &alpha);
    EXPECT_EQ(alpha, 0) << "a new style's label colours are clear";
}

TEST_F(COChartModelTest, AModelTakesTheChartsPointsAgainOnlyAfterAReset) {
    const auto fresh = [](int count) {
        COChartItems points;
        for (int i = 0; i < count; ++i) points.push_back(std::make_shared<Swap::COChartItem>());
        return points;
    };
    const COChartItems shown = fresh(3);
    COChartItems held;
    // What is shared is the pointers: both lists then refer to the same point objects, and the
    // comparison below is by address.
    Swap::shareChartPoints(held, shown);
    ASSERT_EQ(held, shown);
    const auto* storage = held.data();
    Swap::shareChartPoints(held, shown);
    EXPECT_EQ(held.data(), storage) << "the same points were copied again";
    // A reset makes every point afresh; a live bar replaced at the end changes the last.
    COChartItems replacedLast = shown, replacedMiddle = shown, otherOwner = shown;
    replacedLast.back() = std::make_shared<Swap::COChartItem>();
    replacedMiddle[1] = std::make_shared<Swap::COChartItem>();
    // The same point held through another owner is still the same point.
    otherOwner[1] = COChartItemPtr(std::make_shared<int>(0), shown[1].get());
    // `held` carries over, so each list is taken over the one before it. replacedMiddle differs
    // from replacedLast in two places, for example, and `shown` from replacedMiddle in one.
    // Equality here compares addresses and does not see a change of owner, which the next test
    // checks separately.
    for (const auto& next : {fresh(3), replacedLast, replacedMiddle, shown, otherOwner, fresh(4), COChartItems{}}) {
        Swap::shareChartPoints(held, next);
        EXPECT_EQ(held, next);
    }
}

// Lists around the compare's block size, changed as reloads change them: a
// page in front (new points behind the kept ones), a live bar, a point
// replaced anywhere, a shorter or longer list. Whatever was held, the model
// ends holding exactly the chart's points, each with the references a plain
// copy gives, and says whether it took any.
TEST_F(COChartModelTest, AModelTakingChangedPointsEndsWithExactlyTheChartsPoints) {
    unsigned seed = 5;
    // Moves the seed on and returns it without its 8 low bits.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (int round = 0; round < 400; ++round) {
        // A length on either side of 64 and 128 puts changes just before a block's edge, just
        // after it and in an incomplete last block; 0 covers the empty list.
        const std::size_t sizes[] = {0, 1, 63, 64, 65, 127, 128, 130, 300};
        COChartItems before;
        for (std::size_t i = 0, n = sizes[next() % std::size(sizes)]; i < n; ++i)
            before.push_back(std::make_shared<Swap::COChartItem>());
        COChartItems after = before;
        switch (next() % 5) {
            case 0:  // a page in front: the kept points stay, new ones come behind
                for (std::size_t i = 0, n = next() % 70; i < n; ++i)
                    after.push_back(std::make_shared<Swap::COChartItem>());
                break;
            case 1:
                if (!after.empty()) after[next() % after.size()] = std::make_shared<Swap::COChartItem>();
                break;
            case 2:
                // The modulo makes the list strictly shorter. An empty one stays empty, which also
                // avoids a modulo by zero.
                after.resize(after.empty() ? 0 : next() % after.size());
                break;
            case 3:  // the same point through another owner differs in its bytes only
                if (!after.empty()) {
                    // `before` still owns the point, so the raw pointer stays valid although the
                    // new pointer owns just an int.
                    auto& at = after[next() % after.size()];
                    at = COChartItemPtr(std::make_shared<int>(0), at.get());
                }
                break;
            default:
                break;
        }
        // Comparing shared pointers with == looks at addresses alone. Two of them share an owner
        // when neither sorts before the other by owner.
        const auto sameOwner = [](const COChartItemPtr& a, const COChartItemPtr& b) {
            return !a.owner_before(b) && !b.owner_before(a);
        };
        COChartItems held = before;
        const bool taken = Swap::shareChartPoints(held, after);
        ASSERT_EQ(held.size(), after.size()) << "round " << round;
        // A take-over is expected when the length changed or when a position that existed before
        // now has another point or another owner.
        bool differs = before.size() != after.size();
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool kept = i < before.size() && before[i] == after[i] && sameOwner(before[i], after[i]);
            differs = differs || (i < before.size() && !kept);
            EXPECT_EQ(held[i], after[i]) << "round " << round << " at " << i;
            EXPECT_TRUE(sameOwner(held[i], after[i])) << "round " << round << " at " << i;
            // One reference each for the chart's list and the model's, one more for a point kept from before.
            EXPECT_EQ(held[i].use_count(), kept ? 3 : 2) << "round " << round << " at " << i;
        }
        EXPECT_EQ(taken, differs) << "round " << round;
    }
}

// Candles and columns stand where the section's scale puts their values, to
// the bit: generated panes (offsets, paddings, flat and negative ranges),
// windows of few points and of stretched ones, each point against
// `getLocalY` and its slot.
TEST_F(COChartModelTest, GeneratedPanesPlaceEveryCandleAndColumnOnTheSectionScale) {
    PaneGenerator panes(31);
    const auto next = [&](double from, double to) { return panes.next(from, to); };
    const auto rise = platform::UIColor::redColor(), fall = platform::UIColor::greenColor();
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto section = panes.section(round);
        // Even rounds have 80 points and stretch their slots; odd rounds have 30 and use the
        // normal width.
        const std::size_t count = round % 2 ? 30 : 80;
        std::vector<charttest::Bar> bars;
        for (std::size_t i = 0; i < count; ++i) {
            // One bar in nine is flat. High and low are drawn outward from the open and close, so
            // they enclose both.
            const double open = next(-40, 120), close = i % 9 == 0 ? open : next(-40, 120);
            bars.push_back(
                {open, std::max(open, close) + next(0, 5), std::min(open, close) - next(0, 5), close, next(0, 1000)});
        }
        auto series = Swap::COSeries::getCandlePrice({rise}, {fall}, nullptr, section, false, {});
        auto& candles = *series->chartModels[0];
        candles.datas = makeBars(bars);
        // The window leaves out the first third, and in every third round the last five. Round 0
        // draws 26 to 75 of 80 and keeps no room; round 2 draws 26 to 80 and does.
        const std::size_t start = count / 3, end = round % 3 ? count : count - 5;
        const auto layers = pointLayers(candles.drawSerie(start, end, false));
        ASSERT_EQ(layers.size(), 4u);
        const auto& s = *section;
        const std::size_t n = end - start;
        const double width = s.frame.width() - s.padding.left - s.padding.right;
        // Decided by the whole list, not by how many points the window holds.
        const bool stretched = count >= static_cast<std::size_t>(candles.minDataCount);
        const double pw = stretched ? width / static_cast<double>(n) : candles.normalPlotWidth;
        const double offset = stretched && end == count ? candles.rightOffset : 0;
        const auto& riseWicks = shape(layers[0]).path()->elements();
        const auto& fallWicks = shape(layers[1]).path()->elements();
        // Rising and falling wicks are in separate paths, each in point order, so each path needs
        // its own position while the loop goes through the points.
        std::size_t atRise = 0, atFall = 0;
        for (std::size_t i = start; i < end; ++i) {
            const auto& p = *candles.datas[i];
            const bool down = p.closePrice < p.openPrice;
            const auto& wicks = down ? fallWicks : riseWicks;
            std::size_t& at = down ? atFall : atRise;
            ASSERT_LT(at + 1, wicks.size());
            // Compared without a tolerance, so the order of these operations matters: regrouping
            // them could change the last bit and fail the check.
            const double xc = s.frame.minX() + s.padding.left + pw * static_cast<double>(i - start) - offset + pw / 2;
            EXPECT_EQ(wicks[at].points[0].x, xc) << i;
            EXPECT_EQ(wicks[at].points[0].y, s.getLocalY(p.highPrice)) << i;
            EXPECT_EQ(wicks[at + 1].points[0].y, s.getLocalY(p.lowPrice)) << i;
            // A flat candle adds its horizontal line after the wick, so the next wick in that path
            // starts four elements on instead of two.
            at += p.closePrice == p.openPrice ? 4 : 2;
        }

        section->yAxis.baseValue = section->yAxis.min;
        const auto volume = Swap::COChartModel::getVolume({rise}, {fall}, "Volume");
        volume->section = section;
        volume->datas = candles.datas;
        const auto drawn = pointLayers(volume->drawSerie(start, end, false));
        ASSERT_EQ(drawn.size(), 2u);
        // Position 0 follows the rising columns and 1 the falling ones, matching the order of the
        // two layers.
        std::size_t columnAt[2] = {0, 0};
        for (std::size_t i = start; i < end; ++i) {
            const auto& p = *volume->datas[i];
            const int down = p.closePrice < p.openPrice ? 1 : 0;
            const auto& columns = shape(drawn[down]).path()->elements();
            ASSERT_LT(columnAt[down], columns.size());
            // Volumes go up to 1000 while a pane's maximum stays below 290, so this also covers
            // columns that reach beyond the scale.
            EXPECT_EQ(columns[columnAt[down]].points[0].y, s.getLocalY(p.vol)) << i;
            columnAt[down] += 5;
        }
    }
}

// Lines stand where the section's scale puts their values, to the bit:
// generated panes, points without the model's value left out of the path,
// windows reaching past the last point, and a model whose key is written
// between redraws reading the new key's values.
TEST_F(COChartModelTest, GeneratedPanesPlaceEveryLinePointOnTheSectionScale) {
    PaneGenerator panes(47);
    const auto next = [&](double from, double to) { return panes.next(from, to); };
    // One model serves every round while its section, key and points change, so anything it
    // wrongly kept from the round before would show up.
    auto line = std::make_shared<Swap::COLineModel>();
    line->showMaxVal = line->showMinVal = true;
    line->ultimateValueStyle = Swap::COUltimateValueStyle::arrow(platform::UIColor::whiteColor());
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto section = panes.section(round);
        line->section = section;
        line->key = round % 2 ? "MA_5_Timeline" : "MA_10_Timeline";
        const std::size_t count = round % 3 ? 80 : 30;
        line->datas = flatBars(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The two keys are missing at different points, MA_5_Timeline at 2, 7, 12 and
            // MA_10_Timeline at 1, 5, 9, so reading the wrong key changes which points appear as
            // well as their heights.
            if (i % 5 != 2) line->datas[i]->extVal.set("MA_5_Timeline", next(-60, 150));
            if (i % 4 != 1) line->datas[i]->extVal.set("MA_10_Timeline", next(-60, 150));
        }
        // One round in four reaches three past the last point, one ends exactly on it and two stop
        // seven short.
        const std::size_t start = count / 4, end = round % 4 == 0 ? count + 3 : round % 4 == 1 ? count : count - 7;
        const auto drawn = line->drawSerie(start, end, false);
        const auto& layers = drawn->sublayers();
        ASSERT_FALSE(layers.empty());
        const auto& elements = shape(layers[0]).path()->elements();
        const auto& s = *section;
        const std::size_t n = end - start;
        const double width = s.frame.width() - s.padding.left - s.padding.right;
        const bool stretched = count >= static_cast<std::size_t>(line->minDataCount);
        const double pw = stretched ? width / static_cast<double>(n) : line->normalPlotWidth;
        // Just an end equal to the count earns the room. In round 4 there are 80 points and the
        // window is 20 to 83: 63 slots, no room, and the last three stay empty.
        const double offset = stretched && end == count ? line->rightOffset : 0;
        std::size_t at = 0;
        for (std::size_t i = start; i < std::min(end, count); ++i) {
            const auto v = line->datas[i]->ext(line->key);
            // A point without a value adds no element but keeps its slot, and the next one is
            // joined by a line, so the path bridges the gap.
            if (!v) continue;
            ASSERT_LT(at, elements.size());
            EXPECT_EQ(elements[at].type,
                      at == 0 ? platform::CGPathElementType::moveToPoint : platform::CGPathElementType::addLineToPoint);
            const double x = s.frame.minX() + s.padding.left + pw * static_cast<double>(i - start) - offset + pw / 2;
            EXPECT_EQ(elements[at].points[0].x, x) << i;
            EXPECT_EQ(elements[at].points[0].y, s.getLocalY(*v)) << i;
            ++at;
        }
        // Nothing may be left over, which rules out elements for missing points and for slots past
        // the end.
        EXPECT_EQ(at, elements.size());
    }
}

// A model's key id is looked up again when its key is written, and in a
// run whose table numbers the keys otherwise.
TEST_F(COChartModelTest, AKeptKeyIdFollowsTheKeyAndTheRunsTable) {
    Swap::COKeyIdMemo memo;
    // The keys repeat, change, return and include an empty one. The look-up through the memo has
    // to agree with the plain one each time.
    for (const char* key : {"MA_5_Timeline", "MA_5_Timeline", "MA_10_Timeline", "MA_5_Timeline", "", "EMA_7_Timeline"})
        EXPECT_EQ(Swap::chartKeyId(key, memo), Swap::chartKeyId(key)) << key;
    const auto outer = Swap::chartKeyId("EMA_7_Timeline");
    {
        // While this context lives, keys are numbered in its own table; when the block ends, the
        // outer table applies again.
        platform::AppContext inner;
        // Registers outer + 1 other keys first, so EMA_7_Timeline cannot get its old number again
        // by chance and an id left in the memo would be noticed.
        for (Swap::COKeyId i = 0; i <= outer; ++i) Swap::chartKeyId("inner-" + std::to_string(i));
        const auto id = Swap::chartKeyId("EMA_7_Timeline", memo);
        EXPECT_EQ(id, Swap::chartKeyId("EMA_7_Timeline"));
        EXPECT_NE(id, outer) << "the inner run numbers its keys afresh";
    }
    // The memo last saw the inner table, so it has to look the key up again here as well.
    EXPECT_EQ(Swap::chartKeyId("EMA_7_Timeline", memo), outer);
}

// The drawing loops' look-up answers as `get` does, for keys stored in the
// point and past them, present, missing and erased.
TEST(COExtValuesTest, FindAnswersAsGet) {
    // A context of its own gives the test a fresh key table, so ids taken by other tests do not
    // shift these.
    platform::AppContext context;
    Swap::COExtValues values;
    std::vector<Swap::COKeyId> ids;
    for (int i = 0; i < 70; ++i) ids.push_back(Swap::chartKeyId("find-key-" + std::to_string(i)));
    // Leaves out 1, 4, 7 and so on. The values are i - 30.5, so some are negative but none is 0,
    // which could be taken for a missing one.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (i % 3 != 1) values.set(ids[i], static_cast<double>(i) - 30.5);
    // Keys 6 and 66 are multiples of 3 and were set above, so both erasures remove a real value,
    // one near the start and one near the end.
    values.erase("find-key-6");
    values.erase("find-key-66");
    // An id 40 above the last one set, for which both look-ups have to report nothing.
    const Swap::COKeyId beyond = ids.back() + 40;
    ids.push_back(beyond);
    for (const auto id : ids) {
        const auto got = values.get(id);
        const double* const found = values.find(id);
        // find returns null exactly where get returns no value; the values are compared only when
        // there is one.
        ASSERT_EQ(found != nullptr, got.has_value()) << id;
        if (found) {
            EXPECT_EQ(*found, *got) << id;
        }
    }
}
