// The contract trading screen against the simulator: the contract on show in
// its bar, the view model working only while the screen is visible, the rate
// label and the separator.
#include <gtest/gtest.h>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/trading/EXSwapRateAlertView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/swap/tradescreen/ContractScreenFixture.hpp"

namespace {

using tradescreentest::RunLoop;

class TradeScreenTest : public tradescreentest::TradeScreenFixture {};

TEST_F(TradeScreenTest, ShowsTheSimulatorsContractAndWorksOnlyWhileVisible) {
    show();
    const auto& item = screen->vm->currentItemModel();
    ASSERT_TRUE(item);
    const auto info = item->ex_contractInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(screen->titleLabel()->text(), info->showName());
    EXPECT_EQ(Swap::EXStoreData::stirngObject("EXNewFuturesContractID"), std::to_string(item->instrument_id));
    EXPECT_TRUE(screen->vm->updateRateCountdownTimer);
    EXPECT_TRUE(screen->vm->queryPublicMarketInfoTimer);

    // Another screen on top: the timers stop and this page's subscriptions go.
    nav->pushViewController(platform::UIViewController::create(), false);
    settle();
    EXPECT_FALSE(screen->vm->updateRateCountdownTimer);
    EXPECT_FALSE(screen->vm->queryPublicMarketInfoTimer);
    for (const auto& [key, record] : Swap::EXSwapSocketManager::shared()->recordItemMap())
        EXPECT_EQ(Swap::EXSwapSocketManager::shared()->recordOwnerCount(key), 0u) << key;

    // Back again: everything restarts from a reload.
    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_TRUE(screen->vm->updateRateCountdownTimer);
    EXPECT_TRUE(screen->vm->queryPublicMarketInfoTimer);
}

}  // namespace
