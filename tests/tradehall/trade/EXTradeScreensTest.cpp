/*
 * Drives the spot trading screen without a server and checks that its portrait and landscape
 * layouts stay in step. The tests feed the screen a book frame, an orders reply or a ticker
 * through its apply methods, then read the result from both areas, since the screen holds the
 * shared state: pair, depth step, order way and open orders. Order forms hand their result to a
 * callback, which the tests replace to catch the order. Time moves by advancing the run loop, and
 * a stored token stands for a logged-in user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/EXTradeHeaderH.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

using namespace Tradehall;

namespace {

// Symbols other than btcusdt get the ETH names. The steps become the pair's list of depth steps,
// so their count decides which step indexes are valid. The volume of 4 is the number of decimals
// seen later in amounts such as 5.0000BTC.
CoinMapEntity tradeScreenPair(const std::string& symbol, std::vector<std::string> steps) {
    CoinMapEntity p;
    p.symbol = symbol;
    p.name = symbol == "btcusdt" ? "BTC/USDT" : "ETH/USDT";
    p.coinName = symbol == "btcusdt" ? "BTC" : "ETH";
    p.marketName = "USDT";
    p.price = "2";
    p.volume = "4";
    p.limitPriceMin = "0.01";
    p.limitVolumeMin = "0.0001";
    p.depthArrayShow = std::move(steps);
    return p;
}

// The two prices are pasted into the JSON without quotes, so they must be plain numbers. Each
// level is a price and a volume; with 100 and 99 the book has asks at 100 and 101 and bids at 99
// and 98.
ContractWsDepthModel tradeScreenFrame(const std::string& bestAsk, const std::string& bestBid) {
    const auto value = platform::json::parse(R"({"channel":"market_btcusdt_depth_step0","tick":{"asks":[[)" + bestAsk +
                                             R"(,1.5],[101,2]],"buys":[[)" + bestBid + R"(,3],[98,1]]}})");
    return bookDepthFrame(*value->object());
}

// The spot screen with its loads counted instead of sent.
class CountingSpotScreen : public EXTransactionTradeVC {
public:
    int loads = 0;
    // Polling calls this override, so the timer can be watched through the counter while nothing
    // goes out.
    void loadBalanceAndOrders() override { ++loads; }
};

class TradeScreens : public ::testing::Test {
protected:
    // The order counts: the market host is installed before the service connects to it, and the
    // screen has its pair before the view loads. No token is stored here, so a test starts logged
    // out unless it sets one.
    void SetUp() override {
        storetest::freshDataFolder("tradescreens");
        ui.install();
        // A stream that records subscriptions; nobody answers at this address.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>("ws://127.0.0.1:9/"));
        EXMarketService::shared()->connectToMarketHost();
        screen = std::make_shared<CountingSpotScreen>();
        screen->entity = tradeScreenPair("btcusdt", {"0.01", "0.1", "1"});
        screen->loadViewIfNeeded();
    }
    // Lets the screen go while the recorder and the other fixture members still exist.
    void TearDown() override { screen.reset(); }
    // Builds an orders reply from pairs of id and price. An empty list gives the reply of a user
    // whose last order is gone.
    static EXCurrentEntrustArr reply(std::vector<std::pair<std::string, std::string>> orders) {
        EXCurrentEntrustArr r;
        r.symbol = "btcusdt";
        for (const auto& [id, price] : orders) {
            EXCurrentEntrustEntity o;
            o.id = id;
            o.price = price;
            o.status = "1";
            r.orderList.push_back(o);
        }
        return r;
    }
    TradeDepthArea& book() { return screen->depthArea(); }
    TradeDepthAreaH& bookH() { return screen->depthAreaH(); }
    // The portrait row of the best bid, and the landscape one.
    bool bestBidMarked() { return book().rowDatas[6]->showOrder; }
    bool bestBidMarkedH() { return bookH().tableViewRowDatas1[0]->showOrder; }
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. Callers end a full channel name with # so that step2 can't also match a longer
    // step number; a shorter prefix such as market_btcusdt_ covers every channel of that pair.
    bool subscribed(const std::string& channelPrefix) const {
        for (const auto& [key, record] : EXMarketService::shared()->recordItemMap())
            if (key.rfind(channelPrefix, 0) == 0) return true;
        return false;
    }

    nettest::UIRecorder ui;
    std::shared_ptr<CountingSpotScreen> screen;
};

}  // namespace

TEST_F(TradeScreens, OpenOrderMarksFollowTheListAndLeaveWithTheLastOrder) {
    screen->depth = tradeScreenFrame("100", "99");
    screen->applyDepth();
    // The order's price equals the best bid of 99 set just above, so the mark has to appear in
    // that row of both layouts.
    screen->applyEntrustEntity(reply({{"7", "99"}}));
    EXPECT_EQ(screen->currentOrderIds, "7");
    EXPECT_TRUE(bestBidMarked());
    EXPECT_TRUE(bestBidMarkedH());
    // The order filled: the list is empty and the mark goes with it.
    screen->applyEntrustEntity(reply({}));
    EXPECT_EQ(screen->currentOrderIds, "");
    EXPECT_FALSE(bestBidMarked());
    EXPECT_FALSE(bestBidMarkedH());
}

TEST_F(TradeScreens, TradeLimitNoticeReadsTheLimitsAndShowsOncePerPairAndContent) {
    // The sell flag comes first, so the row with 1 and 0 limits selling and leaves buying free.
    // With both limited, the buy text still leads. Two zeros give no message, and neither does a
    // flag of 2, even when the other side is limited.
    struct Case {
        std::string sell, buy, expected;
    };
    // Texts read "L:" + key here; the limits follow the format at the pair's amount precision.
    const std::string prefix = "L:tradeLimit_text_everyDayCount,";
    const std::string buy = "L:tradeLimit_text_everyDayBuy5.0000BTC";
    const std::string sell = "L:tradeLimit_text_everyDaySell2.5000BTC";
    const std::vector<Case> cases = {
        {"1", "1", prefix + buy + "," + sell},
        {"1", "0", prefix + sell + ",L:tradeLimit_text_noLimitBuy"},
        {"0", "1", prefix + buy + ",L:tradeLimit_text_noLimitSell"},
        {"0", "0", ""},
        {"2", "1", ""},
    };
    for (const auto& c : cases) {
        EXTradeLimitInfoModel model;
        model.trade_limit_sell_info = c.sell;
        model.trade_limit_buy_info = c.buy;
        model.trade_symbol_buy_limit = "5";
        model.trade_symbol_sell_limit = "2.5";
        EXPECT_EQ(screen->tradeLimitMessage(model), c.expected) << c.sell << c.buy;
    }
    EXTradeLimitInfoModel model;
    model.trade_limit_sell_info = "1";
    model.trade_limit_buy_info = "1";
    model.trade_symbol_buy_limit = "5";
    model.trade_symbol_sell_limit = "2.5";
    screen->showTradeLimitNotice(model);
    // Keeps the view on display so that the repeats below can be compared with it by identity.
    const auto first = std::dynamic_pointer_cast<EXNormalAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(first);
    // Every poll tick asks again: the same notice is not shown again.
    screen->showTradeLimitNotice(model);
    screen->showTradeLimitNotice(model);
    EXPECT_EQ(EntryKit::EntryDisplay::displayedView(), first);
    // A repeated notice could also wait behind the displayed one without changing it, so the queue
    // has to be empty too.
    EXPECT_EQ(EntryKit::EntryDisplay::queueCount(), 0u);
    // New limits are news.
    model.trade_symbol_buy_limit = "6";
    screen->showTradeLimitNotice(model);
    // The changed limit may replace the displayed notice or queue behind it; either counts as
    // shown.
    EXPECT_TRUE(EntryKit::EntryDisplay::displayedView() != first || EntryKit::EntryDisplay::queueCount() == 1u);
}

TEST_F(TradeScreens, PairSwitchForgetsTheOldBookAndClampsTheDepthStep) {
    // Shown, so its book and tickers are held.
    screen->beginAppearanceTransition(true, false);
    screen->endAppearanceTransition();
    // Step 2 is the last of the three steps btcusdt has, and the one that ethusdt will lack.
    screen->changeDepthScale(2);
    EXPECT_TRUE(subscribed("market_btcusdt_depth_step2#"));
    screen->depth = tradeScreenFrame("100", "99");
    screen->applyDepth();
    EXKlineTictModel tick;
    tick.tick = TickItem{};
    tick.tick->close = "99.5";
    screen->ticker = tick;
    screen->applyTicker();
    // Both layouts must hold an old ask first; otherwise the checks after the switch would pass on
    // areas that were never filled.
    ASSERT_TRUE(book().firstSell);
    ASSERT_TRUE(bookH().firstSell);

    screen->switchPair(tradeScreenPair("ethusdt", {"0.01"}));
    // The new pair offers one step: step 2 would name a channel nobody serves.
    EXPECT_EQ(screen->depthStep, 0);
    EXPECT_TRUE(subscribed("market_ethusdt_depth_step0#"));
    // The prefix stops after the symbol, so a leftover ticker subscription would fail this as well
    // as a leftover book.
    EXPECT_FALSE(subscribed("market_btcusdt_"));
    EXPECT_FALSE(book().depthDataModel);
    EXPECT_FALSE(bookH().depthDataModel);
    // Both areas are reached through their common base, so the remembered best prices are checked
    // the same way in each.
    for (EXTradeAreaBase* area : std::initializer_list<EXTradeAreaBase*>{&book(), &bookH()}) {
        EXPECT_FALSE(area->firstBuy);
        EXPECT_FALSE(area->firstSell);
    }
    EXPECT_EQ(book().depthScale, 0);
    EXPECT_EQ(bookH().depthScale, 0);
    // A step the new pair has survives the switch.
    screen->switchPair(tradeScreenPair("btcusdt", {"0.01", "0.1"}));
    // Index 1 exists in the two steps of this pair and in the three of the next, so the switch has
    // to keep it and not fall back to 0.
    screen->changeDepthScale(1);
    screen->switchPair(tradeScreenPair("ethusdt", {"0.01", "0.1", "1"}));
    EXPECT_EQ(screen->depthStep, 1);
}

TEST_F(TradeScreens, ARefusedLeveragedTokenOrderSaysWhy) {
    // The user is logged in here, so the missing login can't be what stops the order.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    auto etf = tradeScreenPair("btcusdt", {"0.01"});
    etf.etfOpen = "1";
    screen->switchPair(etf);
    screen->submitOrder(OrderCreateElement::make(EXTradeOrderAction::buy, EXTradeOrderWay::limit, "1", "100"));
    ASSERT_EQ(ui.toasts.size(), 1u);
    EXPECT_EQ(ui.toasts[0], "L:etf_tip_notOpenForUser");
    // The refusal must come before the request starts, so the handler isn't left busy.
    EXPECT_FALSE(screen->orderHandler().requesting());
}

TEST_F(TradeScreens, PollRunsAtOnceThenEveryThreeSecondsWhileShown) {
    screen->startOrderPolling();
    EXPECT_EQ(screen->loads, 1);
    // Worked through: the first load comes at 0 s, nothing more by 2.9 s, the second by 3.1 s and
    // the third by 6.1 s.
    platform::RunLoop::advance(2.9);
    EXPECT_EQ(screen->loads, 1);
    platform::RunLoop::advance(0.2);
    EXPECT_EQ(screen->loads, 2);
    platform::RunLoop::advance(3);
    EXPECT_EQ(screen->loads, 3);
    // Leaving the page has to stop the timer. The nine seconds that follow would otherwise bring
    // three more loads.
    screen->viewWillDisappear(false);
    platform::RunLoop::advance(9);
    EXPECT_EQ(screen->loads, 3);
    EXPECT_FALSE(screen->isPolling());
}

TEST_F(TradeScreens, OneOrderWayForBothLayoutsWhicheverControlChoseIt) {
    auto& bar = *screen->orderAreaH();
    auto& portrait = *screen->orderArea();
    // The landscape bar's choice reaches the screen and the portrait layout.
    bar.didSelectedItemAt(*bar.segmentedView, 1);
    EXPECT_EQ(screen->orderWay, EXTradeOrderWay::market);
    EXPECT_EQ(portrait.orderWay, EXTradeOrderWay::market);
    EXPECT_FALSE(portrait.orderCommonArea->priceMask->isHidden());
    // The menu's choice moves the bar.
    screen->applyOrderWay(EXTradeOrderWay::limit);
    // The way was set from outside the bar, so its selected segment has to move along with its
    // stored value.
    EXPECT_EQ(bar.segmentedView->selectedIndex(), 0);
    EXPECT_EQ(bar.orderWay, EXTradeOrderWay::limit);
    EXPECT_TRUE(bar.orderBuyArea->priceMask->isHidden());
}

TEST_F(TradeScreens, LayoutsBuildTheOrderBehindTheLoginAndIdentityGates) {
    auto& portrait = *screen->orderArea();
    auto& landscape = *screen->orderAreaH();
    std::vector<OrderCreateElement> sent;
    // Replacing both callbacks catches the finished orders here instead of passing them on. The
    // gates run before the callback, so an empty list means that a gate held the order back.
    portrait.onOrderCreateBlock = [&](const OrderCreateElement& e) { sent.push_back(e); };
    landscape.onOrderCreateBlock = [&](const OrderCreateElement& e) { sent.push_back(e); };

    // Logged out: the login flow instead of an order.
    portrait.createBtnTapped();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(ui.logins, 1);

    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    // The exchange asks for identity before spot trades: the check is asked about trading.
    EXAppConfigModel config;
    // This switch turns on the identity check for spot trading, which is asked about as kind 3. It
    // takes effect once the config is applied.
    config.kycLimitConfig.exchange_trade_kyc_open = "1";
    EXAppConfigManager::shared()->applyConfig(config, false);
    ASSERT_TRUE(EXAppConfigManager::shared()->isKycLimitOpen("3"));
    portrait.createBtnTapped();
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(EXOTCSafetyCheckVm::shared().shownAlert);
    EXPECT_EQ(EXOTCSafetyCheckVm::shared().shownAlert->subtitleLabel->text(),
              LanguageTools::getString("common_kyc_trading"));
    // With an identity level of 1 the same tap gets through. The login gate was passed earlier by
    // storing the token.
    UserInfoEntity::sharedInstance()->authLevel = "1";

    // The form has not been touched, so it still stands at a limit buy.
    portrait.orderCommonArea->priceField->input()->setText("101");
    portrait.createBtnTapped();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].side, "BUY");
    EXPECT_EQ(sent[0].type, "1");
    EXPECT_EQ(sent[0].price, "101");
    EXPECT_EQ(sent[0].volume, "0");  // empty amount

    screen->applyOrderWay(EXTradeOrderWay::market);
    landscape.orderSellArea->volumeField->input()->setText("0.5");
    // The landscape layout has a buy and a sell area side by side, so the tapped button decides
    // the side of the order.
    landscape.createBtnTappedWithSender(*landscape.orderSellArea->orderCreateBtn);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].side, "SELL");
    EXPECT_EQ(sent[1].type, "2");
    EXPECT_EQ(sent[1].price, "0");
    EXPECT_EQ(sent[1].volume, "0.5");
}

TEST_F(TradeScreens, SideSwitchTurnsTheFormAndIgnoresTheSelectedSide) {
    auto& portrait = *screen->orderArea();
    std::vector<EXTradeOrderAction> reported;
    portrait.clickOrderActionBlock = [&](EXTradeOrderAction a) { reported.push_back(a); };
    // The form starts on buy, so choosing buy again must stay silent; a report stands for a real
    // change of side.
    screen->selectTradeSide("buy");
    EXPECT_TRUE(reported.empty());
    screen->selectTradeSide("sell");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(portrait.orderCommonArea->orderAction, EXTradeOrderAction::sell);
    EXPECT_TRUE(portrait.orderSellBtn->isSelected());
    EXPECT_FALSE(portrait.orderBuyBtn->isSelected());
}

TEST_F(TradeScreens, LoggedOutEmptiesTheListAndClearsTheMarksOnce) {
    screen->depth = tradeScreenFrame("100", "99");
    screen->applyDepth();
    screen->applyEntrustEntity(reply({{"7", "99"}}));
    ASSERT_EQ(screen->rowDatas.size(), 1u);
    // Called with no token stored, this takes the logged-out path: it drops the order loaded
    // above, its id and its mark in the book.
    screen->EXTransactionTradeVC::loadCurrentOrders();
    EXPECT_TRUE(screen->rowDatas.empty());
    EXPECT_EQ(screen->currentOrderIds, "");
    EXPECT_FALSE(bestBidMarked());
}

TEST_F(TradeScreens, AnEtfTokensTickerShowsItsChangeInBothTokenBars) {
    // The pair names its leveraged tokens by symbol, and the market model loaded first holds
    // entries for those symbols.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "marketSort": ["USDT"],
          "market": {"USDT": {
            "1": {"symbol": "btcusdt", "name": "BTC/USDT", "sort": 1},
            "2": {"symbol": "btc3lusdt", "name": "BTC3L/USDT", "sort": 2},
            "3": {"symbol": "btc3susdt", "name": "BTC3S/USDT", "sort": 3}}}
        })")
                                                                                                 ->object()));
    auto pair = tradeScreenPair("btcusdt", {"0.01"});
    pair.etfUpAndDown = {"btc3lusdt", "btc3susdt"};
    screen->switchPair(pair);
    EXKlineTictModel tick;
    tick.tick = TickItem{};
    tick.tick->rose = "5.2";
    // The ticker is matched by symbol, so just the first token's label changes. The second is
    // checked to catch an update that paints the whole bar.
    screen->updateEtfTicker("btc3lusdt", tick);
    for (const auto& bar : {screen->tradeHeaderV()->etfJumpBar(), screen->tradeHeaderH()->etfJumpBar()}) {
        ASSERT_EQ(bar->etfItems.size(), 2u);
        EXPECT_EQ(bar->etfItems[0]->roseLabel->text(), "5.2%");
        EXPECT_NE(bar->etfItems[1]->roseLabel->text(), "5.2%");
    }
}
