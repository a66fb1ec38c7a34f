#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/layout/CoinCVC.hpp"
#include "tradehall/base/kit/views/layout/ScreeningCollectionView.hpp"

using namespace Tradehall;
using platform::CGFloat;

namespace {

using testsupport::sameColor;

std::vector<std::shared_ptr<CoinEntity>> tabs(std::size_t count) {
    std::vector<std::shared_ptr<CoinEntity>> out;
    for (std::size_t i = 0; i < count; ++i) {
        auto entity = CoinEntity::create();
        entity->name = "COIN" + std::to_string(i);
        entity->showLine = i == 0;
        out.push_back(entity);
    }
    return out;
}

platform::UICollectionViewFlowLayout& flow(ScreeningCollectionView& strip) {
    return static_cast<platform::UICollectionViewFlowLayout&>(*strip.collectionV()->collectionViewLayout());
}

class StripTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    std::shared_ptr<ScreeningCollectionView> showStrip(std::size_t count) {
        auto strip = ScreeningCollectionView::create({0, 100, window->bounds().size.width, 30});
        strip->setCollectionDatas(tabs(count));
        strip->clickCellBlock = [this](int i) { taps.push_back(i); };
        window->addSubview(strip);
        window->layoutIfNeeded();
        return strip;
    }

    std::shared_ptr<CoinCVC> cellAt(ScreeningCollectionView& strip, int i) {
        return std::dynamic_pointer_cast<CoinCVC>(strip.collectionV()->cellForItemAtIndexPath({0, i}));
    }

    void tap(ScreeningCollectionView& strip, int i) {
        auto cell = cellAt(strip, i);
        ASSERT_TRUE(cell) << "tab " << i << " is not on screen";
        const auto box = cell->convertRectToView(cell->bounds(), nullptr);
        const platform::CGPoint centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        window->sendTouch(platform::UITouch::Phase::began, centre);
        window->sendTouch(platform::UITouch::Phase::ended, centre);
        platform::RunLoop::advance(1);
        window->layoutIfNeeded();
    }

