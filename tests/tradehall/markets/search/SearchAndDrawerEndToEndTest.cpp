/*
 * Runs the search screen and the pair drawer against a simulated exchange started in the same
 * process, with touches and keys going in through the application host. Setup starts the exchange,
 * connects the market stream, loads the catalogue and only then shows a navigation controller, so
 * both tests begin with live pairs. What the screens hold is checked on the exchange's own
 * subscriber list, which changes some time after the screen does and is therefore polled. Prices
 * move when a test calls pushNow. Favourites and recent terms are read back from the device's
 * stores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXPairDrawerPresenter.hpp"
#include "tradehall/base/kit/drawer/EXTransactionDrawerTC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// A person at the screen: taps land where the views are, keys type into the
// focused field, both through the host as the window delivers them.
class SearchAndDrawerEndToEnd : public ::testing::Test {
protected:
    // The order matters: the exchange must be running before its addresses are handed out, and the
    // API host must be set before the catalogue is fetched. An ASSERT that fails here ends setup
    // early, leaving the later members null.
    void SetUp() override {
        storetest::freshDataFolder("searchdrawer");
        ui.install();
        // The screens' own titles, so the drawer's tabs are as wide as the program draws them.
        shellTexts.emplace();
        exchange = std::make_unique<ExchangeSim::Exchange>(markettest::stillExchange(5, 0, /*depthMap=*/false));
        ASSERT_TRUE(exchange->start());
        EXNetworkDoctor::shared()->appApihost = exchange->server().httpUrl("/");
        auto stream = EXMarketService::shared();
        // For the rest of this test's context.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>(exchange->marketStreamUrl()));
        stream->connectToMarketHost();
        ASSERT_TRUE(waitFor([&] { return stream->webSocket() && stream->webSocket()->isConnected(); }));

        // The tests take the first entry of marketList without checking it, so setup does not go
        // on until the list has something in it.
        EXAppMarketManager::shared()->fetchMarket();
        ASSERT_TRUE(waitFor([] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }));

        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        // A plain screen lies at the bottom, so the search is pushed above it and popping the
        // search has somewhere to return to.
        nav = NavController::create(BaseVC::create());
        // As the program's root: screens draw their own bars.
        nav->setNavigationBarHidden(true);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        RunLoop::advance(0.5);
    }
    // The window is tested for null because setup may have stopped before creating it. The
    // exchange goes last, after a second of run loop time, so work the closing screens still have
    // pending finds it there.
    void TearDown() override {
        if (window) window->setHidden(true);
        window.reset();
        nav.reset();
        RunLoop::advance(1);
        exchange.reset();
    }

    // Polls until the condition holds and returns false when kWait runs out, so callers wrap it in
    // ASSERT_TRUE.
    static bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); }

    // Converting to a null view gives window coordinates. The touch lands at the centre of the
    // view and goes to whatever is in front there, so the view must be laid out and visible.
    void tap(const platform::UIView& view) {
        const auto frame = view.convertRectToView(view.bounds(), nullptr);
        tapAt({frame.midX(), frame.midY()});
    }
    // Both phases use the same point, so the touch is a tap and not a drag. The short advance lets
    // the tap be handled; callers wait longer when it opens or closes a screen.
    void tapAt(platform::CGPoint point) {
        host.touch({platform::HostTouch::Phase::Began, point});
        host.touch({platform::HostTouch::Phase::Ended, point});
        RunLoop::advance(0.05);
    }
    // Keys go to whichever field has the focus, so tap the field first. The whole string arrives
    // as a single key event, not letter by letter.
    void typeText(const std::string& text) {
        host.key({.kind = platform::HostKey::Kind::Text, .text = text});
        RunLoop::advance(0.05);
    }
    // The field's clear button, as a tap on it runs it.
    static void clearField(platform::UITextField& field) {
        field.clear();
        RunLoop::advance(0.05);
    }
    // The exchange's view of the subscriptions, which trails the app's; wrap checks on it in
    // waitFor.
    std::vector<std::string> subscribedOnServer() const { return exchange->market().subscribedChannels(); }
    // Compares whole channel names, so a symbol that is part of another cannot pass for it.
    bool serverHas(const std::string& channel) const {
        const auto channels = subscribedOnServer();
        return std::find(channels.begin(), channels.end(), channel) != channels.end();
    }
    // Goes through the app's own jump command and waits for the push to end. The result is null
    // when the top screen is not the search, so check it before use.
    std::shared_ptr<MarketSearchVC> openSearch() {
        EXNavigationExcute::sharedHandler().openCommonJump("appSearch", "", "");
        RunLoop::advance(0.6);
        return std::dynamic_pointer_cast<MarketSearchVC>(nav->topViewController());
    }

    nettest::UIRecorder ui;
    // Optional so that it can be built during setup, once the data folder and the recorder are in
    // place, and not when the fixture is constructed.
    std::optional<languagetest::ScopedLanguageToolsTexts> shellTexts;
    std::unique_ptr<ExchangeSim::Exchange> exchange;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
    platform::ApplicationHost host;
};

