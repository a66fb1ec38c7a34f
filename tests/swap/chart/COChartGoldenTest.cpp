/*
 * Draws the candle, timeline, depth and line charts in a light and a dark theme and compares each
 * picture with a stored one in the golden directory. A theme has to be active before a style is
 * built, because the colours are looked up while the style is being filled in. A test then gives
 * the view its data, reloads or shows it, lays out the window, places a selection if it has one,
 * and renders last. The picture's name joins the chart kind and the theme's suffix, as in
 * kline_candle_night.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "swap/linechart/MirovChartView.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"

using charttest::ChartViewFixture;
using Swap::COChartViewScrollPosition;

namespace {

std::shared_ptr<platform::UIImage> renderChartView(platform::UIView& view) {
    // Bounds rather than frame: the depth and line charts sit at y 100 in the window, yet their
    // pictures start at their own top edge.
    const auto b = view.bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {2, false});
    return renderer.image([&](platform::CGContext&) { view.drawViewHierarchyInRect(b, true); });
}

// Derived from the path this source was compiled under, so the pictures are looked for beside the
// test and not among the build's output.
const std::filesystem::path kGoldenDir = std::filesystem::path(__FILE__).parent_path() / "golden";

// The dark preset in the colours of the current theme, as hosts build theirs.
Swap::COKLineChartStylePtr themedPreset() {
    auto style = Swap::COKLineChartStyle::darkPreset();
    style->backgroundColor = Swap::chartThemeColor("kline.viewbg");
    style->textColor = Swap::chartThemeColor("kline.labelcolorLite");
    style->lineColor = Swap::chartThemeColor("kline.viewseperator");
    style->selectedBGColor = Swap::chartThemeColor("kline.viewbgTab");
    style->selectedTextColor = Swap::chartThemeColor("kline.labelcolorHighlight");
    // The same colour as lineColor above. The two axes differ by pattern, dashed for y and solid
    // for x.
    const auto grid = Swap::chartThemeColor("kline.viewseperator");
    // Runs after the style's own background is set, since the sections copy it.
    for (const auto& section : style->sections) {
        section->backgroundColor = style->backgroundColor;
        section->yAxis.referenceStyle = Swap::COAxisReferenceStyle::dash(grid, {5});
        section->xAxis.referenceStyle = Swap::COAxisReferenceStyle::solid(grid);
    }
    return style;
}

class COChartGolden : public ChartViewFixture {
protected:
    struct Theme {
        const char* suffix;
        // A reference, not a copy, so an entry relies on light() and dark() returning objects that
        // outlive the list.
        const Keelbase::EXTheme& theme;
    };
    static std::vector<Theme> themes() {
        return {{"day", Keelbase::EXTheme::light()}, {"night", Keelbase::EXTheme::dark()}};
    }
};

}  // namespace

TEST_F(COChartGolden, CandleChartWithMAVolumeMACDAndCrossHair) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        // Has to come before themedPreset(): swapped, the night picture would be drawn in the
        // colours of the theme before it.
        t.theme.active();
        makeChart(120, themedPreset());
        chart->sections[2]->selectedIndex = 1;  // the MACD page
        chart->nowValue = chart->datas.back()->closePrice;
        chart->reloadData(COChartViewScrollPosition::end, false);
        window->layoutIfNeeded();
        // Selecting waits for the reload and the layout, since a point can be matched to a candle
        // only once the range and the view's size are settled.
        chart->setSelectedIndexByPoint({180, 220});
        testsupport::expectMatchesGolden(renderChartView(*chart), kGoldenDir, std::string("kline_candle_") + t.suffix);
        // Leaves the window before the next theme's chart is made, so the two are not laid out
        // together.
        chart->removeFromSuperview();
    }
}

TEST_F(COChartGolden, TimelineChart) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto style = themedPreset();
        // A reference into the style, so the flags below change the style itself, and they do so
        // before makeChart receives it.
        auto& master = *style->sections[0];
        master.series[0]->hidden = false;  // the time line
        master.series[1]->hidden = true;   // no candles
        makeChart(120, style);
        chart->nowValue = chart->datas.back()->closePrice;
        chart->reloadData(COChartViewScrollPosition::end, false);
        window->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderChartView(*chart), kGoldenDir,
                                         std::string("kline_timeline_") + t.suffix);
        chart->removeFromSuperview();
    }
}

namespace {

class GoldenDepthBook : public Swap::COKDepthChartDelegate {
public:
    std::vector<Swap::COKDepthChartItemPtr> items;
    GoldenDepthBook() {
        // Bids step down from 100 to 85.5 with amounts from 5 to 15; i = 2 gives price 99 and
        // amount 5 + 14 % 11 = 8.
        for (int i = 0; i < 30; ++i) add(100 - i * 0.5, 5 + (i * 7) % 11, Swap::COKDepthChartItemType::bid);
        // Asks step up from 100.5 to 115 with amounts from 4 to 16; i = 3 gives 102 and 4 + 15 %
        // 13 = 6. They take indexes 30 to 59, so the best ask follows the lowest bid in the list.
        for (int i = 0; i < 30; ++i) add(100.5 + i * 0.5, 4 + (i * 5) % 13, Swap::COKDepthChartItemType::ask);
    }
    void add(double price, double amount, Swap::COKDepthChartItemType type) {
        auto item = std::make_shared<Swap::COKDepthChartItem>();
        item->value = price;
        item->amount = amount;
        item->type = type;
        items.push_back(item);
    }
    int numberOfPointsInDepthChart(Swap::CODepthChartView&) override { return static_cast<int>(items.size()); }
    Swap::COKDepthChartItemPtr depthChartValueForPointAtIndex(Swap::CODepthChartView&, int i) override {
        // The cast turns a negative index into a huge one, so at() throws for it just as for an
        // index past the end.
        return items.at(static_cast<std::size_t>(i));
    }
    std::string depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double value) override {
        return Swap::chartFixed(value, 0);
    }
    int depthChartOfDecimal(Swap::CODepthChartView&) override { return 2; }
    int depthChartOfVolDecimal(Swap::CODepthChartView&) override { return 4; }
};

}  // namespace

TEST_F(COChartGolden, DepthChartWithASelection) {
    // Declared outside the loop, so both themes draw the same points and the book outlives the
    // views it is the delegate of.
    auto book = std::make_shared<GoldenDepthBook>();
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto style = std::make_shared<Swap::COKLineChartStyle>();
        style->options = Swap::COChartEngineOptions::mainProgram();
        style->backgroundColor = Swap::chartThemeColor("kline.viewbg");
        style->textColor = Swap::chartThemeColor("kline.labelcolorLite");
        style->lineColor = Swap::chartThemeColor("kline.viewseperator");
        style->labelFont = Swap::chartMinimumRegularFont();
        style->bidChartOnDirection = Swap::COKDepthChartOnDirection::left;
        style->bidColor = {Swap::chartUpColor(), Swap::chartUp15Color(), 1};
        style->askColor = {Swap::chartDownColor(), Swap::chartDown15Color(), 1};
        auto depth = Swap::CODepthChartView::create({0, 100, 375, 260});
        depth->delegate = book;
        depth->yAxis.referenceStyle =
            Swap::COAxisReferenceStyle::dash(Swap::chartThemeColor("kline.viewseperator"), {2});
        window->addSubview(depth);
        // The delegate, the axis style and the window are in place before this call; the selection
        // waits until after the layout.
        depth->resetStyle(style);
        window->layoutIfNeeded();
        depth->showInfo = true;
        depth->setSelectedIndexByPoint({230, 120});
        testsupport::expectMatchesGolden(renderChartView(*depth), kGoldenDir, std::string("depth_") + t.suffix);
        depth->removeFromSuperview();
    }
}

TEST_F(COChartGolden, LineChart) {
    for (const auto& t : themes()) {
        SCOPED_TRACE(t.suffix);
        t.theme.active();
        auto line = Swap::MirovChartView::create({0, 100, 375, 220});
        line->setBackgroundColor(Swap::chartThemeColor("kline.viewbg"));
        line->chartViewStyle = 1;
        line->chartLayerStyle = 2;
        line->lineLayerStyle = 0;
        line->Xmargin = 50;
        line->x_Font = line->y_Font = platform::UIFont::systemFontOfSize(10);
        line->x_Color = line->y_Color = Swap::chartThemeColor("kline.labelcolorLite");
        line->drawDashLineColor = Swap::chartThemeColor("kline.viewseperator");
        line->leftColorStrArr = {"#F0B90B"};
        line->number = "4";
        line->showPrecent = true;
        window->addSubview(line);
        std::vector<Swap::MirovValue> rates;
        // The twelve values swing between about -0.005 and 0.015, so the line passes below zero: i
        // = 2 gives about 0.0149 and i = 7 about -0.0048. Each gets one label, from 05-10 08:00 to
        // 05-21 08:00, which keeps both lists the same length.
        for (int i = 0; i < 12; ++i) {
            rates.emplace_back(0.01 * std::sin(i * 0.7) + 0.005);
            line->dataArrOfX.push_back("05-" + std::to_string(10 + i) + " 08:00");
        }
        line->leftDataArr = {rates};
        line->show();
        // Moves the run loop on, so that whatever show() put off within that span has run before
        // the selection and the picture.
        platform::RunLoop::advance(3);
        // The x counts from the start of the scrolled content. Adding the scroll offset puts the
        // selection 150 points from the left edge of the visible part, wherever the scroll view
        // stands.
        line->selectAtContentX(line->chartScrollView()->contentOffset().x + 150);
        window->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderChartView(*line), kGoldenDir, std::string("line_") + t.suffix);
        line->removeFromSuperview();
    }
}
