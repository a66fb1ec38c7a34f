#include <memory>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/screens/NavController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

// The program against an exchange whose every reply a hostile proxy rewrote:
// each figure no number, out of range or below zero (`Exchange::poison`).
class PoisonJourney : public ContractJourney {
protected:
    // Logged in as the demo account from the assets tab, then every later
    // reply poisoned, its lists left at their length.
    void logInThenPoison() {
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        ASSERT_FALSE(HasFatalFailure());
        exchange().poison({}, 0);
    }
    // What shows after the screen's replies came: every figure check on it.
    void check(const std::string& where, double seconds = 3) {
        settle(seconds);
        expectSoundFigures(where);
    }
    // The first visits explain the markets with a few hints; a tap anywhere closes each.
    void closeHints() {
        for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
        settle(0.5);
    }
    // Back to the root of the navigation, on the tab bar.
    void backToTabs() {
        auto delegate = app->delegate();
        for (int i = 0;
             i < 6 && delegate && delegate->navController && delegate->navController->viewControllers().size() > 1;
             ++i) {
            back();
            settle(1);
        }
    }
};

}  // namespace

// The tabs and the trading screens a person passes through: nothing on them
// is a figure that is no number, and no poisoned row is offered for trade.
TEST_F(PoisonJourney, TheTabsAndTradingScreensShowNoFigureThatIsNone) {
    logInThenPoison();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    check("home");
    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    settle(2);
    closeHints();
    check("markets");
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    closeHints();
    check("market detail");
    backToTabs();
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    check("spot trade");
    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    check("margin trade");
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    check("margin panel", 1);
    tap(*panel->borrowBtn);
    ASSERT_TRUE(showsSoon("Borrow limit", 5)) << screen();
    check("borrow sheet");
    backToTabs();
    openContractsTab();
    check("futures tab");
    tap("Assets");
    check("assets");
}

}  // namespace journey
