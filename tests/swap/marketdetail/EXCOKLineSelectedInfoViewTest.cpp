/*
 * Fills the box that describes one candle bar and checks its texts and colours. updateItems takes
 * a bar and the number of price decimals, and works out the change and its rate from the open and
 * close. The tests read titles and contents by row index, where 5 is the change and 6 the rate.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/marketdetail/EXCOKLineSelectedInfoView.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using testsupport::sameColor;

namespace {

class SelectedBarBoxTest : public swapui::SwapUIFixture {};

enum class BoxTrend { rise, fall, flat };

// The colour a trend should have; flat leaves the switch and gets the neutral label colour.
std::shared_ptr<platform::UIColor> boxTrendColor(BoxTrend trend) {
    switch (trend) {
        case BoxTrend::rise:
            return Keelbase::ThemekLine::up();
        case BoxTrend::fall:
            return Keelbase::ThemekLine::down();
        case BoxTrend::flat:
            break;
    }
    return Keelbase::ThemeLabel::colorMedium();
}

}  // namespace

TEST_F(SelectedBarBoxTest, ChangeRowsCarryTheSignAndTrendColour) {
    struct Row {
        double open, close;
        const char* change;
        const char* rate;
        BoxTrend trend;
    };
    // The rate is cut and not rounded: (0.1 - 0.3) / 0.3 is -66.666 per cent and shows as -66.66%.
    const Row rows[] = {
        {100, 95, "-5.00", "-5.00%", BoxTrend::fall},
        {100, 105, "+5.00", "+5.00%", BoxTrend::rise},
        {100, 100, "0.00", "0.00%", BoxTrend::flat},
        {0.3, 0.1, "-0.20", "-66.66%", BoxTrend::fall},
        // A bar that opened at 0 has no rate to show.
        {0, 105, "+105.00", "--", BoxTrend::rise},
    };
    // One box serves all rows, so each update must also replace the colour left by the bar before.
    auto box = EXCOKLineSelectedInfoView::create({0, 0, 120, 134});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        COChartItem item;
        item.time = 1700000000;
        item.openPrice = row.open;
        item.closePrice = row.close;
        item.highPrice = 110;
        item.lowPrice = 90;
        item.vol = 12;
        box->updateItems(item, "2", "2", nullptr);
        EXPECT_EQ(box->contents[5]->text(), row.change);
        EXPECT_EQ(box->contents[6]->text(), row.rate);
        EXPECT_TRUE(sameColor(box->contents[5]->textColor(), boxTrendColor(row.trend)));
        // A rate of "--" has no direction and stays neutral, though the change beside it still has
        // the rising colour.
        const auto rateTrend = row.open == 0 ? BoxTrend::flat : row.trend;
        EXPECT_TRUE(sameColor(box->contents[6]->textColor(), boxTrendColor(rateTrend)));
    }
}

TEST_F(SelectedBarBoxTest, RowsShowTitlesPricesAndTime) {
    auto box = EXCOKLineSelectedInfoView::create({0, 0, 120, 134});
    COChartItem item;
    item.time = 1700000000;
    item.openPrice = 1.5;
    item.highPrice = 2;
    item.lowPrice = 1;
    item.closePrice = 1.25;
    box->updateItems(item, "3", "", nullptr);
    const std::vector<std::string> titles = {"Time", "Open", "High", "Low", "Close", "Change", "Change %", "Volume"};
    for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(box->titles[i]->text(), titles[i]);
    EXPECT_EQ(box->contents[1]->text(), "1.500");
    EXPECT_EQ(box->contents[2]->text(), "2.000");
    EXPECT_EQ(box->contents[4]->text(), "1.250");
    EXPECT_FALSE(box->contents[0]->text().empty());
    // Checking the length alone keeps the result the same in every time zone.
    EXPECT_EQ(box->contents[0]->text().size(), std::string("23-11-14 22:13").size());
}
