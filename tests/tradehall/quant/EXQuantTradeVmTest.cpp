#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/quant/EXQuantListsVm.hpp"
#include "tradehall/quant/EXQuantTradeVm.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

constexpr const char* kSave = "app-quant-api/quant/saveStrategy";
constexpr const char* kStop = "app-quant-api/quant/stopStrategy";
constexpr const char* kList = "app-quant-api/quant/getStrategyList";
constexpr const char* kBalance = "finance/v5/account_balance";

std::string jsonText(const boost::json::value& v) {
    return v.is_string() ? std::string(v.as_string()) : boost::json::serialize(v);
}

CoinMapEntity quantPair(const std::string& coin, const std::string& symbol) {
    CoinMapEntity pair;
    pair.coinName = coin;
    pair.marketName = "USDT";
    pair.name = coin + "/USDT";
    pair.symbol = symbol;
    return pair;
}

// The grid tab's requests against a local exchange, logged in as "alice"
// with USDT to start bots with.
class QuantVm : public nettest::ScriptedExchangeTest {
protected:
    QuantVm() : ScriptedExchangeTest("quantvm") {}
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        exchange.spot().setBalance("alice", "USDT", "1000000");
        vm->pair = quantPair("BTC", "btcusdt");
    }
    void TearDown() override {
        vm.reset();
        ScriptedExchangeTest::TearDown();
    }
    // The exchange's own proposal for BTC/USDT, as a form to save.
    EXQuantSaveStrategyConfig proposal() {
        const auto info = exchange.quant().aiStrategyInfo("BTC/USDT");
        EXPECT_TRUE(info.has_value());
        const auto& map = info->at("configParamMap").as_object();
        EXQuantSaveStrategyConfig c;
        c.symbol = "BTC/USDT";
        c.gridLineType = "1";
        c.gridNumber = jsonText(map.at("gridNumber"));
        c.lowestPrice = jsonText(map.at("lowestPrice"));
        c.highestPrice = jsonText(map.at("highestPrice"));
        c.totalQuoteAmount = "500";
        c.useOwnBase = "0";
        return c;
    }
    // A bot of alice's started on the exchange itself, and stopped when asked.
    std::string startBot(bool stopped) {
        const auto c = proposal();
        ExchangeSim::QuantBots::Params p;
        p.symbol = c.symbol;
        p.gridNumber = c.gridNumber;
        p.lowestPrice = c.lowestPrice;
        p.highestPrice = c.highestPrice;
        p.totalQuoteAmount = c.totalQuoteAmount;
        std::string id;
        EXPECT_EQ(exchange.quant().save("alice", p, id), ExchangeSim::QuantBots::Refusal::none);
        if (stopped) {
            EXPECT_EQ(exchange.quant().stop("alice", id), ExchangeSim::QuantBots::Refusal::none);
        }
        return id;
    }

    std::shared_ptr<EXQuantTradeVm> vm = EXQuantTradeVm::create();
};

