// The spot trading page's asks without drawing, against the local exchange
// as the demo account: a reply asked for the pair shown before never lands,
// and what is not the pair's to ask is not asked.
#include "tradehall/trade/EXSpotTradeVm.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace spottradevm {

constexpr const char* kOrders = "order/list/new";
constexpr const char* kLimits = "order/trade_limit_info";
constexpr const char* kNetValue = "etfAct/netValue";

// The symbol is the base plus "usdt" in lower case, so "BTC3L" gives "btc3lusdt". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
CoinMapEntity pair(const char* base, const char* etf) {
    CoinMapEntity p;
    p.coinName = base;
    p.marketName = "USDT";
    p.symbol = std::string(base) + "usdt";
    for (auto& c : p.symbol) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    p.etfOpen = etf;
    return p;
}

class SpotTradeVm : public nettest::ScriptedExchangeTest {
protected:
    SpotTradeVm() : ScriptedExchangeTest("spottradevm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        vm->onOrders = [this](const EXCurrentEntrustArr&) { ++orders; };
        vm->onTradeLimit = [this](const EXTradeLimitInfoModel&) { ++limits; };
        vm->onNetValue = [this](const std::string& price) { prices.push_back(price); };
    }
    // The configuration manager is shared beyond this fixture, so limits are switched off again
    // after each test. The second test relies on that: it expects no limits request and never sets
    // the switch itself.
    void TearDown() override {
        limitsOn(false);
        ScriptedExchangeTest::TearDown();
    }
    static void limitsOn(bool on) {
        EXAppConfigModel config;
        config.has_trade_limit_open = on ? "1" : "0";
        EXAppConfigManager::shared()->applyConfig(config, true);
    }
    std::shared_ptr<EXSpotTradeVm> vm = EXSpotTradeVm::create();
    // One tracker serves all three kinds of ask. Each begin() makes the tokens handed out before
    // it stale, which is how a late reply is told from a current one.
    Keelbase::LatestRequest shown;
    int orders = 0;
    int limits = 0;
    std::vector<std::string> prices;
};

// The page moves to another pair while the first pair's reply is slow: only
// the reply for the pair shown now lands, for each of the page's asks.
TEST_F(SpotTradeVm, AReplyForThePairShownBeforeDoesNotLand) {
    limitsOn(true);
    std::vector<bool> answered;
    struct Ask {
        const char* path;
        CoinMapEntity before, now;
        std::function<bool(const CoinMapEntity&)> send;
        // Reads the counter of this ask's own callback. Each counter starts at 0 and each ask has
        // one turn, so 1 means that exactly one of its two replies landed.
        std::function<int()> landed;
    };
    const std::vector<Ask> asks = {
        {kOrders, pair("BTC", "0"), pair("ETH", "0"),
         [&](const CoinMapEntity& p) {
             vm->loadOrders(p.symbol, shown.begin(), [&](bool ok) { answered.push_back(ok); });
             return true;
         },
         [&] { return orders; }},
        {kLimits, pair("BTC", "0"), pair("ETH", "0"),
         [&](const CoinMapEntity& p) { return vm->loadTradeLimit(p.symbol, shown.begin()); },
         [&] { return limits; }},
        {kNetValue, pair("BTC3L", "1"), pair("ETH3S", "1"),
         [&](const CoinMapEntity& p) { return vm->loadNetValue(p, shown.begin()); },
         [&] { return static_cast<int>(prices.size()); }},
    };
    for (const auto& a : asks) {
        SCOPED_TRACE(a.path);
        const auto sent = api->requestCount(a.path);
        // The slow reply is due about 2.0 s after the first ask. The second ask follows at 0.5 s
        // with no delay, and the last wait runs to about 3.5 s, so a stale reply has had time to
        // arrive and would raise the landed count to 2.
        exchange.script({.path = a.path, .delay = 2.0});
        ASSERT_TRUE(a.send(a.before));
        // Lets the first request reach the exchange while the slow script still holds; the delay
        // is set to 0 only after that.
        RunLoop::runFor(0.5);
        exchange.script({.path = a.path, .delay = 0});
        ASSERT_TRUE(a.send(a.now));
        RunLoop::runFor(3.0);
        // Both requests must have gone out. Otherwise a single landing could just mean that the
        // first pair was never asked for.
        EXPECT_EQ(api->requestCount(a.path), sent + 2);
        EXPECT_EQ(a.landed(), 1);
    }
    EXPECT_EQ(answered, (std::vector<bool>{true, true})) << "the orders' answer is heard either way";
    EXPECT_EQ(api->lastRequest(kNetValue)->textParam("base"), "ETH3S");
    EXPECT_EQ(api->lastRequest(kLimits)->textParam("symbol"), "ethusdt");
}

// A plain pair asks no net value, limits switched off ask none, and a
// failed orders ask is heard as failed with nothing landed.
TEST_F(SpotTradeVm, WhatIsNotThePairsToAskIsNotAsked) {
    struct Case {
        const char* what;
        const char* path;
        std::function<bool()> send;
        // Checked twice: against what send returns and against the number of requests that reached
        // the exchange.
        bool asks;
    };
    std::vector<bool> answered;
    const std::vector<Case> cases = {
        {"a plain pair's net value", kNetValue, [&] { return vm->loadNetValue(pair("BTC", "0"), shown.begin()); },
         false},
        {"limits switched off", kLimits, [&] { return vm->loadTradeLimit("btcusdt", shown.begin()); }, false},
        {"orders refused", kOrders,
         [&] {
             // The failure is scripted inside send, right before the ask it is meant for, so the
             // cases ahead of it run without it.
             exchange.script({.path = kOrders, .status = 500});
             vm->loadOrders("btcusdt", shown.begin(), [&](bool ok) { answered.push_back(ok); });
             return true;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sent = api->requestCount(c.path);
        EXPECT_EQ(c.send(), c.asks);
        // Gives a request that should not exist time to show up before the count is compared.
        RunLoop::runUntilQuiet(0.5);
        EXPECT_EQ(api->requestCount(c.path), sent + (c.asks ? 1 : 0));
    }
    EXPECT_EQ(answered, std::vector<bool>{false});
    // The three landing counters are summed, so a callback fired by any of the cases makes the
    // total differ from 0.
    EXPECT_EQ(orders + limits + static_cast<int>(prices.size()), 0);
}

}  // namespace spottradevm
