/*
 * Checks the date picker sheet alone and then inside the date filter cell that opens it. The
 * picker closes before it calls back, and it takes its bottom spacing and wheel language from the
 * screen and the app when it is created. The cell remembers the picked start date, uses it as the
 * lower bound for the end date and reports both as text, with an empty string for a date not yet
 * chosen.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXDatePicker.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class DateSheet : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
    }
    void TearDown() override { UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0}); }
    sheettest::FakePresenter presenter;
};

}  // namespace

TEST_F(DateSheet, ButtonsCloseFirstAndConfirmReportsOnlyWithACallback) {
    auto picker = EXDatePicker::create();
    presenter.present(picker);
    picker->dateCancelCallback = [&] { presenter.log.push_back("cancel"); };
    picker->btnCancelAction();
    EXPECT_EQ(presenter.log, (std::vector<std::string>{"dismiss", "cancel"}));

    presenter.log.clear();
    // This picker has no confirm callback and was not presented, yet confirming must still dismiss
    // and must not call an empty function.
    auto silent = EXDatePicker::create();
    silent->confirmBtnAction();
    EXPECT_EQ(presenter.log, std::vector<std::string>{"dismiss"});

    presenter.log.clear();
    auto confirming = EXDatePicker::create();
    confirming->datePickerView->setDate(86400 * 3);
    confirming->dateConfirmCallback = [&](double date) { presenter.log.push_back(std::to_string(int(date))); };
    confirming->confirmBtnAction();
    EXPECT_EQ(presenter.log, (std::vector<std::string>{"dismiss", "259200"}));
}

TEST_F(DateSheet, BottomSpacingFollowsTheSafeAreaAndWheelsFollowTheAppLanguage) {
    presenter.ui->phoneLanguage = "zh-Hant";
    // A new picker is created for each check because spacing and language are looked at during
    // creation; one made earlier would not show the changed inset.
    EXPECT_EQ(EXDatePicker::create()->iphonexBottom->constant(), 34);
    EXPECT_EQ(EXDatePicker::create()->datePickerView->localeIdentifier, "zh-Hant");
    UIScreen::mainScreen().setSafeAreaInsets({20, 0, 0, 0});
    EXPECT_EQ(EXDatePicker::create()->iphonexBottom->constant(), 0);

    // Without a hook the kit's language decides; its traditional Chinese code reads as "zh-Hant".
    presenter.ui->phoneLanguage.reset();
    struct Row {
        std::string code, expected;
    };
    for (const auto& row : std::vector<Row>{{"zh_TC", "zh-Hant"}, {"en_US", "en_US"}, {"ko_KR", "ko_KR"}}) {
        Keelbase::LanguageHandler::setPhoneLanguage(row.code);
        EXPECT_EQ(EXDatePicker::create()->datePickerView->localeIdentifier, row.expected) << row.code;
    }
}

TEST_F(DateSheet, EndDateIsBoundedOnlyOnceAStartDateWasPicked) {
    auto cell = EXDateFilterCell::create();
    std::vector<std::pair<std::string, std::string>> reports;
    cell->dateDidCallback = [&](const std::string& start, const std::string& end) { reports.emplace_back(start, end); };
    auto shownPicker = [&] { return std::dynamic_pointer_cast<EXDatePicker>(presenter.shown); };

    cell->pickDate(false);
    ASSERT_TRUE(shownPicker());
    EXPECT_FALSE(shownPicker()->datePickerView->minimumDate);
    EXPECT_EQ(shownPicker()->datePickerView->datePickerMode, EXDateWheel::Mode::date);
    // The picker is taken away without confirming, so no date is stored or reported, and the next
    // confirmation is the first entry in reports.
    presenter.shown->removeFromSuperview();

    const double start = 1700000000;
    cell->pickDate(true);
    shownPicker()->datePickerView->setDate(start);
    shownPicker()->confirmBtnAction();
    ASSERT_EQ(reports.size(), 1u);
    // The expected day goes through the same formatter as the cell's, so the result does not hang
    // on the time zone of the machine.
    EXPECT_EQ(reports[0].first, Keelbase::DateTools::dateToString(start, "yyyy-MM-dd"));
    EXPECT_EQ(reports[0].second, "");

    cell->pickDate(false);
    auto picker = shownPicker();
    EXPECT_EQ(picker->datePickerView->minimumDate, start);
    // Ten days before the start lies below minimumDate, so the wheel must settle on the start
    // itself instead of keeping the value it was given.
    picker->datePickerView->setDate(start - 86400 * 10);
    EXPECT_EQ(picker->datePickerView->date(), start) << "earlier end dates cannot be chosen";

    // Cancelling puts both lines back.
    cell->leftField->tapped();
    picker->btnCancelAction();
    EXPECT_EQ(cell->leftField->baseLine()->backgroundColor(), Keelbase::ThemeTextField::seperator());
}
