// Opening command URLs and route links against the real root: the tab or
// screen each lands on, logged in and logged out.
#include <gtest/gtest.h>

#include "swap/markets/EXSwapKLineDetailVC.hpp"

#include <typeindex>

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameThreeVC.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/region/RegionManager.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinViewController.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/search/MarketSearchVC.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/profile/EXMyInfoVC.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/shell/placeholders/login.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/staking/EXPosHomeVC.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {
namespace {

using VC = platform::UIViewController;
using VCPtr = std::shared_ptr<VC>;

// Where a command left the application.
struct Landing {
    std::size_t tab = 0;
    // Stays typeid(void) when there is no top controller, which matches no screen class.
    std::type_index top = typeid(void);
    // True when anything at all is presented over the root. That it is the login form is settled
    // by the class in top.
    bool login = false;
    // Sheets and toasts are totals since the root was last installed, not since the previous
    // landing.
    std::size_t sheets = 0;
    std::size_t toasts = 0;
};

std::ostream& operator<<(std::ostream& out, const Landing& l) {
    return out << "tab " << l.tab << " top " << l.top.name() << " login " << l.login << " sheets " << l.sheets
               << " toasts " << l.toasts;
}

// The program's own tools, counting the login forms they are asked to show.
class LoginCountingToolsUI final : public BusinessToolsUI {
public:
    // Holds a reference to the fixture's counter, so this object must not be used after the
    // fixture is gone.
    explicit LoginCountingToolsUI(int& count) : count_(count) {}
    // The tools this one stands in front of. It is empty after construction and each method
    // forwards to it unchecked, so it has to be set before the first call.
    std::shared_ptr<BusinessToolsUI> inner;

    void presentLoginForm(EXLoginForm form, std::function<void()> presented) override {
        // Counts requests, not visible forms: it goes up before the real tools are asked, so a
        // second request shows even if the screen looks the same.
        ++count_;
        inner->presentLoginForm(form, std::move(presented));
    }
    void showProgress() override { inner->showProgress(); }
    void hideProgress() override { inner->hideProgress(); }
    std::string biometryType() override { return inner->biometryType(); }
    void showFail(const std::string& msg) override { inner->showFail(msg); }
    void dismissInnermostPresented() override { inner->dismissInnermostPresented(); }
    std::optional<bool> selectedTabIsAssets() override { return inner->selectedTabIsAssets(); }
    void selectTab(int index) override { inner->selectTab(index); }
    void popRootToRoot() override { inner->popRootToRoot(); }
    void resetRootViewController() override { inner->resetRootViewController(); }

private:
    int& count_;
};

// The recorder refers to the fixture and the fixture creates the recorder. The forward declaration
// breaks that circle, and the recorder's method bodies follow the fixture because they touch its
// members.
class CommandLanding;

// Keeps the toasts and sheets the handlers show in the test.
class RecordingNavigationUI final : public EXNavigationUI {
public:
    explicit RecordingNavigationUI(CommandLanding& test) : test_(test) {}
    void showFail(const std::string& msg) override;
    void showVc(const std::shared_ptr<platform::UIViewController>& controller, double ratio) override;

private:
    CommandLanding& test_;
};

// SetUp gives a test the real hooks, a small market list, OTC and margin open, and a user with
// Google on, then a root at its first tab. A test sends a jump, a handler call or a route and
// reads the outcome through land(). A table test installs a new root per row, which empties the
// recordings, so one row's toasts or pushed screens do not count in the next.
class CommandLanding : public testing::Test {
public:
    AppDelegate::ShellSeams seams;
    void SetUp() override {
        // The program's own wiring: the real login prompt, toasts and tab hooks.
        seams = AppDelegate::installHooks();
        // Has to follow installHooks, because the scoped replacements sit in front of the hooks it
        // sets.
        navigation = std::make_unique<ScopedNavigationUI>(std::make_shared<RecordingNavigationUI>(*this));
        auto counting = std::make_shared<LoginCountingToolsUI>(loginShown);
        countingTools = std::make_unique<ScopedBusinessToolsUI>(counting);
        // The replaced tools are known only once the scoped object has taken over, so the link is
        // made in a second step. Until then a call to the counting tools would go through a null
        // pointer.
        counting->inner = countingTools->previous();
        // The symbols differ in case, btcusdt against ETHUSDT, and the lookup tests lean on that.
        // ETF stands second in marketSort without any pairs, which is why the market route for it
        // selects index 1.
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "marketSort": ["USDT", "ETF", "BTC"],
          "market": {
            "USDT": {"1": {"symbol": "btcusdt", "name": "BTC/USDT", "sort": 1},
                     "2": {"symbol": "ETHUSDT", "name": "ETH/USDT", "sort": 2}},
            "BTC": {"1": {"symbol": "ltcbtc", "name": "LTC/BTC", "sort": 1}}
          }
        })")
                                                  ->object()));
        setConfig("1");
        auto user = UserInfoEntity::sharedInstance();
        // Level "1" makes real_name open its own screen and Google on "1" lets setUp through. The
        // tests for the refusals change these to "0" before they jump.
        user->authLevel = "1";
        user->nickName = "trader";
        user->googleStatus = "1";
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
    }

    void TearDown() override {
        // Pending work is run out first, as it may still reach for the shared objects cleared
        // below.
        platform::RunLoop::advance(2);
        // These objects outlive the test and would otherwise hand its navigator, region or
        // controllers to the next one.
        EXNavigationHandler::shared().navigator.reset();
        RegionManager::shared().regionEntity.reset();
        EXOTCSafetyCheckVm::shared().currentVc.reset();
        EXRouterHandler::shared().lastVc = nullptr;
        EXTabAnchor::shared().currentViewController = nullptr;
    }

    // Applies a whole new model in which two fields are set, so the others go back to their
    // defaults with each call.
    static void setConfig(const std::string& otcOpen, const std::string& leverOpen = "1") {
        EXAppConfigModel model;
        model.otcOpen = otcOpen;
        model.lever_open = leverOpen;
        EXAppConfigManager::shared()->applyConfig(model, true);
    }

    // Logged in here means that a token is saved and nothing more. No login notice is posted, so a
    // test that depends on one posts it itself.
    static void setLoggedIn(bool on) {
        if (on) {
            EXPECT_TRUE(XUserDefault::setObject(platform::Value(std::string("token-1")), "token"));
        } else {
            EXPECT_TRUE(XUserDefault::removeObject("token"));
        }
    }

    // Puts the root into a new window, selects the first tab and starts the recordings again. A
    // failing ASSERT_TRUE leaves this helper alone, and the calling test runs on.
    void installRoot(VCPtr root) {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        tabs = installedTabBar();
        ASSERT_TRUE(tabs);
        tabs->selectIndex(0);
        // Emptied after the tab is selected, so whatever the installation itself sets off is not
        // counted against the test.
        sheets.clear();
        toasts.clear();
        loginShown = 0;
    }

    // A root whose tab bar holds exactly these screens.
    void installTabs(std::vector<VCPtr> screens) {
        auto bar = std::make_shared<TabbarController>();
        bar->setViewControllers(std::move(screens));
        // The bar is wrapped in a navigation controller because pushed screens go onto that outer
        // stack: one push over the tabs makes its depth two.
        auto nav = NavController::create(bar);
        nav->setNavigationBarHidden(true);
        installRoot(nav);
    }

    // Turns the run loop before looking, since a landing may be finished after the jump returns.
    // Calling it twice on the same root gives running totals: a toast from the first command is
    // still counted at the second.
    Landing land() {
        platform::RunLoop::advance(1);
        Landing l;
        l.tab = tabs->selectedIndex();
        auto top = Keelbase::AppService::topViewController();
        if (const auto* shown = top.get()) {
            // typeid on the object itself, not on the pointer, gives the class it really is. The
            // match is exact, so a subclass of the expected screen would fail.
            l.top = std::type_index(typeid(*shown));
        } else {
            l.top = std::type_index(typeid(void));
        }
        l.login = window->rootViewController()->presentedViewController() != nullptr;
        l.sheets = sheets.size();
        l.toasts = toasts.size();
        return l;
    }

    // Gives null when the top screen is of another class. Unlike the class in a Landing, it also
    // accepts a subclass.
    template <class T>
    std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(Keelbase::AppService::topViewController());
    }

    // Looks at the tab roots alone, whether or not they are selected. A screen pushed over the
    // tabs is not found here, and the first match wins.
    template <class T>
    std::shared_ptr<T> tab() {
        for (const auto& vc : tabs->viewControllers())
            if (auto t = std::dynamic_pointer_cast<T>(vc)) return t;
        return nullptr;
    }

    static void jump(const std::string& action, const std::string& extra = "", const std::string& title = "") {
        EXNavigationExcute::sharedHandler().openCommonJump(action, extra, title);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<TabbarController> tabs;
    std::vector<VCPtr> sheets;
    // Belongs to the latest sheet and is not cleared by installRoot, so it means something only
    // after a sheet was recorded.
    double sheetRatio = 0;
    std::vector<std::string> toasts;
    int loginShown = 0;
    // In front of the shell's toasts and sheets.
    std::unique_ptr<ScopedNavigationUI> navigation;
    // The two scoped hooks are declared last and so are destroyed first, while the counter and the
    // lists they write to still exist.
    std::unique_ptr<ScopedBusinessToolsUI> countingTools;
};

