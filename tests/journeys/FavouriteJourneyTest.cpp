#include "tests/journeys/Journey.hpp"

#include <algorithm>

#include "exchange-sim/market/Favourites.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "tests/journeys/PictureInk.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace journey {

namespace {

// Whether any of the requests was answered with the envelope code "0".
bool favouriteAnsweredOk(const std::vector<ExchangeSim::ReceivedRequest>& requests) {
    for (const auto& request : requests)
        if (request.code == "0") return true;
    return false;
}

}  // namespace

class FavouriteJourney : public Journey {
protected:
    // The spot segment of the markets tab, past its first-visit hint.
    void openSpotMarkets() {
        tap("Markets");
        tap("Spot");
        // Each first-visit hint is one control: a finger on its "Got it" closes it, and the next may follow.
        for (int hints = 0; hints < 5 && showsSoon("Got it", 2); ++hints) tapAt(middleOf("Got it"));
        ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    }
    // The favourites' spot page. The favourites keep contracts and spot pairs
    // on tabs of their own, under the hub's: the lower of the two "Spot" titles.
    void openSpotFavourites() {
        tap("Markets");
        tap("Favorites");
        ASSERT_TRUE(waitUntil([&] { return find("Spot").size() == 2; })) << screen();
        auto spotTabs = find("Spot");
        std::sort(spotTabs.begin(), spotTabs.end(),
                  [](const Shown& a, const Shown& b) { return a.frame.origin.y > b.frame.origin.y; });
        tap(*spotTabs.front().view);
    }
    // The rows of favourite pairs on screen.
    int favouriteRows() const {
        int rows = 0;
        onScreen<Tradehall::FavoriteTC>([&](const Tradehall::FavoriteTC&) {
            ++rows;
            return false;
        });
        return rows;
    }
    // The middle of the topmost shown text, or the screen's corner when it is not there.
    platform::CGPoint middleOf(std::string_view text) {
        const auto found = find(text);
        EXPECT_FALSE(found.empty()) << "\"" << text << "\" is not on screen; it shows:\n" << screen();
        if (found.empty()) return {};
        const auto& frame = found.front().frame;
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }
};

// A logged-in person stars BTC/USDT with a long press on the markets tab: the
// exchange keeps it, and the program, started again, lists it among the
// favourites it fetches from there.
TEST_F(FavouriteJourney, AStarredPairIsKeptByTheExchangeAndListedAfterARestart) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    const auto token = Tradehall::savedLoginToken();
    ASSERT_TRUE(token.has_value());
    openSpotMarkets();
    ASSERT_FALSE(HasFatalFailure());

    mark();
    hold(middleOf("BTC/USDT"));
    ASSERT_FALSE(HasFatalFailure());
    tap("Add to favorites");
    // On the favourites page the word of it shows clear of the page's own offer.
    tap("Favorites");
    ASSERT_TRUE(toastSoon("Added to favorites")) << screen();
    const auto said = find("Added to favorites").front().frame;
    ASSERT_FALSE(find("Add to favorites").empty()) << screen();
    for (const auto& offer : find("Add to favorites"))
        EXPECT_FALSE(said.intersects(offer.frame)) << "the toast lies over the offer\n" << screen();
    ASSERT_TRUE(waitUntil([&] { return favouriteAnsweredOk(received("optional/update_symbol")); }))
        << "the exchange never took the favourite";
    const auto update = received("optional/update_symbol");
    EXPECT_EQ(update.back().params.at("operationType").as_string(), "1");
    EXPECT_EQ(update.back().params.at("symbols").as_string(), "btcusdt");
    EXPECT_EQ(update.back().token, *token);
    EXPECT_EQ(exchange().favourites().favourites(*token), std::vector<std::string>{"btcusdt"});

    mark();
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    openSpotFavourites();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    EXPECT_FALSE(shows("ETH/USDT")) << screen();
    ASSERT_TRUE(waitUntil([&] { return favouriteAnsweredOk(received("optional/list_symbol")); }))
        << "the restarted program never fetched the favourites";
}

// A visitor's favourites page offers pairs. The person logs in to an account
// whose favourites the exchange keeps, over a line slow to list them: once the
// list has come, the page shows those pairs in the window's next picture, not
// the offer, whichever of the program's requests for it answered first.
TEST_F(FavouriteJourney, FavouritesTheLoginBringsReplaceTheOfferAtOnce) {
    openSpotFavourites();
    ASSERT_FALSE(HasFatalFailure());
    auto offer = onScreen<Keelbase::EXRecommendView>();
    ASSERT_TRUE(offer && shows("Add to favorites")) << screen();
    keepWindowPicture();
    const auto button = frameOnScreen(*offer->sureBtm);
    // The button's fill, beside its title.
    const auto fill = windowPicture().at(int((button.origin.x + 24) * windowPicture().scale),
                                         int(button.midY() * windowPicture().scale));
    const auto offerPixels = [&] { return pixelsOfColour(windowPicture(), button, fill); };
    ASSERT_GT(offerPixels(), 0);

    exchange().script({.path = "optional/list_symbol", .delay = 10});
    mark();
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(received("optional/list_symbol").empty()) << "the login's request for the favourites is held";
    exchange().favourites().setFavourites(*Tradehall::savedLoginToken(), {"btcusdt", "ethusdt"}, true);
    tap("Markets");
    ASSERT_TRUE(waitUntil([&] { return !Tradehall::XUserDefault::getCollectionCoinMap().empty(); }, 15))
        << "the favourites never came";
    EXPECT_FALSE(shows("Add to favorites")) << screen();
    EXPECT_EQ(offerPixels(), 0) << "the offer's button is still in the picture";
    EXPECT_EQ(favouriteRows(), 2) << screen();
    // Every answer for the list keeps it so.
    ASSERT_TRUE(waitUntil([&] { return received("optional/list_symbol").size() >= 2; }, 15));
    settle(0.5);
    EXPECT_FALSE(shows("Add to favorites")) << screen();
    EXPECT_EQ(favouriteRows(), 2) << screen();
}

}  // namespace journey
