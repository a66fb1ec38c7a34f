#include "tests/journeys/Journey.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "keelbase/foundation/AppService.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"
#include "tradehall/home/sections/EXNoticeCell.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/profile/EXAnnouncementVC.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"

namespace journey {

namespace {

// Scrolls the home page until the ranking's tabs show.
void scrollToRanking(Journey& j, const std::function<void(platform::CGPoint, platform::CGPoint)>& drag,
                     const std::function<bool()>& shown, const std::function<void(double)>& settle) {
    for (int i = 0; i < 8 && !shown(); ++i) {
        drag({187, 600}, {187, 450});
        settle(1);
    }
    (void)j;
}

// The screen in front, as the program's own navigation finds it.
template <typename T>
std::shared_ptr<T> sectionsFront() {
    return std::dynamic_pointer_cast<T>(Keelbase::AppService::topViewController());
}

}  // namespace

// Logged out, the home page shows its sections: the red-packet envelope at
// the first start, the guest section, the
// banners sliding every 5 seconds with their page label, the referral cards,
// the notice ticker sliding every 3 seconds and opening the notices, and the
// ranking block whose tabs switch pages and whose rows follow the stream,
// the turnover page's prices following the exchange's rates.
TEST_F(Journey, HomeSectionsSlideOpenTheirTargetsAndTheRankingFollowsTheStream) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    EXPECT_TRUE(shows("Log in or sign up")) << screen();
    // The first start's configuration switches red packets on: the envelope
    // comes with it, not with the next start.
    EXPECT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXRedPacketButton>() != nullptr; }, 5)) << screen();
    auto banner = onScreen<Tradehall::EXBannerView>(
        [](const Tradehall::EXBannerView& v) { return !dynamic_cast<const Tradehall::EXCoinPlanView*>(&v); });
    ASSERT_TRUE(banner) << screen();
    // The exchange's page and a route into each feature it offers.
    constexpr int kBanners = 6;
    ASSERT_TRUE(waitUntil([&] { return banner->bannerModels.size() == kBanners; })) << screen();
    // Below the guest section the adverts' page label sits under the tab bar: up a little.
    drag({187, 600}, {187, 440}, 0.6);
    settle(0.5);
    EXPECT_TRUE(shows("1/6")) << screen();
    ASSERT_TRUE(onScreen<Tradehall::EXReferralCoinPagerViewCell>()) << screen();
    look();
    // Each slide comes 5 seconds after the pager starts; it starts with the
    // page in sight, so allow one more second for the page's own start.
    EXPECT_TRUE(waitUntil([&] { return banner->banner->currentIndex() == 1; }, 6)) << screen();
    EXPECT_TRUE(showsSoon("2/6", 1)) << screen();
    EXPECT_TRUE(waitUntil([&] { return banner->banner->currentIndex() == 0; }, 6.0 * kBanners))
        << "the last picture wraps to the first";
    docsPicture("tradehall-home-sections.png");

    // A swipe moves the banner by hand, either way, and the label follows.
    const auto pagerFrame = frameOnScreen(*banner->banner);
    const double swipeY = pagerFrame.midY();
    drag({pagerFrame.maxX() - 30, swipeY}, {pagerFrame.minX() + 30, swipeY}, 0.2);
    EXPECT_EQ(banner->banner->currentIndex(), 1) << screen();
    EXPECT_TRUE(showsSoon("2/6", 1)) << screen();
    drag({pagerFrame.minX() + 30, swipeY}, {pagerFrame.maxX() - 30, swipeY}, 0.2);
    EXPECT_EQ(banner->banner->currentIndex(), 0) << screen();
    EXPECT_TRUE(showsSoon("1/6", 1)) << screen();

    // The first advert is a web page: it opens with its title.
    tap(*banner->banner);
    ASSERT_TRUE(waitUntil([&] { return sectionsFront<Tradehall::WebVC>() != nullptr; })) << screen();
    EXPECT_TRUE(shows("Trade spot with low fees")) << screen();
    back();
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXBannerView>() != nullptr; })) << screen();

    // The notice ticker.
    drag({187, 600}, {187, 420});
    settle(1);
    ASSERT_TRUE(showsSoon("Scheduled maintenance 30")) << screen();
    auto notice = onScreen<Tradehall::EXNoticeCell>();
    ASSERT_TRUE(notice);
    settle(3);
    EXPECT_TRUE(showsSoon("New listing 29", 1)) << screen();
    look();
    tap("New listing 29");
    ASSERT_TRUE(waitUntil([&] {
        auto detail = sectionsFront<Tradehall::EXAnnouncementDetailsVC>();
        return detail && detail->entity.id == "729";
    })) << screen();
    back();
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXNoticeCell>() != nullptr; })) << screen();
    tap(*onScreen<Tradehall::EXNoticeCell>()->messageBtn);
    ASSERT_TRUE(waitUntil([&] { return sectionsFront<Tradehall::EXAnnouncementVC>() != nullptr; })) << screen();
    back();

    // The ranking: the default tab is the hot list; the gainers' page sorts by change.
    scrollToRanking(
        *this, [&](platform::CGPoint a, platform::CGPoint b) { drag(a, b); }, [&] { return shows("Gainers"); },
        [&](double s) { settle(s); });
    ASSERT_TRUE(showsSoon("Gainers")) << screen();
    auto ranking = onScreen<Tradehall::EXRankingContainerCell>();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->segmentedDataSource->titles,
              (std::vector<std::string>{"Favorites", "Hot", "Gainers", "Losers", "Turnover"}));
    EXPECT_EQ(ranking->selectedIndex(), 1);
    look();
    tap("Gainers");
    settle(0.5);
    ASSERT_EQ(ranking->selectedIndex(), 2) << screen();
    auto gainers = std::dynamic_pointer_cast<Tradehall::EXRankingCollectionItem>(ranking->selectedPage());
    ASSERT_TRUE(gainers);
    const auto reloads = gainers->reloads;
    ASSERT_TRUE(waitUntil([&] { return gainers->reloads > reloads; }, 6)) << "no live update reached the page";
    const auto& rows = gainers->rankModel.list;
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1]->rose1, rows[i]->rose1) << i;
    // The update re-binds the rows in sight: the top row shows the new first pair.
    auto top = std::dynamic_pointer_cast<Tradehall::EXHomeRankNewCell>(
        gainers->rankTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(top && !rows.empty());
    EXPECT_EQ(top->itemModel.symbol, rows[0]->symbol);
    EXPECT_EQ(top->priceLabel->text(), rows[0]->close);
    look();
    tap("Turnover");
    settle(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<Tradehall::EXRankingDealItem>(ranking->selectedPage()));
    look();
    // Each coin by the name the coin list shows, its turnover whole and apart from its price.
    settle(1);
    picture(1);
    std::size_t dealRows = 0;
    onScreen<Tradehall::EXHomeDealCell>([&](const Tradehall::EXHomeDealCell& deal) {
        const std::string name = deal.nameLabel->text();
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); }))
            << "a coin code in lower case: " << name;
        // Rows scrolled out of sight are not what a person sees.
        if (frameOnScreen(deal).size.height < 1) return false;
        ++dealRows;
        const auto turnover = deal.turnoverLabel->frame();
        const double turnoverWidth = deal.turnoverLabel->intrinsicContentSize().width;
        EXPECT_LE(turnoverWidth, turnover.size.width) << "the turnover is cut: " << deal.turnoverLabel->text();
        const auto price = deal.priceLabel->frame();
        EXPECT_LT(price.maxX() + 4, turnover.maxX() - turnoverWidth)
            << deal.priceLabel->text() << " runs into " << deal.turnoverLabel->text();
        return false;
    });
    EXPECT_GT(dealRows, 0u) << screen();
    // Under a heading of its own: the price in the user's fiat, the day's turnover in BTC.
    EXPECT_TRUE(shows("Last Price(USD)")) << screen();
    EXPECT_TRUE(shows("24h Vol(BTC)")) << screen();
    // While it shows, its prices move with the stream as the other tabs' do:
    // a few prices in as many beats, not one a minute as the exchange's rates.
    const auto btcPrice = [&] {
        std::string shown;
        onScreen<Tradehall::EXHomeDealCell>([&](const Tradehall::EXHomeDealCell& deal) {
            if (deal.nameLabel->text() == "BTC") shown = deal.priceLabel->text();
            return false;
        });
        return shown;
    };
    const auto firstPrice = btcPrice();
    ASSERT_FALSE(firstPrice.empty()) << screen();
    std::set<std::string> btcPrices{firstPrice};
    for (int beat = 0; beat < 20 && btcPrices.size() < 3; ++beat) {
        settle(0.5);
        btcPrices.insert(btcPrice());
    }
    EXPECT_GE(btcPrices.size(), 3u) << "BTC stood at " << firstPrice << " for ten seconds";
    tap("Hot");
    settle(0.5);

    // A row opens the pair's detail.
    auto row = onScreen<Tradehall::EXHomeRankNewCell>(
        [](const Tradehall::EXHomeRankNewCell& r) { return r.itemModel.symbol == "btcusdt"; });
    ASSERT_TRUE(row) << screen();
    tap(*row->priceLabel);
    ASSERT_TRUE(waitUntil([&] { return sectionsFront<Tradehall::EXKlineDetailNewVC>() != nullptr; })) << screen();
    back();
}

// The guest section's button brings up the login; logged in as the demo
// account the section gives way and the other sections stay.
TEST_F(Journey, TheGuestSectionLogsInAndGivesWayToTheAccount) {
    ASSERT_TRUE(showsSoon("Log in or sign up")) << screen();
    tap("Log in or sign up");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    EXPECT_TRUE(waitUntil([&] { return !shows("OSTRELL"); })) << screen();
    EXPECT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXBannerView>() != nullptr; })) << screen();
    look();
}

}  // namespace journey
