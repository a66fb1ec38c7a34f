/*
 * Puts one landscape order book into a test window, feeds it hand-built depth and ticker frames,
 * and reads the result back from its row data, table cells and labels. The fixture fills the
 * shared market store with the pair and a fiat rate first, then creates the area for that pair.
 * Bids live in the first table and its row list, asks in the second. Taps go through the window at
 * real coordinates, so layout, hit testing and the click callback are exercised together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"

using namespace Tradehall;
using testsupport::sameColor;

namespace {

class LandscapeBook : public ::testing::Test {
protected:
    // The store is filled before the area exists. The USDT rate of 7.1 and the "¥" sign are what
    // the ticker test's fiat text is computed from, and the indexes are rebuilt once the list and
    // rates are in.
    void SetUp() override {
        storetest::freshDataFolder("landscapebook");
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->marketList.push_back(std::make_shared<CoinMapEntity>(btc));
        vm->currentRateMap["USDT"] = platform::Value(7.1);
        vm->currentRateMap["lang_logo"] = platform::Value("¥");
        vm->rebuildIndexes();
        area = TradeDepthAreaH::create(btc);
        w.hold(area, {0, 100, 375, TradeDepthAreaH::kHeight});
    }
    // Gives null when the row has no cell or one of another type, so assert the result before
    // using it where that could happen.
    std::shared_ptr<EXTransactionCell> cell(platform::UITableView& table, int row) {
        return std::dynamic_pointer_cast<EXTransactionCell>(
            table.cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }
    // The row's rectangle is in table coordinates and the tap is in window coordinates, hence the
    // conversion before the centre is taken.
    void tapRow(platform::UITableView& table, int row) {
        auto r = table.rectForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
        auto f = table.convertRectToView(r, w.window.get());
        w.tapAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    }

    // Swaps display texts for marked keys, which is why labels below read "L:key(argument)". As a
    // member it is in place before SetUp creates the area.
    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    CoinMapEntity btc = booktest::bookPair("btcusdt", "BTC", {2, 1});
    std::shared_ptr<TradeDepthAreaH> area;
};

}  // namespace

TEST_F(LandscapeBook, BidsLeftAsksRightBestFirstWithPlaceholdersAndHalfScreenBars) {
    std::vector<std::pair<std::string, std::string>> bids;
    // Bids run from 100 down to 93 with volumes 1 to 8, already best first, so index 4 holds 96.
    for (int i = 0; i < 8; ++i) bids.push_back({std::to_string(100 - i), std::to_string(i + 1)});
    area->updateDepth(booktest::depthOf({{"101", "2"}, {"102", "16"}}, bids));
    EXPECT_EQ(area->tableViewRowDatas1[0]->price, "100.00");
    EXPECT_EQ(area->tableViewRowDatas1[4]->price, "96.00");
    EXPECT_EQ(area->tableViewRowDatas2[1]->price, "102.00");
    EXPECT_EQ(area->tableViewRowDatas2[2]->price, "--");
    EXPECT_EQ(area->firstBuy, "100.00");
    EXPECT_EQ(area->firstSell, "101.00");
    // Scaled against the 16 of the whole frame, over half the screen.
    EXPECT_DOUBLE_EQ(area->tableViewRowDatas2[1]->depth, 375.0 / 2);
    // The best bid has volume 1 and the largest volume in the frame is the 16 of the second ask:
    // 187.5 / 16 = 11.71875 points.
    EXPECT_DOUBLE_EQ(area->tableViewRowDatas1[0]->depth, 375.0 / 2 / 16);
    auto buy = cell(*area->tableView1(), 0);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->type, EXTransactionCellType::horizontalbuy);
    EXPECT_EQ(buy->priceLabel()->text(), "100.00");
    EXPECT_TRUE(sameColor(buy->priceLabel()->textColor(), Keelbase::ThemekLine::up()));
    auto sell = cell(*area->tableView2(), 0);
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->type, EXTransactionCellType::horizontalsell);
    EXPECT_TRUE(sameColor(sell->priceLabel()->textColor(), Keelbase::ThemekLine::down()));
    // An empty side gives "0" for the form.
    area->updateDepth(booktest::depthOf({}, {{"99", "1"}}));
    EXPECT_EQ(area->firstSell, "0");
}

TEST_F(LandscapeBook, LayoutStacksTickerTitlesAndTablesIn182Points) {
    // The heights add up as 24 + 28 + 130 = 182. The ticker and titles keep 15 points free on both
    // sides (375 - 30 = 345), while the tables split the full width into two halves of 187.5.
    EXPECT_EQ(area->tickerMenu()->frame(), (platform::CGRect{15, 0, 345, 24}));
    EXPECT_EQ(area->depthMenu()->frame(), (platform::CGRect{15, 24, 345, 28}));
    EXPECT_EQ(area->tableView1()->frame(), (platform::CGRect{0, 52, 187.5, 130}));
    EXPECT_EQ(area->tableView2()->frame(), (platform::CGRect{187.5, 52, 187.5, 130}));
    EXPECT_EQ(area->depthMenu()->price->text(), "L:contract_text_price(USDT)");
    EXPECT_EQ(area->depthMenu()->volumeBuy->text(), "L:charge_text_volume(BTC)");
    // The first entry of the pair's decimal steps {2, 1} is the one selected at the start.
    EXPECT_EQ(area->tickerMenu()->depthScaleBtn->titleLabel()->text(), "2 decimals");
}

TEST_F(LandscapeBook, TappedRowsGoToTheFormsButPlaceholdersDoNot) {
    std::vector<std::string> tapped;
    area->clickDepthBlock = [&](const std::shared_ptr<EXDepthEntity>& e) { tapped.push_back(e->price); };
    area->updateDepth(booktest::depthOf({{"101", "2"}}, {{"99", "1"}, {"98", "1"}}));
    // Row 1 of the bids is 98. Row 3 of the asks is a placeholder because the frame holds a single
    // ask, so that last tap must add nothing to the list.
    tapRow(*area->tableView1(), 1);
    tapRow(*area->tableView2(), 0);
    tapRow(*area->tableView2(), 3);
    EXPECT_EQ(tapped, (std::vector<std::string>{"98.00", "101.00"}));
}

TEST_F(LandscapeBook, TickerShowsPriceAndFiatAndAFrameWithoutTickOnlyClearsTheLatestPrice) {
    // The fiat text is 100.5 x 7.1 = 713.55. The negative change of -0.02 selects the falling
    // colour.
    area->updateTicker(booktest::tickerOf("100.5", "-0.02"));
    EXPECT_EQ(area->tickerMenu()->price->text(), "100.50");
    EXPECT_TRUE(sameColor(area->tickerMenu()->price->textColor(), Keelbase::ThemekLine::down()));
    EXPECT_EQ(area->tickerMenu()->rmb->text(), "≈¥713.55");
    // The fiat value stands apart from the price it follows.
    area->layoutIfNeeded();
    EXPECT_GE(area->tickerMenu()->rmb->frame().minX(), area->tickerMenu()->price->frame().maxX() + 4);
    EXPECT_EQ(area->priceNow, "100.5");
    // The stored latest price is reset, yet the label keeps its last text.
    area->updateTicker(booktest::tickerOf(""));
    EXPECT_FALSE(area->priceNow);
    EXPECT_EQ(area->tickerMenu()->price->text(), "100.50");
    area->tickerMenu()->setNetWorth("1.23");
    EXPECT_EQ(area->tickerMenu()->netWorth->text(), "L:etf_text_networth: 1.23");
}

TEST_F(LandscapeBook, PairSwitchDropsThePreviousPairsBookAndBestPrices) {
    area->updateDepth(booktest::simulatorDepth("btcusdt"));
    ASSERT_TRUE(area->firstSell);
    // The mark is found by price, so the best ask is passed back exactly as the area published it.
    area->setOrderPrices({*area->firstSell});
    EXPECT_TRUE(area->tableViewRowDatas2[0]->showOrder);
    // The last argument is the ETF flag: "1" shows the net worth box, and the "0" used at the end
    // of this test hides it again.
    auto eth = booktest::bookPair("ethusdt", "ETH", {4}, "1");
    area->setEntity(eth);
    EXPECT_FALSE(area->firstBuy);
    EXPECT_FALSE(area->firstSell);
    EXPECT_EQ(cell(*area->tableView1(), 0)->priceLabel()->text(), "--");
    EXPECT_EQ(cell(*area->tableView2(), 0)->priceLabel()->text(), "--");
    EXPECT_FALSE(area->tickerMenu()->netWorthBg->isHidden());
    // New open orders with nothing stored draw nothing of the old pair either.
    area->setOrderPrices({"27000"});
    EXPECT_EQ(cell(*area->tableView1(), 0)->priceLabel()->text(), "--");
    area->updateDepth(booktest::simulatorDepth("ethusdt"));
    // A best bid below 3000 can come only from the ETH book; the bound tells it from a leftover
    // BTC price.
    EXPECT_LT(std::stod(*area->firstBuy), 3000);
    area->setEntity(booktest::bookPair("btcusdt", "BTC", {2}, "0"));
    EXPECT_TRUE(area->tickerMenu()->netWorthBg->isHidden());
}
