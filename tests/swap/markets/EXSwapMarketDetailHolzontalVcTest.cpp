/*
 * Opens the landscape contract chart on a navigation stack and checks what it subscribes to, draws
 * and stores. No server answers: the screen's requests show up as records in the shared socket
 * manager, and the tests feed compressed pages into that manager's frame handler, from where they
 * reach the chart. Stored settings such as the interval and the history marks are read on opening,
 * so a test writes them before it calls open. After a tap, an event or a page the run loop is
 * advanced where the effect arrives later.
 */
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"

#include <gtest/gtest.h>

#include <string>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/marketdetail/EXCOHorizontalMenus.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;
using platform::UserDefaults;

// The id of the first bar, in seconds. It is a multiple of 900, so it lies on a fifteen-minute
// boundary and the bars counted from it do too.
constexpr std::int64_t kHolzontalFirst = 1'700'000'100;

// Builds a reply of count bars in rising order, 900 seconds apart. With a count of 3 the ids are
// firstId, firstId + 900 and firstId + 1800. The channel and cb_id together must match a request
// the screen has made.
std::string holzontalPage(const std::string& channel, std::int64_t firstId, int count, const std::string& cbid) {
    std::string bars;
    for (int i = 0; i < count; ++i) {
        if (i) bars += ',';
        bars += R"({"id":)" + std::to_string(firstId + i * 900) + R"(,"open":"1","close":"2","high":"3","low":"0.5"})";
    }
    return R"({"channel":")" + channel + R"(","cb_id":")" + cbid + R"(","data":[)" + bars + "]}";
}

// The landscape chart of contract 1 pushed over a portrait screen, its
// stream client holding the records of a socket that never connects.
class ContractLandscapeTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        EXContractsModel contract;
        contract.instrument_id = 1;
        contract.symbol = "E-BTC-USDT";
        contract.subSymbol = "e_btcusdt";
        // The subSymbol e_btcusdt is the part that turns up in the channel names and the cb_id
        // texts below.
        EXSwapPublicInfo::shared().setSwapInfo({contract});
        EXSwapSocketManager::shared()->connectServer("ws://placeholder.invalid/contract-ws");
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
    }
    // The screen's fields, the subscription and the landscape lock are all in place before the
    // push, so that the screen loads with them. The push is not animated, and the half second
    // after it lets the deferred opening work run.
    std::shared_ptr<EXSwapMarketDetailHolzontalVc> open() {
        auto screen = EXSwapMarketDetailHolzontalVc::create();
        screen->accountType = EXSKLineAccountType::contract;
        screen->coinMapEntity.name = "BTC-USDT";
        screen->coinMapEntity.price = "1";
        screen->itemModel = EXSwapItemModel{1, "E-BTC-USDT"};
        screen->menuPublish.subscribe([this](const EXCOMenuSelectionModel&) { ++handedBack; }).disposed(bag);
        UIDeviceManger::shared().setBlockRotation(platform::UIInterfaceOrientationMaskLandscapeRight);
        nav->pushViewController(screen, false);
        RunLoop::advance(0.5);
        return screen;
    }
    // A key is the channel, then #req#, then the cb_id. The first page uses Kline followed by
    // e_btcusdt, older pages KlinePrePage followed by e_btcusdt.
    static bool recorded(const std::string& key) {
        return EXSwapSocketManager::shared()->recordItemMap().contains(key);
    }
    // Hands the page over as a gzip frame directly, so unpacking and dispatch run as they would
    // for a frame from a socket.
    static void route(const std::string& json) {
        EXSwapSocketManager::shared()->handleBinaryFrame(platform::Compression::gzip(json));
    }
    // A series that is not in the section counts as hidden, so only a false result proves that it
    // exists. A section that does not exist throws from at.
    static bool seriesHidden(const EXCOKLineView& view, const std::string& key, std::size_t section) {
        for (const auto& series : view.chartsView->sections.at(section)->series)
            if (series->key == key) return series->hidden;
        return true;
    }
    std::shared_ptr<platform::UINavigationController> nav;
    int handedBack = 0;
    rx::DisposeBag bag;
};

