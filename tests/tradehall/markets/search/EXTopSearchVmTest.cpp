#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/markets/search/EXTopSearchVm.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

constexpr const char* kHot = "common/recommend_symbol";
constexpr const char* kStar = "optional/update_symbol";

class TopSearchVm : public nettest::ScriptedExchangeTest {
protected:
    TopSearchVm() : ScriptedExchangeTest("topsearchvm") {}

    // The market stream on the exchange's, so what is held shows on its subscriber list.
    void connectStream() {
        auto stream = EXMarketService::shared();
        // For the rest of this test's context.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>(exchange.marketStreamUrl()));
        stream->connectToMarketHost();
        ASSERT_TRUE(RunLoop::runUntil([&] { return stream->webSocket() && stream->webSocket()->isConnected(); },
                                      testsupport::kWait));
    }
    bool subscribed(const std::string& channel) {
        const auto channels = exchange.market().subscribedChannels();
        return std::find(channels.begin(), channels.end(), channel) != channels.end();
    }

    // The pairs the exchange recommends, in its order.
    std::vector<std::string> recommended() {
        std::vector<std::string> symbols;
        const auto reply = exchange.catalogue().recommendSymbolReply();
        for (const auto& entry : reply.at("recommendSymbolList").as_array())
            symbols.emplace_back(entry.as_object().at("symbol").as_string());
        return symbols;
    }
};

std::vector<std::string> symbolsOf(const EXTopSearchVm& vm) {
    std::vector<std::string> out;
    for (const auto& entry : vm.topSearchList) out.push_back(entry.symbol);
    return out;
}

// The hot list is the exchange's, in its order, its tickers' batch held and
// released with the page; a ticker of a listed pair updates that row, one of
// another pair none. A refused list shows nothing and holds no batch.
TEST_F(TopSearchVm, TheHotListIsTheExchangesWithItsTickersHeldWhileShown) {
    struct Case {
        const char* what;
        int status;  // 0: the exchange answers as it does
    };
    const Case cases[] = {{"served", 0}, {"refused", 503}};
    const auto expected = recommended();
    ASSERT_GE(expected.size(), 2u);
    connectStream();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.status) api->forceStatus(c.status, kHot);
        auto vm = EXTopSearchVm::create();
        // The screen's base, shown: the hot list's batch is held there.
        Keelbase::ShownHolds page;
        page.show();
        const auto batch = page.keep([&] { return vm->holdTickers(); });
        vm->followTickers(batch);
        int lists = 0;
        vm->onList = [&] { ++lists; };
        const auto sent = api->requestCount(kHot);
        vm->fetchTopSearch();
        ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount(kHot) == sent + 1; }, testsupport::kWait));
        RunLoop::runUntilQuiet(0.2);
        if (c.status) {
            EXPECT_EQ(lists, 0);
            EXPECT_TRUE(vm->topSearchList.empty());
            batch.renew();
            EXPECT_FALSE(batch.holds()) << "a batch held for an empty list";
            continue;
        }
        EXPECT_EQ(lists, 1);
        EXPECT_EQ(symbolsOf(*vm), expected);
        EXPECT_TRUE(batch.holds());
        for (const auto& symbol : expected) {
            const auto channel = "market_" + symbol + "_ticker";
            EXPECT_TRUE(RunLoop::runUntil([&] { return subscribed(channel); }, testsupport::kWait)) << channel;
        }

        EXTickerModel tick;
        tick.close = "12345.6";
        const auto row = vm->applyTicker(tick, expected[1]);
        ASSERT_EQ(row, std::optional<int>(1));
        // At the row's precision.
        EXPECT_EQ(vm->topSearchList[1].close.rfind("12345.6", 0), 0u) << vm->topSearchList[1].close;
        EXPECT_NE(vm->topSearchList[0].close.rfind("12345.6", 0), 0u) << "another row took the ticker";
        EXPECT_EQ(vm->applyTicker(tick, "nosuchpair"), std::nullopt);

        page.hide();
        EXPECT_FALSE(batch.holds());
        for (const auto& symbol : expected) {
            const auto channel = "market_" + symbol + "_ticker";
            EXPECT_TRUE(RunLoop::runUntil([&] { return !subscribed(channel); }, testsupport::kWait))
                << channel << " left subscribed";
        }
    }
}

// A star reaches the exchange and the device's list; the screen is told
// whether the exchange took it, so a refused one flips back.
TEST_F(TopSearchVm, AStarIsSentAndARefusalIsTold) {
    struct Case {
        const char* what;
        bool favourite;
        bool refused;
        const char* operation;
    };
    const Case cases[] = {
        {"starred", true, false, "1"},
        {"unstarred", false, false, "2"},
        {"refused", true, true, "1"},
    };
    auto vm = EXTopSearchVm::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused) api->forceCode("500", "broken", kStar);
        std::optional<bool> told;
        vm->setFavourite("btcusdt", c.favourite, [&](bool ok) { told = ok; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return told.has_value(); }, testsupport::kWait));
        EXPECT_EQ(*told, !c.refused);
        const auto sent = api->lastRequest(kStar);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->textParam("operationType"), c.operation);
        EXPECT_EQ(sent->textParam("symbols"), "btcusdt");
        EXPECT_EQ(vm->isFavourite("btcusdt"), c.favourite);
    }
}

// The recent terms are the stored ones, newest first; clearing empties both.
TEST_F(TopSearchVm, RecentTermsAreTheStoredOnesAndClearingEmptiesThem) {
    for (const char* term : {"ETH", "BTC"}) addSearchHistoryKeyword(term);
    auto vm = EXTopSearchVm::create();
    vm->loadHistory();
    EXPECT_EQ(vm->searchHistorys, (std::vector<std::string>{"BTC", "ETH"}));
    vm->removeHistories();
    EXPECT_TRUE(vm->searchHistorys.empty());
    vm->loadHistory();
    EXPECT_TRUE(vm->searchHistorys.empty());
}

}  // namespace
}  // namespace Tradehall
