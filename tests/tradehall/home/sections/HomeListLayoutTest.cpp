/*
 * Checks how a home list is compared with its successor and how its items are spread over sideways
 * pages. The difference tests build lists that share ticker objects and count the deletions,
 * insertions and moves between them, then hold the quick reload decision to the same answer on
 * fixed and generated pairs. The grid tests use a fixture that is itself the data source of a 375
 * x 200 collection view, so the counts it holds drive the layout, whose frames, page counts and
 * content width are then read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/home/sections/EXHomeListDiff.hpp"
#include "tradehall/home/sections/EXHomeScrollFlowLayout.hpp"

namespace Tradehall {
namespace {

using Tickers = std::vector<std::shared_ptr<EXHomeTicker>>;

// Each ticker is an object of its own with the same default figures, so two of them differ by
// identity alone.
Tickers someTickers(int count) {
    Tickers out;
    for (int i = 0; i < count; ++i) out.push_back(std::make_shared<EXHomeTicker>());
    return out;
}

TEST(HomeListDiff, CountsByIdentityAndOrderNotByFigures) {
    const auto t = someTickers(5);
    struct Case {
        const char* what;
        Tickers from, to;
        std::size_t deletions, insertions, moves;
    };
    const auto fresh = std::make_shared<EXHomeTicker>();
    // Moves are counted as the fewest that explain the new order: bringing the last of five to the
    // front is one move, since the other four keep their order among themselves.
    const std::vector<Case> cases = {
        {"the same objects again", t, t, 0, 0, 0},
        {"first removed", t, {t[1], t[2], t[3], t[4]}, 1, 0, 0},
        {"one added at the end", {t[0], t[1]}, {t[0], t[1], t[2]}, 0, 1, 0},
        {"two swapped", {t[0], t[1], t[2]}, {t[1], t[0], t[2]}, 0, 0, 1},
        {"last to the front", t, {t[4], t[0], t[1], t[2], t[3]}, 0, 0, 1},
        {"one replaced by another object", {t[0], t[1]}, {t[0], fresh}, 1, 1, 0},
        {"from nothing", {}, {t[0], t[1]}, 0, 2, 0},
        {"to nothing", {t[0], t[1]}, {}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        const auto diff = EXHomeListDiff::between(c.from, c.to);
        EXPECT_EQ(diff.deletions, c.deletions) << c.what;
        EXPECT_EQ(diff.insertions, c.insertions) << c.what;
        EXPECT_EQ(diff.moves, c.moves) << c.what;
        EXPECT_EQ(diff.empty(), c.deletions + c.insertions + c.moves == 0) << c.what;
    }
    // A price changed in place is no difference: the objects are the same.
    auto changed = t;
    // The copied list holds pointers to the same tickers, so this write shows through both lists.
    changed[2]->close = "123.4";
    EXPECT_TRUE(EXHomeListDiff::between(t, changed).empty());
}

// The reload decision stops at the first entry that is not the same object;
// it must agree with the full difference on every pair of lists.
TEST(HomeListDiff, ReloadDecisionAgreesWithTheFullDifference) {
    const auto t = someTickers(6);
    const std::vector<Tickers> lists = {
        {},
        {t[0]},
        {t[0], t[1]},
        {t[1], t[0]},
        {t[0], t[0]},
        {t[0], t[1], t[2]},
        {t[0], t[2], t[1]},
        {t[2], t[1], t[0]},
        {t[0], t[1], t[3]},
        {t[3], t[1], t[2]},
        {t[0], t[1], t[2], t[3]},
    };
    for (std::size_t a = 0; a < lists.size(); ++a) {
        for (std::size_t b = 0; b < lists.size(); ++b) {
            EXPECT_EQ(EXHomeListDiff::differs(lists[a], lists[b]), !EXHomeListDiff::between(lists[a], lists[b]).empty())
                << a << " -> " << b;
        }
    }
    // Generated lists of up to ten draws from the six tickers, repeats included.
    std::uint32_t seed = 12345;
    // A fixed seed repeats the same lists on every run, so a failing round number can be
    // reproduced; the unsigned product wraps by definition.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        Tickers from, to;
        for (std::uint32_t n = next() % 11; n > 0; --n) from.push_back(t[(next() >> 8) % t.size()]);
        to = from;
        // A round leaves the list alone, swaps two entries, replaces one or appends one. A swap or
        // replacement can draw the same ticker and change nothing, so the two answers are compared
        // with each other and no difference is expected outright.
        switch ((next() >> 8) % 4) {
            case 0:
                break;
            case 1:
                if (to.size() > 1) std::swap(to[(next() >> 8) % to.size()], to[(next() >> 8) % to.size()]);
                break;
            case 2:
                // An empty list is passed over, since a remainder by its size of zero is
                // undefined.
                if (!to.empty()) to[(next() >> 8) % to.size()] = t[(next() >> 8) % t.size()];
                break;
            default:
                to.push_back(t[(next() >> 8) % t.size()]);
                break;
        }
        EXPECT_EQ(EXHomeListDiff::differs(from, to), !EXHomeListDiff::between(from, to).empty()) << "round " << round;
    }
}

class PagedGrid : public ::testing::Test, public platform::UICollectionViewDataSource {
protected:
    std::vector<int> counts;
    int numberOfSectionsInCollectionView(platform::UICollectionView&) override { return static_cast<int>(counts.size()); }
    int numberOfItemsInSection(platform::UICollectionView&, int section) override {
        return counts[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView& c,
                                                                          const platform::NSIndexPath& ip) override {
        return c.dequeueReusableCell("cell", ip);
    }
    // The counts must be in place before the reload, which asks the data source for them.
    std::shared_ptr<EXHomeScrollFlowLayout> grid(platform::CGSize item, std::vector<int> sections) {
        counts = std::move(sections);
        layout = std::make_shared<EXHomeScrollFlowLayout>();
        layout->itemSize = item;
        collection = platform::UICollectionView::create({0, 0, 375, 200}, layout);
        collection->registerClass<platform::UICollectionViewCell>("cell");
        // The test framework owns the fixture, so this pointer gets a deleter that does nothing;
        // an ordinary one would delete the fixture a second time.
        self = std::shared_ptr<platform::UICollectionViewDataSource>(this, [](auto*) {});
        collection->setDataSource(self);
        collection->reloadData();
        collection->layoutIfNeeded();
        return layout;
    }
    platform::CGRect frameOf(int item, int section = 0) const {
        for (const auto& a : layout->allAttributes())
            if (a.indexPath == platform::NSIndexPath::indexPathForItem(item, section)) return a.frame;
        return {};
    }
    std::shared_ptr<EXHomeScrollFlowLayout> layout;
    std::shared_ptr<platform::UICollectionView> collection;
    std::shared_ptr<platform::UICollectionViewDataSource> self;
};

TEST_F(PagedGrid, FillsPagesRowByRowAndSectionsContinueToTheRight) {
    grid({75, 100}, {23});
    // Five columns by two rows make ten items a page, so 23 items take three pages. Item 12 is the
    // third of page 1: x = 375 + 2 x 75 = 525.
    EXPECT_EQ(layout->sectionDic().at("0"), 3);
    EXPECT_EQ(frameOf(12), (platform::CGRect{525, 0, 75, 100})) << "page 1, column 2, row 0";
    EXPECT_EQ(frameOf(7), (platform::CGRect{150, 100, 75, 100})) << "page 0, row 1";
    EXPECT_EQ(layout->collectionViewContentSize().width, 1125);

    grid({75, 100}, {23, 5});
    // The second section starts on a fresh page after the first one's three, although the third
    // page holds only three items.
    EXPECT_EQ(frameOf(0, 1).origin.x, 3 * 375);
    EXPECT_EQ(layout->collectionViewContentSize().width, 4 * 375);
}

TEST_F(PagedGrid, AnItemLargerThanTheViewGetsAPageOfItsOwnAndGoneSectionsAreForgotten) {
    grid({500, 300}, {2});
    // Not even one such item fits, yet a page still counts as holding one; pages stay 375 apart,
    // the view's width and not the item's 500.
    EXPECT_EQ(frameOf(1), (platform::CGRect{375, 0, 500, 300}));
    EXPECT_EQ(layout->sectionDic().at("0"), 2);
    grid({75, 100}, {23, 5});
    counts = {23};
    collection->reloadData();
    layout->prepareLayout();
    EXPECT_EQ(layout->sectionDic().count("1"), 0u);
    EXPECT_EQ(layout->collectionViewContentSize().width, 1125);
}

}  // namespace
}  // namespace Tradehall