TEST_F(ContractLandscapeTest, NothingStoredOpensOnFifteenMinuteCandlesWithMAAndNoLowerPane) {
    auto screen = open();
    ASSERT_EQ(nav->topViewController(), screen);
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_15min#req#Klinee_btcusdt"));
    const auto items = screen->indexFooterView->items();
    ASSERT_EQ(items.size(), 10u);
    // The footer's items stand for intervals by position: 3 is fifteen minutes here, and the next
    // test uses 0 for the line and 7 for one day.
    EXPECT_TRUE(items[3]->scaleBtn->isSelected());
    EXPECT_EQ(screen->mainMenu->currentType, EXSMasterAlgorithmType::MA);
    EXPECT_EQ(screen->assistantMenu->currentType, EXSAssistantAlgorithmType::Hides);
    EXPECT_FALSE(seriesHidden(*screen->klineView, "Candle", 0));
    EXPECT_TRUE(seriesHidden(*screen->klineView, "Timeline", 0));
    EXPECT_FALSE(seriesHidden(*screen->klineView, "MA", 0));
    EXPECT_TRUE(screen->klineView->chartsView->sections.at(2)->hidden);
    // The window turned: the chart lies across the long side.
    window->layoutIfNeeded();
    EXPECT_GT(screen->klineView->frame().width(), screen->klineView->frame().height());
}

TEST_F(ContractLandscapeTest, OnlyAnotherIntervalIsStoredAndResubscribed) {
    // The stored choice Line is no interval of its own on the wire: it subscribes to the 1min
    // channel and draws the Timeline series instead of candles.
    UserDefaults::standard().setString(kExKlineScaleKey, "Line");
    auto screen = open();
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_1min#req#Klinee_btcusdt"));
    EXPECT_FALSE(seriesHidden(*screen->klineView, "Timeline", 0));
    // The loading mark is cleared by hand so that it can serve as the sign of a reload: it must
    // stay off after the tap on the shown interval and come on after the tap on another.
    screen->klineView->hideLoading();

    auto items = screen->indexFooterView->items();
    items[0]->scaleBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_FALSE(screen->klineView->isLoading) << "the shown interval reloaded";

    items[7]->scaleBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(UserDefaults::standard().string(kExKlineScaleKey), std::optional<std::string>("1day"));
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_1day#req#Klinee_btcusdt"));
    EXPECT_TRUE(screen->klineView->isLoading);
    EXPECT_TRUE(seriesHidden(*screen->klineView, "Timeline", 0));
}

TEST_F(ContractLandscapeTest, ThePageEndStopsOlderPagesAndOnlyItsOwnChartAsks) {
    auto screen = open();
    route(holzontalPage("market_e_btcusdt_kline_15min", kHolzontalFirst, 300, "Klinee_btcusdt"));
    ASSERT_EQ(screen->klineView->kLineDatas.size(), 300u);

    // Another chart reaching its start asks nothing here.
    auto other = EXCOKLineView::create(nullptr);
    // The event goes out on a shared bus and carries the chart that sent it; the screen has to
    // compare that with its own chart before it asks for a page.
    eventbus::EventBus::shared().post(kContractOnKlinePrePageTrigger, EXCOKlinePrePageEvent{other.get()});
    RunLoop::advance(0.1);
    EXPECT_FALSE(recorded("market_e_btcusdt_kline_15min#req#KlinePrePagee_btcusdt"));

    screen->klineView->kLinePrePage();
    RunLoop::advance(0.1);
    ASSERT_TRUE(recorded("market_e_btcusdt_kline_15min#req#KlinePrePagee_btcusdt"));
    // The last page held 120 bars: the window moves by those, not by a full page.
    auto& chart = *screen->klineView->chartsView;
    // Read before the older page arrives, because putting bars in front shifts every index. Moving
    // the range by the same 120 keeps the same bars in view.
    const int from = chart.rangeFrom;
    // These bars end exactly one step before the first page: the last id is kHolzontalFirst - 900,
    // so the lists join without a gap or a repeat and 300 becomes 420.
    route(holzontalPage("market_e_btcusdt_kline_15min", kHolzontalFirst - 120 * 900, 120, "KlinePrePagee_btcusdt"));
    ASSERT_EQ(screen->klineView->kLineDatas.size(), 420u);
    EXPECT_EQ(chart.rangeFrom, from + 120);
    EXPECT_TRUE(screen->hasLoadedAllKline);

    // Taken again from the first page: no page request is left from before.
    screen->wsService->renewFeed();
    // Called directly, without the chart's trigger, so that the end-of-history flag alone has to
    // hold the request back.
    screen->handleKlinePrePage();
    EXPECT_FALSE(recorded("market_e_btcusdt_kline_15min#req#KlinePrePagee_btcusdt")) << "a page past the start";
}

