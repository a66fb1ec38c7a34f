/*
 * Opens the trade hub's grid tab as the demo account, starts an AI bot and taps the stop button of
 * a listed one. The steps build on each other: the bot needs the grid tab's form, and the stop
 * needs a row in the running list.
 */
#include "tests/journeys/steps/QuantSteps.hpp"

#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"

namespace journey {

std::shared_ptr<Tradehall::EXQuantTradeVC> openGridTab(Journey& j, const char* usdtShown) {
    j.tap("Assets");
    j.logInAsDemo();
    if (::testing::Test::HasFatalFailure()) return nullptr;
    j.tap("Trade");
    EXPECT_TRUE(j.showsSoon("Grid")) << j.screen();
    j.tap("Grid");
    EXPECT_TRUE(j.showsSoon("AI grid")) << j.screen();
    auto hub = std::dynamic_pointer_cast<Tradehall::EXTradeHubController>(j.tabs()->selectedViewController());
    EXPECT_TRUE(hub) << j.screen();
    if (!hub) return nullptr;
    auto grid = std::dynamic_pointer_cast<Tradehall::EXQuantTradeVC>(hub->quantVC());
    EXPECT_TRUE(grid) << j.screen();
    if (!grid) return nullptr;
    // A filled close price shows that the pair's quote has arrived. This wait and the next only
    // record a timeout, so the screen is still returned then.
    EXPECT_TRUE(j.waitUntil([&] { return !grid->closePrice.empty(); })) << j.screen();
    // The proposal's range and the balances arrive.
    EXPECT_TRUE(j.showsSoon(usdtShown, 10, true)) << j.screen();
    return grid;
}

void startAiBot(Journey& j, const char* investment) {
    j.fill("Investment", investment);
    j.tap("Start the bot");
    ASSERT_TRUE(j.showsSoon("The grid bot has started")) << j.screen();
    // The count must read one, so no other bot may be running beforehand.
    ASSERT_TRUE(j.showsSoon("Running(1)")) << j.screen();
}

void tapFirstBotStop(Journey& j) {
    auto row = j.onScreen<Tradehall::EXQuantOrderListCell>();
    ASSERT_TRUE(row) << j.screen();
    // The running list lies under the forms: up it comes.
    const auto before = j.frameOnScreen(*row->stopQuantBtn);
    // An empty frame or a bottom edge below 750 calls for the drag: a button at y 730 with height
    // 30 ends at 760, so the page is dragged up by 500 points first.
    if (before.width() * before.height() <= 0 || before.maxY() > 750) {
        j.drag({187, 700}, {187, 200});
        j.settle(1);
    }
    j.tap(*row->stopQuantBtn);
}

}  // namespace journey
