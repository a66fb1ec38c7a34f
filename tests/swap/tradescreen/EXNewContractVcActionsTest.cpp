// The trading screen's actions against the simulator: the contract drawer,
// the function menu, leverage and margin mode, and a limit order placed from
// the screen landing in its current-orders list.
#include <gtest/gtest.h>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "tests/support/ContractDrawerRows.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/orders/EXSwapAllTransactionsVC.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/positions/EXSChangeLevelSheet.hpp"
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/tradescreen/EXContractHomeView.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"
#include "tests/swap/tradescreen/ContractScreenFixture.hpp"

namespace screenactions {

using tradescreentest::RunLoop;

// The simulator keeps its accounts by token, so these tests use one of their own.
constexpr const char* kActionsToken = "trade-screen-actions";

std::string keyText(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// Runs the whole trading screen against the simulated exchange, with a fake host in place of the
// app around it. The host records logins, transfers and opened pages, which is how a test sees
// what the screen asked for.
class TradeScreenActionsTest : public tradescreentest::TradeScreenFixture {
protected:
    void SetUp() override {
        TradeScreenFixture::SetUp();
        // A failed ASSERT in the base setup only returns from that function, so it is checked here
        // before going on with a half-built screen.
        if (HasFatalFailure()) return;
        host = swaphosttest::FakeSwapPlatformHost::install();
    }
    // Id of the contract on the screen. It needs a current item, so it is called after show().
    std::int64_t shown() const { return screen->vm->currentItemModel()->instrument_id; }
    // Opens the drawer from the bar and taps the contract's row.
    void pickInDrawer(std::int64_t id) {
        tapIn(*screen->leftContainer());
        RunLoop::advance(0.5);
        // A fatal check leaves only this helper, not the test that called it; the caller's own
        // checks on the shown contract then fail as well.
        ASSERT_TRUE(screen->drawer());
        const auto cell = testsupport::drawerRow(
            *screen->drawer(), [id](const Swap::EXSwapItemModel& row) { return row.instrument_id == id; });
        if (cell) {
            // The list is left to settle before the tap, so that the row is hit where it finally
            // lies, and again after it, so that the switch is complete when the helper returns.
            settle();
            tapIn(*cell);
            RunLoop::advance(0.5);
            settle();
            return;
        }
        FAIL() << "no row for " << id;
    }

    std::shared_ptr<swaphosttest::FakeSwapPlatformHost> host;
};

TEST_F(TradeScreenActionsTest, TheDrawerSwitchesBookAndFormAndThePickedContractResetsNothing) {
    show();
    const auto first = shown();
    const auto all = Swap::EXSwapPublicInfo::shared().getAllSwapInfo();
    ASSERT_TRUE(all);
    std::optional<Swap::EXContractsModel> other;
    // Takes the first contract that is not on show; once one is found the rest of the loop changes
    // nothing. The test needs at least two contracts in the simulator.
    for (const auto& c : *all)
        if (c.instrument_id != first && !other) other = c;
    ASSERT_TRUE(other) << all->size() << " contracts";
    const auto otherId = other->instrument_id;

    // The contract already on show: the depth step and form stay.
    screen->vm->currentDepthIdx = 2;
    screen->makeOrderView()->priceTextField->input()->setText("123");
    pickInDrawer(first);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(screen->vm->currentDepthIdx, 2);
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled()) << "touches back once the drawer closed";

    pickInDrawer(otherId);
    EXPECT_EQ(shown(), otherId);
    EXPECT_EQ(screen->vm->currentDepthIdx, 0);
    EXPECT_EQ(screen->titleLabel()->text(), other->showName());
    EXPECT_EQ(screen->marketPriceView()->itemModel()->instrument_id, otherId) << "the book follows";
    EXPECT_EQ(screen->makeOrderView()->makeOrderViewModel()->itemModel->instrument_id, otherId) << "the form follows";
    // The choice is also stored, as the id in text form, and not just held by the screen.
    EXPECT_EQ(Swap::EXStoreData::stirngObject("EXNewFuturesContractID"), std::to_string(otherId));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
}

TEST_F(TradeScreenActionsTest, MenuEntriesTransferGuideAndFavourite) {
    // The login comes before show(), so the screen loads with the account already in place.
    logInWithAccount(kActionsToken);
    show();
    tapIn(*screen->chargeBtn());
    RunLoop::advance(1);
    const auto& sheet = screen->menuSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->sudokudatas.size(), 6u);
    // Finds an entry by its kind, not by its place in the grid. It returns null when the kind is
    // absent, and the calls below dereference the result at once, so ask only for kinds the menu
    // holds.
    const auto entry = [&](Swap::EXSBouncedModelAction::Kind kind) {
        for (const auto& e : sheet->sudokudatas)
            if (e->action.kind() == kind) return e;
        return std::shared_ptr<Swap::EXSBouncedModel>();
    };
    // The callback is called directly, without a tap on the cell, so this checks only what the
    // screen does with a choice; the panel's closing plays no part.
    sheet->menuItemCallback(*entry(Swap::EXSBouncedModelAction::Kind::contractTransfer));
    ASSERT_EQ(host->transfers.size(), 1u);
    // The host is given the margin coin of the contract on show, not the contract itself.
    EXPECT_EQ(host->transfers[0], screen->vm->currentItemModel()->ex_contractInfo()->margin_coin);

