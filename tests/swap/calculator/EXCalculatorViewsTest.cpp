/*
 * Drives the calculator's input cell and its long/short switch as a user would, with key presses
 * and taps in a real view tree. Typed text passes the field's filter, lands in the row model and
 * is announced through a callback; the switch reports its side in the same way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "swap/calculator/EXCalculatorViews.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

class EXCalculatorViewsTest : public swapui::SwapUIFixture {};

TEST_F(EXCalculatorViewsTest, AnInputRowTypesByItsDecimalsAndStoresWhatIsTyped) {
    struct Case {
        std::int64_t decimal;
        std::vector<std::string> keys;
        std::string shown;
        platform::UIKeyboardType keyboard;
    };
    // With two decimals the 4 is refused, and a digit after a leading zero is refused too. With
    // none, the point and the letter are dropped, while all 13 digits are kept.
    for (const auto& c : std::vector<Case>{
             {2, {"1", ".", "2", "3", "4"}, "1.23", platform::UIKeyboardType::decimalPad},
             {2, {"0", "1"}, "0", platform::UIKeyboardType::decimalPad},
             {0,
              {"1", ".", "2", "a", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3"},
              "1234567890123",
              platform::UIKeyboardType::numberPad},
         }) {
        auto row = std::make_shared<EXSInputItemModel>();
        row->title = "Entry price";
        row->unit = "USDT";
        row->decimal = c.decimal;
        auto cell = EXCalculatorInputCell::create();
        cell->setFrame({0, 100, 375, 82});
        int told = 0;
        // Set before the row is bound and checked below merely for being called, since the number
        // of calls is not part of the rule.
        cell->textChageBlock = [&] { ++told; };
        cell->setInputModel(row);
        window->addSubview(cell);
        window->layoutIfNeeded();
        const auto& field = cell->borderTF();
        EXPECT_TRUE(field->titleTop());
        EXPECT_EQ(field->leftLabel->text(), "Entry price");
        EXPECT_EQ(field->unitLabel->text(), "USDT");
        EXPECT_EQ(field->input->keyboardType(), c.keyboard);
        ASSERT_TRUE(field->input->becomeFirstResponder());
        // Keys go in one at a time, so the filter judges each against the text typed so far.
        for (const auto& key : c.keys) field->input->insertText(key);
        EXPECT_EQ(field->input->text(), c.shown) << c.decimal;
        EXPECT_EQ(row->value, c.shown);
        EXPECT_GT(told, 0);
        field->input->resignFirstResponder();
        // The next case puts its cell at the same place in the window.
        cell->removeFromSuperview();
    }
}

TEST_F(EXCalculatorViewsTest, TheSwitchReportsOnlyAChange) {
    auto top = EXCOCustomBaseView::create<EXCalculatorTopButtonView>(platform::CGRect{0, 100, 375, 50});
    window->addSubview(top);
    window->layoutIfNeeded();
    std::vector<bool> told;
    top->btnClick = [&](bool isShort) { told.push_back(isShort); };
    EXPECT_EQ(top->orderBuyBtn->frame().width(), top->orderSellBtn->frame().width());
    // Both halves are equally wide and meet without a gap, so no tap between them is lost.
    EXPECT_EQ(top->orderBuyBtn->frame().maxX(), top->orderSellBtn->frame().minX());
    // Buy is selected from the start, so this tap reports nothing. The next one reports true for
    // short, its repetition is silent, and the return to buy reports false: four taps, two
    // reports.
    tapCentre(*top->orderBuyBtn);
    tapCentre(*top->orderSellBtn);
    tapCentre(*top->orderSellBtn);
    tapCentre(*top->orderBuyBtn);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(top->orderBuyBtn->isSelected());
    EXPECT_FALSE(top->orderSellBtn->isSelected());
}

}  // namespace
