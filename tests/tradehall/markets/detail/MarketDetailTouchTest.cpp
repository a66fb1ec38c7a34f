/*
 * Runs the market detail screens the way a person would, with touches sent to a real window and a
 * local simulated exchange answering over HTTP and a market stream. The fixture starts the
 * exchange, points the app's shared services at it and opens the markets tab; the tests then tap
 * their way on and read the resulting views and subscriptions. Time moves only as far as the
 * helpers drive the run loop, so an action is followed by a wait or a settle before its effect is
 * checked. Shared services and stored choices outlive a window, and the restart check in the first
 * test relies on that.
 */
#include <gtest/gtest.h>

#include <memory>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/market/PairInfoEndpoints.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/marketdetail/EXSKlineShareView.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXPairDrawerPresenter.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/EXMarketsDataHandler.hpp"
#include "tradehall/markets/detail/EXCurrentLine.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/detail/EXKlineDetailWarehouseView.hpp"
#include "tradehall/markets/detail/EXKlineETFViews.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

using namespace Tradehall;
using platform::RunLoop;
using Phase = platform::UITouch::Phase;

namespace {

// A person using the program: the tab bar under a window, the markets tab,
// fingers on the screen, the local exchange behind.
class MarketDetailTouch : public ::testing::Test {
protected:
    // The order counts: a clean data folder before any shared object reads it, a running exchange
    // before its addresses are asked for, and the catalogue before the root screen is built.
    void SetUp() override {
        storetest::freshDataFolder("detailtouch");
        platform::TouchDispatcher::reset();
        ASSERT_TRUE(exchange.start());
        EXNetworkDoctor::shared()->appApihost = exchange.server().httpUrl("/");
        auto stream = EXMarketService::shared();
        // For the rest of this test's context.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>(exchange.marketStreamUrl()));
        // Comes after the host has been installed, since the host carries the address of this
        // exchange's stream.
        stream->connectToMarketHost();
        ASSERT_TRUE(waitFor([&] { return stream->webSocket() && stream->webSocket()->isConnected(); }));
        // A returning person: the markets tab's first-visit guide was seen.
        EXAppCache::shared().setString("appGuideMarketShow", "1");
        // The fetch returns before the reply is in, so the wait below is what guarantees a filled
        // list when the tabs are built.
        EXAppMarketManager::shared()->fetchMarket();
        ASSERT_TRUE(waitFor([] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }));
        openRoot();
    }
    // The screens go first and the run loop then gets a second to finish what they left behind,
    // all while the exchange, a member of the fixture, is still running.
    void TearDown() override {
        window.reset();
        tabs.reset();
        RunLoop::advance(1);
        // The markets tab built its zones from this exchange's catalogue.
    }