void RecordingNavigationUI::showFail(const std::string& msg) {
    test_.toasts.push_back(msg);
}

void RecordingNavigationUI::showVc(const std::shared_ptr<platform::UIViewController>& controller, double ratio) {
    test_.sheets.push_back(controller);
    test_.sheetRatio = ratio;
}

std::type_index T(const std::type_info& info) {
    return std::type_index(info);
}

// What a row expects: the selected tab and the top screen's class, or the
// login over it; sheets and toasts shown.
struct Expect {
    std::size_t tab;
    std::type_index top;
    bool login = false;
    // Rows fill these by position: {0, home, false, 1} expects one sheet, and {0, home, false, 0,
    // 1} one toast.
    std::size_t sheets = 0;
    std::size_t toasts = 0;
};

// The five checks do not stop at the first difference, and each message prints the whole landing,
// so one failure shows where the command really went.
void expectLanding(const Landing& got, const Expect& want, const std::string& where) {
    EXPECT_EQ(got.tab, want.tab) << where << " -> " << got;
    EXPECT_EQ(got.top, want.top) << where << " -> " << got;
    EXPECT_EQ(got.login, want.login) << where << " -> " << got;
    EXPECT_EQ(got.sheets, want.sheets) << where << " -> " << got;
    EXPECT_EQ(got.toasts, want.toasts) << where << " -> " << got;
}

