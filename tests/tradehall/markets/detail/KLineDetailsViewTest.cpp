/*
 * Covers the interval pickers, the chart panes and the indicator panel as separate views, without
 * a window or an exchange. The tests build a view at a fixed size, lay it out, drive its buttons
 * or handlers directly and then compare frames, selection marks and reported values. The stored
 * interval and indicator choices are shared state that views read when they are built, which is
 * why the fixture starts each test with a fresh store.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Value.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"
#include "tradehall/markets/detail/EXCurrentLine.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/markets/detail/EXScaleDropView.hpp"
#include "tradehall/markets/detail/KLineDetailsView.hpp"

using namespace Tradehall;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

class IntervalPickersTest : public ::testing::Test {
protected:
    void SetUp() override { detailtest::freshDetailStore("intervalpickers"); }
};

// A button without a title for that state reads as empty text, so a missing title shows up as a
// failed comparison.
std::string pickerTitle(const platform::UIButton& button, unsigned state = UIControlStateNormal) {
    return button.titleForState(state).value_or("");
}

}  // namespace

TEST_F(IntervalPickersTest, TheDetailChartsNowMarkerIsOursStyledAndBringsTheNewestBarsBack) {
    auto host = EXKLineView::create({0, 0, 375, 500});
    host->layoutIfNeeded();
    // The chart hands out its marker as a base type; the cast proves that the host installed its
    // own kind.
    auto marker = std::dynamic_pointer_cast<EXCurrentLine>(host->chartsView->nowLineView());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->superview(), host->chartsView);
    // The marker holds these two weakly, so they are locked once and kept alive for the checks
    // that follow.
    auto container = marker->containerView.lock();
    auto arrow = marker->arrowImageView.lock();
    ASSERT_TRUE(container && arrow && marker->valueLabel() && marker->actionButton());
    EXPECT_TRUE(testsupport::sameColor(container->layer()->borderColor(), klineColor("kline.viewbgIcon")));
    EXPECT_TRUE(testsupport::sameColor(marker->valueLabel()->textColor(), klineColor("kline.labelcolorMedium")));
    ASSERT_TRUE(arrow->image());
    EXPECT_FALSE(arrow->image()->isEmpty());

    // 200 bars closing from 100 to 299, so the newest close, used as the current value below, is
    // 299.
    host->replaceBars(detailtest::bars(6000, 200));
    auto& chart = *host->chartsView;
    chart.nowValue = host->kLineDatas.back().close;
    // Shifts the visible range towards older bars. The marker has a reason to show only while the
    // range ends before bar 200, hence the fatal check on the next line.
    chart.moveChart(40, true);
    ASSERT_LT(chart.rangeTo, 200);
    EXPECT_FALSE(marker->isHidden());
    EXPECT_EQ(marker->frame().width(), 375);
    EXPECT_FALSE(marker->valueLabel()->text().empty());
    marker->actionButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The range end is exclusive, so 200 means that the last bar, index 199, is visible again.
    EXPECT_EQ(chart.rangeTo, 200);
}

TEST_F(IntervalPickersTest, TheGridShowsEveryIntervalFourToARowWithTheTimeLineFirst) {
    // Has to be stored before the grid is created, as the grid takes its initial mark from it:
    // "1week" is entry 7.
    platform::Status ignored = XUserDefault::setObject(platform::Value("1week"), "ExKlineScaleKey");
    (void)ignored;
    auto grid = EXScaleDropView::create({0, 0, 10, 10});
    ASSERT_EQ(grid->scaleItems.size(), 9u);
    EXPECT_EQ(pickerTitle(*grid->scaleItems[0]), LanguageTools::getString("kline_Line"));
    EXPECT_EQ(pickerTitle(*grid->scaleItems[8]), LanguageTools::getString("kline_1month"));
    const auto last = grid->scaleItems[8]->frame();
    // Cells are 94 by 40, four to a row, whatever the frame passed to create. Entry 8 is row 2,
    // column 0, so it starts at (0, 80); entry 5 is row 1, column 1, so it starts at (94, 40).
    EXPECT_EQ(last, (platform::CGRect{0, 80, 94, 40})) << "three rows";
    EXPECT_EQ(grid->scaleItems[5]->frame().origin, (platform::CGPoint{94, 40}));
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(grid->scaleItems[i]->isSelected(), i == 7) << i;

    std::vector<std::string> reported;
    // What gets reported is the interval key and not the translated title on the button.
    grid->scaleDidChage = [&](const std::string& key) { reported.push_back(key); };
    grid->scaleItems[0]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    grid->scaleItems[6]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(reported, (std::vector<std::string>{"Line", "1day"}));
    // The mark follows the last tap, entry 6, and the stored week at entry 7 has lost it.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(grid->scaleItems[i]->isSelected(), i == 6) << i;
}

TEST_F(IntervalPickersTest, TheCompactBarPutsTheLongIntervalsIntoItsPanel) {
    auto bar = KLineTimeView::create({0, 0, 375, 41});
    bar->layoutIfNeeded();
    const std::vector<std::shared_ptr<platform::UIButton>> row{
        bar->minHourBtn(),  bar->oneMinBtn(), bar->fiveMinBtn(), bar->fifteenMinBtn(),
        bar->halfHourBtn(), bar->hourBtn(),   bar->moreBtn()};
    // The tag is what the bar publishes when a button is picked, so these numbers are part of its
    // contract. The button that opens the panel stands apart at 2000.
    const std::vector<int> tags{1000, 1001, 1002, 1003, 1004, 1005, 2000};
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->tag(), tags[i]);
        // Seven equal buttons share the width left after 20 points: 355 / 7, about 50.7. The
        // fraction is why the comparison is a floating-point one.
        EXPECT_DOUBLE_EQ(row[i]->frame().width(), (375.0 - 20) / 7);
        EXPECT_EQ(row[i]->isSelected(), i == 4) << "the half hour starts chosen";
    }
    EXPECT_EQ(pickerTitle(*bar->minHourBtn()), LanguageTools::getString("Line"));
    ASSERT_EQ(bar->panelButtons().size(), 3u);
    // Three times the bar's own height of 41, for three entries.
    EXPECT_EQ(bar->showView()->frame().height(), 123);
    EXPECT_TRUE(bar->showView()->isHidden());
    std::vector<std::string> panel;
    for (const auto& b : bar->panelButtons()) panel.push_back(pickerTitle(*b));
    EXPECT_EQ(panel, (std::vector<std::string>{LanguageTools::getString("1day"), LanguageTools::getString("1week"),
                                               LanguageTools::getString("1month")}));

    bar->clickBtn(*bar->moreBtn());
    EXPECT_FALSE(bar->showView()->isHidden());
    // The panel hangs below the bar, yet its entries take touches.
    const auto week = bar->panelButtons()[1];
    // Converts a point inside the week button to the bar's coordinates. Its y lies beyond the
    // bar's height of 41, where default hit testing would give up, so the bar has to look into its
    // open panel itself.
    const auto centre = week->convertPointToView({32, 20}, bar.get());
    ASSERT_GT(centre.y, 41);
    EXPECT_EQ(bar->hitTest(centre), week);

    bar->clickBtn(*week);
    EXPECT_TRUE(bar->showView()->isHidden());
    // The week is the second panel entry, and its tag carries on the numbering of the row: 1006
    // would be the day, 1007 the week.
    EXPECT_EQ(bar->subject.value(), 1007);
    EXPECT_TRUE(week->isSelected());
    EXPECT_TRUE(bar->moreBtn()->isSelected());
    // The opening button takes over the title of the picked entry, so the choice can still be read
    // once the panel has closed.
    EXPECT_EQ(pickerTitle(*bar->moreBtn(), UIControlStateSelected), LanguageTools::getString("1week"));
    EXPECT_FALSE(bar->halfHourBtn()->isSelected());
    EXPECT_EQ(bar->hitTest(centre), nullptr) << "a hidden panel takes nothing";

    // A pick in the row has to clear the mark that the panel's choice left on the opening button.
    bar->clickBtn(*bar->oneMinBtn());
    EXPECT_FALSE(bar->moreBtn()->isSelected());
    EXPECT_TRUE(bar->oneMinBtn()->isSelected());
}

TEST_F(IntervalPickersTest, TheDetailsPaneStacksTheBarOverAStillChartUnderItsCover) {
    auto pane = KLineDetailsView::create({0, 0, 375, 425});
    pane->layoutIfNeeded();
    EXPECT_EQ(pane->kLineTimeView()->frame(), (platform::CGRect{0, 0, 375, 41}));
    // The chart starts 10 points below the bar, at 41 + 10 = 51, and takes the remaining 425 - 51
    // = 374.
    EXPECT_EQ(pane->kLineView()->frame(), (platform::CGRect{0, 51, 375, 374}));
    EXPECT_FALSE(pane->kLineView()->isUserInteractionEnabled());
    EXPECT_EQ(pane->noDataLabel()->text(), LanguageTools::getString("refresh"));
    // Ten points of margin on both sides leave 375 - 20 = 355.
    EXPECT_EQ(pane->noDataLabel()->frame().origin.x, 10);
    EXPECT_EQ(pane->noDataLabel()->frame().width(), 355);

    std::vector<KlineChartData> records(3);
    // Three bars a minute apart; the index is widened before the multiplication so that the sum
    // stays in 64 bits.
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].time = 1700000000 + static_cast<std::int64_t>(i) * 60;
        records[i].openPrice = records[i].lowPrice = 10;
        records[i].closePrice = records[i].highPrice = 11;
        records[i].vol = 2;
    }
    pane->setRecords(records);
    EXPECT_EQ(pane->kLineView()->chartView()->plotCount, 3);
}

TEST_F(IntervalPickersTest, ThePlainPaneFormatsItsAxesItsOwnWay) {
    auto pane = KLineView::create({0, 0, 375, 374});
    pane->layoutIfNeeded();
    auto& chart = *pane->chartView();
    // Asked before any record is in, the pane must answer zero and not fail.
    EXPECT_EQ(pane->numberOfPointsInKLineChart(chart), 0);
    ASSERT_EQ(chart.sections.size(), 3u);
    EXPECT_EQ(chart.sections[2]->key, "analysis");
    EXPECT_TRUE(pane->waterImage()->isHidden());
    EXPECT_EQ(pane->subviews().back(), pane->chartView()) << "the chart lies over the watermark";

    struct Row {
        const char* section;
        double value;
        int decimal;
        const char* label;
    };
    // The label depends on the section's key and on its decimals. A volume of 2500 is shortened to
    // 2.50K, while 900 stays whole. With zero decimals one place still remains, and exactly 1000
    // is not shortened yet.
    for (const auto& row : {Row{"volume", 2500, 2, "2.50K"}, Row{"volume", 900, 2, "900.00"},
                            Row{"master", 1234.5, 0, "1234.5"}, Row{"volume", 1000, 0, "1000.0"}}) {
        Swap::COSection section;
        section.key = row.section;
        section.decimal = row.decimal;
        EXPECT_EQ(pane->kLineChartLabelOnYAxisForValue(chart, row.value, 0, section), row.label) << row.label;
        EXPECT_EQ(pane->kLineChartDecimalAt(chart, 0), 8);
    }

    // Three records of one day, then two of the next (local time of the run).
    const std::int64_t noon = 1700000000 - 1700000000 % 86400 + 12 * 3600;
    // The remainder of 1700000000 by 86400 is 80000, which puts the day's start at 1699920000 and
    // noon at 1699963200. Starting from the middle of the UTC day keeps the first three records
    // together on one local date.
    for (const std::int64_t t : {noon, noon + 60, noon + 120, noon + 86400, noon + 86460}) {
        KlineChartData record;
        record.time = t;
        pane->kLineDatas.push_back(record);
    }
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i) labels.push_back(pane->kLineChartLabelOnXAxisForIndex(chart, i).value_or(""));
    // Index 3 is left out because it is the first record of a new day and shows a date instead.
    // Index 0 has no earlier record to differ from and shows the clock.
    for (const int clock : {0, 1, 2, 4})
        EXPECT_NE(labels[static_cast<std::size_t>(clock)].find(':'), std::string::npos);
    EXPECT_NE(labels[3].find('-'), std::string::npos) << labels[3];
}

// The laid-out indicator panel: MA starts chosen, a tap on another button of
// a row reports it and moves the mark, a tap on the chosen one does nothing.
TEST_F(IntervalPickersTest, TheLaidOutIndicatorPanelKeepsOneChoicePerRowAndNeverSwitchesItOff) {
    auto panel = EXAlgorithmDropView::create();
    ASSERT_EQ(panel->masterMenus.size(), 2u);
    ASSERT_EQ(panel->assistantMenus.size(), 4u);
    ASSERT_TRUE(panel->masterHideBtn && panel->assistantHideBtn);
    EXPECT_EQ(panel->masterTitleLabel->text(), LanguageTools::getString("kline_action_main"));
    EXPECT_EQ(panel->assistantTitleLabel->text(), LanguageTools::getString("kline_action_assistant"));
    std::vector<std::string> titles;
    for (const auto& b : panel->masterMenus) titles.push_back(pickerTitle(*b));
    for (const auto& b : panel->assistantMenus) titles.push_back(pickerTitle(*b));
    // The order matters to callers, who pick buttons by index: 1 is BOLL in the upper row and KDJ
    // in the lower one.
    EXPECT_EQ(titles, (std::vector<std::string>{"MA", "BOLL", "MACD", "KDJ", "RSI", "WR"}));
    EXPECT_TRUE(panel->masterHideBtn->imageForState(UIControlStateNormal));
    EXPECT_TRUE(panel->masterHideBtn->imageForState(UIControlStateSelected));
    EXPECT_TRUE(panel->masterMenus[0]->isSelected());

    std::vector<int> masters, assistants;
    // Both callbacks store the enum's number, so the lists below can be compared with plain
    // integers.
    panel->masterTypeChange = [&](MasterAlgorithmType t) { masters.push_back(static_cast<int>(t)); };
    panel->assistantTypeChange = [&](AssistantAlgorithmType t) { assistants.push_back(static_cast<int>(t)); };
    panel->algorithmTapped(*panel->masterMenus[0]);
    EXPECT_TRUE(masters.empty()) << "the chosen overlay is not reported again";
    EXPECT_TRUE(panel->masterMenus[0]->isSelected()) << "nor switched off";
    panel->algorithmTapped(*panel->masterMenus[1]);
    EXPECT_EQ(masters, std::vector<int>{2});
    EXPECT_FALSE(panel->masterMenus[0]->isSelected());
    EXPECT_TRUE(panel->masterMenus[1]->isSelected());

    // WR is reported as 4, then KDJ as 2. The second tap on KDJ adds nothing, which is why two
    // numbers come from three taps.
    panel->algorithmTapped(*panel->assistantMenus[3]);
    panel->algorithmTapped(*panel->assistantMenus[1]);
    panel->algorithmTapped(*panel->assistantMenus[1]);
    EXPECT_EQ(assistants, (std::vector<int>{4, 2}));
    for (std::size_t i = 0; i < panel->assistantMenus.size(); ++i)
        EXPECT_EQ(panel->assistantMenus[i]->isSelected(), i == 1) << i;
    EXPECT_TRUE(panel->masterMenus[1]->isSelected()) << "the rows keep their own marks";
}
