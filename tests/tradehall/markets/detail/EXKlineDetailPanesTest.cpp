/*
 * Tests the pages behind the detail tabs: recent deals, order book depth, the rebalancing records
 * and the coin introduction. Most tests send an event through the view model and compare the rows
 * the page keeps with the cells it draws. Those pages get an explicit size and a layout pass
 * first, because visible cells are needed to read labels and bar widths. The records test instead
 * makes its requests fail, and the address test sends real taps through a window, so both run the
 * loop until the outcome is in.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

namespace {

// Labels each deal by prefix and position, "a0", "a1" and so on, so a test can tell from time
// alone which batch a row came from and where it stood. No ts is given, and the page then leaves
// the batch in the order it was listed.
std::vector<EXTickDataItem> deals(const std::string& prefix, int count, const std::string& side = "BUY") {
    std::vector<EXTickDataItem> out;
    for (int i = 0; i < count; ++i) {
        EXTickDataItem deal;
        deal.time = prefix + std::to_string(i);
        deal.price = "10";
        deal.vol = "1";
        deal.side = side;
        out.push_back(deal);
    }
    return out;
}

COKDepthChartItem level(double price, double amount, COKDepthChartItemType type) {
    COKDepthChartItem item;
    item.value = price;
    item.amount = amount;
    item.type = type;
    return item;
}

class DetailPanesTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("detailpanes");
        model = EXKlineDetailNewViewModel::create();
        model->entity = detailtest::btcUsdt();
    }
    // Lays out the page and then its table, so the cells exist when a test asks for them. Tests
    // pass the height as a number of 30 point rows: 21 * 30 fits the heading and twenty rows.
    template <typename Page>
    void show(const std::shared_ptr<Page>& page, double height) {
        page->setFrame({0, 0, 375, height});
        page->layoutIfNeeded();
        page->tableView()->layoutIfNeeded();
    }
    // Row 0 is the heading, so the entry at position i of the data sits in row i + 1. The result
    // is null when the table returns no cell or one of another type, so callers assert it before
    // use.
    template <typename Cell>
    std::shared_ptr<Cell> row(EXTableView& page, int index) {
        return std::dynamic_pointer_cast<Cell>(
            page.tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(index, 0)));
    }
    std::shared_ptr<EXKlineDetailNewViewModel> model;
};

}  // namespace

TEST_F(DetailPanesTest, DealsKeepTheTwentyNewestWithEachBatchOnTop) {
    auto page = EXKlineDetailDealView::initViewModel(model);
    show(page, 21 * 30);
    // The table already has all its rows, one heading plus twenty, before a single deal has
    // arrived.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 21);
    model->wsEventSubject.onNext(E::OrderHistory{deals("a", 25)});
    // Twenty of the 25 are kept from the front of the batch, a0 to a19; a20 to a24 are dropped.
    ASSERT_EQ(page->tableViewRowDatas.size(), 20u);
    EXPECT_EQ(page->tableViewRowDatas.front().time, "a0");
    EXPECT_EQ(page->tableViewRowDatas.back().time, "a19");
    model->wsEventSubject.onNext(E::OrderData{deals("b", 3, "SELL")});
    // Three new deals on top leave room for 17 old ones: b0 to b2 and then a0 to a16, with a17 to
    // a19 pushed off the end.
    ASSERT_EQ(page->tableViewRowDatas.size(), 20u);
    EXPECT_EQ(page->tableViewRowDatas[0].time, "b0");
    EXPECT_EQ(page->tableViewRowDatas[3].time, "a0");
    EXPECT_EQ(page->tableViewRowDatas[19].time, "a16");
    auto first = row<EXKlineDealCell>(*page, 1);
    ASSERT_TRUE(first);
    // The raw "10" and "1" are padded for display, the price to two decimals and the volume to
    // four.
    EXPECT_EQ(first->priceLabel->text(), "10.00");
    EXPECT_EQ(first->volumeLabel->text(), "1.0000");
    model->wsEventSubject.onNext(E::KLineHistoryFinish{true});
    // An event about the chart's history reaches the same subject but must leave the deals alone.
    EXPECT_EQ(page->tableViewRowDatas[0].time, "b0");

    auto title = row<EXMarketDetailRecordCell>(*page, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->middleLabel->text(), LanguageTools::getString("contract_text_price") + "(USDT)");
    EXPECT_EQ(title->rightLabel->text(), LanguageTools::getString("charge_text_volume") + "(BTC)");
}

TEST_F(DetailPanesTest, DealsRunNewestFirstWhateverOrderTheirBatchesCameIn) {
    // Deals stamped in milliseconds, listed in the order given.
    const auto stamped = [](std::initializer_list<long long> moments) {
        std::vector<EXTickDataItem> out;
        for (const long long ms : moments) {
            EXTickDataItem deal;
            deal.ts = std::to_string(ms);
            // The last two digits serve as a readable label: 4002 becomes "2", which the top cell
            // is checked for below.
            deal.time = std::to_string(ms % 100);
            out.push_back(deal);
        }
        return out;
    };
    auto page = EXKlineDetailDealView::initViewModel(model);
    show(page, 21 * 30);
    // History oldest first.
    model->wsEventSubject.onNext(E::OrderHistory{stamped({1000, 2000, 3000})});
    // The batch came oldest first, so putting 3000 in front means the page orders by ts and not by
    // arrival.
    EXPECT_EQ(page->tableViewRowDatas.front().ts, "3000");
    EXPECT_EQ(page->tableViewRowDatas.back().ts, "1000");
    // A live batch, oldest first, goes on top in the same order.
    model->wsEventSubject.onNext(E::OrderData{stamped({4001, 4002})});
    // A live batch adds to what is there, 3 + 2 = 5, with 4002 above 4001 although it was listed
    // second.
    ASSERT_EQ(page->tableViewRowDatas.size(), 5u);
    EXPECT_EQ(page->tableViewRowDatas[0].ts, "4002");
    EXPECT_EQ(page->tableViewRowDatas[1].ts, "4001");
    EXPECT_EQ(page->tableViewRowDatas[2].ts, "3000");
    auto top = row<EXKlineDealCell>(*page, 1);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->timeLabel->text(), "2");
    // The history asked again on a return is the latest deals as a whole: no deal twice.
    model->wsEventSubject.onNext(E::OrderHistory{stamped({2000, 3000, 4001, 4002, 5000})});
    // Five rows again and not ten: a history replaces the list, whereas OrderData is put on top of
    // it. Were it added, 2000, 3000, 4001 and 4002 would each appear twice.
    ASSERT_EQ(page->tableViewRowDatas.size(), 5u);
    EXPECT_EQ(page->tableViewRowDatas[0].ts, "5000");
    EXPECT_EQ(page->tableViewRowDatas[4].ts, "2000");
}

TEST_F(DetailPanesTest, ARowScrolledIntoViewShowsItsOwnDeal) {
    auto page = EXKlineDetailDealView::initViewModel(model);
    // Only the first rows are on screen when the deals arrive.
    show(page, 4 * 30);
    model->wsEventSubject.onNext(E::OrderHistory{deals("d", 20)});
    // Scrolls by fifteen rows, so the 120 point window now covers rows 15 to 18. Row 17 was off
    // screen when the deals came and must be filled as it appears; below the heading it is deal
    // 16.
    page->tableView()->setContentOffset({0, 15 * 30});
    page->tableView()->layoutIfNeeded();
    auto cell = row<EXKlineDealCell>(*page, 17);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->timeLabel->text(), "d16");
}

TEST_F(DetailPanesTest, ShowingTheDealsAgainOnceTheyArrivedSendsNothing) {
    auto page = EXKlineDetailDealView::initViewModel(model);
    page->listWillAppear();
    // The running timer stands for a request being sent: listWillAppear starts it while the page
    // has no deals.
    EXPECT_TRUE(model->isTrackTimerRunning());
    // Long enough for the timer to run out by itself, so if it runs after the second appearance,
    // that call started it again.
    platform::RunLoop::advance(4);
    EXPECT_FALSE(model->isTrackTimerRunning());
    model->wsEventSubject.onNext(E::OrderHistory{deals("a", 2)});
    page->listWillAppear();
    EXPECT_FALSE(model->isTrackTimerRunning());
}

TEST_F(DetailPanesTest, DepthRowsFillBestFirstWhicheverWayTheFrameListsTheLevels) {
    // The flags tell in which direction the frame lists each side. The page must find the best
    // price by itself in all three combinations.
    struct Row {
        const char* name;
        bool bidsBestFirst, asksBestFirst;
    };
    for (const auto& row : std::vector<Row>{{"bids worst first", false, true},
                                            {"bids as the stream sends them", true, true},
                                            {"asks from the far end", true, false}}) {
        SCOPED_TRACE(row.name);
        auto page = EXKlineDetailDepthView::create(model);
        show(page, 21 * 30);
        std::vector<COKDepthChartItem> frame;
        for (int i = 0; i < 25; ++i) {
            // k is the distance from the best ask, in steps of 0.01. Listed best first, the prices
            // run from 10.00 to 10.24; otherwise the same prices run from 10.24 down to 10.00.
            const int k = row.asksBestFirst ? i : 24 - i;
            frame.push_back(level(10 + k * 0.01, 1, COKDepthChartItemType::ask));
        }
        for (int i = 0; i < 25; ++i) {
            // Bids start one step below 10, so k goes from 1 to 25 and the prices lie between 9.99
            // and 9.75.
            const int k = row.bidsBestFirst ? i + 1 : 25 - i;
            frame.push_back(level(10 - k * 0.01, 1, COKDepthChartItemType::bid));
        }
        model->wsEventSubject.onNext(E::KLineDepth{frame, 25, model->entity});
        EXPECT_EQ(page->depthDatas[0].asks, "10.00");
        // Twenty of the 25 levels are shown, so the last ask is 10 + 19 * 0.01 = 10.19 and the
        // last bid 10 - 20 * 0.01 = 9.80.
        EXPECT_EQ(page->depthDatas[19].asks, "10.19");
        EXPECT_EQ(page->depthDatas[0].buys, "9.99");
        EXPECT_EQ(page->depthDatas[19].buys, "9.80");
        // The running total counts shown levels only: twenty bids of amount 1 make 20, and the
        // five worst are left out.
        EXPECT_EQ(page->depthDatas[19].buyslength, "20");
    }
}

TEST_F(DetailPanesTest, DepthRowsFillBestFirstWithCumulativeBars) {
    auto page = EXKlineDetailDepthView::create(model);
    show(page, 21 * 30);
    std::vector<COKDepthChartItem> frame{level(10, 1, COKDepthChartItemType::ask),
                                         level(11, 2, COKDepthChartItemType::ask),
                                         level(12, 3, COKDepthChartItemType::ask)};
    // Bids arrive worst first, as the frame lists them reversed.
    for (int i = 25; i >= 1; --i) frame.push_back(level(10 - i * 0.01, 1, COKDepthChartItemType::bid));
    model->wsEventSubject.onNext(E::KLineDepth{frame, 3, model->entity});
    EXPECT_EQ(page->depthDatas[0].asks, "10.00");
    // Each length adds up the amounts from the best price down: 1, then 1 + 2 = 3, then 3 + 3 = 6.
    EXPECT_EQ(page->depthDatas[0].askslength, "1");
    EXPECT_EQ(page->depthDatas[1].askslength, "3");
    EXPECT_EQ(page->depthDatas[2].askslength, "6");
    // There are only three asks, so from the fourth row on the ask side shows the placeholder
    // while the bids carry on.
    EXPECT_EQ(page->depthDatas[3].asks, "--");
    EXPECT_EQ(page->depthDatas[0].buys, "9.99");
    EXPECT_EQ(page->depthDatas[19].buys, "9.80");
    EXPECT_EQ(page->buysAlllength, "20");

    // Each side gets half the width left after 20 points of margin: 355 * 0.5 = 177.5.
    const double half = (375 - 20) * 0.5;
    auto top = row<TransactionDepthTC>(*page, 1);
    auto third = row<TransactionDepthTC>(*page, 3);
    auto fourth = row<TransactionDepthTC>(*page, 4);
    ASSERT_TRUE(top && third && fourth);
    // Ask bars are scaled by the asks' own total of 6, not by the 3 sent with the event or the
    // bids' 20. The best row fills 1/6 of its half, the third fills all of it, and a row without
    // an ask has no bar.
    EXPECT_NEAR(top->sellLayer->frame().size.width, half / 6, 1e-6);
    EXPECT_NEAR(third->sellLayer->frame().size.width, half, 1e-6);
    EXPECT_EQ(fourth->sellLayer->frame().size.width, 0);
    EXPECT_EQ(fourth->sellPriceLabel->text(), "--");

    model->wsEventSubject.onNext(E::KLineDepth{frame, 3, std::nullopt});
    // Without a pair there is no price precision to go by, and the price falls back to eight
    // decimals.
    EXPECT_EQ(page->depthDatas[0].asks, "10.00000000");
}

TEST_F(DetailPanesTest, AFailedRecordsPageIsAskedForAgainNotSkipped) {
    // No API host: every request fails without leaving the machine.
    EXNetworkDoctor::shared()->appApihost = "";
    auto records = EXView::create<EXKlineDetailWarehouseRecordView>(model);
    // Runs the loop until the request is over, for at most five seconds. It returns false on a
    // timeout, so the assertions stop the test there instead of checking a page that is still
    // loading.
    auto settled = [&] { return platform::RunLoop::runUntil([&] { return !records->isLoading; }, 5); };
    records->listWillAppear();
    ASSERT_TRUE(settled());
    EXPECT_EQ(records->page, 1);
    // Two more attempts follow the first failure. If each kept its advance, page would end at 3;
    // it has to come back to 1 so that the same records are asked for again.
    records->loadMore();
    ASSERT_TRUE(settled());
    records->loadMore();
    ASSERT_TRUE(settled());
    EXPECT_EQ(records->page, 1);
    EXPECT_TRUE(records->recordList.empty());
}

TEST_F(DetailPanesTest, AnAdjustmentReadsItsKindAndTime) {
    EXETFRecordListItem record;
    // The title is the time, a space and the kind, and each part has its own placeholder, so an
    // empty record reads "-- --".
    EXPECT_EQ(EXEtfAdjustmentsVm::adjustmentTitle(record), "-- --");
    record.type = "0";
    EXPECT_EQ(EXEtfAdjustmentsVm::adjustmentTitle(record),
              "-- " + LanguageTools::getString("market_tab_etf_type_auto_no"));
    record.type = "1";
    record.adjustTime = "1700000000";
    const auto title = EXEtfAdjustmentsVm::adjustmentTitle(record);
    // The time is in seconds and falls in the middle of November 2023. Only the year is compared,
    // so the result does not depend on the machine's time zone.
    EXPECT_EQ(title.substr(0, 4), "2023");
    // The kind is compared as a suffix, measured by the localized text's own length, so the check
    // holds in any language and with any time format in front.
    EXPECT_EQ(title.substr(title.size() - LanguageTools::getString("market_tab_etf_type_auto").size()),
              LanguageTools::getString("market_tab_etf_type_auto"));
}

// The homepage and explorer rows copy their own address on a tap and say so;
// an empty address leaves the pasteboard alone and claims nothing.
TEST_F(DetailPanesTest, TheAddressRowsCopyTheirAddressOnATapAndOnlyWhenThereIsOne) {
    // pasteboardAfter doubles as the expected outcome: "earlier" is the text put there before the
    // tap, so finding it again means that nothing was copied.
    struct Case {
        const char* name;
        std::string officialUrl, blockchainUrl;
        bool tapExplorer;
        std::string pasteboardAfter;
    };
    const std::vector<Case> cases = {
        {"homepage", "https://btc.example/home", "https://scan.example/btc", false, "https://btc.example/home"},
        {"explorer", "https://btc.example/home", "https://scan.example/btc", true, "https://scan.example/btc"},
        {"empty homepage", "", "https://scan.example/btc", false, "earlier"},
        {"empty explorer", "https://btc.example/home", "", true, "earlier"},
    };
    // Taps are delivered through a window, so the page needs one with a root controller, made
    // visible before any tap.
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto root = platform::UIViewController::create();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pasteboard is shared between the cases, so it is set again each time; otherwise one
        // case's address could pass for the next one's.
        platform::UIPasteboard::general().setString("earlier");
        auto page = EXView::create<EXKlineDetailBriefView>(model);
        root->view()->addSubview(page);
        show(page, 600);
        EXIntroduceModel brief;
        brief.coinSymbol = "BTC";
        brief.officialUrl = c.officialUrl;
        brief.blockchainUrl = c.blockchainUrl;
        page->configure(brief);
        page->tableView()->reloadData();
        // The rows need their final frames before the tap point is worked out, hence the layout
        // after the reload.
        window->layoutIfNeeded();
        const auto& rowView = c.tapExplorer ? page->explorerV : page->webV;
        // Converting to a null view gives window coordinates, which is what the tap takes. The
        // point used is the middle of the row.
        const auto f = rowView->convertRectToView(rowView->bounds(), nullptr);
        // A row that was never laid out would have no height, and the tap could then miss it
        // without the test noticing.
        ASSERT_GT(f.size.height, 0);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        platform::RunLoop::runPending();
        EXPECT_EQ(platform::UIPasteboard::general().string(), c.pasteboardAfter);
        platform::RunLoop::advance(1.2);
        auto hud = progresshud::ProgressHUD::HUDForView(root->view());
        // The message must appear exactly when something was copied: an empty address may not
        // claim success.
        EXPECT_EQ(hud != nullptr, c.pasteboardAfter != "earlier");
        if (hud) {
            EXPECT_EQ(hud->label()->text(), Keelbase::localized("common_tip_copySuccess"));
        }
        // Gives the message time to disappear. The next case looks in the same root view and would
        // otherwise find this one.
        platform::RunLoop::advance(4);
        page->removeFromSuperview();
    }
}