    // The guide opens only an https page of the exchange's own hosts.
    Swap::EXSwapPublicInfo::shared().infoModel->contractProInfo = "http://elsewhere.invalid/guide";
    sheet->menuItemCallback(*entry(Swap::EXSBouncedModelAction::Kind::contractGuideLine));
    ASSERT_EQ(host->pages.size(), 1u);
    EXPECT_NE(host->pages[0], "http://elsewhere.invalid/guide");
    EXPECT_NE(host->pages[0].find("/help-center/"), std::string::npos) << host->pages[0];

    const std::string id = std::to_string(shown());
    // The same callback serves both directions: true puts the id among the favourites, false takes
    // it out. Ending on false leaves the shared list without this contract.
    sheet->addFavirateCallback(true);
    EXPECT_TRUE(Swap::EXStoreData::whetherCollectionCoinMap(id));
    sheet->addFavirateCallback(false);
    EXPECT_FALSE(Swap::EXStoreData::whetherCollectionCoinMap(id));
}

TEST_F(TradeScreenActionsTest, TheOrdersButtonOpensAllOrdersOfTheContractOnceSignedIn) {
    show();
    const auto& button = screen->newView()->secionHeader()->allTransactionButton();
    // Signed out: the login is asked for and nothing opens.
    tapIn(*button);
    // This count is checked again at the end and must still be 1: the second tap, made with an
    // account, goes straight to the orders.
    EXPECT_EQ(host->logins, 1);
    EXPECT_EQ(nav->topViewController(), screen);

    logInWithAccount(kActionsToken);
    tapIn(*button);
    // The new screen is pushed onto the navigation stack, and its loading gets time to finish
    // before the top screen is looked at.
    RunLoop::advance(1);
    settle();
    auto orders = std::dynamic_pointer_cast<Swap::EXSwapAllTransactionsVC>(nav->topViewController());
    ASSERT_TRUE(orders) << "the all-orders screen is on top";
    ASSERT_TRUE(orders->itemModel);
    // The all-orders screen must receive the contract that was on show, so it opens on the same
    // one.
    EXPECT_EQ(orders->itemModel->instrument_id, shown());
    EXPECT_EQ(host->logins, 1);
}

TEST_F(TradeScreenActionsTest, LeverageSheetAppliesTheLevel) {
    logInWithAccount(kActionsToken);
    show();
    const auto& bar = screen->headerView();
    tapIn(*bar->secondButton);
    RunLoop::advance(0.5);
    settle();
    auto sheet = testsupport::shownView<Swap::EXSChangeLevelSheet>();
    ASSERT_TRUE(sheet);
    const auto before = screen->vm->currentUserConfig.nowLevel;
    // The sheet opens with the level now in force and names the user's highest one, so both come
    // from the current user configuration.
    EXPECT_EQ(sheet->leverageInput->input()->text(), before);
    EXPECT_NE(sheet->highestLevelLabel->text().find(screen->vm->currentUserConfig.userMaxLevel + "x"),
              std::string::npos);

    // Confirms "5" through the sheet's callback, with no typing. The checks below follow the value
    // on its way: the request sent, then the configuration, then the bar's button.
    sheet->clickConfirmButtonBlock("5");
    settle();
    EXPECT_EQ(api->lastRequest("user/level_edit")->textParam("nowLevel"), "5");
    EXPECT_EQ(screen->vm->currentUserConfig.nowLevel, "5");
    EXPECT_EQ(bar->secondButton->titleLabel->text(), "5X");
}

