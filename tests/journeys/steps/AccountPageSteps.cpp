#include "tests/journeys/steps/AccountPageSteps.hpp"

#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {
// The contracts tab's slot in the bar: home, markets, the hub, contracts, assets.
constexpr std::size_t kContractsSlot = 3;
}  // namespace

void openContractsTab(Journey& j) {
    auto bar = j.tabs();
    ASSERT_TRUE(bar) << "no tab bar";
    ASSERT_GT(bar->itemButtons().size(), kContractsSlot);
    j.tap(*bar->itemButtons()[kContractsSlot]);
    j.settle(1);
}

void logInOnTheContractsTab(Journey& j) {
    j.tap("Assets");
    j.logInAsDemo();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    openContractsTab(j);
    openContractAccount(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(j.showsSoon("10000.0000USDT")) << j.screen();
}

void openContractAccount(Journey& j) {
    ASSERT_TRUE(j.showsSoon("Open contract account")) << j.screen();
    j.tap("Open contract account");
    // The agreement's own button, over the screen's.
    ASSERT_TRUE(j.showsSoon("Open a contract account")) << j.screen();
    j.tap("Open contract account");
    ASSERT_TRUE(j.showsSoon("Contract account opened")) << j.screen();
    j.tap("Cancel");
    j.settle(1);
}

bool openAccountPageLink(Journey& j, const std::string& link) {
    logInOnTheContractsTab(j);
    if (::testing::Test::HasFatalFailure()) return false;
    auto bar = j.tabs();
    auto contracts = bar ? std::dynamic_pointer_cast<Swap::EXNewContractVc>(bar->selectedViewController()) : nullptr;
    EXPECT_TRUE(contracts) << j.screen();
    if (!contracts) return false;
    j.tap(*contracts->chargeBtn());
    std::shared_ptr<Swap::EXContractMenuItemView> guide;
    j.waitUntil(
        [&] {
            guide = j.onScreen<Swap::EXContractMenuItemView>(
                [](const Swap::EXContractMenuItemView& v) { return v.nameLabel()->text() == "Futures guide"; });
            return guide != nullptr;
        },
        3);
    EXPECT_TRUE(guide) << j.screen();
    if (!guide) return false;
    j.settle(1);
    j.tap(*guide);
    EXPECT_TRUE(j.showsSoon("My account")) << j.screen();
    j.tap("My account");
    const bool shown = j.showsSoon(link);
    EXPECT_TRUE(shown) << j.screen();
    if (!shown) return false;
    j.tap(link);
    return true;
}

}  // namespace journey
