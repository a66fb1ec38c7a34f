#include <gtest/gtest.h>

#include <memory>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/market/PairInfoEndpoints.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/market/LocalMarketExchange.hpp"
#include "tests/tradehall/shell/startup/ShellReset.hpp"
#include "tests/tradehall/stores/StoreTestSupport.hpp"
#include "tradehall/market/EXMarketReqVm.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/market/EXMarketsDataHandler.hpp"
#include "tradehall/market/EXMenuSelectionModel.hpp"
#include "tradehall/marketdetail/EXKlineDetailDealView.hpp"
#include "tradehall/marketdetail/EXKlineDetailDepthView.hpp"
#include "tradehall/marketdetail/EXKlineDetailExtraPages.hpp"
#include "tradehall/marketdetail/EXKlineDetailNewVC.hpp"
#include "tradehall/marketdetail/EXKlineFilterMenu.hpp"
#include "tradehall/marketdetail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/marketlist/HomePageTC.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/screens/NavController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/stores/EXAppCache.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::RunLoop;
using Phase = platform::UITouch::Phase;

namespace {

// A person using the program: the tab bar under a window, the markets tab,
// fingers on the screen, the local exchange behind.
class MarketDetailTouch : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("detailtouch");
        startuptest::resetShell();
        EXAppMarketManager::resetShared();
        platform::TouchDispatcher::reset();
        ASSERT_TRUE(exchange.start());
        EXNetworkDoctor::shared()->appApihost = exchange.server.httpUrl("/");
        auto stream = EXMarketService::shared();
        stream->setHost(
            std::make_shared<markettest::FixedMarketHost>(exchange.server.wsUrl(ExchangeSim::MarketStream::kPath)));
        stream->connectToMarketHost();
        ASSERT_TRUE(waitFor([&] { return stream->webSocket() && stream->webSocket()->isConnected(); }));
        // A returning person: the markets tab's first-visit guide was seen.
        EXAppCache::shared().setString("appGuideMarketShow", "1");
        EXAppMarketManager::shared()->fetchMarket();
        ASSERT_TRUE(waitFor([] { return !EXAppMarketManager::shared()->marketVm->marketList.empty(); }));
        openRoot();
    }
    void TearDown() override {
        window.reset();
        tabs.reset();
        RunLoop::advance(1);
        // The markets tab built its zones from this exchange's catalogue.
        EXMarketsDataHandler::replaceShared();
        EXMarketReqVm::resetShared();
        EXAppMarketManager::resetShared();
        startuptest::resetShell();
    }

    void openRoot() {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(AppDelegate::create(nullptr)->makeRootNavigation());
        window->makeKeyAndVisible();
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
        tabs = std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front());
        ASSERT_TRUE(tabs);
        tabs->tapTab(1);
        settle(1);
    }

    static bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); }
    void settle(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            RunLoop::advance(0.1);
            RunLoop::runUntil([] { return false; }, 0.01);
            window->layoutIfNeeded();
        }
    }

    void tap(const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), window.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        window->sendTouch(Phase::began, p);
        RunLoop::advance(0.05);
        window->sendTouch(Phase::ended, p);
        settle(0.6);
    }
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
        RunLoop::advance(0.3);
        window->sendTouch(Phase::ended, {from.x, from.y + dy});
    }

    // The markets row of this pair on screen.
    std::shared_ptr<HomePageTC> marketRow(const std::string& name) {
        std::shared_ptr<HomePageTC> found;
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

    std::shared_ptr<EXKlineDetailNewVC> openDetailFromMarkets() {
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
        EXPECT_TRUE(waitFor([&] { return host->kLineDatas.size() >= 300; }));
        settle(0.5);
        return detail;
    }

    std::size_t pairRecords() const {
        std::size_t n = 0;
        for (const auto& [key, record] : EXMarketService::shared()->recordItemMap())
            n += key.find("market_btcusdt_") == 0 ? 1 : 0;
        return n;
    }

    markettest::LocalMarketExchange exchange{11};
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
    for (int i = 0; i < 12 && host->kLineDatas.size() == 300; ++i) {
        drag(middle, 300);
        RunLoop::runUntil([&] { return host->kLineDatas.size() > 300; }, 0.5);
    }
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 600; }));
    EXPECT_GT(chart.rangeFrom, 0);

    // The live bar: back at the newest end the chart follows it.
    chart.reloadData(Swap::COChartViewScrollPosition::end, true);
    const auto lastId = host->kLineDatas.back().id();
    exchange.market->pushNow();
    ASSERT_TRUE(waitFor([&] {
        return host->kLineDatas.back().id() >= lastId && header->kline()->tickerHeader()->priceLabel->text() != "--";
    }));
    EXPECT_GE(chart.rangeTo, static_cast<int>(host->kLineDatas.size()) - 1);

    // The depth and deals pages move with the market.
    auto& page = *detail->detailNewView();
    auto depth = std::dynamic_pointer_cast<EXKlineDetailDepthView>(page.page(0));
    ASSERT_TRUE(depth);
    ASSERT_TRUE(waitFor([&] { return depth->depthDatas[0].asks != "--"; }));
    // Up the page until the tabs show above the footer.
    for (int i = 0; i < 4; ++i) {
        vdrag({300, 150}, -140);
        settle(0.5);
    }
    tap(*page.tabButtons().at(1));
    auto deals = std::dynamic_pointer_cast<EXKlineDetailDealView>(page.page(1));
    ASSERT_TRUE(deals);
    ASSERT_TRUE(waitFor([&] { return deals->tableViewRowDatas.size() == 20; }));
    const auto newest = deals->tableViewRowDatas.front().ts;
    exchange.market->pushNow();
    ASSERT_TRUE(waitFor([&] { return deals->tableViewRowDatas.front().ts != newest; }));
    EXPECT_EQ(deals->tableViewRowDatas.size(), 20u);
    for (int i = 0; i < 6; ++i) {
        vdrag({300, 150}, 300);
        settle(0.5);
    }

    // Another interval from the menu bar: a new history of that interval.
    auto& bar = *header->kline()->menuBar();
    std::shared_ptr<platform::UIButton> other;
    for (const auto& b : bar.menuScaleBtns)
        if (b != bar.depthMenu && !b->isSelected()) other = b;
    ASSERT_TRUE(other);
    const auto otherKey = bar.mainScales().at(static_cast<std::size_t>(other->tag()));
    settle(0.5);
    tap(*other);
    ASSERT_TRUE(waitFor([&] { return detail->viewModel()->wsService->kcandleType == otherKey; }));
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 300 && !host->isLoading; }));
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), otherKey);

    // The indicator menu: BOLL over the prices, KDJ below.
    tap(*bar.indexMenu);
    settle(0.5);
    const auto& menu = header->kline()->indexDrop();
    ASSERT_TRUE(menu->superview());
    tap(*menu->masterMenus.at(1));
    tap(*menu->assistantMenus.at(1));
    EXPECT_FALSE(chart.sections.at(0)->getSeries("BOLL")->hidden);
    EXPECT_FALSE(chart.sections.at(2)->hidden);

    // A restart: a new run of the screens shows the same choices.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(0.5);
    detail.reset();
    openRoot();
    auto again = openDetailFromMarkets();
    ASSERT_TRUE(again);
    const auto& againChart = *again->detailNewView()->pagingHeader()->kline()->klineView()->chartsView;
    EXPECT_FALSE(againChart.sections.at(0)->getSeries("BOLL")->hidden);
    EXPECT_TRUE(againChart.sections.at(0)->getSeries("MA")->hidden);
    EXPECT_FALSE(againChart.sections.at(2)->getSeries("KDJ")->hidden);
    EXPECT_EQ(again->viewModel()->wsService->kcandleType, otherKey);
    EXPECT_TRUE(again->detailNewView()->pagingHeader()->kline()->menuBar()->selectedBtn->isSelected());
}