    // Serves the set-up and also a simulated restart: calling it again replaces window and tabs,
    // while the shared services and the stored choices stay as they are.
    void openRoot() {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        window->makeKeyAndVisible();
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
        tabs = std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front());
        ASSERT_TRUE(tabs);
        tabs->tapTab(1);
        settle(1);
    }

    static bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); }
    // Moves time in steps of 0.1 seconds, draining the run loop and laying out the window after
    // each, so timers, replies and layout can build on one another. The length is approximate: ten
    // additions of 0.1 stay just below 1, so settle(1) makes eleven rounds.
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            RunLoop::advance(0.1);
            RunLoop::runUntilQuiet(0.01);
            window->layoutIfNeeded();
        }
    }

    // Touches the centre of the view through the window, so hit testing decides who receives it. A
    // view that is covered, off screen or disabled does not get the tap. The view must be in the
    // current window for the conversion to mean anything.
    void tap(const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), window.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        window->sendTouch(Phase::began, p);
        RunLoop::advance(0.05);
        window->sendTouch(Phase::ended, p);
        // Long enough for callers to look at the outcome, such as a newly pushed screen, straight
        // after the tap.
        settle(0.6);
    }
    // A sideways drag in equal moves 16 ms apart: 300 points in 12 steps is 25 points a move. The
    // finger lifts without a rest, so the content may glide on afterwards.
    void drag(platform::CGPoint from, double dx, int steps = 12) {
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(0.016);
            window->sendTouch(Phase::moved, {from.x + dx * i / steps, from.y});
        }
        window->sendTouch(Phase::ended, {from.x + dx, from.y});
        RunLoop::advance(0.05);
    }

    void vdrag(platform::CGPoint from, double dy, int steps = 12) {
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= steps; ++i) {
            RunLoop::advance(0.016);
            window->sendTouch(Phase::moved, {from.x, from.y + dy * i / steps});
        }
        // The finger rests before it lifts, so the page stops where it was dragged and does not
        // glide on. The tests count on that when they repeat the same drag to reach a position.
        RunLoop::advance(0.3);
        window->sendTouch(Phase::ended, {from.x, from.y + dy});
    }

    // The markets row of this pair on screen.
    std::shared_ptr<HomePageTC> marketRow(const std::string& name) {
        std::shared_ptr<HomePageTC> found;
        // Goes through the whole tree depth first and keeps the first match. A row without an
        // entity is passed over.
        std::function<void(const platform::UIView&)> walk = [&](const platform::UIView& v) {
            for (const auto& sub : v.subviews()) {
                if (auto row = std::dynamic_pointer_cast<HomePageTC>(sub);
                    row && row->entity && row->entity->name == name && !found)
                    found = row;
                walk(*sub);
            }
        };
        walk(*window);
        return found;
    }

    // The shown label of that text, if any.
    std::shared_ptr<platform::UILabel> shownLabel(const std::string& text) {
        std::shared_ptr<platform::UILabel> found;
        std::function<void(const platform::UIView&)> walk = [&](const platform::UIView& v) {
            for (const auto& sub : v.subviews()) {
                // Skips the hidden view together with everything inside it, because the children
                // of a hidden view do not show either.
                if (sub->isHidden()) continue;
                if (auto label = std::dynamic_pointer_cast<platform::UILabel>(sub);
                    label && label->text() == text && !found)
                    found = label;
                walk(*sub);
            }
        };
        walk(*window);
        return found;
    }

    // Common way in for most tests: pick spot if needed, tap the BTC/USDT row and wait for the
    // chart's first page. It returns null if the row or the screen does not turn up, so callers
    // check the result before using it.
    std::shared_ptr<EXKlineDetailNewVC> openDetailFromMarkets() {
        // With the exchange's configuration in, the tab opens on its futures page: the person picks spot.
        if (auto spot = shownLabel(Keelbase::localized("mainTab_text_transaction")); spot && !marketRow("BTC/USDT")) {
            tap(*spot);
            settle(0.5);
        }
        // Laying out inside the condition lets rows for data that has just arrived enter the view
        // tree before the search.
        EXPECT_TRUE(waitFor([&] {
            window->layoutIfNeeded();
            return marketRow("BTC/USDT") != nullptr;
        }));
        auto row = marketRow("BTC/USDT");
        if (!row) return nullptr;
        tap(*row);
        auto detail = std::dynamic_pointer_cast<EXKlineDetailNewVC>(Keelbase::AppService::topViewController());
        EXPECT_TRUE(detail);
        if (!detail) return nullptr;
        auto host = detail->detailNewView()->pagingHeader()->kline()->klineView();
        // At least 300 bars, the size of one history page, so that tests start with a filled
        // chart.
        EXPECT_TRUE(waitFor([&] { return host->kLineDatas.size() >= 300; }));
        settle(0.5);
        return detail;
    }

    // Counts the subscriptions recorded for BTC/USDT by the prefix of their channel names. The
    // closing underscore in the prefix keeps out symbols that merely begin the same way.
    std::size_t pairRecords() const {
        std::size_t n = 0;
        for (const auto& [key, record] : EXMarketService::shared()->recordItemMap())
            n += key.find("market_btcusdt_") == 0 ? 1 : 0;
        return n;
    }

    // Declared before window and tabs, so it is destroyed after them. The tests decide when prices
    // move by calling pushNow.
    ExchangeSim::Exchange exchange{markettest::stillExchange(11)};
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<TabbarController> tabs;
};

}  // namespace