TEST_F(CommandLanding, EveryActionKeyLandsOnItsTabOrScreenLoggedInAndOut) {
    const auto home = T(typeid(EXHomepageVc));
    const Expect nothing{0, home};
    const Expect login{0, T(typeid(EXLoginAndRegisterVC)), true};
    struct Row {
        std::string action;
        std::string extra;
        Expect in;
        std::optional<Expect> out;  // none: as logged in
    };
    // The web jump unescapes its extra once, so the address is handed over escaped.
    const std::string address = platform::percentEncode("https://www.example.invalid/page?x=1");
    // A row without a logged-out landing must behave the same in both states and never ask for a
    // login. In the others the login replaces the screen: bindPhone opens EXMoblieBindingVC with a
    // token, but the login form over tab 0 without one.
    const std::vector<Row> rows{
        {"web", address, {0, T(typeid(WebVC))}, std::nullopt},
        {"reward_center", "", {0, T(typeid(EXTaskCenterViewController))}, std::nullopt},
        {"appSearch", "", {0, T(typeid(MarketSearchVC))}, std::nullopt},
        {"coinmap_market", "", {1, T(typeid(EXMarketHubController))}, std::nullopt},
        {"coinmap_trading", "BTCUSDT", {2, T(typeid(EXTradeHubController))}, std::nullopt},
        {"coinmap_details", "btcusdt", {0, T(typeid(EXKlineDetailNewVC))}, std::nullopt},
        {"otc_buy", "USDT", {0, T(typeid(EXOTCHomeContainerVc))}, std::nullopt},
        {"otc_sell", "", {0, T(typeid(EXOTCHomeContainerVc))}, std::nullopt},
        {"contract_transaction", "", {3, T(typeid(EXNewContractVc))}, std::nullopt},
        {"market_etf", "", {1, T(typeid(EXMarketHubController))}, std::nullopt},
        {"config_contract_agent_key", "", {0, T(typeid(EXContractAgentHomeVc))}, login},
        {"personal", "", {0, T(typeid(EXMEVC))}, std::nullopt},
        {"credit_card_deposit", "", {0, T(typeid(EXQuickBuyCoinViewController))}, login},
        {"digital_currency_deposits", "", {0, T(typeid(EXCoinRechageVc))}, login},
        {"order_record", "", {0, T(typeid(EXOTCHistoryListVc))}, login},
        {"account_transfer", "", {0, T(typeid(EXAccountTransferVc))}, login},
        {"otc_account", "", {4, T(typeid(EXAssetsVc))}, login},
        {"coin_account", "", {4, T(typeid(EXAssetsVc))}, login},
        {"safe_set", "", {0, T(typeid(EXSecurityCenterVC))}, login},
        {"safe_money", "", {0, T(typeid(EXChangeOTCPWVC))}, login},
        {"personal_information", "", {0, T(typeid(EXMyInfoVC))}, login},
        {"collection_way", "", {0, T(typeid(EXOTCAvailablePaymentVc))}, login},
        {"real_name", "", {0, T(typeid(EXRealNameCertificationChooseVC))}, login},
        {"personal_invitation", "", {0, T(typeid(EXContractAgentHomeVc))}, login},
        {"bindGoogle", "", {0, T(typeid(EXGoogleBindingVC))}, login},
        {"bindPhone", "", {0, T(typeid(EXMoblieBindingVC))}, login},
        {"setUp", "", {0, T(typeid(EXOTCSupportPaymentMethodVc))}, login},
        {"KYCSuccessful", "", {0, home, false, 1}, login},
        {"RealNameOne", "", {0, T(typeid(EXRealNameOneVC))}, login},
        {"contract_record", "", {0, T(typeid(Swap::EXSAssetsRecordVC))}, login},
        {"account_freeStaking", "", {0, T(typeid(EXPosHomeVC))}, login},
        // A listed key without a jump, and an unlisted one, only ask for a login.
        {"contract_follow_order", "", nothing, login},
        {"no_such_action", "", nothing, login},
    };
    // Every key has its row.
    for (auto action : allCommonJumpActions()) {
        // A new action key fails here until it gets a row. The reverse is not asked:
        // no_such_action has a row and no key.
        const bool found =
            std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.action == rawValue(action); });
        EXPECT_TRUE(found) << rawValue(action);
    }
    for (const bool loggedIn : {true, false}) {
        for (const auto& row : rows) {
            setLoggedIn(loggedIn);
            // Rebuilt for each row, as a screen pushed or a tab selected by the previous one would
            // change the landing.
            installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
            jump(row.action, row.extra);
            const auto& want = loggedIn ? row.in : row.out.value_or(row.in);
            expectLanding(land(), want, row.action + (loggedIn ? " logged in" : " logged out"));
            // Asking twice could look the same on screen, so the count has to be exactly one.
            EXPECT_EQ(loginShown, want.login ? 1 : 0) << row.action;
        }
    }
}

