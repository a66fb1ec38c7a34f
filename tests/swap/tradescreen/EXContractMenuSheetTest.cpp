/*
 * Opens the contract menu panel in a test window and checks its size, its grid, its favourite
 * footer and the order in which it closes and reports. The fixture seeds one contract, BTCUSDT
 * with id 1, and an empty favourites list. Its open() hands the panel two callbacks that record
 * into chosen and favourite; the tests tap a cell or the footer, move the run loop on, and read
 * what was recorded. Contracts, favourites and the shown alert are shared state, so setup seeds
 * the first two and teardown closes the panel and empties the favourites.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace contractmenutest {

using platform::RunLoop;
using Swap::EXContractMenuSheet;

std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

class ContractMenuSheetTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.symbol = "BTCUSDT";
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
        Swap::EXStoreData::renewFavorites({});
    }
    // Dismissing only starts the close, so the run loop moves on 2 seconds for it to finish before
    // the base fixture takes the window down. The favourites are emptied for the next test.
    void TearDown() override {
        Swap::EXAlert::dismiss();
        RunLoop::advance(2);
        Swap::EXStoreData::renewFavorites({});
        SwapUIFixture::TearDown();
    }
    // By default the panel opens for the seeded contract with the standard entries; std::nullopt
    // means no contract. The callbacks capture the fixture, so a panel must not outlive the test.
    std::shared_ptr<EXContractMenuSheet> open(std::optional<Swap::EXSwapItemModel> item = Swap::EXSwapItemModel{1, "BTCUSDT"},
                                              std::vector<std::shared_ptr<Swap::EXSBouncedModel>> entries =
                                                  Swap::EXSBouncedModel::getContractMenulist()) {
        auto sheet = EXContractMenuSheet::show(
            entries, item, [this](const Swap::EXSBouncedModel& entry) { chosen.push_back(entry.action.kind()); },
            [this](bool add) { favourite.push_back(add); });
        // Waits out the opening and then lays out the panel's parent, so that cells have their
        // final frames and a tap lands on them.
        RunLoop::advance(2);
        sheet->superview()->layoutIfNeeded();
        return sheet;
    }
    // The collection view makes its footer during layout, so layout is forced before asking for
    // it. The result is null when there is no footer of this type.
    std::shared_ptr<Swap::MenuFooterView> footer(EXContractMenuSheet& sheet) {
        sheet.sudokuCollection()->layoutIfNeeded();
        return std::dynamic_pointer_cast<Swap::MenuFooterView>(sheet.sudokuCollection()->supplementaryViewForElementKind(
            platform::UICollectionElementKindSectionFooter, platform::NSIndexPath::indexPathForItem(0, 0)));
    }
    static bool shown() { return testsupport::shownView<EXContractMenuSheet>() != nullptr; }

    // Kinds of the chosen entries in the order reported; empty means that no choice has been
    // passed on yet.
    std::vector<Swap::EXSBouncedModelAction::Kind> chosen;
    // The value handed over at each toggle: true asks to add the contract, false to remove it.
    std::vector<bool> favourite;
};

TEST_F(ContractMenuSheetTest, GridHeightFollowsTheEntries) {
    struct Case {
        int count;
        platform::CGFloat height;
    };
    // One row takes 142 and each further row 70, with four entries to a row: 5 to 8 entries give
    // 212, and 9 give 282. No entries count as one row.
    for (const auto& c : {Case{0, 142}, Case{4, 142}, Case{5, 212}, Case{6, 212}, Case{8, 212}, Case{9, 282}}) {
        EXPECT_EQ(EXContractMenuSheet::getCollectionViewHeight(c.count), c.height) << c.count;
    }
    // By the same steps 400 entries, or 100 rows, would need 142 + 99 * 70 = 7072, far beyond a
    // screen, so the height stops at the limit.
    EXPECT_EQ(EXContractMenuSheet::getCollectionViewHeight(400), Keelbase::CONTENT_H() + 52) << "capped, then it scrolls";
}

TEST_F(ContractMenuSheetTest, SixEntriesInTwoRowsWithTheirImagesAndCaptions) {
    auto sheet = open();
    // The panel is the navigation and status height, 44 more, and the 212 that the grid takes for
    // two rows.
    EXPECT_EQ(sheet->frame().size.height, Swap::EX_NAV_STATUS_HEIGHT() + 44 + 212);
    EXPECT_EQ(sheet->titleLabel()->text(), text("cp_contract_setting_title"));
    ASSERT_TRUE(sheet->closeBtn()->imageForState(platform::UIControlStateNormal)) << "the close image is drawn";
    const auto& grid = sheet->sudokuCollection();
    ASSERT_EQ(grid->numberOfItemsInSection(0), 6);
    // The captions are in grid order, so a change in the order of the entries fails here as well
    // as a wrong text. Index 3, the calculator, is the one tapped in the next test.
    const char* captions[] = {"cp_extra_text142",    "cp_extra_text143",       "cp_contract_setting_text13",
                              "cp_calculator_text1", "cp_contract_info_text1", "cp_extra_text144"};
    for (int i = 0; i < 6; ++i) {
        auto cell = std::dynamic_pointer_cast<Swap::EXContractMenuItemView>(
            grid->cellForItemAtIndexPath(platform::NSIndexPath::indexPathForItem(i, 0)));
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->nameLabel()->text(), text(captions[i]));
        ASSERT_TRUE(cell->imgV()->image()) << cell->model()->img;
        // Four to a row, then the second row.
        EXPECT_EQ(cell->frame().origin.y, i < 4 ? 20 : 90) << i;
    }
    auto foot = footer(*sheet);
    ASSERT_TRUE(foot);
    for (const auto state : {platform::UIControlStateNormal, platform::UIControlStateSelected})
        EXPECT_TRUE(foot->imageIV()->imageForState(state)) << "both stars are drawn";
}

TEST_F(ContractMenuSheetTest, ChosenEntryIsReportedAfterThePanelCloses) {
    auto sheet = open();
    auto cell = sheet->sudokuCollection()->cellForItemAtIndexPath(platform::NSIndexPath::indexPathForItem(3, 0));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(testsupport::tapInItsWindow(*cell));
    // The tap has started the close but the run loop has not moved yet, so nothing may have been
    // reported.
    EXPECT_TRUE(chosen.empty()) << "not before the panel has gone";
    // Gives up the test's own hold on the panel, so the report after the close cannot depend on
    // the test keeping it alive.
    sheet.reset();
    RunLoop::advance(2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(chosen, std::vector{Swap::EXSBouncedModelAction::Kind::contractCaculator});
}

TEST_F(ContractMenuSheetTest, FavouriteFooterShowsTheStateAndReportsTheToggle) {
    struct Case {
        bool liked;
        const char* key;
    };
    for (const auto& c : {Case{false, "cp_contract_add_optional_symbol"}, Case{true, "cp_contract_delete_optional_symbol"}}) {
        // Favourites are kept as contract ids in text form, so "1" marks the seeded contract. The
        // list has to be set before open(), which is when the panel reads it.
        Swap::EXStoreData::renewFavorites(c.liked ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        // Both cases run in one test with one recorder, so the first case's answer is cleared
        // before the second.
        favourite.clear();
        auto sheet = open();
        EXPECT_EQ(sheet->userLiked, c.liked);
        auto foot = footer(*sheet);
        ASSERT_TRUE(foot);
        EXPECT_EQ(foot->imageIV()->isSelected(), c.liked);
        std::string expected = text(c.key);
        // Each "%@" mark becomes a single space and the symbol follows the whole text. The loop
        // ends because the space put in contains no mark.
        for (auto at = expected.find("%@"); at != std::string::npos; at = expected.find("%@")) expected.replace(at, 2, " ");
        EXPECT_EQ(foot->titleLabel()->text(), expected + "BTCUSDT");
        ASSERT_TRUE(testsupport::tapInItsWindow(*foot));
        sheet.reset();
        foot.reset();
        RunLoop::advance(2);
        EXPECT_FALSE(shown());
        // The report is the wanted state, not the old one: a contract that was not liked gives
        // true, a liked one gives false.
        EXPECT_EQ(favourite, std::vector<bool>{!c.liked});
    }
}

TEST_F(ContractMenuSheetTest, WithoutAContractTheToggleOnlyFlipsTheStar) {
    // With no contract there is nothing to add or remove, so the tap changes the star and neither
    // reports nor closes. The caption must still lose its placeholder.
    auto sheet = open(std::nullopt);
    auto foot = footer(*sheet);
    ASSERT_TRUE(foot);
    EXPECT_EQ(foot->titleLabel()->text().find("%@"), std::string::npos);
    EXPECT_EQ(foot->titleLabel()->text().find("BTCUSDT"), std::string::npos);
    ASSERT_TRUE(testsupport::tapInItsWindow(*foot));
    RunLoop::advance(2);
    EXPECT_TRUE(foot->imageIV()->isSelected());
    EXPECT_TRUE(favourite.empty());
    EXPECT_TRUE(shown()) << "the panel stays";
}

TEST_F(ContractMenuSheetTest, EachCellDropsInOnceAndNoEntriesMakeASmallPanel) {
    auto sheet = open();
    EXPECT_EQ(sheet->showedIdxPath.size(), 6u);
    auto cell = sheet->sudokuCollection()->cellForItemAtIndexPath(platform::NSIndexPath::indexPathForItem(5, 0));
    ASSERT_TRUE(cell);
    const auto rest = cell->frame();
    EXPECT_EQ(cell->contentView()->alpha(), 1) << "the drop-in has finished";
    // Announces the last cell a second time, as scrolling it back into view would. Its path is
    // already recorded, so the set stays at 6 and the frame does not move.
    sheet->willDisplayCell(*sheet->sudokuCollection(), *cell, platform::NSIndexPath::indexPathForItem(5, 0));
    EXPECT_EQ(sheet->showedIdxPath.size(), 6u);
    EXPECT_EQ(cell->frame(), rest) << "shown again without moving";
    // The first panel has to be closed and gone before the second opens, since both are shown
    // through the same alert layer.
    Swap::EXAlert::dismiss();
    sheet.reset();
    RunLoop::advance(2);

    auto empty = open(Swap::EXSwapItemModel{1, "BTCUSDT"}, {});
    // Without entries the height is a flat 100 and not the sum used for a filled panel, even
    // though the grid's height for no entries is 142.
    EXPECT_EQ(empty->frame().size.height, 100);
}

}  // namespace contractmenutest
