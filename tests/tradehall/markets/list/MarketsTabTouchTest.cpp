/*
 * Works the markets tab by touch against a local exchange: it sorts a list, makes favourites by
 * long press, then pins, drags and deletes them in the editor. SetUp keeps a fixed order: fresh
 * data folder, exchange started, stream connected, catalogue loaded, then the window. Results are
 * compared across the screen, the list stored on the device and the exchange's list for the user's
 * token. The touch helpers advance the run loop so that timers and replies can run between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/markets/list/FavouritesListSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/kit/views/EXPopMenuView.hpp"
#include "tradehall/markets/list/EXEditFavoriteCell.hpp"
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"
#include "tradehall/markets/list/EXFavoritesContainerVC.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"
#include "tradehall/markets/list/EXPopGuidManger.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

using namespace Tradehall;
using namespace favouritestest;

namespace {

// The markets tab in a window against the local exchange: its catalogue, its
// market stream and one logged-in user's favourites, driven by touches.
class MarketsTabTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("marketstabtouch");
        EXAppCache::shared().setString("appGuideMarketShow", "1");
        ExchangeSim::ExchangeOptions options{.seed = 3,
                                             .marketStream = {.pingInterval = 0, .pushInterval = 0.2},
                                             .contractStream = ExchangeSim::kStillStream};
        // The test long-presses the first three rows of the shown list, so the catalogue has to
        // give that list at least three pairs.
        options.catalogue.quotes = 2;
        options.catalogue.pairs = 12;
        ASSERT_TRUE(online.start("tok-touch", options));
        catalogue = simtest::held(online.exchange->catalogue());
        stream = simtest::held(online.exchange->market());
        // Starts the user with an empty list, so what the exchange holds later is just what the
        // touches added.
        online.favourites->setFavourites("tok-touch", {}, true);
        EXMarketService::shared()->connect(online.exchange->marketStreamUrl());
        EXAppMarketManager::shared()->fetchMarket();
        // The catalogue arrives through the run loop, so the wait has to end before a test opens
        // the tab and looks for rows.
        ASSERT_TRUE(platform::RunLoop::runUntil(
            [] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }, 10));
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // Runs even when an assertion in SetUp failed, so the members may still be null here. The
    // screens and the stream handle are let go before the exchange stops.
    void TearDown() override {
        // The menu is shared by the whole process. One left open by a failed test would make the
        // next pop be ignored.
        if (EXPopMenuView::memuView()->show) EXPopMenuView::memuView()->popover->dismiss();
        platform::RunLoop::advance(1);
        navigation.reset();
        hub.reset();
        window.reset();
        stream.reset();
        online.stop();
    }

    // Can be called again: it replaces the hub and the navigation controller, which is how the
    // test reopens the tab near its end.
    void openTab() {
        hub = EXMarketHubController::create("Markets");
        navigation = platform::UINavigationController::create(hub);
        // As the program's root: the screens draw their own bars.
        navigation->setNavigationBarHidden(true);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
    }

    // A finger down and up on the middle of a view.
    // A finger down and up on the middle of a view, in whichever window shows it.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        // Climbs from the view itself through its parents until one is a window. A view attached
        // to none falls back to the fixture's window.
        std::shared_ptr<platform::UIWindow> shown;
        for (auto up = view; up && !shown; up = up->superview())
            shown = std::dynamic_pointer_cast<platform::UIWindow>(up);
        if (!shown) shown = window;
        // The conversion below depends on current frames; without this layout the touch could land
        // beside the view.
        shown->layoutIfNeeded();
        const auto frame = view->bounds();
        shown->tap(view->convertPointToView({frame.size.width / 2, frame.size.height / 2}, shown.get()));
        platform::RunLoop::advance(0.1);
    }
    // Keeps the finger down for 0.7 seconds before lifting it, a third of the way across the view.
    // Unlike tap, it sends its touches to the fixture's window without looking for another.
    void longPress(const std::shared_ptr<platform::UIView>& view) {
        const auto frame = view->bounds();
        const auto point = view->convertPointToView({frame.size.width / 3, frame.size.height / 2}, window.get());
        window->sendTouch(platform::UITouch::Phase::began, point);
        platform::RunLoop::advance(0.7);
        window->sendTouch(platform::UITouch::Phase::ended, point);
        platform::RunLoop::advance(0.1);
    }
    // Press, hold, move down `rows` rows of `height`, release.
    void drag(const std::shared_ptr<platform::UIView>& view, int rows, platform::CGFloat height) {
        const auto frame = view->bounds();
        auto point = view->convertPointToView({frame.size.width / 2, frame.size.height / 2}, window.get());
        window->sendTouch(platform::UITouch::Phase::began, point);
        platform::RunLoop::advance(0.6);
        // Four moves make up one row: with a height of 60 the finger goes to 15, 30, 45 and 60
        // below its start, with a short run loop advance after each.
        for (int i = 0; i < rows * 4; ++i) {
            point.y += height / 4;
            window->sendTouch(platform::UITouch::Phase::moved, point);
            platform::RunLoop::advance(0.02);
        }
        window->sendTouch(platform::UITouch::Phase::ended, point);
        platform::RunLoop::advance(0.1);
    }

    // Index 0 is the favourites segment and index 1 the spot segment, matching the hub's
    // currentIdx.
    std::shared_ptr<platform::UIView> segmentTitle(int index) {
        return hub->segmentedView()->cells().at(static_cast<std::size_t>(index));
    }
    // The container and its list can come later than the tab, so this waits up to 10 seconds. The
    // result is null if they do not come; zoneRow relies on a list being there.
    std::shared_ptr<EXMarketListVc> zoneList() {
        platform::RunLoop::runUntil([&] { return hub->spotContainer() && hub->spotContainer()->shownList(); }, 10);
        return hub->spotContainer() ? hub->spotContainer()->shownList() : nullptr;
    }
    // Lays the table out first so that a reload or a new sort has its cells in place. The result
    // is null when the row has no cell on screen.
    std::shared_ptr<HomePageTC> zoneRow(int row) {
        auto list = zoneList();
        list->marketListTable()->layoutIfNeeded();
        return std::dynamic_pointer_cast<HomePageTC>(
            list->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }
    // Compares order as well as content, so the same pairs in another order do not count. It waits
    // because a save has to travel to the exchange first.
    bool serverHolds(const Symbols& symbols) {
        return platform::RunLoop::runUntil([&] { return online.favourites->favourites("tok-touch") == symbols; }, 10);
    }
    // Gives null when the top screen is not the editor, which lets the test check that the editor
    // opened. editorRow and editorOrder need it open.
    std::shared_ptr<EXEditFavoritesVC> editorPage() {
        auto editor = std::dynamic_pointer_cast<EXEditFavoriteContainer>(navigation->topViewController());
        return editor ? editor->spotPage() : nullptr;
    }
    std::shared_ptr<EXEditFavoriteCell> editorRow(int row) {
        auto page = editorPage();
        page->marketListTable()->layoutIfNeeded();
        return std::dynamic_pointer_cast<EXEditFavoriteCell>(
            page->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }
    // Reads the page's data and not its cells, so rows that are off screen count too.
    Symbols editorOrder() {
        Symbols out;
        for (const auto& row : editorPage()->marketCoins) out.push_back(row.symbol);
        return out;
    }
    std::shared_ptr<Keelbase::EXCommonAlert> shownAlert() { return testsupport::shownView<Keelbase::EXCommonAlert>(); }

    OnlineFavourites online;
    std::shared_ptr<ExchangeSim::Catalogue> catalogue;
    std::shared_ptr<ExchangeSim::MarketStream> stream;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXMarketHubController> hub;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(MarketsTabTouchTest, SegmentsSortFavouritesAndTheEditorWorkByTouch) {
    openTab();
    // No favourites yet: the spot segment, with prices that arrive and move.
    ASSERT_EQ(hub->currentIdx, 1);
    auto list = zoneList();
    ASSERT_TRUE(list);
    // Symbols are read from the rows and never written out, so the test does not rest on which
    // pairs the generated catalogue holds.
    const auto firstPair = zoneRow(0)->entity->symbol;
    // The label reads "--" until a price arrives. The row is looked up anew on each try, since a
    // reload may put another cell there.
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] {
            platform::RunLoop::advance(0.5);
            return zoneRow(0)->priceLabel()->text() != "--";
        },
        15));

    // Each sort column cycles through its three states.
    const auto& price = list->sortMenu()->newpriceBtn();
    tap(price);
    EXPECT_EQ(list->model.currentSortType, EXMarketSortType::priceUp);
    tap(price);
    EXPECT_EQ(list->model.currentSortType, EXMarketSortType::priceDown);
    tap(price);
    EXPECT_EQ(list->model.currentSortType, EXMarketSortType::normal);
    // The third tap ends the sorting, so the pair that was first before it must be on top again.
    EXPECT_EQ(zoneRow(0)->entity->symbol, firstPair);

    // A long press on three rows makes their pairs favourites, on the server too.
    Symbols chosen;
    // New favourites go to the end: after the second pass the server must hold the pairs of rows 0
    // and 1, in that order.
    for (int row = 0; row < 3; ++row) {
        auto cell = zoneRow(row);
        chosen.push_back(cell->entity->symbol);
        longPress(cell);
        const auto& menu = EXPopMenuView::memuView();
        ASSERT_TRUE(menu->show) << row;
        ASSERT_EQ(menu->btnItems.size(), 1u);
        tap(menu->btnItems[0]);
        platform::RunLoop::advance(0.5);
        ASSERT_TRUE(serverHolds(chosen)) << row;
    }
    EXPECT_EQ(deviceList(), chosen);

    // The favourites segment lists them in that order.
    tap(segmentTitle(0));
    ASSERT_EQ(hub->currentIdx, 0);
    auto favourites = hub->favoritesContainer()->shownList();
    ASSERT_TRUE(favourites);
    EXPECT_EQ(favourites->marketCoins.size(), 3u);

    // The editor: pin the third, drag the first down one row, delete one.
    tap(hub->editBtn());
    platform::RunLoop::advance(1);
    ASSERT_TRUE(editorPage());
    EXPECT_EQ(editorOrder(), chosen);
    tap(editorRow(2)->topPin());
    // Pinning moves the row to the top and keeps the others in order, so positions 0, 1, 2 become
    // 2, 0, 1.
    const Symbols pinned{chosen[2], chosen[0], chosen[1]};
    EXPECT_EQ(editorOrder(), pinned);
    ASSERT_TRUE(serverHolds(pinned));

    // One row of 60 down swaps the first two, so 2, 0, 1 becomes 0, 2, 1.
    drag(editorRow(0)->moveHandler(), 1, 60);
    const Symbols dragged{chosen[0], chosen[2], chosen[1]};
    EXPECT_EQ(editorOrder(), dragged);
    ASSERT_TRUE(serverHolds(dragged));

    // After the drag, row 1 holds the third pair chosen, so that is the symbol expected among the
    // checked ones.
    tap(editorRow(1)->editCheckBox());
    ASSERT_EQ(editorPage()->checkedSymbols, Symbols{chosen[2]});
    tap(editorPage()->editFooter()->deleteBtn());
    platform::RunLoop::advance(1);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->btn2()->tag(), 1);
    // The alert stands between the delete button and the deletion, and tapping btn2 confirms it.
    tap(alert->btn2());
    platform::RunLoop::advance(1);
    const Symbols kept{chosen[0], chosen[1]};
    ASSERT_TRUE(serverHolds(kept));
    // The order is waited for here, while after the pin and the drag it was checked at once.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return editorOrder() == kept; }, 5));

    // A refused save stays on the device, not on the server.
    online.api->forceCode("10001", "refused", "optional/update_all_symbol");
    tap(editorRow(1)->topPin());
    const Symbols refused{chosen[1], chosen[0]};
    platform::RunLoop::runUntil([&] { return online.api->lastRequest("optional/update_all_symbol").has_value(); }, 5);
    platform::RunLoop::advance(0.5);
    // The two lists now differ on purpose of the check: the device has 1, 0 and the server still
    // 0, 1. Only this difference shows which one the reopened tab uses.
    EXPECT_EQ(deviceList(), refused);
    EXPECT_EQ(online.favourites->favourites("tok-touch"), kept);

    // After a restart the device's order is what the favourites show.
    navigation->popViewControllerAnimated(false);
    // The list is read again after this reset, so the order must have outlived the defaults object
    // that took the write.
    platform::UserDefaults::resetStandard();
    EXPECT_EQ(deviceList(), refused);
    // Detaches the old screens before openTab builds new ones in the same window.
    window->setRootViewController(nullptr);
    openTab();
    ASSERT_EQ(hub->currentIdx, 0);
    auto reopened = hub->favoritesContainer()->shownList();
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->marketCoins.size(), 2u);
    // The second pair chosen comes first in the device's order; the server's order would put the
    // first one here.
    EXPECT_EQ(reopened->marketCoins[0]->symbol, chosen[1]);
}

}  // namespace
