// The all-orders screen against the simulator, driven by touches: its
// history pages to its end, its filters narrow it, a fast filter change
// never shows the previous filter's rows, orders are cancelled one by one
// or all at once, and a history order opens its detail with every fill.
#include "tests/support/PlainMoneyAction.hpp"
#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "swap/positions/EXSwapPositionHistoryCell.hpp"
#include "swap/orders/EXSwapAllTransactionsVC.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapDetailTransactionVC.hpp"
#include "swap/orders/EXSwapLimitOrderDetailCell.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/orders/OrdersSimFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapAllTransactionsVC;

// The screen is pushed on a real navigation stack and worked through touches sent to the window,
// so a control that is covered or hidden fails the test where a direct call would pass.
class AllOrdersTouch : public orderssim::OrdersSimFixture {
protected:
    void TearDown() override {
        // The alert is reached through a static call and could stay up into the next test. It gets
        // a second to close, and the screen is released before the base takes the simulator down.
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
        screen.reset();
        OrdersSimFixture::TearDown();
    }
    void open() {
        screen = EXSwapAllTransactionsVC::create();
        // The contract is set before the push, so the screen already has it when its view comes
        // up.
        screen->itemModel = Swap::EXSwapItemModel{orderssim::kBtc, "BTC-USDT"};
        navigation->pushViewController(screen, false);
        settle();
    }
    // Index 0 is the open orders, 1 the history and 2 the closed positions. A wrong index throws
    // from at() and does not tap something else.
    void tab(int index) { tapIn(*screen->topView()->cells().at(static_cast<std::size_t>(index))); }
    // Taps without waiting first: the finger is faster than the network.
    void tapNow(const platform::UIView& view) {
        // A fatal assertion in a helper leaves only the helper. The test is marked failed, but the
        // caller goes on.
        ASSERT_TRUE(testsupport::tapInItsWindow(view));
        // Long enough for the touch to be handled, and short enough that a delayed reply is still
        // out afterwards.
        RunLoop::advance(0.05);
    }
    // The sheet's option with that title, once the sheet shows.
    std::shared_ptr<Swap::EXSActionSheetButtonItem> option(const std::string& title) {
        std::shared_ptr<Swap::EXSActionSheetButtonItem> found;
        EXPECT_TRUE(RunLoop::runUntil(
            [&] {
                // Each poll moves the clock a little, so the sheet can finish opening before it is
                // searched again.
                RunLoop::advance(0.05);
                found = testsupport::shownView<Swap::EXSActionSheetButtonItem>(
                    [&](const Swap::EXSActionSheetButtonItem& item) {
                        return item.actionBtn->titleForState(platform::UIControlStateNormal) == title;
                    });
                return found != nullptr;
            },
            testsupport::kWait));
        // Null when the sheet never showed the title. The check above does not stop the test, so
        // callers assert the result before they use it.
        return found;
    }
    // Opens the order-type column and picks a type; the choice is told once the sheet has closed.
    void chooseType(const std::string& title, bool wait = true) {
        if (wait) settle();
        tapNow(*screen->cateGoryView()->allBtn);
        auto row = option(title);
        ASSERT_TRUE(row);
        tapNow(*row->actionBtn);
        // The sheet passes the choice on only after its own delay, and the extra 0.1 makes sure
        // that moment has passed.
        RunLoop::advance(Swap::EXSActionSheetView::kRowCallbackDelay + 0.1);
        // With wait false, the requests set off by the choice are still out on return.
        if (wait) settle();
    }
    // Picks a price type without waiting for what is loading.
    void choosePriceType(const std::string& title) {
        tapNow(*screen->cateGoryView()->entrustmentBtn);
        auto row = option(title);
        ASSERT_TRUE(row);
        tapNow(*row->actionBtn);
        RunLoop::advance(Swap::EXSActionSheetView::kRowCallbackDelay + 0.1);
    }
    // A finger drawn up the list past its end.
    void swipeUp(const Swap::EXSTransactionListView& list) {
        auto& table = *list.contentTableView();
        // Laid out first, so the table's frame is current when it is converted to window
        // coordinates.
        window->layoutIfNeeded();
        const auto f = table.convertRectToView(table.bounds(), window.get());
        // The finger starts in the middle, 20 points above the lower edge, so the touch begins
        // inside the table.
        platform::CGPoint point{f.midX(), f.maxY() - 20};
        window->sendTouch(platform::UITouch::Phase::began, point);
        RunLoop::advance(0.05);
        // The way up to 20 points below the top edge is split into 20 moves. For a table from y
        // 100 to 600 the finger starts at 580 and ends at 120, so each move is 460 / 20 = 23
        // points.
        const double step = (point.y - (f.origin.y + 20)) / 20;
        for (int i = 0; i < 20; ++i) {
            point.y -= step;
            window->sendTouch(platform::UITouch::Phase::moved, point);
            // One move per frame at about 60 frames a second, so the scroll view sees a drag and
            // not a jump.
            RunLoop::advance(0.016);
        }
        window->sendTouch(platform::UITouch::Phase::ended, point);
        settle();
    }
    // A reference to the view's own rows, so each call reads what the list holds at that moment.
    const std::vector<Swap::EXContractOrderModel>& historyRows() {
        return screen->historyTransactionView()->tableViewRowDatas;
    }

