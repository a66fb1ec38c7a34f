/*
 * Checks that screens reach the shell's navigation through the EXScreenNavigator seam. The fixture
 * installs a router that records each command URL it handles, and a shared table pairs every
 * navigator call with the URL it should open. One test runs the table with the shell's navigator
 * installed, another with none, where each call must stop the run. Pushing a pair's detail page
 * opens no URL, so it is tested on a real navigation controller.
 */
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"

namespace Tradehall {
namespace {

// The shell's router, recording every command URL a screen opens.
class ScreenNavigatorRouting : public testing::Test {
protected:
    void SetUp() override {
        auto router = EXURLRouter::create();
        // The handlers capture this and write to opened, so TearDown removes the router from the
        // shared handler before the fixture is destroyed.
        for (const auto* pattern : {EXNavigationHandler::kTradePattern, EXNavigationHandler::kCommonJumpPattern})
            router->handle(pattern, [this, pattern](const EXURLQuery& query) {
                opened.emplace_back(pattern, query);
                return true;
            });
        EXNavigationHandler::shared().navigator = router;
    }
    void TearDown() override { EXNavigationHandler::shared().navigator.reset(); }

    std::vector<std::pair<std::string, EXURLQuery>> opened;
};

// A navigator call and the URL expected from it. The URLs come from EXNavigationHandler's own
// builders, so the cases check the routing and the arguments, not the spelling of the URL.
struct ScreenNavigationCase {
    std::function<void(EXScreenNavigator&)> call;
    std::string url;
};

const std::vector<ScreenNavigationCase>& screenNavigationCases() {
    using H = EXNavigationHandler;
    static const std::vector<ScreenNavigationCase> cases{
        {[](EXScreenNavigator& n) { n.openSpotTrade("btcusdt", "buy"); }, H::spotTradeURL("btcusdt", "buy")},
        {[](EXScreenNavigator& n) { n.openOtcTrade("USDT", "sell"); }, H::otcTradeURL("USDT", "sell")},
        {[](EXScreenNavigator& n) { n.openContractTrade("12", "buy"); }, H::contractTradeURL("12", "buy")},
        {[](EXScreenNavigator& n) { n.openAssets("leverage"); }, H::assetsURL("leverage")},
        {[](EXScreenNavigator& n) { n.openCommonJump("appSearch", "contract", ""); },
         H::commonJumpURL("appSearch", "contract", "")},
    };
    return cases;
}

TEST_F(ScreenNavigatorRouting, ScreensReachTheShellsCommandURLsThroughTheSeam) {
    ScopedScreenNavigator shell(
        std::make_shared<ShellScreenNavigator>([]() -> EXNavigationHandler& { return EXNavigationHandler::shared(); }));
    for (const auto& c : screenNavigationCases()) {
        // Emptied for each case, so a size of 1 means that this call opened exactly one URL.
        opened.clear();
        c.call(EXScreenNavigator::shared());
        ASSERT_EQ(opened.size(), 1u) << c.url;
        EXPECT_EQ(opened[0].second, EXURLRouter::queryParameters(c.url)) << c.url;
        // With position 0, rfind can match only at the start, so a result of 0 means that the URL
        // begins with the pattern that caught it.
        EXPECT_EQ(c.url.rfind(opened[0].first, 0), 0u) << c.url;
    }
}

// Before the shell hands its navigator in, a screen that navigates stops the
// run naming the seam: a tap that silently went nowhere hid a forgotten install.
TEST_F(ScreenNavigatorRouting, ScreensStopNamingTheSeamBeforeTheShellHandsItsNavigatorIn) {
    // Puts an empty seam in place for this scope. EXPECT_DEATH runs its statement in a child
    // process, so the loop carries on after each stop.
    ScopedScreenNavigator none(nullptr);
    for (const auto& c : screenNavigationCases())
        EXPECT_DEATH(c.call(EXScreenNavigator::shared()), "seam Tradehall::EXScreenNavigator") << c.url;
    // This lookup is not in the shared table, so it is checked on its own.
    EXPECT_DEATH(EXScreenNavigator::shared().tabIndexOfModule(EXAppConfigModules::market),
                 "seam Tradehall::EXScreenNavigator");
    EXPECT_TRUE(opened.empty());
}

TEST(ShellPairDetail, PushesThePairsDetailOnTheAccountAsked) {
    ShellScreenNavigator shell([]() -> EXNavigationHandler& { return EXNavigationHandler::shared(); });
    CoinMapEntity pair;
    pair.symbol = "btcusdt";
    for (const auto account : {KLineAccountType::coin, KLineAccountType::lever}) {
        // A new controller for each account, so the top screen can only come from this push and
        // not from the previous pass.
        auto navigation = platform::UINavigationController::create(platform::UIViewController::create());
        shell.pushPairDetail(navigation, pair, account);
        auto detail = std::dynamic_pointer_cast<EXKlineDetailNewVC>(navigation->topViewController());
        ASSERT_TRUE(detail);
        ASSERT_TRUE(detail->viewModel()->entity);
        EXPECT_EQ(detail->viewModel()->entity->symbol, "btcusdt");
        EXPECT_EQ(detail->viewModel()->kDetailType, account);
    }
    // Without a navigation controller there is nowhere to push.
    shell.pushPairDetail(nullptr, pair, KLineAccountType::coin);
}

}  // namespace
}  // namespace Tradehall