TEST_F(MarketDetailTouch, OpensFromTheMarketsListPagesBackFollowsTheMarketAndKeepsChoices) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    const auto& header = detail->detailNewView()->pagingHeader();
    auto host = header->kline()->klineView();
    auto& chart = *host->chartsView;
    ASSERT_EQ(host->kLineDatas.size(), 300u);
    EXPECT_FALSE(host->progressHud);

    // A drag to the oldest candle fetches the page before it, keeping the view.
    const auto chartFrame = chart.convertRectToView(chart.bounds(), window.get());
    const platform::CGPoint middle{chartFrame.origin.x + chartFrame.size.width / 2,
                                   chartFrame.origin.y + chartFrame.size.height / 3};
    // Dragging to the right brings older bars in. The number of drags needed depends on the glide,
    // so it tries up to twelve times and stops once the history has grown.
    for (int i = 0; i < 12 && host->kLineDatas.size() == 300; ++i) {
        drag(middle, 300);
        RunLoop::runFor(0.5, [&] { return host->kLineDatas.size() > 300; });
    }
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 600; }));
    // The 300 older bars go in front of the ones already loaded, so the range has to move along by
    // as many. Had it kept its indices, the view would have jumped back in time.
    EXPECT_GT(chart.rangeFrom, 0);

    // Away from the newest bars the price marker shows; a tap on it brings them back.
    const auto& marker = chart.nowLineView();
    ASSERT_TRUE(std::dynamic_pointer_cast<EXCurrentLine>(marker));
    exchange.market().pushNow();
    ASSERT_TRUE(waitFor([&] { return !marker->isHidden(); }));
    // Let the drag's glide end first.
    settle(3);
    tap(*marker->actionButton());
    // For an exclusive end, equal to the size means that the newest bar is in view.
    EXPECT_EQ(chart.rangeTo, static_cast<int>(host->kLineDatas.size()));
    EXPECT_TRUE(marker->isHidden());

    // The live bar: back at the newest end the chart follows it.
    const auto lastId = host->kLineDatas.back().id();
    exchange.market().pushNow();
    // The push may update the last bar or start a new one, so the id may stay the same or grow.
    ASSERT_TRUE(waitFor([&] {
        return host->kLineDatas.back().id() >= lastId && header->kline()->tickerHeader()->priceLabel->text() != "--";
    }));
    // One bar of slack, in case a new bar has just been appended and the range has not caught up.
    EXPECT_GE(chart.rangeTo, static_cast<int>(host->kLineDatas.size()) - 1);

    // The depth and deals pages move with the market.
    auto& page = *detail->detailNewView();
    auto depth = std::dynamic_pointer_cast<EXKlineDetailDepthView>(page.page(0));
    ASSERT_TRUE(depth);
    // Dashes stand in the first row until the order book has arrived.
    ASSERT_TRUE(waitFor([&] { return depth->depthDatas[0].asks != "--"; }));
    // Up the page until the tabs show above the footer.
    for (int i = 0; i < 4; ++i) {
        vdrag({300, 150}, -140);
        settle(0.5);
    }
    tap(*page.tabItem(1));
    auto deals = std::dynamic_pointer_cast<EXKlineDetailDealView>(page.page(1));
    ASSERT_TRUE(deals);
    ASSERT_TRUE(waitFor([&] { return deals->tableViewRowDatas.size() == 20; }));
    const auto newest = deals->tableViewRowDatas.front().ts;
    exchange.market().pushNow();
    // A new timestamp in front proves that fresh deals go in at the top; the size check after it
    // proves that old ones drop off the end.
    ASSERT_TRUE(waitFor([&] { return deals->tableViewRowDatas.front().ts != newest; }));
    EXPECT_EQ(deals->tableViewRowDatas.size(), 20u);
    // A sideways swipe over the pages goes back to the book.
    const auto pager = page.listContainer()->convertRectToView(page.listContainer()->bounds(), window.get());
    // The height is held between 150 and 600 so that the finger lands on the screen wherever the
    // page has scrolled to. From x = 40 the swipe ends at 320, still inside a width of 375.
    drag({40, std::clamp(pager.origin.y + 80, 150.0, 600.0)}, 280);
    settle(1);
    // The pager and the tab strip keep an index each, and a swipe has to move both.
    EXPECT_EQ(page.selectedIndex, 0);
    EXPECT_EQ(page.segmentedView()->selectedIndex(), 0);
    // Down the page and on past its top: the pull loads the chart's history afresh.
    ASSERT_GE(host->kLineDatas.size(), 600u);
    // Up to 1800 points down against the 560 dragged up before, so the surplus pulls past the top
    // and sets off the refresh.
    for (int i = 0; i < 6; ++i) {
        vdrag({300, 150}, 300);
        settle(0.5);
    }
    // A shrinking count shows that the history was replaced and not added to.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return host->kLineDatas.size() < 600;
    }));
    settle(1);
    EXPECT_FALSE(refresh::header(*page.mainTable())->isRefreshing());

    // Another interval from the menu bar: a new history of that interval.
    auto& bar = *header->kline()->menuBar();
    // Ends up with the last unselected interval button, leaving out the depth button, which is no
    // interval. Its tag is the index into the bar's interval keys.
    std::shared_ptr<platform::UIButton> other;
    for (const auto& b : bar.menuScaleBtns)
        if (b != bar.depthMenu && !b->isSelected()) other = b;
    ASSERT_TRUE(other);
    const auto otherKey = bar.mainScales().at(static_cast<std::size_t>(other->tag()));
    settle(0.5);
    tap(*other);
    ASSERT_TRUE(waitFor([&] { return detail->viewModel()->wsService->kcandleType == otherKey; }));
    // The count alone proves little, since the reloaded history may hold 300 bars already; the
    // loading flag tells that the new interval's page is in.
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 300 && !host->isLoading; }));
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), otherKey);

    // The indicator menu: BOLL over the prices, KDJ below.
    tap(*bar.indexMenu);
    settle(0.5);
    const auto& menu = header->kline()->indexDrop();
    ASSERT_TRUE(menu->superview());
    // Index 1 is BOLL in the upper row and KDJ in the lower one.
    tap(*menu->masterMenus.at(1));
    tap(*menu->assistantMenus.at(1));
    EXPECT_FALSE(chart.sections.at(0)->getSeries("BOLL")->hidden);
    EXPECT_FALSE(chart.sections.at(2)->hidden);

    // A restart: a new run of the screens shows the same choices.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(0.5);
    // Lets go of the test's own hold on the old screen before a new root is built. References
    // taken from it above, such as header and page, must not be used from here on.
    detail.reset();
    openRoot();
    auto again = openDetailFromMarkets();
    ASSERT_TRUE(again);
    const auto& againChart = *again->detailNewView()->pagingHeader()->kline()->klineView()->chartsView;
    EXPECT_FALSE(againChart.sections.at(0)->getSeries("BOLL")->hidden);
    // The prices carry one overlay at a time, so a restored BOLL means that MA is hidden.
    EXPECT_TRUE(againChart.sections.at(0)->getSeries("MA")->hidden);
    EXPECT_FALSE(againChart.sections.at(2)->getSeries("KDJ")->hidden);
    EXPECT_EQ(again->viewModel()->wsService->kcandleType, otherKey);
    EXPECT_TRUE(again->detailNewView()->pagingHeader()->kline()->menuBar()->selectedBtn->isSelected());
}

