// The take-profit and stop-loss screen without a server: what it shows for
// a position, which fields show for the checked sides and the price type,
// when the confirm button is enabled, the estimate lines, and the latest
// price refresh that runs only while the screen is visible.
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/swap/orders/OrderTestContract.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace tpslscreen {

using platform::RunLoop;
using themetest::rgba;

// Expected texts come from the same language table as the screen's, so the tests do not depend on
// the wording.
std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// Each test starts with the screen already pushed, shown and laid out for a long position of 2
// contracts opened at 30000. The tests then drive it through its own handlers and read its views.
class TpslScreen : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        for (const char* key : {"EXS_UNIT_VOL", Swap::EXStopProfitLossVc::kFirstTipKey})
            Swap::EXStoreData::clearObject(key);
        // Marks the explanation as already seen. Otherwise it would open over the screen in every
        // test; the last test removes the mark to see it.
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), Swap::EXStopProfitLossVc::kFirstTipKey);
        // Has to come before the screen is given its position: the name and the price unit belong
        // to the contract, and the position carries only its id.
        Swap::EXSwapPublicInfo::shared().setSwapInfo({ordertest::btcContract()});
        position.instrument_id = 1;
        position.pid = 3;
        position.side = Swap::BTPositionType::openMore;
        position.position_type = 1;
        position.leverageLevel = "20";
        position.avg_open_px = "30000";
        position.canCloseVolume = "2";
        position.reducePrice = "--";
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        screen = Swap::EXSBaseVC::create<Swap::EXStopProfitLossVc>();
        // The position is set before the push, so it is there when the view loads and first
        // appears.
        screen->setPositionModel(position);
        nav->pushViewController(screen, false);
        // Lets the appearance callbacks run, which start the price refresh, and the layout that
        // follows gives the views the frames the geometry checks read.
        RunLoop::advance(1);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // The screen and its navigation controller are let go before the stored settings are
        // cleared and the window is torn down.
        screen.reset();
        nav.reset();
        for (const char* key : {"EXS_UNIT_VOL", Swap::EXStopProfitLossVc::kFirstTipKey})
            Swap::EXStoreData::clearObject(key);
        SwapUIFixture::TearDown();
    }
    // Stands in for typing: setting the text from code is followed by a call to the change block
    // by hand, so that the button and the estimate lines are worked out again.
    static void put(Swap::EXSBorderField& field, const std::string& value) {
        field.input->setText(value);
        if (field.textfieldValueChangeBlock) field.textfieldValueChangeBlock(value);
    }
    // Looks at the view's own flag only; a view inside a hidden parent still counts as shown.
    bool shown(const platform::UIView& view) const { return !view.isHidden(); }
    // A field made only when first needed shows nothing before.
    template <typename View>
    bool shown(const std::shared_ptr<View>& view) const {
        // A null pointer gives false, so a test can ask about the execution fields before they
        // exist.
        return view && shown(*view);
    }

    Swap::EXSwapPositionModel position;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<Swap::EXStopProfitLossVc> screen;
};

TEST_F(TpslScreen, OpensAtMarketWithThePositionAndItsWholeQuantity) {
    EXPECT_EQ(screen->dealTypeLabel->text(), text("cp_order_text6"));
    EXPECT_EQ(rgba(screen->dealTypeLabel->textColor()), rgba(Keelbase::ThemekLine::up()));
    // The position's type 1 chooses the first part of the text and its leverageLevel, "20", the
    // second.
    EXPECT_EQ(screen->contractTypeLabel->text(), text("cp_contract_setting_text1") + " 20X");
    EXPECT_EQ(screen->nameLabel->text(), "BTC-USDT");
    EXPECT_EQ(screen->currentPriceType, Swap::EXStopProfitLossPriceType::market);
    EXPECT_TRUE(shown(*screen->profitTiggerInput));
    EXPECT_TRUE(shown(*screen->lossTiggerInput));
    EXPECT_FALSE(shown(screen->profitExcutiveInput));
    EXPECT_FALSE(shown(screen->lossExcutiveInput));
    // The quantity starts as the whole closable amount, canCloseVolume, and the total flag records
    // that it stands for all of it.
    EXPECT_EQ(screen->volumeTextField->input->text(), "2");
    EXPECT_TRUE(screen->volumeTextField->total);
    EXPECT_EQ(screen->profitTiggerInput->unitLabel->text(), "USDT");
    EXPECT_EQ(screen->lastPrice, "--");
    // The stack lines the shown rows up under the tab strip.
    window->layoutIfNeeded();
    // The compared views sit in different parents, so their frames are converted to the window's
    // coordinates first.
    const auto inWindow = [&](const platform::UIView& v) { return v.convertRectToView(v.bounds(), window.get()); };
    const auto trigger = inWindow(*screen->profitTiggerInput);
    EXPECT_EQ(trigger.height(), 66);
    EXPECT_EQ(trigger.minY(), inWindow(*screen->topBtnContaner).maxY() + 16);
    // With the execution field not made yet, the second trigger moves up and only the estimate
    // line with its spacing, 31 in all, lies between the two.
    EXPECT_EQ(inWindow(*screen->lossTiggerInput).minY(), trigger.maxY() + 31) << "after the estimate line";

    auto shortOne = position;
    shortOne.side = Swap::BTPositionType::openEmpty;
    // Giving a live screen another position must update it in place; nothing is pushed again.
    screen->setPositionModel(shortOne);
    EXPECT_EQ(screen->dealTypeLabel->text(), text("cp_order_text15"));
    EXPECT_EQ(rgba(screen->dealTypeLabel->textColor()), rgba(Keelbase::ThemekLine::down()));
    // The name line follows the side's new width: each part after the one before it, on one middle.
    window->layoutIfNeeded();
    const auto side = inWindow(*screen->dealTypeLabel), name = inWindow(*screen->nameLabel),
               mode = inWindow(*screen->contractTypeLabel);
    // The side's label is exactly as wide as its text, which is what lets the name start 5 after
    // it and the mode 4 after the name when the text changes.
    EXPECT_EQ(side.width(), screen->dealTypeLabel->intrinsicContentSize().width);
    EXPECT_EQ(name.minX(), side.maxX() + 5);
    EXPECT_EQ(mode.minX(), name.maxX() + 4);
    EXPECT_EQ(mode.midY(), side.midY());
    EXPECT_GT(mode.width(), screen->contractTypeLabel->intrinsicContentSize().width) << "its insets";
}

