/*
 * Drives a favourites list screen and checks both the rows it shows and the pair list stored on
 * the device. A test writes the device list first and then calls open(), because the screen is
 * made, framed and laid out there. Tickers go straight into the screen's receiver map and take
 * effect at a flush, which comes from advancing the run loop or from calling flushTickers. Menu
 * actions and accepted recommendations are then compared on both sides, stored and shown. The
 * second fixture adds a signed-in account whose server can refuse a request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/markets/list/FavouritesListSupport.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

using namespace Tradehall;
using namespace favouritestest;

namespace {

class FavouritesListTest : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("favouriteslist", numberedCatalogue(20).c_str());
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
    }
    void TearDown() override {
        // The menu is a shared object, so one left open here would still be up in the next test.
        // The second of run loop time lets it close before the screen is released.
        if (EXPopMenuView::memuView()->show) EXPopMenuView::memuView()->popover->dismiss();
        platform::RunLoop::advance(1);
        screen.reset();
    }

    // Header 45 + eight rows of 56.
    void open(platform::CGFloat height = 45 + 8 * 56) {
        screen = EXFavoritesMarketVC::create();
        screen->view()->setFrame({0, 0, 375, height});
        // Layout runs between the two halves of the appearance, so the table already has its rows
        // when the screen counts as appeared.
        screen->beginAppearanceTransition(true, false);
        screen->marketListTable()->layoutIfNeeded();
        screen->endAppearanceTransition();
    }

    std::shared_ptr<FavoriteTC> rowCell(int row) {
        // Gives null when the table returns no cell or one of another class, so ask for rows that
        // have been laid out.
        return std::dynamic_pointer_cast<FavoriteTC>(
            screen->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }

    Symbols shownSymbols() const {
        Symbols out;
        for (const auto& record : screen->marketCoins) out.push_back(record->symbol);
        return out;
    }

    std::shared_ptr<EXFavoritesMarketVC> screen;
    rx::DisposeBag bag;
};

TEST_F(FavouritesListTest, VisibleRowsAreSubscribedInOneBatchInTheirOrder) {
    Symbols all;
    for (int i = 0; i < 20; ++i) all.push_back("p" + std::to_string(i) + "usdt");
    setDeviceList(all);
    open();
    EXPECT_TRUE(screen->remmondView()->isHidden());
    // Appearing records no subscription by itself; it follows after a short delay, which 0.31 s is
    // enough to pass.
    EXPECT_TRUE(EXMarketService::shared()->resumeTasks().empty());
    platform::RunLoop::advance(0.31);
    std::string expected;
    // Eight rows fit the frame, so of the twenty favourites the batch names p0usdt to p7usdt.
    for (int i = 0; i < 8; ++i)
        expected += (i ? "," : "") + std::string("market_p") + std::to_string(i) + "usdt_ticker";
    EXPECT_EQ(recordedChannels(), expected);
}

TEST_F(FavouritesListTest, TickersAreCoalescedPerPairAndRebindTheFirstRowInPlace) {
    setDeviceList({"p1usdt", "p2usdt", "p1usdt"});
    open();
    auto first = rowCell(0);
    ASSERT_TRUE(first);
    // Each write replaces the one before under the same key, so of the closes 1 to 10 the flush
    // finds 10.
    for (int i = 1; i <= 10; ++i) screen->tickerReceiver["p1usdt"] = closeTicker(std::to_string(i));
    platform::RunLoop::advance(3.01);
    // The same cell object must still serve row 0, which a table reload would not ensure.
    EXPECT_EQ(rowCell(0), first);
    EXPECT_EQ(first->priceLabel()->text(), "10.00");
    // The same pair listed twice: only its first row follows the stream.
    EXPECT_EQ(rowCell(2)->priceLabel()->text(), "--");
    EXPECT_TRUE(screen->tickerReceiver.empty());
}

TEST_F(FavouritesListTest, PinAfterASortStoresTheSortedOrderWithThePairFirst) {
    setDeviceList({"p1usdt", "p2usdt", "p3usdt", "p4usdt"});
    open();
    // Closes 1, 4, 2 and 3 make the descending order p2, p4, p3, p1, which differs from the stored
    // order.
    screen->tickerReceiver = {{"p1usdt", closeTicker("1")},
                              {"p2usdt", closeTicker("4")},
                              {"p3usdt", closeTicker("2")},
                              {"p4usdt", closeTicker("3")}};
    screen->flushTickers();
    auto& price = *screen->sortMenu()->newpriceBtn();
    // Two taps are needed to get from the unsorted list to the descending price sort.
    price.sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    price.sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    ASSERT_EQ(screen->currentSortType, EXMarketSortType::priceDown);
    EXPECT_EQ(shownSymbols(), (Symbols{"p2usdt", "p4usdt", "p3usdt", "p1usdt"}));

    // Under the price sort a ticker moves no row.
    screen->tickerReceiver["p1usdt"] = closeTicker("9");
    // At 9 p1usdt would lead a fresh descending sort, yet it has to stay last.
    screen->flushTickers();
    EXPECT_EQ(shownSymbols(), (Symbols{"p2usdt", "p4usdt", "p3usdt", "p1usdt"}));

    screen->marketListTable()->layoutIfNeeded();
    // Row 2 of the sorted list is p3usdt. Opening its menu comes first because goTop takes no
    // argument and acts on the row chosen here.
    screen->openRowMenu(rowCell(2));
    screen->goTop();
    // The order on screen is what gets stored, with p3usdt moved to the front. Starting from the
    // old device order would give p3, p1, p2, p4 instead.
    EXPECT_EQ(deviceList(), (Symbols{"p3usdt", "p2usdt", "p4usdt", "p1usdt"}));
    EXPECT_EQ(shownSymbols(), (Symbols{"p3usdt", "p2usdt", "p4usdt", "p1usdt"}));
}

TEST_F(FavouritesListTest, LongPressMenuRemovesThePairAtOnce) {
    setDeviceList({"p1usdt", "p2usdt"});
    open();
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    window->addSubview(screen->view());
    auto cell = rowCell(1);
    ASSERT_TRUE(cell);
    cell->longCell();
    const auto& menu = EXPopMenuView::memuView();
    ASSERT_TRUE(menu->show);
    ASSERT_EQ(menu->acionItems.size(), 2u);
    EXPECT_EQ(menu->acionItems[0].type, PopMenuType::top);
    EXPECT_EQ(menu->acionItems[1].type, PopMenuType::delete_);
    menu->btnItems[1]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // Both lists are read before the run loop moves, so the removal may not wait for the menu to
    // close; the menu's own state is checked a second later.
    EXPECT_EQ(deviceList(), (Symbols{"p1usdt"}));
    EXPECT_EQ(shownSymbols(), (Symbols{"p1usdt"}));
    platform::RunLoop::advance(1);
    EXPECT_FALSE(menu->show);
}

TEST_F(FavouritesListTest, UnlistedFavouritesShowTheEmptyViewUntilTheCatalogueArrives) {
    // With an empty catalogue the stored pair has no record to show. The device list is not empty,
    // though, so the recommendations stay hidden as well.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    setDeviceList({"p1usdt"});
    open();
    EXPECT_TRUE(screen->marketCoins.empty());
    EXPECT_TRUE(screen->remmondView()->isHidden());
    EXPECT_FALSE(screen->emptyView()->isHidden());
    EXPECT_EQ(screen->emptyView()->superview() != nullptr, true);

    // Applying a catalogue that lists p1usdt must fill the row on the open screen, without another
    // appearance.
    EXAppMarketManager::shared()->applyMarketModel(
        EXAppMarketModel::fromDictionary(*platform::json::parse(numberedCatalogue(3))->object()));
    EXPECT_EQ(shownSymbols(), (Symbols{"p1usdt"}));
}

TEST_F(FavouritesListTest, RecommendationsBecomeExactlyTheChosenFavourites) {
    setDeviceList({});
    open();
    int reported = 0;
    // Adds up the event values, so reporting the same change twice would give 2.
    screen->wsEventSubject->subscribe([&](const int& value) { reported += value; }).disposed(bag);
    ASSERT_FALSE(screen->remmondView()->isHidden());
    const auto& items = screen->remmondView()->items();
    ASSERT_EQ(items.size(), 6u);
    // The six items start out selected. Clearing p1usdt leaves five, stored in the order in which
    // they were offered.
    items[1]->isSelected = false;
    screen->remmondView()->clickBtn();
    EXPECT_EQ(deviceList(), (Symbols{"p0usdt", "p2usdt", "p3usdt", "p4usdt", "p5usdt"}));
    EXPECT_EQ(shownSymbols(), deviceList());
    EXPECT_TRUE(screen->remmondView()->isHidden());
    EXPECT_EQ(reported, 1);
}

class FavouritesListOnlineTest : public FavouritesListTest {
protected:
    void SetUp() override {
        FavouritesListTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the online side.
        ASSERT_TRUE(online.start("tok-list"));
    }
    void TearDown() override {
        // Undone in reverse order of the setup: the online side stops before the base fixture
        // releases the screen.
        online.stop();
        FavouritesListTest::TearDown();
    }
    OnlineFavourites online;
};

TEST_F(FavouritesListOnlineTest, RefusedRecommendationsStillShowTheDeviceList) {
    online.favourites->setFavourites("tok-list", {}, true);
    setDeviceList({});
    open();
    platform::RunLoop::runUntil([&] { return online.api->lastRequest("optional/list_symbol").has_value(); }, 10);
    // The refusal covers the update request alone and has to be in place before the click that
    // sends it.
    online.api->forceCode("10001", "refused", "optional/update_all_symbol");
    screen->remmondView()->clickBtn();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !screen->marketCoins.empty(); }, 10));
    EXPECT_TRUE(online.api->lastRequest("optional/update_all_symbol").has_value());
    // The device list holds the pairs although the server refused them.
    EXPECT_EQ(deviceList().size(), 6u);
    EXPECT_EQ(shownSymbols(), deviceList());
    EXPECT_TRUE(screen->remmondView()->isHidden());
}

}  // namespace
