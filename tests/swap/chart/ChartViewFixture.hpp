/*
 * Puts a chart view in a window under fixed surroundings and lets tests observe it from both
 * sides. makeChart fills the host with a generated walk, connects it as the delegate and reloads;
 * the chart then pulls its points and labels from the host, which also counts the events reported
 * to it. What was drawn is read from the text layers under the drawing layer. SetUp makes no
 * chart, so a test calls makeChart before it uses the range or text helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/swap/chart/ChartTestSupport.hpp"

namespace charttest {

// A host that hands the chart its points and records what the chart tells it.
class RecordingChartHost : public Swap::COKLineChartDelegate {
public:
    // The count and the point lookup both read this list, so they agree as long as it isn't
    // changed between the two calls.
    Swap::COChartItems items;
    double yLabelWidth = 55;
    int prePages = 0, scrolled = 0, pinched = 0, finished = 0, flips = 0;
    // Indices in the order they were reported, repeats included.
    std::vector<int> selected;

    int numberOfPointsInKLineChart(Swap::COKLineChartView&) override { return static_cast<int>(items.size()); }
    Swap::COChartItemPtr kLineChartValueForPointAtIndex(Swap::COKLineChartView&, int index) override {
        // An index outside the list throws instead of reading past the end.
        return items.at(static_cast<std::size_t>(index));
    }
    std::string kLineChartLabelOnYAxisForValue(Swap::COKLineChartView&, double value, int,
                                               Swap::COSection& section) override {
        return Swap::chartFixed(value, section.decimal);
    }
    std::optional<std::string> kLineChartLabelOnXAxisForIndex(Swap::COKLineChartView&, int index) override {
        // Point 12 is labelled #12, so a test can tell from the drawn text which point a label
        // belongs to.
        return "#" + std::to_string(index);
    }
    std::optional<double> widthForYAxisLabelInKLineChart(Swap::COKLineChartView&) override { return yLabelWidth; }
    void didFinishKLineChartRefresh(Swap::COKLineChartView&) override { ++finished; }
    void kLineChartDidSelectAt(Swap::COKLineChartView&, int index, const Swap::COChartItemPtr&) override {
        selected.push_back(index);
    }
    void kLineChartDidFlipPageSeries(Swap::COKLineChartView&, Swap::COSection&, Swap::COSeries&, int) override {
        ++flips;
    }
    void kLineChartScrolled() override { ++scrolled; }
    void kLineChartPinched() override { ++pinched; }
    void kLinePrePage() override { ++prePages; }
};

// A 375 x 500 chart of the dark preset in a window, at the shipped theme.
class ChartViewFixture : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        platform::UIScreen::mainScreen().setScale(3);
        // A fixed zone keeps time labels independent of the machine's own; TearDown clears it
        // again.
        platform::TimeZone::setCurrent(platform::TimeZone::gmt());
        host = std::make_shared<RecordingChartHost>();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        chart.reset();
        window.reset();
        platform::TimeZone::setCurrent(std::nullopt);
        ThemeFixture::TearDown();
    }

    // Builds the chart with `points` and the style, and shows the newest points.
    void makeChart(std::size_t points, Swap::COKLineChartStylePtr style = nullptr, bool mainProgram = false) {
        // The points have to be in the host before reloadData at the end, which asks the delegate
        // for them.
        host->items = makeWalk(points);
        if (!style) style = Swap::COKLineChartStyle::darkPreset();
        // Written through the pointer, so a style object passed in by the caller is changed too.
        if (mainProgram) style->options = Swap::COChartEngineOptions::mainProgram();
        chart = Swap::COKLineChartView::create({0, 100, 375, 500});
        chart->delegate = host;
        chart->setStyle(style);
        window->addSubview(chart);
        chart->reloadData(Swap::COChartViewScrollPosition::end, true);
    }

    // The index range the chart currently shows, not the UIWindow held in window.
    std::pair<int, int> window_() const { return {chart->rangeFrom, chart->rangeTo}; }

    // Text layers the last pass drew, anywhere under the drawing layer.
    std::vector<std::shared_ptr<platform::CATextLayer>> texts() const {
        std::vector<std::shared_ptr<platform::CATextLayer>> out;
        collect(chart->drawLayer(), out);
        return out;
    }
    static void collect(const std::shared_ptr<platform::CALayer>& layer,
                        std::vector<std::shared_ptr<platform::CATextLayer>>& out) {
        // A layer comes before its sublayers, and siblings keep their order, so texts() lists the
        // layers depth first.
        if (auto text = std::dynamic_pointer_cast<platform::CATextLayer>(layer)) out.push_back(text);
        for (const auto& sub : layer->sublayers()) collect(sub, out);
    }
    static std::string textOf(const platform::CATextLayer& layer) {
        // Attributed text wins; the plain string is used just when there is none.
        return layer.attributedString() ? layer.attributedString()->string() : layer.string();
    }

    std::shared_ptr<RecordingChartHost> host;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Swap::COKLineChartView> chart;
};

}  // namespace charttest
