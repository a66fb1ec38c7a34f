/*
 * Covers EXTradeOrderVm, first its minimum check alone and then placing and cancelling orders
 * against a local exchange. An order passes the minimum check, is counted as a UI event and sent,
 * and ends in a success callback, an error callback or an unknown outcome. While it is out,
 * requesting() holds back further creates, and isCancelling() does the same for each order id.
 * After a lost reply the hold lasts until a refresh, answered by the test through refreshes, shows
 * evidence of what became of the order. Time is moved with the run loop, so the retry steps have
 * to be taken in the order shown.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/orders/EXTradeOrderVm.hpp"

using namespace Tradehall;

namespace {

// The market minimums are fixed at "1" so that they can be told apart from the limit minimums. A
// market sell of 0.1 passes with limitVolumeMin 0.1, which shows that the limit values are the
// ones that count.
CoinMapEntity orderTestPair(const std::string& priceMin, const std::string& volumeMin) {
    CoinMapEntity pair;
    pair.symbol = "btcusdt";
    pair.limitPriceMin = priceMin;
    pair.limitVolumeMin = volumeMin;
    pair.marketBuyMin = "1";
    pair.marketSellMin = "1";
    return pair;
}

}  // namespace

TEST(TradeOrderMinimums, EachOrderIsHeldToItsMinimumWithTheMinimumTrimmed) {
    const std::string price = "L:common_tip_limitMinTransactionPrice";
    // Despite its name, this is the key expected when a volume lies below its minimum.
    const std::string volume = "L:common_tip_limitMaxTransactionVolume";
    nettest::UIRecorder ui;
    ui.install();
    // Type "1" is a limit order and "2" a market order; failure is the expected text, or nullopt
    // when the order passes. A market buy is measured by its volume against the minimum price: 5
    // is below 10 and fails, while its price of "0" is ignored. The minimum is shown trimmed, so
    // "0.00100000" becomes "0.001".
    struct Case {
        const char* what;
        std::string side, type, volume, price, priceMin, volumeMin;
        std::optional<std::string> failure;
    } cases[] = {
        {"price at the minimum", "BUY", "1", "1", "0.01", "0.01", "0.1", std::nullopt},
        {"price a step below", "BUY", "1", "1", "0.009", "0.01", "0.1", price + " 0.01"},
        {"empty price", "SELL", "1", "1", "", "0.01", "0.1", price + " 0.01"},
        {"volume below once the price passes", "BUY", "1", "0.05", "1", "0.01", "0.1", volume + " 0.1"},
        {"minimum written without trailing zeros", "BUY", "1", "1", "0.0001", "0.00100000", "0", price + " 0.001"},
        {"market buy against the minimum price", "BUY", "2", "5", "0", "10", "0.1", price + " 10"},
        {"market sell against the minimum volume", "SELL", "2", "0.05", "0", "10", "0.1", volume + " 0.1"},
        {"market sell at the minimum", "SELL", "2", "0.1", "0", "10", "0.1", std::nullopt},
        {"empty minimums count as zero", "BUY", "1", "", "", "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXTradeOrderVm::minimumFailure(c.side, c.type, c.volume, c.price,
                                                      orderTestPair(c.priceMin, c.volumeMin)),
                  c.failure)
            << c.what;
    }
    // Below the minimum nothing is sent, nor counted, nor held.
    auto handler = EXTradeOrderVm::create([](Keelbase::MoneyAction::Answered answered) { answered(true); },
                                               [] { return std::nullopt; });
    // The price 0.009 lies under the minimum 0.01, so createOrder ends at the toast. Had the hold
    // been set before this check, the button would stay blocked with no reply to free it.
    handler->createOrder("BUY", "1", "1", "0.009", orderTestPair("0.01", "0.1"), false);
    EXPECT_EQ(ui.toasts, (std::vector<std::string>{price + " 0.01"}));
    EXPECT_TRUE(ui.events.empty());
    EXPECT_FALSE(handler->requesting());
}

namespace {

// The handler against the local exchange, logged in as "alice".
class TradeOrderOnline : public nettest::ScriptedExchangeTest {
protected:
    TradeOrderOnline() : ScriptedExchangeTest("tradeorders") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // looked for here before the exchange is used.
        if (HasFatalFailure()) return;
        quotes = exchange.catalogue().pairQuotes();
        spot = simtest::held(exchange.spot());
        market = simtest::held(exchange.market());
        const auto& quote = quotes.at("btcusdt");
        pair = orderTestPair(quote.limitPriceMin, quote.limitVolumeMin);
        handler->onCreateSuccessCallback = [this](const EXCurrentEntrustEntity& order) { created = order; };
        handler->onCancelSuccessCallback = [this](const EXCurrentEntrustEntity& order) { cancelled = order; };
        handler->onErrorCallback = [this] { ++errors; };
    }
    void TearDown() override {
        // The handler goes first because its callbacks capture this fixture and write to its
        // members.
        handler.reset();
        market->stop();
        ScriptedExchangeTest::TearDown();
    }
    bool waitFor(const std::function<bool()>& done) { return platform::RunLoop::runUntil(done, 10.0); }
    // Rounds to the pair's own number of decimals, so with a precision of 2 the value 27000.456
    // becomes "27000.46". The tests compare this text with the price of the created order.
    std::string px(double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", quotes.at("btcusdt").precision, value);
        return buffer;
    }
    double available(const char* coin) { return std::strtod(spot->available("alice", coin).c_str(), nullptr); }

    std::map<std::string, ExchangeSim::PairQuote> quotes;
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    CoinMapEntity pair;
    // The screen's refresh after a lost reply: counted, answered by the test;
    // and the pair's orders and balances as the screen shows them.
    std::vector<Keelbase::MoneyAction::Answered> refreshes;
    EXCurrentEntrustArr shown = [] {
        EXCurrentEntrustArr before;
        before.countCoinBalance = "10000";
        before.baseCoinBalance = "10000";
        return before;
    }();
    // Declared after refreshes and shown, which its callbacks use. The second callback reads shown
    // when it is called, so a test changes what the handler sees simply by editing that member.
    std::shared_ptr<EXTradeOrderVm> handler = EXTradeOrderVm::create(
        [this](Keelbase::MoneyAction::Answered answered) { refreshes.push_back(std::move(answered)); },
        [this] { return std::optional(std::pair{std::string("btcusdt"), shown}); });
    std::optional<EXCurrentEntrustEntity> created;
    std::optional<EXCurrentEntrustEntity> cancelled;
    int errors = 0;
};

}  // namespace

TEST_F(TradeOrderOnline, LimitBuyIsPlacedOncePerTapAndCancelledOnce) {
    // Ten per cent under the last price keeps a buy resting in the book instead of filling, which
    // is why the status is "1" below and the order can still be cancelled.
    const std::string price = px(market->lastPrice("btcusdt") * 0.9);
    handler->createOrder("BUY", "1", "0.1", price, pair, false);
    handler->createOrder("BUY", "1", "0.1", price, pair, false);  // the second tap while the first is out
    EXPECT_TRUE(handler->requesting());
    ASSERT_TRUE(waitFor([&] { return created.has_value(); }));
    EXPECT_FALSE(handler->requesting());
    EXPECT_EQ(ui.eventCount("OrderCreate"), 1);
    EXPECT_EQ(ui.events.front().second.at("symbol"), "btcusdt");
    EXPECT_EQ(ui.successes, (std::vector<std::string>{"L:contract_tip_submitSuccess"}));
    EXPECT_EQ(created->status, "1");
    EXPECT_EQ(created->price, price);
    // The cost is locked as soon as the order rests: at a price of 27000, 0.1 locks 2700 and
    // leaves 7300.
    EXPECT_NEAR(available("USDT"), 10000 - std::strtod(price.c_str(), nullptr) * 0.1, 1e-6);

    handler->cancelOrder(*created, false);
    // The repeated cancel falls while the first is out and is ignored, hence the single
    // OrderCancel event.
    handler->cancelOrder(*created, false);
    EXPECT_TRUE(handler->isCancelling(created->id));
    ASSERT_TRUE(waitFor([&] { return cancelled.has_value(); }));
    EXPECT_EQ(ui.eventCount("OrderCancel"), 1);
    EXPECT_EQ(cancelled->id, created->id);
    EXPECT_FALSE(handler->isCancelling(created->id));
    EXPECT_EQ(ui.successes.back(), "L:common_tip_cancelSuccess");
    EXPECT_EQ(api->lastRequest("order/cancel")->textParam("symbol"), "btcusdt");
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");
    EXPECT_EQ(errors, 0);
}

TEST_F(TradeOrderOnline, MarketSellFillsAndMovesBothBalances) {
    handler->createOrder("SELL", "2", "0.5", "0", pair, false);
    ASSERT_TRUE(waitFor([&] { return created.has_value(); }));
    EXPECT_EQ(created->status, "2");
    EXPECT_NEAR(available("BTC"), 9999.5, 1e-9);
    // The factor 0.99 leaves up to one per cent of the proceeds for fees, so the test does not
    // depend on the exact rate.
    EXPECT_GT(available("USDT"), 10000 + std::strtod(created->avg_price.c_str(), nullptr) * 0.5 * 0.99);
}

TEST_F(TradeOrderOnline, RefusedOrderSaysWhyCallsTheErrorCallbackAndFreesTheButton) {
    // Buying a whole coin must cost more than the 10000 USDT held. At 0.9 of the last price that
    // is so while the last price is above about 11112.
    handler->createOrder("BUY", "1", "1", px(market->lastPrice("btcusdt") * 0.9), pair, false);
    ASSERT_TRUE(waitFor([&] { return errors == 1; }));
    EXPECT_FALSE(handler->requesting());
    EXPECT_FALSE(created);
    EXPECT_EQ(ui.toasts, (std::vector<std::string>{"insufficient balance"}));
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");

    // After a refusal the next tap goes out again.
    handler->createOrder("SELL", "2", "0.5", "0", pair, false);
    ASSERT_TRUE(waitFor([&] { return created.has_value(); }));
}

// An order whose reply never came may rest in the book: the handler says so,
// runs the screen's refresh, and takes no create until it has come back.
TEST_F(TradeOrderOnline, ALostReplyHoldsCreatesUntilTheScreensRefreshHasComeBack) {
    // Only the reply is lost; the exchange still carries out the order, as the locked balance
    // below shows.
    exchange.script({.path = "order/create", .dropReply = true});
    const std::string price = px(market->lastPrice("btcusdt") * 0.9);
    handler->createOrder("BUY", "1", "0.1", price, pair, false);
    ASSERT_TRUE(waitFor([&] { return refreshes.size() == 1; }));
    EXPECT_EQ(ui.toasts, (std::vector<std::string>{"L:common_tip_outcomeUnknown"}));
    EXPECT_EQ(errors, 0) << "no refusal came";
    EXPECT_FALSE(created);
    const double cost = std::strtod(price.c_str(), nullptr) * 0.1;
    EXPECT_NEAR(available("USDT"), 10000 - cost, 1e-6) << "the exchange placed it";
    // The hold outlives the request itself, because a second create now could place the same order
    // twice.
    EXPECT_TRUE(handler->requesting());

    handler->createOrder("BUY", "1", "0.1", price, pair, false);
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(ui.eventCount("OrderCreate"), 1) << "a tap before the refresh answered";
    EXPECT_NEAR(available("USDT"), 10000 - cost, 1e-6);

    // A refresh that failed is no answer: the creates stay held.
    refreshes.back()(false);
    EXPECT_TRUE(handler->requesting());
    // Moves the clock to the first retry; the failed refresh is asked for again without a further
    // tap.
    platform::RunLoop::advance(Keelbase::MoneyAction::kFirstRetry);
    ASSERT_EQ(refreshes.size(), 2u) << "the failed refresh was not tried again";
    handler->createOrder("BUY", "1", "0.1", price, pair, false);
    platform::RunLoop::runFor(0.2);
    EXPECT_EQ(ui.eventCount("OrderCreate"), 1);

    // A refresh that shows the pair as it was is no evidence: the exchange
    // may still place the order. It stays held, and is refreshed again.
    refreshes.back()(true);
    EXPECT_TRUE(handler->requesting());
    EXPECT_EQ(ui.toasts.back(), "L:common_tip_outcomeNotYetKnown");
    // The wait has grown by now, so the clock moves by twice the first interval to reach the third
    // refresh.
    platform::RunLoop::advance(2 * Keelbase::MoneyAction::kFirstRetry);
    ASSERT_EQ(refreshes.size(), 3u) << "a refresh with no evidence was not tried again";
    // The order in the book is the evidence.
    EXCurrentEntrustEntity resting;
    resting.id = "placed";
    // The order list was empty when the order went out, so an id that was not there before tells
    // the handler that the order was placed.
    shown.orderList.push_back(resting);
    refreshes.back()(true);
    EXPECT_FALSE(handler->requesting());
    handler->createOrder("BUY", "1", "0.1", price, pair, false);
    ASSERT_TRUE(waitFor([&] { return created.has_value(); }));
    // Two orders are now resting, the one whose reply was lost and the new one, so the cost is
    // locked twice.
    EXPECT_NEAR(available("USDT"), 10000 - 2 * cost, 1e-6);
}

TEST_F(TradeOrderOnline, OnlyOpenOrdersAreCancelledAndMarginCancelsGoToTheMarginPath) {
    EXCurrentEntrustEntity done;
    // Status "2" is a filled order, so the cancel is dropped before it is counted or marked as
    // under way.
    done.id = "1";
    done.status = "2";
    done.baseCoin = "BTC";
    done.countCoin = "USDT";
    handler->cancelOrder(done, false);
    EXPECT_TRUE(ui.events.empty());
    EXPECT_FALSE(handler->isCancelling("1"));

    // Status "3" still counts as open. The true flag selects the margin path, seen in the event
    // LeverCancel instead of OrderCancel, and the symbol is built from the two coins in lower
    // case: BTC and USDT give "btcusdt".
    done.status = "3";
    handler->cancelOrder(done, true);
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0].first, "LeverCancel");
    EXPECT_EQ(ui.events[0].second.at("symbol"), "btcusdt");
    // The local exchange has no margin: the refusal reaches the caller.
    ASSERT_TRUE(waitFor([&] { return errors == 1; }));
    EXPECT_FALSE(cancelled);
}