// Subscriptions belong to the screen on top. The test covers the detail, breaks the connection
// while it is covered and uncovers it again, counting the pair's records at each stage.
TEST_F(MarketDetailTouch, ACoveredScreenLeavesTheStreamToTheTopOneAndResumesAllOnReturn) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    // The starting state must be proven first, or the zero counts below would also hold for a
    // screen that never subscribed.
    ASSERT_TRUE(waitFor([&] { return pairRecords() >= 3; }));
    ASSERT_TRUE(detail->viewModel()->wsService->fetchDepthChartDataTimer);

    // Another screen over the detail: the pair's records and poll stop.
    auto cover = std::make_shared<BaseVC>();
    detail->navigationController()->pushViewController(cover, false);
    settle(0.5);
    EXPECT_EQ(pairRecords(), 0u);
    EXPECT_FALSE(detail->viewModel()->wsService->fetchDepthChartDataTimer);

    // A reconnection while covered: the covered screen subscribes nothing.
    exchange.market().dropConnections();
    // Reconnecting takes time to come round, so each look at the socket moves the clock on by a
    // second. The socket is fetched anew because a reconnection may replace it.
    ASSERT_TRUE(waitFor([&] {
        RunLoop::advance(1);
        auto socket = EXMarketService::shared()->webSocket();
        return socket && socket->isConnected();
    }));
    // Gives a mistaken subscription time to appear; checking at once could pass too early.
    settle(1);
    EXPECT_EQ(pairRecords(), 0u);

    // Back on top: channels and the depth-chart poll come back.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(0.5);
    EXPECT_GE(pairRecords(), 3u);
    const auto& timer = detail->viewModel()->wsService->fetchDepthChartDataTimer;
    ASSERT_TRUE(timer);
    // An invalidated timer can still be held, so being present is not enough.
    EXPECT_TRUE(timer->isValid());
}

