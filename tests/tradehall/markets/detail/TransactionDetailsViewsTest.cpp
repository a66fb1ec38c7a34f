/*
 * Builds the market detail screen's views directly, without a screen around them, and checks their
 * frames, texts, colours and callbacks. Views whose geometry is checked are created with a fixed
 * frame and laid out first, because child frames are read straight afterwards. Taps are imitated
 * by sending the control event or calling the tap handler, and a callback that fills a vector
 * shows what was reported and in which order. Expected colours and texts are looked up by key
 * through klineColor and LanguageTools, so the checks hold for whichever theme and language are
 * loaded.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXMarketDetailSectionHeader.hpp"
#include "tradehall/markets/detail/KLineDepthView.hpp"
#include "tradehall/markets/detail/TransactionDetailsHeadV.hpp"

using namespace Tradehall;
using platform::UIControlStateNormal;

namespace {

class TransactionViewsTest : public ::testing::Test {
protected:
    void SetUp() override { detailtest::freshDetailStore("transactionviews"); }
};

}  // namespace

TEST_F(TransactionViewsTest, TheSwitchSelectsTheTappedTabAndReportsItsTag) {
    auto header = TransactionDetailsHeadV::create({0, 0, 375, 900});
    header->layoutIfNeeded();
    // The parts stack downwards: the chart starts at 142, the height the price row is given in the
    // tests below, and ends at 142 + 425 = 567. The depth chart follows after a gap of 20, at 587,
    // inset 10 on both sides, so its width is 375 - 20 = 355.
    EXPECT_EQ(header->kLineDetailsV()->frame(), (platform::CGRect{0, 142, 375, 425}));
    EXPECT_EQ(header->kLineDepthView()->frame(), (platform::CGRect{10, 587, 355, 210}));
    EXPECT_TRUE(header->depthBtn()->isSelected());
    // Selection shows in two places that must change together, the button's selected state and its
    // line. A switch that updated only one would leave two tabs looking active.
    EXPECT_TRUE(header->dealBtn()->lineV()->isHidden());
    EXPECT_EQ(header->depthBtn()->titleForState(UIControlStateNormal), LanguageTools::getString("depth"));

    std::vector<int> reported;
    header->clickSwitchBtnBlock = [&](int tag) { reported.push_back(tag); };
    header->dealBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_TRUE(header->dealBtn()->isSelected());
    EXPECT_FALSE(header->depthBtn()->isSelected());
    EXPECT_TRUE(header->depthBtn()->lineV()->isHidden());
    EXPECT_FALSE(header->dealBtn()->lineV()->isHidden());
    header->depthBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // Deal reports 10001 and depth 10000. The depth tab selected at creation is absent from the
    // list because the block was assigned only afterwards.
    EXPECT_EQ(reported, (std::vector<int>{10001, 10000}));
}

TEST_F(TransactionViewsTest, AFreshPriceRowShowsPlaceholdersWithoutArrowOrPercent) {
    auto row = TransactionHeadV::create({0, 0, 375, 142});
    EXPECT_EQ(row->indexLabel->text(), "--");
    // With no price yet the row already takes the rising colour, so only the hidden arrow and the
    // dashes tell that there is no data.
    EXPECT_TRUE(testsupport::sameColor(row->indexLabel->textColor(), klineColor("kline.up")));
    EXPECT_TRUE(row->indexImgV->isHidden());
    for (const auto& cell : {row->gainsView, row->volumeView, row->highView, row->lowView})
        EXPECT_EQ(cell->valueLabel->text(), "--");

    // The row draws from its entity, and refresh() carries the new values to the labels. The rose
    // text holds its own sign but no percent sign; the row appends that, turning "-2.10" into
    // "-2.10%".
    row->entity.close = "101.5";
    row->entity.rose = "-2.10";
    row->entity.riseorfail = false;
    row->refresh();
    EXPECT_FALSE(row->indexImgV->isHidden());
    EXPECT_EQ(row->gainsView->valueLabel->text(), "-2.10%");
    EXPECT_TRUE(testsupport::sameColor(row->indexLabel->textColor(), klineColor("kline.down")));
}

TEST_F(TransactionViewsTest, RiseAndFallFollowTheUsersRiseColourOnTheDetailScreens) {
    using Trend = Keelbase::EXTheme::KLineTrend;
    // The default is set to normal before the reversed trend is activated, so the result does not
    // depend on what an earlier test left in this shared setting.
    Trend::defaultTrend() = Trend::normal;
    Trend(Trend::reversed).active();

    auto row = TransactionHeadV::create({0, 0, 375, 142});
    row->entity.close = "101.5";
    row->entity.rose = "2.10";
    row->entity.riseorfail = true;
    row->refresh();
    // Under the reversed trend a rise takes the colour stored under "kline.down". The key names a
    // palette entry, not the direction of the price.
    EXPECT_TRUE(testsupport::sameColor(row->indexLabel->textColor(), klineColor("kline.down")));

    auto cell = std::make_shared<EXKlineDealCell>(platform::UITableViewCellStyle::defaultStyle, "deal");
    EXTickDataItem deal;
    deal.side = "BUY";
    deal.price = "1";
    deal.vol = "1";
    cell->configure(deal, 2, 2);
    EXPECT_TRUE(testsupport::sameColor(cell->priceLabel->textColor(), klineColor("kline.down")));
    // The same cell is configured a second time, as a table does when it reuses cells. The colour
    // therefore has to be set for both sides, or a sell would keep the colour of the buy shown
    // before it.
    deal.side = "SELL";
    cell->configure(deal, 2, 2);
    EXPECT_TRUE(testsupport::sameColor(cell->priceLabel->textColor(), klineColor("kline.up")));
}

TEST_F(TransactionViewsTest, TheDepthStepIsAFifthOfTheMaximumToOneDigit) {
    struct Row {
        float maximum;
        double step;
    };
    for (const auto& row : {Row{0, 0}, Row{5, 1}, Row{40, 8}, Row{45, 9}, Row{1234, 200}, Row{98000, 20000}})
        EXPECT_EQ(KLineDepthView::yAxisStep(row.maximum), row.step) << row.maximum;

    auto depth = KLineDepthView::create({0, 0, 355, 210});
    depth->layoutIfNeeded();
    auto& chart = *depth->depthView();
    EXPECT_EQ(depth->numberOfPointsInDepthChart(chart), 0);
    EXPECT_FALSE(depth->noDataLabel()->isHidden());
    // The last subview is drawn on top, so the loading text must stay last to remain visible over
    // the empty chart.
    EXPECT_EQ(depth->subviews().back(), depth->noDataLabel()) << "the cover lies over the chart";
    EXPECT_EQ(depth->noDataLabel()->text(), LanguageTools::getString("loading"));
    // Zero gets an empty label on the y axis, while other values are printed as they are.
    EXPECT_EQ(depth->depthChartLabelOnYAxisForValue(chart, 0), "");
    EXPECT_EQ(depth->depthChartLabelOnYAxisForValue(chart, 2.5), "2.5");
    // Despite its name this line is upright: 1 wide, 210 high, and placed at x = 355, just where
    // the view's width ends.
    EXPECT_EQ(depth->hline()->frame(), (platform::CGRect{355, 0, 1, 210}));
}

TEST_F(TransactionViewsTest, TheSectionHeaderMarksOneTabShowsItsColumnsAndReportsOnlyChanges) {
    auto header = EXMarketDetailSectionHeader::create({0, 0, 375, 80});
    header->layoutIfNeeded();
    // A fatal check, since the labels are dereferenced below and a null one would crash the whole
    // test run.
    ASSERT_TRUE(header->depthLabel && header->orderLabel && header->introduceLabel);
    EXPECT_EQ(header->introduceLabel->text(), LanguageTools::getString("market_text_coinInfo"));
    EXPECT_EQ(header->type, TransactionDetailsType::depth);
    EXPECT_FALSE(header->depthMenu->isHidden());
    EXPECT_TRUE(header->dealcellMenu->isHidden());
    EXPECT_TRUE(testsupport::sameColor(header->depthLabel->indicatorColor, klineColor("kline.viewhighlight")));
    EXPECT_TRUE(testsupport::sameColor(header->orderLabel->indicatorColor, platform::UIColor::clearColor()));

    std::vector<TransactionDetailsType> reported;
    header->headerActionCallback = [&](TransactionDetailsType t) { reported.push_back(t); };
    // Depth is already the current type, so this tap must report nothing. That is why the list
    // checked below starts with deal.
    header->depthLabelTapped();
    header->recordLabelTapped();
    EXPECT_TRUE(header->depthMenu->isHidden());
    EXPECT_FALSE(header->dealcellMenu->isHidden());
    EXPECT_TRUE(testsupport::sameColor(header->orderLabel->textColor(), klineColor("kline.labelcolorLite")));
    header->introduceLabelTapped();
    EXPECT_TRUE(header->depthMenu->isHidden());
    // The introduce tab has no columns of its own, so both column rows are hidden, not just the
    // one shown before.
    EXPECT_TRUE(header->dealcellMenu->isHidden());
    EXPECT_EQ(reported,
              (std::vector<TransactionDetailsType>{TransactionDetailsType::deal, TransactionDetailsType::introduce}));

    auto label = DepthMenuLabel::create();
    label->setText("Book");
    // Measured before any inset is set, as the base for the comparison. Left 4 and right 6 add 10
    // to the width, and the top inset alone adds 1 to the height.
    const auto plain = label->intrinsicContentSize();
    label->leftInset = 4;
    label->rightInset = 6;
    label->topInset = 1;
    EXPECT_EQ(label->intrinsicContentSize().width, plain.width + 10);
    EXPECT_EQ(label->intrinsicContentSize().height, plain.height + 1);
}

TEST_F(TransactionViewsTest, TheLegendAndColumnTitlesSitAroundTheCentre) {
    auto legend = BuyAndSellView::create({0, 0, 375, 20});
    legend->layoutIfNeeded();
    // The centre is 187.5. The buy label ends at 182.5 and the sell marker starts at 192.5, which
    // leaves 10 between the halves; each marker also stands 10 from its own label.
    EXPECT_EQ(legend->buyLabel()->frame().maxX(), 375 / 2.0 - 5);
    EXPECT_EQ(legend->buyView()->frame().maxX(), legend->buyLabel()->frame().minX() - 10);
    EXPECT_EQ(legend->sellView()->frame().minX(), 375 / 2.0 + 5);
    EXPECT_EQ(legend->sellLabel()->frame().minX(), legend->sellView()->frame().maxX() + 10);

    auto titles = TransactionDepthTV::create({0, 0, 375, 36});
    titles->layoutIfNeeded();
    EXPECT_EQ(titles->buyNumLabel()->frame().minX(), 15);
    // The right column mirrors the left one: 375 - 15 = 360.
    EXPECT_EQ(titles->sellNumLabel()->frame().maxX(), 360);
    EXPECT_EQ(titles->priceLabel()->text(), LanguageTools::getString("contract_text_price"));

    // The titles are read straight after construction, so the constructor itself has to fill them,
    // with no configure call.
    EXMarketDetailDepthCell cell("depthcell");
    EXPECT_EQ(cell.leftTitle->text(), LanguageTools::getString("charge_text_volume"));
    EXPECT_EQ(cell.middleTitle->text(), LanguageTools::getString("contract_text_price"));
}
