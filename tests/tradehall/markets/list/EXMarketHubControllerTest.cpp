/*
 * Runs the market hub inside a window and checks which segments it offers, where its buttons sit,
 * which list receives live tickers and when subscriptions begin and end. Tests store the
 * favourites before open(), because the opening segment depends on whether there are any. Zone
 * lists are built off the main queue, so a test that needs the spot list waits for it. The market
 * service, configuration and guide manager are shared objects, which is why the fixture clears the
 * guide afterwards and a derived fixture switches contracts on before the hub is made.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/markets/list/FavouritesListSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/markets/list/EXFavoritesContainerVC.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"
#include "tradehall/markets/list/EXPopGuidManger.hpp"

using namespace Tradehall;
using namespace favouritestest;

namespace {

// One argument sets both the symbol inside the channel name and the message's own symbol field. An
// empty symbol therefore gives the channel market__ticker and an empty field.
EXMarketWsMessage hubTicker(const std::string& symbol, const std::string& close) {
    return EXMarketWsMessage{
        EXMarketWsEvent::ticker,
        EXMarketWsModel::fromDictionary(*platform::json::parse(R"({"channel": "market_)" + symbol +
                                                               R"(_ticker", "tick": {"close": ")" + close + R"("}})")
                                             ->object()),
        symbol};
}

class MarketHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("markethub", markettest::kTwoQuoteCatalogue);
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Gone first, so no late guide hook of its lists shows anything.
        hub.reset();
        // The window refers to the hub as its root controller, so resetting the fixture's pointer
        // is not enough to let it go.
        window->setRootViewController(nullptr);
        auto& guide = *EXPopGuidManger::shared();
        // The guide manager outlives the test. Its items and callback are cleared before the
        // dismissal, so the closing bubble finds no further step and no callback of a finished
        // test.
        guide.guideItems.clear();
        guide.finshCallBack = nullptr;
        if (guide.isShowing) guide.pop()->dismiss();
        platform::RunLoop::advance(1);
        // Set by hand once the dismissal has had its second, so the next test starts with no guide
        // marked as showing.
        guide.isShowing = false;
        window.reset();
    }

    void open() {
        hub = EXMarketHubController::create("Markets");
        window->setRootViewController(hub);
        // Gives the views their frames, which the layout tests read right after open().
        window->layoutIfNeeded();
        // The catalogue is in the store; tell its listeners as a fetch does.
        EXAppMarketManager::shared()->onMarketPublish.onNext(true);
    }

    // The zone lists arrive once the builder has run off the main queue.
    std::shared_ptr<EXMarketListVc> shownZoneList() {
        // Running out of time is no failure here: after 15 seconds the result may be null, and the
        // caller's assertion reports it.
        platform::RunLoop::runUntil([&] { return hub->spotContainer() && hub->spotContainer()->shownList(); }, 15);
        return hub->spotContainer() ? hub->spotContainer()->shownList() : nullptr;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXMarketHubController> hub;
};

TEST_F(MarketHubTest, WithContractsOffTheEditButtonSitsLeftOfSearchAndTheBarEndsBeforeBoth) {
    setDeviceList({"btcusdt"});
    open();
    EXPECT_EQ(hub->rowDatas,
              (std::vector<EXMarketSegmentType>{EXMarketSegmentType::customZone, EXMarketSegmentType::exchange}));
    // One stored favourite is enough for the favourites segment, index 0, to open first.
    EXPECT_EQ(hub->currentIdx, 0);
    const auto edit = hub->editBtn()->frame();
    const auto search = hub->searchBtn()->frame();
    ASSERT_TRUE(hub->editBtn()->superview());
    EXPECT_EQ(search.size.width, 24);
    // The button ends 20 short of the 375 wide window, at 355; being 24 wide, it starts at 331.
    EXPECT_EQ(search.origin.x + search.size.width, 375 - 20);
    // Both stay fully tappable: no overlap, and the bar reaches neither.
    EXPECT_LE(edit.origin.x + edit.size.width, search.origin.x);
    EXPECT_LE(hub->segmentedView()->frame().size.width, edit.origin.x);
    // The centres come from halved floating-point sizes, so they are compared with a tolerance.
    EXPECT_NEAR(edit.origin.y + edit.size.height / 2, search.origin.y + search.size.height / 2, 1e-9);
    // A tap on the edit button reaches it, not search.
    const platform::CGPoint centre{edit.origin.x + edit.size.width / 2, edit.origin.y + edit.size.height / 2};
    EXPECT_EQ(hub->view()->hitTest(centre), hub->editBtn());
}

TEST_F(MarketHubTest, WithoutFavouritesTheSpotSegmentOpensAndReceivesTickers) {
    setDeviceList({});
    open();
    // With contracts off there are two segments, so index 1 is spot.
    ASSERT_EQ(hub->currentIdx, 1);
    auto list = shownZoneList();
    ASSERT_TRUE(list);
    auto& stream = EXMarketService::shared()->onwsEventCallback;
    stream.onNext(hubTicker("btcusdt", "1"));
    stream.onNext(hubTicker("btcusdt", "2"));
    stream.onNext(hubTicker("", "3"));
    // Three messages leave one entry: the second btcusdt close replaces the first, and the message
    // with the empty symbol is dropped.
    ASSERT_EQ(list->model.tickerReceiver.size(), 1u);
    EXPECT_EQ(list->model.tickerReceiver.at("btcusdt").close, "2");
    EXPECT_TRUE(list->track_end.has_value());
}

TEST_F(MarketHubTest, FavouritesSegmentRoutesTickersToTheFavouritesList) {
    setDeviceList({"btcusdt"});
    open();
    auto favourites = hub->favoritesContainer();
    ASSERT_TRUE(favourites);
    auto list = favourites->shownList();
    ASSERT_TRUE(list);
    EXMarketService::shared()->onwsEventCallback.onNext(hubTicker("btcusdt", "5"));
    // Read straight after the message, before the run loop can reach a flush that would empty the
    // receiver.
    EXPECT_EQ(list->tickerReceiver.count("btcusdt"), 1u);
    // Switching to spot sends the next ones there instead.
    hub->selectSegment(1);
    EXMarketService::shared()->onwsEventCallback.onNext(hubTicker("ethusdt", "6"));
    // The favourites list still exists after the switch but must get nothing more. The spot list
    // may not be built yet, so just its container is checked below.
    EXPECT_EQ(list->tickerReceiver.count("ethusdt"), 0u);
    ASSERT_TRUE(hub->spotContainer());
}

TEST_F(MarketHubTest, CatalogueChecksWhileEmptyRebuildTheZoneBarsOncePerPublication) {
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    setDeviceList({});
    open();
    // Repeated checks on an empty catalogue must not pile up listeners, or the single publication
    // below would rebuild the bars more than once.
    hub->checkCatalogue();
    hub->checkCatalogue();
    int rebuilds = 0;
    // Rebuilds are counted by their log line. The callback refers to a local counter, so the
    // former sink goes back before the test ends; the line must therefore be logged within the
    // publication itself.
    const auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) {
        if (line == "onPbV5Publish") ++rebuilds;
    });
    EXAppConfigManager::shared()->onPbV5Publish.onNext(true);
    platform::setLogSink(previous);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(MarketHubTest, LeavingTheTabEndsTheListSubscriptions) {
    setDeviceList({});
    open();
    ASSERT_TRUE(shownZoneList());
    // The subscription follows the list after a short delay; 0.4 s is enough for it to be
    // recorded.
    platform::RunLoop::advance(0.4);
    auto service = EXMarketService::shared();
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    hub->beginAppearanceTransition(false, false);
    hub->endAppearanceTransition();
    EXPECT_TRUE(service->resumeTasks().empty());
    // The recorded cancelling message has to go together with the subscription it belongs to.
    EXPECT_TRUE(service->suspendTasks().empty());
}

TEST_F(MarketHubTest, BackgroundEndsTheSubscriptionsAndReturningRenewsTheShownList) {
    setDeviceList({});
    open();
    ASSERT_TRUE(shownZoneList());
    platform::RunLoop::advance(0.4);
    auto service = EXMarketService::shared();
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(platform::kApplicationWillResignActiveNotification);
    // Resigning active clears the record at once, with no run loop time in between.
    EXPECT_TRUE(service->resumeTasks().empty());
    center.post(platform::kApplicationDidBecomeActiveNotification);
    // Becoming active does not subscribe on the spot. The renewal waits for the same kind of delay
    // as a first showing, so it is there after another 0.4 s.
    EXPECT_TRUE(service->resumeTasks().empty());
    platform::RunLoop::advance(0.4);
    EXPECT_EQ(service->resumeTasks().size(), 1u);
}

TEST_F(MarketHubTest, GuideShowsOnceAndItsFlagKeepsItAway) {
    setDeviceList({"btcusdt"});
    open();
    auto anchor = platform::UIView::create({16, 200, 343, 56});
    window->addSubview(anchor);
    // The anchors travel as the notification's object, a shared map from a name to a view. One
    // entry gives the guide one item.
    auto anchors = std::make_shared<std::map<std::string, std::shared_ptr<platform::UIView>>>();
    (*anchors)["cell"] = anchor;
    platform::NotificationCenter::defaultCenter().post(AppNotification::bibiViewDidAppear, anchors);
    auto& guide = *EXPopGuidManger::shared();
    ASSERT_TRUE(guide.shownBubble());
    EXPECT_EQ(guide.guideItems.size(), 1u);
    guide.shownBubble()->click();
    platform::RunLoop::advance(1);
    // Closing the bubble stores the flag, so the second post finds it and shows nothing, although
    // its anchors are the same.
    EXPECT_EQ(EXAppCache::shared().string("appGuideMarketShow"), std::optional<std::string>("1"));

    platform::NotificationCenter::defaultCenter().post(AppNotification::bibiViewDidAppear, anchors);
    EXPECT_FALSE(guide.shownBubble());
}

}  // namespace

namespace {

class MarketHubContractsTest : public MarketHubTest {
protected:
    void SetUp() override {
        MarketHubTest::SetUp();
        EXAppConfigModel model;
        model.contractOpen = "1";
        // Applied before open(), so the hub is made with contracts already switched on.
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
};

TEST_F(MarketHubContractsTest, ThreeSegmentsAndTheEditButtonMovesToTheFavouritesPage) {
    setDeviceList({});
    open();
    EXPECT_EQ(hub->rowDatas,
              (std::vector<EXMarketSegmentType>{EXMarketSegmentType::customZone, EXMarketSegmentType::coExchange,
                                                EXMarketSegmentType::exchange}));
    // No favourites: the second segment, the contracts, and search opens their side.
    EXPECT_EQ(hub->currentIdx, 1);
    EXPECT_TRUE(hub->toContract);
    // The hub's own edit button is out of the view tree here, which leaves the bar the full 375 of
    // width.
    EXPECT_FALSE(hub->editBtn()->superview());
    EXPECT_EQ(hub->segmentedView()->frame().size.width, 375);
    hub->selectSegment(2);
    // The search target follows the selected segment: contracts set toContract, and spot clears it
    // again.
    EXPECT_FALSE(hub->toContract);
    hub->selectSegment(0);
    auto favourites = hub->favoritesContainer();
    ASSERT_TRUE(favourites);
    // Two tabs: contract favourites at index 0 and spot favourites at index 1.
    EXPECT_EQ(favourites->names.size(), 2u);
    ASSERT_TRUE(favourites->editBtn()->superview());
    // The contract favourites show first; none are kept on this device.
    EXPECT_TRUE(favourites->editBtn()->isHidden());
    // Null while the contract tab shows; a list appears here once the spot tab is selected.
    EXPECT_FALSE(favourites->shownList());

    favourites->selectTab(1);
    auto spot = favourites->shownList();
    ASSERT_TRUE(spot);
    // The device list is still empty, so there is nothing to edit on this tab either.
    EXPECT_TRUE(favourites->editBtn()->isHidden());
    // Recommendations taken: the page reports it and the button comes back.
    spot->remmondView()->clickBtn();
    EXPECT_FALSE(deviceList().empty());
    EXPECT_FALSE(favourites->editBtn()->isHidden());
}

}  // namespace