// The chosen interval lives in the stored setting, the landscape screen and the portrait screen.
// This test changes it in landscape and expects the portrait side to agree after closing.
TEST_F(MarketDetailTouch, TheFullScreenChartTurnsTheWindowAndHandsItsIntervalBack) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    auto& header = *detail->detailNewView()->pagingHeader();
    auto& bar = *header.kline()->menuBar();
    tap(*bar.scaleBtn);
    settle(1);
    auto landscape = std::dynamic_pointer_cast<EXMarketDetailHolzontalVc>(Keelbase::AppService::topViewController());
    ASSERT_TRUE(landscape);
    // Width and height have changed places compared with the upright 375 by 812.
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.width, 812);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.height, 375);
    auto host = landscape->klineView;
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 300; }));
    exchange.market().pushNow();
    ASSERT_TRUE(waitFor([&] { return landscape->topLeftHeader->priceLabel->text() != "--"; }));

    // Another interval from the strip, and the time line's first place.
    std::shared_ptr<EXKLineScaleView> pick;
    std::string pickedInterval;
    const auto scales = configuredKlineScales();
    // Strip items and configured intervals run in parallel, so one index serves both. Entry 0, the
    // time line, is skipped, and so is the current interval, because choosing it again would
    // change nothing to check.
    for (std::size_t i = 1; i < landscape->indexFooterView->items.size(); ++i) {
        if (scales[i] != EXMenuSelectionModel::currentKlineScale() && scales[i] != "1min") {
            pick = landscape->indexFooterView->items[i];
            pickedInterval = scales[i];
            break;
        }
    }
    ASSERT_TRUE(pick);
    tap(*pick->bgBtn);
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), pickedInterval);
    ASSERT_TRUE(waitFor([&] { return landscape->wsService->kcandleType == pickedInterval; }));
    EXPECT_TRUE(pick->scaleBtn->isSelected());

    // Closing turns the window back and the portrait chart takes the interval.
    tap(*landscape->closeBtn);
    settle(1);
    // The very same detail screen comes back to the top, not a new one built for the return.
    EXPECT_EQ(Keelbase::AppService::topViewController(), detail);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.width, 375);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.height, 812);
    EXPECT_EQ(detail->viewModel()->wsService->kcandleType, pickedInterval);
    // The header remembers the interval on its own account and has to move together with the
    // stream service.
    EXPECT_EQ(header.lastScaleKey, pickedInterval);
    ASSERT_TRUE(waitFor([&] {
        return header.kline()->klineView()->kLineDatas.size() == 300 && !header.kline()->klineView()->isLoading;
    }));

    // Back to the tabs and on to another one.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(1);
    // No expectation follows: the walk through other tabs shows that they still open after the
    // window has turned twice and the detail has gone.
    tabs->tapTab(2);
    settle(1);
    tabs->tapTab(0);
    settle(1);
}