TEST_F(CommandLanding, TradeCommandsLandOnTheirTabsAndHandTheScreenThePair) {
    struct Row {
        std::string name;
        std::function<void(EXNavigationHandler&)> open;
        Expect expect;
    };
    // The first four go through the handler's own methods. The other four open raw addresses with
    // an unknown trade type or a missing type, action or id, and have to leave the home tab alone
    // without a toast.
    const std::vector<Row> rows{
        {"spot", [](auto& h) { h.openSpotTrade("ETHUSDT", "leverSell"); }, {2, T(typeid(EXTradeHubController))}},
        {"otc screen", [](auto& h) { h.openOtcTrade("USDT", "sell"); }, {0, T(typeid(EXOTCHomeContainerVc))}},
        {"contract", [](auto& h) { h.openContractTrade("7", "buy"); }, {3, T(typeid(EXNewContractVc))}},
        {"assets", [](auto& h) { h.openAssets("leverage"); }, {4, T(typeid(EXAssetsVc))}},
        {"unlisted type",
         [](auto& h) { h.navigator->open("vorrelCommand://trade?tradeType=margin&action=buy&symbol=btcusdt"); },
         {0, T(typeid(EXHomepageVc))}},
        {"no type",
         [](auto& h) { h.navigator->open("vorrelCommand://trade?action=buy&symbol=btcusdt"); },
         {0, T(typeid(EXHomepageVc))}},
        {"spot without action",
         [](auto& h) { h.navigator->open("vorrelCommand://trade?tradeType=exchange&symbol=b"); },
         {0, T(typeid(EXHomepageVc))}},
        {"contract without id",
         [](auto& h) { h.navigator->open("vorrelCommand://trade?tradeType=contract&action=b"); },
         {0, T(typeid(EXHomepageVc))}},
    };
    for (const bool loggedIn : {true, false}) {
        for (const auto& row : rows) {
            setLoggedIn(loggedIn);
            installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
            row.open(EXNavigationExcute::sharedHandler());
            expectLanding(land(), row.expect, row.name + (loggedIn ? " logged in" : " logged out"));
            // Trade commands open for a logged-out user as well, the assets tab included, so no
            // form may be asked for in either pass.
            EXPECT_EQ(loginShown, 0) << row.name;
        }
    }
    // The last spot command reached the hub: the margin tab, its pair and side.
    setLoggedIn(true);
    installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
    EXNavigationExcute::sharedHandler().openSpotTrade("ethusdt", "leverSell");
    // Sent before the loop has turned, so both commands have to take effect. The assets tab ends
    // up in front, which is why the hub is fetched through tab and not top.
    EXNavigationExcute::sharedHandler().openAssets("leverage");
    land();
    auto hub = tab<EXTradeHubController>();
    ASSERT_TRUE(hub);
    // The command is kept as it was given, in lower case, while leverEntity is the listed pair
    // found from it. leverSell decides two things: the margin part of the hub and the sell side.
    EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"ethusdt", "leverSell"}));
    EXPECT_EQ(hub->currentType(), HubNavType::lever);
    EXPECT_EQ(hub->leverEntity.name, "ETH/USDT");
    EXPECT_EQ(hub->leverVC()->orderArea()->orderAction, EXTradeOrderAction::sell);
    EXPECT_EQ(tab<EXAssetsVc>()->assetType, EXAccountType::leverage);
}

