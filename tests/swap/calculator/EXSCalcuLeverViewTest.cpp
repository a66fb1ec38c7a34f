// The calculator's leverage cell: whole steps, the row's value kept without
// blanks, one signal per change and no limit of its own.
#include <gtest/gtest.h>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/calculator/EXSCalcuLeverView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXSCalcuLeverView;

// Builds the cell around a row and counts its change signals in `changes`.
class EXSCalcuLeverViewTest : public swapui::SwapUIFixture {
protected:
    std::shared_ptr<EXSCalcuLeverView> shown(const std::string& value) {
        auto cell = EXSCalcuLeverView::create();
        cell->setFrame({0, 100, 375, 106});
        auto row = std::make_shared<Swap::EXSInputItemModel>();
        row->title = "Leverage";
        row->value = value;
        row->placeHoder = "-- USDT";
        cell->setInputModel(row);
        // Attached after the row is bound, so filling the field is not counted as a change.
        cell->inputFieldValueChangedBlock = [this] { ++changes; };
        window->addSubview(cell);
        window->layoutIfNeeded();
        return cell;
    }
    int changes = 0;
};

TEST_F(EXSCalcuLeverViewTest, TheRowFillsTheFieldAndTheValueLine) {
    auto cell = shown("20");
    EXPECT_EQ(cell->input->leftLabel->text(), "Leverage");
    EXPECT_EQ(cell->input->input->text(), "20");
    // The line below the field shows the row's placeholder text, not its value.
    EXPECT_EQ(cell->vauleLabel->text(), "-- USDT");
    EXPECT_EQ(cell->maxCoinTipLabel->text(), "Max position");
    EXPECT_TRUE(cell->input->unitLabel->isHidden());
    // Both buttons sit inside the field's right end, plus outermost.
    const auto field = cell->input->bgView->convertRectToView(cell->input->bgView->bounds(), window.get());
    const auto plus = cell->plusBtn->convertRectToView(cell->plusBtn->bounds(), window.get());
    const auto minus = cell->minusBtn->convertRectToView(cell->minusBtn->bounds(), window.get());
    // Plus ends where the field ends, and minus ends where plus begins.
    EXPECT_DOUBLE_EQ(plus.maxX(), field.maxX());
    EXPECT_DOUBLE_EQ(minus.maxX(), plus.origin.x);
}

TEST_F(EXSCalcuLeverViewTest, ButtonsStepByWholeLevelsWithoutALimitAndLeaveTheRowToTheOwner) {
    struct Case {
        std::string start;
        bool plus;
        std::string after;
    };
    // An empty field becomes 0 with either button, not 1 or -1. From 0, minus goes on to -1,
    // because the cell leaves limits to its owner.
    for (const auto& c : std::vector<Case>{{"20", true, "21"}, {"", false, "0"}, {"", true, "0"}, {"1", false, "0"},
                                           {"0", false, "-1"}}) {
        changes = 0;
        // Cells of earlier cases stay in the window at the same place; the newest is added last,
        // lies on top and so receives the tap.
        auto cell = shown(c.start);
        tapCentre(c.plus ? *cell->plusBtn : *cell->minusBtn);
        EXPECT_EQ(cell->input->input->text(), c.after) << c.start;
        EXPECT_EQ(changes, 1);
        // The owner learns of the step through the signal and has to take the new value from the
        // field, as the row still holds the old one.
        EXPECT_EQ(cell->inputModel()->value, c.start) << "the buttons do not write the row";
    }
}

TEST_F(EXSCalcuLeverViewTest, TypingStoresTheTextWithoutBlanks) {
    auto cell = shown("");
    cell->input->input->setText("2 5");
    // Setting the text from code does not raise the editing event as typing does, so it is sent by
    // hand.
    cell->input->input->sendActionsForControlEvents(platform::UIControlEventEditingChanged, nullptr);
    EXPECT_EQ(cell->inputModel()->value, "25");
    // Blanks are removed only from the stored value. The field keeps the text as typed, so it is
    // not rewritten under the user's cursor.
    EXPECT_EQ(cell->input->input->text(), "2 5");
    EXPECT_EQ(changes, 1);
}

}  // namespace