TEST_F(MarketDetailTouch, ACoveredScreenLeavesTheStreamToTheTopOneAndResumesAllOnReturn) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitFor([&] { return pairRecords() >= 3; }));
    ASSERT_TRUE(detail->viewModel()->wsService->fetchDepthChartDataTimer);

    // Another screen over the detail: the pair's records and poll stop.
    auto cover = std::make_shared<BaseVC>();
    detail->navigationController()->pushViewController(cover, false);
    settle(0.5);
    EXPECT_EQ(pairRecords(), 0u);
    EXPECT_FALSE(detail->viewModel()->wsService->fetchDepthChartDataTimer);

    // A reconnection while covered: the covered screen subscribes nothing.
    exchange.market->dropConnections();
    ASSERT_TRUE(waitFor([&] {
        RunLoop::advance(1);
        auto socket = EXMarketService::shared()->webSocket();
        return socket && socket->isConnected();
    }));
    settle(1);
    EXPECT_EQ(pairRecords(), 0u);

    // Back on top: channels and the depth-chart poll come back.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(0.5);
    EXPECT_GE(pairRecords(), 3u);
    const auto& timer = detail->viewModel()->wsService->fetchDepthChartDataTimer;
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isValid());
}

TEST_F(MarketDetailTouch, TheFullScreenChartTurnsTheWindowAndHandsItsIntervalBack) {
    auto detail = openDetailFromMarkets();
    ASSERT_TRUE(detail);
    auto& header = *detail->detailNewView()->pagingHeader();
    auto& bar = *header.kline()->menuBar();
    tap(*bar.scaleBtn);
    settle(1);
    auto landscape = std::dynamic_pointer_cast<EXMarketDetailHolzontalVc>(Keelbase::AppService::topViewController());
    ASSERT_TRUE(landscape);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.width, 812);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.height, 375);
    auto host = landscape->klineView;
    ASSERT_TRUE(waitFor([&] { return host->kLineDatas.size() == 300; }));
    exchange.market->pushNow();
    ASSERT_TRUE(waitFor([&] { return landscape->topLeftHeader->priceLabel->text() != "--"; }));

    // Another interval from the strip, and the time line's first place.
    std::shared_ptr<EXKLineScaleView> pick;
    std::string pickedInterval;
    const auto scales = configuredKlineScales();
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
    EXPECT_EQ(Keelbase::AppService::topViewController(), detail);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.width, 375);
    EXPECT_EQ(platform::UIScreen::mainScreen().bounds().size.height, 812);
    EXPECT_EQ(detail->viewModel()->wsService->kcandleType, pickedInterval);
    EXPECT_EQ(header.lastScaleKey, pickedInterval);
    ASSERT_TRUE(waitFor([&] {
        return header.kline()->klineView()->kLineDatas.size() == 300 && !header.kline()->klineView()->isLoading;
    }));

    // Back to the tabs and on to another one.
    detail->navigationController()->popViewControllerAnimated(false);
    settle(1);
    tabs->tapTab(2);
    settle(1);
    tabs->tapTab(0);
    settle(1);
}

