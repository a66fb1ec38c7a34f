// The leverage setting cell: field and slider in step, typed values capped,
// and the owner told only the level the slider holds, never below its minimum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "swap/positions/EXSwapLeverageTableViewCell.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXSwapLeverageTableViewCell;

// Collects in told each level that the cell reports to its owner, in order, so a test can check
// both the value and the number of reports.
class EXSwapLeverageTableViewCellTest : public swapui::SwapUIFixture {
protected:
    // The callback is attached only after create(), and maxLevel before the cell is laid out. An
    // empty maxLevel leaves the slider's own end of 100 in force.
    std::shared_ptr<EXSwapLeverageTableViewCell> shown(const std::string& maxLevel) {
        auto cell = EXSwapLeverageTableViewCell::create();
        cell->setFrame({0, 100, 375, 190});
        cell->maxLevel = maxLevel;
        cell->valueHasChangedBlock = [this](const std::string& level) { told.push_back(level); };
        window->addSubview(cell);
        window->layoutIfNeeded();
        return cell;
    }
    static std::string field(const EXSwapLeverageTableViewCell& cell) { return cell.leverageInput->input()->text(); }
    // The field takes focus first, as under a real finger. Without that, a later check that
    // editing has ended would prove nothing.
    static void type(EXSwapLeverageTableViewCell& cell, const std::string& text) {
        auto& input = *cell.leverageInput->input();
        input.becomeFirstResponder();
        input.setText(text);
        input.sendActionsForControlEvents(platform::UIControlEventEditingChanged, nullptr);
    }
    std::vector<std::string> told;
};

TEST_F(EXSwapLeverageTableViewCellTest, ANewCellStandsAtTwentyOnAOneToHundredSlider) {
    auto cell = shown("");
    EXPECT_EQ(field(*cell), "20");
    EXPECT_EQ(cell->sliderChangedValue, 20);
    EXPECT_EQ(cell->slider->slider()->value(), 20);
    EXPECT_EQ(cell->slider->minLevel, 1);
    EXPECT_EQ(cell->slider->maxLevel, 100);
    EXPECT_EQ(cell->slider->partViewArray.size(), 5u);
    EXPECT_TRUE(told.empty()) << "the start value is not passed on";
}

TEST_F(EXSwapLeverageTableViewCellTest, TheOwnerHearsOnlyTheLevelTheFieldShows) {
    struct Case {
        std::string maxLevel, typed, shown;
    };
    // The lower of maxLevel and the slider's end wins: 80 is cut to 75, but with a limit of 150 a
    // typed 120 still stops at 100. A typed 0 is raised to 1.
    for (const auto& c : std::vector<Case>{{"", "8", "8"}, {"75", "80", "75"}, {"150", "120", "100"}, {"", "0", "1"}}) {
        auto cell = shown(c.maxLevel);
        told.clear();
        type(*cell, c.typed);
        EXPECT_FALSE(cell->leverageInput->input()->isEditing()) << "the slider ends the typing";
        EXPECT_EQ(field(*cell), c.shown) << c.typed;
        // One entry only: the owner hears the corrected level and not the typed one before it, so
        // 80 followed by 75 would fail.
        EXPECT_EQ(told, std::vector<std::string>{c.shown}) << c.typed;
    }
}

TEST_F(EXSwapLeverageTableViewCellTest, StepsStayWithinTheSlidersRange) {
    auto cell = shown("");
    cell->slider->setSliderValue(100);
    // Moving the slider may report a level of its own, so the list is emptied before the tap under
    // test.
    told.clear();
    tapCentre(*cell->leverageInput->plusBtn());
    EXPECT_EQ(field(*cell), "100");
    // A step against the end changes nothing, yet the level is still reported once.
    EXPECT_EQ(told, std::vector<std::string>{"100"});
    cell->slider->setSliderValue(1);
    told.clear();
    tapCentre(*cell->leverageInput->minusBtn());
    EXPECT_EQ(field(*cell), "1") << "the bottom of the slider is the minimum level";
    EXPECT_EQ(told, std::vector<std::string>{"1"});
}

}  // namespace
