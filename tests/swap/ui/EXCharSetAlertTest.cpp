/*
 * Drives the chart position sheet through real taps and checks three things after each: the stored
 * flags, the look of the two cards, and whether the sheet is still up. The flags live in a store
 * that outlasts a test, so the fixture writes them before every test and clears them afterwards.
 * Time moves only when a test advances the run loop, which lets it look at the moment between a
 * tap and the delayed close. The opener's callback is counted to show that closing is reported
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXCharSetAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace charsetalerttest {

using platform::RunLoop;
using Swap::EXCharSetAlert;

// nullopt hands the store no value, which stands for a key that was never set and is a different
// case from a stored false.
void store(const char* key, std::optional<bool> value) {
    Swap::EXStoreData::setStoreObjectAndKey(value ? std::optional<platform::Value>(platform::Value(*value)) : std::nullopt,
                                            key);
}

class CharSetAlertTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        // As the framework's start leaves a fresh installation.
        store(EXCharSetAlert::kOpenKey, true);
        store(EXCharSetAlert::kTopKey, true);
        store(EXCharSetAlert::kHasSetKey, std::nullopt);
    }
    // Dismissing and then running two seconds lets pending work finish while the fixture is alive,
    // since the show callback captures it. The keys are cleared after that, so a late write cannot
    // leak into the next test.
    void TearDown() override {
        Swap::EXAlert::dismiss();
        RunLoop::advance(2);
        for (const char* key : {EXCharSetAlert::kOpenKey, EXCharSetAlert::kTopKey, EXCharSetAlert::kHasSetKey})
            store(key, std::nullopt);
        SwapUIFixture::TearDown();
    }
    // Opens the sheet as the settings screen does and returns it.
    std::shared_ptr<EXCharSetAlert> open() {
        // The callback captures the fixture by raw pointer, so it must have run or been dropped
        // before the fixture goes.
        EXCharSetAlert::show([this] { ++released; });
        RunLoop::advance(1);
        auto sheet = testsupport::shownView<EXCharSetAlert>();
        EXPECT_TRUE(sheet);
        // Layout is forced from the parent so that frames are ready for the size checks and for
        // hit testing in tap.
        if (sheet) sheet->superview()->layoutIfNeeded();
        return sheet;
    }
    // A failed ASSERT leaves this helper but not the calling test. Only work already due is run,
    // without moving time, so a delayed close has not happened when it returns.
    static void tap(const platform::UIView& view) {
        ASSERT_TRUE(testsupport::tapInItsWindow(view));
        RunLoop::runPending();
    }
    // The state flag, the check mark and the border have to agree; a card that shows just some of
    // them is not chosen.
    static bool chosen(Swap::CharSetItemView& card) {
        return card.selected() && !card.checkImg()->isHidden() && card.mainImg()->layer()->borderWidth() == 2;
    }
    // Not the opposite of chosen: a card with a check mark but no border fails both. The selected
    // flag is not looked at here.
    static bool plain(Swap::CharSetItemView& card) {
        return card.checkImg()->isHidden() && card.mainImg()->layer()->borderWidth() == 0;
    }
    static bool stored(const char* key) { return Swap::EXStoreData::storeBool(key); }

    // Counts runs of the show callback. GoogleTest builds a new fixture for each test, so it
    // starts at 0.
    int released = 0;
};

TEST_F(CharSetAlertTest, FreshInstallShowsTheChartOnTop) {
    auto sheet = open();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->switchBtn()->isSelected());
    EXPECT_TRUE(chosen(*sheet->topItem()));
    EXPECT_TRUE(plain(*sheet->bottomItem()));
    EXPECT_TRUE(sheet->topItem()->topMaskView()->isHidden());
    EXPECT_EQ(sheet->titleLabel()->text(), Swap::EXLanguageTools::getString("cp_trading_area_chart_title"));
    EXPECT_EQ(sheet->topItem()->titleLabel()->text(), Swap::EXLanguageTools::getString("cp_set_1"));
    EXPECT_EQ(sheet->bottomItem()->titleLabel()->text(), Swap::EXLanguageTools::getString("cp_set_2"));
    EXPECT_EQ(sheet->frame().size.height, EXCharSetAlert::kHeight);
    // The cards at the design size.
    EXPECT_EQ(sheet->topItem()->frame(), (platform::CGRect{30, 60, 145, 213}));
    // The top card ends at 30 + 145 = 175, which leaves a gap of 25 before this one, and this one
    // ends at 345.
    EXPECT_EQ(sheet->bottomItem()->frame(), (platform::CGRect{200, 60, 145, 213}));
    for (const auto& image : {sheet->topItem()->mainImg()->image(), sheet->bottomItem()->mainImg()->image(),
                              sheet->topItem()->checkImg()->image(),
                              sheet->switchBtn()->imageForState(platform::UIControlStateNormal),
                              sheet->switchBtn()->imageForState(platform::UIControlStateSelected)}) {
        ASSERT_TRUE(image) << "every picture is drawn";
        EXPECT_GT(image->size().width, 0);
    }
}

TEST_F(CharSetAlertTest, SwitchOffDimsTheCardsAndKeepsTheSheetOpen) {
    auto sheet = open();
    ASSERT_TRUE(sheet);
    tap(*sheet->switchBtn());
    EXPECT_FALSE(sheet->switchBtn()->isSelected());
    // Turning the switch off is itself a choice: it clears the open flag and marks the setting as
    // made, before the sheet closes.
    EXPECT_FALSE(stored(EXCharSetAlert::kOpenKey));
    EXPECT_TRUE(stored(EXCharSetAlert::kHasSetKey));
    for (const auto& card : {sheet->topItem(), sheet->bottomItem()}) {
        EXPECT_FALSE(card->topMaskView()->isHidden()) << "dimmed";
        EXPECT_TRUE(plain(*card));
    }
    // A dimmed card ignores taps.
    tap(*sheet->bottomItem());
    // One second is enough for the sheet to close in the other tests, so a sheet still shown after
    // it was never told to close.
    RunLoop::advance(1);
    EXPECT_TRUE(stored(EXCharSetAlert::kTopKey));
    EXPECT_TRUE(testsupport::shownView<EXCharSetAlert>()) << "still open";
    EXPECT_EQ(released, 0);

    // Back on: the stored position shows again.
    tap(*sheet->switchBtn());
    EXPECT_TRUE(stored(EXCharSetAlert::kOpenKey));
    EXPECT_TRUE(chosen(*sheet->topItem()));
    EXPECT_TRUE(sheet->topItem()->topMaskView()->isHidden());
}

TEST_F(CharSetAlertTest, OnWithNoStoredPositionChoosesTheBottom) {
    // The keys are changed before opening, so the sheet starts with the switch off and no position
    // to restore.
    store(EXCharSetAlert::kOpenKey, false);
    store(EXCharSetAlert::kTopKey, std::nullopt);
    auto sheet = open();
    ASSERT_TRUE(sheet);
    tap(*sheet->switchBtn());
    EXPECT_TRUE(chosen(*sheet->bottomItem()));
    EXPECT_TRUE(plain(*sheet->topItem()));
}

TEST_F(CharSetAlertTest, ChoosingAPositionStoresItAndClosesShortlyAfter) {
    auto sheet = open();
    ASSERT_TRUE(sheet);
    // The tap stores the position and restyles both cards at once, while the close comes later.
    // That is why the sheet is still found a few lines down.
    tap(*sheet->bottomItem());
    EXPECT_FALSE(stored(EXCharSetAlert::kTopKey));
    EXPECT_TRUE(stored(EXCharSetAlert::kHasSetKey));
    EXPECT_TRUE(chosen(*sheet->bottomItem()));
    EXPECT_TRUE(plain(*sheet->topItem()));
    EXPECT_TRUE(testsupport::shownView<EXCharSetAlert>()) << "not yet";
    // Drops the test's own reference, so that it does not keep the sheet alive while it closes.
    sheet.reset();
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXCharSetAlert>());
    EXPECT_EQ(released, 1) << "the opener hears once the sheet is gone";

    // The chosen card again: stored and closed all the same.
    store(EXCharSetAlert::kHasSetKey, false);
    // The bottom card is still chosen because the position stored by the first tap persists. The
    // has-set flag was put back to false, so finding it true later proves that this second tap
    // wrote it.
    sheet = open();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(chosen(*sheet->bottomItem()));
    tap(*sheet->bottomItem());
    EXPECT_TRUE(stored(EXCharSetAlert::kHasSetKey));
    sheet.reset();
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXCharSetAlert>());
    EXPECT_EQ(released, 2);
}

TEST_F(CharSetAlertTest, PositionIsStoredEvenWhenTheSheetIsAlreadyGone) {
    auto sheet = open();
    ASSERT_TRUE(sheet);
    // The card is held on its own so that it outlives the sheet. Its click must still store the
    // position when there is no sheet left to update.
    auto card = sheet->bottomItem();
    sheet.reset();
    Swap::EXAlert::dismiss();
    RunLoop::advance(1);
    ASSERT_EQ(released, 1);
    card->click();
    EXPECT_FALSE(stored(EXCharSetAlert::kTopKey));
    // Runs whatever the click may have scheduled before teardown starts.
    RunLoop::advance(1);
}

TEST_F(CharSetAlertTest, CancelWritesNothingAndKeepsASwitchTap) {
    auto sheet = open();
    ASSERT_TRUE(sheet);
    tap(*sheet->switchBtn());
    // Cancel does not roll back the switch: the open flag was written at its tap and stays false,
    // and the position keeps the value from SetUp.
    tap(*sheet->cancelBtn());
    sheet.reset();
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXCharSetAlert>());
    EXPECT_FALSE(stored(EXCharSetAlert::kOpenKey)) << "stored at the tap";
    EXPECT_TRUE(stored(EXCharSetAlert::kTopKey));
    EXPECT_EQ(released, 1);
}

}  // namespace charsetalerttest
