/*
 * Checks the small parts of the home screen one at a time: each cell or strip is built directly,
 * given a frame and data, and then its labels, frames and hidden flags are read back. The shared
 * fixture sets the screen to 375 by 812 points, so the expected frames are sums on a width of 375.
 * Data source and delegate methods are called by hand with an index path, without scrolling or
 * touching a table. Two helpers outside the fixture build candle bars and list entries for the row
 * tests. Where a tap should open a screen, the strip is put inside a navigation controller and the
 * run loop is advanced before the top screen is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeKlineView.hpp"
#include "tradehall/home/sections/EXHomeListRows.hpp"
#include "tradehall/home/sections/EXHomeNominateCell.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXHomeSectionHeadView.hpp"
#include "tradehall/home/sections/EXNoticeCell.hpp"
#include "tradehall/home/sections/EXSeperatorCell.hpp"
#include "tradehall/home/sections/RecommendCVC.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/profile/EXAnnouncementVC.hpp"

namespace Tradehall {
namespace {

class HomeSectionParts : public ::testing::Test {
protected:
    // The old size is read before the new one is set, so that TearDown can put it back. The main
    // screen is one shared object, and a size left behind would change the sums of later tests.
    void SetUp() override {
        storetest::freshDataFolder("homesectionparts");
        screenBefore = platform::UIScreen::mainScreen().bounds().size;
        platform::UIScreen::mainScreen().setSize({375, 812});
    }
    // After restoring the size, the run loop gets one second so that work a test left scheduled
    // can run before the next test starts.
    void TearDown() override {
        platform::UIScreen::mainScreen().setSize(screenBefore);
        platform::RunLoop::advance(1);
    }
    // name and showName get the same text, so the tests do not depend on which of the two a cell
    // reads. An empty showName gives the nameless ticker used for the dashes and for the narrowest
    // card.
    static std::shared_ptr<EXHomeTicker> ticker(const std::string& showName, const std::string& close = "1.5") {
        auto row = std::make_shared<EXHomeTicker>();
        row->showName = showName;
        row->name = showName;
        row->close = close;
        row->rmb = "≈¥10.65";
        row->rose = "+1.00%";
        return row;
    }
    platform::CGSize screenBefore;
};

TEST_F(HomeSectionParts, ACardShortensALongDecimalPriceOnlyOnNarrowScreens) {
    struct Case {
        const char* close;
        double width;
        const char* shown;
    };
    // The expected values fit a cut to eight characters at width 375, with a point left at the end
    // dropped too: 1234567.89 becomes "1234567." and then "1234567". 12345.6 has just seven
    // characters and 123456789 has no point, so both stay whole, as does the long price at width
    // 414.
    for (const auto& c : {Case{"0.000012345", 375, "0.000012"}, Case{"1234567.89", 375, "1234567"},
                          Case{"12345.6", 375, "12345.6"}, Case{"123456789", 375, "123456789"},
                          Case{"0.000012345", 414, "0.000012345"}}) {
        EXPECT_EQ(RecommendCVC::shownPrice(c.close, c.width), c.shown) << c.close << " at " << c.width;
    }
    auto made = std::make_shared<RecommendCVC>(platform::CGRect{0, 0, 114, 92});
    auto& card = *made;
    card.configure(*ticker("BTC/USDT", "0.000012345"));
    EXPECT_EQ(card.priceLabel->text(), "0.000012");
    EXPECT_EQ(card.nameLabel->text(), "BTC/USDT");
    // A card without a name shows dashes everywhere, even with a price.
    card.configure(*ticker("", "5"));
    // The card still held the BTC/USDT values from the step above, so this also proves that
    // nothing of an earlier ticker lingers when a card is configured again.
    for (const auto& label : {card.nameLabel, card.priceLabel, card.rmbLabel, card.amplitudeLabel})
        EXPECT_EQ(label->text(), "--");
}

TEST_F(HomeSectionParts, RecommendedCardsAreSizedByNameOnceAndCapped) {
    auto cell = EXBaseCell::create<EXHomeNominateCell>();
    const auto nominal = cell->collectionCCSize();
    // A third of the collection view's width: (375 - 2 * 16) / 3 = 343 / 3 = 114.33.
    EXPECT_NEAR(nominal.width, 114.33, 0.01);
    EXPECT_EQ(nominal.height, 92);
    const auto& collection = cell->collectionV();
    EXPECT_EQ(collection->frame().origin.x, 16);
    EXPECT_EQ(collection->frame().size.width, 343);
    cell->recommends = {ticker("A/B"), ticker("AVERYLONGCOINNAME/USDT"), ticker("")};
    // Calls the layout callback by hand, which ties the measurement count checked below to the
    // calls made here.
    auto sizeAt = [&](int i) {
        return *cell->sizeForItemAtIndexPath(*collection, *collection->collectionViewLayout(),
                                             platform::NSIndexPath::indexPathForItem(i, 0));
    };
    const auto shortName = sizeAt(0);
    const auto longName = sizeAt(1);
    const auto noName = sizeAt(2);
    // (375 - 64) / 3 = 311 / 3 = 103.67, which is less than the nominal width of 114.33.
    const double cap = (375.0 - 64) / 3;
    EXPECT_LT(shortName.width, cap);
    EXPECT_GT(shortName.width, 2);
    EXPECT_NEAR(longName.width, cap, 0.01) << "no card is wider than 103.67";
    EXPECT_GT(noName.width, 2) << "the change text alone still has a width";
    EXPECT_LT(noName.width, shortName.width);
    EXPECT_EQ(shortName.height, 92);
    // Three different names, the empty one included, cost one measurement each.
    EXPECT_EQ(cell->measurements, 3u);
    // A later list keeps the sizes of names seen before and measures only new ones.
    cell->recommends = {ticker("ETH/USDT"), ticker("A/B")};
    // A/B has moved from index 0 to index 1, so its size must be kept by name and not by position.
    // ETH/USDT is asked for twice below but measured once, which takes the count from 3 to 4.
    EXPECT_EQ(sizeAt(1).width, shortName.width);
    sizeAt(0);
    sizeAt(0);
    EXPECT_EQ(cell->measurements, 4u);
}

TEST_F(HomeSectionParts, ASectionNameIsUnderlinedUnlessItsSelectIsZero) {
    auto made = std::make_shared<EXHomeSectionHeadCC>(platform::CGRect{0, 0, 60, 46});
    auto& cell = *made;
    // One cell goes through all three values in turn, so the line must also come back after "0"
    // has hidden it. An empty select counts as underlined.
    for (const auto& [select, underlined] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"", true}}) {
        cell.configure({"Gainers", select});
        EXPECT_EQ(cell.lineV->isHidden(), !underlined) << "select \"" << select << "\"";
        EXPECT_EQ(cell.nameLabel->text(), "Gainers");
    }
    // The line's frame is read after a layout pass. Its top at 43 in a cell 46 high leaves three
    // points at the bottom.
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.lineV->frame().size.width, 15);
    EXPECT_EQ(cell.lineV->frame().origin.y, 43);

    auto strip = EXHomeSectionHeadView::create();
    strip->setFrame({0, 0, 375, 70});
    strip->layoutIfNeeded();
    // The collection view starts at 15 but keeps the full width of 375, so it reaches to 390, 15
    // points past the strip's right edge.
    EXPECT_EQ(strip->collectionV->frame(), (platform::CGRect{15, 0, 375, 46}));
    EXPECT_EQ(strip->sectionview->frame().origin.y, 46.5);
    // The second item is tapped, because a callback that reported 0 for each tap would go
    // unnoticed with the first one.
    std::vector<int> tapped;
    strip->clickListBlock = [&](int i) { tapped.push_back(i); };
    strip->tableViewRowDatas = {{"Gainers", "1"}, {"Losers", "0"}};
    EXPECT_EQ(strip->numberOfItemsInSection(*strip->collectionV, 0), 2);
    strip->didSelectItemAtIndexPath(*strip->collectionV, platform::NSIndexPath::indexPathForItem(1, 0));
    EXPECT_EQ(tapped, std::vector<int>{1});
}

TEST_F(HomeSectionParts, TheCompactRankRowPutsItsChartAboveTheChangeAtTheRight) {
    auto cell = EXBaseCell::create<EXJapanRankCell>();
    cell->setFrame({0, 0, 375, 56});
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->kLine->isHidden());
    // Both parts start at x = 375 - 15 - 76 = 284. The chart covers 15 to 35 from the top and the
    // change label 40 to 54, so they do not overlap and both fit into the row's 56 points.
    EXPECT_EQ(cell->kLine->frame(), (platform::CGRect{375 - 15 - 76, 15, 76, 20}));
    EXPECT_EQ(cell->kLine->view->frame().size, (platform::CGSize{76, 20}));
    EXPECT_EQ(cell->amplitudeLabel->frame(), (platform::CGRect{375 - 15 - 76, 40, 76, 14}));
    // (375 - 81) / 3 = 98.
    EXPECT_EQ(cell->nameLabel->frame().size.width, (375 - 81) / 3.0);
    // wsVm is set from creation on, while the chart's values start out empty, in keeping with the
    // hidden chart above.
    EXPECT_TRUE(cell->wsVm);
    EXPECT_TRUE(cell->xdataarr.empty());
    // The holder keeps its chart at the holder's default frame until told.
    auto holder = EXHomeKlineView::create();
    // In the row above, layout brought the chart inside the holder down to 76 by 20; with no frame
    // given it stays at 99 by 36.
    EXPECT_EQ(holder->view->frame(), (platform::CGRect{0, 0, 99, 36}));
}

TEST_F(HomeSectionParts, PageIndicatorsKeepTheirStartingLook) {
    auto number = EXHomePageNumControl::create();
    number->setFrame({0, 0, 28, 16});
    number->layoutIfNeeded();
    EXPECT_EQ(number->numLabel->text(), "1");
    // The badge fills the control: its frame, in the control's own coordinates, equals the bounds
    // of 28 by 16.
    EXPECT_EQ(number->imgV->frame(), number->bounds());
    EXPECT_TRUE(number->imgV->image()) << "the badge picture is drawn";
    auto indicator = EXScrollIndicator::create();
    indicator->setFrame({0, 0, 40, 3});
    indicator->layoutIfNeeded();
    // The slider rests at the left end and takes 12 of the 40 points at the full height of 3.
    EXPECT_EQ(indicator->slider->frame(), (platform::CGRect{0, 0, 12, 3}));
    EXPECT_EQ(indicator->backView->frame(), indicator->bounds());
    auto page = std::make_shared<PageWheelVCV>(platform::CGRect{0, 0, 100, 50});
    page->layoutIfNeeded();
    EXPECT_EQ(page->imgV->frame().size, (platform::CGSize{100, 50}));
}

TEST_F(HomeSectionParts, TheAnnouncementStripShowsItsFirstTitleAndOpensIt) {
    auto strip = AnnouncementView::create({0, 0, 375, 40});
    NoticeInfoEntity first;
    first.id = "730";
    first.title = "Scheduled maintenance 30";
    NoticeInfoEntity second;
    second.id = "729";
    second.title = "New listing 29";
    // The two notices differ in id and title, so the later tap on row 1 can be told apart from the
    // first notice on show.
    strip->tableViewRowDatas = {first, second};
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->tableView->frame().size.height, AnnouncementView::kRowHeight);
    EXPECT_EQ(strip->imgV->frame().size, (platform::CGSize{13, 13}));
    EXPECT_EQ(strip->lineV->frame().origin.y, 39.5);
    // The cast gives null for any other cell class, and the assertion below then stops the test
    // before the label is read.
    auto row = std::dynamic_pointer_cast<HomeAnnouncementTC>(
        strip->cellForRowAtIndexPath(*strip->tableView, platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->label()->text(), "Scheduled maintenance 30");
    // Without a navigation controller a tap opens nothing; inside one it opens the notice.
    strip->didSelectRowAtIndexPath(*strip->tableView, platform::NSIndexPath::indexPathForRow(0, 0));
    auto host = platform::UIViewController::create();
    auto nav = platform::UINavigationController::create(host);
    // The tap handler is handed no controller, so the strip can reach nav just through the view it
    // is added to here.
    host->view()->addSubview(strip);
    strip->didSelectRowAtIndexPath(*strip->tableView, platform::NSIndexPath::indexPathForRow(1, 0));
    platform::RunLoop::advance(1);
    auto detail = std::dynamic_pointer_cast<EXAnnouncementDetailsVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->entity.id, "729");
    EXPECT_EQ(detail->entity.title, "New listing 29");
}


// Each bar gives away its index: close is 100 + i and vol is i, so a test can see which bars were
// kept. n must not be negative, because it is converted to an unsigned size.
std::vector<KLineChartItem> minuteBars(int n) {
    std::vector<KLineChartItem> bars(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        bars[static_cast<std::size_t>(i)].close = 100 + i;
        bars[static_cast<std::size_t>(i)].vol = i;
    }
    return bars;
}

// The default serial of 0 means that no rank was given, and the row then takes its rank from the
// tag.
std::shared_ptr<HomeListEntity> listEntry(const std::string& symbol, int serial = 0) {
    auto entry = std::make_shared<HomeListEntity>();
    entry->symbol = symbol;
    entry->name = symbol;
    entry->app_serial_number = serial;
    entry->close = "1.5";
    entry->vol = "1200";
    return entry;
}

TEST_F(HomeSectionParts, TheMiniKlineKeepsTheLast21BarsAndHidesOnAnEmptyHistory) {
    auto row = EXBaseCell::create<EXHomeTC>();
    row->drawMiniKline(minuteBars(15));
    // A history shorter than 21 bars is kept whole.
    EXPECT_EQ(row->ydataarr.size(), 15u);
    EXPECT_FALSE(row->kLine->isHidden());
    row->drawMiniKline(minuteBars(500));
    ASSERT_EQ(row->ydataarr.size(), 21u);
    // 500 bars have the indices 0 to 499, so the last 21 begin at 500 - 21 = 479. The first close
    // kept is 579 and the last 599.
    EXPECT_EQ(row->ydataarr.front(), 100 + 479);
    EXPECT_EQ(row->ydataarr.back(), 100 + 499);
    // 499 belongs to the bar's place in the full history; counted within the 21 kept bars the last
    // one would be 20.
    EXPECT_EQ(row->xdataarr.back(), 499);
    // The row still holds 21 values here, so an empty history has to clear them as well as hide
    // the chart.
    row->drawMiniKline({});
    EXPECT_TRUE(row->kLine->isHidden());
    EXPECT_TRUE(row->ydataarr.empty());
}

TEST_F(HomeSectionParts, ListRowsRankFromTheTagUnlessTheServerGaveARank) {
    struct Case {
        int tag;
        int serial;
        const char* shown;
        bool riseColour;
    };
    // Without a serial the rank is tag - 1000 + 1, so tag 1003 shows 4. A serial above 0 wins: tag
    // 1005 with serial 2 shows 2, not 6. Ranks 1 and 2 get the rise colour in these cases, 4 and 7
    // do not.
    for (const auto& c : {Case{1003, 0, "4", false}, Case{1000, 0, "1", true}, Case{1005, 2, "2", true},
                          Case{1001, 7, "7", false}}) {
        auto row = EXBaseCell::create<EXHomeTC>();
        row->setTag(c.tag);
        row->configure(*listEntry("btcusdt", c.serial));
        EXPECT_EQ(row->rankLabel->text(), c.shown) << c.tag << "/" << c.serial;
        EXPECT_EQ(row->rankLabel->textColor() == Keelbase::ThemekLine::up(), c.riseColour) << c.tag << "/" << c.serial;
    }
    auto row = EXBaseCell::create<EXHomeTC>();
    row->configure(*listEntry("btcusdt"));
    EXPECT_EQ(row->volumeLabel->text(), "Vol 1200");
    EXPECT_EQ(row->priceLabel->text(), "1.5");
    // A turnover row for a coin without a fiat rate shows "0" at the rate precision.
    auto deal = EXBaseCell::create<EXHomeDealListTC>();
    deal->setTag(1002);
    deal->configure(*listEntry("nosuchcoin"));
    EXPECT_EQ(deal->priceLabel->text(), "0.00");
    EXPECT_EQ(deal->rankLabel->text(), "3");
    // With an empty symbol the price is dashes even though the entry has a close of 1.5, unlike
    // the unknown coin above, which shows a zero amount.
    deal->configure(*listEntry(""));
    EXPECT_EQ(deal->priceLabel->text(), "--");
}

TEST_F(HomeSectionParts, TheThreePageListShowsTenRowsAPageAndItsDealPageAsTurnover) {
    auto list = EXBaseCell::create<EXHomeListTC>();
    // Three pages of 375 points lie side by side. The height of 580 is ten rows of 58, the row
    // height checked further down.
    EXPECT_EQ(list->scrollView->contentSize(), (platform::CGSize{3 * 375, 580}));
    EXPECT_EQ(list->tableView2->frame(), (platform::CGRect{375, 0, 375, 580}));
    for (int i = 0; i < 25; ++i) list->tableViewRowData2.push_back(listEntry("c" + std::to_string(i)));
    list->tableViewRowData1 = {listEntry("btcusdt")};
    // The entries belong to the pages by position: "deal" at index 1 makes the second page's rows
    // turnover rows and leaves the first page's rows as they were.
    list->switchArr = {"", "deal", ""};
    EXPECT_EQ(list->numberOfRowsInSection(*list->tableView2, 0), 10);
    EXPECT_EQ(list->numberOfRowsInSection(*list->tableView3, 0), 0);
    auto second = list->cellForRowAtIndexPath(*list->tableView2, platform::NSIndexPath::indexPathForRow(4, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXHomeDealListTC>(second));
    // The list tags a cell with 1000 plus its row, here 1000 + 4, and the row works out its rank
    // from that tag.
    EXPECT_EQ(second->tag(), 1004);
    auto first = list->cellForRowAtIndexPath(*list->tableView1, platform::NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXHomeTC>(first));
    EXPECT_EQ(list->heightForRowAtIndexPath(*list->tableView1, platform::NSIndexPath::indexPathForRow(0, 0)), 58);
    std::vector<int> pages;
    list->slidingBlock = [&](int page) { pages.push_back(page); };
    // An offset of 760 is 10 points past the start of the third page, and 760 / 375 = 2.03 must
    // still be reported as page 2, counted from 0. No drag takes place, so the test calls
    // pageCameToRest itself.
    list->scrollView->setContentOffset({2 * 375 + 10, 0});
    list->pageCameToRest();
    EXPECT_EQ(pages, std::vector<int>{2});
}

TEST_F(HomeSectionParts, TheRecommendedStripSizesItsCardsAndOpensEvenAnUnknownPair) {
    auto strip = RecommendedView::create({0, 0, 375, 90});
    EXPECT_EQ(RecommendedView::collectionCCSize(), (platform::CGSize{160, 80}));
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->collectionV->frame().size.height, 80);
    // The cards take 80 of the 90 points and the band at the bottom the other 10.
    EXPECT_EQ(strip->bottomV->frame(), (platform::CGRect{0, 80, 375, 10}));
    HomeRecommendedEntity unknown;
    unknown.name = "nosuchpair";
    unknown.close = "2.5";
    strip->rowDatas = {unknown};
    auto card = std::dynamic_pointer_cast<RecommendCVC>(
        strip->cellForItemAtIndexPath(*strip->collectionV, platform::NSIndexPath::indexPathForItem(0, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nameLabel->text(), "nosuchpair") << "a pair the store does not know keeps its own name";
    EXPECT_EQ(card->priceLabel->text(), "2.5");
    auto host = platform::UIViewController::create();
    auto nav = platform::UINavigationController::create(host);
    host->view()->addSubview(strip);
    strip->didSelectItemAtIndexPath(*strip->collectionV, platform::NSIndexPath::indexPathForItem(0, 0));
    platform::RunLoop::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailNewVC>(nav->topViewController()));
}

}  // namespace
}  // namespace Tradehall