TEST_F(TpslScreen, OneSideAlwaysStaysCheckedAndLimitShowsTheExecutionFieldsEmptied) {
    // The first call unchecks take-profit, which hides its trigger and its estimate line. The
    // second then tries to uncheck stop-loss, the only side left, and is refused. The third checks
    // take-profit again, so both sides are on for the rest of the test.
    screen->openProfitOrLoss(*screen->openProfitBtn);
    EXPECT_FALSE(screen->openProfitBtn->isSelected());
    EXPECT_FALSE(shown(*screen->profitTiggerInput));
    EXPECT_FALSE(shown(*screen->profitTipLabelView));
    screen->openProfitOrLoss(*screen->openLossBtn);
    EXPECT_TRUE(screen->openLossBtn->isSelected()) << "the last checked side stays";
    screen->openProfitOrLoss(*screen->openProfitBtn);

    put(*screen->profitTiggerInput, "31000");
    // Index 1 is limit and 0 is market.
    screen->choosePriceType(1);
    EXPECT_EQ(screen->currentPriceType, Swap::EXStopProfitLossPriceType::limit);
    // Stops here if the fields are missing, because the lines below dereference them.
    ASSERT_TRUE(screen->profitExcutiveInput && screen->lossExcutiveInput) << "made when a limit is chosen";
    EXPECT_TRUE(shown(*screen->profitExcutiveInput));
    EXPECT_TRUE(shown(*screen->lossPlaceholdView));
    window->layoutIfNeeded();
    const auto inWindow = [&](const platform::UIView& v) { return v.convertRectToView(v.bounds(), window.get()); };
    // The execution field goes in between the trigger and its estimate line: 10 under the trigger,
    // with the estimate directly beneath it.
    EXPECT_EQ(inWindow(*screen->profitExcutiveInput).minY(), inWindow(*screen->profitTiggerInput).maxY() + 10);
    EXPECT_EQ(inWindow(*screen->profitTipLabelView).minY(), inWindow(*screen->profitExcutiveInput).maxY());
    EXPECT_EQ(inWindow(*screen->lossExcutiveInput).minY(), inWindow(*screen->lossTiggerInput).maxY() + 10);
    EXPECT_EQ(screen->profitTiggerInput->input->text(), "") << "a type change empties the fields";
    screen->choosePriceType(0);
    // Back at market the field is only hidden. It still exists, so it can be dereferenced here.
    EXPECT_FALSE(shown(*screen->lossExcutiveInput));
}

