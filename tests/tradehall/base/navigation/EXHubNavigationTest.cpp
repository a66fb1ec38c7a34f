/*
 * Drives the hub navigation bar inside a real window and checks its tabs, frames, titles and
 * callbacks. A test first applies the feature switches, then shows a screen that creates the bar,
 * because the bar reads the switches once while it is built. The bar reports its height to a
 * screen that implements the plugin, and reports chosen tabs through onSegmentCallback. Titles go
 * from a pair through the spot market list to the header in the bar's bottom row. Frames are
 * compared in window coordinates after a forced layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/base/config/FakeAppConfigUI.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// A screen that owns its bar and records each height the bar reports, so tests can check the
// number of reports as well as their values.
class HubScreen : public BaseVC, public HubNavigationPlugin {
public:
    explicit HubScreen(HubNavType type) : type_(type) {}
    std::shared_ptr<EXHubNavigation> navigation() override {
        // Built on first use and then reused. shared_from_this() needs a shared_ptr that already
        // owns the screen, so the constructor could not create the bar.
        if (!bar_)
            bar_ = EXHubNavigation::create(std::static_pointer_cast<UIViewController>(shared_from_this()), type_);
        return bar_;
    }
    void menuBarValueChanged(CGFloat height) override { heights.push_back(height); }
    std::vector<CGFloat> heights;

private:
    HubNavType type_;
    std::shared_ptr<EXHubNavigation> bar_;
};

// With the defaults, a row names just the switches it changes. Designated initialisers must follow
// the declaration order, so moving a field here can break the rows below. The grid tab needs both
// grid and quantMarkets.
struct Switches {
    bool contract = false;
    bool lever = false;
    bool otc = false;
    bool grid = false;         // the configuration's grid switch
    bool quantMarkets = true;  // the market store lists grid markets
};

class HubNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts known tab titles under the key for the phone's language before a bar is built, so
        // the expected titles hold whatever language the machine uses.
        UserDefaults::standard().set("dl_" + LanguageTools::packKey(Keelbase::LanguageHandler::priviatePhoneLanguage()),
                                     Value(Value::Object{{"mainTab_text_transaction", "Spot"},
                                                         {"quant_grid_title", "Grid"},
                                                         {"contract_action_lever", "Margin"},
                                                         {"mainTab_text_otc", "OTC"}}));
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // Call this before shown(). A bar that already exists does not pick up new switches.
    void configure(const Switches& s) {
        EXAppConfigModel model;
        model.contractOpen = s.contract ? "1" : "0";
        model.lever_open = s.lever ? "1" : "0";
        model.otcOpen = s.otc ? "1" : "0";
        model.grid_trade_switch = s.grid ? "1" : "0";
        config.ui->quantMarkets = s.quantMarkets;
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
    // Makes the screen the window's root, makes sure its bar exists and forces a layout, so the
    // caller can read frames at once.
    std::shared_ptr<HubScreen> shown(HubNavType type = HubNavType::trade) {
        auto screen = std::make_shared<HubScreen>(type);
        window->setRootViewController(screen);
        RunLoop::advance(1);
        screen->navigation();
        window->layoutIfNeeded();
        return screen;
    }
    // Converts the view's own bounds, which lets views at different depths be compared with one
    // set of coordinates.
    CGRect inWindow(const std::shared_ptr<UIView>& view) const {
        return view->convertRectToView(view->bounds(), window.get());
    }
    // Height of the short form: the status area plus one row of 44. The tall form adds another 44
    // for the tabs.
    static CGFloat topBar() { return getStatusHeight2() + 44; }
    static std::vector<std::string> tabTitles(const EXHubNavigation& bar) {
        std::vector<std::string> out;
        for (const auto& cell : bar.titleBar()->cells()) out.push_back(cell->titleLabel()->text());
        return out;
    }

    std::shared_ptr<UIWindow> window;
    // As a member, the fake configuration is in place before SetUp runs and stays until the
    // fixture is destroyed.
    configtest::ScopedFakeAppConfig config;
};

using T = HubNavType;

}  // namespace

// The tall form follows the tabs actually built: the contract switch adds no
// tab, so on its own it no longer makes an empty-looking tab row.
TEST_F(HubNavigationTest, BarTakesTheTallFormExactlyWhenTwoOrMoreTabsAreBuilt) {
    struct Case {
        const char* name;
        Switches switches;
        std::vector<HubNavType> tabs;
        std::vector<std::string> titles;
    };
    // A lone spot tab is not built: with nothing to switch to, the list is empty and not {trade}.
    // The order is fixed as trade, quant, lever, fiat, whichever switches are on.
    const std::vector<Case> cases{
        {"spot only", {}, {}, {}},
        {"contract alone adds no tab", {.contract = true}, {}, {}},
        {"contract with grid", {.contract = true, .grid = true}, {T::trade, T::quant}, {"Spot", "Grid"}},
        {"grid switch without grid markets", {.grid = true, .quantMarkets = false}, {}, {}},
        {"margin", {.lever = true}, {T::trade, T::lever}, {"Spot", "Margin"}},
        {"otc", {.otc = true}, {T::trade, T::fiat}, {"Spot", "OTC"}},
        {"everything",
         {.contract = true, .lever = true, .otc = true, .grid = true},
         {T::trade, T::quant, T::lever, T::fiat},
         {"Spot", "Grid", "Margin", "OTC"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.switches);
        auto screen = shown();
        auto bar = screen->navigation();
        const bool tall = !c.tabs.empty();
        const CGFloat height = topBar() + (tall ? 44 : 0);

        EXPECT_EQ(bar->superview(), screen->view());
        // Comparing the whole vector also proves that the height was reported once, with its final
        // value and no intermediate one.
        EXPECT_EQ(screen->heights, std::vector<CGFloat>{height});
        EXPECT_EQ(inWindow(bar), (CGRect{0, 0, 375, height}));
        EXPECT_EQ(bar->segmentTypes(), c.tabs);
        EXPECT_EQ(tabTitles(*bar), c.titles);
        EXPECT_TRUE(bar->popBtn()->isHidden());

        // The header is the bar's bottom row; the tab row sits right above it.
        EXPECT_EQ(inWindow(bar->coinMapNavi()), (CGRect{0, height - 44, 375, 44}));
        if (tall) {
            EXPECT_EQ(bar->naviContainer()->arrangedSubviews().front(), bar->titleBarBg());
            EXPECT_EQ(inWindow(bar->titleBarBg()), (CGRect{0, height - 88, 375, 44}));
            // The tab strip is inset by 16 on both sides, leaving 343 of the 375 points. It starts
            // 8 below the top of its row and is 30 high, which leaves 6 beneath it.
            EXPECT_EQ(inWindow(bar->titleBar()), (CGRect{16, height - 88 + 8, 375 - 32, 30}));
            EXPECT_EQ(bar->titleBar()->selectedIndex(), 0);
        } else {
            // In the short form the tab row is not merely hidden: it has no superview, and the
            // header is the one view in the container.
            EXPECT_EQ(bar->titleBarBg()->superview(), nullptr);
            EXPECT_EQ(bar->naviContainer()->arrangedSubviews().size(), 1u);
        }
    }
}

TEST_F(HubNavigationTest, TappingTabsReportsTheIndexAndHidesTheExchangeButtonOnlyOnTheGridTab) {
    configure({.lever = true, .grid = true});
    auto screen = shown();
    auto bar = screen->navigation();
    ASSERT_EQ(bar->segmentTypes(), (std::vector<HubNavType>{T::trade, T::quant, T::lever}));
    std::vector<int> reported;
    bar->onSegmentCallback = [&](int index) { reported.push_back(index); };

    // Sends a touch through the window instead of calling the bar. The item's frame is in the
    // collection view's coordinates, so it is converted before its centre is tapped, and the loop
    // is advanced so the effects are visible to the next check.
    const auto tapTab = [&](int index) {
        const auto frame = bar->titleBar()->itemFrames()[static_cast<std::size_t>(index)];
        const auto inBar = bar->titleBar()->collectionView()->convertRectToView(frame, window.get());
        window->tap({inBar.midX(), inBar.midY()});
        RunLoop::advance(1);
    };
    const auto& exchange = bar->coinMapNavi()->exchangeBtn();
    // With margin and grid on, index 1 is the grid tab, between spot at 0 and margin at 2. The
    // sequence leaves the grid tab once for each neighbour, and the button has to come back both
    // times.
    tapTab(1);
    EXPECT_TRUE(exchange->isHidden());
    EXPECT_EQ(bar->titleBar()->selectedIndex(), 1);
    tapTab(2);
    EXPECT_FALSE(exchange->isHidden());
    tapTab(1);
    tapTab(0);
    EXPECT_FALSE(exchange->isHidden());
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1, 0}));
    // Shown or hidden, the exchange button is never part of the bar.
    EXPECT_EQ(exchange->superview(), nullptr);

    // Three tabs give the indexes 0 to 2, so 3 and -1 are ignored: the callback count stays at the
    // four taps and the selection stays on 0.
    bar->chooseTab(3);
    bar->chooseTab(-1);
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_EQ(bar->titleBar()->selectedIndex(), 0);
}

TEST_F(HubNavigationTest, TitleFollowsTheModeAndTheSpotListsDisplayName) {
    auto listed = std::make_shared<CoinMapEntity>();
    listed->name = "BTC/USDT";
    listed->showName = "BTC / USDT";
    // Its name is empty, and it is placed first in the list. The row with an empty pair name would
    // show "never shown" if an empty name were looked up like any other.
    auto unnamed = std::make_shared<CoinMapEntity>();
    unnamed->showName = "never shown";
    EXAppMarketManager::shared()->marketVm->marketList = {unnamed, listed};

    const auto pair = [](std::string name, std::string multiple) {
        CoinMapEntity p;
        p.name = std::move(name);
        p.multiple = std::move(multiple);
        return p;
    };
    struct Case {
        HubNavType mode;
        CoinMapEntity pair;
        std::optional<std::string> title;  // none: the header keeps its title
    };
    // The listed pair is found by name and shown by its display name, and an unlisted pair shows
    // its own name. Only the lever rows add the multiple: "3" turns XRP/USDT into "XRP/USDT 3X",
    // while the trade row ignores its "5". Fiat and contract leave the header alone.
    const std::vector<Case> cases{
        {T::trade, pair("BTC/USDT", "5"), "BTC / USDT"},
        {T::quant, pair("ETH/USDT", ""), "ETH/USDT"},
        {T::trade, pair("", ""), ""},
        {T::lever, pair("BTC/USDT", "5"), "BTC / USDT 5X"},
        {T::lever, pair("XRP/USDT", "3"), "XRP/USDT 3X"},
        {T::fiat, pair("BTC/USDT", "5"), std::nullopt},
        {T::contract, pair("BTC/USDT", "5"), std::nullopt},
    };
    auto screen = shown();
    auto bar = screen->navigation();
    const auto& header = bar->coinMapNavi();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each row starts from a known header with a title, a visible tag and no change rate, so a
        // mode that leaves the header alone can be told from one that sets it.
        header->setTicker("before", "tag", std::nullopt);
        // The mode has to be set before setTitle, which chooses the form of the title by it.
        bar->hubType = c.mode;
        bar->setTitle(c.pair, TickItem{"2.50", 1});
        const auto shownTitle = header->marketBtn()->titleForState(UIControlStateNormal);
        EXPECT_EQ(shownTitle, c.title.value_or("before"));
        // A title set also passes the ticker and clears the tag.
        EXPECT_EQ(header->rateBtn()->isHidden(), !c.title.has_value());
        EXPECT_EQ(header->tagBtn()->isHidden(), c.title.has_value());
    }
}

TEST_F(HubNavigationTest, CollapseAndExpandSwitchBetweenTheTwoHeightsKeepingTheHeaderAtTheBottom) {
    configure({.otc = true});
    auto screen = shown();
    auto bar = screen->navigation();
    // With a status height of S, the bar starts at S + 88. Collapsing takes it to S + 44 with the
    // header at S, and expanding moves the header back to S + 44, so the header stays on the
    // bottom edge.
    bar->collapse();
    EXPECT_EQ(inWindow(bar), (CGRect{0, 0, 375, topBar()}));
    EXPECT_EQ(inWindow(bar->coinMapNavi()), (CGRect{0, topBar() - 44, 375, 44}));
    bar->expand();
    EXPECT_EQ(inWindow(bar), (CGRect{0, 0, 375, topBar() + 44}));
    EXPECT_EQ(inWindow(bar->coinMapNavi()), (CGRect{0, topBar(), 375, 44}));
    // Only the bar's own set-up tells the screen its height.
    EXPECT_EQ(screen->heights.size(), 1u);
}

TEST_F(HubNavigationTest, ScreensWithoutThePluginOrWithoutAScreenStillGetAWorkingBar) {
    configure({.lever = true});
    auto plain = BaseVC::create();
    window->setRootViewController(plain);
    // A plain BaseVC cannot receive the height report, yet the bar still attaches to its view and
    // takes the tall form for its two tabs.
    auto onPlain = EXHubNavigation::create(plain, HubNavType::trade);
    window->layoutIfNeeded();
    EXPECT_EQ(onPlain->superview(), plain->view());
    EXPECT_EQ(inWindow(onPlain).size.height, topBar() + 44);

    // With no screen there is no view to attach to, but the tabs are still built and chooseTab
    // still reports its index.
    auto loose = EXHubNavigation::create(nullptr, HubNavType::lever);
    EXPECT_EQ(loose->superview(), nullptr);
    EXPECT_EQ(loose->segmentTypes().size(), 2u);
    int reported = -1;
    loose->onSegmentCallback = [&](int index) { reported = index; };
    loose->chooseTab(1);
    EXPECT_EQ(reported, 1);
    // Nothing is compared afterwards: the call has to get through on a bar without a superview.
    loose->collapse();
}

// Tabs are built once: a later configuration leaves the bar as it was.
TEST_F(HubNavigationTest, LaterConfigurationChangesDoNotRebuildTheTabs) {
    configure({.lever = true});
    auto screen = shown();
    auto bar = screen->navigation();
    configure({.lever = true, .otc = true, .grid = true});
    // Forces a layout after the second configuration, so a bar that did react would show it in the
    // checks below.
    window->layoutIfNeeded();
    EXPECT_EQ(bar->segmentTypes(), (std::vector<HubNavType>{T::trade, T::lever}));
    EXPECT_EQ(tabTitles(*bar), (std::vector<std::string>{"Spot", "Margin"}));
    EXPECT_EQ(inWindow(bar).size.height, topBar() + 44);
}

TEST_F(HubNavigationTest, TallBarWithAPairMatchesItsGoldenImage) {
    configure({.lever = true, .otc = true});
    auto pair = std::make_shared<CoinMapEntity>();
    pair->name = "BTC/USDT";
    pair->showName = "BTC/USDT";
    EXAppMarketManager::shared()->marketVm->marketList = {pair};
    auto screen = shown();
    auto bar = screen->navigation();
    // The title is set while the bar is still in trade mode, so it carries no multiple. The flag 0
    // puts the change in the fall colour.
    bar->setTitle(*pair, TickItem{"-2.35", 0});
    bar->chooseTab(1);
    window->layoutIfNeeded();

    const CGRect b = bar->bounds();
    UIGraphicsImageRenderer renderer(b.size, {1, false});
    const auto image = renderer.image([&](CGContext&) { bar->drawViewHierarchyInRect(b, true); });
    // The folder is derived from the path the compiler saw for this source, so the golden image
    // must be reachable at that path when the test runs.
    testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden", "hub_bar_tall");
}
