#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UIButton.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/screens/NavCustomView.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"

namespace journey {

// Every tab of the trading hub opens under a translated title, the margin tab
// keeps the tab bar, the P2P page pushed over it has a back button, and each
// way back lands on the hub as it was left.
TEST_F(Journey, EachTradeHubTabOpensTitledAndComesBack) {
    // The tab bar's own items, which a screen in front of the root hides.
    const auto showsTabBar = [&] { return shows("Home") && shows("Markets") && shows("Assets"); };
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    EXPECT_TRUE(showsTabBar()) << screen();

    tap("Margin");
    // The stand-in's title sits under the hub's tab titles, the tab bar stays.
    ASSERT_EQ(find("Margin").size(), 2u) << screen();
    EXPECT_TRUE(showsTabBar()) << screen();
    EXPECT_FALSE(shows("Open orders")) << screen();

    // The P2P page's own bar (the hub's bar is a bar of this kind too).
    const auto p2pBar = [&] {
        return onScreen<Tradehall::NavCustomView>(
            [](const Tradehall::NavCustomView& bar) { return bar.middleTitle()->text() == "P2P"; });
    };
    tap("P2P");
    auto bar = p2pBar();
    ASSERT_TRUE(bar) << "the P2P page has no bar:\n" << screen();
    // Tapping its back button returns to the hub, still on the margin tab.
    tap(*bar->popBtn());
    settle(1);
    EXPECT_FALSE(p2pBar()) << screen();
    EXPECT_TRUE(showsTabBar()) << screen();
    EXPECT_EQ(find("Margin").size(), 2u) << screen();

    // Escape leaves the P2P page too.
    tap("P2P");
    ASSERT_TRUE(p2pBar()) << screen();
    back();
    settle(1);
    EXPECT_TRUE(showsTabBar()) << screen();

    tap("Spot");
    EXPECT_TRUE(showsSoon("Open orders")) << screen();
    EXPECT_EQ(find("Margin").size(), 1u) << screen();
}

}  // namespace journey
