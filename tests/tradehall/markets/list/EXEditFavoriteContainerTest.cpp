/*
 * Drives the favourites editor page through its rows, footer, pinning, dragging and deletion, and
 * compares what the page shows with the list stored on the device. The device list is the shared
 * state: open() writes it before the page is created, and the tests read it back to see what was
 * saved. The marks live in the page's checkedSymbols, and the row boxes, the select-all box and
 * the delete title have to agree with that set. A second fixture adds an online account to test a
 * deletion that the server refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/tradehall/markets/list/FavouritesListSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/markets/list/EXEditFavoriteCell.hpp"
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"

using namespace Tradehall;
using namespace favouritestest;

namespace {

class FavouritesEditorTest : public ::testing::Test {
protected:
    void SetUp() override { markettest::loadCatalogue("favouriteseditor", numberedCatalogue(6).c_str()); }
    // Releases the page here and not in the destructor. Members of a derived fixture are destroyed
    // before those of this class, so a page left alive would outlive them.
    void TearDown() override { page.reset(); }

    // The device list must be set before the page is created. The frame and the layout pass then
    // give the table a size, so that it can build its rows.
    void open(const Symbols& favourites) {
        setDeviceList(favourites);
        page = EXEditFavoritesVC::create();
        page->view()->setFrame({0, 0, 375, 700});
        page->marketListTable()->layoutIfNeeded();
    }

    std::shared_ptr<EXEditFavoriteCell> rowCell(int row) {
        // Laid out again on each call, because a pin or a drag may have changed the rows since the
        // last pass. The cast gives null if the table has no cell of this type at that row.
        page->marketListTable()->layoutIfNeeded();
        return std::dynamic_pointer_cast<EXEditFavoriteCell>(
            page->marketListTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    }

    // A user's tap on a row's check box.
    void tapCheck(int row) {
        auto cell = rowCell(row);
        // A fatal check returns from this helper only, not from the calling test, and it compiles
        // only in a function that returns void.
        ASSERT_TRUE(cell);
        auto& box = *cell->editCheckBox();
        // The box is flipped first, so the callback receives the new state: an unchecked box
        // passes true.
        box.setChecked(!box.isChecked);
        box.checkCallback(box.isChecked);
    }

    // Reads the page's own data, not the cells, so it shows the order even when the table has not
    // been laid out again.
    Symbols shownSymbols() const {
        Symbols out;
        for (const auto& row : page->marketCoins) out.push_back(row.symbol);
        return out;
    }

    std::string deleteTitle() {
        return page->editFooter()->deleteBtn()->titleForState(platform::UIControlStateNormal).value_or("");
    }
    static std::string deleteText() { return LanguageTools::getString("address_action_delete"); }
    bool selectAllChecked() { return page->editFooter()->selectedAllBtn()->isChecked; }

    std::shared_ptr<EXEditFavoritesVC> page;
};

TEST_F(FavouritesEditorTest, RowChecksAndSelectAllFollowEachOther) {
    open({"p1usdt", "p2usdt", "p3usdt", "p4usdt", "p5usdt"});
    EXPECT_FALSE(page->editFooter()->deleteBtn()->isEnabled());
    tapCheck(0);
    tapCheck(2);
    tapCheck(4);
    // The title carries the number of marks, here three. With none it is the bare word and the
    // button is disabled.
    EXPECT_EQ(deleteTitle(), deleteText() + "(3)");
    EXPECT_TRUE(page->editFooter()->deleteBtn()->isEnabled());
    EXPECT_FALSE(selectAllChecked());
    tapCheck(1);
    tapCheck(3);
    // Marking the fifth of five rows by hand must check select-all too, without it being tapped.
    EXPECT_TRUE(selectAllChecked());
    // The bar is laid out again for the count: the title shows whole, and
    // "All" takes the brand's text shade, not its face colour.
    page->editFooter()->layoutIfNeeded();
    EXPECT_FALSE(page->editFooter()->deleteBtn()->titleLabel()->isTextCut()) << deleteTitle();
    EXPECT_TRUE(page->editFooter()->selectedAllBtn()->checkLabel->textColor() == Keelbase::ThemeLabel::colorHighlight());
    // Unchecking one row unchecks select-all and keeps the other marks.
    tapCheck(3);
    EXPECT_FALSE(selectAllChecked());
    EXPECT_EQ(page->checkedSymbols.size(), 4u);

    // Select-all, then unchecking select-all, clears every mark.
    page->editFooter()->selectedAllBtn()->setChecked(true);
    // Select-all adds the one missing row to the four already marked. The count is 5 and not 9, as
    // marked symbols are not counted twice.
    EXPECT_EQ(page->checkedSymbols.size(), 5u);
    page->editFooter()->selectedAllBtn()->setChecked(false);
    EXPECT_TRUE(page->checkedSymbols.empty());
    EXPECT_EQ(deleteTitle(), deleteText());
    EXPECT_FALSE(page->editFooter()->deleteBtn()->isEnabled());
}

TEST_F(FavouritesEditorTest, SelectAllOnAnEmptyListBouncesBack) {
    open({});
    EXPECT_FALSE(page->viewForHeaderInSection(*page->marketListTable(), 0)->frame().size.height > 0);
    // With no rows there is nothing to mark, so the box has to uncheck itself. Left checked, it
    // would claim a selection that does not exist.
    page->editFooter()->selectedAllBtn()->setChecked(true);
    EXPECT_FALSE(selectAllChecked());
    EXPECT_FALSE(page->editFooter()->deleteBtn()->isEnabled());
}

TEST_F(FavouritesEditorTest, PinningTheFourthOfFiveSavesTheNewOrderOnce) {
    open({"p1usdt", "p2usdt", "p3usdt", "p4usdt", "p5usdt"});
    // Row 3 holds p4usdt. It moves to the front, the three rows above it each shift down by one,
    // and p5usdt stays in place. The pin saves at once, with no separate save call.
    rowCell(3)->topAction();
    EXPECT_EQ(shownSymbols(), (Symbols{"p4usdt", "p1usdt", "p2usdt", "p3usdt", "p5usdt"}));
    EXPECT_EQ(deviceList(), shownSymbols());
    EXPECT_EQ(rowCell(0)->editCheckBox()->text, "P4/USDT");
}

TEST_F(FavouritesEditorTest, DragMovesStepByStepAndSavesWhenItEnds) {
    open({"p1usdt", "p2usdt", "p3usdt", "p4usdt", "p5usdt"});
    // Each step starts where the last one ended, as a drag passes one row at a time. p1usdt goes
    // from 0 to 1, 2 and 3, so the three rows it passes move up by one.
    page->moveDragging(0, 1);
    page->moveDragging(1, 2);
    page->moveDragging(2, 3);
    EXPECT_EQ(shownSymbols(), (Symbols{"p2usdt", "p3usdt", "p4usdt", "p1usdt", "p5usdt"}));
    // Until the drag ends only the page's order changes and the device keeps the old one.
    // didEndDragging does the saving, so intermediate positions are not stored.
    EXPECT_EQ(deviceList(), (Symbols{"p1usdt", "p2usdt", "p3usdt", "p4usdt", "p5usdt"}));
    page->didEndDragging();
    EXPECT_EQ(deviceList(), shownSymbols());
    EXPECT_EQ(rowCell(3)->editCheckBox()->text, "P1/USDT");
}

TEST_F(FavouritesEditorTest, ConfirmedDeletionEmptiesTheSelection) {
    open({"p1usdt", "p2usdt", "p3usdt"});
    page->editFooter()->selectedAllBtn()->setChecked(true);
    page->saveFavorites(true);
    EXPECT_TRUE(deviceList().empty());
    EXPECT_TRUE(page->marketCoins.empty());
    // The marks must go along with the rows. Symbols left in the set would keep the delete button
    // counting pairs that are no longer listed.
    EXPECT_TRUE(page->checkedSymbols.empty());
    EXPECT_FALSE(selectAllChecked());
    EXPECT_EQ(deleteTitle(), deleteText());
}

TEST_F(FavouritesEditorTest, PinColumnIsCentredAtTheRoundedUpShareOfTheWidth) {
    EXPECT_EQ(editPinColumnCentre(375), 274);
}

class FavouritesEditorOnlineTest : public FavouritesEditorTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the catalogue is loaded before the online part starts. If
        // the start fails, the test body is skipped but TearDown still runs.
        FavouritesEditorTest::SetUp();
        ASSERT_TRUE(online.start("tok-edit"));
    }
    void TearDown() override {
        // Stops the online part while the page still exists; the base class then releases the
        // page.
        online.stop();
        FavouritesEditorTest::TearDown();
    }
    OnlineFavourites online;
};

TEST_F(FavouritesEditorOnlineTest, RefusedDeletionShowsTheDeviceListSoAPinCannotBringThePairsBack) {
    // Account and device start with the same three pairs, so any later difference comes from the
    // deletion. The token is the one passed to start().
    online.favourites->setFavourites("tok-edit", {"p1usdt", "p2usdt", "p3usdt"}, true);
    open({"p1usdt", "p2usdt", "p3usdt"});
    online.api->forceCode("10001", "refused", "optional/update_all_symbol");
    tapCheck(1);
    page->saveFavorites(true);
    // The reply arrives through the run loop, so the test keeps it running until the page drops to
    // two rows, or fails at the time limit.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return page->marketCoins.size() == 2; }, 10));
    // Although the server refused, the device list has already lost p2usdt, and the page has to
    // follow the device.
    EXPECT_EQ(deviceList(), (Symbols{"p1usdt", "p3usdt"}));
    EXPECT_TRUE(page->checkedSymbols.empty());
    // A later pin saves what the device holds, without the deleted pair.
    rowCell(1)->topAction();
    // Row 1 is now p3usdt, so pinning it gives p3, p1. A page still holding three rows would have
    // written p2usdt back with this save.
    EXPECT_EQ(deviceList(), (Symbols{"p3usdt", "p1usdt"}));
}

}  // namespace