TEST_F(TradeScreenActionsTest, ARefusedLeverageShowsTheOneInForceAgain) {
    logInWithAccount(kActionsToken);
    // The level is set through the network before the screen appears, so 5 is what the exchange
    // holds and what a refusal has to go back to. A missing reply counts as a failure.
    ASSERT_TRUE(awaitCompletion<bool>([](auto done) { Swap::EXContractNetwork::editLeverageValue("5", 1, done); })
                    .value_or(false));
    show();
    const auto& bar = screen->headerView();
    // The level above was set for contract 1 only, so the test makes sense only if that is the one
    // on show.
    ASSERT_EQ(shown(), 1);
    EXPECT_EQ(bar->secondButton->titleLabel->text(), "5X");
    // Sets the wanted level and sends it without the sheet. The button shows 9999X at once, before
    // the answer; the refusal then puts both the button and the field back to 5.
    screen->level = "9999";
    screen->updateLevel();
    EXPECT_EQ(bar->secondButton->titleLabel->text(), "9999X") << "shown while asked";
    settle();
    EXPECT_EQ(bar->secondButton->titleLabel->text(), "5X");
    EXPECT_EQ(screen->level, "5");
}

TEST_F(TradeScreenActionsTest, LockedLeverageShowsANoticeAndTapsWithinATenthAreIgnored) {
    logInWithAccount(kActionsToken);
    show();
    // Set after show(), on the configuration the screen has already loaded. With "0" the level
    // cannot be changed, so the tap brings a notice and no sheet.
    screen->vm->currentUserConfig.levelCanSwitch = "0";
    screen->leverButtonClick();
    // The button is switched off by the tap itself, so this has to be read before the run loop
    // moves. Half a second is well past the tenth for which taps are ignored.
    EXPECT_FALSE(screen->headerView()->secondButton->isUserInteractionEnabled()) << "a second tap is ignored";
    RunLoop::advance(0.5);
    EXPECT_TRUE(screen->headerView()->secondButton->isUserInteractionEnabled());
    auto alert = testsupport::shownView<Swap::EXSNormalAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel->text(), "");
    // The alert's message label is a weak reference; it can be locked here because the alert on
    // show keeps it alive.
    EXPECT_EQ(alert->msgLabel.lock()->text(), keyText("cp_contract_setting_text11"));
    EXPECT_FALSE(testsupport::shownView<Swap::EXSChangeLevelSheet>());
}

TEST_F(TradeScreenActionsTest, MarginModeChangeReachesTheSimulatorAndRedrawsTheBar) {
    logInWithAccount(kActionsToken);
    show();
    // Fixed margin is kept as 2 in the configuration. Going on to cross margin afterwards shows
    // that the bar's text follows a change in both directions.
    screen->clickMarginType(Swap::SLMarginMode::fixed);
    settle();
    EXPECT_EQ(users->config(kActionsToken).size() > 0, true);
    EXPECT_EQ(screen->vm->currentUserConfig.marginModel, 2);
    EXPECT_EQ(screen->headerView()->firstButton->titleLabel->text(), keyText("cp_contract_setting_text2"));
    screen->clickMarginType(Swap::SLMarginMode::cross);
    settle();
    EXPECT_EQ(screen->headerView()->firstButton->titleLabel->text(), keyText("cp_contract_setting_text1"));
}

TEST_F(TradeScreenActionsTest, ALimitOrderFromTheScreenAppearsInTheCurrentOrders) {
    logInWithAccount(kActionsToken);
    // Turns off the confirmation before an order, so that the tap on the buy button sends it
    // straight away.
    Swap::EXStoreData::setComfirmSwapAlertStatus(false);
    show();
    const auto& form = screen->makeOrderView();
    chooseOrderType(*form, keyText("cp_overview_text3"));
    // A buy at nine tenths of the market price stays open instead of filling: at a price of 20000
    // it would wait at 18000. An order that filled would never reach the current-orders list.
    const std::string price = Swap::bigMul(users->price(shown()), "0.9", 1, false);
    // The field may already hold a price, and typing adds to what is there, so it is emptied
    // first.
    form->priceTextField->input()->setText("");
    type(form->priceTextField->input(), price);
    type(form->volumeTextField->stepInput()->input, "3");
    tapIn(*form->buyBtn);
    RunLoop::advance(1);
    settle();
    // The order is followed from the exchange inwards: first the simulator's own count, then the
    // view model's data, then the row in the list.
    EXPECT_EQ(users->openOrderCount(kActionsToken, shown()), 1u);
    ASSERT_EQ(screen->vm->currentEntrustmentData.size(), 1u);
    const auto& list = screen->newView()->currentEntrustList();
    ASSERT_EQ(list->numberOfRowsInSection(*list->tableView(), 0), 1);
    auto cell = std::dynamic_pointer_cast<Swap::EXSwapCurrentOrderTableViewCell>(
        list->cellForRowAtIndexPath(*list->tableView(), platform::NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_TRUE(cell) << "the order's row in the current-orders list";
    // The setting is stored beyond this test, so its key is removed and later tests find the
    // default again.
    platform::UserDefaults::standard().removeObject("swapComfirmAlert");
}

}  // namespace screenactions
