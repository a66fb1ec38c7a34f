/*
 * Drives the paged spot market lists against a two-quote catalogue and checks which tickers they
 * subscribe to and where a routed ticker lands. The subscription is read back from the shared
 * service's resume tasks rather than from a server. Time moves through RunLoop::advance, so the
 * tests can look just before and just after the delayed subscription.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/markets/list/EXMarketSpotPages.hpp"

using namespace Tradehall;

namespace {

class MarketSpotPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("spotpages", markettest::kTwoQuoteCatalogue);
        service = EXMarketService::shared();
        service->connect("ws://placeholder.invalid/kline-api/ws");
        host = platform::UIViewController::create();
        host->view()->setFrame({0, 0, 375, 700});
        pages = EXMarketSpotPages::create(host, 0);
        pages->bindMarkets(EXMarketsDataHandler::handleCoinZones(*EXAppMarketManager::shared()->marketVm,
                                                                 CoinDetailsNameStyle::catalogueStyle()));
        // Shown as the markets tab shows it, so the shown page holds its batch.
        window = testsupport::showInWindow(host);
    }
    // Drops the fixture's pages first; member destruction alone would release the window before
    // them.
    void TearDown() override { pages.reset(); }

    // Gives the comma-separated channel text of the single resume task, or an empty string when
    // there are none or several.
    std::string subscribedChannels() const {
        if (service->resumeTasks().size() != 1) return "";
        const auto sent = platform::json::parse(service->resumeTasks().front());
        return *sent->object()->find("params")->object()->find("channel")->string();
    }

    std::shared_ptr<EXMarketService> service;
    std::shared_ptr<platform::UIViewController> host;
    std::shared_ptr<EXMarketSpotPages> pages;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(MarketSpotPagesTest, OnePagePerQuoteInTheStoreOrderAndOnlyTheShownOneSubscribes) {
    ASSERT_EQ(pages->quotes, (std::vector<std::string>{"USDT", "BTC"}));
    EXPECT_EQ(pages->pages[0]->parentViewController(), host);

    pages->appear();
    // The subscription follows about 0.3 seconds after the page appears: nothing is recorded at
    // 0.2, and at 0.4 in total it is there.
    platform::RunLoop::advance(0.2);
    EXPECT_TRUE(service->resumeTasks().empty());
    platform::RunLoop::advance(0.2);
    EXPECT_EQ(subscribedChannels(), "market_btcusdt_ticker,market_ethusdt_ticker");

    // Two switches within 0.3 seconds subscribe once, the last page only.
    pages->show(1);
    pages->show(0);
    pages->show(1);
    EXPECT_TRUE(service->resumeTasks().empty());
    platform::RunLoop::advance(0.4);
    EXPECT_EQ(subscribedChannels(), "market_ethbtc_ticker");

    pages->disappear();
    EXPECT_TRUE(service->resumeTasks().empty());
}

TEST_F(MarketSpotPagesTest, RoutedTickersReachTheShownPageOnly) {
    pages->show(1);
    const auto model = EXMarketWsModel::fromDictionary(
        *platform::json::parse(R"({"channel": "market_ethbtc_ticker", "tick": {"close": "0.05"}})")->object());
    // Tickers are routed by the bare symbol, "ethbtc", not by the channel name. Page 1 is the
    // shown one here, so page 0 must receive nothing.
    pages->routeTicker("ethbtc", model.tick);
    EXPECT_EQ(pages->pages[1]->model.tickerReceiver.count("ethbtc"), 1u);
    EXPECT_TRUE(pages->pages[0]->model.tickerReceiver.empty());
}

}  // namespace