    std::shared_ptr<EXSwapAllTransactionsVC> screen;
};

TEST_F(AllOrdersTouch, TheHistoryPagesToItsEndAndItsFiltersNarrowIt) {
    // A buy slightly above the market fills at once and so lands in the history, not among the
    // open orders.
    const std::string over = priceAt(1.001);
    // These 22 orders of type 3 and the 3 of type 1 below make 25, which is one full page of 20
    // and a short one of 5. The two types give the filter something to narrow.
    for (int k = 0; k < 22; ++k) ASSERT_TRUE(place("BUY", 3, over, "1"));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(place("BUY", 1, over, "1"));
    open();
    tab(1);
    ASSERT_EQ(historyRows().size(), 20u);
    // This is the page to ask for next, so it stands at 2 once the first has come.
    EXPECT_EQ(screen->page(1), 2);
    auto footer = refresh::footer(*screen->historyTransactionView()->contentTableView());
    ASSERT_TRUE(footer);
    EXPECT_NE(footer->state(), refresh::RefreshState::noMoreData);

    // The limit of five swipes makes a list that stops loading fail at the assertion below, where
    // an open loop would hang.
    for (int i = 0; i < 5 && historyRows().size() < 25; ++i) swipeUp(*screen->historyTransactionView());
    ASSERT_EQ(historyRows().size(), 25u);
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData);
    // Pulling further asks again but adds nothing.
    swipeUp(*screen->historyTransactionView());
    // An unchanged count also shows that the last page was not added a second time.
    EXPECT_EQ(historyRows().size(), 25u);

    chooseType("Limit order");
    // A new filter starts the list again from its first page. The three limit orders replace the
    // 25 rows, and the next page is 2 again.
    ASSERT_EQ(historyRows().size(), 3u);
    for (const auto& row : historyRows()) EXPECT_EQ(row.type, "1");
    EXPECT_EQ(screen->cateGoryView()->allBtn->titleLabel->text(), "Limit order");
    EXPECT_EQ(screen->page(1), 2);
    // The other tab's list is left alone.
    EXPECT_TRUE(screen->currentTransactionView()->tableViewRowDatas.empty());
}

TEST_F(AllOrdersTouch, AFastFilterChangeNeverShowsTheRowsOfThePreviousFilter) {
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(place("BUY", 1, priceAt(1.001), "1"));
    open();
    tab(1);
    ASSERT_EQ(historyRows().size(), 2u);

    // Plan orders answer slowly (there are none); the limit orders at once.
    server.setDelay(1.5, "order/history_trigger_order_list");
    // This helper does not settle, so the slow request is still unanswered when the second choice
    // is made.
    choosePriceType("Plan orders");
    ASSERT_EQ(screen->cateGoryView()->entrustmentBtn->titleLabel->text(), "Plan orders");
    choosePriceType("Limit orders");
    // Guards the test itself: had the slow reply already come, there would be no overlap left to
    // check.
    ASSERT_GT(pending->out, 0) << "the plan orders' reply is still out";
    bool replaced = false;
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            RunLoop::advance(0.02);
            // Looked at on every poll and remembered, because an empty page shown for a moment and
            // then replaced would not be seen at the end.
            replaced = replaced || historyRows().size() != 2u;
            // Polling goes on until the late reply is in, since that is the one that could
            // overwrite the rows.
            return pending->out == 0;
        },
        testsupport::kWait));
    settle();
    EXPECT_FALSE(replaced) << "the plan orders' empty page was shown under the limit filter";
    ASSERT_EQ(historyRows().size(), 2u);
    for (const auto& row : historyRows()) EXPECT_EQ(row.type, "1");
    EXPECT_EQ(screen->historyTransactionView()->transactionPriceType, Swap::EXSwapTransactionPriceType::limit);
}

TEST_F(AllOrdersTouch, CurrentOrdersAreCancelledOneByOneAndAllAtOnce) {
    // A buy 3 % under the market does not fill, so the orders stay open and can be cancelled.
    const std::string under = priceAt(0.97);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(place("BUY", 1, under, "1"));
    open();
    // A reference to the list's live rows, so the later size checks see each change without
    // fetching it again.
    auto& rows = screen->currentTransactionView()->tableViewRowDatas;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(screen->cancelAllButton()->isHidden());

    // Whichever of the three cells is found will do, as the orders are alike and only the number
    // left is checked.
    auto cell = testsupport::shownView<Swap::EXSwapCurrentOrderTableViewCell>();
    ASSERT_TRUE(cell);
    tapIn(*cell->cancelButton);
    EXPECT_EQ(rows.size(), 2u);
    // Asked of the simulator as well, so a row that only vanished from the screen would not pass
    // for a cancelled order.
    EXPECT_EQ(users->openOrderCount(token, orderssim::kBtc), 2u);

    // The success message over the bar goes first.
    RunLoop::advance(5);
    // This tap only brings up the question. The orders are cancelled when the alert's second
    // button is tapped.
    tapIn(*screen->cancelAllButton());
    auto alert = testsupport::shownView<Keelbase::EXCommonAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel()->text(), "Cancel all orders of this contract?");
    tapNow(*alert->btn2());
    settle();
    EXPECT_EQ(users->openOrderCount(token, orderssim::kBtc), 0u);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(screen->cancelAllButton()->isHidden());
}

