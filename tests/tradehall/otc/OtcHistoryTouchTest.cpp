/*
 * Drives the order history screen against the local exchange to check its paging when a request
 * fails. The fixture fills the demo account with finished orders, and the test then loads one page
 * after another, comparing the rows held by the screen with the page number the exchange was last
 * asked for. The steps build on each other, since each load starts from the page and rows the
 * previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"

using namespace Tradehall;

namespace {

// The demo account with 21 finished orders against the payee's advert.
class OtcHistoryTouch : public wallettest::WalletOnline {
protected:
    void placeOrders(int count) {
        auto& model = exchange.accounts().model();
        const auto buyer = model.uidOf(demo);
        const auto seller = model.uidOf(std::string(ExchangeSim::Accounts::kPayeeEmail));
        ExchangeSim::OtcDesk::Advert a;
        a.owner = seller;
        a.side = "sell";
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.price = "6.90";
        a.volume = "5000";
        a.minTrade = "100";
        a.maxTrade = "3000";
        a.limitTime = "15";
        a.payments = {"otc.payment.alipay"};
        const auto advert = exchange.otc().add(a);
        for (int i = 0; i < count; ++i) {
            // An amount of 100 at a price of 6.90 is 100 / 6.90 = 14.4927 coins, and 100 is also
            // the smallest trade the advert takes.
            const auto placed = exchange.otcOrders().place(buyer, advert, "buy", "100", "14.4927", "6.90");
            ASSERT_EQ(placed.code, "") << placed.msg;
            // Each order is cancelled before the next is placed, so they all count as finished.
            ASSERT_TRUE(exchange.otcOrders().cancel(buyer, placed.sequence).ok());
        }
    }
    std::string askedPage() {
        // Gives empty text when there has been no request yet or when the page was not sent as a
        // string, so a comparison fails instead of crashing.
        const auto last = exchange.api().lastRequest("order/otc/bystatus_v4");
        const auto* page = last ? last->params.as_object().if_contains("page") : nullptr;
        return page && page->is_string() ? std::string(page->as_string()) : std::string();
    }
};

}  // namespace

// A full first page leaves more to load; the next page failing keeps the
// rows and asks for that same page again on the next pull, which appends.
TEST_F(OtcHistoryTouch, AFailedPageIsAskedAgainNotSkipped) {
    placeOrders(21);
    // An ASSERT inside placeOrders returns from that helper alone, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    auto list = EXOTCHistoryListVc::create();
    show(list);
    ASSERT_TRUE(settleUntil([&] { return list->historyModel.orderList.size() == 20; }));
    auto footer = refresh::footer(*list->historyTable);
    ASSERT_TRUE(footer);
    EXPECT_NE(footer->state(), refresh::RefreshState::noMoreData) << "20 rows: there may be more";
    // The scripted failure is used up by the next request; the load after it gets a real answer.
    exchange.script({.path = "order/otc/bystatus_v4", .code = "500", .msg = "busy"});
    list->loadNextPage();
    ASSERT_TRUE(settleUntil([&] { return list->page == 1; })) << "the failed page is rolled back";
    EXPECT_EQ(askedPage(), "2");
    EXPECT_EQ(list->historyModel.orderList.size(), 20u);
    list->loadNextPage();
    ASSERT_TRUE(settleUntil([&] { return list->historyModel.orderList.size() == 21; }));
    EXPECT_EQ(askedPage(), "2");
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData) << "one row: the end";
    list->reloadFirstPage();
    // The page number is waited for first because it shows that the request went out. The row
    // count then falls from 21 to 20, whereas appending would have made 41.
    ASSERT_TRUE(settleUntil([&] { return askedPage() == "1"; }));
    ASSERT_TRUE(settleUntil([&] { return list->historyModel.orderList.size() == 20; })) << "page 1 replaces the rows";
}
