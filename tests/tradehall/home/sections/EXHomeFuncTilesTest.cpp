/*
 * Taps the home function tiles and compares the jumps that reach the navigator, then checks which
 * parts of the three-tile view are hidden and where they are placed. A recording navigator is
 * installed for the length of a test, so a tap leaves an entry in a list and opens no screen.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/home/sections/EXHomeFuncTiles.hpp"

using namespace Tradehall;

namespace {

class TileJumps final : public QuietScreenNavigator {
public:
    std::vector<std::pair<std::string, std::string>> jumps;
    // Keeps the action and the extra in call order; the third argument is not recorded.
    void openCommonJump(const std::string& action, const std::string& extra, const std::string&) override {
        jumps.emplace_back(action, extra);
    }
};

class HomeFuncTiles : public ::testing::Test {
protected:
    void SetUp() override { storetest::freshDataFolder("homefunctiles"); }
    // Both addresses are filled in, so the type is the only thing that differs between an item
    // that opens and one that does not.
    static CmsAppDataItem tileItem(const char* type) {
        CmsAppDataItem item;
        item.type = type;
        item.title = "Savings";
        item.nativeUrl = "coinmap_details?btcusdt";
        item.httpUrl = "https://www.exchange.invalid/savings";
        return item;
    }
    // Members are constructed in the order they are declared, so the recorder has to stand before
    // the scoped navigator that takes it.
    std::shared_ptr<TileJumps> jumps = std::make_shared<TileJumps>();
    ScopedScreenNavigator navigator{jumps};
};

}  // namespace

TEST_F(HomeFuncTiles, ATileOpensItsItemOnlyWithATypeAndFromAScreen) {
    auto large = EXHomeFuncOneView::create();
    large->setItem(tileItem("1"));
    large->clickView();
    EXPECT_TRUE(jumps->jumps.empty()) << "a tile on no screen ignores taps";

    auto screen = BaseVC::create();
    // The item is unchanged; being inside a screen's view is what lets this second tap through.
    screen->view()->addSubview(large);
    large->clickView();
    ASSERT_EQ(jumps->jumps.size(), 1u);
    // The native address is used although a web address is present, and it is split at the
    // question mark into action and extra.
    EXPECT_EQ(jumps->jumps[0], (std::pair<std::string, std::string>{"coinmap_details", "btcusdt"}));

    auto small = EXHomeFuncOtherView::create();
    screen->view()->addSubview(small);
    small->setItem(tileItem(""));
    small->clickView();
    EXPECT_EQ(jumps->jumps.size(), 1u) << "an item without a type opens nothing, addresses or not";
}

TEST_F(HomeFuncTiles, TheThreeTileViewKeepsItsTilesHiddenAndItsBandShown) {
    auto three = EXHomeFuncThreeAllView::create();
    // The tiles get their frames even though they stay hidden. At 375 wide the first takes 230 and
    // the second starts at 240, a gap of 10. The band starts at 102, which is 10 above the bottom
    // edge of 112.
    three->setFrame({0, 0, 375, 112});
    three->layoutSubviews();
    EXPECT_TRUE(three->oneView->isHidden());
    EXPECT_TRUE(three->twoView->isHidden());
    EXPECT_TRUE(three->threeView->isHidden());
    EXPECT_FALSE(three->bottomLineV->isHidden());
    EXPECT_EQ(three->oneView->frame().width(), 230);
    EXPECT_EQ(three->twoView->frame().origin.x, 240);
    EXPECT_EQ(three->bottomLineV->frame().origin.y, 102);
}