TEST_F(CommandLanding, RouteLinksLandOnTheirTabsOrTheContractDetail) {
    // Done once for both passes; between them just the root is rebuilt.
    router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
    for (const bool loggedIn : {true, false}) {
        setLoggedIn(loggedIn);
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        // The router is shared, so without this it would enter the second pass holding a
        // controller of the previous root.
        EXRouterHandler::shared().lastVc = nullptr;
        auto& r = EXRouterHandler::shared();

        r.route("trovane://home/market?name=ETF");
        expectLanding(land(), {1, T(typeid(EXMarketHubController))}, "market ETF");
        auto hub = tab<EXMarketHubController>();
        // A market route carries a name and no side, so the action half of the command stays
        // empty.
        EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"ETF", ""}));
        EXPECT_EQ(std::dynamic_pointer_cast<EXMarketListContainer>(hub->spotContainer())->selectedIndex, 1u);

        r.route("trovane://home/slContract");
        expectLanding(land(), {3, T(typeid(EXNewContractVc))}, "contract");

        r.route("trovane://home/slContract/detail?contractId=9");
        // The detail is pushed over the tabs, so the contract tab stays selected underneath.
        // contractId arrives as text and has to end up as the number 9.
        expectLanding(land(), {3, T(typeid(Swap::EXSwapKLineDetailVC))}, "detail");
        EXPECT_EQ(top<Swap::EXSwapKLineDetailVC>()->itemModel()->instrument_id, 9);

        // A market link from the detail pops back to the tab bar.
        r.route("trovane://home/market");
        expectLanding(land(), {1, T(typeid(EXMarketHubController))}, "market");
        EXPECT_EQ(loginShown, 0);
    }
}

TEST_F(CommandLanding, MarketHubSearchButtonOpensThePairSearchOnTheSpotSide) {
    installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
    EXRouterHandler::shared().route("trovane://home/market");
    land();
    auto hub = tab<EXMarketHubController>();
    ASSERT_TRUE(hub);
    // Asking for the view builds it, so the search button is there when it is pressed.
    hub->view();
    hub->searchBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    land();
    auto search = top<MarketSearchVC>();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->selectContract);
}

TEST_F(CommandLanding, OtcAsATabIsCommandedAndWithoutItsTabOnlyTheJumpsComplain) {
    class ContractVariantHost final : public BundleHomeIndexHost {
    public:
        int homeViewStatus() override { return EXHomeIndexViewModel::kContractVariant; }
    };
    // In force for the whole test, so it covers both the tab bar put together here and the real
    // root installed later.
    ScopedHomeIndexHost contractVariant(std::make_shared<ContractVariantHost>());
    setLoggedIn(true);
    auto otc = EXOTCHomeContainerVc::create();
    // OTC sits third, hence tab 2 in the landings below.
    installTabs({EXHomepageVc::create("Home", homepageManagersOfThisRun()), EXMarketHubController::create("Markets"),
                 otc, EXTradeHubController::create("Trade"), EXAssetsVc::create("Assets")});
    jump("otc_sell", "USDT");
    expectLanding(land(), {2, T(typeid(EXOTCHomeContainerVc))}, "otc_sell tab");
    // Page 1 is the sell side and page 0 the buy side. The jump sets both the page asked for and
    // the page shown.
    EXPECT_EQ(otc->jumpIndex, 1);
    EXPECT_EQ(otc->selectIndex, 1);
    // Goes back to the home tab first, so arriving at tab 2 again is the second command's doing.
    tabs->selectIndex(0);
    EXNavigationExcute::sharedHandler().openOtcTrade("BTC", "buy");
    expectLanding(land(), {2, T(typeid(EXOTCHomeContainerVc))}, "otc trade tab");
    EXPECT_EQ(otc->jumpIndex, 0);
    EXPECT_EQ(otc->selectIndex, 0);
    // The tab anchor finds the OTC tab by its screen too.
    tabs->selectIndex(4);
    EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::fiat, false);
    EXPECT_EQ(tabs->selectedIndex(), 2u);

    // The real root has no fiat tab: the jump says so, the trade URL is silent.
    installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
    jump("otc_buy", "USDT");
    expectLanding(land(), {0, T(typeid(EXHomepageVc)), false, 0, 1}, "otc_buy no tab");
    EXPECT_EQ(toasts.at(0), LanguageTools::getString("common_tip_notSupportOTC"));
    EXNavigationExcute::sharedHandler().openOtcTrade("USDT", "buy");
    // The single toast is still the one from the jump before; a trade command that also complained
    // would make it two.
    expectLanding(land(), {0, T(typeid(EXHomepageVc)), false, 0, 1}, "otc trade no tab");
    // Starts away from the first tab, so the fallback shows as a move: with no fiat tab the anchor
    // selects tab 0.
    tabs->selectIndex(3);
    EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::fiat, false);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
}

TEST_F(CommandLanding, OtcAsAScreenOpensOnTheAskedPageOnlyWhileOtcIsOpen) {
    setLoggedIn(true);
    jump("otc_sell");
    land();
    auto otc = top<EXOTCHomeContainerVc>();
    ASSERT_TRUE(otc);
    EXPECT_EQ(otc->jumpIndex, 1);
    EXPECT_EQ(otc->selectIndex, 1);

    setConfig("0");
    installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
    jump("otc_buy");
    expectLanding(land(), {0, T(typeid(EXHomepageVc)), false, 0, 1}, "otc closed jump");
    EXPECT_EQ(toasts.at(0), LanguageTools::getString("common_tip_notSupportOTC"));
    EXNavigationExcute::sharedHandler().openOtcTrade("USDT", "buy");
    // Closed OTC is treated like a missing tab: the jump has already shown its toast, and the
    // trade command adds none to the count.
    expectLanding(land(), {0, T(typeid(EXHomepageVc)), false, 0, 1}, "otc closed trade");
}

