// Contract orders, positions and transfers, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"
#include "swap/orders/EXStoplossAlert.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/positions/EXChangeMarginAmountSheet.hpp"
#include "swap/positions/EXSClosePositionSheet.hpp"
#include "swap/positions/EXSPositionShowAllView.hpp"
#include "swap/positions/EXSpeedClosePositionSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"

namespace journey {

namespace {

using namespace contract;

// Has to stand above kContractRows: both are built at start-up in the order they are written, and
// the rows copy this list while they are being built.
const std::vector<std::string> kContractLists = {"order/current_order_list", "position/close_or_open_position",
                                                 "position/get_assets_list"};

// Long, and the confirmation's confirm when it asks: a held order asks nothing.
void tapLong(Journey& j) {
    j.tap("Long");
    // A confirmation that doesn't come within two seconds is no failure here; whether the order
    // went through is left to the outcome check.
    if (j.showsSoon("Confirm", 2)) j.tap("Confirm");
}

// Logged in on the contracts tab with one long position, its row in sight.
void withAPosition(Journey& j) {
    logInOnTheContractsTab(j);
    // A failed ASSERT inside the login returns only from the login, so without this test the order
    // would be attempted on the wrong screen.
    if (failedFatally()) return;
    openMarketLong(j, "500");
}

// From the tab bar, logged in: the contracts tab, its lists in sight.
// (A login back finds the tab as it was left, scrolled or not.)
void toTheContractLists(Journey& j) {
    openContractsTabAgain(j);
    // The section header on screen means that the lists are already in sight, so they are scrolled
    // to only when it is missing.
    if (!j.onScreen<Swap::EXContractNewSectionHeaderView>()) scrollToTheLists(j);
}

// From the tab bar, logged in: the contracts tab on the list `tab` names
// (its count of one), and that list's row in sight while it has one. A tab
// started anew shows its first list, the rows below the lists' header.
template <typename Row>
void toTheContractListWithItsRow(Journey& j, const std::string& tab) {
    toTheContractLists(j);
    // A missing tab is accepted silently. Once the action has taken effect the count has changed,
    // as from "Open orders (1)" to "Open orders (0)", and there is no row left to go to.
    if (failedFatally() || !j.shows(tab)) return;
    j.tap(tab);
    // The row is given three seconds to appear before the page is scrolled, as it may merely be
    // loading.
    if (!j.waitUntil([&] { return j.onScreen<Row>() != nullptr; }, 3)) scrollToTheLists(j);
}

void toTheOpenOrder(Journey& j) {
    toTheContractListWithItsRow<Swap::EXSwapCurrentOrderTableViewCell>(j, "Open orders (1)");
}

// Does nothing more when the position is already closed, whereas toThePosition fails without one.
void toThePositionWhileListed(Journey& j) {
    toTheContractListWithItsRow<Swap::EXSwapPositionCell>(j, "Positions (1)");
}

// From the tab bar, logged in: the contracts tab, the one position's row in
// sight. The position shows once the contract's assets have loaded.
void toThePosition(Journey& j) {
    // Faults are cleared before the tab is opened again, because the assertions below need the
    // position to load.
    j.exchange().resetFaults();
    openContractsTabAgain(j);
    ASSERT_TRUE(j.showsSoon("Positions (1)")) << j.screen();
    if (!j.onScreen<Swap::EXContractNewSectionHeaderView>()) scrollToTheLists(j);
    j.tap("Positions (1)");
    // A tab started anew shows the lists' header at its foot, the rows below it.
    if (!j.waitUntil([&] { return positionRow(j) != nullptr; }, 3)) scrollToTheLists(j);
    // Asserted here so that the margin and stops steps which follow can count on a row to tap.
    ASSERT_TRUE(j.waitUntil([&] { return positionRow(j) != nullptr; })) << j.screen();
}

MoneyRow orderCreate() {
    // Shared by the lambdas, which outlive this function: reach and openAnew store the price they
    // typed, and keptTyping compares the field with it. A plain local captured by reference would
    // be gone by then.
    auto typed = std::make_shared<std::string>();
    return {
        .reach =
            [typed](Journey& j) {
                logInOnTheContractsTab(j);
                if (failedFatally()) return;
                *typed = typeLimitLong(j, 0.95);
            },
        .act = tapLong,
        .refreshes = kContractLists,
        .showsOutcome =
            [](Journey& j) {
                EXPECT_TRUE(j.showsSoon("Open orders (1)")) << "the order the exchange took:\n" << j.screen();
            },
        .keptTyping =
            [typed](Journey& j) {
                // The price is compared with the text typeLimitLong returned, since it is worked
                // out during the run; the quantity below is the fixed "1".
                EXPECT_EQ(form(j)->priceTextField->input()->text(), *typed);
                const auto quantity = j.onScreen<platform::UITextField>(
                    [](const platform::UITextField& f) { return f.placeholder() == "Quantity"; });
                ASSERT_TRUE(quantity) << j.screen();
                EXPECT_EQ(quantity->text(), "1");
            },
        .again = tapLong,
        .stays = "the order form is the contracts tab's, which a person never closes",
        .openAnew =
            [typed](Journey& j) {
                openContractsTabAgain(j);
                *typed = typeLimitLong(j, 0.95);
            },
    };
}

// One resting limit long in the open orders, the list in sight.
void withAnOpenOrder(Journey& j) {
    logInOnTheContractsTab(j);
    if (failedFatally()) return;
    typeLimitLong(j, 0.9);
    confirmLong(j);
    // The count shows that the exchange took the order. Only then is there a row to scroll to and
    // tap.
    ASSERT_TRUE(j.showsSoon("Open orders (1)")) << j.screen();
    scrollToTheLists(j);
    j.tap("Open orders (1)");
    ASSERT_TRUE(j.waitUntil([&] { return j.onScreen<Swap::EXSwapCurrentOrderTableViewCell>() != nullptr; }))
        << j.screen();
}

MoneyRow orderCancel() {
    return {
        .reach = withAnOpenOrder,
        .act =
            [](Journey& j) {
                // The row is looked up at the moment of the tap and not kept from reach, as the
                // list may have made new cells in between.
                auto row = j.onScreen<Swap::EXSwapCurrentOrderTableViewCell>();
                ASSERT_TRUE(row) << j.screen();
                j.tap(*row->cancelButton);
            },
        .refreshes = kContractLists,
        .showsOutcome =
            [](Journey& j) {
                // The tab's count is the evidence: one order was open, so a successful cancel
                // takes it from (1) to (0).
                EXPECT_TRUE(j.showsSoon("Open orders (0)")) << "the exchange cancelled it:\n" << j.screen();
            },
        .stays = "the open orders are the contracts tab's, which a person never closes",
        .openAnew = toTheOpenOrder,
    };
}

// From the contracts tab, its lists in sight: every order of the contract.
void openAllOrders(Journey& j) {
    // The button sits in the lists' section header, so the lists have to be scrolled into view
    // before this is called.
    auto header = j.onScreen<Swap::EXContractNewSectionHeaderView>();
    ASSERT_TRUE(header) << j.screen();
    j.tap(*header->allTransactionButton());
    ASSERT_TRUE(j.showsSoon("Cancel all")) << j.screen();
}

MoneyRow ordersCancelAll() {
    return {
        .reach =
            [](Journey& j) {
                withAnOpenOrder(j);
                if (failedFatally()) return;
                openAllOrders(j);
            },
        .act =
            [](Journey& j) {
                j.tap("Cancel all");
                // The question is answered if it comes within two seconds; without it the tap
                // above stands alone.
                if (j.showsSoon("Cancel all orders of this contract?", 2)) j.tap("Confirm");
            },
        .refreshes = {"order/current_order_list"},
        .showsOutcome =
            [](Journey& j) {
                // Polled, since the button goes away only after the list has been loaded again.
                // One look straight after the tap could still find it.
                EXPECT_TRUE(j.waitUntil([&] { return !j.shows("Cancel all"); })) << "nothing left to cancel:\n"
                                                                                 << j.screen();
            },
        .reopen = backAndIn(openAllOrders),
        .openAnew =
            [](Journey& j) {
                toTheContractLists(j);
                // openAllOrders needs the section header on screen, so it is not tried when
                // reaching the lists has failed.
                if (failedFatally()) return;
                openAllOrders(j);
            },
    };
}

std::shared_ptr<Swap::EXSwapPositionCell> row(Journey& j) {
    // ASSERT can't be used in a function that returns a value, so a missing row is recorded with
    // EXPECT and returned as null. Callers test the pointer before they touch it.
    auto found = positionRow(j);
    EXPECT_TRUE(found) << j.screen();
    return found;
}

MoneyRow speedClose() {
    return {
        .reach = withAPosition,
        .act =
            [](Journey& j) {
                auto position = row(j);
                if (!position) return;
                j.tap(*position->speedClosePositionBtn);
                std::shared_ptr<Swap::EXSpeedClosePositionSheet> sheet;
                // The assignment inside the condition keeps the sheet that ended the wait. If none
                // comes within three seconds nothing more is tapped, and the outcome check
                // decides.
                if (j.waitUntil([&] { return (sheet = j.onScreen<Swap::EXSpeedClosePositionSheet>()) != nullptr; }, 3))
                    j.tap(*sheet->closePositionButton);
            },
        .refreshes = kContractLists,
        .showsOutcome =
            [](Journey& j) { EXPECT_TRUE(j.showsSoon("Positions (0)")) << "the exchange closed it:\n"
                                                                       << j.screen(); },
        .stays = "the positions are the contracts tab's, which a person never closes",
        .openAnew = toThePositionWhileListed,
    };
}

MoneyRow closeAll() {
    return {
        .reach = withAPosition,
        .act =
            [](Journey& j) {
                auto all = j.onScreen<Swap::EXSPositionShowAllView>();
                // The button belongs to the view above the positions, so no single position row is
                // needed for this action.
                ASSERT_TRUE(all) << j.screen();
                j.tap(*all->allCloseButton);
                if (j.showsSoon("Confirm", 2)) j.tap("Confirm");
            },
        .refreshes = kContractLists,
        .showsOutcome =
            [](Journey& j) { EXPECT_TRUE(j.showsSoon("Positions (0)")) << "the exchange closed all:\n"
                                                                       << j.screen(); },
        .stays = "the positions are the contracts tab's, which a person never closes",
        .openAnew = toThePositionWhileListed,
    };
}

// From the contracts tab: the position's margin sheet open, 10 USDT typed to add.
void openMarginSheet(Journey& j) {
    // Used by reach, reopen and openAnew alike. It starts from the position's row, which has to be
    // in sight with no older margin sheet still up.
    auto position = row(j);
    ASSERT_TRUE(position);
    j.tap(*position->adjustDepositButton);
    std::shared_ptr<Swap::EXChangeMarginAmountSheet> sheet;
    ASSERT_TRUE(j.waitUntil([&] { return (sheet = j.onScreen<Swap::EXChangeMarginAmountSheet>()) != nullptr; }))
        << j.screen();
    // The tap gives the field the focus; j.type then sends its keys there.
    j.tap(*sheet->volumeTextField->input);
    j.type("10");
}

// The position's margin sheet open, 10 USDT typed to add.
MoneyRow marginChange() {
    // Carries the margin from reach to showsOutcome. It is shared because both lambdas outlive
    // this function.
    auto before = std::make_shared<double>(0);
    return {
        .reach =
            [before](Journey& j) {
                logInOnTheContractsTab(j);
                if (failedFatally()) return;
                // Only an isolated position's margin changes.
                chooseIsolatedMargin(j);
                if (failedFatally()) return;
                // The margin mode is chosen before the position is opened, so that the position is
                // an isolated one whose margin can be changed.
                openMarketLong(j, "500");
                if (failedFatally()) return;
                // The margin is read from the row before the sheet opens, as the starting value
                // for the outcome check.
                auto position = row(j);
                ASSERT_TRUE(position);
                *before = number(position->depositView->bottomLabel()->text());
                openMarginSheet(j);
            },
        .act =
            [](Journey& j) {
                auto sheet = j.onScreen<Swap::EXChangeMarginAmountSheet>();
                ASSERT_TRUE(sheet) << j.screen();
                j.tap(*sheet->confirmButton);
            },
        .refreshes = {"position/get_assets_list"},
        .showsOutcome =
            [before](Journey& j) {
                // The new margin is read from the sheet's own model, so this check needs the sheet
                // to stay open after the confirm.
                auto sheet = j.onScreen<Swap::EXChangeMarginAmountSheet>();
                ASSERT_TRUE(sheet) << j.screen();
                ASSERT_TRUE(sheet->positionModel()) << j.screen();
                // With a margin of 50 before, the model has to show 60, give or take 0.01 for
                // rounding.
                EXPECT_NEAR(number(sheet->positionModel()->im), *before + 10, 0.01)
                    << "the sheet shows the margin the exchange added:\n"
                    << j.screen();
            },
        .keptTyping =
            [](Journey& j) {
                auto sheet = j.onScreen<Swap::EXChangeMarginAmountSheet>();
                ASSERT_TRUE(sheet) << j.screen();
                EXPECT_EQ(sheet->volumeTextField->input->text(), "10");
            },
        // The sheet closed as a person closes it, and opened again from the position.
        .reopen =
            [](Journey& j) {
                j.back();
                // The old sheet has to be gone first. openMarginSheet waits for any sheet of this
                // type and would otherwise take the closing one for the new.
                ASSERT_TRUE(j.waitUntil([&] { return !j.onScreen<Swap::EXChangeMarginAmountSheet>(); }, 5))
                    << j.screen();
                j.settle(1);
                openMarginSheet(j);
            },
        .openAnew =
            [](Journey& j) {
                toThePosition(j);
                if (failedFatally()) return;
                openMarginSheet(j);
            },
    };
}

// The position's take-profit and stop-loss screen, its first explanation
// closed; the position's open price read on the way.
std::shared_ptr<Swap::EXStopProfitLossVc> openStops(Journey& j, std::string* openPrice = nullptr) {
    // Returns null when there is no position row or the screen doesn't come, with the failure
    // already recorded.
    auto position = row(j);
    if (!position) return nullptr;
    // Read before the tap, while the position's row is still on screen.
    if (openPrice) *openPrice = position->openAverageView->bottomLabel()->text();
    j.tap(*position->stopProfitOrLossButton);
    auto screen = j.frontSoon<Swap::EXStopProfitLossVc>();
    EXPECT_TRUE(screen) << j.screen();
    std::shared_ptr<Swap::EXStoplossAlert> tip;
    // The explanation may not appear, so two seconds without it are accepted. When it does come it
    // is closed, or it would lie over the fields typed into next.
    if (screen && j.waitUntil([&] { return (tip = j.onScreen<Swap::EXStoplossAlert>()) != nullptr; }, 2)) {
        j.tap(*tip->surebtn);
        j.settle(1);
    }
    return screen;
}

void typeInto(Journey& j, Swap::EXSBorderField& field, const std::string& text) {
    j.tap(*field.input);
    j.type(text);
}

// A take-profit well above and a stop-loss well below the open price.
void typeStops(Journey& j, Swap::EXStopProfitLossVc& screen, const std::string& openPrice) {
    // The factor decides the side, whatever the helper's name says: an open price of 100 gives a
    // take-profit near 120 and a stop-loss near 80, the sides that suit a long position.
    typeInto(j, *screen.profitTiggerInput, priceBelow(openPrice, 1.2));
    typeInto(j, *screen.lossTiggerInput, priceBelow(openPrice, 0.8));
}

void confirmStops(Journey& j) {
    auto screen = j.front<Swap::EXStopProfitLossVc>();
    ASSERT_TRUE(screen) << j.screen();
    j.tap(*screen->confirmButton);
    std::shared_ptr<Swap::EXStoplossAlert> dialog;
    // This dialog has the same type as the first explanation, so openStops has to have closed that
    // one before. No dialog within two seconds is accepted.
    if (j.waitUntil([&] { return (dialog = j.onScreen<Swap::EXStoplossAlert>()) != nullptr; }, 2))
        j.tap(*dialog->surebtn);
}

// The position's stops screen opened and both stops typed at the open price.
void openAndTypeStops(Journey& j) {
    // The open price is read afresh on each opening, so the stops fit the position as it is listed
    // then.
    std::string openPrice;
    auto screen = openStops(j, &openPrice);
    ASSERT_TRUE(screen);
    typeStops(j, *screen, openPrice);
}

MoneyRow stopsCreate() {
    return {
        .reach =
            [](Journey& j) {
                withAPosition(j);
                if (failedFatally()) return;
                openAndTypeStops(j);
            },
        .act = confirmStops,
        .refreshes = {"order/take_profit_stop_loss"},
        .showsOutcome =
            [](Journey& j) {
                auto screen = j.front<Swap::EXStopProfitLossVc>();
                if (!screen) return;  // placed: the screen closed, as after any placing
                // One filled list is enough: a take-profit listed without a stop-loss passes, and
                // only two empty lists fail.
                EXPECT_FALSE(screen->stopProfitList.empty() && screen->stopLossList.empty())
                    << "the lists show the orders the exchange took:\n"
                    << j.screen();
            },
        .reopen = backAndIn(openAndTypeStops),
        .openAnew =
            [](Journey& j) {
                toThePosition(j);
                if (failedFatally()) return;
                openAndTypeStops(j);
            },
    };
}

// The take-profits' line with its cancel-all, shown (made once a list has any).
bool profitOrdersShown(const Swap::EXStopProfitLossVc& screen) {
    return screen.profitOrdersView && !screen.profitOrdersView->isHidden();
}

// The position's stops screen opened on the stops it holds: its take-profit's cancel-all in sight.
void openStopsWithTheirOrders(Journey& j) {
    auto screen = openStops(j);
    ASSERT_TRUE(screen);
    // The result of the wait is dropped on purpose: after a reopening the take-profit may already
    // be cancelled. reach, which does need it, asserts it afterwards.
    j.waitUntil([&] { return profitOrdersShown(*screen); }, 5);
}

MoneyRow stopsRevoke() {
    return {
        .reach =
            [](Journey& j) {
                withAPosition(j);
                if (failedFatally()) return;
                std::string openPrice;
                auto screen = openStops(j, &openPrice);
                ASSERT_TRUE(screen);
                typeStops(j, *screen, openPrice);
                confirmStops(j);
                // Waits for the stops screen to close, as the next opening looks for a front
                // screen of the same type and could pick up the old one.
                ASSERT_TRUE(j.waitUntil([&] { return !j.front<Swap::EXStopProfitLossVc>(); }, 10)) << j.screen();
                // Lets go of the closed screen, so that this pointer doesn't keep it alive while a
                // new one is opened.
                screen.reset();
                j.settle(1);
                openStopsWithTheirOrders(j);
                if (failedFatally()) return;
                // Looked up again, since the screen now in front is a new object.
                auto shown = j.front<Swap::EXStopProfitLossVc>();
                ASSERT_TRUE(shown && profitOrdersShown(*shown)) << j.screen();
            },
        .act =
            [](Journey& j) {
                auto screen = j.front<Swap::EXStopProfitLossVc>();
                ASSERT_TRUE(screen) << j.screen();
                // Nothing listed (the lists never came): nothing to cancel, no touch.
                if (!profitOrdersShown(*screen)) return;
                j.tap(*screen->revokeAllStopProfitOrderButton);
            },
        .refreshes = {"order/take_profit_stop_loss"},
        .showsOutcome =
            [](Journey& j) {
                auto screen = j.front<Swap::EXStopProfitLossVc>();
                ASSERT_TRUE(screen) << j.screen();
                // Both signs are waited for together: the list emptied and its line hidden, so a
                // list cleared before the view has followed does not pass.
                EXPECT_TRUE(j.waitUntil(
                    [&] { return screen->stopProfitList.empty() && !profitOrdersShown(*screen); }, 10))
                    << "the exchange cancelled the take-profit:\n"
                    << j.screen();
                // The stop-loss placed in reach has to survive, which shows that only the
                // take-profits were cancelled.
                EXPECT_FALSE(screen->stopLossList.empty()) << "the stop-loss stays:\n" << j.screen();
            },
        .reopen = backAndIn(openStopsWithTheirOrders),
        .openAnew =
            [](Journey& j) {
                toThePosition(j);
                if (failedFatally()) return;
                openStopsWithTheirOrders(j);
            },
    };
}

// Built before main runs, so the functions called here only assemble steps and touch no Journey.
// Each row gives either a way to reopen its screen or, in stays, the reason why there is none.
const MoneyRowsOf kContractRows{
    {"EXContractApiEndPoint.creatOrder", orderCreate()},
    {"EXContractApiEndPoint.cancelOrder", orderCancel()},
    {"EXContractApiEndPoint.cancelAllOrders", ordersCancelAll()},
    {"EXContractApiEndPoint.speedCloseOrder", speedClose()},
    {"EXContractApiEndPoint.closeAllOrder", closeAll()},
    {"EXContractApiEndPoint.changePositionMargin", marginChange()},
    {"EXContractApiEndPoint.creatOrderForStopProfitOrStopLoss", stopsCreate()},
    {"EXContractApiEndPoint.revokeOrderForStopProfitOrStopLoss", stopsRevoke()},
};

// Money actions that no touch sends, each with its reason in place of steps.
const UnsentMoneyRowsOf kContractUnsent{
    {"ContractAPIEndPoint.capitalTransfer",
     "the program's own contract cases have no screen: contracts trade through the framework"},
    {"ContractAPIEndPoint.cancelOrder",
     "the program's own contract cases have no screen: contracts trade through the framework"},
    {"ContractAPIEndPoint.takeOrder",
     "the program's own contract cases have no screen: contracts trade through the framework"},
    {"ContractAPIEndPoint.transferMargin",
     "the program's own contract cases have no screen: contracts trade through the framework"},
    {"ContractAPIEndPoint.swapTransfer",
     "the program's own contract cases have no screen: contracts trade through the framework"},
};

}  // namespace

}  // namespace journey
