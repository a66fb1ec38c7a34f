/*
 * Drives the trading hub, the controller that holds the spot, margin and grid screens as tabs,
 * through its commands, stream frames, menus and notifications. Each test first applies a
 * configuration, because the tabs come from it, and then creates the hub in a window. The hub
 * keeps one pair for spot and another for margin; commands and frames name a pair, and the hub
 * decides which tab and screen they concern. Pages opened from a tab are pushed on a navigation
 * controller, so the tests that follow them wrap the hub in one and look at its top page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverEntrustVC.hpp"
#include "tradehall/margin/EXLeverageReturnVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"
#include "tradehall/trade/EXBouncedView.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

using namespace Tradehall;

namespace {

class TradeHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two tests store a login token and first check what happens without one, so nothing
        // stored by an earlier test may remain.
        storetest::freshDataFolder("tradehub");
        ui.install();
        // USDT leads marketSort and btcusdt has the lowest sort in it, which makes BTC/USDT the
        // pair the hub starts on. ETH and LTC each have a single quote market, and dogeusdt is not
        // listed at all; tests below depend on both facts.
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
              "marketSort": ["USDT", "BTC"],
              "market": {
                "USDT": {"1": {"symbol": "btcusdt", "name": "BTC/USDT", "multiple": "5", "sort": 1,
                               "isOpenLever": "1", "is_grid_open": "1", "marketName": "USDT", "coinName": "BTC"},
                         "2": {"symbol": "ethusdt", "name": "ETH/USDT", "multiple": "3", "sort": 2,
                               "etfUpAndDown": ["eth3lusdt"]}},
                "BTC": {"1": {"symbol": "ltcbtc", "name": "LTC/BTC", "sort": 1}}}
            })")
                                                  ->object()));
        window = platform::UIWindow::create(platform::CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window holds the hub as its root controller, so it goes first and the fixture's own
        // reference last.
        window.reset();
        hub.reset();
    }
    // The configuration has to be in force before the hub is created, since its tabs are read from
    // it. The run loop then gets a turn so that work queued while the screen came up is done
    // before a test looks at it. A test may call this twice; the second call replaces the hub.
    void open(const std::string& leverOpen, const std::string& otcOpen = "0", const std::string& grid = "0") {
        EXAppConfigModel model;
        model.lever_open = leverOpen;
        model.otcOpen = otcOpen;
        model.grid_trade_switch = grid;
        EXAppConfigManager::shared()->applyConfig(model, true);
        hub = EXTradeHubController::create("Trade");
        window->setRootViewController(hub);
        platform::RunLoop::advance(1);
    }
    EXTradeOrderAction spotSide() { return hub->tradeVC()->orderArea()->orderAction; }

    nettest::UIRecorder ui;
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXTradeHubController> hub;
};

}  // namespace

TEST_F(TradeHubTest, TabsFollowTheConfigurationAndStartOnTheFirstListedPair) {
    open("0");
    EXPECT_EQ(hub->rowDatas, (std::vector<HubNavType>{HubNavType::trade}));
    EXPECT_EQ(hub->exEntity.name, "BTC/USDT");
    EXPECT_EQ(hub->tradeVC()->entity.name, "BTC/USDT");
    // One tab: no title row; the spot screen starts under the bar.
    EXPECT_EQ(hub->tradeVC()->view()->frame().origin.y, EXHubNavigation::topBarHeight());
    // Takes the old hub off the window before the configuration changes and a new hub replaces it.
    window->setRootViewController(nullptr);
    open("1", "1");
    // Margin and fiat are switched on and the grid switch stays at its default "0", so there is no
    // grid tab between them.
    EXPECT_EQ(hub->rowDatas, (std::vector<HubNavType>{HubNavType::trade, HubNavType::lever, HubNavType::fiat}));
}

TEST_F(TradeHubTest, ASpotCommandSwitchesToTheSpotTabFirstThenChangesItsPair) {
    open("1");
    // With margin on and no grid, the tabs are spot and margin, so index 1 is margin. The next
    // line makes sure of it, as the command would otherwise have no tab to switch.
    hub->navigation()->chooseTab(1);
    ASSERT_EQ(hub->currentType(), HubNavType::lever);
    const auto leverBefore = hub->leverEntity.name;
    // The symbol is given in capitals while the market lists "ethusdt", so the lookup must ignore
    // case.
    hub->handleTradeCmd("ETHUSDT", "sell");
    EXPECT_EQ(hub->currentType(), HubNavType::trade);
    EXPECT_EQ(hub->exEntity.name, "ETH/USDT");
    // The hub and its spot screen each hold the pair, and both have to move.
    EXPECT_EQ(hub->tradeVC()->entity.name, "ETH/USDT");
    // The margin pair is the margin tab's: a spot command leaves it.
    EXPECT_EQ(hub->leverEntity.name, leverBefore);
    EXPECT_EQ(spotSide(), EXTradeOrderAction::sell);
}

TEST_F(TradeHubTest, MarginCommandsNeedTheMarginTabAndUnlistedPairsChangeNothing) {
    open("1");
    // Sent while the spot tab is showing: the command brings up the margin tab, changes the margin
    // pair and sets the side to buy, while the spot pair stays BTC/USDT.
    hub->handleTradeCmd("ltcbtc", "leverBuy");
    EXPECT_EQ(hub->currentType(), HubNavType::lever);
    EXPECT_EQ(hub->leverEntity.name, "LTC/BTC");
    EXPECT_EQ(hub->leverVC()->orderArea()->orderAction, EXTradeOrderAction::buy);
    // Choosing a side places nothing.
    EXPECT_FALSE(hub->leverVC()->orderHandler().requesting());
    EXPECT_EQ(hub->exEntity.name, "BTC/USDT");

    window->setRootViewController(nullptr);
    open("0");
    // Margin off: a margin command is ignored, whatever tab it would have hit.
    hub->handleTradeCmd("ltcbtc", "leverSell");
    EXPECT_EQ(hub->currentType(), HubNavType::trade);
    EXPECT_EQ(hub->exEntity.name, "BTC/USDT");
    EXPECT_EQ(spotSide(), EXTradeOrderAction::buy);
    // An unlisted pair drops the whole command. Had only the pair been ignored, the side would
    // have turned to sell.
    hub->handleTradeCmd("dogeusdt", "sell");
    EXPECT_EQ(hub->exEntity.name, "BTC/USDT");
    EXPECT_EQ(spotSide(), EXTradeOrderAction::buy);
    // Margin off, a spot command on the spot tab: pair and side, no tab change.
    hub->handleTradeCmd("ltcbtc", "sell");
    EXPECT_EQ(hub->exEntity.name, "LTC/BTC");
    EXPECT_EQ(spotSide(), EXTradeOrderAction::sell);
}

TEST_F(TradeHubTest, StreamFramesReachTheSpotScreenOnlyForItsPair) {
    open("0");
    const auto ticker = [](const char* close) {
        const std::string text = std::string(R"J({"tick":{"close":")J") + close + R"J(","rose":"0.01"}})J";
        return *platform::json::parse(text)->object();
    };
    // The last argument names the pair the frame belongs to. The screen is on btcusdt, so this
    // frame must leave no tick behind.
    hub->handleMarketEvent("ws_marketTicker", ticker("101"), "ethusdt");
    EXPECT_FALSE(hub->tradeVC()->ticker.tick);
    hub->handleMarketEvent("ws_marketTicker", ticker("101"), "btcusdt");
    ASSERT_TRUE(hub->tradeVC()->ticker.tick);
    EXPECT_EQ(hub->tradeVC()->ticker.tick->close, "101");
    const auto depth = *platform::json::parse(R"({"tick":{"asks":[[102,1]],"buys":[[100,2]]}})")->object();
    hub->handleMarketEvent("ws_DepthNow", depth, "ethusdt");
    // Checked before the matching frame is sent, since afterwards a wrongly accepted frame could
    // not be told from the right one.
    EXPECT_TRUE(hub->tradeVC()->depth.depthDatas.empty());
    hub->handleMarketEvent("ws_DepthNow", depth, "btcusdt");
    // One sell and one buy level make two entries.
    EXPECT_EQ(hub->tradeVC()->depth.depthDatas.size(), 2u);
}

TEST_F(TradeHubTest, TheTradingSheetPicksSpotAndIgnoresContract) {
    open("1");
    // Starting on the margin tab lets both outcomes show: the contract choice leaves it in place,
    // and the spot choice visibly moves away from it.
    hub->navigation()->chooseTab(1);
    // The choice travels as a notification, not as a call on the hub, so this also covers the
    // hub's listening and its unpacking of the model.
    const auto post = [](int type) {
        auto model = EXTradingTabSheetModel::create(type, nullptr, "", false);
        platform::NotificationCenter::defaultCenter().post(AppNotification::tradeIndex, nullptr,
                                                           {{AppNotification::tradeIndexKey, std::any(model)}});
    };
    post(1);
    EXPECT_EQ(hub->currentType(), HubNavType::lever);
    post(2);
    EXPECT_EQ(hub->currentType(), HubNavType::trade);
}

namespace {

// A configuration side that has grid markets.
class GridMarketsConfigUI : public QuietAppConfigUI {
public:
    bool hasQuantMarkets() override { return true; }
};

// Reduces the entries to their kinds, so that contents and order can be compared in one step
// whatever their titles are.
std::vector<EXBouncedModelAction::Kind> menuActions(const std::vector<std::shared_ptr<EXBouncedModel>>& entries) {
    std::vector<EXBouncedModelAction::Kind> actions;
    for (const auto& e : entries) actions.push_back(e->action.kind());
    return actions;
}

}  // namespace

TEST_F(TradeHubTest, TheMoreSheetListsTheTabsEntriesAndItsLayoutEntryTogglesTheScreen) {
    using A = EXBouncedModelAction::Kind;
    open("1", "0");
    // Without the fiat tab there is no transfer entry. With it, transfer takes second place and
    // the layout entry moves from index 1 to index 2, the index chosen below.
    EXPECT_EQ(menuActions(hub->spotMenuItems()), (std::vector<A>{A::recharge, A::horizontal, A::favorite}));
    window->setRootViewController(nullptr);
    open("1", "1");
    hub->moreBtnAction();
    ASSERT_TRUE(hub->lastMenuSheet);
    EXPECT_EQ(menuActions(hub->lastMenuSheet->sudokudatas),
              (std::vector<A>{A::recharge, A::transfer, A::horizontal, A::favorite}));
    EXPECT_EQ(hub->lastMenuSheet->items().size(), 4u);
    // The layout entry offers the other layout each time the sheet opens.
    hub->lastMenuSheet->choose(2);
    // The layout changes only once the run loop has had a turn, so it is read after that.
    platform::RunLoop::advance(1);
    EXPECT_EQ(hub->tradeVC()->headerLayout, TradeHeaderLayout::horizontal);
    // The entries are built when the sheet opens, so it has to be opened again before it offers
    // the way back to portrait.
    hub->moreBtnAction();
    EXPECT_EQ(hub->lastMenuSheet->sudokudatas[2]->action.kind(), A::vertical);
    hub->lastMenuSheet->choose(2);
    platform::RunLoop::advance(1);
    EXPECT_EQ(hub->tradeVC()->headerLayout, TradeHeaderLayout::vertical);
}

TEST_F(TradeHubTest, TransferTakesTheFlowOfTheTabsOwnAccount) {
    // The grid tab is asked for in two places: by this configuration side, which reports grid
    // markets, and by the third "1" passed to open. The side is shared, so the previous one is
    // kept and put back at the end.
    auto previous = EXAppConfigUI::install(std::make_shared<GridMarketsConfigUI>());
    open("1", "1", "1");
    ASSERT_EQ(hub->rowDatas,
              (std::vector<HubNavType>{HubNavType::trade, HubNavType::quant, HubNavType::lever, HubNavType::fiat}));
    // Transfer pages are pushed, so the hub needs a navigation controller around it before they
    // can be seen on top.
    auto nav = platform::UINavigationController::create(hub);
    window->setRootViewController(nav);
    platform::RunLoop::advance(1);
    // Logged out: the login flow instead.
    hub->handleMenuAction(EXBouncedModelAction::Kind::transfer, HubNavType::trade);
    EXPECT_EQ(ui.logins, 1);
    // From here on the user counts as logged in, so the same menu action opens the transfer page.
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));
    // The spot flow is opened on a coin and the margin flow on a pair, so in each row one of the
    // two names stays empty.
    struct Case {
        HubNavType tab;
        EXTransferFlow flow;
        std::string symbol, coinMapName;
    };
    const std::vector<Case> cases{
        {HubNavType::trade, EXTransferFlow::exchangeToOther, "USDT", ""},
        // The grid bots trade from the spot account, though their tab is not the first.
        {HubNavType::quant, EXTransferFlow::exchangeToOther, "USDT", ""},
        {HubNavType::lever, EXTransferFlow::leverageToExchagne, "", "BTC/USDT"},
    };
    for (const auto& c : cases) {
        hub->handleMenuAction(EXBouncedModelAction::Kind::transfer, c.tab);
        platform::RunLoop::advance(1);
        // The cast gives null when another page is on top, and the check then fails with the tab's
        // number.
        auto transfer = std::dynamic_pointer_cast<EXAccountTransferVc>(nav->topViewController());
        ASSERT_TRUE(transfer) << static_cast<int>(c.tab);
        EXPECT_EQ(transfer->transferFlow, c.flow) << static_cast<int>(c.tab);
        EXPECT_EQ(transfer->symbol, c.symbol) << static_cast<int>(c.tab);
        EXPECT_EQ(transfer->coinMapName, c.coinMapName) << static_cast<int>(c.tab);
        // Back to the hub without animation, so the next case cannot mistake this page for its
        // own.
        nav->popViewControllerAnimated(false);
        platform::RunLoop::advance(1);
    }
    EXAppConfigUI::install(previous);
}

// The grid tab's page starts on the tab's pair and takes only that pair's
// tickers; the fiat tab is no page of the hub: it pushes the P2P home and the
// tab shown stays.
TEST_F(TradeHubTest, TheGridPageTakesItsPairsTickersAndTheFiatTabPushesTheP2PHome) {
    ScopedAppConfigUI grids(std::make_shared<GridMarketsConfigUI>());
    open("1", "1", "1");
    ASSERT_EQ(hub->rowDatas,
              (std::vector<HubNavType>{HubNavType::trade, HubNavType::quant, HubNavType::lever, HubNavType::fiat}));
    auto nav = platform::UINavigationController::create(hub);
    window->setRootViewController(nav);
    platform::RunLoop::advance(1);
    hub->selectTab(1);
    platform::RunLoop::advance(1);
    ASSERT_EQ(hub->currentType(), HubNavType::quant);
    // The hub hands the grid page out under a more general type; the cast is needed to reach its
    // pair and ticker, and it proves that the right page was built.
    auto grid = std::dynamic_pointer_cast<EXQuantTradeVC>(hub->quantVC());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->entity.symbol, "btcusdt");
    const auto ticker = *platform::json::parse(R"({"tick":{"close":"101","rose":"0.01"}})")->object();
    // A frame for another pair must touch neither the stored ticker nor the price line drawn from
    // it.
    hub->handleMarketEvent("ws_marketTicker", ticker, "ethusdt");
    EXPECT_FALSE(grid->ticker.tick);
    EXPECT_TRUE(grid->closePrice.empty());
    hub->handleMarketEvent("ws_marketTicker", ticker, "btcusdt");
    ASSERT_TRUE(grid->ticker.tick);
    EXPECT_EQ(grid->ticker.tick->close, "101");
    EXPECT_FALSE(grid->closePrice.empty()) << "the price line shows the ticker at once";

    // Index 3 is the fiat tab in the list checked above. The P2P home lands on top of the hub, and
    // the hub still reports the grid tab.
    hub->selectTab(3);
    platform::RunLoop::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXOTCHomeContainerVc>(nav->topViewController()));
    EXPECT_EQ(hub->currentType(), HubNavType::quant);
}

// The margin page's orders, borrowing and repayment open on the tab's pair,
// after the login.
TEST_F(TradeHubTest, TheMarginPageOpensItsOrdersBorrowingAndLoansOnItsPair) {
    open("1");
    auto nav = platform::UINavigationController::create(hub);
    window->setRootViewController(nav);
    platform::RunLoop::advance(1);
    hub->selectTab(1);
    platform::RunLoop::advance(1);
    ASSERT_EQ(hub->currentType(), HubNavType::lever);
    auto lever = hub->leverVC();
    ASSERT_EQ(lever->entity.name, "BTC/USDT");
    // Still logged out: the call is recorded as a login request and the hub stays on top.
    lever->openOrderList();
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(nav->topViewController(), hub);
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok"), "token"));

    // Looks the top page up anew at each call, since the stack changes between the checks.
    const auto top = [&] { return nav->topViewController(); };
    lever->openOrderList();
    platform::RunLoop::advance(1);
    auto orders = std::dynamic_pointer_cast<EXLeverEntrustVC>(top());
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->entity().symbol, "btcusdt");
    // Each page is popped before the next is opened, so the margin screen is always acting from
    // the hub's own place in the stack.
    nav->popViewControllerAnimated(false);
    lever->handleMenuAction(EXBouncedModelAction(EXBouncedModelAction::Kind::leverBorrow));
    platform::RunLoop::advance(1);
    auto borrow = std::dynamic_pointer_cast<EXLeverageReturnVc>(top());
    ASSERT_TRUE(borrow);
    // The page class serves more than one kind of margin operation, so its type is checked as well
    // as its pair.
    EXPECT_EQ(borrow->type, EXLeverageType::leverageBorrow);
    EXPECT_EQ(borrow->currentCoinName, "BTC/USDT");
    nav->popViewControllerAnimated(false);
    lever->handleMenuAction(EXBouncedModelAction(EXBouncedModelAction::Kind::leverReturn));
    platform::RunLoop::advance(1);
    auto loans = std::dynamic_pointer_cast<EXCoinBorrowRecordVc>(top());
    ASSERT_TRUE(loans);
    EXPECT_EQ(loans->model.name(), "BTC/USDT");
}

TEST_F(TradeHubTest, TheSameCoinPopUpListsItsQuoteMarketsAndSwitchesThePair) {
    open("0");
    // ETH is quoted in USDT only, so the list has one entry, and that entry is the pair already
    // shown.
    hub->changePair(*EXAppMarketManager::shared()->marketVm->pairNamed("ETH/USDT")->get());
    const auto entries = hub->pairSwitchItems();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->action, EXBouncedModelAction::changeCoinMap("ETH/USDT"));
    EXPECT_TRUE(entries[0]->showArrow);
}

TEST_F(TradeHubTest, TheOrderTypePopUpMarksTheCurrentWayAndChoosesForBothLayouts) {
    open("0");
    auto screen = hub->tradeVC();
    screen->showOrderTypeMenu();
    ASSERT_TRUE(screen->lastOrderTypeMenu);
    const auto entries = screen->orderTypeMenuItems();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->action.kind(), EXBouncedModelAction::Kind::tradeOrderWayLimit);
    // The menu reports a choice through this block. Calling it directly stands for a tap, but it
    // must have been set first.
    ASSERT_TRUE(screen->lastOrderTypeMenu->clickViewBlock);
    screen->lastOrderTypeMenu->clickViewBlock(EXBouncedModelAction::Kind::tradeOrderWayMarket);
    platform::RunLoop::advance(1);
    EXPECT_EQ(screen->orderWay, EXTradeOrderWay::market);
    // The screen starts in portrait, so this reads the landscape form while it is not the one in
    // use. Index 1 is the market order; if it lagged behind, turning the layout would show the old
    // choice.
    EXPECT_EQ(screen->orderAreaH()->segmentedView->selectedIndex(), 1);
}

TEST_F(TradeHubTest, TheLatestPriceReachesTheBooksWhateverTheLayoutAndMode) {
    // At a rate of 2 the fiat text is easy to check: 101.5 * 2 = 203 and 99 * 2 = 198. It has to
    // be set before the first ticker, from which the text is worked out.
    EXAppMarketManager::shared()->marketVm->currentRateMap =
        *platform::json::parse(R"({"lang_logo":"$","USDT":"2"})")->object();
    open("0");
    // The first ticker comes before the screen is laid out, so before the
    // book's table has made its rows.
    const auto ticker = *platform::json::parse(R"({"tick":{"close":"101.5","rose":"0.01"}})")->object();
    hub->handleMarketEvent("ws_marketTicker", ticker, "btcusdt");
    window->layoutIfNeeded();
    auto& book = hub->tradeVC()->depthArea();
    EXPECT_EQ(book.priceNow, "101.5");
    const auto shows = [&](const char* price, const char* fiat, const std::string& when) {
        // The cell is fetched at each check because a change of mode moves the price row. A failed
        // ASSERT leaves only this lambda, so the later checks still run.
        auto cell = book.orderNowCell();
        ASSERT_TRUE(cell) << when;
        EXPECT_EQ(cell->priceNow->text(), price) << when;
        EXPECT_EQ(cell->rmb->text(), fiat) << when;
    };
    shows("101.5", "≈$203", "first layout");
    // Buy and sell modes put the row at the top and the bottom, with or without a frame.
    book.setPankouType(1);
    shows("101.5", "≈$203", "buy mode before a frame");
    const auto depth = *platform::json::parse(R"({"tick":{"asks":[[102,1]],"buys":[[100,2]]}})")->object();
    hub->handleMarketEvent("ws_DepthNow", depth, "btcusdt");
    // By now a depth frame has filled the book, so the row is moved among real levels and not just
    // placeholders.
    book.setPankouType(2);
    shows("101.5", "≈$203", "sell mode");
    const auto next = *platform::json::parse(R"({"tick":{"close":"99","rose":"-0.01"}})")->object();
    hub->handleMarketEvent("ws_marketTicker", next, "btcusdt");
    shows("99", "≈$198", "a later ticker");
    // The mode changes with no new ticker, so the moved row has to be filled from the price the
    // book kept.
    book.setPankouType(0);
    shows("99", "≈$198", "back to the default mode");
    // The landscape book is not the one shown, yet its ticker follows the same frames.
    EXPECT_EQ(hub->tradeVC()->depthAreaH().tickerMenu()->price->text(), "99");
    // A new pair's row waits for its own ticker.
    hub->handleTradeCmd("ETHUSDT", "buy");
    window->layoutIfNeeded();
    // Changing the mode after the pair switch makes the row move again. No ETH ticker has come, so
    // the last texts remain and the row does not go blank.
    book.setPankouType(1);
    shows("99", "≈$198", "a new pair keeps the texts on screen");
}
