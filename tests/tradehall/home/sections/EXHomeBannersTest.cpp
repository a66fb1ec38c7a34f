/*
 * Feeds item lists to the home screen's sliding banners, notices, marquee cells and referral
 * cards, then steps the run loop forward by hand to see which page, text or interval results. Two
 * builders number their items, so an expected title or page follows from the index. Time adds up
 * within a test: a later advance continues from the page the earlier one reached, so adding or
 * moving an advance shifts the indexes expected after it. The fixture sets up the data folder
 * before a test body creates its views.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"
#include "tradehall/home/sections/EXNoticeCell.hpp"

using namespace Tradehall;

namespace {

// Ids and titles both count from zero, and a count of zero gives an empty list.
std::vector<CmsAppDataItem> bannerItems(int n) {
    std::vector<CmsAppDataItem> items;
    for (int i = 0; i < n; ++i) {
        CmsAppDataItem item;
        item.id = std::to_string(i);
        item.title = "Banner " + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

// Ids start at 10 while titles start at 0, so the two cannot be mistaken for each other: two items
// are ids 10 and 11, titled "Notice 0" and "Notice 1".
std::vector<NoticeInfoItem> noticeItems(int n) {
    std::vector<NoticeInfoItem> items;
    for (int i = 0; i < n; ++i) {
        NoticeInfoItem item;
        item.id = std::to_string(10 + i);
        item.title = "Notice " + std::to_string(i);
        items.push_back(item);
    }
    return items;
}

class HomeBanners : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homebanners"); }
};

}  // namespace

TEST_F(HomeBanners, SingleItemRuleSwitchesSlidingOffAndALaterLongerListBringsItBack) {
    auto view = EXBannerView::create();
    view->reloadBanners(bannerItems(5));
    EXPECT_TRUE(view->bannerBg->isHidden());
    EXPECT_EQ(view->banner->automaticSlidingInterval(), 5);
    EXPECT_TRUE(view->banner->isInfinite);
    EXPECT_EQ(view->pageControl->text(), "1/5");
    // The extra 0.01 s puts the clock just past the first slide, so the whole-interval advances
    // below also end shortly after a slide and not exactly on one.
    platform::RunLoop::advance(5.01);
    EXPECT_EQ(view->banner->currentIndex(), 1);
    EXPECT_EQ(view->pageControl->text(), "2/5");
    // Fifteen seconds are three more intervals, which takes the pager from index 1 to 4, the last
    // of the five.
    platform::RunLoop::advance(15);
    EXPECT_EQ(view->banner->currentIndex(), 4);
    platform::RunLoop::advance(5);
    EXPECT_EQ(view->banner->currentIndex(), 0) << "wraps from the last picture to the first";

    // The same view is reloaded because the single-item rule has state to undo: the timer, looping
    // and page control were all switched on by the five items.
    view->reloadBanners(bannerItems(1));
    EXPECT_EQ(view->banner->automaticSlidingInterval(), 0);
    EXPECT_FALSE(view->banner->isInfinite);
    EXPECT_TRUE(view->pageControl->isHidden());
    platform::RunLoop::advance(10);
    EXPECT_EQ(view->banner->currentIndex(), 0);

    // Two items are the smallest list that slides, and all three settings the single item turned
    // off have to come back.
    view->reloadBanners(bannerItems(2));
    EXPECT_EQ(view->banner->automaticSlidingInterval(), 5);
    EXPECT_TRUE(view->banner->isInfinite);
    EXPECT_FALSE(view->pageControl->isHidden());

    view->reloadBanners({});
    EXPECT_FALSE(view->bannerBg->isHidden()) << "an empty list shows the placeholder";

    // The coin plan view takes the same items but has its own interval of 3 s where the banner
    // view uses 5 s.
    auto plan = EXCoinPlanView::create();
    plan->reloadBanners(bannerItems(3));
    EXPECT_EQ(plan->banner->automaticSlidingInterval(), 3);
}

TEST_F(HomeBanners, APausedPagerHoldsItsPageUntilShownAgain) {
    auto view = EXBannerView::create();
    view->reloadBanners(bannerItems(3));
    view->banner->setSlidingPaused(true);
    // The pager is already paused here, so the pause has to outlast a change of items as well as
    // the passing of time.
    view->reloadBanners(bannerItems(4));
    platform::RunLoop::advance(20);
    EXPECT_EQ(view->banner->currentIndex(), 0);
    // Sliding goes on from the held page, so one interval later the pager is at index 1.
    view->banner->setSlidingPaused(false);
    platform::RunLoop::advance(5.01);
    EXPECT_EQ(view->banner->currentIndex(), 1);
}

TEST_F(HomeBanners, PageSegmentsAreBuiltAndAPagePastThemPaintsNothing) {
    auto control = EXPageControl::create();
    // A page may be set before the number of pages is known. With no segments there is nothing to
    // paint, and none are created for it.
    control->setCurrentPage(3);
    EXPECT_TRUE(control->pageArr.empty());
    control->setNumberOfPages(3);
    ASSERT_EQ(control->pageArr.size(), 3u);
    control->setCurrentPage(1);
    EXPECT_EQ(control->pageArr[1]->backgroundColor(), control->selectColor);
    EXPECT_EQ(control->pageArr[0]->backgroundColor(), control->unselectColor);
    // Index 7 lies past the three segments. Segment 1, selected just before, must still lose its
    // colour, so the loop expects the unselected colour on all of them.
    control->setCurrentPage(7);
    for (const auto& segment : control->pageArr) EXPECT_EQ(segment->backgroundColor(), control->unselectColor);
}

TEST_F(HomeBanners, NoticesSlideEveryThreeSecondsAndOneNoticeKeepsLooping) {
    auto cell = EXBaseCell::create<EXNoticeCell>();
    cell->setNoticeItems(noticeItems(2));
    // Looks up the current index on each call, so the same lambda follows the slides. It
    // dereferences the cell, so the page on show must have one.
    auto shownTitle = [&] { return cell->banner->cellForItemAt(cell->banner->currentIndex())->textLabel()->text(); };
    EXPECT_EQ(shownTitle(), "Notice 0");
    platform::RunLoop::advance(3.01);
    EXPECT_EQ(shownTitle(), "Notice 1");
    // The second slide passes the last of the two notices and returns to the first.
    platform::RunLoop::advance(3);
    EXPECT_EQ(shownTitle(), "Notice 0");
    EXPECT_FALSE(cell->banner->isScrollEnabled);
    // Banners stop sliding for a single item, but a single notice keeps both its 3 s interval and
    // its looping.
    cell->setNoticeItems(noticeItems(1));
    EXPECT_EQ(cell->banner->automaticSlidingInterval(), 3);
    EXPECT_TRUE(cell->banner->isInfinite);
}

TEST_F(HomeBanners, MarqueeCellsInsetTheirTextAndNeverGoBelowZero) {
    struct Case {
        double leading, trailing, width;
        double x, labelWidth;
    };
    // The label gets the cell width less both insets: 100 - 10 - 10 = 80. In the second case 15 -
    // 20 would be -5 and is held at 0. In the third the leading inset of -5 counts as 0, so the
    // label starts at 0 and is 100 - 10 = 90 wide.
    for (const auto& c : std::vector<Case>{{10, 10, 100, 10, 80}, {10, 10, 15, 10, 0}, {-5, 10, 100, 0, 90}}) {
        auto cell = EXMarqueenCell::create("notice", c.leading, c.trailing);
        cell->textLabel();
        cell->setFrame({0, 0, c.width, 30});
        cell->layoutSubviews();
        EXPECT_EQ(cell->textLabel()->frame().origin.x, c.x) << c.leading;
        EXPECT_EQ(cell->textLabel()->frame().width(), c.labelWidth) << c.width;
        EXPECT_EQ(cell->textLabel()->frame().height(), 30);
    }
    EXPECT_EQ(EXContractRateMarqueen::create({}, 10, 10)->noticeTitle->textAlignment(), platform::NSTextAlignment::right);
}

TEST_F(HomeBanners, ReferralPricesAreCutToEightCharactersOnNarrowScreens) {
    struct Case {
        const char* close;
        double width;
        const char* shown;
    };
    // At 375 wide a price with a decimal point is cut to eight characters: "12345.678" becomes
    // "12345.67". "1234567.8" would end in a bare point, which is dropped too. "12345.6" is short
    // enough already. A price without a point stays whole, since losing digits there would change
    // its size. At 414 nothing is cut.
    for (const auto& c : std::vector<Case>{{"0.000012345", 375, "0.000012"},
                                           {"12345.678", 375, "12345.67"},
                                           {"1234567.8", 375, "1234567"},
                                           {"12345.6", 375, "12345.6"},
                                           {"123456789012", 375, "123456789012"},
                                           {"0.000012345", 414, "0.000012345"}}) {
        EXPECT_EQ(homeShortPrice(c.close, c.width), c.shown) << c.close << " at " << c.width;
    }
}

TEST_F(HomeBanners, ReferralCardsShowDashesWithoutANameAndReloadNoIconForTheSameCoin) {
    auto card = EXReferralCoinPagerViewCell::create();
    EXHomeTicker pair;
    // The price is filled in but the name is not, and the missing name is enough to turn the price
    // into dashes as well.
    pair.close = "100";
    card->configure(pair);
    EXPECT_EQ(card->nameL->text(), "--");
    EXPECT_EQ(card->priceLabel->text(), "--");
    pair.showName = pair.name = "BTC/USDT";
    pair.coinName = "BTC";
    pair.rose = "+1.00%";
    card->configure(pair);
    EXPECT_EQ(card->nameL->text(), "BTC/USDT");
    EXPECT_EQ(card->amplitudeLabel->text(), "+1.00%");
    // Taken after the named pair was first shown, so only a load caused by configuring the same
    // pair again can change it.
    const auto loads = card->iconLoads;
    card->configure(pair);
    EXPECT_EQ(card->iconLoads, loads);

    auto pager = EXReferralCoinPagerView::create();
    pager->reloadCoins({pair});
    EXPECT_EQ(pager->banner->automaticSlidingInterval(), 0) << "one pair does not slide";
    EXPECT_TRUE(pager->bannerBg->isHidden());
    // Entries are counted, not distinct pairs: the same pair twice makes a list of two, which
    // slides every 7 s.
    pager->reloadCoins({pair, pair});
    EXPECT_EQ(pager->banner->automaticSlidingInterval(), 7);
}