TEST_F(SearchAndDrawerEndToEnd, SearchFindsLivePairsStarsOneAndKeepsFiveRecentTermsAcrossARestart) {
    auto search = openSearch();
    ASSERT_TRUE(search);
    auto top = search->topSearch;
    // The hot list arrives ranked, with its batch on the server.
    ASSERT_TRUE(waitFor([&] { return !top->topSearchList().empty(); }));
    // The rows must be laid out before cellForRowAtIndexPath can hand back a cell.
    top->searchTable()->layoutIfNeeded();
    ASSERT_TRUE(waitFor([&] { return serverHas("market_" + top->topSearchList().front().symbol + "_ticker"); }));
    auto hot = std::dynamic_pointer_cast<EXTopSearchCell>(
        top->searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(hot);
    EXPECT_EQ(hot->rankingLabel()->text(), "1");

    // Type a coin's name: the results list the pairs it is in, priced live.
    const auto pair = EXAppMarketManager::shared()->marketVm->marketList.front();
    // Taken from the loaded catalogue and not written out here, so the test follows whatever pairs
    // the exchange lists.
    const std::string coin = pair->coinName;
    tap(*search->searchNavi()->searchField);
    typeText(coin);
    RunLoop::advance(0.25);
    ASSERT_EQ(search->currentVC, search->topSearchRst);
    auto list = search->topSearchRst->controllers.front();
    ASSERT_FALSE(list->dataSources.empty());
    // Both sides are lowered before comparing, as the search ignores case.
    for (const auto& found : list->dataSources) {
        std::string shown = found->showName, key = coin;
        std::transform(shown.begin(), shown.end(), shown.begin(), ::tolower);
        std::transform(key.begin(), key.end(), key.begin(), ::tolower);
        EXPECT_NE(shown.find(key), std::string::npos) << found->showName;
    }
    list->searchTable()->layoutIfNeeded();
    const std::string firstChannel = "market_" + list->dataSources.front()->symbol + "_ticker";
    ASSERT_TRUE(waitFor([&] { return serverHas(firstChannel); })) << "the results' first batch reached the server";
    auto row = std::dynamic_pointer_cast<EXTopSearchCell>(
        list->searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(row);
    // The text is noted before the push. Waiting for one that differs from it and is not "--", the
    // text without a price, proves that a pushed ticker reached this very cell.
    const std::string before = row->priceLabel()->text();
    exchange->market().pushNow();
    ASSERT_TRUE(waitFor([&] { return row->priceLabel()->text() != before && row->priceLabel()->text() != "--"; }));

    // Star the first result: it becomes a favourite on the device.
    tap(*row->favorateBtn());
    EXPECT_TRUE(row->favorateBtn()->isSelected());
    // Long enough for a push to finish, so a star tap that also counted as a row tap would show up
    // as a different top screen.
    RunLoop::advance(0.6);
    EXPECT_EQ(nav->topViewController(), search) << "a star tap opens nothing";
    const auto favourites = XUserDefault::getCollectionCoinMap();
    EXPECT_NE(std::find(favourites.begin(), favourites.end(), list->dataSources.front()->symbol), favourites.end());

    // Open six pairs of different coins; the history keeps the newest five.
    std::vector<std::string> opened;
    // Picks the first shown pair of each new coin until six have been opened, one more than the
    // history keeps.
    for (const auto& candidate : EXAppMarketManager::shared()->marketVm->marketList) {
        if (opened.size() == 6) break;
        if (candidate->isShow != "1" || candidate->coinName.empty()) continue;
        // A repeated coin would only move its entry to the front of the history, and the oldest
        // term would never be pushed out.
        if (std::find(opened.begin(), opened.end(), candidate->coinName) != opened.end()) continue;
        const auto& field = search->searchNavi()->searchField;
        tap(*field);
        clearField(*field);
        typeText(candidate->showName);
        // Clearing went back to the top page; typing comes back once that switch ends.
        RunLoop::advance(0.5);
        ASSERT_EQ(search->currentVC, search->topSearchRst);
        // The list was refilled by the typing, so it is laid out again before its first row is
        // looked up and tapped.
        list->searchTable()->layoutIfNeeded();
        ASSERT_FALSE(list->dataSources.empty()) << candidate->showName << " typed " << field->text();
        auto cell = list->searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0));
        ASSERT_TRUE(cell);
        tap(*cell);
        RunLoop::advance(0.6);
        ASSERT_TRUE(std::dynamic_pointer_cast<EXKlineDetailNewVC>(nav->topViewController()));
        // The history stores the coin of the tapped row, not the typed text. That row is the first
        // result, so its coin is noted and not the candidate's.
        opened.push_back(list->dataSources.front()->coinName);
        // Popping returns to the same search screen with its old text still in the field, which is
        // why each turn clears the field before typing.
        nav->popViewControllerAnimated(false);
        RunLoop::advance(0.1);
    }
    // Has to stop the test when it fails, as the next line steps five entries back from the end.
    ASSERT_EQ(opened.size(), 6u);
    // Read from the back: opening A, B, C, D, E, F leaves F, E, D, C, B, and A has dropped out.
    const std::vector<std::string> newestFive{opened.rbegin(), opened.rbegin() + 5};
    EXPECT_EQ(platform::UserDefaults::standard().stringArray("searchArray"), newestFive);

    // After a restart the search shows the same history.
    nav->popViewControllerAnimated(false);
    RunLoop::advance(0.5);
    // Plays the part of the restart: the standard defaults are reset and a new search screen is
    // opened, so the history cannot come from the old screen.
    platform::UserDefaults::resetStandard();
    auto again = openSearch();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->topSearch->searchHistorys(), newestFive);
    EXPECT_TRUE(again->topSearch->searchTable()->tableHeaderView());
}

