/*
 * Tests a market list page as a controller, with its table, cells and timer. While the page is
 * shown, received tickers are held and applied to the visible cells every three seconds; a hidden
 * page holds them until it returns. The fixture binds thirty rows and then takes the page through
 * its appearance in order, laying out the table in between so that cells exist. A counting
 * subclass tells cells bound in place from cells asked for again. The remaining tests cover
 * sorting, the subscription message and the delayed guide notification.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

using namespace Tradehall;

namespace {

// Counts how often the table asks for a row, so a reload shows.
class CountingMarketListVc : public EXMarketListVc {
public:
    int rowRequests = 0;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override {
        // Counts first and then leaves the cell to the real page, so its behaviour is unchanged.
        ++rowRequests;
        return EXMarketListVc::cellForRowAtIndexPath(table, indexPath);
    }
};

EXTickerModel listTicker(const std::string& close) {
    return EXTickerModel::fromDictionary(
        *platform::json::parse(R"({"close": ")" + close + R"(", "rose": "0.01", "vol": "5", "amount": "1"})"));
}

class MarketListVcTest : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("marketlistvc", markettest::kTwoQuoteCatalogue);
        page = std::make_shared<CountingMarketListVc>();
        page->setSymbol("USDT");
        CoinDetailsList zone;
        // Thirty rows are more than the 600 point frame shows, so p29usdt can serve as a row off
        // screen.
        for (int i = 0; i < 30; ++i) {
            auto row = CoinDetailsEntity::create();
            row->symbol = "p" + std::to_string(i) + "usdt";
            row->name = "P" + std::to_string(i) + "/USDT";
            zone.push_back(row);
        }
        page->bindMarketsAndZone({zone}, {EXCoinZoneType::main});
        page->view()->setFrame({0, 0, 375, 600});
        page->viewWillAppear(false);
        page->marketListTable()->layoutIfNeeded();
        page->viewDidAppear(false);
    }
    void TearDown() override { page.reset(); }

    std::shared_ptr<HomePageTC> rowCell(int row) {
        // Null when the table returns no cell for the row or one of another class.
        return std::dynamic_pointer_cast<HomePageTC>(
            page->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }

    std::shared_ptr<CountingMarketListVc> page;
};

TEST_F(MarketListVcTest, FlushRebindsTheVisibleCellInPlaceEveryThreeSeconds) {
    auto cell = rowCell(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->priceLabel()->text(), "--");
    // Taken after the first layout, which asked for the visible rows itself, so later requests
    // alone would raise it.
    const int requests = page->rowRequests;

    page->receiveTicker("p1usdt", listTicker("1.5"));
    page->receiveTicker("p1usdt", listTicker("2.5"));
    page->receiveTicker("p29usdt", listTicker("9"));
    // The run loop has not moved since the page appeared in the setup, so 2.9 s is just short of
    // the first flush and 3.1 s is past it. By then 2.5 has replaced 1.5 for p1usdt.
    platform::RunLoop::advance(2.9);
    EXPECT_EQ(cell->priceLabel()->text(), "--");
    platform::RunLoop::advance(0.2);

    // The same cell with new text and an unchanged request count means the row was bound in place.
    EXPECT_EQ(rowCell(1), cell);
    EXPECT_EQ(cell->priceLabel()->text(), "2.50");
    EXPECT_EQ(page->rowRequests, requests);
    // Off screen: the record changed, its cell waits for its next display.
    EXPECT_EQ(page->model.rowSource()[29]->close, "9.00");
}

TEST_F(MarketListVcTest, HiddenPageStopsFlushingAndAppliesLateTickersOnReturn) {
    page->viewWillDisappear(false);
    EXPECT_FALSE(page->isFlushTimerRunning());
    page->receiveTicker("p0usdt", listTicker("3"));
    // Six seconds would hold two flushes, yet the record must still read as unpriced.
    platform::RunLoop::advance(6);
    EXPECT_EQ(page->model.rowSource()[0]->close, "--");
    // Tickers routed before the subscription ends are applied when it returns.
    page->viewWillAppear(false);
    // The return itself applies the held ticker; no run loop time passes before this check.
    EXPECT_EQ(rowCell(0)->priceLabel()->text(), "3.00");
}

// Coming back, the rows in view keep their cells and are bound once with
// what changed while away: the prices that came and a favourite starred
// elsewhere. A reload would hand them other cells and lay each out anew.
TEST_F(MarketListVcTest, ReturnBindsTheShownRowsInTheirOwnCells) {
    std::vector<std::shared_ptr<HomePageTC>> cells;
    // The cells are held by pointer, so the later comparison is about the very same objects and
    // not about equal contents.
    for (int row = 0; row < 3; ++row) cells.push_back(rowCell(row));
    ASSERT_TRUE(cells[0] && cells[1] && cells[2]);
    ASSERT_TRUE(cells[1]->starImg()->isHidden());
    page->viewWillDisappear(false);
    page->receiveTicker("p0usdt", listTicker("3"));
    page->receiveTicker("p2usdt", listTicker("7"));
    // p1usdt gets no ticker, so its row has to be bound for the star alone and its price stays at
    // the placeholder.
    XUserDefault::addCollectionSymbol("p1usdt");
    const int requests = page->rowRequests;

    page->viewWillAppear(false);
    // A reload asked for during the return would be carried out by this layout and raise the
    // request count.
    page->marketListTable()->layoutIfNeeded();

    for (int row = 0; row < 3; ++row) EXPECT_EQ(rowCell(row).get(), cells[static_cast<std::size_t>(row)].get()) << row;
    EXPECT_EQ(page->rowRequests, requests);
    EXPECT_EQ(cells[0]->priceLabel()->text(), "3.00");
    EXPECT_EQ(cells[1]->priceLabel()->text(), "--");
    EXPECT_EQ(cells[2]->priceLabel()->text(), "7.00");
    EXPECT_FALSE(cells[1]->starImg()->isHidden());
    EXPECT_TRUE(cells[0]->starImg()->isHidden());
}

TEST_F(MarketListVcTest, SortTapsReorderTheShownRows) {
    page->receiveTicker("p3usdt", listTicker("30"));
    // The flush has to come before the taps, so that p3usdt has its price of 30 when the sort
    // runs; the other rows count as zero.
    platform::RunLoop::advance(3);
    auto& price = *page->sortMenu()->newpriceBtn();
    price.sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The second tap turns the ascending price sort into the descending one.
    price.sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    page->marketListTable()->layoutIfNeeded();
    EXPECT_EQ(page->model.currentSortType, EXMarketSortType::priceDown);
    EXPECT_EQ(rowCell(0)->entity->symbol, "p3usdt");
}

TEST_F(MarketListVcTest, SubscriptionIsOneRecordedBatchOfEveryRow) {
    auto service = EXMarketService::shared();
    service->connect("ws://placeholder.invalid/kline-api/ws");
    const auto window = testsupport::showInWindow(page);
    page->tryToSubCoins();
    // The run loop has not moved, so the call itself must have recorded the message.
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    const auto sent = platform::json::parse(service->resumeTasks().front());
    ASSERT_TRUE(sent && sent->object());
    const auto& message = *sent->object();
    EXPECT_EQ(*message.find("event")->string(), "sub_batch");
    const auto& params = *message.find("params")->object();
    EXPECT_EQ(*params.find("cb_id")->string(), "");
    const std::string channels = *params.find("channel")->string();
    EXPECT_EQ(channels.rfind("market_p0usdt_ticker,market_p1usdt_ticker,", 0), 0u);
    // 29 commas separate 30 channels: the batch names the whole zone, not just the rows in view.
    EXPECT_EQ(std::count(channels.begin(), channels.end(), ','), 29);
    // Its cancelling twin is recorded beside it.
    ASSERT_EQ(service->suspendTasks().size(), 1u);
    EXPECT_NE(service->suspendTasks().front().find("\"unsub_batch\""), std::string::npos);
}

// The guide's overlay takes every tap: it may only come up while the list is
// what the user sees, never under a screen presented over the tabs (a login).
TEST_F(MarketListVcTest, GuideComesUpOnlyWhileNothingIsPresentedOverTheList) {
    int guides = 0;
    // The page announces the guide by posting this notification, so counting the posts shows when
    // the guide would come up.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::bibiViewDidAppear, nullptr, [&](const platform::Notification&) { ++guides; });
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto holder = platform::UIViewController::create();
    window->setRootViewController(holder);
    window->makeKeyAndVisible();
    // As a child of the holder, the page is covered by whatever the holder presents.
    holder->addChildViewController(page);
    holder->view()->addSubview(page->view());
    page->marketListTable()->layoutIfNeeded();
    // The setup's appearance has already started one guide delay. It runs out here and the count
    // is cleared, so that later appearances alone are measured.
    platform::RunLoop::advance(EXMarketListVc::kGuideDelay + 0.1);
    guides = 0;

    page->viewDidAppear(false);
    // Presented after the appearance but within the delay, so the page has to check for a covering
    // screen when the delay ends, not when it starts.
    holder->presentViewController(platform::UIViewController::create(), false, nullptr);
    platform::RunLoop::advance(EXMarketListVc::kGuideDelay + 0.1);
    EXPECT_EQ(guides, 0) << "covered by a presented screen";

    holder->dismissViewControllerAnimated(false);
    platform::RunLoop::advance(0.1);
    // Called by hand once the dismissal has had 0.1 s to finish; this starts a new delay with
    // nothing over the list.
    page->viewDidAppear(false);
    platform::RunLoop::advance(EXMarketListVc::kGuideDelay + 0.1);
    EXPECT_EQ(guides, 1) << "on screen and uncovered";
    holder->view()->removeFromSuperview();
}

}  // namespace
