/*
 * Checks that a selection field opens on a tap, closes on the sheet-dismissed notification and
 * takes its text from code, not from typing. The fixture installs the fake presenter, puts a field
 * in its window and counts taps and text changes through the field's blocks. Tests tap through the
 * window or call the field directly, then compare the base line's colour and the triangle's state.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class SelectionField : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        field = EXSelectionField::create({20, 100, 200, 40});
        presenter.window->addSubview(field);
        field->textfieldDidTapBlock = [this] { ++taps; };
        field->textfieldValueChangeBlock = [this](const std::string& text) { values.push_back(text); };
    }
    void tap(const std::shared_ptr<UIView>& view) {
        // Moves the run loop on first, so successive taps in a test are half a second apart.
        RunLoop::advance(0.5);
        presenter.tap(view);
    }
    // Declared before the field, so the presenter and its window outlive the fixture's own
    // reference to the field.
    sheettest::FakePresenter presenter;
    std::shared_ptr<EXSelectionField> field;
    int taps = 0;
    std::vector<std::string> values;
};

}  // namespace

TEST_F(SelectionField, TapOpensItOnceAndAnyClosingSheetClosesIt) {
    tap(field);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(field->baseLine()->backgroundColor(), Keelbase::ThemeView::highlight());
    EXPECT_TRUE(field->triangle->isChecked);
    EXPECT_FALSE(field->input()->becomeFirstResponder()) << "never typed into";
    EXPECT_FALSE(field->input()->isFirstResponder());

    auto other = EXSelectionField::create();
    // Opened directly, as this field is in no window and can't be reached by a tap.
    other->tapped();
    // The post names no particular field, and both open ones must return to the closed look.
    NotificationCenter::defaultCenter().post(kSheetDismissedNotification);
    for (auto& f : {field, other}) {
        EXPECT_EQ(f->baseLine()->backgroundColor(), Keelbase::ThemeTextField::seperator());
        EXPECT_FALSE(f->triangle->isChecked);
    }
    // A second tap must count again, showing that the closing notification left the field ready to
    // reopen.
    tap(field);
    EXPECT_EQ(taps, 2);
}

TEST_F(SelectionField, PickedTextReachesObserversAsAValueChange) {
    // Drops anything reported during setup, so the values checked below come from setInputText().
    // Only the last one is compared, which allows for more than one report.
    values.clear();
    field->setInputText("USDT");
    EXPECT_EQ(field->input()->text(), "USDT");
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), "USDT");
    EXPECT_FALSE(field->textFieldShouldBeginEditing(*field->input()));
}

TEST_F(SelectionField, TitleModeMovesTheInputByTwentyTwoPoints) {
    field->setEnableTitleModel(true);
    EXPECT_EQ(field->topMarginConstaint->constant(), 22);
    field->setEnableTitleModel(false);
    EXPECT_EQ(field->topMarginConstaint->constant(), 0);
}

// Unlike the plain field, this one keeps its highlight colour through the same notification. It
// sits at y 200, clear of the fixture's field, which ends at 140, so the tap reaches the right
// view.
TEST_F(SelectionField, IconFieldStaysHighlightedAfterASheetCloses) {
    auto icon = EXIconSelectionField::create({20, 200, 200, 40});
    presenter.window->addSubview(icon);
    int iconTaps = 0;
    icon->textfieldDidTapBlock = [&] { ++iconTaps; };
    tap(icon);
    EXPECT_EQ(iconTaps, 1);
    NotificationCenter::defaultCenter().post(kSheetDismissedNotification);
    EXPECT_EQ(icon->baseLine()->backgroundColor(), Keelbase::ThemeView::highlight());
}

TEST(SelectionTriangle, EqualImagesLookTheSameOpenAndClosed) {
    auto triangle = EXSelectionTriangleView::create();
    auto closed = triangle->icon->image();
    triangle->setChecked(true);
    EXPECT_EQ(triangle->icon->image()->size(), closed->size());
    triangle->iconImgs = {"transaction_triangle_down", "transaction_triangle_up"};
    triangle->setChecked(true);
    EXPECT_TRUE(triangle->isChecked);
}
