#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "keelbase/foundation/StringCaculate.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tests/tradehall/trade/SpotTradingTouchSupport.hpp"
#include "tradehall/base/kit/orders/EXCoinEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXEntrustmentMenus.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/kit/orders/EXHistoryEntrustVC.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// A person at the spot trading screen who places orders by touches, then
// follows them on the orders screen the all-orders button opens.
class OrdersScreenTouch : public spottouch::SpotTradingTouch {
protected:
    // On the spot tab with a live book, logged in through the order button.
    void loggedInAtTheSpotScreen() {
        tabs->tapTab(*tabs->indexOfTab<EXTradeHubController>());
        settle(1);
        ASSERT_TRUE(bookIsLive());
        logInThroughTheOrderButton();
        symbol = spotScreen()->entity.symbol;
        quote = exchange.catalogue().pairQuotes().at(symbol);
    }
    std::string price(double value) const {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", quote.precision, value);
        return text;
    }
    double bid() { return std::strtod(spotScreen()->depthArea().firstBuy->c_str(), nullptr); }
    double ask() { return std::strtod(spotScreen()->depthArea().firstSell->c_str(), nullptr); }
    double held(const std::string& coin) {
        return std::strtod(spot->available(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), coin).c_str(),
                           nullptr);
    }
    // A limit order typed into the portrait form and sent by its button; done
    // once the exchange has taken the coin it spends.
    void placeByTouch(bool buy, const std::string& at, const std::string& volume) {
        window->endEditing(true);
        if ((spotScreen()->orderArea()->orderAction == EXTradeOrderAction::buy) != buy)
            tap(buy ? *spotScreen()->orderArea()->orderBuyBtn : *spotScreen()->orderArea()->orderSellBtn);
        typeStep(portraitForm().priceField, at);
        typeStep(portraitForm().volumeField, volume);
        const std::string coin = buy ? quote.quote : quote.base;
        const double before = held(coin);
        RunLoop::advance(1.1);  // the button takes one tap a second
        tap(*portraitForm().orderCreateBtn);
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return held(coin) < before - 1e-12;
        })) << (!(*watcher)->toasts.empty() ? (*watcher)->toasts.back() : std::string("no toast"));
    }
    std::shared_ptr<platform::UINavigationController> rootNav() {
        return std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
    }
    // Through the all-orders button over the open orders under the book.
    void openOrdersScreen() {
        window->endEditing(true);
        auto screen = spotScreen();
        screen->transactionTable()->scrollToRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0),
                                                           platform::UITableViewScrollPosition::middle, false);
        settle(0.5);
        tap(*screen->tradeTitleHeader()->allEntrustBtn);
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return std::dynamic_pointer_cast<EXCoinEntrustVC>(rootNav()->topViewController()) != nullptr;
        }));
        orders = std::dynamic_pointer_cast<EXCoinEntrustVC>(rootNav()->topViewController());
        settle(1);
    }
    EXCurrentEntrustView& current() { return *orders->currentVC->mainView(); }
    EXHistoryEntrustView& history() { return *orders->historyVC->mainView(); }
    static std::vector<std::string> idsOf(const std::vector<EXCurrentEntrustEntity>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row.id);
        return ids;
    }
    // The filter button of that entry, then the option of that text in its
    // sheet once the sheet is up; with `settled`, done when the sheet has gone
    // and answered, otherwise at once, as a hurried person goes on.
    void choose(std::size_t menu, const std::string& option, bool settled = true) {
        SCOPED_TRACE(option);
        tap(*orders->entrustMenu()->menuItems.at(menu));
        std::shared_ptr<EXActionSheetButtonItem> row;
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            if (!EntryKit::EntryDisplay::isCurrentlyDisplaying()) return false;
            row = findView<EXActionSheetButtonItem>(
                [&](const EXActionSheetButtonItem& item) { return item.actionBtn->currentTitle() == option; });
            return row != nullptr;
        }));
        tap(*row->actionBtn, EntryKit::EntryDisplay::window());
        if (!settled) return;
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return !EntryKit::EntryDisplay::isCurrentlyDisplaying();
        }));
        settle(0.5);  // the choice is told once the sheet has closed
    }
    // A finger drawn up the history list past its end, as far as it goes.
    void swipeUpHistory() {
        auto& table = *history().tableView();
        window->layoutIfNeeded();
        const auto f = table.convertRectToView(table.bounds(), window.get());
        platform::CGPoint point{f.origin.x + f.size.width / 2, f.origin.y + f.size.height - 20};
        window->sendTouch(platform::UITouch::Phase::began, point);
        RunLoop::advance(0.05);
        const double top = f.origin.y + 20;
        const double step = (point.y - top) / 20;
        for (int i = 0; i < 20; ++i) {
            point.y -= step;
            window->sendTouch(platform::UITouch::Phase::moved, point);
            RunLoop::advance(0.016);
        }
        window->sendTouch(platform::UITouch::Phase::ended, point);
        settle(1.5);
    }
    // Until the history has asked for its page `page` and laid it out.
    void pageHistoryTo(int page) {
        for (int i = 0; i < 30 && history().page < page; ++i) {
            swipeUpHistory();
            RunLoop::runFor(0.5, [&] { return history().page >= page; });
        }
        ASSERT_EQ(history().page, page);
    }
    std::shared_ptr<EXCurrentEntrustTC> currentRowOf(const std::string& id) {
        return findView<EXCurrentEntrustTC>([&](const EXCurrentEntrustTC& row) { return row.order().id == id; });
    }
    std::shared_ptr<EXHistoryEntrustTC> historyRowAt(std::size_t index) {
        auto cells = history().tableView()->visibleCells();
        for (const auto& cell : cells) {
            auto row = std::dynamic_pointer_cast<EXHistoryEntrustTC>(cell);
            const auto path = history().tableView()->indexPathForCell(*cell);
            if (row && path && static_cast<std::size_t>(path->row) == index) return row;
        }
        return nullptr;
    }

    std::string symbol;
    ExchangeSim::PairQuote quote;
    std::shared_ptr<EXCoinEntrustVC> orders;
};

}  // namespace