TEST_F(AllOrdersTouch, AHistoryOrderOpensItsDetailWithItsFillsAndTotalFee) {
    // With lots of 2, the order of 5 fills as 2, 2 and 1, which gives the three fills expected in
    // the detail.
    ASSERT_TRUE(users->setFillLot(orderssim::kBtc, "2"));
    ASSERT_TRUE(place("BUY", 1, priceAt(1.001), "5"));
    open();
    tab(1);
    ASSERT_EQ(historyRows().size(), 1u);
    auto& table = *screen->historyTransactionView()->contentTableView();
    // The table hands out cells only for rows it has laid out, so without this the lookup could
    // come back empty.
    table.layoutIfNeeded();
    auto row = table.cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(row);
    // On the contract's name: the value rows take their own taps.
    settle();
    const auto f = row->convertRectToView(row->bounds(), window.get());
    window->tap({f.midX(), f.origin.y + 8});
    settle();
    // The cast gives null when the tap opened nothing or some other screen, and the assertion
    // below then stops the test.
    auto detail = std::dynamic_pointer_cast<Swap::EXSwapDetailTransactionVC>(navigation->topViewController());
    ASSERT_TRUE(detail) << "the order's detail opened";
    settle();
    ASSERT_EQ(detail->tableViewRowDatas.size(), 3u);
    // Section 1 holds the fills. Section 0 is the order's own card, read further down.
    EXPECT_EQ(detail->contentTableView()->numberOfRowsInSection(1), 3);
    const auto total = Swap::EXSwapOrderFillsVm::totalFee(detail->tableViewRowDatas);
    // A list without fills also totals "0", so without this check the comparison with the header
    // could hold and prove nothing.
    EXPECT_NE(total, "0");
    auto header = std::dynamic_pointer_cast<Swap::EXSwapLimitOrderDetailCell>(
        detail->contentTableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->mainView->withDrawView->rightLabel()->text(), total);
    // The list's own record is not written by the detail.
    EXPECT_EQ(historyRows().front().feeValue, detail->orderModel->feeValue);
}

}  // namespace

namespace {

// The bought 2 are closed again at once, which leaves a single closed long position for the third
// tab to show.
TEST_F(AllOrdersTouch, EveryContractShowsNoOrdersButItsClosedPositionsNarrowedBySide) {
    ASSERT_TRUE(place("BUY", 1, priceAt(1.001), "2"));
    auto closed = awaitCompletion<bool>([](auto done) {
        Swap::EXContractNetwork::closeAllOrder(
            *testsupport::plainMoneyAction("closeAllOrder"), orderssim::kBtc, [done] { done(true); },
            [done](const std::optional<Swap::EXSError>&) { done(false); });
    });
    // No answer in time and a refused close both end as false here.
    ASSERT_TRUE(closed.value_or(false));
    screen = EXSwapAllTransactionsVC::create();
    // The id -1 stands for every contract. The order lists stay empty under it, while closed
    // positions are still listed.
    screen->itemModel = Swap::EXSwapItemModel{-1, "ALL"};
    navigation->pushViewController(screen, false);
    settle();
    EXPECT_TRUE(screen->currentTransactionView()->tableViewRowDatas.empty());

    tab(2);
    EXPECT_TRUE(screen->cateGoryView()->entrustmentBtn->isHidden());
    EXPECT_TRUE(screen->cancelAllButton()->isHidden());
    // Also a live reference, so the filter checks below read the list as it is after each choice.
    const auto& positions = screen->profitRecordView()->positionArr;
    ASSERT_EQ(positions.size(), 1u);
    // Each record is drawn by the closed-position cell.
    const auto& records = screen->profitRecordView();
    // The cell is asked of the record view directly, with its table passed in, so this does not
    // depend on which rows are laid out.
    const auto row = std::dynamic_pointer_cast<Swap::EXSwapPositionHistoryCell>(records->cellForRowAtIndexPath(
        *records->contentTableView(), platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->nameLabel->text().empty());
    // Short comes first so that the list is emptied. The row under Long must then have been
    // brought back and cannot be a leftover.
    chooseType("Short");
    EXPECT_TRUE(positions.empty());
    chooseType("Long");
    EXPECT_EQ(positions.size(), 1u);
    EXPECT_EQ(screen->cateGoryView()->allBtn->titleLabel->text(), "Long");
}

}  // namespace
