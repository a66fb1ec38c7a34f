/*
 * Drives the close sheet, the quick close sheet and the market close alert through a real window:
 * text is typed into fields, buttons are tapped, and the run loop is advanced so that animations
 * and toasts can play out. The fixture's opened() mounts a sheet whose callbacks write into closes
 * and dismissed, and the tests read those to see what the owner was told. Expected figures all
 * come from one long position of 12 contracts, so changing its numbers changes most of the
 * assertions. The unit of volumes, contracts or coins, is a setting outside the sheet that some
 * tests switch midway.
 */
#include "swap/positions/EXSClosePositionSheet.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/positions/EXSpeedClosePositionSheet.hpp"
#include "swap/positions/EXSwapMarkPriceFlatAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/positions/PositionsUIFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

std::string closeSheetText(const char* key) {
    return EXLanguageTools::getString(key);
}

// One call of closePositionCallback, with its arguments copied so that they can be checked after
// the call has returned.
struct SheetClose {
    std::string price;
    EXSwapMarketOrderPriceType type;
    std::string volume;
    std::optional<EXSwapPositionModel> position;
};

class ClosePositionSheetTest : public positionstest::PositionsUIFixture {
protected:
    // Clears the window first and then hands over to the base teardown, which an override has to
    // call itself.
    void TearDown() override {
        removeFromWindow();
        PositionsUIFixture::TearDown();
    }
    // Long 12 contracts of 0.01 BTC at 100, 12 closable, priced at 110 (bid 105, ask 115).
    static EXSwapPositionModel position(const char* closable = "12") {
        // The closable volume is spliced in as a JSON string while the held volume stays 12. A
        // test can so tell the two apart, as with position("10").
        auto p = positionstest::position(std::string(R"({"contractId": 1, "id": 5, "positionVolume": "12",
            "canCloseVolume": ")") + closable +
                                         R"(", "openAvgPrice": "100", "openAmount": "2", "orderSide": "BUY",
            "contractName": "E-BTC-USDT", "positionType": "1", "leverageLevel": "20"})");
        // The entry's name has to match contractName for these prices to reach the position. The
        // estimates are read from them: with priceModel emptied, the quick close sheet shows "--".
        p.localCalculate({positionstest::entry("E-BTC-USDT", "110", "110", "105", "115")});
        return p;
    }
    // Mounts a sheet the way an owner does: position first, then callbacks, then show(). The
    // callbacks capture the fixture, so the sheet must not call them after the test has ended. The
    // half second at the end lets the opening slide finish, so that later taps meet the buttons at
    // their final places.
    std::shared_ptr<EXSClosePositionSheet> opened(std::optional<EXSwapPositionModel> p = position()) {
        auto sheet = EXSClosePositionSheet::create();
        sheet->setPositionM(std::move(p));
        sheet->subscribeBtnEnable();
        sheet->closePositionCallback = [this](const std::string& price, EXSwapMarketOrderPriceType type,
                                              const std::string& volume,
                                              const std::optional<EXSwapPositionModel>& position) {
            closes.push_back({price, type, volume, position});
        };
        sheet->dissmiss = [this] { ++dismissed; };
        sheet->show();
        RunLoop::advance(0.5);
        return sheet;
    }
    // Typed as a user would: a cleared field was last seen with one character.
    static void type(platform::UITextField& field, const std::string& value) {
        // Recurses once at most, since "1" is not empty. Clearing a field therefore sends two edit
        // events, one with "1" and one with the empty text.
        if (value.empty()) type(field, "1");
        // The text goes in before the event is sent, so a handler that reads the field sees the
        // new value.
        field.setText(value);
        field.sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    }
    // Returns the message now on screen, or an empty string when there is no HUD or it is hidden,
    // so a missing toast fails a comparison with any real message. It moves the clock by 1.3
    // seconds, which callers have to count in their own timing.
    std::string shownToast() {
        RunLoop::advance(1.3);
        auto hud = progresshud::ProgressHUD::HUDForView(window->rootViewController()->view());
        return hud && hud->isShowing() ? hud->label()->text() : std::string();
    }
    // The selected state of the step buttons from first to last: true, true, false, false stands
    // for one half.
    static std::vector<bool> lit(const EXSPersentageField& field) {
        std::vector<bool> out;
        for (const auto& step : field.steps) out.push_back(step->selected);
        return out;
    }

    std::vector<SheetClose> closes;
    int dismissed = 0;
};

