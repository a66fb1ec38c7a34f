#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Reachability.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/base/config/EXAppConfigManager.hpp"
#include "tradehall/base/language/LanguageTools.hpp"
#include "tradehall/base/market/EXHomeTicker.hpp"
#include "tradehall/base/market/EXMarketService.hpp"
#include "tradehall/base/network/EXNetworkDoctor.hpp"
#include "tradehall/base/network/NetworkUI.hpp"
#include "tradehall/base/services/BusinessTools.hpp"
#include "tradehall/base/sheets/SheetUI.hpp"
#include "tradehall/base/stores/EXAppMarketManager.hpp"
#include "tradehall/base/stores/UserInfoEntity.hpp"
#include "tradehall/base/stores/XUserDefault.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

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
