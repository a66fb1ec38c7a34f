#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Reachability.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/home/EXHomeTicker.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/services/ExWalletManager.hpp"
#include "tradehall/sheets/SheetUI.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace startuptest {

// The root's tabs, found by their screens, and the centre button on the bar.
inline void expectTabsInOrderWithTheCentreButton(Tradehall::TabbarController& tabs) {
    using namespace Tradehall;
    EXPECT_EQ(tabs.indexOfTab<EXHomepageVc>(), 0u);
    EXPECT_EQ(tabs.indexOfTab<EXMarketHubController>(), 1u);
    EXPECT_EQ(tabs.indexOfTab<EXTradeHubController>(), 2u);
    EXPECT_EQ(tabs.indexOfTab<EXNewContractVc>(), 3u);
    EXPECT_EQ(tabs.indexOfTab<EXAssetsVc>(), 4u);
    ASSERT_TRUE(tabs.plusButton());
    EXPECT_EQ(tabs.plusButton()->superview(), tabs.tabBar());
}

}  // namespace startuptest