TEST_F(MarketDetailTouch, ALeveragedTokenShowsItsNetValueAndItsAdjustmentsPageByPage) {
    ExchangeSim::PairInfoEndpoints::install(exchange.server, *exchange.api);
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed("BTC3L/USDT");
    ASSERT_TRUE(named && *named);
    auto detail = EXKlineDetailNewVC::create(*named);
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
    nav->pushViewController(detail, false);
    settle(1);
    auto& page = *detail->detailNewView();
    ASSERT_EQ(page.titles.size(), 4u);
    EXPECT_TRUE(detail->viewModel()->isEtfTimerRunning());

    // The net value arrives now and again every 3 seconds.
    std::vector<EXETFNetValueModel> values;
    rx::DisposeBag bag;
    detail->viewModel()
        ->wsEventSubject
        .subscribe([&](const EXKlineSocketEvent& e) {
            if (const auto* v = std::get_if<EXKlineSocketEvents::KLineNetworth>(&e)) values.push_back(v->item.second);
        })
        .disposed(bag);
    ASSERT_TRUE(waitFor([&] { return detail->viewModel()->networth.has_value(); }));
    RunLoop::advance(3);
    ASSERT_TRUE(waitFor([&] { return !values.empty(); }));

    for (int i = 0; i < 4; ++i) {
        vdrag({300, 150}, -140);
        settle(0.5);
    }
    tap(*page.tabButtons().at(2));
    auto info = std::dynamic_pointer_cast<EXKlineDetailETFInfoView>(page.page(2));
    ASSERT_TRUE(info);
    EXPECT_NE(info->networthV->subtitleLabel->text(), "--");
    EXPECT_NE(info->networthV->subtitleLabel->text(), "");

    tap(*page.tabButtons().at(3));
    auto records = std::dynamic_pointer_cast<EXKlineDetailWarehouseRecordView>(page.page(3));
    ASSERT_TRUE(records);
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 20; }));
    EXPECT_EQ(records->page, 1);
    records->loadMore();
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 40; }));
    EXPECT_EQ(records->page, 2);
    records->loadMore();
    ASSERT_TRUE(waitFor([&] { return records->recordList.size() == 45; }));
    EXPECT_TRUE(records->noMoreData);

    // Another pair: no net value is asked for any more.
    detail->switchPair("BTC/USDT");
    EXPECT_FALSE(detail->viewModel()->isEtfTimerRunning());
}
