/*
 * Checks a selectable coin chip: its title, colours, underline bar, layout and the width it asks
 * for. Titles come from the shared market store, so the fixture empties that store's lists before
 * a test and addCoin fills in what the test needs. A test configures the cell with an entity from
 * chip and then reads the cell's button and bar, running layout first where frames matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/layout/CoinCVC.hpp"

using namespace Tradehall;

namespace {

using testsupport::sameColor;

// Builds the entity a cell is configured with; showLine is the flag that marks the chip as chosen.
std::shared_ptr<CoinEntity> chip(std::string name, bool chosen) {
    auto entity = CoinEntity::create();
    entity->name = std::move(name);
    entity->showLine = chosen;
    return entity;
}

class CoinCVCTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh store may read the lists an earlier test cached on disk.
        auto& vm = *EXAppMarketManager::shared()->marketVm;
        // The store is shared by the whole process, so coins added by one test would otherwise
        // change titles in the next. The indexes are rebuilt after the lists change, so that
        // lookups match them.
        vm.coinList.clear();
        vm.followCoinList.clear();
        vm.rebuildIndexes();
    }
    // Puts the coin in one list or the other, never both, and rebuilds the indexes so that the
    // next configure can find it by name.
    static void addCoin(bool followed, std::string name, std::string showName) {
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = std::move(name);
        coin->showName = std::move(showName);
        auto& vm = *EXAppMarketManager::shared()->marketVm;
        (followed ? vm.followCoinList : vm.coinList).push_back(coin);
        vm.rebuildIndexes();
    }

    std::shared_ptr<CoinCVC> cell = std::make_shared<CoinCVC>(platform::CGRect{0, 0, 80, 30});
};

// The same cell is configured as chosen and then as not chosen, as happens when cells are reused,
// so the second pass also proves that the selection is cleared. The bar stays visible in both.
TEST_F(CoinCVCTest, ChosenChipShowsItsTitleInTheHighlightColourAndEveryChipKeepsItsBar) {
    for (bool chosen : {true, false}) {
        cell->configure(*chip("BTC", chosen));
        EXPECT_EQ(cell->btn()->isSelected(), chosen);
        EXPECT_TRUE(sameColor(cell->btn()->currentTitleColor(), chosen ? Keelbase::ThemeLabel::colorHighlight()
                                                                       : Keelbase::ThemekLine::labcolorMedium()));
        EXPECT_FALSE(cell->hline()->isHidden());
        EXPECT_TRUE(sameColor(cell->hline()->backgroundColor(), Keelbase::ThemekLine::viewHighlight()));
    }
    // Taps go to the cell, not the title.
    EXPECT_FALSE(cell->btn()->isUserInteractionEnabled());
}

// The lookup is by exact name, so "eth" does not match "ETH". Being known to the store decides the
// title, not whether the display name has text: "USDT" gives an empty title, not its own name.
TEST_F(CoinCVCTest, TitleIsTheStoreDisplayNameOfAnExactlyNamedCoinElseTheText) {
    addCoin(false, "ETH", "Ethereum");
    addCoin(true, "TRX", "Tron");
    addCoin(false, "USDT", "");
    struct Case {
        const char* name;
        const char* title;
    };
    const std::vector<Case> cases{
        {"ETH", "Ethereum"},
        {"TRX", "Tron"},  // coin list, then followed coins
        {"eth", "eth"},
        {"DOGE", "DOGE"},  // unknown to the store: its own text
        {"", ""},
        {"USDT", ""},  // a known coin shows its display name even when empty
    };
    for (const auto& c : cases) {
        cell->configure(*chip(c.name, false));
        // The fallback makes a missing title fail where an empty one is expected.
        EXPECT_EQ(cell->btn()->titleForState(platform::UIControlStateNormal).value_or("<none>"), c.title) << c.name;
    }
}

// In the 30-point-high cell the bar takes y 27 to 30. The title ends 10 points above it, at 17,
// and being 17 high it starts at 0. Half the bar's width is 10, so adding that to its x gives the
// centre shared with the title.
TEST_F(CoinCVCTest, BarSitsCentredUnderTheTitleAtTheBottom) {
    cell->configure(*chip("BTC", true));
    cell->layoutIfNeeded();
    const auto bar = cell->hline()->frame();
    const auto title = cell->btn()->frame();
    EXPECT_EQ(bar.size, (platform::CGSize{20, 3}));
    EXPECT_DOUBLE_EQ(bar.origin.y + bar.size.height, 30);
    EXPECT_DOUBLE_EQ(bar.origin.x + 10, title.origin.x + title.size.width / 2);
    EXPECT_DOUBLE_EQ(title.size.height, 17);
    EXPECT_DOUBLE_EQ(title.origin.y + title.size.height, bar.origin.y - 10);
    EXPECT_DOUBLE_EQ(title.size.width, 80);
}

// Before the cell is configured it has no title to measure, so the proposed frame must come back
// unchanged, including its 37.5 width.
TEST_F(CoinCVCTest, SizesItselfToItsTitlePlusRoomAndLeavesAnUntitledChipAlone) {
    platform::UICollectionViewLayoutAttributes proposed;
    proposed.indexPath = {0, 3};
    proposed.frame = {40, 0, 37.5, 30};

    EXPECT_EQ(cell->preferredLayoutAttributesFittingAttributes(proposed).frame, proposed.frame);

    cell->configure(*chip("BTC", false));
    platform::NSTextAttributes font;
    font.font = cell->btn()->titleLabel()->font();
    // Measures the text as the expected size needs it, with unlimited width and the title's height
    // of 17, using the button's real font so the numbers follow the theme.
    const auto text = platform::boundingRectWithSize("BTC", {std::numeric_limits<platform::CGFloat>::max(), 17},
                                                     platform::NSStringDrawingUsesLineFragmentOrigin, font);
    // Without this, a measurement of zero would let the width check pass on the padding of 30
    // alone.
    ASSERT_GT(text.size.width, 0);
    const auto preferred = cell->preferredLayoutAttributesFittingAttributes(proposed);
    EXPECT_DOUBLE_EQ(preferred.frame.size.width, text.size.width + 30);
    EXPECT_DOUBLE_EQ(preferred.frame.size.height, text.size.height + 10);
    // The index path ties the answer to its item, so resizing must carry it over.
    EXPECT_EQ(preferred.indexPath, proposed.indexPath);
}

}  // namespace
