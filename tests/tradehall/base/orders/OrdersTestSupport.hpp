/*
 * Lets order tests create orders without going through the form, and gives them a fixture that
 * joins the order screens to a local exchange. placeOrder stands outside the fixture, so tests
 * built on another base can call it with a pair of their own. OrdersOnline builds up in a fixed
 * order: exchange, market list, pair, window. Its helpers then move the run loop, either until a
 * condition holds or for a set time, and send touches through the window.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/orders/EXTradeOrderVm.hpp"

namespace orderstest {

// Places an order of the pair through the trading screen's order handler,
// the pair's minimums aside; returns it as created.
inline Tradehall::EXCurrentEntrustEntity placeOrder(const Tradehall::CoinMapEntity& pair, const std::string& side,
                                                    const std::string& type, const std::string& volume,
                                                    const std::string& price, bool isLever = false) {
    // The handler's first callback is answered with yes on the spot, so no screen is needed to
    // place the order.
    auto handler = Tradehall::EXTradeOrderVm::create(
        [](Keelbase::MoneyAction::Answered answered) { answered(true); }, [] { return std::nullopt; });
    std::optional<Tradehall::EXCurrentEntrustEntity> created;
    bool failed = false;
    handler->onCreateSuccessCallback = [&](const Tradehall::EXCurrentEntrustEntity& order) { created = order; };
    handler->onErrorCallback = [&] { failed = true; };
    // The minimums are zeroed on a copy, so the caller's pair keeps its own and small volumes such
    // as 0.01 are not held back by them.
    Tradehall::CoinMapEntity rules = pair;
    rules.limitPriceMin = rules.limitVolumeMin = rules.marketBuyMin = rules.marketSellMin = "0";
    handler->createOrder(side, type, volume, price, rules, isLever);
    // Either callback ends the wait, so a refused order fails at once instead of using up the
    // whole waiting time. Both write to locals here, which is why the loop runs before the return.
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return created.has_value() || failed; }, testsupport::kWait));
    EXPECT_TRUE(created.has_value()) << side << " " << volume << " at " << price;
    // A failed order is recorded without stopping the test, and the caller gets a default entity.
    // The ASSERT macros can't be used in a function that returns a value.
    return created.value_or(Tradehall::EXCurrentEntrustEntity{});
}

// The order screens against the local exchange, logged in as "alice", with
// the market catalogue loaded and a window to touch.
class OrdersOnline : public nettest::ScriptedExchangeTest {
protected:
    OrdersOnline() : ScriptedExchangeTest("orderlists") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        // A fatal failure in the base's SetUp returns from that method alone, so it has to be
        // asked for here before the exchange is used.
        if (HasFatalFailure()) return;
        catalogue = simtest::held(exchange.catalogue());
        quotes = catalogue->pairQuotes();
        market = simtest::held(exchange.market());
        spot = simtest::held(exchange.spot());
        Tradehall::EXAppMarketManager::shared()->fetchMarket();
        // The list arrives through the run loop. On a timeout the assertion leaves SetUp before
        // the lookup below dereferences a pair that isn't there.
        ASSERT_TRUE(waitFor([] { return !Tradehall::EXAppMarketManager::shared()->marketVm->marketList.empty(); }));
        // The market list is searched by the name with a slash, while quotes is keyed by the
        // lower-case symbol, as in "btcusdt".
        pair = *Tradehall::EXAppMarketManager::shared()->marketVm->pairNamed("BTC/USDT")->get();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window goes first and the loop then runs for a second, so work still queued gets its
        // turn before the base is torn down.
        window.reset();
        platform::RunLoop::advance(1);
        ScriptedExchangeTest::TearDown();
    }

    static bool waitFor(const std::function<bool()>& done) {
        // Gives false when the waiting time runs out, so callers wrap it in an assertion.
        return platform::RunLoop::runUntil(done, testsupport::kWait);
    }
    void settle(double seconds) {
        // Time moves in whole steps of 0.1, so settle(0.05) still advances by 0.1. Laying out
        // after each step keeps frames current for the next touch.
        for (double t = 0; t < seconds; t += 0.1) {
            platform::RunLoop::advance(0.1);
            platform::RunLoop::runUntilQuiet(0.01);
            window->layoutIfNeeded();
        }
    }
    // A finger on the middle of the view.
    void tap(const platform::UIView& view) {
        // Pending layout is done first, or the touch could land where the view used to be.
        window->layoutIfNeeded();
        // Touches are in window coordinates: a view that starts at x 20 in the window and is 100
        // wide is touched at x 70.
        const auto f = view.convertRectToView(view.bounds(), window.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        window->sendTouch(platform::UITouch::Phase::began, p);
        platform::RunLoop::advance(0.05);
        window->sendTouch(platform::UITouch::Phase::ended, p);
        settle(0.3);
    }
    std::string px(double value, const std::string& symbol = "btcusdt") {
        char buffer[64];
        // Rounds to the pair's own number of decimals: with a precision of 2, 123.456 becomes
        // "123.46". An unknown symbol makes at() throw.
        std::snprintf(buffer, sizeof buffer, "%.*f", quotes.at(symbol).precision, value);
        return buffer;
    }
    // Places an order the way the trading screen does; returns it as created.
    Tradehall::EXCurrentEntrustEntity place(const std::string& side, const std::string& type, const std::string& volume,
                                            const std::string& price) {
        return placeOrder(pair, side, type, volume, price);
    }

    std::shared_ptr<ExchangeSim::Catalogue> catalogue;
    std::map<std::string, ExchangeSim::PairQuote> quotes;
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    Tradehall::CoinMapEntity pair;
    // Made last in SetUp; tap and settle use it unchecked, so they need a SetUp that ran to its
    // end.
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace orderstest
