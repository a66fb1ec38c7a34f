/*
 * Holds the check of the tab layout that a start-up test applies once the root is in place. It
 * asks the controller for the position of each screen type, so a reordered tab fails by its type
 * and not by a title or an icon.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Reachability.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace startuptest {

// The root's tabs, found by their screens, and the centre button on the bar.
inline void expectTabsInOrderWithTheCentreButton(Tradehall::TabbarController& tabs) {
    using namespace Tradehall;
    // Positions count from zero, so the five tabs take 0 to 4 and the centre button takes no index
    // of its own.
    EXPECT_EQ(tabs.indexOfTab<EXHomepageVc>(), 0u);
    EXPECT_EQ(tabs.indexOfTab<EXMarketHubController>(), 1u);
    EXPECT_EQ(tabs.indexOfTab<EXTradeHubController>(), 2u);
    EXPECT_EQ(tabs.indexOfTab<EXNewContractVc>(), 3u);
    EXPECT_EQ(tabs.indexOfTab<EXAssetsVc>(), 4u);
    // Guards the dereference below. Failing here returns from this helper only; the calling test
    // continues.
    ASSERT_TRUE(tabs.plusButton());
    // The button must sit on the tab bar itself, since one that merely exists would not be seen
    // there.
    EXPECT_EQ(tabs.plusButton()->superview(), tabs.tabBar());
}

}  // namespace startuptest
