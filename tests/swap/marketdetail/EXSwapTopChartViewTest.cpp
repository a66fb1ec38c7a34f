/*
 * Calls the compact chart's data-source methods directly and checks what they answer for its plain
 * bars, axis labels and decimal counts. The chart asks the view for these while it reloads, so the
 * bars are put in place before reloadData and the drawn count is compared afterwards.
 */
#include "swap/marketdetail/EXSwapTopChartView.hpp"

#include <gtest/gtest.h>

#include "swap/chart/COSection.hpp"
#include "tests/swap/marketdetail/ContractDetailTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using namespace Swap;

class CompactContractChartTest : public swapui::SwapUIFixture {};

TEST_F(CompactContractChartTest, AnswersTheChartFromItsPlainBars) {
    auto view = EXSwapTopChartView::create({0, 0, 375, 300});
    auto& chart = *view->chartsView;
    EXPECT_EQ(view->numberOfPointsInKLineChart(chart), 0);
    window->rootViewController()->view()->addSubview(view);
    window->layoutIfNeeded();
    chart.reloadData(COChartViewScrollPosition::end, true);
    EXPECT_TRUE(chart.datas.empty()) << "no bars draw an empty plot";

    // The bars start at the given second and lie a minute apart, so index 1 is at 1,700,000,060.
    view->kLineDatas = codetailtest::bars(1'700'000'000, 3);
    view->kLineDatas[1].ds = "12/19 10:01";
    const auto point = view->kLineChartValueForPointAtIndex(chart, 1);
    EXPECT_EQ(point->openPrice, 100);
    EXPECT_EQ(point->closePrice, 101);
    EXPECT_EQ(point->highPrice, 102);
    EXPECT_EQ(point->lowPrice, 99);
    EXPECT_EQ(point->vol, 5);
    EXPECT_EQ(point->time, 1'700'000'060);
    EXPECT_EQ(view->kLineChartLabelOnXAxisForIndex(chart, 1), std::optional<std::string>("12/19 10:01"));
    chart.reloadData(COChartViewScrollPosition::end, true);
    EXPECT_EQ(chart.datas.size(), 3u);
}

TEST_F(CompactContractChartTest, AxisLabelsShortenOnlyAboveAThousandAndBadPrecisionsTakeEight) {
    auto view = EXSwapTopChartView::create({0, 0, 375, 300});
    auto& chart = *view->chartsView;
    auto volume = COSection::create();
    volume->key = "volume";
    auto price = COSection::create();
    price->key = "master";
    view->volumeDecimal = "2";
    view->priceDecimal = "1";
    struct Row {
        COSectionPtr section;
        double value;
        const char* label;
    };
    // The bound is strict: a volume of exactly 1000 keeps its two decimals, while 1500 becomes
    // 1.50K. The price section takes its own count of one decimal, so 12.34 reads 12.3.
    const Row rows[] = {{volume, 1000, "1000.00"}, {volume, 1500, "1.50K"}, {price, 12.34, "12.3"}};
    for (const auto& row : rows)
        EXPECT_EQ(view->kLineChartLabelOnYAxisForValue(chart, row.value, 0, *row.section), row.label) << row.label;
    // Index 0 answers with the price decimals and index 1 with the volume decimals; text that is
    // no whole number gives 8 for both kinds.
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 0), 1);
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 1), 2);
    for (const char* bad : {"", "x", "2.5"}) {
        view->priceDecimal = bad;
        view->volumeDecimal = bad;
        EXPECT_EQ(view->kLineChartDecimalAt(chart, 0), 8) << '"' << bad << '"';
        EXPECT_EQ(view->kLineChartDecimalAt(chart, 2), 8) << '"' << bad << '"';
    }
}

}  // namespace
