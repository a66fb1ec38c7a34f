/*
 * Checks the order history screen against a local exchange with 26 finished orders: paging,
 * filters, the way into an order's detail, and that rows of an earlier pair or filter do not
 * linger. SetUp creates the orders and puts the screen in the window; each test then gives it a
 * pair. The list's page serves as the signal that a reply has landed, since it goes back on a new
 * pair or filter and moves on with each page received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustVC.hpp"

using namespace Tradehall;

namespace {

// 25 filled market buys and one cancelled limit sell, newest last.
class OrderHistoryOnline : public orderstest::OrdersOnline {
protected:
    void SetUp() override {
        // The base comes first, as it sets up the pair, market and window used below.
        OrdersOnline::SetUp();
        for (int i = 0; i < 25; ++i) filled.push_back(place("BUY", "2", "20", "").id);
        // Half again above the last price the sell finds no buyer, so it stays open and can be
        // cancelled.
        const auto resting = place("SELL", "1", "0.01", px(market->lastPrice("btcusdt") * 1.5));
        auto handler = EXTradeOrderVm::create([](Keelbase::MoneyAction::Answered answered) { answered(true); },
                                                   [] { return std::nullopt; });
        bool done = false;
        handler->onCancelSuccessCallback = [&](const EXCurrentEntrustEntity&) { done = true; };
        handler->cancelOrder(resting, false);
        // The cancel has to be through before the screen is built, or the history could show 25
        // orders instead of 26. The callback also writes to a local of this method.
        ASSERT_TRUE(waitFor([&] { return done; }));
        cancelled = resting.id;
        screen = EXHistoryEntrustVC::create();
        window->setRootViewController(platform::UINavigationController::create(screen));
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The fixture lets go of the screen before the base drops the window and runs the loop on.
        screen.reset();
        OrdersOnline::TearDown();
    }
    EXHistoryEntrustView& list() { return *screen->mainView(); }
    std::vector<std::string> rowIds() {
        std::vector<std::string> ids;
        for (const auto& row : list().tableViewRowDatas) ids.push_back(row.id);
        return ids;
    }

    // Oldest first, the reverse of the list on screen: front() is the last row of the history.
    std::vector<std::string> filled;
    std::string cancelled;
    std::shared_ptr<EXHistoryEntrustVC> screen;
};

}  // namespace

TEST_F(OrderHistoryOnline, PagesToItsEndFiltersNarrowItAndAFilledOrderOpensItsDetail) {
    screen->setEntity(pair);
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    ASSERT_EQ(list().tableViewRowDatas.size(), 20u);
    EXPECT_EQ(rowIds().front(), cancelled);
    list().loadData();
    ASSERT_TRUE(waitFor([&] { return list().page == 3; }));
    // The 26 orders split into pages of 20 and 6.
    EXPECT_EQ(list().tableViewRowDatas.size(), 26u);
    EXPECT_EQ(rowIds().back(), filled.front());
    list().loadData();  // past the end: nothing more, the page still moves on
    ASSERT_TRUE(waitFor([&] { return list().page == 4; }));
    EXPECT_EQ(list().tableViewRowDatas.size(), 26u);

    screen->handleFilter({{"status", "4"}});
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    EXPECT_EQ(rowIds(), (std::vector<std::string>{cancelled}));
    // A filter replaces the one before. Were status 4 kept, no row would match, since the
    // cancelled order is a sell.
    screen->handleFilter({{"side", "BUY"}, {"isShowCanceled", "1"}});
    // The page already stood at 2 under the previous filter, so this wait relies on handleFilter
    // taking it back before it returns; otherwise the rows would be read too early.
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    EXPECT_EQ(list().tableViewRowDatas.size(), 20u);
    EXPECT_EQ(rowIds().front(), filled.back());

    // The row's figures, then a finger on it.
    window->layoutIfNeeded();
    std::shared_ptr<EXHistoryEntrustTC> row;
    // The second row, clear of the navigation bar.
    for (const auto& cell : list().tableView()->visibleCells()) {
        auto found = std::dynamic_pointer_cast<EXHistoryEntrustTC>(cell);
        // The test on row keeps the first match while the loop runs on; the detail check below
        // expects it to be the row at index 1.
        if (found && !row && found->convertRectToView(found->bounds(), window.get()).origin.y >= 150) row = found;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->buytypeLabel->text(), "L:otc_text_tradeObjectBuy");
    EXPECT_EQ(row->priceView->volumLabel->text(), "L:contract_action_marketPrice");
    EXPECT_EQ(row->typeLabel->text(), "Filled");
    tap(*row);
    auto navigation = screen->navigationController();
    ASSERT_TRUE(waitFor([&] { return navigation->viewControllers().size() == 2; }));
    auto detail = std::dynamic_pointer_cast<EXHistoryDetailVC>(navigation->viewControllers().back());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->entity().id, list().tableViewRowDatas.at(1).id);
    ASSERT_TRUE(waitFor([&] { return detail->mainView()->model()->rows().size() == 1; }));

    // A cancelled order without fills opens nothing.
    EXCurrentEntrustEntity unfilled;
    unfilled.status = "4";
    unfilled.deal_volume = "0";
    list().openDetail(unfilled);
    settle(0.5);
    // The detail opened by the tap is still on the stack, hence 2 and not 1.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(OrderHistoryOnline, ANewPairStartsFromItsFirstPageWithNoneOfTheOldRows) {
    screen->setEntity(pair);
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    // A second page is loaded so that the page stands at 3 and the later wait for 2 can't be met
    // by the old state.
    list().loadData();
    ASSERT_TRUE(waitFor([&] { return list().page == 3; }));
    CoinMapEntity other;
    for (const auto& entry : EXAppMarketManager::shared()->marketVm->marketList) {
        if (entry && !entry->name.empty() && entry->symbol != pair.symbol) {
            other = *entry;
            break;
        }
    }
    ASSERT_FALSE(other.symbol.empty());
    screen->setEntity(other);
    // Read before the loop turns again: the old rows must go within setEntity itself, not when the
    // reply comes.
    EXPECT_TRUE(list().tableViewRowDatas.empty());
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    // The orders were all placed on the first pair, so this one's first page is empty.
    EXPECT_TRUE(list().tableViewRowDatas.empty());
}

TEST_F(OrderHistoryOnline, AFastFilterChangeNeverShowsRowsOfThePreviousFilter) {
    screen->setEntity(pair);
    ASSERT_TRUE(waitFor([&] { return list().page == 2; }));
    server.setDelay(1.0, "v4/order/entrust_history");
    const auto before = server.requestCount();
    screen->handleFilter({{"status", "2"}});
    // The delay may be lifted only once the server has the first request. Lifted earlier, that
    // request would be answered at once and nothing would be overtaken.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
    server.resetFaults();
    screen->handleFilter({{"status", "4"}});
    ASSERT_TRUE(waitFor([&] { return rowIds() == std::vector<std::string>{cancelled}; }));
    // runFor gives true as soon as the condition holds, so false means the rows stayed put for two
    // seconds, longer than the held reply needs.
    EXPECT_FALSE(platform::RunLoop::runFor(2.0, [&] { return rowIds() != std::vector<std::string>{cancelled}; }));
    // A late reply that landed would also have moved the page on to 3.
    EXPECT_EQ(list().page, 2);
}