// Follows a leveraged token through its two additional tabs. The net value comes by a repeating
// poll, so the test listens to the events and compares the views with what was actually delivered.
TEST_F(MarketDetailTouch, ALeveragedTokenShowsItsNetValueAndItsAdjustmentsPageByPage) {
    // The pair itself, not a pointer into the list: the root's own market fetch may land later and
    // build the list anew.
    const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed("BTC3L/USDT");
    // The lookup gives a pointer to a shared pointer, so both have to be tested before use.
    ASSERT_TRUE(found && *found);
    const CoinMapPtr named = *found;
    auto detail = EXKlineDetailNewVC::create(named);
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
    nav->pushViewController(detail, false);
    settle(1);
    auto& page = *detail->detailNewView();
    // Depth and deals come first, as for a plain pair, followed by the token's information at 2
    // and its rebalancing at 3.
    ASSERT_EQ(page.titles.size(), 4u);
    EXPECT_TRUE(detail->viewModel()->isEtfTimerRunning());

    // The net value arrives now and again every 3 seconds.
    std::vector<EXETFNetValueModel> values;
    // Declared after the list it feeds, so it is destroyed first and the subscription ends before
    // the list goes away.
    rx::DisposeBag bag;
    detail->viewModel()
        ->wsEventSubject
        .subscribe([&](const EXKlineSocketEvent& e) {
            // The subject carries several kinds of event; the others are ignored.
            if (const auto* v = std::get_if<EXKlineSocketEvents::KLineNetworth>(&e)) values.push_back(v->item.second);
        })
        .disposed(bag);
    // The first value may arrive before the subscription exists, so the stored one is awaited here
    // and the clock is then moved on by one interval to catch an event.
    ASSERT_TRUE(waitFor([&] { return detail->viewModel()->networth.has_value(); }));
    RunLoop::advance(3);
    ASSERT_TRUE(waitFor([&] { return !values.empty(); }));

    for (int i = 0; i < 4; ++i) {
        vdrag({300, 150}, -140);
        settle(0.5);
    }
    tap(*page.tabItem(2));
    auto info = std::dynamic_pointer_cast<EXKlineDetailETFInfoView>(page.page(2));
    ASSERT_TRUE(info);
    auto infoCell = std::dynamic_pointer_cast<TransactionETFInfoCell>(info->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(infoCell);
    // Compared with the last value received, because the simulated figures are not fixed here.
    EXPECT_EQ(infoCell->networthV->subtitleLabel->text(), values.back().price);
    EXPECT_NE(infoCell->networthV->subtitleLabel->text(), "--");
    EXPECT_EQ(infoCell->titleLabel->text(), TransactionETFInfoCell::etfTitle(*named));
    EXPECT_FALSE(infoCell->introLabel->text().empty());

    // The rebalancing tab opens on its rules; the leverage shows from the next net value.
    tap(*page.tabItem(3));
    auto rebalancing = std::dynamic_pointer_cast<EXKlineDetailWarehouseView>(page.page(3));
    ASSERT_TRUE(rebalancing);
    EXPECT_EQ(rebalancing->selectedList(), 0);
    auto rules = std::dynamic_pointer_cast<EXKlineDetailWarehouseRuleView>(rebalancing->list(0));
    ASSERT_TRUE(rules);
    auto ruleCell =
        std::dynamic_pointer_cast<EXKlineWarehouseRuleCell>(rules->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(ruleCell);
    const auto current = Keelbase::localized("market_tab_etf_leverage_current");
    // Emptied so that the wait below needs a value delivered after the rule cell was built. An
    // older one would satisfy it without ever having reached the cell.
    values.clear();
    RunLoop::advance(3);
    ASSERT_TRUE(waitFor([&] { return !values.empty(); }));
    EXPECT_EQ(ruleCell->networthV->valueLabel->text(), current + ": " + values.back().realLeverValue);

    // Its second sub-tab lists the adjustments, a page at a time.
    tap(*rebalancing->segmentedView()->cells().at(1));
    EXPECT_EQ(rebalancing->selectedList(), 1);
    auto records = std::dynamic_pointer_cast<EXKlineDetailWarehouseRecordView>(rebalancing->list(1));
    ASSERT_TRUE(records);
    // The 45 adjustments arrive as pages of 20, 20 and 5, and the short last page is what marks
    // the end.
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 20; }));
    EXPECT_EQ(records->page, 1);
    settle(0.5);
    // Four rows of 48 points for each of 20 records make 3840, so the page must have grown to hold
    // the whole list.
    EXPECT_GE(page.mainTable()->contentSize().height, 20 * 4 * 48.0);
    records->loadMore();
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 40; }));
    EXPECT_EQ(records->page, 2);
    records->loadMore();
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 45; }));
    EXPECT_TRUE(records->noMoreData);

    // Another pair: no net value is asked for any more.
    detail->switchPair("BTC/USDT");
    // The poll belongs to leveraged tokens, so switching to a plain pair has to stop it.
    EXPECT_FALSE(detail->viewModel()->isEtfTimerRunning());
}

