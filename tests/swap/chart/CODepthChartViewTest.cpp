/*
 * Drives a depth chart view through a fake delegate and synthetic touches, then checks its item
 * lists, axis and layer tree. Each test fills the delegate's order list first, then builds the
 * chart, because building it reads the data. After that it either reads the results straight away,
 * changes a property and reloads, or presses at a horizontal position. The fixture holds the
 * delegate, window and chart for one test, on top of the shared theme fixture. Expected positions
 * come from a 375 by 300 chart with a 46-point label column, leaving 329 points for the plot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using platform::CGPoint;
using platform::RunLoop;
using Phase = platform::UITouch::Phase;
using Swap::CODepthChartView;
using Swap::COKDepthChartItem;
using Swap::COKDepthChartItemPtr;
using Swap::COKDepthChartItemType;
using Swap::COKDepthChartOnDirection;

namespace {

// Delegate whose answers are plain fields, so a test changes the chart's input by assigning them.
// An empty optional means the delegate expresses no preference, and the chart then uses its own
// rule.
class DepthBook : public Swap::COKDepthChartDelegate {
public:
    std::vector<COKDepthChartItemPtr> items;
    // Left empty, the chart sums the depths itself; false makes it keep the depthAmount each item
    // already carries.
    std::optional<bool> calculate;
    std::optional<double> increment;
    std::shared_ptr<platform::UIView> tagView;

    // Replaces the whole list, bids before asks, so indexes stay predictable: with three bids,
    // items[3] is the first ask. The other fields keep their values.
    void set(const std::vector<std::pair<double, double>>& bids, const std::vector<std::pair<double, double>>& asks) {
        items.clear();
        for (const auto& [price, amount] : bids) add(price, amount, COKDepthChartItemType::bid);
        for (const auto& [price, amount] : asks) add(price, amount, COKDepthChartItemType::ask);
    }
    // The depth argument matters only when calculate is false, since otherwise the chart works out
    // depths from the amounts.
    void add(double price, double amount, COKDepthChartItemType type, double depth = 0) {
        auto item = std::make_shared<COKDepthChartItem>();
        item->value = price;
        item->amount = amount;
        item->depthAmount = depth;
        item->type = type;
        items.push_back(item);
    }
    int numberOfPointsInDepthChart(CODepthChartView&) override { return static_cast<int>(items.size()); }
    COKDepthChartItemPtr depthChartValueForPointAtIndex(CODepthChartView&, int i) override {
        // The list hands out shared pointers, so a test can edit an item in place and the chart
        // sees the change on its next reload. at() throws on an index outside the list.
        return items.at(static_cast<std::size_t>(i));
    }
    std::string depthChartLabelOnYAxisForValue(CODepthChartView&, double value) override {
        // Rounds to a whole number so that axis labels compare as short strings such as "25".
        return std::to_string(static_cast<long long>(std::lround(value)));
    }
    // Two decimals is why a price of 12.5 is expected as "12.50".
    int depthChartOfDecimal(CODepthChartView&) override { return 2; }
    int depthChartOfVolDecimal(CODepthChartView&) override { return 4; }
    std::optional<double> incrementValueForYAxisInDepthChart(CODepthChartView&) override { return increment; }
    std::shared_ptr<platform::UIView> depthChartTagView(CODepthChartView&, const COKDepthChartItem&) override {
        return tagView;
    }
    std::optional<bool> depthChartOfNeedCalculateDepth(CODepthChartView&) override { return calculate; }
};

class CODepthChartTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        platform::UIScreen::mainScreen().setScale(3);
        book = std::make_shared<DepthBook>();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The chart goes before the window that hosts it, and both go before the base fixture
        // undoes its theme setup.
        chart.reset();
        window.reset();
        ThemeFixture::TearDown();
    }
    // A 375 x 300 chart at window y 100, y labels in a 46-point column on the right.
    void makeChart(COKDepthChartOnDirection direction = COKDepthChartOnDirection::left) {
        auto style = std::make_shared<Swap::COKLineChartStyle>();
        style->bidChartOnDirection = direction;
        style->textColor = platform::UIColor::whiteColor();
        style->bidColor = {platform::UIColor::greenColor(), platform::UIColor::greenColor(), 1};
        style->askColor = {platform::UIColor::redColor(), platform::UIColor::redColor(), 1};
        chart = CODepthChartView::create({0, 100, 375, 300});
        // The delegate must be in place before resetStyle, as the tests read items and axis right
        // after this method without a reload of their own.
        chart->delegate = book;
        window->addSubview(chart);
        chart->resetStyle(style);
    }
    std::vector<double> depths(const std::vector<COKDepthChartItemPtr>& items) const {
        std::vector<double> out;
        for (const auto& i : items) out.push_back(i->depthAmount);
        return out;
    }
    // Collects text layers depth first, parents before children, so results follow the order of
    // the layer tree. The lambda is held in a std::function because it has to call itself by name.
    std::vector<std::shared_ptr<platform::CATextLayer>> texts() const {
        std::vector<std::shared_ptr<platform::CATextLayer>> out;
        std::function<void(const std::shared_ptr<platform::CALayer>&)> walk = [&](const auto& layer) {
            if (auto t = std::dynamic_pointer_cast<platform::CATextLayer>(layer)) out.push_back(t);
            for (const auto& s : layer->sublayers()) walk(s);
        };
        walk(chart->drawLayer());
        return out;
    }
    std::vector<std::string> yLabels() const {
        std::vector<std::string> out;
        for (const auto& t : texts())
            if (t->frame().width() == Swap::CODepthChartView::kYAxisLabelWidth)
                out.push_back(t->attributedString()->string());
        return out;
    }
    // Width of one point's share of the plot: five points give 329 / 5 = 65.8. It needs a loaded,
    // non-empty chart with the label column shown. Multiples of it are touch positions only while
    // the plot starts at x 0.
    double slot() const { return (375.0 - 46) / chart->plotCount; }
    // Takes chart coordinates and adds the chart's 100-point offset in the window. Holding for 0.6
    // seconds is what separates this from a tap; the later 0.5 lets anything set off by the
    // release finish.
    void press(CGPoint p) {
        window->sendTouch(Phase::began, {p.x, p.y + 100});
        RunLoop::advance(0.6);
        window->sendTouch(Phase::ended, {p.x, p.y + 100});
        RunLoop::advance(0.5);
    }
    // Began and ended arrive with no time between them, so the touch is never held long enough to
    // count as a press.
    void tap(CGPoint p) {
        window->sendTouch(Phase::began, {p.x, p.y + 100});
        window->sendTouch(Phase::ended, {p.x, p.y + 100});
        RunLoop::advance(0.5);
    }

    std::shared_ptr<DepthBook> book;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<CODepthChartView> chart;
};

}  // namespace

TEST_F(CODepthChartTest, DepthsAccumulateFromTheMiddleOutward) {
    book->set({{10, 1}, {9, 1}, {8, 1}}, {{11, 2}, {12, 2}});
    makeChart(COKDepthChartOnDirection::left);
    // In the left layout bids add up from the end of the list: 1, then 1 + 1 = 2, then 3 at the
    // front. Asks add up from the front: 2, then 4.
    EXPECT_EQ(depths(chart->bidItems), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(depths(chart->askItems), (std::vector<double>{2, 4}));
    EXPECT_EQ(chart->plotCount, 5);
    // The axis top is the deeper of the two sides, here 4 from the asks against 3 from the bids.
    EXPECT_EQ(chart->yAxis.max, 4);
    EXPECT_EQ(chart->yAxis.min, 0);

    book->set({{10, 1}, {9, 1}, {8, 1}}, {{11, 2}, {12, 2}});
    makeChart(COKDepthChartOnDirection::right);
    // The right layout swaps the directions: bids add up from the front and asks from the end.
    EXPECT_EQ(depths(chart->bidItems), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(depths(chart->askItems), (std::vector<double>{4, 2}));

    book->items.clear();
    // The amount of 1 differs from the depth of 7, so a recalculated depth would show up.
    book->add(10, 1, COKDepthChartItemType::bid, 7);
    book->calculate = false;
    makeChart();
    EXPECT_EQ(depths(chart->bidItems), (std::vector<double>{7})) << "delivered depths are kept";
}

TEST_F(CODepthChartTest, GridValuesStepFromTheBaseUpTo120PercentOfTheTop) {
    struct Row {
        int tickInterval;
        std::optional<double> increment;
        std::vector<std::string> labels;
    };
    // The deepest side is 100, so labels may reach 120. Steps of 25 stop at 100 because 125 is too
    // high, while steps of 40 include 120 itself. An interval of 3 still yields steps of 25.
    for (const auto& row : std::vector<Row>{{4, std::nullopt, {"0", "25", "50", "75", "100"}},
                                            {3, std::nullopt, {"0", "25", "50", "75", "100"}},
                                            {4, 40, {"0", "40", "80", "120"}}}) {
        book->set({{10, 100}}, {{11, 40}});
        book->increment = row.increment;
        makeChart();
        chart->yAxis.tickInterval = row.tickInterval;
        chart->reloadData();
        EXPECT_EQ(yLabels(), row.labels);
        EXPECT_EQ(chart->yAxis.tickInterval, row.tickInterval) << "the stored axis keeps its value";
    }
}

TEST_F(CODepthChartTest, EndPriceLabelsAndASinglePoint) {
    book->set({}, {{11.005, 2}, {12.5, 2}});
    makeChart();
    std::vector<std::shared_ptr<platform::CATextLayer>> prices;
    for (const auto& t : texts())
        if (t->frame().width() == 100) prices.push_back(t);
    // With no bids there is only the ask end to label. The assertion stops the test before
    // prices[0] could be read from an empty list.
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0]->attributedString()->string(), "12.50");
    // The label's right edge meets the plot's: 329 - 100 = 229.
    EXPECT_EQ(prices[0]->frame().minX(), 375 - 46 - 100);
    EXPECT_EQ(prices[0]->alignmentMode(), platform::CATextLayerAlignmentMode::left);

    book->set({{10, 5}}, {});
    makeChart();
    // Calls the drawing step directly and relies on the line being the first sublayer of the
    // returned layer. With a single point the slot is the full 329 points, and a constant depth
    // gives a flat line.
    const auto area = chart->drawDepthChart(chart->bidItems, 0, chart->bidColor);
    const auto& line = static_cast<platform::CAShapeLayer&>(*area->sublayers()[0]);
    const auto box = line.path()->boundingBox();
    EXPECT_DOUBLE_EQ(box.width(), 375 - 46) << "one point spans its slot";
    EXPECT_DOUBLE_EQ(box.height(), 0);
}

TEST_F(CODepthChartTest, WithoutALabelColumnGridLinesStartWithATickAtZero) {
    book->set({{10, 1}}, {{11, 1}});
    makeChart();
    chart->showYAxisLabel = Swap::COYAxisShowPosition::none;
    chart->reloadData();
    EXPECT_EQ(chart->padding.left, 0);
    EXPECT_EQ(chart->padding.right, 0);
    bool tickAtZero = false;
    for (const auto& layer : chart->drawLayer()->sublayers())
        if (auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(layer))
            if (shape->path() && shape->path()->elements().size() == 4 &&
                shape->path()->elements()[0].points[0].x == 0 && shape->path()->elements()[1].points[0].x == 2)
                tickAtZero = true;
    EXPECT_TRUE(tickAtZero);
    EXPECT_TRUE(yLabels().empty());
}

TEST_F(CODepthChartTest, NightThemeCoversTheBackgroundWithAGradient) {
    for (const auto& [theme, gradient] : std::vector<std::pair<Keelbase::EXTheme, bool>>{
             {Keelbase::EXTheme::light(), false}, {Keelbase::EXTheme::dark(), true}}) {
        // The theme is switched before the chart is built, so the chart draws under the theme
        // being tested.
        theme.active();
        book->set({{10, 1}}, {{11, 1}});
        makeChart();
        bool found = false;
        for (const auto& layer : chart->drawLayer()->sublayers())
            found |= std::dynamic_pointer_cast<platform::CAGradientLayer>(layer) != nullptr;
        EXPECT_EQ(found, gradient);
    }
}

TEST_F(CODepthChartTest, PressPicksTheSlotUnderTheFingerLeftSlotOnABoundary) {
    book->set({{10, 1}, {9, 1}, {8, 1}}, {{11, 2}, {12, 2}});
    makeChart();
    struct Row {
        double x;
        COKDepthChartItemPtr expected;
    };
    const double s = slot();
    // Built after makeChart because the rows hold the chart's own item pointers. With slots of
    // 65.8, x 65.8 still belongs to the first and 66.3 to the second. Neighbouring rows expect
    // different items, so a press that changed nothing would fail.
    for (const auto& row : std::vector<Row>{{s, chart->bidItems[0]},
                                            {s + 0.5, chart->bidItems[1]},
                                            {2.5 * s, chart->bidItems[2]},
                                            {3.5 * s, chart->askItems[0]},
                                            {4.9 * s, chart->askItems[1]}}) {
        press({row.x, 150});
        EXPECT_EQ(chart->selectedItem(), row.expected) << row.x;
    }
    const auto before = chart->selectedItem();
    const auto point = chart->selectedPoint;
    // With five slots this is x 330, one point into the label column, and the earlier selection
    // must survive.
    press({5 * s + 1, 150});  // beyond the last slot
    EXPECT_EQ(chart->selectedItem(), before);
    EXPECT_EQ(chart->selectedPoint, point);
}

TEST_F(CODepthChartTest, SelectionStaysAfterReleaseUntilATapAndFollowsReloads) {
    book->set({{10, 1}, {9, 1}, {8, 1}}, {{11, 2}, {12, 2}});
    makeChart();
    tap({100, 150});
    EXPECT_FALSE(chart->showInfo) << "a tap never selects";
    press({3.5 * slot(), 150});
    ASSERT_TRUE(chart->showInfo);
    // A layer may still exist after it has been taken off the chart, so being on screen also
    // requires a superlayer.
    auto onScreen = [&] { return chart->selectedTagGraphslayer() && chart->selectedTagGraphslayer()->superlayer(); };
    EXPECT_TRUE(onScreen());
    EXPECT_TRUE(chart->selectedItemXLayer()->superlayer() && chart->selectedItemYLayer()->superlayer());
    EXPECT_DOUBLE_EQ(chart->selectedTagGraphslayer()->frame().midY(), chart->getLocalY(2));

    // Changing the shared item makes the first ask's depth 4 and the second's 6. The axis rescales
    // too, so the expected height is asked of the chart again after the reload.
    book->items[3]->amount = 4;  // the first ask grows
    chart->reloadData();
    EXPECT_TRUE(onScreen()) << "a reload redraws the selection";
    EXPECT_DOUBLE_EQ(chart->selectedTagGraphslayer()->frame().midY(), chart->getLocalY(4));
    EXPECT_DOUBLE_EQ(chart->selectedTagGraphslayer()->frame().midX(), 3.5 * slot());

    // The tap lands on a different slot from the selected one, showing that it clears the
    // selection instead of moving it.
    tap({100, 150});
    EXPECT_FALSE(chart->showInfo);
    EXPECT_FALSE(onScreen());
    chart->reloadData();
    EXPECT_FALSE(onScreen()) << "nothing drawn until the next press";
}

TEST_F(CODepthChartTest, GesturesNeedPanEnabled) {
    book->set({{10, 1}}, {{11, 1}});
    makeChart();
    chart->enablePan = false;
    // Tap stays enabled to show that it does not make up for the disabled pan flag.
    chart->enableTap = true;
    press({100, 150});
    EXPECT_FALSE(chart->showInfo);
}

TEST_F(CODepthChartTest, InfoBoxesStayOnScreen) {
    // The small third bid gives depths of 2.5, 1.5 and 0.5 from the front, putting one marker
    // close to the bottom of the plot.
    book->set({{10, 1}, {9, 1}, {8, 0.5}}, {{11, 2}, {12, 2}});
    makeChart();
    press({10, 150});
    EXPECT_EQ(chart->selectedItemXLayer()->frame().minX(), 0) << "a touch near the left edge";
    EXPECT_EQ(chart->selectedItemXLayer()->frame().minY(), 300 - 40);
    EXPECT_DOUBLE_EQ(chart->selectedItemYLayer()->frame().maxX(), 375) << "flush with the screen's right edge";
    press({4.9 * slot(), 150});  // the last ask, the deepest: its marker is at the top
    EXPECT_EQ(chart->selectedItemYLayer()->frame().minY(), 0);
    press({2.5 * slot(), 150});  // the last bid, 0.5 of 4: within 50 points of the bottom
    EXPECT_EQ(chart->selectedItemYLayer()->frame().minY(), 300 - 60);
    chart->showYAxisLabel = Swap::COYAxisShowPosition::left;  // the plot reaches the right edge
    chart->reloadData();
    // A fixed x is used because slot() measures from x 0, while the plot now begins after the left
    // label column.
    press({372, 150});
    EXPECT_DOUBLE_EQ(chart->selectedItemXLayer()->frame().maxX(), 375) << "a touch near the right edge";
}

TEST_F(CODepthChartTest, AHostTagViewReplacesTheRing) {
    book->set({{10, 1}}, {{11, 1}});
    book->tagView = platform::UIView::create({0, 0, 30, 20});
    makeChart();
    press({100, 150});
    const auto f = chart->selectedTagGraphslayer()->frame();
    EXPECT_EQ(f.size, (platform::CGSize{30, 20}));
    // The tag is centred on the touch, not on the slot: with two slots of 164.5 the first one's
    // centre would be 82.25.
    EXPECT_DOUBLE_EQ(f.midX(), 100);
    ASSERT_EQ(chart->selectedTagGraphslayer()->sublayers().size(), 1u);
    EXPECT_EQ(chart->selectedTagGraphslayer()->sublayers()[0], book->tagView->layer());
}

TEST_F(CODepthChartTest, RightLayoutDrawsAndSelectsReversedCopiesWithoutTouchingTheLists) {
    book->set({{10, 1}, {9, 1}, {8, 1}}, {{11, 2}, {12, 2}});
    makeChart(COKDepthChartOnDirection::right);
    // Copies of the pointer lists, so later comparisons catch a change of order as well as a
    // replaced item.
    const auto asks = chart->askItems, bids = chart->bidItems;
    press({slot() / 2, 150});
    EXPECT_EQ(chart->selectedItem(), asks[1]) << "the right layout draws the last ask first";
    // The checks sit inside the loop because reversing a list in place twice restores it, and a
    // check after an even number of passes would miss that.
    for (int pass = 0; pass < 3; ++pass) {
        chart->setNeedsLayout();
        chart->layoutIfNeeded();
        EXPECT_EQ(chart->askItems, asks);
        EXPECT_EQ(chart->bidItems, bids);
        EXPECT_EQ(chart->selectedItem(), asks[1]) << "every pass reads the same entry";
    }
    // The other end of the reversed order: the fifth slot holds the first bid.
    press({4.5 * slot(), 150});
    EXPECT_EQ(chart->selectedItem(), bids[0]);
}
