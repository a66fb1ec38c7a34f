/*
 * Drives the margin order records, the open and history lists, and the screen that holds both,
 * against a local exchange. One test decodes JSON text directly; the others use the fixture to
 * place orders, load lists, or read rows and the parameters of the last request on a path. Replies
 * arrive through the run loop, so a test notes a request count, acts, and waits for the count or
 * the rows to change before it reads the result. Where nothing may happen, it lets time pass and
 * checks that nothing moved. Both tabs of the screen work from one filter map.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/tradehall/base/orders/OrdersTestSupport.hpp"
#include "tradehall/base/kit/orders/EXEntrustmentMenus.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/margin/EXLeverEntrustVC.hpp"
#include "tradehall/margin/EXLeverOrderRecords.hpp"

using namespace Tradehall;

namespace {

// The text must be a JSON object: the result of the parse is dereferenced without a check.
platform::Value::Object leverOrderObject(const std::string& json) {
    return *platform::json::parse(json)->object();
}

// The margin order lists against the local exchange, logged in as "alice",
// whose margin account of BTC/USDT starts with the exchange's seed.
class LeverOrdersOnline : public orderstest::OrdersOnline {
protected:
    // The fixture gives up its own reference to the screen first, so that it does not outlast what
    // the base class takes down.
    void TearDown() override {
        screen.reset();
        OrdersOnline::TearDown();
    }
    EXCurrentEntrustEntity placeLever(const std::string& side, const std::string& type, const std::string& volume,
                                      const std::string& price) {
        return orderstest::placeOrder(pair, side, type, volume, price, true);
    }
    // The margin orders screen at the root of a navigation stack, given the pair.
    void openScreen() {
        // The pair is set before the window takes the screen, so that the first requests already
        // carry it; the history test reads pair.symbol from one of them.
        screen = EXLeverEntrustVC::create();
        screen->setEntity(pair);
        window->setRootViewController(platform::UINavigationController::create(screen));
        window->layoutIfNeeded();
    }
    std::uint64_t sent(const char* path) { return exchange.api().requestCount(path); }
    // The parameters of the last request of a path, or null when it had none.
    const boost::json::object* lastParams(const char* path) {
        // The returned pointer leads into last_, which the next call overwrites. A test that looks
        // at a second request has to take the pointer again, as the history test does.
        last_ = exchange.api().lastRequest(path);
        return last_ && last_->params.is_object() ? &last_->params.as_object() : nullptr;
    }
    static std::string param(const boost::json::object& params, const char* key) {
        const auto* found = params.if_contains(key);
        return found && found->is_string() ? std::string(found->as_string()) : std::string("<none>");
    }
    EXLeverageCurrentView& current() { return *screen->currentVC->mainView(); }
    EXLeverageHistoryView& history() { return *screen->historyVC->mainView(); }
    static std::vector<std::string> idsOf(const std::vector<EXCurrentEntrustEntity>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row.id);
        return ids;
    }

    std::shared_ptr<EXLeverEntrustVC> screen;

private:
    std::optional<ExchangeSim::Request> last_;
};

}  // namespace

TEST(LeverOrderRecords, DecodeEveryFieldAsTextWithTheirDefaults) {
    const auto order = EXLeverageHistoryDetailModel::fromDictionary(leverOrderObject(
        R"({"id": 7, "side": "SELL", "price": 0.10000000000000001, "deal_volume": "0.5", "baseCoin": "btc",
            "countCoin": "usdt", "status": "4", "status_text": "Cancelled", "deal_money": "12345.678901234567890"})"));
    EXPECT_EQ(order.id, "7");
    // The price came as a JSON number, yet its digits survive. Through a double it would be the
    // same value as 0.1, so the final 1 shows that the number's text was kept.
    EXPECT_EQ(order.price, "0.10000000000000001");
    EXPECT_EQ(order.deal_money, "12345.678901234567890");
    // A time that was not sent reads "0", while other fields that were not sent, such as type and
    // status, read as empty text.
    EXPECT_EQ(order.time_long, "0");
    EXPECT_EQ(order.type, "");
    const auto bare = EXLeverageHistoryDetailModel::fromDictionary({});
    EXPECT_EQ(bare.time_long, "0");
    EXPECT_EQ(bare.status, "");

    // A reply without the list gives an empty list, not a failure.
    EXPECT_TRUE(EXLeverageHistoryModel::fromDictionary(leverOrderObject(R"({"count": "3"})")).orderList.empty());
    const auto page = EXLeverageHistoryModel::fromDictionary(
        leverOrderObject(R"({"orderList": [{"id": "1", "side": "BUY"}, {"id": "2", "time_long": "1700000000000"}]})"));
    ASSERT_EQ(page.orderList.size(), 2u);
    EXPECT_EQ(page.orderList[0].side, "BUY");
    EXPECT_EQ(page.orderList[1].time_long, "1700000000000");
    // This record takes its rows from "orders", where the one above takes them from "orderList".
    // The count comes as the number 12 and is stored as text.
    const auto other = EXLeverHistoryEntrustArr::fromDictionary(
        leverOrderObject(R"({"count": 12, "orders": [{"id": "9"}]})"));
    EXPECT_EQ(other.count, "12");
    ASSERT_EQ(other.orders.size(), 1u);
    EXPECT_EQ(other.orders[0].id, "9");
    const auto open = EXLeverCurrentModel::fromDictionary(
        leverOrderObject(R"({"symbol": "btcusdt", "pricePrecision": 4, "orderList": [{"id": "5", "status": "1"}]})"));
    // The precision sent, 4, replaces the default; the volume precision was not sent and stays at
    // 2.
    EXPECT_EQ(open.pricePrecision, 4);
    EXPECT_EQ(open.volumePrecision, 2);
    ASSERT_EQ(open.orderList.size(), 1u);
    EXPECT_TRUE(open.orderList[0].isCancellable());
}

TEST_F(LeverOrdersOnline, TheShownPairNameComesFromTheCatalogueOnlyForTheExactName) {
    // A reference to the catalogue's own entry, so the new name is what getShowName finds there.
    auto& named = *EXAppMarketManager::shared()->marketVm->pairNamed("BTC/USDT")->get();
    named.showName = "Bitcoin/Tether";
    EXLeverageHistoryDetailModel order;
    order.baseCoin = "btc";
    order.countCoin = "usdt";
    // The coins are in lower case but the entry is named BTC/USDT, so they are put in upper case
    // before the lookup. A pair that is not found falls back to the same joined text, ZZZ/USDT,
    // and two empty coins leave just the slash.
    EXPECT_EQ(order.getShowName(), "Bitcoin/Tether");
    order.baseCoin = "zzz";
    EXPECT_EQ(order.getShowName(), "ZZZ/USDT");
    EXPECT_EQ(EXLeverageHistoryDetailModel{}.getShowName(), "/");
}

TEST_F(LeverOrdersOnline, TheOpenOrdersRequestFollowsTheFilterAndNeverSendsAStatus) {
    // The cancelled flag goes out inverted: "0" in the filter sends "1", "1" sends "0", and a
    // missing key counts as "0". For the symbol, a missing key sends the list's own pair, an empty
    // one sends no symbol, and a name is looked up in the catalogue.
    struct Case {
        const char* what;
        std::map<std::string, std::string> filter;
        std::string isShowCanceled, side, type, symbol;
    } cases[] = {
        {"default", {{"isShowCanceled", "0"}}, "1", "<none>", "<none>", pair.symbol},
        {"no key", {}, "1", "<none>", "<none>", pair.symbol},
        {"shown cancelled", {{"isShowCanceled", "1"}}, "0", "<none>", "<none>", pair.symbol},
        {"all pairs, status set", {{"symbol", ""}, {"status", "4"}, {"side", "SELL"}}, "1", "SELL", "<none>",
         "<none>"},
        {"a pair by its shown name", {{"symbol", "btcusdt"}, {"type", "2"}}, "1", "<none>", "2", pair.symbol},
    };
    auto list = EXLeverageCurrentView::create();
    list->entity = pair;
    for (const auto& c : cases) {
        // Counted before the load, so the wait ends on this case's request; without it lastParams
        // could still hold the parameters of the case before.
        const auto before = sent("lever/order/list/new");
        list->filterData = c.filter;
        list->loadOrders();
        ASSERT_TRUE(waitFor([&] { return sent("lever/order/list/new") > before; })) << c.what;
        const auto* params = lastParams("lever/order/list/new");
        ASSERT_TRUE(params) << c.what;
        EXPECT_EQ(param(*params, "isShowCanceled"), c.isShowCanceled) << c.what;
        EXPECT_EQ(param(*params, "side"), c.side) << c.what;
        EXPECT_EQ(param(*params, "type"), c.type) << c.what;
        EXPECT_EQ(param(*params, "symbol"), c.symbol) << c.what;
        // The fourth case has status "4" in its filter, so this shows that the key is left out,
        // not merely unset.
        EXPECT_EQ(param(*params, "status"), "<none>") << c.what;
        EXPECT_EQ(param(*params, "quote"), "<none>") << c.what;
        EXPECT_EQ(param(*params, "pageSize"), "100") << c.what;
        EXPECT_EQ(param(*params, "entrust"), "1") << c.what;
        EXPECT_EQ(param(*params, "orderType"), "2") << c.what;
    }
}

TEST_F(LeverOrdersOnline, TheLimitNoticeShowsUnderOrdersUnlessTheFilterNamesAMarket) {
    // The notice needs at least one order and a market that is missing, empty or "ForceALL". With
    // 3 orders, "USDT" hides it; with 0 orders even "ForceALL" does.
    struct Case {
        std::size_t count;
        std::map<std::string, std::string> filter;
        bool shown;
    } cases[] = {
        {0, {}, false},
        {3, {}, true},
        {3, {{"market", ""}}, true},
        {3, {{"market", "ForceALL"}}, true},
        {3, {{"market", "USDT"}}, false},
        {0, {{"market", "ForceALL"}}, false},
    };
    auto list = EXLeverageCurrentView::create();
    // The list is in no window here, so it needs a frame of its own for the heights compared
    // below.
    list->setFrame(window->bounds());
    for (const auto& c : cases) {
        list->filterData = c.filter;
        list->updateFooter(c.count);
        // The heights are read only after layout, since a change of the footer moves the table's
        // edge.
        list->layoutIfNeeded();
        EXPECT_EQ(!list->footerView()->isHidden(), c.shown) << c.count;
        // Without the notice the list takes the whole view.
        if (!c.shown) EXPECT_EQ(list->tableView()->frame().size.height, list->bounds().size.height) << c.count;
        else EXPECT_LT(list->tableView()->frame().size.height, list->bounds().size.height) << c.count;
    }
}

TEST_F(LeverOrdersOnline, OpenMarginOrdersAreListedAndCancelledOnceFromTheirRow) {
    // A buy at half the last price and a sell at one and a half times it do not meet the market,
    // so both stay open to be listed and cancelled.
    const double mid = market->lastPrice("btcusdt");
    const auto buy = placeLever("BUY", "1", "0.01", px(mid * 0.5));
    const auto sell = placeLever("SELL", "1", "0.02", px(mid * 1.5));
    // A spot order is not a margin order.
    place("BUY", "1", "0.01", px(mid * 0.6));
    openScreen();
    ASSERT_TRUE(waitFor([&] { return current().tableViewRowDatas.size() == 2; }));
    // The newest order comes first: the sell was placed after the buy.
    EXPECT_EQ(idsOf(current().tableViewRowDatas), (std::vector<std::string>{sell.id, buy.id}));
    EXPECT_FALSE(current().footerView()->isHidden());

    // The rows have only just arrived; layout makes the table create the cells that visibleCells
    // returns.
    window->layoutIfNeeded();
    std::shared_ptr<EXLeverageCurrentTC> row;
    for (const auto& cell : current().tableView()->visibleCells()) {
        auto found = std::dynamic_pointer_cast<EXLeverageCurrentTC>(cell);
        if (found && found->entity.id == sell.id) row = found;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->typeLabel->text(), "L:otc_text_tradeObjectSell");
    const auto cancels = sent("lever/order/cancel");
    // A second press before the reply: one cancel goes.
    row->clickCancelBtn();
    row->clickCancelBtn();
    ASSERT_TRUE(waitFor([&] { return current().tableViewRowDatas.size() == 1; }));
    // Exactly one more than before the two presses, so the second press sent nothing.
    EXPECT_EQ(sent("lever/order/cancel"), cancels + 1);
    const auto* params = lastParams("lever/order/cancel");
    ASSERT_TRUE(params);
    EXPECT_EQ(param(*params, "orderId"), sell.id);
    EXPECT_EQ(param(*params, "symbol"), "btcusdt");
    EXPECT_EQ(ui.successes.back(), "L:common_tip_cancelSuccess");
    EXPECT_EQ(idsOf(current().tableViewRowDatas), (std::vector<std::string>{buy.id}));

    // A finished order sends nothing.
    EXCurrentEntrustEntity done = buy;
    done.status = "2";
    // The buy is still open on the exchange and only this copy says "2", so it is the status of
    // the record handed in that stops the request.
    current().cancelEntrust(done);
    // There is no event to wait for when nothing is sent; the pause gives a wrong request time to
    // be counted.
    settle(0.5);
    EXPECT_EQ(sent("lever/order/cancel"), cancels + 1);
}

TEST_F(LeverOrdersOnline, ALateOpenOrdersReplyForAnEarlierFilterIsDropped) {
    const double mid = market->lastPrice("btcusdt");
    const auto buy = placeLever("BUY", "1", "0.01", px(mid * 0.5));
    placeLever("SELL", "1", "0.02", px(mid * 1.5));
    auto list = EXLeverageCurrentView::create();
    list->entity = pair;
    // The order of steps matters here. The delay is set for the SELL request alone, and the test
    // waits until the server has received it before clearing the delay. Cleared earlier, the SELL
    // reply would not be late; cleared later, the BUY request would be held up too.
    server.setDelay(1.0, "lever/order/list/new");
    const auto before = server.requestCount();
    list->filterData = {{"side", "SELL"}};
    list->loadOrders();
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before; }));
    server.resetFaults();
    list->filterData = {{"side", "BUY"}};
    list->loadOrders();
    ASSERT_TRUE(waitFor([&] { return !list->tableViewRowDatas.empty(); }));
    EXPECT_EQ(idsOf(list->tableViewRowDatas), (std::vector<std::string>{buy.id}));
    // Two seconds outlast the one second delay, so the SELL reply arrives within this time. The
    // condition turns true if it replaces the rows, and runFor then returns true.
    EXPECT_FALSE(platform::RunLoop::runFor(
        2.0, [&] { return idsOf(list->tableViewRowDatas) != std::vector<std::string>{buy.id}; }));
}

TEST_F(LeverOrdersOnline, HistoryPagesByTwentyAppendsAndAFailureKeepsRowsAndPage) {
    std::vector<std::string> filled;
    // One order more than a page of 20, so the second page holds a single row.
    for (int i = 0; i < 21; ++i) filled.push_back(placeLever("BUY", "2", "5", "").id);
    openScreen();
    // The field page holds the number to ask for next, so 2 means that page 1 has arrived.
    ASSERT_TRUE(waitFor([&] { return history().page == 2; }));
    ASSERT_EQ(history().tableViewRowDatas.size(), 20u);
    const auto* params = lastParams("lever/order/history");
    ASSERT_TRUE(params);
    EXPECT_EQ(param(*params, "page"), "1");
    EXPECT_EQ(param(*params, "pageSize"), "20");
    EXPECT_EQ(param(*params, "symbol"), pair.symbol);
    EXPECT_EQ(param(*params, "isShowCanceled"), "1");
    EXPECT_EQ(param(*params, "status"), "");

    history().loadOrders();
    ASSERT_TRUE(waitFor([&] { return history().page == 3; }));
    EXPECT_EQ(history().tableViewRowDatas.size(), 21u);
    // The forced code answers one request only: the load after it succeeds with no reset.
    exchange.api().forceCode("100001", "busy", "lever/order/history");
    const auto before = sent("lever/order/history");
    history().loadOrders();
    ASSERT_TRUE(waitFor([&] { return sent("lever/order/history") > before; }));
    // The count shows that the request went out, not that its reply was handled, so the reply gets
    // time to arrive. With page still 3, the next load asks for the same page again.
    settle(0.5);
    EXPECT_EQ(history().page, 3);
    EXPECT_EQ(history().tableViewRowDatas.size(), 21u);
    // Past the end: an empty page, and the next one is asked for after it.
    history().loadOrders();
    // Even an empty page moves the number on, from 3 to 4, and leaves the 21 rows alone.
    ASSERT_TRUE(waitFor([&] { return history().page == 4; }));
    EXPECT_EQ(history().tableViewRowDatas.size(), 21u);

    // The container's filter holds no "isShowCanceled": none is sent.
    screen->clickBtn(*screen->historyBtn());
    // Opening the tab starts again from page 1: the number drops from 4 to 2, and the 21 rows are
    // replaced by the first 20.
    ASSERT_TRUE(waitFor([&] { return history().page == 2; }));
    EXPECT_EQ(history().tableViewRowDatas.size(), 20u);
    params = lastParams("lever/order/history");
    ASSERT_TRUE(params);
    EXPECT_EQ(param(*params, "isShowCanceled"), "<none>");
    EXPECT_EQ(param(*params, "page"), "1");
}

TEST_F(LeverOrdersOnline, AllPairsOnTheHistoryClearsTheOldPairsRowsAndDropsItsLateReply) {
    for (int i = 0; i < 3; ++i) placeLever("BUY", "2", "5", "");
    openScreen();
    ASSERT_TRUE(waitFor([&] { return history().tableViewRowDatas.size() == 3; }));
    // The history becomes the shown tab, and the pause lets its own reload finish, so that the
    // next request counted is the delayed one.
    screen->clickBtn(*screen->historyBtn());
    settle(0.5);
    server.setDelay(1.0, "lever/order/history");
    const auto before = sent("lever/order/history");
    const auto received = server.requestCount();
    history().loadOrders();
    // The delay may be cleared only once the server holds the request; otherwise it would be
    // answered at once and no late reply would exist.
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > received; }));
    server.resetFaults();
    screen->applyPairFilter("", EXEntrustMenuItem::getMenuItems().front());
    EXPECT_EQ(screen->currentFilterParam.at("symbol"), "");
    EXPECT_EQ(screen->entrustMenu()->menuItems.front()->titleForState(platform::UIControlStateNormal),
              "L:common_action_allTradingPairs");
    // Checked without turning the run loop, so the rows have to go in the call itself and not with
    // a later reply.
    EXPECT_TRUE(history().tableViewRowDatas.empty());
    EXPECT_FALSE(platform::RunLoop::runFor(2.0, [&] { return !history().tableViewRowDatas.empty(); }));
    // The one request is the delayed load from above; choosing all pairs on the history sends none
    // of its own.
    EXPECT_EQ(sent("lever/order/history"), before + 1);
}

TEST_F(LeverOrdersOnline, TheFilterBarIsSharedByBothTabs) {
    openScreen();
    // Both lists load when the screen opens. Waiting for both, then pausing, keeps these first
    // requests out of the counts taken below.
    ASSERT_TRUE(waitFor([&] { return sent("lever/order/list/new") >= 1 && sent("lever/order/history") >= 1; }));
    settle(0.5);
    // The entry chosen decides which key of the filter is set, not the number passed with it: both
    // sheet calls below pass 2, yet items[1] sets the type and items[3] the status.
    const auto items = EXEntrustMenuItem::getMenuItems();
    const auto& bar = screen->entrustMenu();
    EXPECT_EQ(bar->menuItems.front()->titleForState(platform::UIControlStateNormal), pair.showName);
    // The last menu belongs to the history tab: it is hidden while the open orders show and
    // appears after the switch.
    EXPECT_TRUE(bar->menuItems.back()->isHidden());

    // The tab already shown: nothing.
    const auto lists = sent("lever/order/list/new");
    screen->clickBtn(*screen->currentBtn());
    settle(0.5);
    EXPECT_EQ(sent("lever/order/list/new"), lists);

    // Market orders chosen on the open orders, then the history tab.
    screen->sheetSeleted(2, items[1]);
    ASSERT_TRUE(waitFor([&] { return sent("lever/order/list/new") > lists; }));
    EXPECT_EQ(param(*lastParams("lever/order/list/new"), "type"), "2");
    EXPECT_EQ(bar->menuItems[1]->titleForState(platform::UIControlStateNormal), "L:exchange_order_price_entrusts");
    const auto histories = sent("lever/order/history");
    screen->clickBtn(*screen->historyBtn());
    ASSERT_TRUE(waitFor([&] { return sent("lever/order/history") > histories; }));
    EXPECT_EQ(screen->currentPage, 1);
    EXPECT_FALSE(bar->menuItems.back()->isHidden());
    // The type was chosen on the open orders and goes out here unchanged, because the filter
    // outlives the change of tab.
    EXPECT_EQ(param(*lastParams("lever/order/history"), "type"), "2");
    EXPECT_EQ(param(*lastParams("lever/order/history"), "page"), "1");

    // A status on the history stays in the filter; the open orders never send it.
    screen->sheetSeleted(2, items[3]);
    ASSERT_TRUE(waitFor([&] { return param(*lastParams("lever/order/history"), "status") == "4"; }));
    // Taken after the status request, so that the wait below ends on the reload caused by going
    // back to the open orders.
    const auto open = sent("lever/order/list/new");
    screen->clickBtn(*screen->currentBtn());
    ASSERT_TRUE(waitFor([&] { return sent("lever/order/list/new") > open; }));
    EXPECT_EQ(screen->currentFilterParam.at("status"), "4");
    EXPECT_EQ(param(*lastParams("lever/order/list/new"), "status"), "<none>");

    // A pair from the sheet goes out by its catalogue symbol.
    screen->applyPairFilter("BTC/USDT", items[0]);
    EXPECT_EQ(screen->currentFilterParam.at("symbol"), "btcusdt");
    EXPECT_EQ(bar->menuItems.front()->titleForState(platform::UIControlStateNormal), "BTC/USDT");
}

TEST_F(LeverOrdersOnline, HistoryRowsSetEveryLabelAndOnlyOrdersWithFillsOpenTheirDetail) {
    // The row below stands on its own; the screen is needed for its history view and for the
    // navigation stack that details are pushed on.
    openScreen();
    EXLeverageHistoryTC row(platform::UITableViewCellStyle::defaultStyle, EXLeverageHistoryTC::kIdentifier);
    EXLeverageHistoryDetailModel known;
    known.side = "BUY";
    known.type = "1";
    known.baseCoin = "BTC";
    known.countCoin = "USDT";
    known.price = "12345.6789";
    known.volume = "0.5";
    known.deal_volume = "0.25";
    known.avg_price = "12000";
    known.deal_money = "3000";
    known.status_text = "Partly filled";
    known.time_long = "1700000000";
    row.configure(known);
    // Kept as a copy, to compare with the label after the row has been configured again.
    const std::string price = row.priceView->volumLabel->text();
    EXPECT_EQ(row.nameLabel->text(), pair.showName);
    EXPECT_EQ(row.dealTotalAmountView->volumLabel->text(), "3000.00000000");
    // A dash at index 2 means the time begins with a two-digit part, not with a four-digit year.
    EXPECT_EQ(row.timeLabel->text().substr(2, 1), "-");

    // A market sell of a pair the catalogue does not know: nothing of the row before stays.
    EXLeverageHistoryDetailModel unknown;
    unknown.side = "SELL";
    unknown.type = "2";
    unknown.baseCoin = "zzz";
    unknown.countCoin = "qqq";
    unknown.deal_money = "1";
    row.configure(unknown);
    EXPECT_EQ(row.buytypeLabel->text(), "L:otc_text_tradeObjectSell");
    EXPECT_EQ(row.nameLabel->text(), "ZZZ/QQQ");
    EXPECT_EQ(row.typeLabel->text(), "");
    // The second order has no price, and its type "2" puts the market price text in place of the
    // number.
    EXPECT_EQ(row.priceView->volumLabel->text(), "L:contract_action_marketPrice");
    EXPECT_EQ(row.priceView->nameLabel->text(), "L:contract_text_price(qqq)");
    EXPECT_EQ(row.volumView->nameLabel->text(), "L:charge_text_volume(zzz)");
    // Volume and average price are empty in the second order, so a label that was skipped would
    // still show 0.5 or 12000.
    EXPECT_NE(row.volumView->volumLabel->text(), "0.5");
    EXPECT_NE(row.averageView->volumLabel->text(), "12000");
    EXPECT_NE(price, row.priceView->volumLabel->text());

    // Status "2" opens the detail even with a dealt volume of "0". Status "4" needs more than
    // zero: "0.0001" opens, "0" and empty text do not. Status "1" stays closed even with "0.5"
    // dealt.
    struct Case {
        std::string status, dealVolume;
        bool opens;
    } cases[] = {
        {"2", "0", true},  {"3", "0.1", true}, {"4", "0.0001", true},
        {"4", "0", false}, {"4", "", false},   {"1", "0.5", false},
    };
    auto navigation = screen->navigationController();
    for (const auto& c : cases) {
        EXLeverageHistoryDetailModel order = known;
        order.id = "42";
        order.status = c.status;
        order.deal_volume = c.dealVolume;
        history().openDetail(order);
        settle(0.5);
        auto detail = std::dynamic_pointer_cast<EXHistoryDetailVC>(navigation->topViewController());
        EXPECT_EQ(bool(detail), c.opens) << c.status << " " << c.dealVolume;
        if (!detail) continue;
        EXPECT_EQ(detail->type(), EXHistoryDetailType::lever);
        EXPECT_EQ(detail->leverEntity().id, "42");
        // The detail has to leave the stack before the next case, or a case that opens nothing
        // would find this one still on top.
        navigation->popViewControllerAnimated(false);
        settle(0.5);
    }
}
