#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

// The home index's adverts with every feature on: a page of the exchange's, then a route each.
constexpr std::size_t kHomeBanners = 6;

template <typename T>
std::shared_ptr<T> routesFront() {
    return std::dynamic_pointer_cast<T>(Keelbase::AppService::topViewController());
}

bool routesHas(const std::vector<std::string>& channels, const std::string& channel) {
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

long routesCount(const std::vector<std::string>& texts, const char* event) {
    return std::count_if(texts.begin(), texts.end(), [event](const std::string& text) {
        return text.find(std::string("\"") + event + "\"") != std::string::npos;
    });
}

}  // namespace

// The home banners: the second advert is a route into the program and lands
// on the markets tab; the first is a web page and opens with its title.
TEST_F(Journey, AHomeBannerOpensItsPageOrItsRoute) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    const auto homeBanner = [this] {
        return onScreen<Tradehall::EXBannerView>(
            [](const Tradehall::EXBannerView& v) { return !dynamic_cast<const Tradehall::EXCoinPlanView*>(&v); });
    };
    auto banner = homeBanner();
    ASSERT_TRUE(banner) << screen();
    ASSERT_TRUE(waitUntil([&] { return banner->bannerModels.size() == kHomeBanners; })) << screen();
    look();
    // The pager slides to the second advert, whose route opens the markets.
    ASSERT_TRUE(waitUntil([&] { return banner->banner->currentIndex() == 1; }, 6)) << screen();
    tap(*banner->banner);
    ASSERT_TRUE(waitUntil([&] {
        return tabs() && std::dynamic_pointer_cast<Tradehall::EXMarketHubController>(tabs()->selectedViewController());
    })) << screen();
    EXPECT_TRUE(showsSoon("Spot")) << screen();
    look();

    // Home again, the first advert is a web page and opens with its title.
    tap("Home");
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    // Each advert shows 5 seconds; the pager comes round to the first.
    ASSERT_TRUE(waitUntil(
        [&] {
            banner = homeBanner();
            return banner && banner->banner->currentIndex() == 0;
        },
        6.0 * kHomeBanners))
        << screen();
    tap(*banner->banner);
    ASSERT_TRUE(waitUntil([&] { return routesFront<Tradehall::WebVC>() != nullptr; })) << screen();
    EXPECT_TRUE(shows("Trade spot with low fees")) << screen();
    // Its page is the article on the fees, under the bar that names them.
    EXPECT_EQ(routesFront<Tradehall::WebVC>()->urlStr.rfind(exchange().httpUrl("/web/help/noticeDetail?id=fees"), 0),
              0u);
    EXPECT_TRUE(waitInRealTime([&] { return onPage("Trading fees").has_value(); })) << screen();
    look();
    back();
    EXPECT_TRUE(showsSoon("OSTRELL")) << screen();
}

