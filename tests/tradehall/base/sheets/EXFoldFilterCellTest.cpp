/*
 * Builds filter cells from generated options and compares their buttons, heights and callbacks
 * with fixed expectations. filterItems() makes options whose keys and texts follow from their
 * index, and selection() turns a configured cell into a list of flags that one comparison can
 * check. The cases read the buttons only after configure() has run.
 */
#include <gtest/gtest.h>

#include "tradehall/base/kit/sheets/EXFilterCells.hpp"

using namespace Tradehall;

namespace {

std::vector<EXFilterItemPtr> filterItems(int n) {
    std::vector<EXFilterItemPtr> out;
    for (int i = 0; i < n; ++i) {
        auto item = EXFilterItem::create();
        item->valueKey = "v" + std::to_string(i);
        item->text = "T" + std::to_string(i);
        out.push_back(item);
    }
    return out;
}

std::vector<bool> selection(const EXFoldFilterCell& cell) {
    std::vector<bool> out;
    for (auto& b : cell.btnsAry) out.push_back(b->isSelected());
    return out;
}

}  // namespace

TEST(FoldFilterCell, SelectionFollowsTheValueAndNoMatchSelectsNothing) {
    struct Row {
        std::string value;
        std::vector<bool> selected;
    };
    for (const auto& row : std::vector<Row>{
             {"", {true, false, false}}, {"v2", {false, false, true}}, {"nothing", {false, false, false}}}) {
        auto cell = EXFoldFilterCell::create();
        // Set before configure(), whose buttons must reflect it: "v2" equals the third key and
        // gives {false, false, true}, while "nothing" equals no key and leaves all three
        // unselected.
        cell->selectedItemValue = row.value;
        cell->configure(filterItems(3), false);
        EXPECT_EQ(selection(*cell), row.selected) << row.value;
        // Only the chosen option shows the thin highlight border.
        for (const auto& b : cell->btnsAry) EXPECT_EQ(b->layer()->borderWidth(), b->isSelected() ? 0.5 : 0);
    }
}

TEST(FoldFilterCell, FoldingShowsOneRowOfThreeAndTheControlFromFourChoices) {
    auto cell = EXFoldFilterCell::create();
    cell->configure(filterItems(4), false);
    EXPECT_EQ(cell->btnsAry.size(), 3u);
    EXPECT_FALSE(cell->expandBtn->isHidden());
    EXPECT_FALSE(cell->expandBtn->isSelected());
    EXPECT_EQ(EXFoldFilterCell::cellHeight(filterItems(4), false), 91);
    cell->configure(filterItems(4), true);
    // An assert, because btnsAry[3] is indexed below and exists only when unfolded.
    ASSERT_EQ(cell->btnsAry.size(), 4u);
    EXPECT_TRUE(cell->expandBtn->isSelected());
    EXPECT_EQ(cell->btnsAry[3]->frame().origin.y - cell->btnsAry[0]->frame().origin.y, 47);
    EXPECT_EQ(cell->btnsAry[1]->frame().origin.x - cell->btnsAry[0]->frame().origin.x,
              cell->btnsAry[0]->frame().size.width + 0.06 * 375);
    // Four options fill two rows of three, so 47 * 2 + 44 = 138, against 47 + 44 = 91 when folded.
    EXPECT_EQ(EXFoldFilterCell::cellHeight(filterItems(4), true), 47 * 2 + 44);

    std::vector<std::string> changes;
    cell->itemDidChangeBlock = [&](const std::string& v) { changes.push_back(v); };
    // Calls the action directly instead of sending a touch. The block receives the key "v3", while
    // the label shows the text "T3".
    cell->itemDidTapAction(*cell->btnsAry[3]);
    EXPECT_EQ(changes, std::vector<std::string>{"v3"});
    EXPECT_EQ(cell->selectValueLabel->text(), "T3");
    EXPECT_EQ(selection(*cell), (std::vector<bool>{false, false, false, true}));
}