TEST_F(ClosePositionSheetTest, OpensAtTheWholeClosableVolume) {
    auto sheet = opened();
    // Asserted first because a sheet that was never mounted has a null superview, which would
    // equal a null mask in the next check.
    ASSERT_NE(getWindowMask(), nullptr);
    EXPECT_EQ(sheet->superview(), getWindowMask());
    EXPECT_EQ(sheet->volumeText(), "12");
    EXPECT_EQ(sheet->canCloseValueLabel->text(), "12 " + closeSheetText("cp_overview_text9"));
    EXPECT_EQ(sheet->volumeTextField->symbolLabel->text(), closeSheetText("cp_overview_text9"));
    EXPECT_EQ(sheet->volumeTextField->input->keyboardType(), platform::UIKeyboardType::numberPad);
    EXPECT_EQ(lit(*sheet->volumeTextField), (std::vector<bool>{true, true, true, true}));
    // The whole 12 at the best bid: (105 - 100) x 12 x 0.01.
    EXPECT_EQ(sheet->stopLPvalue->text(), "--") << "limit price still empty";
    // A limit price replaces the market price in the estimate: (90 - 100) x 12 x 0.01 = -1.2.
    type(*sheet->priceInput->input, "90");
    EXPECT_EQ(sheet->stopLPvalue->text(), "-1.2000 USDT");
    EXPECT_EQ(sheet->stopLPvalue->textColor(), Keelbase::ThemekLine::down());
    // At the open price the profit is exactly zero, which takes the neutral colour and neither the
    // rise nor the fall one.
    type(*sheet->priceInput->input, "100");
    EXPECT_EQ(sheet->stopLPvalue->text(), "0.0000 USDT");
    EXPECT_EQ(sheet->stopLPvalue->textColor(), Keelbase::ThemeLabel::colorMedium());
    // 120 lies above both bid and ask, yet the typed price is used as it is: 20 x 12 x 0.01 = 2.4.
    type(*sheet->priceInput->input, "120");
    EXPECT_EQ(sheet->stopLPvalue->text(), "2.4000 USDT");
    EXPECT_EQ(sheet->stopLPvalue->textColor(), Keelbase::ThemekLine::up());
    // A cleared volume shows no estimate rather than the last one.
    type(*sheet->volumeTextField->input, "");
    EXPECT_EQ(sheet->stopLPvalue->text(), "--");
}

TEST_F(ClosePositionSheetTest, StepsRoundUpAndOnlyTheWholeFollowsARefresh) {
    // 10 closable of 12 held, so the expected volumes also show that the steps are shares of the
    // closable volume.
    auto sheet = opened(position("10"));
    std::vector<std::string> volumes;
    for (int i = 0; i < 4; ++i) {
        RunLoop::advance(0.5);
        tapCentre(*sheet->volumeTextField->steps[static_cast<std::size_t>(i)]);
        volumes.push_back(sheet->volumeText());
    }
    // A quarter of 10 is 2.5 and gives 3, three quarters is 7.5 and gives 8. Contracts are whole,
    // so a share that falls between two goes to the higher one.
    EXPECT_EQ(volumes, (std::vector<std::string>{"3", "5", "8", "10"}));
    // The last tap chose the whole, so a new position on the open sheet moves the volume from 10
    // to 7.
    sheet->setPositionM(position("7"));
    EXPECT_EQ(sheet->volumeText(), "7") << "at 100 % the sheet follows the position";
    RunLoop::advance(0.5);
    tapCentre(*sheet->volumeTextField->steps[1]);
    // Half of 7 is 3.5, rounded up to 4.
    EXPECT_EQ(sheet->volumeText(), "4");
    EXPECT_EQ(lit(*sheet->volumeTextField), (std::vector<bool>{true, true, false, false}));
    // Now that half is chosen, the refresh changes the closable label to 6 but leaves the 4 alone,
    // although half of 6 would be 3.
    sheet->setPositionM(position("6"));
    EXPECT_EQ(sheet->volumeText(), "4") << "a part stays as chosen";
    EXPECT_EQ(sheet->canCloseValueLabel->text(), "6 " + closeSheetText("cp_overview_text9"));
    // A long text is cut to 15 characters.
    type(*sheet->volumeTextField->input, "1234567890123456");
    EXPECT_EQ(sheet->volumeText(), "123456789012345");
}

