/*
 * Opens the order detail screen on orders that filled at the simulated exchange and checks its
 * head, its fills and its paging. The screen is given an order and a type, and its model then
 * loads the fills page by page; tests watch the model's page counter to learn when a reply has
 * been taken in. Spot and margin orders use the same screen with different entities and types. The
 * last test makes replies overlap to show that an outdated one changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

using namespace Tradehall;

namespace {

class OrderDetailOnline : public orderstest::OrdersOnline {
protected:
    // The order and its type are both set before the screen enters the window, so its first load
    // knows what to ask for.
    std::shared_ptr<EXHistoryDetailVC> open(const EXCurrentEntrustEntity& order) {
        auto screen = EXHistoryDetailVC::create();
        screen->setEntity(order);
        screen->setType(EXHistoryDetailType::coin);
        window->setRootViewController(screen);
        window->layoutIfNeeded();
        return screen;
    }
};

}  // namespace

TEST_F(OrderDetailOnline, AFilledOrderShowsItsFiguresEveryFillAndTheFee) {
    const auto order = place("BUY", "2", "100", "");
    // Status "2" means filled; without a fill there would be no row to wait for.
    ASSERT_EQ(order.status, "2");
    auto screen = open(order);
    auto& view = *screen->mainView();
    ASSERT_TRUE(waitFor([&] { return view.model()->rows().size() == 1; }));
    // The counter names the next page to ask for, so it stands at 2 once the first has been
    // answered.
    EXPECT_EQ(view.model()->page(), 2);
    EXPECT_EQ(screen->navCustomView()->middleTitle()->text(), "L:contract_action_buy BTC");

    auto& head = *view.tableHeadView();
    EXPECT_EQ(head.typeLabel->text(), "L:otc_text_tradeObjectBuy");
    EXPECT_EQ(head.priceView->titleLabel->text(), "L:noun_order_GMV(USDT)");
    // The expected text comes from the order's own figures. Money uses eight decimals whatever the
    // pair, while the volume below uses the pair's precision.
    EXPECT_EQ(head.priceView->volumLabel->text(),
              Keelbase::formatAmountUseDecimal(order.deal_money, "8", true, Keelbase::AmountSign::nonNegative));
    EXPECT_EQ(head.actualView->titleLabel->text(), "L:kline_text_volume(BTC)");
    EXPECT_EQ(
        head.actualView->volumLabel->text(),
        Keelbase::formatAmountUseDecimal(order.deal_volume, pair.volume, true, Keelbase::AmountSign::nonNegative));

    const auto& fill = view.model()->rows().front();
    // A buyer pays the fee in the coin bought.
    EXPECT_EQ(fill.feeCoin, "BTC");
    // The fee is the filled volume times the exchange's rate: 0.002 at a rate of 0.001 would be
    // 0.000002. The small tolerance covers the conversion from decimal text.
    EXPECT_NEAR(std::strtod(fill.fee.c_str(), nullptr),
                std::strtod(order.deal_volume.c_str(), nullptr) * ExchangeSim::SpotExchange::kFeeRate, 1e-9);
    auto cell = std::dynamic_pointer_cast<EXHistoryDetailTC>(
        view.tableView()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->dealTimeView->leftLabel->text(), "L:charge_text_date");
    EXPECT_EQ(cell->dealPriceView->leftLabel->text(), "L:transaction_text_dealPrice(USDT)");
    EXPECT_EQ(cell->dealPriceView->rightLabel->text(),
              Keelbase::formatAmountUseDecimal(fill.price, pair.price, true, Keelbase::AmountSign::nonNegative));
    EXPECT_EQ(cell->dealNumView->leftLabel->text(), "L:transaction_text_dealNum(BTC)");
    EXPECT_EQ(cell->poundageView->leftLabel->text(), "L:withdraw_text_fee(BTC)");
    EXPECT_EQ(cell->poundageView->rightLabel->text(),
              Keelbase::formatAmountUseDecimal(fill.fee, "8", true, Keelbase::AmountSign::nonNegative));

    // Past the end: nothing new, the page still moves on; a refresh starts over.
    view.loadData();
    // An empty page still raises the counter from 2 to 3, which is the only sign that its reply
    // has come.
    ASSERT_TRUE(waitFor([&] { return view.model()->page() == 3; }));
    EXPECT_EQ(view.model()->rows().size(), 1u);
    view.refresh();
    // The refresh starts again at the first page and replaces the row, so there is still one fill
    // and not two.
    ASSERT_TRUE(waitFor([&] { return view.model()->page() == 2; }));
    EXPECT_EQ(view.model()->rows().size(), 1u);

    // A margin order's detail asks the margin fills.
    const auto margin = orderstest::placeOrder(pair, "SELL", "2", "0.01", "", true);
    ASSERT_EQ(margin.status, "2");
    // Only the id, side and coins are filled in; the titles checked below need no more than these.
    EXLeverageHistoryDetailModel lever;
    lever.id = margin.id;
    lever.side = "SELL";
    lever.baseCoin = order.baseCoin;
    lever.countCoin = order.countCoin;
    auto marginScreen = EXHistoryDetailVC::create();
    // Margin orders go in through their own setter and need the matching type.
    marginScreen->setLeverEntity(lever);
    marginScreen->setType(EXHistoryDetailType::lever);
    window->setRootViewController(marginScreen);
    ASSERT_TRUE(waitFor([&] { return marginScreen->mainView()->model()->rows().size() == 1; }));
    EXPECT_EQ(marginScreen->navCustomView()->middleTitle()->text(), "L:contract_action_sell BTC");
    EXPECT_EQ(marginScreen->mainView()->tableHeadView()->typeLabel->text(), "L:otc_text_tradeObjectSell");
}

TEST_F(OrderDetailOnline, AReplyForAPageNoLongerWantedIsDropped) {
    const auto order = place("SELL", "2", "0.01", "");
    auto screen = open(order);
    auto& view = *screen->mainView();
    ASSERT_TRUE(waitFor([&] { return view.model()->page() == 2; }));
    // A load-more held back past a pull-to-refresh.
    server.setDelay(1.0, "trade/list_by_order");
    const auto before = server.requestCount();
    view.loadData();
    // Waits until the server has the load-more request, so the delay holds that reply and not the
    // one for the refresh.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
    server.resetFaults();
    view.refresh();
    ASSERT_TRUE(waitFor([&] { return view.model()->page() == 2 && view.model()->rows().size() == 1; }));
    // Watches for two seconds, past the one-second delay. If the late reply were accepted, the
    // counter would move on to 3.
    EXPECT_FALSE(platform::RunLoop::runFor(2.0, [&] { return view.model()->page() != 2; }));
    EXPECT_EQ(view.model()->rows().size(), 1u);
}
