/*
 * Checks the sheet that adds or removes margin: the tab picks the direction, the typed text
 * becomes the amount, and confirm hands both to onPositionCallback. SetUp presents one sheet per
 * test, and its callback writes to the same log as the presenter's dismissals, so their order can
 * be compared.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXContractPositionSheet.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class PositionSheet : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        presenter.ui->texts = {{"contract_action_increaseMargin", "Add"}, {"contract_action_decreaseMargin", "Remove"}};
        sheet = EXContractPositionSheet::create();
        sheet->onPositionCallback = [this](const std::string& amount, bool increase) {
            presenter.log.push_back(amount + (increase ? " add" : " remove"));
        };
        presenter.present(sheet);
    }
    void tap(const std::shared_ptr<UIView>& view) {
        RunLoop::advance(0.5);
        presenter.tap(view);
    }
    void tapTab(int i) { tap(sheet->selectionTitleBar->titleBtns.at(i)->btnItem); }
    sheettest::FakePresenter presenter;
    std::shared_ptr<EXContractPositionSheet> sheet;
};

}  // namespace

TEST_F(PositionSheet, StartsAddingWithConfirmOffAndReportsTheTypedAmountAndDirection) {
    EXPECT_EQ(sheet->frame().size.height, 334);
    EXPECT_TRUE(sheet->isIncreaseMargin);
    EXPECT_FALSE(sheet->confirmBtn->isEnabled());
    // This key is absent from the texts set up above, so the label shows the key itself.
    EXPECT_EQ(sheet->input->titleLabel->text(), "contract_text_increaseMarginVolume");
    tapTab(1);
    EXPECT_FALSE(sheet->isIncreaseMargin);
    tap(sheet->input->input());
    UIWindow::sendText("12.5");
    EXPECT_TRUE(sheet->confirmBtn->isEnabled());
    tap(sheet->confirmBtn);
    // The amount is passed on as the typed text, not as a number, and the callback runs before the
    // sheet closes.
    EXPECT_EQ(presenter.log, (std::vector<std::string>{"12.5 remove", "dismiss"}));
}

TEST_F(PositionSheet, ClearingDisablesConfirmAndSwitchingKeepsTheAmount) {
    tap(sheet->input->input());
    UIWindow::sendText("3");
    EXPECT_TRUE(sheet->confirmBtn->isEnabled());
    // One backspace empties the one-character amount, and confirm must turn off again, not stay on
    // from the earlier input.
    UIWindow::sendBackspace();
    EXPECT_FALSE(sheet->confirmBtn->isEnabled());
    UIWindow::sendText("7");
    tapTab(1);
    EXPECT_EQ(sheet->input->input()->text(), "7");
    EXPECT_EQ(sheet->input->titleLabel->text(), "contract_text_decreaseMarginVolume");
    tapTab(0);
    EXPECT_TRUE(sheet->isIncreaseMargin);
    EXPECT_EQ(sheet->changeVolume, "7");
    sheet->cancelBtnAction();
    EXPECT_EQ(presenter.log, std::vector<std::string>{"dismiss"});
}
