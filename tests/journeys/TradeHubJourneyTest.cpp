#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"
#include "tradehall/trade/EXTradeHubController.hpp"
#include "tradehall/trade/EXTransactionTradeVC.hpp"

namespace journey {

// Every tab of the trading hub opens under a translated title, the margin tab
// (its risk bar over its own open orders) keeps the tab bar, the P2P page pushed over it has a back button, and each
// way back lands on the hub as it was left.
TEST_F(Journey, EachTradeHubTabOpensTitledAndComesBack) {
    // The tab bar's own items, which a screen in front of the root hides.
    const auto showsTabBar = [&] { return shows("Home") && shows("Markets") && shows("Assets"); };
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    EXPECT_TRUE(showsTabBar()) << screen();

    ASSERT_TRUE(showsSoon("Margin")) << screen();
    tap("Margin");
    ASSERT_TRUE(showsSoon("Risk rate")) << screen();
    EXPECT_TRUE(showsTabBar()) << screen();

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
    EXPECT_TRUE(shows("Risk rate")) << screen();

    // Escape leaves the P2P page too.
    tap("P2P");
    ASSERT_TRUE(p2pBar()) << screen();
    back();
    settle(1);
    EXPECT_TRUE(showsTabBar()) << screen();

    tap("Spot");
    EXPECT_TRUE(showsSoon("Open orders")) << screen();
    EXPECT_FALSE(shows("Risk rate")) << screen();
}

// The pair header's "⋯" sheet shows each entry's icon over its name, the
// names side by side without running into each other.
TEST_F(Journey, MoreSheetShowsEachEntryApartWithItsIcon) {
    tap("Trade");
    ASSERT_TRUE(showsSoon("BTC/USDT")) << screen();
    auto header = onScreen<Tradehall::EXTradeHeaderView>();
    ASSERT_TRUE(header);
    tap(*header->moreBtn());
    ASSERT_TRUE(showsSoon("More")) << screen();

    auto sheet = onScreen<Tradehall::EXSpotMenuSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->items().size(), 4u);
    std::vector<platform::CGRect> names;
    for (const char* name : {"Deposit", "Transfer", "Landscape layout", "Add favorites"}) {
        const auto found = find(name);
        ASSERT_FALSE(found.empty()) << name << " is not shown:\n" << screen();
        names.push_back(found.front().frame);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_TRUE(names[i].intersection(names[j]).isEmpty()) << "names " << i << " and " << j << " overlap";
    }
    for (const auto& item : sheet->items()) {
        ASSERT_TRUE(item->imgV->image()) << item->nameLabel->text() << " has no icon";
        EXPECT_GT(item->imgV->image()->size().width, 0);
        EXPECT_GT(item->imgV->frame().size.width, 0);
        // The whole name fits the room its column gives it.
        const auto room = item->nameLabel->frame().size;
        EXPECT_LE(item->nameLabel->sizeThatFits({room.width, 0}).height, room.height + 0.5) << item->nameLabel->text();
    }

    // The close button, touched where it shows without the look at the screen
    // dimmed under the sheet, which is no sight to check.
    const platform::UIView* top = sheet->closeBtn.get();
    while (top->superview()) top = top->superview().get();
    const auto close = sheet->closeBtn->convertRectToView(sheet->closeBtn->bounds(), top);
    tapAt({close.origin.x + close.size.width / 2, close.origin.y + close.size.height / 2});
    EXPECT_TRUE(waitUntil([&] { return !shows("Landscape layout"); })) << screen();
}

}  // namespace journey
