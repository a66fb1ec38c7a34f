/*
 * Drives the home page against a simulated exchange and checks its ticker subscriptions, the rows
 * a ticker fills, its page events, a nested slideshow's pausing and the timing record sent for the
 * index. The fixture connects the shared socket manager to the simulator's contract stream, so a
 * subscription can be checked from both ends: holds counted by the manager, channels and texts
 * recorded by the simulator. Socket traffic moves only while the run loop runs, so these checks
 * wait on a condition first. The manager and the swap settings are process-wide, which is why each
 * test connects and disconnects anew.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/PagerView.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

using namespace Tradehall;

namespace {

// The symbol must be copied before the argument is moved into subSymbol; in the other order symbol
// would be read from a moved-from string.
Swap::EXContractsModel homeContract(std::int64_t id, std::string subSymbol) {
    Swap::EXContractsModel contract;
    contract.instrument_id = id;
    contract.symbol = subSymbol;
    contract.subSymbol = std::move(subSymbol);
    return contract;
}

// Rows are shared pointers, so copying a list into the page's model leaves the test and the page
// looking at the same rows.
std::shared_ptr<EXHomeTicker> contractRow(std::int64_t id, const char* symbol) {
    auto row = std::make_shared<EXHomeTicker>();
    row->contract_id = id;
    row->symbol = symbol;
    return row;
}

// The home page against the simulator's contract stream.
class HomeContractTickers : public testing::Test {
protected:
    // The contracts are in place before the socket opens, and the stream and its URL are taken
    // from an exchange that has started. A failed start ends the setup there, before anything
    // connects.
    void SetUp() override {
        storetest::freshDataFolder("homecontracttickers");
        Swap::EXSwapPublicInfo::shared().setSwapInfo(
            {homeContract(1, "e_btcusdt"), homeContract(2, "e_ethusdt"), homeContract(3, "e_solusdt")});
        ASSERT_TRUE(exchange.start());
        stream = simtest::held(exchange.contractStream());
        Swap::EXSwapPrivateConfig::shared().ws = exchange.contractStreamUrl();
        // Connecting finishes later on the run loop, so the setup waits here; a test body then
        // begins with an open socket and its first subscription can go out.
        manager()->connectServer(exchange.contractStreamUrl());
        ASSERT_TRUE(platform::RunLoop::runUntil(
            [&] { return manager()->webSocket() && manager()->webSocket()->isConnected(); }, testsupport::kWait));
    }
    // The client hangs up first, then the stream handle is dropped and the simulator stopped, so
    // the shared manager carries no connection into the next test.
    void TearDown() override {
        manager()->disconnect();
        stream.reset();
        exchange.stop();
    }
    static std::shared_ptr<Swap::EXSwapSocketManager> manager() { return Swap::EXSwapSocketManager::shared(); }
    // Counts channels as the simulator sees them and wants the exact number: with one channel too
    // many or too few at the deadline the wait returns false.
    bool waitChannels(std::size_t count) {
        return platform::RunLoop::runUntil([&] { return stream->subscribedChannels().size() == count; },
                                           testsupport::kWait);
    }
    // Counts messages, not channels: one text that subscribes three channels adds one. The second
    // search is needed because "unsub_batch" contains "sub_batch", so a withdrawal would otherwise
    // be counted as a subscription.
    long batchesSent() const {
        const auto texts = stream->receivedTexts();
        return std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("sub_batch") != std::string::npos && t.find("unsub_batch") == std::string::npos;
        });
    }

    ExchangeSim::Exchange exchange{
        {.seed = 3, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    std::shared_ptr<ExchangeSim::ContractStream> stream;
};

}  // namespace

// Follows the holds through appear, ask again, leave and return. The rows name two symbols, yet
// three channels are expected, as many as the contracts given in the setup; e_solusdt has no row
// at all.
TEST_F(HomeContractTickers, OneHoldHoweverOftenThePageAsksAndLeavingEndsOnlyItsOwn) {
    auto page = EXHomepageVc::create("Home", homepageManagersOfThisRun());
    EXRecommendList hot, deal;
    hot.list = {contractRow(1, "e_btcusdt")};
    deal.list = {contractRow(2, "e_ethusdt"), contractRow(11, "e_btcusdt")};
    page->homePageModel.home_recommend_list = {hot, deal};

    // Appearing again and futures loading again ask each time.
    page->beginAppearanceTransition(true, false);
    page->endAppearanceTransition();
    for (int i = 0; i < 4; ++i) page->subscribeTickers();
    ASSERT_TRUE(waitChannels(3));
    // Two rows share this symbol and the page has asked at least four times, but the manager must
    // still count a single hold.
    EXPECT_EQ(manager()->channelHolds("market_e_btcusdt_ticker"), 1u);

    // Each channel's first ticker reaches every list's row of its contract.
    const auto& rows = page->homePageModel.home_recommend_list;
    // Waits for the last row of the second list as well as the first row of the first, since both
    // show e_btcusdt.
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] { return !rows[0].list[0]->close.empty() && !rows[1].list[1]->close.empty(); }, testsupport::kWait));
    // The two rows carry contract ids 1 and 11, so equal prices show that a ticker finds its rows
    // by symbol and not by id.
    EXPECT_EQ(rows[0].list[0]->close, rows[1].list[1]->close);

    // The trading screen records the ticker of the contract it shows.
    manager()->currentItemModel = Swap::EXSwapItemModel{3, ""};
    // Contract 3 is e_solusdt, a channel the page holds too. With this second holder the channel
    // must outlive the page's withdrawal, while the other two, held by the page alone, must go.
    auto tradeScreen = manager()->getCurrentTicker();
    page->beginAppearanceTransition(false, false);
    page->endAppearanceTransition();
    ASSERT_TRUE(waitChannels(1));
    EXPECT_EQ(stream->subscribedChannels(), std::vector<std::string>{"market_e_solusdt_ticker"});
    // Everything sent before the withdrawal has arrived by now.
    EXPECT_EQ(batchesSent(), 1) << "one batch however often the page asks";

    // Back on the page: held once more, once.
    page->beginAppearanceTransition(true, false);
    page->endAppearanceTransition();
    page->subscribeTickers();
    page->subscribeTickers();
    // The trading screen's channel was never dropped, so the count climbs from one back to three.
    ASSERT_TRUE(waitChannels(3));
    EXPECT_EQ(manager()->channelHolds("market_e_ethusdt_ticker"), 1u);
    // One batch for each of the two appearances; the two extra calls after the return added none.
    EXPECT_EQ(batchesSent(), 2);
}

// Hands messages straight to the page, so no ticker has to come over the socket. Both rows match
// the symbol, the first with id 1 and the later one with id 11, and the later match is what stays
// in lastContractRow.
TEST_F(HomeContractTickers, TheLaterListsContractIdIsTheOneRemembered) {
    auto page = EXHomepageVc::create("Home", homepageManagersOfThisRun());
    EXRecommendList hot, deal;
    hot.list = {contractRow(1, "e_btcusdt")};
    deal.list = {contractRow(11, "e_btcusdt")};
    page->homePageModel.home_recommend_list = {hot, deal};

    Swap::EXCOMarketWsMessage message{Swap::EXCOMarketWsEvent::ticker, {}, "e_btcusdt"};
    message.model.channel = "market_e_btcusdt_ticker";
    message.model.tick.close = "43000";
    page->applyContractTicker(message);
    EXPECT_EQ(page->lastContractRow, 11);
    // The price is read through the test's own copy of the list, which works because the copies
    // share their rows.
    EXPECT_EQ(hot.list[0]->close, "43000");

    // A ticker without a matching row must clear the remembered id; if it were left alone, 11 from
    // the message before would still be there.
    message.model.channel = "market_e_nosuch_ticker";
    page->applyContractTicker(message);
    EXPECT_EQ(page->lastContractRow, std::nullopt) << "no row holds it: none is passed on";

    // Other events change nothing.
    message.event = Swap::EXCOMarketWsEvent::klineDepth;
    message.model.channel = "market_e_btcusdt_ticker";
    // A price unlike the one on the row, so that a depth event wrongly handled as a ticker would
    // show.
    message.model.tick.close = "1";
    page->applyContractTicker(message);
    EXPECT_EQ(hot.list[0]->close, "43000");
}

// The index timing record: whole milliseconds from the load to its first
// ranked reply, nothing to send without both, and the ranking row's state.
TEST_F(HomeContractTickers, TheAnalyticsServiceSeesEachAppearanceBeginAndEnd) {
    // The recorder goes in before the page exists, so it sees the first event. The appearance
    // methods are called directly, and a second begin must follow the first end: the page reports
    // every appearance, not just its first.
    nettest::UIRecorder ui;
    ui.install();
    auto page = EXHomepageVc::create("Home", homepageManagersOfThisRun());
    page->viewWillAppear(false);
    page->viewWillDisappear(false);
    page->viewWillAppear(false);
    EXPECT_EQ(ui.pageEvents, (std::vector<std::string>{"begin HomePage", "end HomePage", "begin HomePage"}));
    page->viewWillDisappear(false);
    EXPECT_EQ(ui.pageEvents.back(), "end HomePage");
}

namespace {

// Two slides are enough to tell a move from a standstill. Cells are dequeued under "slide", so
// that name has to be registered with the pager before it loads.
class TwoSlides : public platform::PagerViewDataSource {
public:
    int numberOfItems(platform::PagerView&) override { return 2; }
    std::shared_ptr<platform::PagerViewCell> cellForItemAt(platform::PagerView& pager, int index) override {
        return pager.dequeueReusableCell("slide", index);
    }
};

}  // namespace

// A slideshow anywhere in the page's list holds its slide while the page is
// out of sight and slides again once the page is back.
TEST_F(HomeContractTickers, ASlideshowInTheListPausesWhileThePageIsAwayAndResumesOnReturn) {
    auto page = EXHomepageVc::create("Home", homepageManagersOfThisRun());
    // Asking for the view loads it, and the list the slideshow is put into exists only after that.
    page->view();
    ASSERT_TRUE(page->mainTable);
    auto slides = std::make_shared<TwoSlides>();
    auto pager = platform::PagerView::create({0, 0, 300, 100});
    pager->registerCell("slide", [] { return std::make_shared<platform::PagerViewCell>(); });
    pager->dataSource = slides;
    constexpr double kInterval = 3;
    pager->setAutomaticSlidingInterval(kInterval);
    pager->reloadData();
    auto holder = platform::UIView::create({0, 0, 300, 100});
    // The pager sits one level down inside a plain view, so the page has to search below the
    // list's direct subviews to find it.
    holder->addSubview(pager);
    page->mainTable->addSubview(holder);

    page->viewWillAppear(false);
    page->viewWillDisappear(false);
    // Read after the page has left, so a slide made earlier cannot upset the comparison.
    const int held = pager->currentIndex();
    platform::RunLoop::advance(kInterval + 0.5);
    EXPECT_EQ(pager->currentIndex(), held) << "slid while the page was away";

    page->viewWillAppear(false);
    // 3.5 seconds cover one interval of 3 but not two; with only two slides, a second move could
    // land back on the held index and hide the first.
    platform::RunLoop::advance(kInterval + 0.5);
    EXPECT_NE(pager->currentIndex(), held) << "still held after the page came back";
    page->viewWillDisappear(false);
}

TEST(HomeIndexTiming, DurationAndErrorCodeFromTheLoadAndTheRankingRow) {
    struct Case {
        std::optional<double> begin, end;
        bool nameMissing, emptyUI, listsEmpty;
        const char* duration;
        const char* errorType;
    };
    // Durations round to the nearest millisecond: 0.2344 s gives 234 and 0.2346 s gives 235. With
    // either time absent the duration is an empty string, though the error code is still filled
    // in. An empty page gives 3, or 4 when its lists are empty too.
    const Case cases[] = {
        {10.0, 10.2344, false, false, false, "234", "0"},
        {10.0, 10.2346, false, false, false, "235", "0"},
        {10.0, std::nullopt, false, false, false, "", "0"},
        {std::nullopt, 10.0, false, false, false, "", "0"},
        // A missing first name wins over an empty page.
        {10.0, 11.0, true, true, true, "1000", "5"},
        {10.0, 11.0, false, true, false, "1000", "3"},
        {10.0, 11.0, false, true, true, "1000", "4"},
    };
    for (const auto& c : cases) {
        const auto data = EXHomepageVm::indexTimingRecord(c.begin, c.end, c.nameMissing, c.emptyUI, c.listsEmpty);
        EXPECT_EQ(data.duration, c.duration);
        EXPECT_EQ(data.errorType, c.errorType);
        EXPECT_EQ(data.page, "home");
        EXPECT_EQ(data.action, "http_home");
    }
}
