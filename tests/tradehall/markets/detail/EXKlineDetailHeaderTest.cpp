/*
 * Drives the detail page's header and the landscape screen with history events and menu actions,
 * then reads back the chart's loading flag, its visible series and the stored settings. The
 * fixture puts a view model, a header over it and the chart inside that header side by side, so a
 * test can feed the model's event subject and watch the chart react. Settings pass between the
 * menu, the header and the chart through the user defaults, so every test starts by preparing its
 * own store. A chart with isLoading set is taken as the sign that data was asked for, which is why
 * some tests stop the loading before they act.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/markets/detail/EXKlineDetailHeader.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

namespace {

class DetailHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("detailheader");
        model = EXKlineDetailNewViewModel::create();
        model->entity = detailtest::btcUsdt();
        header = EXView::create<EXKlineDetailHeader>(model);
        host = header->kline()->klineView();
        // Clears the flag after construction, so that a later true can only come from the action
        // under test.
        host->stopLoading();
    }
    std::shared_ptr<EXKlineDetailNewViewModel> model;
    std::shared_ptr<EXKlineDetailHeader> header;
    std::shared_ptr<EXKLineView> host;
};

}  // namespace

TEST_F(DetailHeaderTest, ChoosingTheShownIntervalAgainDoesNothing) {
    header->applyScale("60min");
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), "60min");
    EXPECT_TRUE(host->isLoading);
    host->stopLoading();
    (void)XUserDefault::setObject(platform::Value("4h"), EXMenuSelectionModel::kScaleKey);
    // The store now says 4h while the header still shows 60min. The repeat has to be recognised by
    // the shown interval: compared with the store it would look like a change, start loading and
    // overwrite 4h.
    header->applyScale("60min");
    EXPECT_FALSE(host->isLoading);
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), "4h");
}

TEST_F(DetailHeaderTest, TheTimeLineIntervalSwitchesTheChartAndKeepsTheStoredOverlay) {
    // 2 is the index the indicator menu stores for BOLL, as the menu test further down shows, so
    // BOLL is the overlay that must survive the switch to the line.
    platform::UserDefaults::standard().setInteger("klineMasterIndexKey", 2);
    header->applyScale("Line");
    const auto& master = host->chartsView->sections.at(0);
    EXPECT_FALSE(master->getSeries("Timeline")->hidden);
    EXPECT_TRUE(master->getSeries("Candle")->hidden);
    EXPECT_FALSE(master->getSeries("BOLL")->hidden);
}

TEST_F(DetailHeaderTest, OlderPagesAreAskedForAgainOnceTheHistoryStartsOver) {
    model->wsEventSubject.onNext(E::KLineHistory{detailtest::bars(6000, 120), false});
    model->wsEventSubject.onNext(E::KLineHistoryFinish{true});
    header->onPrePageTrigger();
    EXPECT_FALSE(host->isLoading);

    // Leaving and coming back, a reconnection or a refresh: a first page again.
    model->wsEventSubject.onNext(E::KLineHistory{detailtest::bars(6000, 300), false});
    // The same trigger that was refused after the finish event now loads. The chart ends with 300
    // bars, not 120 + 300 = 420, because a first page takes the place of the old one.
    header->onPrePageTrigger();
    EXPECT_TRUE(host->isLoading);
    EXPECT_EQ(host->kLineDatas.size(), 300u);
}

// The landscape chart runs its own market service and keeps its own flag.
TEST(LandscapeHistory, OlderPagesAreAskedForAgainOnceTheHistoryStartsOver) {
    detailtest::freshDetailStore("landscapehistory");
    auto screen = EXMarketDetailHolzontalVc::create(detailtest::btcUsdt(), KLineAccountType::coin);
    screen->loadViewIfNeeded();
    auto& chart = *screen->klineView;
    // History goes straight into the screen's own service here, not through a view model's event
    // subject, so the finish flag has to be cleared on this path too.
    screen->wsService->kLineHistroyDatas.onNext({detailtest::bars(6000, 120), false});
    screen->wsService->kLineHistroyFinish.onNext(true);
    screen->onPrePageTrigger();
    EXPECT_FALSE(chart.isLoading) << "everything is here, nothing older is asked for";

    // Back from the background, a reconnection or a new interval: a first page again.
    screen->wsService->kLineHistroyDatas.onNext({detailtest::bars(6000, 300), false});
    screen->onPrePageTrigger();
    EXPECT_TRUE(chart.isLoading);
    EXPECT_EQ(chart.kLineDatas.size(), 300u);
}

TEST_F(DetailHeaderTest, ALeveragedTokenPairGetsItsNoteAndOthersNone) {
    double reported = 0;
    header->heightCallback = [&](double h) { reported = h; };
    header->updateEntity(detailtest::btcUsdt());
    EXPECT_EQ(header->promptLabel()->text(), "");
    // 642 is the height without a note: the chart block's 622 plus 20. A note has to push the
    // reported height above it.
    EXPECT_EQ(reported, 642);

    auto etf = detailtest::btcUsdt();
    etf.etfOpen = "1";
    etf.coinName = "BTC3L";
    etf.etfBase = "BTC";
    etf.etfMultiple = "3";
    for (const char* side : {"S", "L"}) {
        etf.etfSide = side;
        header->updateEntity(etf);
        EXPECT_FALSE(header->promptLabel()->text().empty()) << side;
        EXPECT_GT(reported, 642) << side;
    }
}

TEST_F(DetailHeaderTest, AnIndicatorChosenInTheMenuIsStoredAndShown) {
    auto& block = *header->kline();
    ASSERT_TRUE(block.indexDrop());
    // Entry 1 is stored as index 2, one above its position; likewise assistant entry 0 is stored
    // as 1 below.
    block.indexDrop()->mainAlgorithmAction(*block.indexDrop()->masterMenus[1]);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineMasterIndexKey"), 2);
    EXPECT_FALSE(host->chartsView->sections.at(0)->getSeries("BOLL")->hidden);
    // Choosing the entry that is already chosen stores 3 instead of leaving 2 in place, so a
    // second tap does change the setting.
    block.indexDrop()->mainAlgorithmAction(*block.indexDrop()->masterMenus[1]);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineMasterIndexKey"), 3);
    block.indexDrop()->assistantAlgorithmAction(*block.indexDrop()->assistantMenus[0]);
    EXPECT_EQ(platform::UserDefaults::standard().integer("klineAssitantIndexKey"), 1);
    EXPECT_FALSE(host->chartsView->sections.at(2)->hidden);
}

TEST_F(DetailHeaderTest, TheMenuBarReportsAnIntervalOnceAndDepthSwitchesThePanes) {
    auto& block = *header->kline();
    auto& bar = *block.menuBar();
    ASSERT_GE(bar.menuScaleBtns.size(), 2u);
    // The stored interval is selected already: choosing it reports nothing.
    bar.btnSelcted(*bar.selectedBtn);
    // Reading a key that was never written gives an empty optional, which shows that the repeated
    // choice did not reach the store.
    EXPECT_FALSE(XUserDefault::string(EXMenuSelectionModel::kScaleKey));
    auto first = bar.menuScaleBtns[1];
    bar.btnSelcted(*first);
    // Buttons and scales share their order: the button at position 1 must store the scale at
    // position 1.
    EXPECT_EQ(XUserDefault::string(EXMenuSelectionModel::kScaleKey), bar.mainScales()[1]);
    bar.btnSelcted(*bar.depthMenu);
    EXPECT_TRUE(block.klineView()->isHidden());
    EXPECT_FALSE(block.klineDepthView()->isHidden());
    EXPECT_TRUE(bar.depthMenu->isSelected());
    // Depth and the intervals form one selection, so choosing depth also has to release the
    // interval button.
    EXPECT_FALSE(first->isSelected());
}
