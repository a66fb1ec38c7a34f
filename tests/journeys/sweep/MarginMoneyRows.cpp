// Loans, repayments and transfers of the margin account, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/MarginSteps.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/margin/EXLeverageAlertView.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

std::shared_ptr<platform::UITextField> fieldWith(SweepJourney& j, const std::string& placeholderStart) {
    return j.onScreen<platform::UITextField>(
        [&](const platform::UITextField& f) { return f.placeholder().starts_with(placeholderStart); });
}

void keptTyped(SweepJourney& j, const std::string& placeholderStart, const std::string& typed) {
    const auto field = fieldWith(j, placeholderStart);
    ASSERT_TRUE(field) << j.screen();
    EXPECT_EQ(field->text(), typed);
}

// The form's button when the form shows it: a form opened again while its
// loads fail may not show it yet.
void tapTheFormButton(SweepJourney& j, const std::string& title) {
    if (j.onScreen<Tradehall::EXButton>([&](const Tradehall::EXButton& b) { return b.titleLabel()->text() == title; }))
        margin::tapFormButton(j, title);
}

void logInOnTheMarginPage(SweepJourney& j) {
    j.tap("Assets");
    j.logInAsDemo();
    if (failedFatally()) return;
    margin::openMarginPage(j);
}

// The margin page opened, then `enter` from there.
std::function<void(SweepJourney&)> fromTheMarginPage(void (*enter)(SweepJourney&)) {
    return [enter](SweepJourney& j) {
        margin::openMarginPage(j);
        if (failedFatally()) return;
        enter(j);
    };
}

// A loan of 1000 USDT the demo account owes on BTC/USDT, with its interest of 0.5.
void seedALoan(SweepJourney& j) {
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    auto& book = j.exchange().margin().margin();
    (void)book.account(demo, "btcusdt");
    j.exchange().assets().margin(demo);
    ASSERT_EQ(book.borrow(demo, "btcusdt", "USDT", "1000").refusal, ExchangeSim::Margin::Refusal::none);
}

void openTheMarginTransfer(SweepJourney& j);

// The margin page's Borrow/Repay, then Transfer; the agreement accepted on the way.
void toTheMarginTransfer(SweepJourney& j) {
    logInOnTheMarginPage(j);
    if (failedFatally()) return;
    openTheMarginTransfer(j);
}

// From the margin page.
void openTheMarginTransfer(SweepJourney& j) {
    auto panel = margin::dropThePanel(j);
    ASSERT_TRUE(panel);
    j.tap(*panel->transferBtn);
    // The agreement is asked once.
    if (j.waitUntil([&] { return j.onScreen<Tradehall::EXLeverageAlertView>() != nullptr; }, 2))
        margin::acceptTheAgreement(j);
    if (failedFatally()) return;
    ASSERT_TRUE(j.showsSoon("Margin account", 5)) << j.screen();
    ASSERT_TRUE(j.showsSoon("Max transferable", 5, true)) << j.screen();
    j.settle(1);
    j.fill("Enter the amount to transfer", "25");
}

// From the margin page: its loan form, 1000 typed once it shows.
void openTheBorrowForm(SweepJourney& j) {
    auto panel = margin::dropThePanel(j);
    ASSERT_TRUE(panel);
    j.tap(*panel->borrowBtn);
    if (j.showsSoon("Borrow USDT", 5)) j.tap("Borrow USDT");
    if (j.showsFieldSoon("Minimum 10.000", 2)) j.fill("Minimum 10.000", "1000");
}