TEST_F(TpslScreen, ConfirmNeedsEveryShownPriceAndTheQuantity) {
    // The quantity is filled in from the start, so the two empty triggers are what keep the button
    // disabled.
    EXPECT_FALSE(screen->confirmButton->isEnabled());
    put(*screen->profitTiggerInput, "31000");
    EXPECT_FALSE(screen->confirmButton->isEnabled());
    put(*screen->lossTiggerInput, "29000");
    EXPECT_TRUE(screen->confirmButton->isEnabled());
    // Unchecking a side drops its field from the rule.
    screen->openProfitOrLoss(*screen->openLossBtn);
    // Emptying the trigger of the unchecked side fires its change block, and the button has to
    // stay enabled after that check.
    put(*screen->lossTiggerInput, "");
    EXPECT_TRUE(screen->confirmButton->isEnabled());
    // With the only checked side complete, the empty quantity alone is enough to disable the
    // button.
    screen->volumeTextField->input->setText("");
    screen->volumeTextField->textfieldValueChangeBlock("");
    EXPECT_FALSE(screen->confirmButton->isEnabled());

    // At limit the checked side's execution price counts too, typed into its
    // field once that field is made.
    screen->volumeTextField->input->setText("2");
    screen->volumeTextField->textfieldValueChangeBlock("2");
    // Changing the type empties the price fields, so the trigger is typed again below. The
    // quantity is not, and the button is enabled at the end, so it has to survive the change.
    // Stop-loss is still unchecked and asks for nothing.
    screen->choosePriceType(1);
    ASSERT_TRUE(screen->profitExcutiveInput);
    put(*screen->profitTiggerInput, "31000");
    EXPECT_FALSE(screen->confirmButton->isEnabled()) << "no execution price yet";
    put(*screen->profitExcutiveInput, "31010");
    EXPECT_TRUE(screen->confirmButton->isEnabled());
    EXPECT_EQ(screen->profitExcutiveInput->unitLabel->text(), "USDT");
}

TEST_F(TpslScreen, EachEstimateLineFollowsItsOwnSign) {
    put(*screen->profitTiggerInput, "31000");
    put(*screen->lossTiggerInput, "29000");
    // 2 contracts of 0.01 over a move of 1000 make 20, and the same distance downwards makes -20
    // on the stop-loss line.
    const std::string gain = Swap::toValuePrecision("20", 1, true);
    EXPECT_EQ(screen->profitTipLabel->text(), text("cp_order_text38") + ": " + gain + " USDT");
    EXPECT_EQ(rgba(screen->profitTipLabel->textColor()), rgba(Keelbase::ThemekLine::up()));
    EXPECT_EQ(screen->lossTipLabel->text(),
              text("cp_extra_text95") + ": " + Swap::toValuePrecision("-20", 1, true) + " USDT");
    EXPECT_EQ(rgba(screen->lossTipLabel->textColor()), rgba(Keelbase::ThemekLine::down()));
    // A take-profit below the open price reads as a loss.
    put(*screen->profitTiggerInput, "29500");
    EXPECT_EQ(rgba(screen->profitTipLabel->textColor()), rgba(Keelbase::ThemekLine::down()));
    put(*screen->profitTiggerInput, "");
    EXPECT_EQ(screen->profitTipLabel->text(), "") << "an emptied trigger empties its line at market";
}

TEST_F(TpslScreen, LatestPriceRefreshRunsWhileVisibleAndResumesWhenShownAgain) {
    // The fixture has already shown the screen, so the timer must be running before it is covered.
    ASSERT_TRUE(screen->updateRateCountdownTimer);
    nav->pushViewController(platform::UIViewController::create(), false);
    RunLoop::advance(1);
    // The timer is dropped and not just paused, so nothing goes on firing for a screen that is out
    // of sight; the return below has to make a new one.
    EXPECT_FALSE(screen->updateRateCountdownTimer) << "stopped once the screen is covered";
    nav->popViewControllerAnimated(false);
    RunLoop::advance(1);
    EXPECT_TRUE(screen->updateRateCountdownTimer) << "started again when it shows";
}

TEST_F(TpslScreen, TheExplanationShowsOnTheFirstAppearanceOnly) {
    Swap::EXStoreData::clearObject(Swap::EXStopProfitLossVc::kFirstTipKey);
    // A new screen is needed, as the fixture's has already appeared with the mark set.
    auto first = Swap::EXSBaseVC::create<Swap::EXStopProfitLossVc>();
    first->setPositionModel(position);
    nav->pushViewController(first, false);
    RunLoop::advance(1);
    auto shownAlert = std::dynamic_pointer_cast<Swap::EXStoplossAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->titleLabel->text(), text("cp_tip_text15"));
    EXPECT_EQ(shownAlert->dataList().size(), 4u);
    EXPECT_TRUE(shownAlert->cancelbtn->isHidden()) << "no check row, so confirm is the only way out";
    // The mark is stored as soon as the dialog shows, before it is confirmed.
    EXPECT_TRUE(Swap::EXStoreData::storeBool(Swap::EXStopProfitLossVc::kFirstTipKey));
    // Closes the first dialog, so the last check cannot mistake it for one opened by the second
    // screen.
    shownAlert->sure();
    RunLoop::advance(1);

    // Another new screen with the same position: what keeps the dialog away is the stored mark,
    // not anything the first screen remembers.
    auto second = Swap::EXSBaseVC::create<Swap::EXStopProfitLossVc>();
    second->setPositionModel(position);
    nav->pushViewController(second, false);
    RunLoop::advance(1);
    EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying());
}

}  // namespace tpslscreen
