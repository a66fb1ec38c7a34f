/*
 * Checks the rows of an order book one by one, then the portrait area that stacks asks, the latest
 * price and bids in a single table. The row tests hold one cell in a fixed slot and measure frames
 * after a layout pass. The area tests feed depth frames in and compare the row list, the published
 * best prices and the cells on screen. In the default mode the eleven rows are five asks with the
 * best at index 4, the latest price at index 5 and five bids from index 6. The other modes give
 * ten rows to one side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

using namespace Tradehall;
using testsupport::sameColor;

namespace {

// The volume is fixed at "1.5" and the colour is the falling one, so a later switch to the rising
// colour is a visible change.
EXDepthEntity bookRowEntity(const std::string& price, double depth, bool showOrder) {
    EXDepthEntity e;
    e.price = price;
    e.num = "1.5";
    e.depth = depth;
    e.showOrder = showOrder;
    e.color = Keelbase::ThemekLine::down();
    return e;
}

// A row in a 180 x 26 table slot.
template <typename Cell>
std::shared_ptr<Cell> bookRow(booktest::BookWindow& w) {
    // The slot's 180 points are the base for the edge positions expected in the row tests.
    auto cell = std::make_shared<Cell>(platform::UITableViewCellStyle::defaultStyle, "row");
    w.hold(cell, {0, 0, 180, 26});
    return cell;
}

}  // namespace

// The bar is as wide as the entity's depth. In the vertical layout it is tied to the right edge,
// 180 - 40 = 140; in the sell layout it starts at 0.
TEST(TransactionRows, BarGrowsFromTheEdgeOfEachLayoutAndIsReplacedOnReuse) {
    booktest::BookWindow w;
    auto cell = bookRow<EXTransactionVerticalCell>(w);
    cell->layoutRow(bookRowEntity("27000.10", 40, false));
    w.layout();
    EXPECT_EQ(cell->backView()->frame(), (platform::CGRect{140, 0, 40, 26}));
    // The same row reused for the sell table: the bar moves to the left edge only.
    cell->type = EXTransactionCellType::horizontalsell;
    cell->layoutRow(bookRowEntity("27000.10", 30, false));
    w.layout();
    EXPECT_EQ(cell->backView()->frame(), (platform::CGRect{0, 0, 30, 26}));
    // Top and bottom, the width and one edge: nothing of the portrait edge is left over.
    EXPECT_EQ(constraints::installedConstraints(cell->backView()).size(), 3u);
    cell->type = EXTransactionCellType::vertical;
    cell->layoutRow(bookRowEntity("27000.10", 20, false));
    w.layout();
    EXPECT_EQ(cell->backView()->frame(), (platform::CGRect{160, 0, 20, 26}));
    // Still three after going to the sell layout and back, so the old constraints are removed and
    // not piled up. A leftover edge constraint would pin the bar to both sides and fight its
    // width.
    EXPECT_EQ(constraints::installedConstraints(cell->backView()).size(), 3u);
    cell->type = EXTransactionCellType::horizontalsell;
    // Zero depth must collapse the bar completely, also on a row that had one before.
    cell->layoutRow(bookRowEntity("27000.10", 0, false));
    w.layout();
    EXPECT_EQ(cell->backView()->frame().size.width, 0);
}

TEST(TransactionRows, ColourRecoloursPriceMarkAndBarButNotVolume) {
    booktest::BookWindow w;
    auto cell = bookRow<EXTransactionHorizontalbuyCell>(w);
    cell->layoutRow(bookRowEntity("1.23", 10, true));
    EXPECT_EQ(cell->priceLabel()->text(), "1.23");
    EXPECT_EQ(cell->volumLabel()->text(), "1.5");
    EXPECT_FALSE(cell->dotView()->isHidden());
    // The line stays hidden even though the level carries an order; in this layout the dot is the
    // mark.
    EXPECT_TRUE(cell->lineV()->isHidden());
    // The row was laid out with the falling colour, so each match with the rising one below proves
    // a real change. The bar takes the same colour at 15 percent opacity, and the volume keeps its
    // neutral text colour.
    cell->setColor(Keelbase::ThemekLine::up());
    EXPECT_TRUE(sameColor(cell->priceLabel()->textColor(), Keelbase::ThemekLine::up()));
    EXPECT_TRUE(sameColor(cell->dotView()->backgroundColor(), Keelbase::ThemekLine::up()));
    EXPECT_TRUE(sameColor(cell->backView()->backgroundColor(), Keelbase::ThemekLine::up()->withAlphaComponent(0.15)));
    EXPECT_TRUE(sameColor(cell->volumLabel()->textColor(), Keelbase::ThemeLabel::colorMedium()));
    // A reused row whose new level carries no order hides the mark.
    cell->layoutRow(bookRowEntity("1.24", 10, false));
    EXPECT_TRUE(cell->dotView()->isHidden());
}

TEST(TransactionRows, RowsReadTowardsAndAwayFromTheCentreLine) {
    booktest::BookWindow w;
    auto buy = bookRow<EXTransactionHorizontalbuyCell>(w);
    auto sell = bookRow<EXTransactionHorizontalsellCell>(w);
    auto portrait = bookRow<EXTransactionVerticalCell>(w);
    // The order mark is switched on so that the dot takes part in the layout being measured, and
    // the depth is zero because the bar plays no role here.
    for (const auto& cell : std::vector<std::shared_ptr<EXTransactionCell>>{buy, sell, portrait}) {
        cell->layoutRow(bookRowEntity("1.23", 0, true));
    }
    w.layout();
    // The buy row reads towards the centre on its right: the price ends 8 points before the edge
    // (180 - 8 = 172), the dot sits 2 points in front of it, and the volume starts 15 points from
    // the outer edge.
    EXPECT_EQ(buy->priceLabel()->frame().origin.x + buy->priceLabel()->frame().size.width, 172);
    EXPECT_EQ(buy->dotView()->frame().origin.x + 4, buy->priceLabel()->frame().origin.x - 2);
    EXPECT_EQ(buy->volumLabel()->frame().origin.x, 15);
    // The sell row mirrors this from the left, with the price 8 points in and the volume starting
    // at half the width, 180 / 2 = 90.
    EXPECT_EQ(sell->priceLabel()->frame().origin.x, 8);
    EXPECT_EQ(sell->volumLabel()->frame().origin.x, 90);
    EXPECT_EQ(portrait->priceLabel()->frame().origin.x, 0);
    // The portrait volume ends 15 points before the right edge: 180 - 15 = 165.
    EXPECT_EQ(portrait->volumLabel()->frame().origin.x + portrait->volumLabel()->frame().size.width, 165);
}

TEST(TransactionRows, HeadShowsVolumePriceVolumeTitles) {
    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    auto head = EXTransactionDepthHeadV::create();
    w.hold(head, {0, 0, 300, 20});
    EXPECT_EQ(head->leftVolumLabel->text(), "L:charge_text_volume");
    EXPECT_EQ(head->priceLabel->text(), "L:contract_text_price");
    EXPECT_EQ(head->righeVolumLabel->text(), "L:charge_text_volume");
    // In a head 300 points wide the price title is centred at 150 and the right volume title ends
    // flush with the edge.
    EXPECT_EQ(head->priceLabel->center().x, 150);
    EXPECT_EQ(head->righeVolumLabel->frame().origin.x + head->righeVolumLabel->frame().size.width, 300);
}

namespace {

// Registers a pair with the decimal steps 2, 1 and 0 in the shared market store. Each test then
// creates its own area through makeArea, after SetUp has filled the store.
class PortraitBook : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("portraitbook");
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->marketList.push_back(std::make_shared<CoinMapEntity>(btc));
        vm->rebuildIndexes();
    }
    std::shared_ptr<TradeDepthArea> makeArea(const CoinMapEntity& pair) {
        auto area = TradeDepthArea::create(pair);
        // The height leaves the table its normal 302 points, which the row height test checks; the
        // other 60 belong to the parts around it.
        w.hold(area, {200, 100, 160, 16 + 302 + 44});
        return area;
    }
    // Meant for level rows. The latest price row has a different cell type and is reached through
    // orderNowCell.
    std::shared_ptr<EXTransactionVerticalCell> row(TradeDepthArea& area, int i) {
        return std::dynamic_pointer_cast<EXTransactionVerticalCell>(
            area.pankouTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(i, 0)));
    }
    // Lists the rows from top to bottom, placeholders and the latest price row included, so
    // positions in the result equal table rows.
    std::vector<std::string> prices(TradeDepthArea& area) {
        std::vector<std::string> out;
        for (const auto& e : area.rowDatas) out.push_back(e->price);
        return out;
    }
    // Goes through the window like a finger would, so rows that swallow a tap are covered as well.
    void tapRow(TradeDepthArea& area, int i) {
        auto r = area.pankouTable()->rectForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(i, 0));
        auto f = area.pankouTable()->convertRectToView(r, w.window.get());
        w.tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    }

    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    CoinMapEntity btc = booktest::bookPair("btcusdt", "BTC", {2, 1, 0});
};

}  // namespace

TEST_F(PortraitBook, ModesPlaceLevelsAroundTheLatestPriceRow) {
    auto area = makeArea(btc);
    // Seven asks for five places: 10.6 and 10.7 are dropped, and the rest are shown in reverse so
    // that 10.1 touches the latest price. Three bids for five places leave two placeholders at the
    // bottom.
    const auto frame = booktest::depthOf(
        {{"10.1", "1"}, {"10.2", "2"}, {"10.3", "3"}, {"10.4", "4"}, {"10.5", "5"}, {"10.6", "6"}, {"10.7", "7"}},
        {{"9.9", "1"}, {"9.8", "2"}, {"9.7", "3"}});
    area->updateDepth(frame);
    EXPECT_EQ(prices(*area), (std::vector<std::string>{"10.50", "10.40", "10.30", "10.20", "10.10", "--", "9.90",
                                                       "9.80", "9.70", "--", "--"}));
    EXPECT_EQ(area->firstSell, "10.10");
    EXPECT_EQ(area->firstBuy, "9.90");
    ASSERT_TRUE(area->orderNowCell());
    // Row 9 is an empty bid row; it has the rising colour all the same, because the side and not
    // the content decides.
    EXPECT_TRUE(sameColor(row(*area, 9)->priceLabel()->textColor(), Keelbase::ThemekLine::up()));
    EXPECT_TRUE(sameColor(row(*area, 0)->priceLabel()->textColor(), Keelbase::ThemekLine::down()));

    // Twelve bids in buy mode: the best ten under the latest price; the best prices stay.
    std::vector<std::pair<std::string, std::string>> bids;
    // Bids run from 20 down to 9. Rows 1 to 10 take 20 to 11, and the last two fall off.
    for (int i = 0; i < 12; ++i) bids.push_back({std::to_string(20 - i), "1"});
    area->setPankouType(1);
    area->updateDepth(booktest::depthOf({{"30", "1"}}, bids));
    EXPECT_EQ(area->rowDatas[0]->price, "--");
    EXPECT_EQ(area->rowDatas[1]->price, "20.00");
    EXPECT_EQ(area->rowDatas[10]->price, "11.00");
    // The frame's best bid is 20, but outside the default mode a new frame does not move the
    // published best prices, so both still come from the first frame.
    EXPECT_EQ(area->firstBuy, "9.90");
    EXPECT_EQ(area->firstSell, "10.10");
    EXPECT_TRUE(std::dynamic_pointer_cast<EXOrderNowCell>(
        area->pankouTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0))));

    // Sell mode: the best ask right above the latest price in row 10.
    area->setPankouType(2);
    EXPECT_EQ(area->rowDatas[9]->price, "30.00");
    EXPECT_EQ(area->rowDatas[8]->price, "--");
    // A mode above 2 keeps the mode.
    area->setPankouType(7);
    EXPECT_EQ(area->currentType, TransactionPankouType::sell);
}

TEST_F(PortraitBook, BarsMeasureAgainstTheWholeFrameAndEmptySidesGiveZero) {
    auto area = makeArea(btc);
    area->updateDepth(booktest::depthOf({{"11", "1"}, {"12", "1"}, {"13", "1"}, {"14", "1"}, {"15", "1"}, {"16", "8"}},
                                        {{"9", "2"}}));
    // The 8 of the sixth ask is not shown, yet it sets the scale.
    EXPECT_DOUBLE_EQ(area->rowDatas[4]->depth, 160.0 / 8);
    EXPECT_DOUBLE_EQ(area->rowDatas[6]->depth, 160.0 * 2 / 8);
    area->updateDepth(booktest::depthOf({}, {}));
    // A frame with an empty side publishes the text "0", which differs from the unset value left
    // by a pair switch.
    EXPECT_EQ(area->firstBuy, "0");
    EXPECT_EQ(area->firstSell, "0");
}

TEST_F(PortraitBook, OpenOrderPricesMarkTheirLevelsAndStepDecimalsFormatPrices) {
    auto area = makeArea(btc);
    area->updateDepth(booktest::depthOf({{"10.25", "1"}}, {{"9.75", "1"}, {"9.5", "1"}}));
    // The best bid is index 6, right under the latest price, and 9.5 is index 7. Both the row data
    // and the visible cell must show the mark.
    area->setOrderPrices({"9.75"});
    EXPECT_TRUE(area->rowDatas[6]->showOrder);
    EXPECT_FALSE(row(*area, 6)->dotView()->isHidden());
    EXPECT_TRUE(row(*area, 7)->dotView()->isHidden());
    // One decimal: the marks follow the rounded levels; outside the steps, none.
    area->setDepthScale(1);
    area->setOrderPrices({"9.75"});
    EXPECT_EQ(area->rowDatas[6]->price, "9.8");
    EXPECT_EQ(area->depthToolBar()->depthScaleBtn->titleLabel()->text(), "1 decimals");
    // Index 9 lies past the three steps. Prices are then written without decimals, 9.75 becoming
    // "10", and the button keeps the text of the last valid step.
    area->setDepthScale(9);
    area->setOrderPrices({});
    EXPECT_EQ(area->rowDatas[6]->price, "10");
    EXPECT_EQ(area->depthToolBar()->depthScaleBtn->titleLabel()->text(), "1 decimals");
}

TEST_F(PortraitBook, TappedLevelGoesToTheFormButPlaceholderAndLatestRowsDoNot) {
    auto area = makeArea(btc);
    std::vector<std::string> tapped;
    area->clickDepthBlock = [&](const std::shared_ptr<EXDepthEntity>& e) { tapped.push_back(e->price); };
    area->updateDepth(booktest::depthOf({{"10.1", "1"}}, {{"9.9", "1"}}));
    // Index 4 is the best ask and index 6 the best bid. With one level per side, rows 0 and 10 are
    // placeholders, so only the first two taps reach the callback.
    tapRow(*area, 4);
    tapRow(*area, 6);
    tapRow(*area, 5);  // the latest price
    tapRow(*area, 0);  // "--": nothing to write into the price field
    tapRow(*area, 10);
    EXPECT_EQ(tapped, (std::vector<std::string>{"10.10", "9.90"}));
}

TEST_F(PortraitBook, PairSwitchDropsThePreviousPairsBookAndBestPrices) {
    auto area = makeArea(btc);
    area->updateDepth(booktest::simulatorDepth("btcusdt"));
    ASSERT_TRUE(area->firstBuy);
    // Copied out now, because the switch below clears the optional it comes from.
    const auto btcBest = *area->firstBuy;
    area->setOrderPrices({btcBest});
    auto eth = booktest::bookPair("ethusdt", "ETH", {4});
    area->setEntity(eth);
    // Nothing of the BTC book under ETH: no rows, no best prices for the form.
    for (int i = 0; i < TradeDepthArea::kRows; ++i) EXPECT_EQ(area->rowDatas[static_cast<std::size_t>(i)]->price, "--");
    // The cell on screen is checked besides the data, since clearing the list alone would leave
    // the old prices visible until the table reloads.
    EXPECT_EQ(row(*area, 4)->priceLabel()->text(), "--");
    EXPECT_FALSE(area->firstBuy);
    EXPECT_FALSE(area->firstSell);
    EXPECT_TRUE(area->orderPrices.empty());
    // With a latest price set, the missing best ask is the one thing that stops the suggestion, so
    // this call covers the unset case.
    area->priceNow = "1800";
    area->suggestBuyFromFirstSell();  // publishes nothing without a best ask
    area->updateDepth(booktest::simulatorDepth("ethusdt"));
    ASSERT_TRUE(area->firstBuy);
    EXPECT_LT(std::stod(*area->firstBuy), 3000);
    // The length from the point to the end is 5, the point plus four digits, which matches the
    // decimal step of the new pair.
    EXPECT_EQ(area->firstBuy->size() - area->firstBuy->find('.'), 5u);
}

TEST_F(PortraitBook, TitlesLatestPriceAndEtfRowHeights) {
    auto area = makeArea(btc);
    EXPECT_EQ(area->depthMenu()->price->text(), "L:contract_text_price(USDT)");
    EXPECT_EQ(area->depthMenu()->volume->text(), "L:charge_text_volume");
    EXPECT_EQ(area->depthToolBar()->depthScaleBtn->titleLabel()->text(), "2 decimals");
    EXPECT_EQ(area->pankouTable()->frame().size.height, 302);
    // Both hold before the first depth frame, when the table has no level to show.
    EXPECT_TRUE(area->isTopRowBlank());
    EXPECT_TRUE(area->isFirstEntryBlank());
    area->updateNowPrice(booktest::tickerOf("27000.1", "-0.01"));
    EXPECT_EQ(area->priceNow, "27000.1");
    auto now = area->orderNowCell();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->priceNow->text(), "27000.10");
    EXPECT_TRUE(sameColor(now->priceNow->textColor(), Keelbase::ThemekLine::down()));
    // An empty tick clears the stored price but leaves the label as it was, so the row does not
    // flicker to blank.
    area->updateNowPrice(booktest::tickerOf(""));
    EXPECT_FALSE(area->priceNow);
    EXPECT_EQ(now->priceNow->text(), "27000.10");

    // An ETF pair gets 14 more points, 316 against 302, for its net worth. An empty flag keeps the
    // normal height like "0" but does not hide the box, so the two must not be treated as equal.
    for (const auto& [etf, height, hidden] :
         std::vector<std::tuple<std::string, double, bool>>{{"1", 316, false}, {"0", 302, true}, {"", 302, false}}) {
        area->setEntity(booktest::bookPair("btcusdt", "BTC", {2}, etf));
        w.layout();
        EXPECT_EQ(area->pankouTable()->frame().size.height, height) << etf;
        // The cell is fetched anew in each round, because a pair switch may have put another one
        // in its place.
        ASSERT_TRUE(area->orderNowCell());
        EXPECT_EQ(area->orderNowCell()->netWorthBg->isHidden(), hidden) << etf;
    }
}

TEST_F(PortraitBook, ToolbarButtonsAskTheScreen) {
    auto area = makeArea(btc);
    int scale = 0, layout = 0;
    // Separate counters show that each button calls its own callback once and not the other's.
    area->onDepthScaleBlock = [&] { ++scale; };
    area->onDepthLayoutBlock = [&] { ++layout; };
    w.tap(*area->depthToolBar()->depthScaleBtn);
    w.tap(*area->depthToolBar()->depthLayoutBtn);
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(layout, 1);
}