TEST_F(ClosePositionSheetTest, PriceTypesAndTheCloseButton) {
    auto sheet = opened();
    const auto& button = sheet->closePositionButton;
    // The volume is already filled with 12 at opening, so the empty price alone keeps the button
    // disabled.
    EXPECT_FALSE(button->isEnabled()) << "a limit close needs a price";
    tapCentre(*sheet->marketPriceButton);
    EXPECT_EQ(sheet->priceType, EXSwapMarketOrderPriceType::marketPrice);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(sheet->priceInput->marketPriceLabel()->isHidden());
    EXPECT_FALSE(sheet->priceInput->isUserInteractionEnabled());
    // Closing a long sells into the bid: (105 - 100) x 12 x 0.01 = 0.6. The mark price of 110
    // would give 1.2.
    EXPECT_EQ(sheet->stopLPvalue->text(), "0.6000 USDT");
    type(*sheet->volumeTextField->input, "");
    EXPECT_FALSE(button->isEnabled()) << "no volume, no close";
    type(*sheet->volumeTextField->input, "2");

    // The same button again goes back to a limit close with an editable price.
    RunLoop::advance(1.1);
    tapCentre(*sheet->marketPriceButton);
    EXPECT_EQ(sheet->priceType, EXSwapMarketOrderPriceType::limitPrice);
    EXPECT_TRUE(sheet->priceInput->marketPriceLabel()->isHidden());
    EXPECT_TRUE(sheet->priceInput->isUserInteractionEnabled());
    // The volume is 2 at this point, so it is the limit type with its empty price that disables
    // the button again.
    EXPECT_FALSE(button->isEnabled());

    // Each entry differs from the type chosen just before it. This matters because a tap on the
    // button already selected would switch back to a limit close.
    const struct {
        std::shared_ptr<Keelbase::RepeatButton> button;
        EXSwapMarketOrderPriceType type;
    } cases[] = {{sheet->firstBestButton, EXSwapMarketOrderPriceType::sameSideOptimal},
                 {sheet->lastBestButton, EXSwapMarketOrderPriceType::oppositeSideOptimal},
                 {sheet->marketPriceButton, EXSwapMarketOrderPriceType::marketPrice}};
    for (const auto& c : cases) {
        // These are repeat-guarded buttons, which drop a tap that follows too soon. Waiting more
        // than a second makes sure that each tap counts.
        RunLoop::advance(1.1);
        tapCentre(*c.button);
        int selected = 0;
        // Exactly one selected button means that choosing a type also clears the one before,
        // without a stop at the limit type in between.
        for (const auto& b : {sheet->marketPriceButton, sheet->firstBestButton, sheet->lastBestButton})
            selected += b->isSelected() ? 1 : 0;
        EXPECT_EQ(selected, 1);
        tapCentre(*button);
        ASSERT_FALSE(closes.empty());
        EXPECT_EQ(closes.back().type, c.type);
        EXPECT_EQ(closes.back().price, "") << "the price field's text, whatever the type";
        EXPECT_EQ(closes.back().volume, "2");
        EXPECT_EQ(closes.back().position->pid, 5);
    }
    EXPECT_EQ(sheet->superview(), getWindowMask()) << "the owner removes the sheet, not the close button";
    EXPECT_EQ(dismissed, 0);
}

