/*
 * Checks the list of open orders and the small views around it. The fixture puts an unloaded list
 * into the window; a test sets the pair or filter, calls loadData and waits for the rows to
 * change. Cancelling goes from the row's button through the list to the exchange, and the order
 * then leaves the list. Rows, the empty cell, the trading header and the footer are also checked
 * directly, without loading orders into them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustView.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

using namespace Tradehall;

namespace {

class CurrentOrdersOnline : public orderstest::OrdersOnline {
protected:
    // Nothing is loaded here, so each test can set the pair and filter before its first request.
    void SetUp() override {
        OrdersOnline::SetUp();
        list = EXCurrentEntrustView::create(window->bounds());
        window->addSubview(list);
    }
    void TearDown() override {
        list.reset();
        OrdersOnline::TearDown();
    }
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : list->tableViewRowDatas) ids.push_back(row.id);
        return ids;
    }
    // Finds the visible cell showing this order. Layout runs first so that the cells match the
    // current rows; an order scrolled out of sight gives null.
    std::shared_ptr<EXCurrentEntrustTC> rowOf(const std::string& id) {
        window->layoutIfNeeded();
        for (const auto& cell : list->tableView()->visibleCells()) {
            // Cells of other kinds fail the cast and are skipped.
            auto row = std::dynamic_pointer_cast<EXCurrentEntrustTC>(cell);
            if (row && row->entity.id == id) return row;
        }
        return nullptr;
    }

    std::shared_ptr<EXCurrentEntrustView> list;
};

}  // namespace

TEST_F(CurrentOrdersOnline, PlacedOrdersAreListedAndCancelledFromTheirRow) {
    const double mid = market->lastPrice("btcusdt");
    const auto buy = place("BUY", "1", "0.01", px(mid * 0.9));
    const auto sell = place("SELL", "1", "0.02", px(mid * 1.2));
    list->entity = pair;
    list->loadData();
    ASSERT_TRUE(waitFor([&] { return list->tableViewRowDatas.size() == 2; }));
    // The newest order comes first, so the sell placed second leads.
    EXPECT_EQ(rowIds(), (std::vector<std::string>{sell.id, buy.id}));

    auto row = rowOf(sell.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->typeLabel->text(), "L:otc_text_tradeObjectSell");
    EXPECT_EQ(row->nameLabel->text(), pair.showName);
    EXPECT_EQ(row->priceView->titleLabel->text(), "L:contract_text_price(USDT)");
    EXPECT_EQ(row->priceView->volumLabel->text(), px(mid * 1.2));
    EXPECT_EQ(row->volumView->titleLabel->text(), "L:charge_text_volume(BTC)");
    // Nothing has been filled yet, so the amount is zero with as many decimals as the pair's
    // volume precision: a precision of "4" gives "0.0000".
    EXPECT_EQ(row->actualView->volumLabel->text(),
              "0." + std::string(static_cast<std::size_t>(std::stoi(pair.volume)), '0'));
    EXPECT_FALSE(row->cancelBtn->isHidden());
    EXPECT_EQ(row->cancelBtn->titleForState(platform::UIControlStateNormal), "L:contract_action_cancle");

    // Narrowed by side, then every pair.
    list->filterData = {{"side", "BUY"}};
    list->loadData();
    ASSERT_TRUE(waitFor([&] { return list->tableViewRowDatas.size() == 1; }));
    // The side filter is applied on top of the pair already set on the list.
    EXPECT_EQ(rowIds(), (std::vector<std::string>{buy.id}));
    // This replaces the whole map, so the side filter goes too, and the empty symbol asks for
    // every pair. Both orders come back.
    list->filterData = {{"symbol", ""}};
    list->loadData();
    ASSERT_TRUE(waitFor([&] { return list->tableViewRowDatas.size() == 2; }));

    // A finger on cancel: the order goes at the exchange and from the list.
    row = rowOf(sell.id);
    // The cell was looked up again because the list has been reloaded twice since the first
    // lookup, and a cell may have gone or show another order.
    ASSERT_TRUE(row);
    tap(*row->cancelBtn);
    ASSERT_TRUE(waitFor([&] { return list->tableViewRowDatas.size() == 1; }));
    EXPECT_EQ(rowIds(), (std::vector<std::string>{buy.id}));
    // The notice and the event are checked after the row has gone, so both must have been given by
    // then.
    EXPECT_EQ(ui.successes.back(), "L:common_tip_cancelSuccess");
    EXPECT_EQ(ui.eventCount("OrderCancel"), 1);
}

TEST_F(CurrentOrdersOnline, AReplyForAnEarlierFilterIsDropped) {
    const double mid = market->lastPrice("btcusdt");
    const auto buy = place("BUY", "1", "0.01", px(mid * 0.9));
    place("SELL", "1", "0.02", px(mid * 1.2));
    list->entity = pair;
    // The sell-side reply is held back until after the buy-side one.
    server.setDelay(1.0, "order/list/new");
    const auto before = server.requestCount();
    list->filterData = {{"side", "SELL"}};
    list->loadData();
    // The request has to reach the server while the delay is set; lifting the delay sooner could
    // let the sell-side reply go out at once.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
    server.resetFaults();
    list->filterData = {{"side", "BUY"}};
    list->loadData();
    // The list is empty until a reply is accepted, and the sell-side one is still held, so a row
    // appearing means the buy-side reply was used.
    ASSERT_TRUE(waitFor([&] { return !list->tableViewRowDatas.empty(); }));
    // Correct now, and it has to stay so: the watch that follows lasts two seconds, longer than
    // the one-second delay.
    EXPECT_EQ(rowIds(), (std::vector<std::string>{buy.id}));
    // Long enough for the held reply to arrive.
    EXPECT_FALSE(platform::RunLoop::runFor(2.0, [&] { return rowIds() != std::vector<std::string>{buy.id}; }));
}

TEST_F(CurrentOrdersOnline, RowsOfOtherStatesAndTheGridBotNoticeSendNothing) {
    // One order state and what its cancel button must look like. The first field names the case in
    // failure messages.
    struct Case {
        const char* what;
        std::string status, type, isCloseCancelOrder;
        bool hidden, enabled;
        std::string title;
    } cases[] = {
        {"open limit", "1", "1", "0", false, true, "L:contract_action_cancle"},
        {"partly filled", "3", "1", "", false, true, "L:contract_action_cancle"},
        {"open market", "0", "2", "0", true, true, "L:contract_action_cancle"},
        {"cancelling closed", "1", "1", "1", true, true, "L:contract_action_cancle"},
        {"filled", "2", "1", "0", false, false, "Filled"},
        {"cancelled", "4", "2", "0", false, false, "Filled"},
    };
    // A single cell serves all cases in turn, as in a reusing table, so configure must undo what
    // the case before left. The filled order, for example, must show the button that the closed
    // one hid.
    EXCurrentEntrustTC row(platform::UITableViewCellStyle::defaultStyle, EXCurrentEntrustTC::kIdentifier);
    int cancels = 0;
    row.cancelBlock = [&](const EXCurrentEntrustEntity&) { ++cancels; };
    // For an open order the button is hidden if it is a market order (type "2") or if
    // isCloseCancelOrder is "1"; an empty flag counts as not closed. A finished order shows the
    // button disabled, even for type "2".
    for (const auto& c : cases) {
        EXCurrentEntrustEntity order;
        order.status = c.status;
        order.type = c.type;
        order.isCloseCancelOrder = c.isCloseCancelOrder;
        // Used as the button's title only once an order is finished. The cancelled case also reads
        // "Filled", because the text is taken from the order and not worked out from its status.
        order.status_text = "Filled";
        order.baseCoin = "ZZZ";
        order.countCoin = "qqq";
        order.price = "1.234567";
        row.configure(order);
        EXPECT_EQ(row.cancelBtn->isHidden(), c.hidden) << c.what;
        EXPECT_EQ(row.cancelBtn->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(row.cancelBtn->currentTitle(), c.title) << c.what;
        // Off the catalogue: raw names, amounts as sent.
        EXPECT_EQ(row.nameLabel->text(), "ZZZ/QQQ") << c.what;
        // The name label puts both coins in upper case, while this title keeps the coin as it was
        // sent.
        EXPECT_EQ(row.priceView->titleLabel->text(), "L:contract_text_price(qqq)") << c.what;
        EXPECT_EQ(row.priceView->volumLabel->text(), "1.234567") << c.what;
    }

    EXCurrentEntrustEntity grid;
    grid.status = "1";
    grid.source = "QUANT-GRID";
    row.configure(grid);
    // Called directly, as a tap would. For an order from the grid bot the row shows a notice and
    // does not call cancelBlock.
    row.clickCancelBtn();
    EXPECT_EQ(cancels, 0);
    // The row holds the notice weakly, so lock succeeds only while something else, here the
    // display, keeps it alive.
    auto notice = row.gridNotice.lock();
    ASSERT_TRUE(notice);
    EXPECT_EQ(EntryKit::EntryDisplay::displayedView(), notice);

    // And a list never sends a cancel for a finished order.
    const auto before = server.requestCount();
    EXCurrentEntrustEntity done;
    done.id = "1";
    // Status "2" is filled, so cancelOrder must return without a request.
    done.status = "2";
    list->cancelOrder(done);
    // Gives a wrongly sent request time to reach the server before the count is compared.
    settle(0.5);
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(CurrentOrdersOnline, EmptyRowAndTradingHeaderDrawTheirIconsAndTexts) {
    EXTradeEmptyCell empty(platform::UITableViewCellStyle::defaultStyle, EXTradeEmptyCell::kIdentifier);
    EXPECT_EQ(empty.label->text(), "L:common_tip_nodata");
    EXPECT_TRUE(empty.imgV->image());
    // Orders that did not load say so, and a tap on the words loads them again.
    int retries = 0;
    // The cell keeps the handler passed with the failed state and runs it when its label is
    // clicked.
    empty.showLoad(Keelbase::EXListLoad::failed, [&] { ++retries; });
    EXPECT_EQ(empty.label->text(), "L:common_tip_loadFailed");
    empty.clickLabel();
    EXPECT_EQ(retries, 1);
    empty.showLoad(Keelbase::EXListLoad::awaited);
    EXPECT_TRUE(empty.label->isHidden()) << "nothing is said while the orders are awaited";
    // Coming from the awaited state, the label must be shown again as well as given its text.
    empty.showLoad(Keelbase::EXListLoad::answered, [&] { ++retries; });
    EXPECT_EQ(empty.label->text(), "L:common_tip_nodata");
    EXPECT_FALSE(empty.label->isHidden());

    auto header = EXTransactionEntrustView::create();
    // The header needs a size and a place in the window before a tap can land on its button.
    header->setFrame({{0, 0}, {window->bounds().size.width, 58}});
    window->addSubview(header);
    int opened = 0;
    header->clickAllEntrustBlock = [&] { ++opened; };
    EXPECT_EQ(header->nameLabel->text(), "L:contract_text_currentEntrust");
    EXPECT_TRUE(header->allEntrustBtn->imageForState(platform::UIControlStateNormal));
    tap(*header->allEntrustBtn);
    EXPECT_EQ(opened, 1);

    auto footer = list->footerView();
    EXPECT_EQ(footer->titleLabel->text(), "L:common_text_tip");
    EXPECT_EQ(footer->infoLabel->text(), "L:common_text_entrustListLimit");
}
