/*
 * Opens the margin page, drops its Borrow/Repay panel and goes on to the borrow or the repay form.
 * Both form steps drop the panel themselves, so they start on the margin page and end early when
 * the panel is not found. They leave the form unsent.
 */
#include "tests/journeys/steps/MarginSteps.hpp"

#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey::margin {

void openMarginPage(Journey& j) {
    j.tap("Trade");
    ASSERT_TRUE(j.showsSoon("Open orders")) << j.screen();
    ASSERT_TRUE(j.showsSoon("Margin")) << j.screen();
    j.tap("Margin");
    ASSERT_TRUE(j.showsSoon("Borrow/Repay")) << j.screen();
}

std::shared_ptr<Tradehall::EXLeverDropDownPanel> dropThePanel(Journey& j) {
    j.tap("Borrow/Repay");
    auto panel = j.onScreen<Tradehall::EXLeverDropDownPanel>();
    // EXPECT records the failure and lets the null go back to the caller, which has to check it
    // before using a button.
    EXPECT_TRUE(panel) << j.screen();
    return panel;
}

void toTheBorrowForm(Journey& j, const std::string& amount) {
    auto panel = dropThePanel(j);
    ASSERT_TRUE(panel);
    j.tap(*panel->borrowBtn);
    ASSERT_TRUE(j.showsSoon("Borrow limit", 5)) << j.screen();
    ASSERT_TRUE(j.showsSoon("Borrow USDT", 5)) << j.screen();
    j.tap("Borrow USDT");
    // The field is found by these words, so the step depends on the pair's minimum being shown as
    // exactly 10.000.
    j.fill("Minimum 10.000", amount);
}

void toTheRepayForm(Journey& j) {
    auto panel = dropThePanel(j);
    ASSERT_TRUE(panel);
    j.tap(*panel->returnBtn);
    ASSERT_TRUE(j.showsSoon("Current borrowings", 5)) << j.screen();
    ASSERT_TRUE(j.showsSoon("Repay", 5)) << j.screen();
    j.settle(1);
    j.tap("Repay");
    ASSERT_TRUE(j.showsSoon("Total to repay", 5)) << j.screen();
}

void acceptTheAgreement(Journey& j) {
    std::shared_ptr<Tradehall::EXLeverageAlertView> notice;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            notice = j.onScreen<Tradehall::EXLeverageAlertView>();
            return notice != nullptr;
        },
        3))
        << "no margin agreement:\n"
        << j.screen();
    j.tap(*notice->chooseBtn);
    j.tap(*notice->confirmBtn);
    // The notice leaving the screen is taken as the proof that the tick and the confirmation were
    // accepted.
    ASSERT_TRUE(j.waitUntil([&] { return !j.onScreen<Tradehall::EXLeverageAlertView>(); }, 3)) << j.screen();
}

void tapFormButton(Journey& j, const std::string& title) {
    auto button =
        j.onScreen<Tradehall::EXButton>([&](const Tradehall::EXButton& b) { return b.titleLabel()->text() == title; });
    ASSERT_TRUE(button) << j.screen();
    j.tap(*button);
}

}  // namespace journey::margin