// Starting and stopping a bot: a second tap while one is out sends nothing;
// a reply lost after the exchange acted is said to be of unknown outcome, and
// the action stays held until the balances and the running list have come back.
TEST_F(QuantVm, ALostStartOrStopHoldsTheActionUntilBalancesAndListCameBack) {
    struct Row {
        const char* path;
        std::function<void()> prepare;
        std::function<bool(std::function<void()>)> send;
        std::function<std::shared_ptr<Keelbase::MoneyAction>()> action;
    };
    std::string bot;
    const std::vector<Row> rows = {
        {kSave, [] {}, [&](std::function<void()> done) { return vm->save(proposal(), "0", done); },
         [&] { return vm->saveAction(); }},
        {kStop, [&] { bot = startBot(false); }, [&](std::function<void()> done) { return vm->stop(bot, done); },
         [&] { return vm->stopAction(); }},
    };
    const std::string unknown = "L:common_tip_outcomeUnknown";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        exchange.resetFaults();
        row.prepare();
        // The screen lists the running bots before the person acts.
        vm->requestStrategyList(true);
        RunLoop::runFor(1);
        const auto sent = api->requestCount(row.path);
        const auto balances = api->requestCount(kBalance);
        const auto lists = api->requestCount(kList);
        exchange.script({.path = row.path, .dropReply = true});
        // The refreshes are held, so a tap can come before they answer.
        exchange.script({.path = kBalance, .delay = 1.0});
        exchange.script({.path = kList, .delay = 1.0});
        ui.toasts.clear();
        int done = 0;
        ASSERT_TRUE(row.send([&] { ++done; }));
        EXPECT_FALSE(row.send([&] { ++done; })) << "a second tap while out";
        ASSERT_TRUE(
            RunLoop::runUntil([&] { return std::find(ui.toasts.begin(), ui.toasts.end(), unknown) != ui.toasts.end(); },
                              testsupport::kWait));
        EXPECT_TRUE(row.action()->busy());
        EXPECT_FALSE(row.send([&] { ++done; })) << "a tap before the refresh answered";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !row.action()->busy(); }, testsupport::kWait));
        EXPECT_EQ(api->requestCount(row.path), sent + 1);
        EXPECT_EQ(api->requestCount(kBalance), balances + 1);
        EXPECT_EQ(api->requestCount(kList), lists + 1);
        EXPECT_EQ(done, 0) << "a lost reply is no success";

        exchange.resetFaults();
        row.prepare();
        ASSERT_TRUE(row.send([&] { ++done; }));
        ASSERT_TRUE(RunLoop::runUntil([&] { return !row.action()->busy(); }, testsupport::kWait));
        EXPECT_EQ(done, 1);
    }
}

// The running list's reply for a pair no longer shown never lands, and
// leaves the pager free to ask for the new pair.
TEST_F(QuantVm, AListReplyForAnEarlierPairIsDropped) {
    startBot(false);
    int landed = 0;
    vm->onRows = [&] { ++landed; };
    exchange.script({.path = kList, .delay = 1.0});
    vm->requestStrategyList(true);
    vm->pair = quantPair("ETH", "ethusdt");
    RunLoop::runFor(2);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(vm->rows.empty());
    EXPECT_FALSE(vm->pages.loading());

    vm->pair = quantPair("BTC", "btcusdt");
    vm->requestStrategyList(true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return landed == 1; }, testsupport::kWait));
    EXPECT_EQ(vm->rows.size(), 1u);
}

// The finished strategies come 20 a page; a short page is the last, and
// "more" then sends nothing.
TEST_F(QuantVm, HistoryPagesToItsLastPage) {
    for (int i = 0; i < 23; ++i) startBot(true);
    auto history = EXQuantHistoryListVm::create();
    int settled = 0;
    history->onSettled = [&] { ++settled; };
    const std::vector<std::size_t> expected = {20, 23};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        history->load("BTC/USDT", i == 0);
        ASSERT_TRUE(RunLoop::runUntil([&] { return history->pages.rows.size() == expected[i]; }, testsupport::kWait));
        EXPECT_EQ(api->lastRequest(kList)->textParam("page"), std::to_string(i + 1));
        EXPECT_EQ(api->lastRequest(kList)->textParam("status"), "0");
        EXPECT_EQ(history->pages.lastPageKnown(), i == 1);
    }
    const auto asked = api->requestCount(kList);
    const int before = settled;
    history->load("BTC/USDT", false);
    RunLoop::runFor(1);
    EXPECT_EQ(api->requestCount(kList), asked);
    EXPECT_EQ(settled, before + 1) << "the pulls still end";
}

// A poll whose reply comes after a later poll's has less to say: it is dropped.
TEST_F(QuantVm, APendingGridsReplyOlderThanOneShownIsDropped) {
    auto pending = EXQuantPendingVm::create(startBot(false));
    int shown = 0;
    pending->onGrids = [&](const EXOrderingGridListModel&) { ++shown; };
    exchange.script({.path = "app-quant-api/quant/getOrderingGridList", .delay = 2.0});
    pending->load();
    RunLoop::runFor(0.5);
    exchange.resetFaults();
    pending->load();
    ASSERT_TRUE(RunLoop::runUntil([&] { return shown == 1; }, testsupport::kWait));
    RunLoop::runFor(3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(api->requestCount("app-quant-api/quant/getOrderingGridList"), 2u);
}

}  // namespace