TEST_F(ClosePositionSheetTest, AFaultyCloseIsRefusedAndKeepsTheSheetAndItsInput) {
    auto sheet = opened();
    type(*sheet->priceInput->input, "120");
    struct Case {
        bool coin;
        const char* volume;
        const char* message;
    };
    // 13 is one more than the 12 closable, and 0 is a number but no volume. Each case has a
    // message of its own, so the checks behind them cannot be merged without losing one.
    for (const auto& c : std::vector<Case>{{false, "13", "cp_close_tip_too_large"},
                                           {false, "0", "cp_close_tip_volume"},
                                           // 0.004 BTC is 0.4 of a 0.01 contract: nothing to close.
                                           {true, "0.004", "cp_close_tip_too_small"}}) {
        // The first argument chooses coins or contracts. It changes while the sheet is open, so
        // the sheet has to go by the current unit when it checks the volume.
        positionstest::settings(c.coin, false);
        type(*sheet->volumeTextField->input, c.volume);
        RunLoop::advance(1.1);
        tapCentre(*sheet->closePositionButton);
        // closes is not cleared between the cases, so one callback from any refused close would
        // fail all the cases after it.
        EXPECT_TRUE(closes.empty()) << c.volume;
        EXPECT_EQ(shownToast(), closeSheetText(c.message)) << c.volume;
        EXPECT_EQ(sheet->volumeText(), c.volume);
        EXPECT_EQ(sheet->priceText(), "120");
        EXPECT_EQ(sheet->superview(), getWindowMask());
        // Gives the toast time to go, so that the next case cannot read the message of this one.
        RunLoop::advance(4);
    }
    // 0.05 BTC is 5 contracts of 0.01, within the 12 closable, so this close passes on the same
    // sheet that refused the others.
    positionstest::settings(true, false);
    type(*sheet->volumeTextField->input, "0.05");
    RunLoop::advance(1.1);
    tapCentre(*sheet->closePositionButton);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].volume, "0.05") << "passed as shown, in coins";
    EXPECT_EQ(closes[0].price, "120");
}

TEST_F(ClosePositionSheetTest, CancelSlidesTheSheetAwayAndTellsTheOwner) {
    auto sheet = opened();
    tapCentre(*sheet->cancelButton);
    RunLoop::advance(0.5);
    EXPECT_EQ(getWindowMask(), nullptr);
    EXPECT_EQ(dismissed, 1);
    auto again = opened();
    // The second way out, tapped at a chosen point instead of the centre. It ends as cancel does,
    // with the mask gone and the owner told once more.
    tapAt(*again->closeBtn, {100, 50});
    RunLoop::advance(0.5);
    EXPECT_EQ(getWindowMask(), nullptr);
    EXPECT_EQ(dismissed, 2);
    // An unknown contract fills nothing.
    auto lost = position();
    // No contract has this id, so the volume unit cannot be looked up. The label has to stay
    // empty, and setting such a position must not fail even on a sheet that is not shown.
    lost.instrument_id = 404;
    auto blank = EXSClosePositionSheet::create();
    blank->setPositionM(lost);
    EXPECT_EQ(blank->canCloseValueLabel->text(), "");
}