// A ranking row opens the pair's trading detail; while it is in front the
// home page withdraws only its own batch, so the detail's channels, the
// pair's ticker among them, stay subscribed; back home the batch returns.
TEST_F(Journey, TheDetailOpenedFromAHomeRowKeepsItsOwnSubscriptions) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    for (int i = 0; i < 8 && !shows("Gainers"); ++i) {
        drag({187, 600}, {187, 450});
        settle(1);
    }
    ASSERT_TRUE(showsSoon("Gainers")) << screen();
    auto& market = exchange().market();
    ASSERT_TRUE(waitUntil([&] { return routesHas(market.subscribedChannels(), "market_solusdt_ticker"); }))
        << "the home batch was not subscribed";
    std::shared_ptr<Tradehall::EXHomeRankNewCell> row;
    ASSERT_TRUE(waitUntil([&] {
        row = onScreen<Tradehall::EXHomeRankNewCell>(
            [](const Tradehall::EXHomeRankNewCell& r) { return r.itemModel.symbol == "btcusdt"; });
        return row != nullptr;
    })) << screen();
    const auto batchesBefore = routesCount(market.receivedTexts(), "sub_batch");
    tap(*row->priceLabel);
    ASSERT_TRUE(waitUntil([&] { return routesFront<Tradehall::EXKlineDetailNewVC>() != nullptr; })) << screen();
    look();

    // The home batch went; the detail's own channels did not.
    ASSERT_TRUE(waitUntil([&] { return routesCount(market.receivedTexts(), "unsub_batch") > 0; })) << screen();
    ASSERT_TRUE(waitUntil([&] {
        const auto channels = market.subscribedChannels();
        return routesHas(channels, "market_btcusdt_ticker") && !routesHas(channels, "market_solusdt_ticker");
    })) << "subscribed: "
        << market.subscribedChannels().size();
    const auto detailChannels = market.subscribedChannels();
    const auto ownDepth = std::find_if(detailChannels.begin(), detailChannels.end(),
                                       [](const std::string& c) { return c.rfind("market_btcusdt_depth", 0) == 0; });
    EXPECT_NE(ownDepth, detailChannels.end()) << "the detail's depth channel";

    back();
    ASSERT_TRUE(waitUntil([&] { return routesFront<Tradehall::EXKlineDetailNewVC>() == nullptr; })) << screen();
    // Back home: one new batch, and the home pairs are subscribed again.
    ASSERT_TRUE(waitUntil([&] { return routesCount(market.receivedTexts(), "sub_batch") > batchesBefore; }))
        << screen();
    EXPECT_TRUE(waitUntil([&] { return routesHas(market.subscribedChannels(), "market_solusdt_ticker"); }));
    EXPECT_TRUE(showsSoon("Gainers")) << screen();
}

// The index's function entries name the router's own keys, so "Markets" on
// the home page lands on the markets tab.
TEST_F(Journey, TheHomeMarketsEntryLandsOnTheMarketsTab) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    ASSERT_TRUE(showsSoon("Help")) << screen();
    const auto markets = find("Markets");
    const auto help = find("Help");
    ASSERT_FALSE(markets.empty() || help.empty()) << screen();
    // The entry sits on the row of "Help", above the tab bar's own "Markets".
    const auto entry = std::find_if(markets.begin(), markets.end(), [&](const auto& shown) {
        return shown.frame.origin.y == help.front().frame.origin.y;
    });
    ASSERT_NE(entry, markets.end()) << screen();
    tapAt({entry->frame.origin.x + entry->frame.size.width / 2, entry->frame.origin.y + entry->frame.size.height / 2});
    ASSERT_TRUE(waitUntil([&] {
        return tabs() && std::dynamic_pointer_cast<Tradehall::EXMarketHubController>(tabs()->selectedViewController());
    })) << screen();
    EXPECT_TRUE(showsSoon("Spot")) << screen();
}

}  // namespace journey

namespace journey {

// The home's copy-trading entry asks a visitor to log in; logged in it opens
// the exchange's copy-trading page, whose address the program keeps.
TEST_F(Journey, TheHomeCopyTradingEntryOpensTheTradersPage) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    ASSERT_TRUE(showsSoon("Help")) << screen();
    const double row = find("Help").front().frame.origin.y + 8;
    for (int i = 0; i < 3 && !shows("Copy"); ++i) drag({340, row}, {40, row}, 0.2);
    ASSERT_TRUE(showsSoon("Copy")) << screen();
    EXPECT_NE(Tradehall::EXAppConfigManager::shared()->followPageUrl.find("/web/kolTradersListNew"), std::string::npos);
    tap("Copy");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    // The entries keep the page they were on.
    ASSERT_TRUE(showsSoon("Copy")) << screen();
    tap("Copy");
    ASSERT_TRUE(waitUntil([&] { return routesFront<Tradehall::WebVC>() != nullptr; })) << screen();
    EXPECT_EQ(routesFront<Tradehall::WebVC>()->urlStr.rfind(exchange().httpUrl("/web/kolTradersListNew"), 0), 0u);
    EXPECT_TRUE(waitInRealTime([&] { return onPage("Meridel").has_value(); })) << screen();
    look();
    // A trader's row opens that trader's page.
    tapOnPage("Meridel");
    EXPECT_TRUE(waitInRealTime([&] {
        return onPage("Trades BTC and ETH contracts at low leverage, holding for days.").has_value();
    })) << screen();
    look();
}

}  // namespace journey