TEST_F(ContractLandscapeTest, ClosingHandsTheChoiceBackOnceAndTurnsBackToPortrait) {
    auto screen = open();
    screen->closeBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(0.5);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(UIDeviceManger::shared().blockRotation(), platform::UIInterfaceOrientationMaskPortrait);
    EXPECT_NE(nav->topViewController(), screen);
    EXPECT_FALSE(recorded("market_e_btcusdt_kline_15min#req#Klinee_btcusdt")) << "the streams outlived the screen";
}

TEST_F(ContractLandscapeTest, MarksComeOncePerBarAndNeverLandOnAReplacedList) {
    UserDefaults::standard().setBool(kSwapKlineHistoryShowKey, true);
    auto screen = open();
    EXContractOrderModel order;
    // The last bar starts at 1700269200 and the order comes ten seconds later, at 1700269210, well
    // inside its 900 seconds. Order times are in milliseconds, hence the factor of 1000.
    order.created_at = std::to_string((kHolzontalFirst + 900 * 299 + 10) * 1000);
    order.side = BTContractOrderWay::buy_OpenLong;
    // The orders are set before the page is routed, since the marks are worked out when the bars
    // arrive.
    screen->orderHistory = {order};
    route(holzontalPage("market_e_btcusdt_kline_15min", kHolzontalFirst, 300, "Klinee_btcusdt"));
    ASSERT_EQ(screen->klineView->kLineDatas.size(), 300u);
    EXPECT_TRUE(screen->klineView->kLineDatas.back().buySellPointShow);

    // An update of the marked bar keeps its marks; the next bar is marked afresh (it holds no order).
    EXSKLineChartItem live = screen->klineView->kLineDatas.back();
    // The update arrives unmarked, as a bar from the stream would, so a mark seen afterwards can
    // only have been carried over from the bar it replaces.
    live.buySellPointShow = false;
    live.close = 3;
    screen->handleNow(live);
    EXPECT_TRUE(screen->klineView->kLineDatas.back().buySellPointShow);
    live.setId(live.id() + 900);
    screen->handleNow(live);
    EXPECT_FALSE(screen->klineView->kLineDatas.back().buySellPointShow);
    EXPECT_EQ(screen->lastklineData.id(), live.id());

    // Marks computed for the old list arrive after a fresh page of the same
    // bars replaced it, unmarked this time: they stay off.
    UserDefaults::standard().setBool(kSwapKlineHistoryShowKey, false);
    screen->reloadKLineV(true);
    screen->handleHistory(screen->wsService->originHistoryModel.data, false);
    // Two steps are needed: first the background work has to end, then the run loop has to turn so
    // that results handed back to the main thread are delivered. Checking earlier would pass
    // before a late mark could land.
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(5));
    RunLoop::advance(0.1);
    for (const auto& bar : screen->klineView->kLineDatas) ASSERT_FALSE(bar.buySellPointShow) << bar.id();
}

}  // namespace
