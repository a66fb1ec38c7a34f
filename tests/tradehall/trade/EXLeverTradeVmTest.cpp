#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "keelbase/foundation/LatestRequest.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/trade/EXLeverTradeVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// The margin page's polls against a local exchange whose margin account and
// open margin orders name the pair asked for.
class MarginTradeVm : public nettest::ScriptedExchangeTest {
protected:
    MarginTradeVm() : ScriptedExchangeTest("margintradevm") {}
    void script() override {
        api->add(
            server, "lever/finance/symbol/balance",
            [](const ExchangeSim::Request& r) {
                return ExchangeSim::success(boost::json::object{{"symbol", r.textParam("symbol")}});
            },
            true);
        api->add(
            server, "lever/order/list/new",
            [](const ExchangeSim::Request& r) {
                return ExchangeSim::success(
                    boost::json::object{{"symbol", r.textParam("symbol")}, {"orderList", boost::json::array{}}});
            },
            true);
    }
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        vm->shownSymbol = [this] { return shown; };
        vm->onBalance = [this](const EXLeverFinanceBalanceModel& b) { balances.push_back(b.symbol); };
        vm->onOrders = [this](const EXCurrentEntrustArr& o) { orders.push_back(o.symbol); };
    }
    std::shared_ptr<EXLeverTradeVm> vm = EXLeverTradeVm::create();
    Keelbase::LatestRequest pair;
    std::string shown = "btcusdt";
    std::vector<std::string> balances;
    std::vector<std::string> orders;
};

// A slow reply asked for the pair shown before never lands over the one
// asked for the pair shown now; the orders' answer is heard either way.
TEST_F(MarginTradeVm, RepliesForThePairShownBeforeDoNotLand) {
    exchange.script({.path = "lever/finance/symbol/balance", .delay = 2.0});
    exchange.script({.path = "lever/order/list/new", .delay = 2.0});
    std::vector<bool> answered;
    vm->loadBalance("btcusdt", pair.begin());
    vm->loadOrders("btcusdt", [&](bool ok) { answered.push_back(ok); });
    RunLoop::runFor(0.5);
    exchange.script({.path = "lever/finance/symbol/balance", .delay = 0});
    exchange.script({.path = "lever/order/list/new", .delay = 0});
    shown = "ethusdt";
    vm->loadBalance("ethusdt", pair.begin());
    vm->loadOrders("ethusdt", [&](bool ok) { answered.push_back(ok); });
    RunLoop::runFor(3.0);
    EXPECT_EQ(balances, std::vector<std::string>{"ethusdt"});
    EXPECT_EQ(orders, std::vector<std::string>{"ethusdt"});
    EXPECT_EQ(answered, (std::vector<bool>{true, true}));
}

// The polls run every few seconds: a failure says nothing on screen and
// the orders' answer says it failed, so a lost order's refresh is retried.
TEST_F(MarginTradeVm, AFailedPollIsSilentAndHeardAsFailed) {
    exchange.script({.path = "lever/finance/symbol/balance", .status = 500});
    exchange.script({.path = "lever/order/list/new", .status = 500});
    std::vector<bool> answered;
    vm->loadBalance("btcusdt", pair.begin());
    vm->loadOrders("btcusdt", [&](bool ok) { answered.push_back(ok); });
    RunLoop::runFor(3.0);
    EXPECT_TRUE(balances.empty());
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(answered, std::vector<bool>{false});
    EXPECT_TRUE(ui.toasts.empty());
}

}  // namespace
}  // namespace Tradehall