TEST_F(CommandLanding, ModulesWithoutATabArePushedOrIgnored) {
    setLoggedIn(true);
    const auto home = T(typeid(EXHomepageVc));
    const auto assets = T(typeid(EXAssetsVc));
    struct Row {
        std::string name;
        std::function<void()> open;
        Expect expect;
        // Compared only when an assets screen ends up on top. The commands in the table map
        // leverage to 4, the OTC account to 1, and the coin account or an unknown name to 0.
        std::uint8_t assetType = 0;
    };
    // Refers to the function and not to the handler, so h() fetches the shared handler anew inside
    // each row.
    auto& h = EXNavigationExcute::sharedHandler;
    // Home is tab 1 in this layout. {1, home} therefore means that nothing moved, and {1, assets}
    // that an assets screen was pushed over it, since no tab holds one.
    const std::vector<Row> rows{
        {"contract jump", [] { jump("contract_transaction"); }, {1, home}},
        {"contract trade", [&] { h().openContractTrade("1", "buy"); }, {1, home}},
        {"spot trade", [&] { h().openSpotTrade("btcusdt", "buy"); }, {1, home}},
        {"trading jump", [] { jump("coinmap_trading", "btcusdt"); }, {1, home}},
        {"assets leverage", [&] { h().openAssets("leverage"); }, {1, assets}, 4},
        {"assets other", [&] { h().openAssets("anything"); }, {1, assets}, 0},
        {"otc account", [] { jump("otc_account"); }, {1, assets}, 1},
        {"coin account", [] { jump("coin_account"); }, {1, assets}, 0},
        // Found by class: markets sit first here.
        {"markets", [] { jump("coinmap_market"); }, {0, T(typeid(EXMarketHubController))}},
    };
    for (const auto& row : rows) {
        // No contract, trading or assets tabs.
        installTabs(
            {EXMarketHubController::create("Markets"), EXHomepageVc::create("Home", homepageManagersOfThisRun())});
        tabs->selectIndex(1);
        row.open();
        expectLanding(land(), row.expect, row.name);
        if (auto pushed = top<EXAssetsVc>()) {
            EXPECT_EQ(pushed->assetType, static_cast<EXAccountType>(row.assetType)) << row.name;
        }
    }
}

TEST_F(CommandLanding, TradingJumpDismissesTheLoginAndCommandsTheHub) {
    setLoggedIn(false);
    jump("safe_set");
    ASSERT_TRUE(land().login);
    jump("coinmap_trading", "ltcbtc");
    // The expectation leaves login at false, so the form opened by safe_set must be closed as well
    // as the tab changed.
    expectLanding(land(), {2, T(typeid(EXTradeHubController))}, "trading");
    auto hub = tab<EXTradeHubController>();
    // The trading jump names a pair and no side, and "buy" is filled in for it.
    EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"ltcbtc", "buy"}));
    EXPECT_EQ(hub->exEntity.name, "LTC/BTC");
    EXPECT_EQ(hub->currentType(), HubNavType::trade);
}

TEST_F(CommandLanding, ProfileJumpFromAPresentedScreenClosesItFirst) {
    setLoggedIn(false);
    jump("safe_set");
    ASSERT_TRUE(land().login);
    jump("personal");
    expectLanding(land(), {0, T(typeid(EXMEVC))}, "personal over login");
    // The tab bar and the profile make two: the profile went onto the main stack and not on top of
    // the login form.
    EXPECT_EQ(tabs->navigationController()->viewControllers().size(), 2u);
}

TEST_F(CommandLanding, DetailsFindThePairIgnoringCaseAndToastWhenUnlisted) {
    struct Row {
        std::string extra;
        std::string pair;  // "" when a toast is expected
    };
    // Case is ignored in both directions: BTCUSDT finds the stored btcusdt, and ethusdt the stored
    // ETHUSDT. An empty extra is handled like an unlisted pair, with one toast and no detail
    // screen.
    for (const auto& row : std::vector<Row>{
             {"btcusdt", "BTC/USDT"}, {"BTCUSDT", "BTC/USDT"}, {"ethusdt", "ETH/USDT"}, {"dogeusdt", ""}, {"", ""}}) {
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        jump("coinmap_details", row.extra);
        land();
        auto detail = top<EXKlineDetailNewVC>();
        if (row.pair.empty()) {
            EXPECT_FALSE(detail) << row.extra;
            ASSERT_EQ(toasts.size(), 1u) << row.extra;
            EXPECT_EQ(toasts[0], LanguageTools::getString("common_tip_hasNoCoinPair"));
        } else {
            ASSERT_TRUE(detail) << row.extra;
            EXPECT_EQ(detail->viewModel()->entity->name, row.pair);
            EXPECT_TRUE(toasts.empty());
        }
    }
}