const MoneyRowsOf kMarginRows{
    {"AppAPIEndPoint.leverFinanceBorrow",
     {
         .reach =
             [](SweepJourney& j) {
                 logInOnTheMarginPage(j);
                 if (failedFatally()) return;
                 margin::toTheBorrowForm(j, "1000");
             },
         .act = [](SweepJourney& j) { tapTheFormButton(j, "Borrow"); },
         .refreshes = {"lever/finance/symbol/balance"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // The loan the exchange made, where the form said none had been (a
                 // form opened anew opens on the pair's first coin: the person turns to USDT).
                 if (!j.showsSoon("1000.00000000 USDT", 3) && j.shows("Borrow USDT")) j.tap("Borrow USDT");
                 EXPECT_TRUE(j.showsSoon("1000.00000000 USDT", 10)) << "what is borrowed:\n" << j.screen();
                 EXPECT_FALSE(j.shows("0.00000000 USDT")) << j.screen();
             },
         .keptTyping = [](SweepJourney& j) { keptTyped(j, "Minimum", "1000"); },
         .again = [](SweepJourney& j) { margin::tapFormButton(j, "Borrow"); },
         // Its figures do not come while the refreshes fail; the form opens held.
         .reopen = backAndIn(openTheBorrowForm),
         .openAnew = fromTheMarginPage(openTheBorrowForm),
     }},
    {"AppAPIEndPoint.leverFinanceReturn",
     {
         .reach =
             [](SweepJourney& j) {
                 seedALoan(j);
                 if (failedFatally()) return;
                 logInOnTheMarginPage(j);
                 if (failedFatally()) return;
                 margin::toTheRepayForm(j);
                 if (failedFatally()) return;
                 ASSERT_TRUE(j.showsSoon("1000.50000000 USDT", 5)) << j.screen();
                 const auto amount = fieldWith(j, "Minimum");
                 ASSERT_TRUE(amount) << j.screen();
                 j.tap(*amount);
                 j.type("500");
             },
         .act = [](SweepJourney& j) { tapTheFormButton(j, "Repay"); },
         .refreshes = {"lever/finance/symbol/balance", "lever/borrow/new"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // What is still owed once 500 of the 1000.5 came back.
                 EXPECT_TRUE(j.showsSoon("500.50000000 USDT", 10)) << "what is owed:\n" << j.screen();
                 EXPECT_FALSE(j.shows("1000.50000000 USDT")) << j.screen();
             },
         .keptTyping = [](SweepJourney& j) { keptTyped(j, "Minimum", "500"); },
         .again = [](SweepJourney& j) { margin::tapFormButton(j, "Repay"); },
         // From the borrowings beneath, the loan's repayment again.
         .reopen = backAndIn([](SweepJourney& j) {
             ASSERT_TRUE(j.showsSoon("Repay", 5)) << j.screen();
             j.tap("Repay");
             j.settle(1);
             if (const auto amount = fieldWith(j, "Minimum")) {
                 j.tap(*amount);
                 j.type("500");
             }
         }),
         .openAnew =
             [](SweepJourney& j) {
                 // The loan to repay is listed once the borrowings answer.
                 j.exchange().resetFaults();
                 margin::openMarginPage(j);
                 if (failedFatally()) return;
                 margin::toTheRepayForm(j);
                 if (failedFatally()) return;
                 j.settle(1);
                 if (const auto amount = fieldWith(j, "Minimum")) {
                     j.tap(*amount);
                     j.type("500");
                 }
             },
     }},
    {"AppAPIEndPoint.leverFinanceTransfer",
     {
         .reach = toTheMarginTransfer,
         .act = [](SweepJourney& j) { steps::tapLowest(j, "Transfer"); },
         .refreshes = {"finance/v5/account_balance", "lever/finance/symbol/balance"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // What the spot account can still give: 25 of its 10000 BTC moved.
                 EXPECT_TRUE(j.showsSoon("Max transferable: 9975 BTC", 10)) << j.screen();
             },
         .keptTyping = [](SweepJourney& j) { keptTyped(j, "Enter the amount to transfer", "25"); },
         .again = [](SweepJourney& j) { steps::tapLowest(j, "Transfer"); },
         .reopen = backAndIn(openTheMarginTransfer),
         .openAnew = fromTheMarginPage(openTheMarginTransfer),
     }},
};

}  // namespace

}  // namespace journey