TEST_F(OrdersScreenTouch, PlacedOrdersAreCancelledFromTheListAndFilledOnesShowEveryFill) {
    loggedInAtTheSpotScreen();
    const double low = bid() * 0.5;
    const double high = ask();

    // A buy resting far under the book and two sells resting over it, through
    // the trading screen's order handler; then by touches another resting buy
    // and a larger crossing buy that takes both sells and the book's best ask.
    const auto& pair = spotScreen()->entity;
    const std::string kept = orderstest::placeOrder(pair, "BUY", "1", "0.01", price(low * 0.99)).id;
    orderstest::placeOrder(pair, "SELL", "1", "0.01", price(high * 1.05));
    orderstest::placeOrder(pair, "SELL", "1", "0.01", price(high * 1.06));
    placeByTouch(true, price(low), "0.01");
    placeByTouch(true, price(high * 1.08), "0.03");

    // The orders screen of the pair, on its current orders: the two resting buys.
    openOrdersScreen();
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->entity().symbol, symbol);
    EXPECT_EQ(orders->currentPage, 0);
    const auto& menu = *orders->entrustMenu();
    ASSERT_EQ(menu.menuItems.size(), 4u);
    EXPECT_EQ(menu.menuItems[0]->currentTitle().value_or(""), spotScreen()->entity.showName);
    EXPECT_FALSE(menu.menuItems[2]->isHidden());
    EXPECT_TRUE(menu.menuItems[3]->isHidden());
    EXPECT_FALSE(orders->currentVC->view()->isHidden());
    EXPECT_TRUE(orders->historyVC->view()->isHidden());
    ASSERT_TRUE(waitFor([&] { return current().tableViewRowDatas.size() == 2; }));
    EXPECT_EQ(current().tableViewRowDatas.back().id, kept);
    const std::string cancelled = current().tableViewRowDatas.front().id;
    EXPECT_NEAR(std::strtod(current().tableViewRowDatas.front().price.c_str(), nullptr),
                std::strtod(price(low).c_str(), nullptr), 1e-9);

    // Cancelled from its row: it leaves the list and its coin comes back.
    const double usdtBefore = held(quote.quote);
    settle(0.5);
    auto row = currentRowOf(cancelled);
    ASSERT_TRUE(row);
    tap(*row->cancelBtn);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return idsOf(current().tableViewRowDatas) == std::vector<std::string>{kept};
    }));
    EXPECT_GT(held(quote.quote), usdtBefore);

    // The history page shows the status filter and, newest first, every
    // finished order: the crossing buy, the two sells it took and the cancelled buy.
    tap(*orders->historyBtn());
    EXPECT_EQ(orders->currentPage, 1);
    EXPECT_FALSE(menu.menuItems[3]->isHidden());
    EXPECT_TRUE(orders->currentVC->view()->isHidden());
    EXPECT_FALSE(orders->historyVC->view()->isHidden());
    EXPECT_TRUE(orders->historyBtn()->isSelected());
    EXPECT_FALSE(orders->currentBtn()->isSelected());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return history().page == 2 && history().tableViewRowDatas.size() == 4;
    }));
    EXPECT_EQ(history().tableViewRowDatas.at(1).id, cancelled);
    EXPECT_EQ(history().tableViewRowDatas.at(1).status, "4");

    // Buys only: the crossing buy and the cancelled one.
    choose(2, "Buy");
    EXPECT_EQ(menu.menuItems[2]->currentTitle().value_or(""), "Buy");
    EXPECT_EQ(orders->currentFilterParam.at("side"), "BUY");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return history().page == 2 && history().tableViewRowDatas.size() == 2;
    }));
    EXPECT_EQ(history().tableViewRowDatas.back().id, cancelled);
    const auto crossing = history().tableViewRowDatas.front();
    EXPECT_EQ(crossing.status, "2");
    // And filled: the crossing buy alone.
    choose(3, "Filled");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return idsOf(history().tableViewRowDatas) == std::vector<std::string>{crossing.id};
    }));

    // Its detail, by a finger on its row: every fill, and fees that add up to
    // the exchange's rate of what was bought.
    settle(0.5);
    auto historyRow = historyRowAt(0);
    ASSERT_TRUE(historyRow);
    tap(*historyRow);
    std::shared_ptr<EXHistoryDetailVC> detail;
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        detail = std::dynamic_pointer_cast<EXHistoryDetailVC>(rootNav()->topViewController());
        return detail && detail->mainView()->model()->rows().size() == 3;
    }));
    EXPECT_EQ(detail->entity().id, crossing.id);
    settle(1);
    double fees = 0;
    double bought = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& fill = detail->mainView()->model()->rows()[i];
        fees += std::strtod(fill.fee.c_str(), nullptr);
        bought += std::strtod(fill.volume.c_str(), nullptr);
        auto cell = std::dynamic_pointer_cast<EXHistoryDetailTC>(detail->mainView()->tableView()->cellForRowAtIndexPath(
            platform::NSIndexPath::indexPathForRow(static_cast<int>(i), 0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->poundageView->rightLabel->text(),
                  Keelbase::formatAmountUseDecimal(fill.fee, "8", true, Keelbase::AmountSign::nonNegative));
        EXPECT_EQ(cell->dealNumView->rightLabel->text(),
                  Keelbase::formatAmountUseDecimal(fill.volume, std::to_string(quote.volumePrecision), true,
                                                   Keelbase::AmountSign::nonNegative));
    }
    EXPECT_NEAR(bought, 0.03, 1e-9);
    EXPECT_NEAR(fees, 0.03 * ExchangeSim::SpotExchange::kFeeRate, 1e-12);
    EXPECT_EQ(detail->mainView()->tableHeadView()->actualView->volumLabel->text(),
              Keelbase::formatAmountUseDecimal(crossing.deal_volume, std::to_string(quote.volumePrecision), true,
                                               Keelbase::AmountSign::nonNegative));
    tap(*detail->navCustomView()->popBtn());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return rootNav()->topViewController() == orders;
    }));

    // Back on the current orders, under the same filter: the resting buy.
    tap(*orders->currentBtn());
    EXPECT_TRUE(menu.menuItems[3]->isHidden());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return idsOf(current().tableViewRowDatas) == std::vector<std::string>{kept};
    }));
}