TEST_F(CommandLanding, WebPagesLoadTheUnescapedAddressAndCopyTradingNeedsLogin) {
    // This list decides which pages count as the exchange's own. m.exchange.invalid matches as a
    // subdomain, while exchange.invalid.evil.invalid merely begins with the name and gets no
    // cookie.
    EXNetworkDoctor::shared()->hosts = std::vector<std::string>{"exchange.invalid"};
    struct Row {
        std::string extra;
        bool loggedIn;
        std::string loaded;  // "" when no page opens
        bool login = false;
        bool loginCookies = false;
    };
    // Contains a space, an ampersand and a literal %41. One round of unescaping gives back exactly
    // this text; a second would turn %41 into A.
    const std::string page = "https://www.example.invalid/a b?x=1&y=%41";
    const std::string kol = "https://m.exchange.invalid/kolTradersListNew?id=3";
    // Covers what opens nothing: an escape that cannot be decoded (%zz), an address that does not
    // parse, and an empty extra. The kolTradersListNew page appears twice, because it opens with a
    // token and asks for a login without one.
    const std::vector<Row> rows{
        {platform::percentEncode(page), false, page},
        {"https://www.example.invalid/%zz", false, ""},
        {platform::percentEncode(kol), true, kol, false, true},
        {platform::percentEncode(kol), false, "", true},
        // Login cookies only go to the exchange's own https pages.
        {platform::percentEncode("http://m.exchange.invalid/a"), true, "http://m.exchange.invalid/a"},
        {platform::percentEncode("https://exchange.invalid.evil.invalid/a"), true,
         "https://exchange.invalid.evil.invalid/a"},
        {platform::percentEncode("https://exchange.invalid/a"), true, "https://exchange.invalid/a", false, true},
        {"http://[bad", true, ""},
        {"", true, ""},
    };
    for (const auto& row : rows) {
        setLoggedIn(row.loggedIn);
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        // The title holds a space and an ampersand and has to come through the jump unchanged.
        jump("web", row.extra, "Notice & more");
        const auto l = land();
        auto web = top<WebVC>();
        EXPECT_EQ(l.login, row.login) << row.extra;
        if (row.loaded.empty()) {
            EXPECT_FALSE(web) << row.extra;
            continue;
        }
        ASSERT_TRUE(web) << row.extra;
        // The expected text goes through composeAddress too, so this checks which address reached
        // the page and not how that function alters it.
        EXPECT_EQ(web->urlStr, WebVC::composeAddress(row.loaded).value_or("")) << row.extra;
        EXPECT_EQ(web->customTitle, "Notice & more");
        ASSERT_TRUE(web->lastRequest()) << row.extra;
        const auto cookie = platform::findHeader(web->lastRequest()->headers, "Cookie");
        EXPECT_EQ(cookie.has_value(), row.loginCookies) << row.extra;
    }
}

TEST_F(CommandLanding, JumpArgumentsReachTheirScreens) {
    setLoggedIn(true);
    // Chosen before the jump, because the identity form is built from the region in force when the
    // screen opens.
    RegionManager::shared().regionEntity = RegionEntity{.enName = "JAPAN", .dialingCode = "+81", .numberCode = "392"};
    struct Row {
        std::string action;
        std::string extra;
        // The lambdas take auto&, so top and tab are dependent names there and need the template
        // keyword.
        std::function<void(CommandLanding&)> check;
    };
    const std::vector<Row> rows{
        {"appSearch", "", [](auto& t) { EXPECT_FALSE(t.template top<MarketSearchVC>()->selectContract); }},
        {"appSearch", "contract", [](auto& t) { EXPECT_TRUE(t.template top<MarketSearchVC>()->selectContract); }},
        {"digital_currency_deposits", "",
         [](auto& t) {
             auto deposit = t.template top<EXCoinRechageVc>();
             // An empty extra falls back to USDT; the next row shows that a given symbol is kept.
             EXPECT_EQ(deposit->symbol, "USDT");
             EXPECT_TRUE(deposit->backLastOne);
         }},
        {"digital_currency_deposits", "BTC",
         [](auto& t) { EXPECT_EQ(t.template top<EXCoinRechageVc>()->symbol, "BTC"); }},
        {"account_transfer", "",
         [](auto& t) {
             EXPECT_EQ(t.template top<EXAccountTransferVc>()->transferFlow, EXTransferFlow::exchangeToOther);
         }},
        {"contract_record", "", [](auto& t) { EXPECT_TRUE(t.template top<Swap::EXSAssetsRecordVC>()->isBouns); }},
        {"RealNameOne", "",
         [](auto& t) {
             auto view = t.template top<EXRealNameOneVC>()->mainView();
             EXPECT_EQ(view->regionEntity.dialingCode, "+81");
             // Asserted before front() is called, which is undefined on an empty list.
             ASSERT_FALSE(view->tableViewRowDatas.empty()) << "the form is built for the country";
             EXPECT_EQ(view->tableViewRowDatas.front().info, "+81");
         }},
        {"otc_account", "", [](auto& t) { EXPECT_EQ(t.template tab<EXAssetsVc>()->assetType, EXAccountType::otc); }},
        {"market_etf", "",
         [](auto& t) {
             auto hub = t.template tab<EXMarketHubController>();
             EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"ETF", ""}));
             EXPECT_EQ(hub->selectedSegment(), 1u);
         }},
    };
    for (const auto& row : rows) {
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        jump(row.action, row.extra);
        land();
        // The checks carry no message of their own, so this names the action and its extra when
        // one of them fails.
        SCOPED_TRACE(row.action + " " + row.extra);
        row.check(*this);
    }
}