    std::vector<bool> chosen(const ScreeningCollectionView& strip) const {
        std::vector<bool> out;
        for (const auto& entity : strip.collectionDatas()) out.push_back(entity->showLine);
        return out;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::vector<int> taps;
};

TEST_F(StripTest, StartsWithOneChosenTabOnAHorizontalStripOfSelfSizingChips) {
    auto strip = ScreeningCollectionView::create();
    ASSERT_EQ(strip->collectionDatas().size(), 1u);
    EXPECT_TRUE(strip->collectionDatas().front()->showLine);
    EXPECT_EQ(strip->collectionVH, 30);
    EXPECT_EQ(strip->F_width, platform::UIScreen::mainScreen().bounds().size.width);
    EXPECT_EQ(strip->num, 10);
    EXPECT_FALSE(strip->clickCellBlock);

    const auto& collection = strip->collectionV();
    EXPECT_EQ(collection->superview(), strip);
    EXPECT_EQ(flow(*strip).scrollDirection, platform::UICollectionViewScrollDirection::horizontal);
    EXPECT_FALSE(collection->showsHorizontalScrollIndicator);
    EXPECT_TRUE(sameColor(collection->backgroundColor(), Keelbase::ThemeNav::bg()));
    EXPECT_EQ(collection->dataSource().get(), static_cast<platform::UICollectionViewDataSource*>(strip.get()));
    EXPECT_EQ(collection->delegate().get(), static_cast<platform::UICollectionViewDelegate*>(strip.get()));
}

TEST_F(StripTest, EstimatedTabsShareTheWidthAmongAtMostNumEntries) {
    struct Case {
        std::size_t entries;
        int num;
        CGFloat share;  // of F_width
    };
    const std::vector<Case> cases{{4, 10, 4}, {12, 10, 10}, {10, 10, 10}, {1, 10, 1}, {6, 3, 3}};
    for (const auto& c : cases) {
        auto strip = ScreeningCollectionView::create({0, 0, 375, 30});
        strip->F_width = 300;
        strip->num = c.num;
        strip->setCollectionDatas(tabs(c.entries));
        strip->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(flow(*strip).estimatedItemSize.width, 300 / c.share) << c.entries << " of " << c.num;
        EXPECT_DOUBLE_EQ(flow(*strip).estimatedItemSize.height, 30);
    }
}

TEST_F(StripTest, EachTabIsTaggedByIndexAndShowsItsEntry) {
    auto coin = std::make_shared<CoinListEntity>();
    coin->name = "COIN1";
    coin->showName = "Coin One";
    EXAppMarketManager::shared()->marketVm->coinList.push_back(coin);
    EXAppMarketManager::shared()->marketVm->rebuildIndexes();
    auto strip = showStrip(3);
    const std::vector<std::string> titles{"COIN0", "Coin One", "COIN2"};
    for (int i = 0; i < 3; ++i) {
        auto cell = cellAt(*strip, i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->tag(), 1000 + i);
        EXPECT_EQ(cell->btn()->titleForState(platform::UIControlStateNormal), titles[i]);
        EXPECT_EQ(cell->btn()->isSelected(), i == 0);
        // Chips take the size they ask for rather than an equal share.
        platform::UICollectionViewLayoutAttributes proposed;
        proposed.frame = {0, 0, strip->F_width / 3, 30};
        EXPECT_EQ(cell->frame().size, cell->preferredLayoutAttributesFittingAttributes(proposed).frame.size) << i;
        EXPECT_LT(cell->frame().size.width, strip->F_width / 3) << i;
    }
}

TEST_F(StripTest, TappingATabReportsItAndMakesItTheOnlyChosenOneEvenWhenAlreadyChosen) {
    auto strip = showStrip(4);
    tap(*strip, 2);
    EXPECT_EQ(taps, (std::vector<int>{2}));
    EXPECT_EQ(chosen(*strip), (std::vector<bool>{false, false, true, false}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cellAt(*strip, i)->btn()->isSelected(), i == 2) << i;
    // The collection keeps no selection of its own; the entities hold it.
    EXPECT_TRUE(strip->collectionV()->indexPathsForSelectedItems().empty());

    tap(*strip, 2);
    EXPECT_EQ(taps, (std::vector<int>{2, 2}));
    EXPECT_EQ(chosen(*strip), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(cellAt(*strip, 2)->btn()->isSelected());
}

TEST_F(StripTest, TappedTabScrollsTowardsTheMiddleOfALongStrip) {
    auto strip = showStrip(20);
    const auto visible = strip->collectionV()->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    const int last = visible.back().item();
    tap(*strip, last);
    EXPECT_EQ(taps, (std::vector<int>{last}));
    EXPECT_GT(strip->collectionV()->contentOffset().x, 0);
    auto cell = cellAt(*strip, last);
    ASSERT_TRUE(cell);
    const CGFloat middle =
        cell->frame().origin.x + cell->frame().size.width / 2 - strip->collectionV()->contentOffset().x;
    EXPECT_NEAR(middle, strip->collectionV()->bounds().size.width / 2, 1);
}

TEST_F(StripTest, AnOwnerThatReplacesTheTabsWhileBeingToldOfATapDoesNotCrashTheStrip) {
    auto strip = showStrip(5);
    std::weak_ptr<ScreeningCollectionView> weak = strip;
    strip->clickCellBlock = [weak](int) {
        if (auto s = weak.lock()) s->setCollectionDatas(tabs(2));
    };
    tap(*strip, 4);
    EXPECT_EQ(chosen(*strip), (std::vector<bool>{false, false}));
    EXPECT_EQ(strip->collectionV()->numberOfItemsInSection(0), 2);
}

}  // namespace