// Opens the drawer three times: to pick another pair, to pick the pair already shown and to close
// without a pick. After each, the drawer's subscriptions or the screen's state must show that it
// let go properly.
TEST_F(MarketDetailTouch, ThePairTitleOpensTheDrawerAndThePickedPairTakesOverTheScreen) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    const auto& header = detail->detailNewView()->pagingHeader();
    auto host = header->kline()->klineView();
    EXPECT_EQ(detail->customNaviItem->titleLabel->text(), "BTC/USDT");

    tap(*detail->customNaviItem);
    ASSERT_TRUE(detail->drawerHub());
    auto drawer = detail->drawerHub()->drawer(HubNavType::trade);
    ASSERT_TRUE(drawer);
    // While the drawer is open the screen beneath takes no touches; the checks after closing make
    // sure that this is undone.
    EXPECT_FALSE(detail->view()->isUserInteractionEnabled());
    ASSERT_TRUE(waitFor([&] { return !drawer->subscribedChannels().empty(); }));
    drawer->drawerTable()->layoutIfNeeded();
    // Finds the first row with a different pair; -1 stands for none and ends the test at the check
    // below.
    int pick = -1;
    for (std::size_t i = 0; i < drawer->rowDatas.size() && pick < 0; ++i)
        if (drawer->rowDatas[i]->name != "BTC/USDT") pick = static_cast<int>(i);
    ASSERT_GE(pick, 0);
    // Copied, since the drawer's rows may change once it closes.
    const std::string wanted = drawer->rowDatas[static_cast<std::size_t>(pick)]->name;
    auto cell = drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(pick, 0));
    ASSERT_TRUE(cell);
    tap(*cell);
    settle(0.5);

    // The whole screen moves to the picked pair; the drawer's batch has ended.
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(wanted);
    ASSERT_TRUE(named && *named);
    const std::string symbol = (*named)->symbol;
    ASSERT_TRUE(detail->viewModel()->entity);
    EXPECT_EQ(detail->viewModel()->entity->name, wanted);
    // The title shows the pair's display name, which need not be the same text as its name in the
    // list.
    EXPECT_EQ(detail->customNaviItem->titleLabel->text(), EXKlineDetailNewVC::pairDisplayName(**named));
    EXPECT_TRUE(detail->view()->isUserInteractionEnabled());
    EXPECT_TRUE(drawer->subscribedChannels().empty());
    EXPECT_EQ(header->kline()->coinEntity.name, wanted);
    EXPECT_EQ(detail->viewModel()->wsService->entity.symbol, symbol);
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 300 && !host->isLoading; }));
    // The new pair's channels must be recorded, at least three of them, and the old pair's count
    // must be zero afterwards, so the switch leaves no double subscription.
    ASSERT_TRUE(waitFor([&] {
        std::size_t mine = 0;
        for (const auto& [key, record] : EXMarketService::shared()->recordItemMap())
            mine += key.find("market_" + symbol + "_") == 0 ? 1 : 0;
        return mine >= 3;
    }));
    EXPECT_EQ(pairRecords(), 0u);

    // The panes fill from the new pair's feed.
    auto& page = *detail->detailNewView();
    auto depth = std::dynamic_pointer_cast<EXKlineDetailDepthView>(page.page(0));
    ASSERT_TRUE(depth);
    ASSERT_TRUE(waitFor([&] { return depth->depthDatas[0].asks != "--"; }));
    exchange.market().pushNow();
    ASSERT_TRUE(waitFor([&] { return header->kline()->tickerHeader()->priceLabel->text() != "--"; }));

    // Picking the shown pair again closes the drawer and changes nothing.
    tap(*detail->customNaviItem);
    drawer->drawerTable()->layoutIfNeeded();
    int same = -1;
    for (std::size_t i = 0; i < drawer->rowDatas.size() && same < 0; ++i)
        if (drawer->rowDatas[i]->name == wanted) same = static_cast<int>(i);
    ASSERT_GE(same, 0);
    // Holding the service keeps its address from being reused, so the comparison below truly tells
    // whether it was replaced.
    const auto kept = detail->viewModel()->wsService;
    tap(*drawer->drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(same, 0)));
    settle(0.5);
    EXPECT_EQ(detail->viewModel()->wsService, kept);
    EXPECT_EQ(detail->viewModel()->entity->name, wanted);
    EXPECT_TRUE(detail->view()->isUserInteractionEnabled());

    // Closed without a pick: its batch ends and the screen takes touches again.
    tap(*detail->customNaviItem);
    ASSERT_TRUE(waitFor([&] { return !drawer->subscribedChannels().empty(); }));
    EXPECT_FALSE(detail->view()->isUserInteractionEnabled());
    // Closes through the hub itself, with no row picked, which has to release the channels and the
    // screen just as a pick does.
    detail->drawerHub()->close();
    settle(0.5);
    EXPECT_TRUE(drawer->subscribedChannels().empty());
    EXPECT_TRUE(detail->view()->isUserInteractionEnabled());
    EXPECT_EQ(detail->viewModel()->entity->name, wanted);
}