// Follows one drawer from opening to picking, and checks at each step which batch it holds, in the
// app and on the exchange.
TEST_F(SearchAndDrawerEndToEnd, DrawerSwitchesTabsFiltersAndReportsThePickedPairEndingItsBatch) {
    auto presenter = EXPairDrawerPresenter::create();
    std::vector<std::string> picked;
    presenter->open(HubNavType::trade, "none", {},
                    [&](const CoinDetailsEntity& pair) { picked.push_back(pair.symbol); });
    RunLoop::advance(0.4);
    auto drawer = presenter->drawer(HubNavType::trade);
    ASSERT_TRUE(drawer);
    // A second open while one shows is ignored.
    presenter->open(HubNavType::lever, "none", {}, {});
    // The drawer for the refused type was not created at all, so the one on show keeps its batch
    // and its callback.
    EXPECT_FALSE(presenter->drawer(HubNavType::lever));
    // No favourites: the first quote market's pairs, subscribed in one batch.
    EXPECT_EQ(drawer->currentIdx, 1);
    ASSERT_FALSE(drawer->rowDatas.empty());
    // Both are kept as copies, since changing the tab replaces the rows and the batch they are
    // compared with later.
    const std::string firstBatch = drawer->subscribedChannels();
    const std::string firstChannel = "market_" + drawer->rowDatas.front()->symbol + "_ticker";
    ASSERT_TRUE(waitFor([&] { return serverHas("market_" + drawer->rowDatas.front()->symbol + "_ticker"); }));
    drawer->drawerTable()->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<EXTransactionDrawerTC>(
        drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(first);
    exchange->market().pushNow();
    ASSERT_TRUE(waitFor([&] { return first->priceLabel()->text() != "--"; }));

    // Its star makes the pair a favourite and leaves the drawer open; the
    // stars are drawn again from the list.
    tap(*first->favorateBtn());
    // As long as the wait for the drawer to open, so a star tap that was taken for a pick would
    // have been reported by now.
    RunLoop::advance(0.4);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(XUserDefault::getCollectionCoinMap(), std::vector<std::string>{drawer->rowDatas.front()->symbol});
    // The cell is looked up afresh because the table redraws after a star, and the one held in
    // first may no longer be the row on show.
    drawer->drawerTable()->layoutIfNeeded();
    auto starred = std::dynamic_pointer_cast<EXTransactionDrawerTC>(
        drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(starred);
    EXPECT_TRUE(starred->favorateBtn()->isSelected());

    // The second quote market's tab.
    const auto& bar = *drawer->pageTitleView();
    // Tab 0 holds the favourites and 1 the first quote market, so the second quote market needs a
    // third item.
    ASSERT_GE(bar.itemFrames().size(), 3u);
    const auto item = bar.itemFrames()[2];
    // Item frames are in the collection view's own coordinates, so converting from that view, and
    // not from the bar, takes any scrolling into account.
    const auto inWindow = bar.collectionView()->convertRectToView(item, nullptr);
    tapAt({inWindow.midX(), inWindow.midY()});
    EXPECT_EQ(drawer->currentIdx, 2);
    const std::string secondBatch = drawer->subscribedChannels();
    ASSERT_NE(secondBatch, firstBatch);
    ASSERT_TRUE(waitFor([&] { return !serverHas(firstChannel); })) << "the first tab's batch ended";

    // Filter by a pair's symbol: only the search's rows, the batch unchanged.
    ASSERT_GE(drawer->rowDatas.size(), 2u);
    // Copied before typing, because the filter replaces the rows. Taking the second row means the
    // filter has to bring it to the top for the pick below to report it.
    const std::string wanted = drawer->rowDatas[1]->symbol;
    tap(*drawer->drawerSearchBar()->searchField());
    typeText(wanted);
    for (const auto& row : drawer->rowDatas) EXPECT_NE(row->symbol.find(wanted), std::string::npos);
    // Typing narrows what is shown but leaves the tab's subscription alone, so clearing the filter
    // needs no new batch.
    EXPECT_EQ(drawer->subscribedChannels(), secondBatch);

    // Pick it: the drawer slides out, reports the pair and ends its batch.
    drawer->drawerTable()->layoutIfNeeded();
    auto cell = drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(cell);
    tap(*cell);
    // The pick is checked after the slide-out has had its time; exactly one pair must be reported,
    // the filtered row's.
    RunLoop::advance(0.4);
    EXPECT_EQ(picked, std::vector<std::string>{wanted});
    EXPECT_TRUE(drawer->subscribedChannels().empty());
    // Looks through the service's own records as well, so a batch the drawer had forgotten but not
    // ended would still be found.
    for (const auto& [key, record] : EXMarketService::shared()->recordItemMap()) {
        EXPECT_NE(record.cbid, EXDrawerHub::kSubBatchCbid) << key;
    }
    ASSERT_TRUE(waitFor([&] { return !serverHas("market_" + wanted + "_ticker"); }));
}

}  // namespace