TEST_F(OrdersScreenTouch, HistoryPagesToItsEndAndAFastFilterChangeNeverShowsTheFilterBefore) {
    loggedInAtTheSpotScreen();
    // A resting buy, then sells and a buy filled at once, placed through the
    // trading screen's order handler: 21 finished orders, two pages.
    const auto& pair = spotScreen()->entity;
    const std::string kept = orderstest::placeOrder(pair, "BUY", "1", "0.01", price(bid() * 0.5)).id;
    constexpr int kQuickSells = 20;
    const std::string quickSell = price(bid() * 0.9);
    for (int i = 0; i < kQuickSells; ++i) orderstest::placeOrder(pair, "SELL", "1", "0.01", quickSell);
    const std::string crossing = orderstest::placeOrder(pair, "BUY", "1", "0.01", price(ask() * 1.05)).id;

    openOrdersScreen();
    ASSERT_TRUE(orders);
    const auto& menu = *orders->entrustMenu();
    ASSERT_TRUE(waitFor([&] { return idsOf(current().tableViewRowDatas) == std::vector<std::string>{kept}; }));
    tap(*orders->historyBtn());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return history().page == 2;
    }));
    ASSERT_EQ(history().tableViewRowDatas.size(), 20u);
    EXPECT_EQ(history().tableViewRowDatas.front().id, crossing);
    pageHistoryTo(3);
    ASSERT_EQ(history().tableViewRowDatas.size(), 21u);
    std::set<std::string> distinct;
    for (const auto& order : history().tableViewRowDatas) distinct.insert(order.id);
    EXPECT_EQ(distinct.size(), 21u);
    EXPECT_FALSE(distinct.contains(kept));
    // Past the end nothing more comes, and the page still moves on.
    pageHistoryTo(4);
    EXPECT_EQ(history().tableViewRowDatas.size(), 21u);

    // Buys only: the crossing buy alone.
    choose(2, "Buy");
    EXPECT_EQ(menu.menuItems[2]->currentTitle().value_or(""), "Buy");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return idsOf(history().tableViewRowDatas) == std::vector<std::string>{crossing};
    }));

    // A fast change of filter: the reply to the earlier one comes late and is
    // never shown; the list keeps the rows of the filter chosen last.
    // Both choices come within the half second before the loading overlay.
    exchange.server().setDelay(2.5, "v4/order/entrust_history");
    const auto asked = exchange.server().requestCount();
    choose(3, "All states", false);
    ASSERT_TRUE(waitFor([&] {
        settle(0.05);
        return exchange.server().requestCount() > asked;
    }));
    exchange.server().resetFaults();
    choose(2, "Sell", false);
    const auto sellsOnly = [&] {
        const auto& rows = history().tableViewRowDatas;
        return rows.size() == 20 &&
               std::all_of(rows.begin(), rows.end(), [](const EXCurrentEntrustEntity& o) { return o.side == "SELL"; });
    };
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return sellsOnly();
    }));
    EXPECT_FALSE(RunLoop::runFor(3.0, [&] { return !sellsOnly(); }));
    EXPECT_EQ(history().page, 2);

    // Back on the current orders, the same filter: the resting order is a buy.
    tap(*orders->currentBtn());
    EXPECT_TRUE(menu.menuItems[3]->isHidden());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return current().tableViewRowDatas.empty();
    }));
    choose(2, "Buy/Sell");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return idsOf(current().tableViewRowDatas) == std::vector<std::string>{kept};
    }));
}
