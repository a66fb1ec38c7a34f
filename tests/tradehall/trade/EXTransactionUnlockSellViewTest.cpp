/*
 * Pins down the locked-sale panel from outside: one test reads the titles, empty values and frames
 * of a newly created panel, the other taps its sell button through a test window. Both create the
 * panel, then hand it to the window, which gives it a frame and lays it out before anything is
 * measured or tapped.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextView.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/trade/EXTransactionUnlockSellView.hpp"

using namespace Tradehall;

TEST(LockedSalePanel, NewPanelShowsTitlesEmptyValuesAndTheSellButton) {
    // In scope before the panel is created, so a title read during creation is already marked.
    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    auto panel = EXTransactionUnlockSellView::create();
    w.hold(panel, {0, 100, 375, 320});
    EXPECT_EQ(panel->rechargeLockView->leftLabel->text(), "L:transaction_text_rechargeNoUnlocked");
    EXPECT_EQ(panel->canSellView->leftLabel->text(), "L:transaction_text_saleableQuantity");
    EXPECT_EQ(panel->modelView->titleLabel->text(), "L:transaction_text_modelSpecification");
    EXPECT_EQ(panel->rechargeLockView->rightLabel->text(), "");
    EXPECT_EQ(panel->modelView->textView->text(), "");
    EXPECT_EQ(panel->sellBtn->titleForState(platform::UIControlStateNormal), "L:transaction_text_unlockSell");
    EXPECT_EQ(panel->rechargeLockView->frame().origin.y, 20);
    EXPECT_EQ(panel->canSellView->frame().origin.y, 51);
    EXPECT_EQ(panel->modelView->frame().origin.y, 82);
    // In a panel of 375 by 320 the button sits at y = 246, and 15 points on each side leave a
    // width of 345.
    EXPECT_EQ(panel->sellBtn->frame(), (platform::CGRect{15, 320 - 10 - 20 - 44, 345, 44}));
}

TEST(LockedSalePanel, EachTapRunsTheHostsHandlerOnce) {
    booktest::BookWindow w;
    auto panel = EXTransactionUnlockSellView::create();
    w.hold(panel, {0, 100, 375, 320});
    w.tap(*panel->sellBtn);  // no handler: nothing
    int sold = 0;
    panel->clickSellBtnBlock = [&] { ++sold; };
    w.tap(*panel->sellBtn);
    w.tap(*panel->sellBtn);
    EXPECT_EQ(sold, 2);
}
