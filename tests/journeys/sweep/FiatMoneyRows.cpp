// Fiat deposits and withdrawals and their cancels, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVc.hpp"
#include "tests/journeys/steps/FiatSteps.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"

namespace journey {

namespace {

const std::string kFiatMail(ExchangeSim::AccountEndpoints::kDemoEmail);

void toTheFiatPage(SweepJourney& j) {
    wallet::logInWithTheAuthenticator(j);
    if (failedFatally()) return;
    fiat::openFiatPage(j);
}

// A saved USD bank account, shown masked as "**899".
std::string seedBankAccount(SweepJourney& j) {
    const auto added =
        j.exchange().fiat().addBankAccount(kFiatMail, {"USD", "B002", "Quay", "5566778899", "Dana Demo"});
    const auto* bank = std::get_if<ExchangeSim::FiatDesk::BankAccount>(&added);
    EXPECT_TRUE(bank);
    return bank ? bank->id : std::string();
}

void openTheFiatWithdrawal(SweepJourney& j);

// The USD withdrawal form, 1001 to the saved account, the authenticator's code typed on its sheet.
void toTheFiatWithdrawalCodes(SweepJourney& j) {
    seedBankAccount(j);
    toTheFiatPage(j);
    if (failedFatally()) return;
    j.tap("USD");
    ASSERT_TRUE(j.showsSoon("Withdraw")) << j.screen();
    openTheFiatWithdrawal(j);
}

// From the USD coin's page.
void openTheFiatWithdrawal(SweepJourney& j) {
    j.tap("Withdraw");
    ASSERT_TRUE(j.showsSoon("Choose a withdrawal account")) << j.screen();
    j.tap("Choose a withdrawal account");
    ASSERT_TRUE(j.showsSoon("**899")) << j.screen();
    j.settle(1);
    j.tap("**899");
    ASSERT_TRUE(j.showsSoon("Northgate Trust_**899")) << j.screen();
    j.fill("Enter the withdrawal amount", "1001");
    steps::tapLowest(j, "Fiat withdrawal");
    ASSERT_TRUE(j.showsSoon("Security verification")) << j.screen();
    j.fill(fiat::kGoogleRow, std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
}

// The sheet's confirm while it shows; else the form's own, which would open it again.
void confirmTheWithdrawal(SweepJourney& j) {
    if (j.shows("Security verification")) return j.tap("Confirm");
    steps::tapLowest(j, "Fiat withdrawal");
}

void confirmTheDeposit(SweepJourney& j) {
    if (j.shows("Confirm deposit")) return j.tap("Confirm deposit");
    steps::tapLowest(j, "Fiat deposit");
}

// The detail's cancel, and the question it asks first; while the cancel is held no question comes.
MoneyRow cancelOf(std::function<void(SweepJourney&)> seed, std::string entry, bool withdrawal, std::string question,
                  std::string list) {
    return {
        .reach =
            [seed, entry, withdrawal](SweepJourney& j) {
                seed(j);
                if (failedFatally()) return;
                toTheFiatPage(j);
                if (failedFatally()) return;
                fiat::openRecord(j, entry, withdrawal);
                ASSERT_TRUE(j.shows("Pending")) << j.screen();
            },
        .act =
            [question](SweepJourney& j) {
                steps::tapLowest(j, "Cancel");
                if (j.showsSoon(question, 2)) j.tap("Confirm");
            },
        .refreshes = {std::move(list)},
        .showsOutcome =
            [](SweepJourney& j) {
                EXPECT_TRUE(j.showsSoon("Cancelled")) << "the exchange cancelled it:\n" << j.screen();
                EXPECT_FALSE(j.shows("Pending")) << j.screen();
            },
        .reopen = backAndIn([entry](SweepJourney& j) {
            ASSERT_TRUE(j.showsSoon(entry)) << j.screen();
            j.tap(entry);
            ASSERT_TRUE(j.showsSoon("Status")) << j.screen();
        }),
        // The record is reached through its list, once that list answers.
        .openAnew =
            [entry, withdrawal](SweepJourney& j) {
                j.exchange().resetFaults();
                fiat::openFiatPage(j);
                if (failedFatally()) return;
                fiat::openRecord(j, entry, withdrawal);
            },
    };
}

// From the fiat page: a new deposit form of USD, 250 typed.
void openTheFiatDepositForm(SweepJourney& j) {
    j.tap("USD");
    ASSERT_TRUE(j.showsSoon("Deposit")) << j.screen();
    j.tap("Deposit");
    ASSERT_TRUE(j.showsFieldSoon("Enter the amount you transferred")) << j.screen();
    j.fill("Enter the amount you transferred", "250");
}

// From the fiat page: a new withdrawal form of USD, 1001 typed to the saved account.
void openTheFiatWithdrawalForm(SweepJourney& j) {
    j.tap("USD");
    ASSERT_TRUE(j.showsSoon("Withdraw")) << j.screen();
    j.tap("Withdraw");
    // The balance does not come while the refreshes fail.
    if (!j.showsFieldSoon("Enter the withdrawal amount", 3)) return;
    if (j.showsSoon("Choose a withdrawal account", 2)) {
        j.tap("Choose a withdrawal account");
        if (j.showsSoon("**899", 2)) {
            j.settle(1);
            j.tap("**899");
        }
    }
    j.fill("Enter the withdrawal amount", "1001");
}

// From the tab bar, logged in: the fiat page, then `enter`.
std::function<void(SweepJourney&)> fromTheFiatPage(std::function<void(SweepJourney&)> enter) {
    return [enter](SweepJourney& j) {
        fiat::openFiatPage(j);
        if (failedFatally()) return;
        enter(j);
    };
}

const MoneyRowsOf kFiatRows{
    {"AppAPIEndPoint.fiatDeposit",
     {
         .reach =
             [](SweepJourney& j) {
                 toTheFiatPage(j);
                 if (failedFatally()) return;
                 fiat::toTheDepositConfirmation(j, "250");
             },
         .act = confirmTheDeposit,
         .refreshes = {"fiat/deposit/list"},
         // The records carry the upload's address: the form finds its deposit there and leaves.
         .showsOutcome =
             [](SweepJourney& j) {
                 EXPECT_TRUE(j.waitUntil([&] { return !j.shows("Enter the amount you transferred"); }, 10))
                     << "the deposit form stayed:\n"
                     << j.screen();
                 EXPECT_TRUE(j.showsSoon("AUSD")) << j.screen();
             },
         // A new form of the same currency: held, its submit says so.
         .reopen = backUntilAndIn([](SweepJourney& j) { return j.front<Tradehall::EXBTwoCAssetListVc>() != nullptr; },
                                  openTheFiatDepositForm),
         .openAnew = fromTheFiatPage(openTheFiatDepositForm),
     }},
    {"AppAPIEndPoint.fiatWithdraw",
     {
         .reach = toTheFiatWithdrawalCodes,
         .act = confirmTheWithdrawal,
         .refreshes = {"fiat/balance"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // 1001 of the 5000 USD frozen for the withdrawal.
                 EXPECT_TRUE(j.showsSoon("3999", 10, true)) << "the balance after the withdrawal:\n" << j.screen();
             },
         .keptTyping =
             [](SweepJourney& j) {
                 const auto amount = j.onScreen<platform::UITextField>(
                     [](const platform::UITextField& f) { return f.placeholder() == "Enter the withdrawal amount"; });
                 ASSERT_TRUE(amount) << j.screen();
                 EXPECT_EQ(amount->text(), "1001");
             },
         .again =
             [](SweepJourney& j) {
                 steps::tapLowest(j, "Fiat withdrawal");
                 if (!j.showsSoon("Security verification", 3)) return;
                 fiat::enterGoogleCode(j);
             },
         // A new form of the same currency, its balance not yet back: held, its submit says so.
         .reopen = backUntilAndIn(
             [](SweepJourney& j) { return j.front<Tradehall::EXBTwoCAssetListVc>() != nullptr; },
             openTheFiatWithdrawalForm),
         // The fiat page lists its currencies once their balances answer.
         .openAnew =
             [](SweepJourney& j) {
                 j.exchange().resetFaults();
                 fromTheFiatPage(openTheFiatWithdrawalForm)(j);
             },
     }},
    {"AppAPIEndPoint.depositCancelWithDraw",
     cancelOf(
         [](SweepJourney& j) {
             const auto made = j.exchange().fiat().deposit(kFiatMail, "USD", "250",
                                                           "https://static.trovane.example/upload/voucher.jpg");
             ASSERT_TRUE(std::holds_alternative<ExchangeSim::FiatDesk::Record>(made));
         },
         "250 USD", false, "Cancel this deposit?", "fiat/deposit/list")},
    {"AppAPIEndPoint.withdrawCancelWithDraw",
     cancelOf(
         [](SweepJourney& j) {
             const auto bank = seedBankAccount(j);
             const auto made = j.exchange().fiat().withdraw(kFiatMail, "USD", bank, "1001");
             ASSERT_TRUE(std::holds_alternative<ExchangeSim::FiatDesk::Record>(made));
         },
         "1001 USD", true, "Cancel this withdrawal?", "fiat/withdraw/list")},
};

}  // namespace

}  // namespace journey
