#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/Favourites.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"

namespace journey {

namespace {

using Channels = std::set<std::string>;

std::string listed(const Channels& channels) {
    std::string text;
    for (const auto& c : channels) text += c + " ";
    return text;
}

class SubscriptionJourney : public Journey {
protected:
    // What both streams hold for the program's connections now.
    Channels held() {
        Channels all;
        for (const auto& c : exchange().market().subscribedChannels()) all.insert(c);
        for (const auto& c : exchange().contractStream().subscribedChannels()) all.insert(c);
        return all;
    }
    // The channels once they stop changing for two seconds of the clock.
    Channels settled() {
        Channels last = held();
        for (int quiet = 0, rounds = 0; quiet < 4 && rounds < 40; ++rounds) {
            settle(0.5);
            auto now = held();
            quiet = now == last ? quiet + 1 : 0;
            last = std::move(now);
        }
        return last;
    }
    // The spot segment of the markets tab, past its first-visit hints.
    void openSpotMarkets() {
        tap("Markets");
        tap("Spot");
        for (int hints = 0; hints < 5 && showsSoon("Got it", 2); ++hints) tap("Got it");
        ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    }
    // The markets tab's contract list: the upper of the two "Futures" titles.
    void openContractMarkets() {
        contract::openContractMarkets(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon("ETH-USDT")) << screen();
    }
    // The favourites' spot page: the lower of the two "Spot" titles.
    void openSpotFavourites() {
        tap("Markets");
        tap("Favorites");
        ASSERT_TRUE(waitUntil([&] { return find("Spot").size() == 2; })) << screen();
        auto spotTabs = find("Spot");
        std::sort(spotTabs.begin(), spotTabs.end(),
                  [](const Shown& a, const Shown& b) { return a.frame.origin.y > b.frame.origin.y; });
        tap(*spotTabs.front().view);
        ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    }
    // Opens a screen, then leaves it for `back`: what is held afterwards
    // beyond `allowed` (what the screen left for holds of its own) is a
    // channel the stream still pushes to a screen no one sees. Opened again,
    // the screen holds its own channels again, or it would show frozen prices.
    void expectHoldsFollowTheScreen(const std::string& what, const std::function<void()>& open,
                                    const std::function<void()>& back, const Channels& allowed) {
        open();
        if (::testing::Test::HasFatalFailure()) return;
        const auto during = settled();
        back();
        if (::testing::Test::HasFatalFailure()) return;
        const auto after = settled();
        Channels kept;
        std::set_difference(after.begin(), after.end(), allowed.begin(), allowed.end(),
                            std::inserter(kept, kept.end()));
        EXPECT_TRUE(kept.empty()) << what << " left subscribed: " << listed(kept) << "\nwhile open: " << listed(during);

        open();
        if (::testing::Test::HasFatalFailure()) return;
        const auto again = settled();
        Channels own, lost;
        std::set_difference(during.begin(), during.end(), allowed.begin(), allowed.end(),
                            std::inserter(own, own.end()));
        std::set_difference(own.begin(), own.end(), again.begin(), again.end(), std::inserter(lost, lost.end()));
        EXPECT_TRUE(lost.empty()) << what << " opened again no longer holds: " << listed(lost);
        back();
    }
};

}  // namespace

// Each tab, left for the assets tab (the markets tab on each of its pages),
// and a pair's and a contract's detail, left for their lists, leave no channel
// of its own subscribed on the exchange's streams, and hold their channels
// again when they come back.
TEST_F(SubscriptionJourney, LeavingATabOrADetailEndsItsChannelsAndComingBackTakesThemAgain) {
    // Logged in, every tab shows its own screen rather than the login.
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    // Favourites kept by the exchange: the markets tab opens on their live rows.
    exchange().favourites().setFavourites(*Tradehall::savedLoginToken(), {"btcusdt", "ethusdt"}, true);
    tap("Assets");
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    const auto assetsOwn = settled();
    const auto toAssets = [&] {
        tap("Assets");
        ASSERT_TRUE(showsSoon("Total balance")) << screen();
    };
    for (const char* tab : {"Home", "Trade", "Futures"}) {
        expectHoldsFollowTheScreen(
            tab, [&] { tap(tab); }, toAssets, assetsOwn);
    }
    // The markets tab on each of its pages: the spot favourites, the spot
    // list and the contracts.
    expectHoldsFollowTheScreen(
        "the spot favourites", [&] { openSpotFavourites(); }, toAssets, assetsOwn);
    expectHoldsFollowTheScreen(
        "the spot list", [&] { openSpotMarkets(); }, toAssets, assetsOwn);
    expectHoldsFollowTheScreen(
        "the contract list", [&] { openContractMarkets(); }, toAssets, assetsOwn);

    // A pair's detail, left for the list it was opened from.
    openSpotMarkets();
    ASSERT_FALSE(HasFatalFailure());
    const auto listOwn = settled();
    expectHoldsFollowTheScreen(
        "a pair's detail",
        [&] {
            tap("BTC/USDT");
            ASSERT_TRUE(frontSoon<Tradehall::EXKlineDetailNewVC>()) << screen();
        },
        [&] {
            back();
            ASSERT_TRUE(waitUntil([&] { return front<Tradehall::EXKlineDetailNewVC>() == nullptr; })) << screen();
        },
        listOwn);

    // A contract's detail, likewise.
    openContractMarkets();
    ASSERT_FALSE(HasFatalFailure());
    const auto contractsOwn = settled();
    expectHoldsFollowTheScreen(
        "a contract's detail",
        [&] {
            auto row = onScreen<Swap::EXSHomePageTC>(
                [](const Swap::EXSHomePageTC& r) { return r.nameLabel->text() == "ETH-USDT"; });
            ASSERT_TRUE(row) << screen();
            tap(*row);
            ASSERT_TRUE(frontSoon<Swap::EXSwapKLineDetailVC>()) << screen();
        },
        [&] {
            back();
            ASSERT_TRUE(waitUntil([&] { return front<Swap::EXSwapKLineDetailVC>() == nullptr; })) << screen();
        },
        contractsOwn);
}

}  // namespace journey