TEST_F(ClosePositionSheetTest, QuickCloseShowsTheWholePositionAtMarket) {
    auto sheet = EXSpeedClosePositionSheet::create();
    int closed = 0;
    sheet->closePositionCallback = [&closed] { ++closed; };
    // Held and closable differ on purpose, because this sheet works with the 12 held and the other
    // one with what can be closed.
    auto p = position("10");
    sheet->setPositionModel(p);
    sheet->show();
    RunLoop::advance(0.5);
    EXPECT_EQ(sheet->contractTypeLabel->text(), closeSheetText("cp_contract_setting_text1") + " 20X");
    EXPECT_EQ(sheet->volmnValueLabel->text(),
              closeSheetText("cp_order_text50") + ": 12 " + closeSheetText("cp_overview_text9"));
    EXPECT_EQ(sheet->stopLPvalue->text(), "0.6000 USDT") << "all 12, not the 10 closable, at the best bid";
    EXPECT_EQ(sheet->nameLabel->text(), EXSwapPublicInfo::shared().contract(1)->showName());
    positionstest::settings(true, false);
    // In coins the 3 contracts read as 3 x 0.01 = 0.03 BTC, and the estimate becomes (105 - 100) x
    // 0.03 = 0.15.
    p.cur_qty = "3";
    sheet->setPositionModel(p);
    EXPECT_EQ(sheet->volmnValueLabel->text(), closeSheetText("cp_order_text50") + ": 0.03 BTC");
    EXPECT_EQ(sheet->stopLPvalue->text(), "0.1500 USDT");
    p.priceModel = {};
    sheet->setPositionModel(p);
    EXPECT_EQ(sheet->stopLPvalue->text(), "--") << "no prices, no estimate";
    auto mode = p;
    // Type 0 has no mode text here, and the space in front of the leverage goes with it.
    mode.position_type = 0;
    sheet->setPositionModel(mode);
    EXPECT_EQ(sheet->contractTypeLabel->text(), "20X");

    // Confirming only calls back and leaves the mask in place, while cancel below removes the
    // sheet without the owner's help.
    tapCentre(*sheet->closePositionButton);
    EXPECT_EQ(closed, 1);
    EXPECT_NE(getWindowMask(), nullptr) << "the owner removes it";
    tapCentre(*sheet->cancelButton);
    RunLoop::advance(0.5);
    EXPECT_EQ(getWindowMask(), nullptr);
}

TEST_F(ClosePositionSheetTest, MarketCloseConfirmationOnlyConfirmsOnConfirm) {
    auto alert = EXSwapMarkPriceFlatAlertView::create({0, 0, 300, 200});
    // These are the texts before updateVolume has run: a dash for the side, and fixed captions
    // around the volume.
    EXPECT_EQ(alert->titleLabel->text(), closeSheetText("cp_order_text46"));
    EXPECT_EQ(alert->tipsLabel->text(), "");
    EXPECT_EQ(alert->confirmView->typeLabel->text(), "-");
    EXPECT_EQ(alert->confirmView->volumeLeftLabel->text(), closeSheetText("cp_order_text59"));
    EXPECT_EQ(alert->confirmView->volumeRightLabel->text(), closeSheetText("cp_overview_text9"));
    alert->setIsShowConfirmView(true);
    alert->updateVolume(closeSheetText("cp_order_text6"), Keelbase::ThemekLine::up(), "BTCUSDT", "12");
    EXPECT_EQ(alert->confirmView->volumeLabel->text(), "12");
    // Frames are only meaningful after a layout pass. The button has to start at or below the
    // bottom edge of the detail view, or the two would overlap.
    alert->layoutIfNeeded();
    EXPECT_GE(alert->confirmButton->frame().minY(), alert->confirmView->frame().maxY());

    int confirmed = 0;
    // Cancel goes first, while the count is still 0, so a cancel that wrongly confirms shows up at
    // once. Confirm then brings it to 1.
    for (bool confirm : {false, true}) {
        auto shown = EXSwapMarkPriceFlatAlertView::create({0, 0, 300, 200});
        shown->confirmCallback = [&confirmed] { ++confirmed; };
        EXAlert::showAlert(shown, 0, false);
        RunLoop::advance(1);
        EXPECT_TRUE(testsupport::tapInItsWindow(confirm ? *shown->confirmButton : *shown->cancelButton));
        RunLoop::advance(1);
        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        EXPECT_EQ(swapui::windowOf(*shown), nullptr) << "either button closes the alert";
    }
    auto bare = EXSwapMarkPriceFlatAlertView::create({0, 0, 300, 200});
    bare->clickConfirmButton();  // no callback: only closes
}

}  // namespace