TEST_F(CommandLanding, IdentityJumpsShowTheVerificationSheetForUnverifiedUsers) {
    setLoggedIn(true);
    // With level "1" real_name opens the choice screen instead, as the table of action keys
    // expects. KYCSuccessful shows a sheet at either level.
    UserInfoEntity::sharedInstance()->authLevel = "0";
    for (const auto* action : {"real_name", "KYCSuccessful"}) {
        installRoot(AppDelegate::create(nullptr, testsupport::quietServices())->makeRootNavigation());
        jump(action);
        expectLanding(land(), {0, T(typeid(EXHomepageVc)), false, 1}, action);
        EXPECT_TRUE(std::dynamic_pointer_cast<EXRealNameThreeVC>(sheets.at(0))) << action;
        EXPECT_DOUBLE_EQ(sheetRatio, 0.9);
    }
}

TEST_F(CommandLanding, PaymentSetUpStopsAtTheSafetySheetUntilTheBasicsAreDone) {
    setLoggedIn(true);
    // Changed after the root was built, and that is enough: the switch is read when the jump runs.
    UserInfoEntity::sharedInstance()->googleStatus = "0";
    jump("setUp");
    // The basic checks list what is missing in a sheet over the home tab.
    const auto landed = land();
    EXPECT_EQ(landed.tab, 0u);
    EXPECT_FALSE(landed.login);
    EXPECT_TRUE(EXAlert::isCurrentlyDisplaying());
    // The check holds its screen weakly, so it is locked before comparing. The sheet has to belong
    // to the home page, as nothing was pushed.
    EXPECT_EQ(EXOTCSafetyCheckVm::shared().currentVc.lock(), tab<EXHomepageVc>());
    // Whether an alert is showing is kept outside the window, so it is closed here and given time
    // to finish, or it would still count as displayed later.
    EXAlert::dismiss();
    platform::RunLoop::advance(1);
}

TEST_F(CommandLanding, AgentHomeWaitsForTheLoginAndOpensOnce) {
    setLoggedIn(false);
    jump("config_contract_agent_key");
    EXPECT_TRUE(land().login);
    // Other login-gated jumps meanwhile are not remembered.
    jump("safe_set");
    land();
    // The login is played by hand: the form is closed, the token saved, and then the success
    // notice posted, which is what sets the waiting jump off.
    window->rootViewController()->dismissViewControllerAnimated(false);
    setLoggedIn(true);
    platform::NotificationCenter::defaultCenter().post(BusinessTools::kLoginSuccess);
    // safe_set came later but was not kept, so the agent page opens and not the security centre.
    expectLanding(land(), {0, T(typeid(EXContractAgentHomeVc))}, "after login");
    const auto depth = tabs->navigationController()->viewControllers().size();
    // A later user-info refresh posts the notice again: nothing more opens.
    platform::NotificationCenter::defaultCenter().post(BusinessTools::kLoginSuccess);
    land();
    // A waiting jump is used up by the first notice. The depth stays at two, the tab bar and one
    // agent page.
    EXPECT_EQ(tabs->navigationController()->viewControllers().size(), depth);
    EXPECT_EQ(depth, 2u);
}

TEST_F(CommandLanding, JumpsWithoutATopScreenOrQueryDoNothing) {
    setLoggedIn(false);
    auto& handler = EXNavigationExcute::sharedHandler();
    handler.navigator->open("vorrelCommand://commonJump");
    // Without an action nothing happens, not even the login request that an unknown action would
    // bring.
    handler.navigator->open("vorrelCommand://commonJump?extra=x");
    expectLanding(land(), {0, T(typeid(EXHomepageVc))}, "no action");
    EXPECT_EQ(loginShown, 0);

    window->setRootViewController(nullptr);
    jump("no_such_action");
    jump("reward_center");
    // Turns the loop directly, since land() reads through the root controller, which is null by
    // now. Logged out, both checks would fail if a jump still asked for the login form without a
    // screen to show it on.
    platform::RunLoop::advance(1);
    EXPECT_EQ(loginShown, 0);
}

}  // namespace
}  // namespace Tradehall
