/*
 * Checks the parts below and over a contract chart: the order book and deal rows, the interval and
 * indicator panels, the depth view and the tab header. Depth points pass through
 * EXSContractDepthBook, which turns them into rows of text with running totals, and a row cell
 * then draws each total as a bar by its share of the side. Panels take their state through update
 * calls and report taps through callbacks, so the tests watch both directions. Most views are made
 * without a window and their handlers are called directly. The bundle path and the stored settings
 * are shared by the whole process and are set where a test depends on them.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <tuple>

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/marketdetail/EXSKlineDropMenus.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/marketdetail/EXSTransactionRows.hpp"
#include "swap/models/EXCOStreamRecords.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using Swap::COKDepthChartItem;
using Swap::COKDepthChartItemType;

class ContractDetailParts : public testing::Test {
protected:
    // The resource path is set before the language is loaded, so that the titles compared below
    // can be found in the test resources.
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
    }
    // The path is shared by the process, so it is cleared for the tests that follow.
    void TearDown() override { platform::Bundle::setMainPath({}); }
};

COKDepthChartItem depthPoint(double value, double amount, COKDepthChartItemType type) {
    COKDepthChartItem point;
    point.value = value;
    point.amount = amount;
    point.type = type;
    return point;
}

// A bar is its running total divided by the side's total, times half the width less 20. For 1 of 4
// on a 375-point screen that is 355 / 2 / 4 = 44.375 points. An empty or zero total gives no bar
// instead of a division by zero.
TEST_F(ContractDetailParts, DepthRowBarsGrowFromTheCentreByTheirShareOfTheSide) {
    const double w = Keelbase::Device_W();
    Swap::EXSTransactionDepthTC row(platform::UITableViewCellStyle::defaultStyle, "row");
    struct Case {
        const char* length;
        const char* total;
        double width;
    };
    for (const Case c : {Case{"5", "5", (w - 20) / 2}, Case{"1", "4", (w - 20) / 8}, Case{"3", "", 0},
                         Case{"3", "0", 0}, Case{"", "2", 0}}) {
        SCOPED_TRACE(std::string(c.length) + "/" + c.total);
        Swap::EXSTransactionDepthEntity entity;
        entity.buys = "1.5";
        entity.buysNum = "2";
        entity.buyslength = c.length;
        entity.askslength = c.length;
        // The same row is filled again for each case, as a reused table cell would be, so a bar
        // left from the case before would fail the width check.
        row.setCell(entity, 0, c.total, c.total, true);
        EXPECT_DOUBLE_EQ(row.buyLayer->frame().width(), c.width);
        // The inner edge stays fixed one point from the centre even when the bar has no width;
        // only the outer edge moves.
        EXPECT_DOUBLE_EQ(row.buyLayer->frame().maxX(), w / 2 - 1);
        EXPECT_DOUBLE_EQ(row.sellLayer->frame().minX(), w / 2 + 1);
        EXPECT_DOUBLE_EQ(row.sellLayer->frame().width(), c.width);
        EXPECT_EQ(row.buyPriceLabel->text(), "1.5");
    }
    // A whole side starts 9 points from the left on a 375-point screen.
    if (w == 375) {
        Swap::EXSTransactionDepthEntity whole;
        whole.buyslength = "7";
        // The fourth argument is the bids' total. With 7 of 7 the bar is 177.5 wide and ends at
        // 186.5, so it starts at 9.
        row.setCell(whole, 0, "", "7", true);
        EXPECT_DOUBLE_EQ(row.buyLayer->frame().minX(), 9);
    }
}

TEST_F(ContractDetailParts, DealRowsCutTheirNumbersAndColourThePriceBySide) {
    Swap::EXSTransactionDetailsTC row(platform::UITableViewCellStyle::defaultStyle, "deal");
    EXPECT_EQ(row.timeLabel->text(), "--");
    EXPECT_EQ(row.numLabel->text(), "--");
    EXPECT_EQ(row.priceLabel->text(), "--");
    struct Case {
        const char* side;
        const char* price;
        const char* vol;
        const char* shownPrice;
        const char* shownVol;
        bool rise;
    };
    // Numbers are cut, not rounded: 2.999 shows as 2.99 and 0.123456 as 0.1234. Only the exact
    // text BUY counts as a rise, so a lower-case buy takes the fall colour.
    for (const Case c :
         {Case{"BUY", "1", "0.123456", "1.00", "0.1234", true}, Case{"SELL", "2.999", "5", "2.99", "5.0000", false},
          Case{"buy", "3", "1", "3.00", "1.0000", false}}) {
        SCOPED_TRACE(c.side);
        Swap::EXCOTickDataItem deal;
        deal.time = "12:00:01";
        deal.side = c.side;
        deal.price = c.price;
        deal.vol = c.vol;
        // The volume's decimals come before the price's: 4 here for the amount and 2 for the
        // price.
        row.setCellWithEntity(&deal, 4, 2, true);
        EXPECT_EQ(row.timeLabel->text(), "12:00:01");
        EXPECT_EQ(row.priceLabel->text(), c.shownPrice);
        EXPECT_EQ(row.numLabel->text(), c.shownVol);
        const auto& want = c.rise ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down();
        EXPECT_TRUE(row.priceLabel->textColor()->isEqual(*want));
    }
    // A row without a deal must drop the texts and the trend colour of the deal it showed before.
    row.setCellWithEntity(nullptr, 4, 2, true);
    EXPECT_EQ(row.priceLabel->text(), "--");
    EXPECT_TRUE(row.priceLabel->textColor()->isEqual(*Keelbase::ThemekLine::labcolorMedium()));
}

TEST_F(ContractDetailParts, TheBookTakesTwentyLevelsASideBestFirstWithRunningTotals) {
    // 3 asks, then 25 bids, each side best first as the exchange sends them.
    std::vector<COKDepthChartItem> points;
    for (int i = 0; i < 3; ++i) points.push_back(depthPoint(101 + i, 1.5, COKDepthChartItemType::ask));
    for (int i = 0; i < 25; ++i) points.push_back(depthPoint(99 - i, 0.25, COKDepthChartItemType::bid));
    Swap::EXSContractDepthBook book;
    // The points come as one list, and their type decides the side. The maximum is handed in and
    // kept as it is, not worked out from the points.
    book.handleDepth(points, 37.5F, 2, 4);
    ASSERT_EQ(book.rows.size(), 20u);
    EXPECT_FLOAT_EQ(book.max, 37.5F);
    EXPECT_EQ(book.rows[0].buys, "99.00");
    EXPECT_EQ(book.rows[19].buys, "80.00");
    EXPECT_EQ(book.rows[0].buysNum, "0.2500");
    // The total at a level includes the levels before it: 20 bids of 0.25 make 5. The five bids
    // past the twentieth are left out, or the total would be 6.25.
    EXPECT_EQ(book.rows[19].buyslength, "5");
    EXPECT_EQ(book.buysAlllength, "5");
    EXPECT_EQ(book.rows[0].asks, "101.00");
    EXPECT_EQ(book.rows[2].askslength, "4.5");
    EXPECT_EQ(book.asksAlllength, "4.5");
    // The asks end after three levels, and the rest of the twenty rows show dashes on that side
    // while the bids go on.
    EXPECT_EQ(book.rows[3].asks, "--");
    EXPECT_EQ(book.rows[19].asksNum, "--");
    // The next frame starts the totals again.
    book.handleDepth({depthPoint(1, 2, COKDepthChartItemType::ask)}, 2, 2, 4);
    // Adding to the earlier 4.5 would give 6.5 here. The bids, absent from this frame, go back to
    // a total of 0 and to dashes.
    EXPECT_EQ(book.asksAlllength, "2");
    EXPECT_EQ(book.buysAlllength, "0");
    EXPECT_EQ(book.rows[0].buys, "--");
}

// A book kept across frames shows what a book made for that frame alone shows.
TEST_F(ContractDetailParts, AHeldBookShowsWhatAFreshBookShowsFrameAfterFrame) {
    // Builds asks and bids whose amounts differ from level to level, so a row left over or moved
    // by one place is noticed. The level at changedAt gets another amount on both sides; -1
    // changes none, because i never takes that value.
    const auto frame = [](int asks, int bids, double step, int changedAt) {
        std::vector<COKDepthChartItem> points;
        for (int i = 0; i < asks; ++i)
            points.push_back(
                depthPoint(101 + i * step, i == changedAt ? 9.125 : 1.5 + i * 0.01, COKDepthChartItemType::ask));
        for (int i = 0; i < bids; ++i)
            points.push_back(
                depthPoint(75 + i * step, i == changedAt ? 0.3 : 0.25 + i * 0.001, COKDepthChartItemType::bid));
        return points;
    };
    struct Step {
        std::vector<COKDepthChartItem> points;
        int priceDecimals, volumeDecimals;
        bool reload;
    };
    // The order matters, since each frame meets the rows left by the one before. The steps cover
    // an unchanged frame, a single changed level, a shrinking and a growing book, and the same
    // points with other decimals, where the texts must change though the values do not.
    const std::vector<Step> steps = {
        {frame(25, 25, 0.5, -1), 2, 4, false},
        {frame(25, 25, 0.5, -1), 2, 4, false},   // the same again
        {frame(25, 25, 0.5, 7), 2, 4, false},    // one level in the middle
        {frame(25, 25, 0.5, 0), 2, 4, false},    // the best level
        {frame(5, 3, 0.5, -1), 2, 4, false},     // fewer levels
        {frame(30, 22, 0.5, -1), 2, 4, false},   // more again
        {frame(30, 22, 0.5, -1), 1, 2, false},   // other decimals
        {frame(30, 22, 0.25, -1), 1, 2, false},  // other prices
        {{}, 1, 2, false},                       // an empty frame
        {frame(30, 22, 0.25, -1), 1, 2, true},   // a switched contract
    };
    Swap::EXSContractDepthBook held;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const auto& step = steps[n];
        // A switched contract drops the kept rows before its first frame is handled.
        if (step.reload) held.reloadRows();
        held.handleDepth(step.points, 3, step.priceDecimals, step.volumeDecimals);
        // Made anew at each step, so it has nothing to carry over and gives the expected texts.
        Swap::EXSContractDepthBook fresh;
        fresh.handleDepth(step.points, 3, step.priceDecimals, step.volumeDecimals);
        SCOPED_TRACE("step " + std::to_string(n));
        EXPECT_EQ(held.asksAlllength, fresh.asksAlllength);
        EXPECT_EQ(held.buysAlllength, fresh.buysAlllength);
        // Runs over all kRows rows, also after the empty frame, so a book has to keep its full
        // count of rows even with no levels.
        for (std::size_t i = 0; i < Swap::EXSContractDepthBook::kRows; ++i) {
            const auto& a = held.rows[i];
            const auto& b = fresh.rows[i];
            // Ties the six texts of a row together, so one comparison covers both sides.
            EXPECT_EQ(std::tie(a.asks, a.asksNum, a.askslength, a.buys, a.buysNum, a.buyslength),
                      std::tie(b.asks, b.asksNum, b.askslength, b.buys, b.buysNum, b.buyslength))
                << "row " << i;
        }
    }
}

// Book values read by the short path come out as the full reading gives them.
TEST_F(ContractDetailParts, BookValuesReadAsTheFullReadingReadsThem) {
    // The list mixes plain decimals with long digit runs, leading zeros, a bare point, an
    // exponent, trailing letters and empty text. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so the short path must round it just as the full reading does.
    for (const char* text : {"27000.50", "0.1", "0.0001", "123456789012345", "12345678.9012345", "1234567890123456",
                             "0.30000000000000004", "26999.5", "007.25", "5.", ".5", "1e3", "1.5abc", "", "-2.5",
                             "9007199254740993", "0.000000000000001", "999999999999999.9"}) {
        double want = 0;
        const std::string s(text);
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), want);
        // from_chars reads a leading number and stops at the rest, so "1.5abc" gives 1.5. The
        // empty text has no number to read, and there the expected value comes from handleDouble.
        if (ec != std::errc() || ptr == s.data()) want = Keelbase::NumberHandler::handleDouble(platform::Value(s));
        // Compared for exact equality, because a difference in the last bit could change a digit
        // once the number is cut to its decimals.
        EXPECT_EQ(Swap::exsDepthNumber(platform::Value(s)), want) << text;
    }
}

// All 15 new deals are kept and the first 5 earlier ones fill the list up to 20, so old5 to old9
// drop off. The order within each list stays as it was.
TEST_F(ContractDetailParts, NewDealsGoFirstAndTheListKeepsTwenty) {
    std::vector<Swap::EXCOTickDataItem> earlier(10), fresh(15);
    for (int i = 0; i < 10; ++i) earlier[i].price = "old" + std::to_string(i);
    for (int i = 0; i < 15; ++i) fresh[i].price = "new" + std::to_string(i);
    const auto merged = Swap::exsMergeDeals(fresh, earlier);
    ASSERT_EQ(merged.size(), 20u);
    EXPECT_EQ(merged[0].price, "new0");
    EXPECT_EQ(merged[14].price, "new14");
    EXPECT_EQ(merged[15].price, "old0");
    EXPECT_EQ(merged[19].price, "old4");
}

TEST_F(ContractDetailParts, TheIntervalPanelListsTheOtherSixInOneRow) {
    // The panel offers the intervals that have no quick button on the strip, in this fixed order;
    // the item indexes below follow it.
    const auto keys = Swap::exsOtherKlineScales();
    EXPECT_EQ(keys, (std::vector<std::string>{"Line", "1min", "5min", "30min", "1week", "1month"}));
    EXPECT_DOUBLE_EQ(Swap::EXSKlineScaleDropMenu::getHeight(), 54);
    auto menu = Swap::EXSKlineScaleDropMenu::create({0, 0, Keelbase::Device_W(), 54});
    ASSERT_EQ(menu->scaleItems.size(), 6u);
    EXPECT_TRUE(menu->scaleBtn);
    // Turns the panel into its contract form: the extra scaleBtn goes away, and the six items must
    // neither vanish nor be added twice.
    menu->uploadSwap();
    EXPECT_FALSE(menu->scaleBtn);
    ASSERT_EQ(menu->scaleItems.size(), 6u);
    // The fixed numbers hold only for a 375-point screen, where the last item runs from 310 to
    // 359.
    if (Keelbase::Device_W() == 375) {
        EXPECT_DOUBLE_EQ(menu->scaleItems[0]->frame().width(), 49);
        EXPECT_DOUBLE_EQ(menu->scaleItems[5]->frame().minX(), 310);
    }
    EXPECT_EQ(menu->scaleItems[0]->titleForState(platform::UIControlStateNormal),
              Swap::EXLanguageTools::getString("cp_extra_text40"));
    EXPECT_EQ(menu->scaleItems[4]->titleForState(platform::UIControlStateNormal),
              Swap::EXLanguageTools::getString("cp_extra_text48"));
    std::vector<std::string> reported;
    menu->scaleDidChange = [&](platform::UIButton&, const std::string& key) { reported.push_back(key); };
    // The handler is called directly with the button, which stands for a tap. The key reported is
    // the interval's own key, not the title on the button.
    menu->scaleBtnDidTap(*menu->scaleItems[0]);
    menu->scaleBtnDidTap(*menu->scaleItems[3]);
    EXPECT_EQ(reported, (std::vector<std::string>{"Line", "30min"}));
    EXPECT_TRUE(menu->scaleItems[3]->isSelected());
    // The second choice must clear the first, so that one item at most is marked.
    EXPECT_FALSE(menu->scaleItems[0]->isSelected());

    menu->updateScale("Line");
    EXPECT_TRUE(menu->scaleItems[0]->isSelected());
    EXPECT_FALSE(menu->scaleItems[3]->isSelected());
    // updateScale also accepts the title of an interval, so the mark can follow either the stored
    // key or the text shown on the strip.
    menu->updateScale(Swap::swapKlineIntervalTitle("1week"));
    EXPECT_TRUE(menu->scaleItems[4]->isSelected());
    EXPECT_FALSE(menu->scaleItems[0]->isSelected());
    // An empty key matches no item and clears the row, as is needed when the current interval has
    // a quick button.
    menu->updateScale("");
    for (const auto& item : menu->scaleItems) EXPECT_FALSE(item->isSelected());
}

TEST_F(ContractDetailParts, TheIndicatorPanelReportsOneChoiceARowAndHidesOnASecondTap) {
    auto menu = Swap::EXSKlineIndexDropMenu::create({0, 0, 375, 185});
    std::vector<Swap::EXSMasterAlgorithmType> masters;
    std::vector<Swap::EXSAssistantAlgorithmType> assistants;
    menu->masterTypeChange = [&](Swap::EXSMasterAlgorithmType t) { masters.push_back(t); };
    menu->assistantTypeChange = [&](Swap::EXSAssistantAlgorithmType t) { assistants.push_back(t); };
    // Sets the marks from the chart's current state without reporting a choice; a report here
    // would send the chart its own state back.
    menu->updateMasterType(Swap::EXSMasterAlgorithmType::MA, Swap::EXSAssistantAlgorithmType::KDJ);
    EXPECT_TRUE(menu->masterMenus[0]->isSelected());
    EXPECT_TRUE(menu->assistantMenus[1]->isSelected());
    EXPECT_TRUE(masters.empty());
    menu->mainAlgorithmAction(*menu->masterMenus[1]);
    EXPECT_FALSE(menu->masterMenus[0]->isSelected());
    EXPECT_TRUE(menu->masterMenus[1]->isSelected());
    // KDJ is already marked, so this tap turns it off and reports Hides instead of KDJ.
    menu->assistantAlgorithmAction(*menu->assistantMenus[1]);
    EXPECT_FALSE(menu->assistantMenus[1]->isSelected());
    // Exactly one report from each row: the update before the taps added none, and a tap in one
    // row does not report for the other.
    EXPECT_EQ(masters, std::vector<Swap::EXSMasterAlgorithmType>{Swap::EXSMasterAlgorithmType::BOLL});
    EXPECT_EQ(assistants, std::vector<Swap::EXSAssistantAlgorithmType>{Swap::EXSAssistantAlgorithmType::Hides});
    // Hides and none both leave the panel without a mark.
    menu->updateMasterType(Swap::EXSMasterAlgorithmType::Hides, Swap::EXSAssistantAlgorithmType::none);
    for (const auto& b : menu->masterMenus) EXPECT_FALSE(b->isSelected());
    for (const auto& b : menu->assistantMenus) EXPECT_FALSE(b->isSelected());
}

TEST_F(ContractDetailParts, TheOrderSwitchShowsInTheContractPanelAndKeepsItsStateStored) {
    // The switch starts from the stored setting, so a choice left by another test has to be
    // cleared first.
    platform::UserDefaults::resetStandard();
    auto menu = Swap::EXSKlineIndexDropMenu::create({0, 0, 375, 185});
    // The order switch belongs to contracts only and stays hidden until updateSwapLoad.
    EXPECT_TRUE(menu->footer->isHidden());
    menu->updateSwapLoad();
    EXPECT_FALSE(menu->footer->isHidden());
    EXPECT_EQ(menu->footer->titleLabel->text(), Swap::EXLanguageTools::getString("cp_contract_order_display"));
    // Makes sure that a real text was found, in case a lookup that fails hands back the key
    // itself.
    EXPECT_NE(menu->footer->titleLabel->text(), "cp_contract_order_display");
    ASSERT_FALSE(menu->footer->imageIV->isSelected()) << "on with nothing stored";
    std::vector<bool> told;
    menu->footer->showBSblock = [&](bool show) { told.push_back(show); };
    // One click does three things: it flips the mark, stores the new state and tells the callback.
    menu->footer->click();
    EXPECT_TRUE(menu->footer->imageIV->isSelected());
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(Swap::kSwapKlineHistoryShowKey));
    // A panel made later starts from the stored choice.
    EXPECT_TRUE(Swap::EXSKlineIndexDropMenu::create({0, 0, 375, 185})->footer->imageIV->isSelected());
    menu->footer->click();
    EXPECT_FALSE(platform::UserDefaults::standard().boolean(Swap::kSwapKlineHistoryShowKey));
    // The callback gets the state after the click, so turning the switch on and off again gives
    // true, then false.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(ContractDetailParts, DepthAxisStepKeepsOneDigitAndNeverReachesZero) {
    struct Case {
        float max;
        double step;
    };
    // The expected steps are a fifth of the maximum kept to its first digit: 1234 / 5 = 246.8
    // becomes 200, and 40 / 5 stays 8. For 2 the fifth is 0.4 and for 0 it is 0; both are held at
    // 1, since an axis cannot advance by a step of zero.
    for (const Case c : {Case{1234, 200}, Case{40, 8}, Case{2, 1}, Case{0, 1}, Case{100000, 20000}}) {
        SCOPED_TRACE(c.max);
        EXPECT_DOUBLE_EQ(Swap::exsDepthYAxisIncrement(c.max), c.step);
    }
    auto depth = Swap::EXNEWKlineDepthView::create({0, 0, 375, 429});
    Swap::EXSCoinMapEntity entity;
    entity.price = "";
    depth->updatedepthData({depthPoint(1.5, 2, COKDepthChartItemType::ask)}, 2, "0.123456", entity, true);
    // An empty precision falls back to 4 decimals, and the price is cut to them: 0.123456 shows as
    // 0.1234.
    EXPECT_EQ(depth->priceDecimals(), 4);
    EXPECT_EQ(depth->priceLabel->text(), "0.1234");
    // A precision sent that is no whole count draws no price at all.
    entity.price = "2.5";
    depth->updatedepthData({depthPoint(1.5, 2, COKDepthChartItemType::ask)}, 2, "0.123456", entity, true);
    EXPECT_EQ(depth->priceLabel->text(), "--");
    // The price is dashed out, but the depth point itself is still handed to the chart.
    EXPECT_EQ(depth->numberOfPointsInDepthChart(*depth->depthView), 1);
}

TEST_F(ContractDetailParts, TheTabHeaderReportsOnlyAnotherTab) {
    auto header = Swap::EXSContractMarketDetailSectionHeader::create({0, 0, 375, 43});
    std::vector<Swap::EXSTransactionDetailsType> reported;
    header->headerActionCallback = [&](Swap::EXSTransactionDetailsType t) { reported.push_back(t); };
    // The header starts on tab 0, so choosing it first reports nothing, and neither does choosing
    // tab 1 twice in a row. Four selections therefore give two reports.
    header->didSelectedItemAt(0);
    header->didSelectedItemAt(1);
    header->didSelectedItemAt(1);
    header->didSelectedItemAt(0);
    EXPECT_EQ(reported, (std::vector<Swap::EXSTransactionDetailsType>{Swap::EXSTransactionDetailsType::deal,
                                                                      Swap::EXSTransactionDetailsType::depth}));
}

}  // namespace