TEST_F(MarketDetailTouch, TheShareButtonLaysThePictureOnACardAndHandsItToTheShareSheet) {
    platform::DeviceStandIns::reset();
    // The person picks an activity as soon as the sheet is up.
    platform::DeviceStandIns::shared().shareAnswer = platform::DeviceStandIns::ShareAnswer{"copyToPasteboard"};
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->sharebtn);
    tap(*detail->sharebtn);
    std::shared_ptr<Swap::EXSKlineShareView> card;
    // The card is looked for among the direct subviews of the detail's view, where it must be
    // found before the sheet closes it again.
    for (const auto& sub : detail->view()->subviews())
        if (auto found = std::dynamic_pointer_cast<Swap::EXSKlineShareView>(sub)) card = found;
    ASSERT_TRUE(card);
    // The card shows the screen's picture, taken before the card covered it.
    ASSERT_TRUE(card->contentView->image());
    EXPECT_DOUBLE_EQ(card->contentView->image()->size().width, platform::UIScreen::mainScreen().bounds().size.width);
    settle(1.5);
    // One share with one image: the tap must not hand the picture over twice.
    ASSERT_EQ(platform::DeviceStandIns::shared().shares.size(), 1u);
    EXPECT_EQ(platform::DeviceStandIns::shared().shares.front().images.size(), 1u);
    settle(1);
    // Once the sheet has been answered the card takes itself off the screen; the test's pointer
    // keeps the object alive for this check.
    EXPECT_FALSE(card->superview());
    platform::DeviceStandIns::reset();
}
