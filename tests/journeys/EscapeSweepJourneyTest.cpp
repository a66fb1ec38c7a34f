#include <functional>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EXDrawerVC.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tests/journeys/steps/MarginSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/quant/EXQuantGuideAlert.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace journey {
namespace {

// Escape over each kind of thing a screen lays over itself: it closes that
// thing, leaves the screen under it in front, and the next touch lands on
// the screen (on the tab bar, where the screen shows one).
class EscapeSweepJourney : public Journey {
protected:
    // `whileShown` looks at the overlay before Escape closes it.
    void escapeCloses(const std::string& kind, const std::function<void()>& open, const std::function<bool()>& shown,
                      const std::function<void()>& whileShown = {}) {
        SCOPED_TRACE(kind);
        const auto front = frontController();
        open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil(shown, 5)) << kind << " never showed\n" << screen();
        settle(1);
        if (whileShown) whileShown();
        back();
        settle(1);
        ++tried;
        EXPECT_FALSE(shown()) << "Escape left the " << kind << " shown\n" << screen();
        EXPECT_EQ(frontController(), front) << "Escape went back from under the " << kind << "\n" << screen();
        EXPECT_TRUE(app->window()->overlays().empty()) << "something of the " << kind << " stayed over the screen";
        EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying()) << kind;
        // The tab bar of a tab's own screen takes the next touch (a test
        // fails when another view takes it).
        if (auto bar = tabs(); bar && frontController() == app->window()->frontViewController() &&
                               !bar->view()->isHidden() && isTabScreen())
            tap(*bar->itemButtons()[bar->selectedIndex()]);
    }

    bool isTabScreen() const {
        auto bar = tabs();
        if (!bar) return false;
        const auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(bar->selectedViewController());
        const auto selected =
            nav && !nav->viewControllers().empty() ? nav->viewControllers().front() : bar->selectedViewController();
        auto front = frontController();
        for (auto vc = front; vc; vc = vc->parentViewController())
            if (vc == selected || vc == bar) return true;
        return false;
    }

    std::shared_ptr<Tradehall::EXTradeHubController> hub() const {
        return std::dynamic_pointer_cast<Tradehall::EXTradeHubController>(tabs()->selectedViewController());
    }

    int tried = 0;
};

}  // namespace

// Logged in: on the contracts tab the account's agreement and the menu
// sheet; on the trade tab the order-type menu, the pair drawer, the
// margin panel and the grid guide; on a pair's detail its indicator and
// interval panels and its pair drawer.
TEST_F(EscapeSweepJourney, EscapeClosesEachKindOfOverlayAndTheScreenTakesTheNextTouch) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    contract::openContractsTab(*this);
    ASSERT_TRUE(showsSoon("Open contract account")) << screen();
    tap("Open contract account");
    escapeCloses(
        "contract agreement", [] {}, [&] { return shows("Open a contract account"); });
    contract::openContractAccount(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto contracts = std::dynamic_pointer_cast<Swap::EXNewContractVc>(tabs()->selectedViewController());
    ASSERT_TRUE(contracts) << screen();
    escapeCloses(
        "contract menu sheet", [&] { tap(*contracts->chargeBtn()); },
        [&] { return onScreen<Swap::EXContractMenuItemView>() != nullptr; },
        // Its favourite row spells the word as the markets do.
        [&] { EXPECT_TRUE(shows("to favorites", true)) << screen(); });

    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    settle(2);
    const auto popover = [&] { return onScreen<Keelbase::EXPopover>() != nullptr; };
    const auto drawer = [&] {
        for (const auto& overlay : app->window()->overlays())
            if (std::dynamic_pointer_cast<Keelbase::EXDrawerVC>(overlay->viewController())) return true;
        return false;
    };
    escapeCloses(
        "order-type menu", [&] { tap("Limit"); }, popover);
    escapeCloses(
        "pair drawer", [&] { tap("BTC/USDT"); }, drawer);

    margin::openMarginPage(*this);
    ASSERT_FALSE(HasFatalFailure());
    if (lockPromptShown()) passLockPrompt();
    escapeCloses(
        "margin panel", [&] { tap("Borrow/Repay"); },
        [&] { return onScreen<Tradehall::EXLeverDropDownPanel>() != nullptr; });

    tap("Grid");
    ASSERT_TRUE(showsSoon("AI grid")) << screen();
    escapeCloses(
        "grid guide", [&] { tap("Guide"); }, [&] { return onScreen<Tradehall::EXQuantGuideAlert>() != nullptr; });

    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    settle(2);
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    tap("BTC/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    escapeCloses(
        "indicator panel", [&] { tap("Index"); }, [&] { return onScreen<Tradehall::KlineIndexDropMenu>() != nullptr; });
    escapeCloses(
        "interval panel", [&] { tap("Show more"); },
        [&] { return onScreen<Tradehall::KlineScaleDropMenu>() != nullptr; });
    auto detail = front<Tradehall::EXKlineDetailNewVC>();
    ASSERT_TRUE(detail) << screen();
    escapeCloses(
        "detail's pair drawer", [&] { tap(*detail->customNaviItem); }, drawer);

    std::printf("overlays tried: %d\n", tried);
    RecordProperty("overlays_tried", tried);
}

}  // namespace journey
