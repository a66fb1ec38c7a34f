// Withdrawals, their cancels and internal transfers, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/Security.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"

namespace journey {

namespace {

std::shared_ptr<platform::UITextField> walletField(SweepJourney& j, const std::string& placeholder) {
    return j.onScreen<platform::UITextField>(
        [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
}

// The form filled with 20 USDT to an address typed in, its codes typed on the sheet.
void toTheWithdrawalCodes(SweepJourney& j) {
    wallet::openWithdrawal(j, "USDT");
    if (::testing::Test::HasFatalFailure()) return;
    wallet::fillTwentyToTheCodes(j);
    if (::testing::Test::HasFatalFailure()) return;
    wallet::typeCodes(j, wallet::kWithdrawGoogleRow);
}

void keptTheWithdrawal(SweepJourney& j) {
    const auto address = walletField(j, "Enter or paste the address");
    // A balance refresh shows the minimum without its trailing zeros.
    const auto amount = j.onScreen<platform::UITextField>(
        [](const platform::UITextField& f) { return f.placeholder().starts_with("Minimum "); });
    ASSERT_TRUE(address && amount) << j.screen();
    EXPECT_EQ(address->text(), wallet::kOutsideAddress);
    EXPECT_EQ(amount->text(), "20");
}

// The cancel, and the question it asks first; while the cancel is held no question comes.
void cancelTheWithdrawal(SweepJourney& j) {
    steps::tapLowest(j, "Cancel");
    if (j.showsSoon("Cancel this withdrawal?", 2)) j.tap("Confirm");
}

void typeTheAuthenticatorCode(SweepJourney& j) {
    ASSERT_TRUE(j.showsSoon("Security verification")) << j.screen();
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    steps::fillField(j, "Google Authenticator", j.exchange().security().googleCode(mail));
}

void openTheInternalTransferCodes(SweepJourney& j);

// The spot USDT row's internal transfer, 10 USDT to the exchange's second
// seeded user, the recipient checked, the authenticator's code typed.
void toTheInternalTransferCodes(SweepJourney& j) {
    wallet::logInWithTheAuthenticator(j);
    if (::testing::Test::HasFatalFailure()) return;
    openTheInternalTransferCodes(j);
}

// From the assets tab, logged in.
void openTheInternalTransferCodes(SweepJourney& j) {
    j.tap("USDT");
    ASSERT_TRUE(j.showsSoon("Internal transfer", 3)) << j.screen();
    j.tap("Internal transfer");
    ASSERT_TRUE(j.showsSoon("Recipient UID or account")) << j.screen();
    j.settle(1);
    j.fill("Enter the recipient's UID, e-mail or phone", std::string(ExchangeSim::AccountEndpoints::kPayeeEmail));
    j.fill("Minimum 1.0000", "10");
    ASSERT_TRUE(j.showsSoon("9.5 USDT")) << "what arrives, the fee taken:\n" << j.screen();
    j.tap("Confirm");
    typeTheAuthenticatorCode(j);
}

void keptTheInternalTransfer(SweepJourney& j) {
    const auto recipient = walletField(j, "Enter the recipient's UID, e-mail or phone");
    const auto amount = walletField(j, "Minimum 1.0000");
    ASSERT_TRUE(recipient && amount) << j.screen();
    EXPECT_EQ(recipient->text(), ExchangeSim::AccountEndpoints::kPayeeEmail);
    EXPECT_EQ(amount->text(), "10");
}

const MoneyRowsOf kWalletRows{
    {"AppAPIEndPoint.doWithDraw",
     {
         .reach = toTheWithdrawalCodes,
         // The code sheet's confirm; once it has closed, the form's, which would start another.
         .act = [](SweepJourney& j) { j.tap("Confirm"); },
         .refreshes = {"finance/v5/account_balance"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // 20 of the spot account's 10000 USDT left.
                 EXPECT_TRUE(j.showsSoon("9980", 10, true)) << "the balance after the withdrawal:\n" << j.screen();
             },
         .keptTyping = keptTheWithdrawal,
         // While still held, the form's confirm opens nothing.
         .again =
             [](SweepJourney& j) {
                 j.tap("Confirm");
                 if (!j.showsSoon("Confirm withdrawal", 3)) return;
                 j.tap("Confirm");
                 wallet::enterCodes(j, wallet::kWithdrawGoogleRow);
             },
         // The balances are the account's: a new form from the assets tab is
         // held, and its confirm says so rather than asking for codes.
         .reopen = rootAndIn([](SweepJourney& j) {
             j.tap("Assets");
             j.settle(1);
             wallet::openWithdrawalForm(j, "USDT");
             if (::testing::Test::HasFatalFailure()) return;
             j.fill("Enter or paste the address", wallet::kOutsideAddress);
             j.fill("Minimum 1.0000", "20");
         }),
     }},
    // The exchange's seeded history keeps its newest USDT withdrawal, of 16, waiting.
    {"AppAPIEndPoint.cancelWithDraw",
     {
         .reach =
             [](SweepJourney& j) {
                 wallet::openWithdrawal(j, "USDT");
                 if (::testing::Test::HasFatalFailure()) return;
                 wallet::openWithdrawalRecord(j, "16");
             },
         .act = cancelTheWithdrawal,
         .refreshes = {"record/ex_transfer_list_v4"},
         .showsOutcome =
             [](SweepJourney& j) {
                 EXPECT_TRUE(j.showsSoon("Cancelled")) << "the exchange cancelled it:\n" << j.screen();
                 EXPECT_FALSE(j.shows("Pending")) << j.screen();
             },
         .reopen = backAndIn([](SweepJourney& j) {
             ASSERT_TRUE(j.showsSoon("16", 10, true)) << j.screen();
             j.settle(1);
             j.tap("16", true);
             ASSERT_TRUE(j.showsSoon("Status")) << j.screen();
         }),
     }},
    {"AppAPIEndPoint.doWithInternalTransfer",
     {
         .reach = toTheInternalTransferCodes,
         // The code sheet's confirm; once it has closed, the form's, which would check the recipient again.
         .act = [](SweepJourney& j) { j.tap("Confirm"); },
         .refreshes = {"finance/v5/account_balance"},
         .showsOutcome =
             [](SweepJourney& j) {
                 // The 9.5 that arrive left the spot account.
                 EXPECT_TRUE(j.showsSoon("Available: 9990.5 USDT")) << "the balance after the transfer:\n"
                                                                    << j.screen();
             },
         .keptTyping = keptTheInternalTransfer,
         // While still held, the form's confirm asks for no codes.
         .again =
             [](SweepJourney& j) {
                 j.tap("Confirm");
                 if (!j.showsSoon("Security verification", 3)) return;
                 typeTheAuthenticatorCode(j);
                 j.tap("Confirm");
             },
         .reopen = rootAndIn([](SweepJourney& j) {
             j.tap("Assets");
             j.settle(1);
             j.tap("USDT");
             ASSERT_TRUE(j.showsSoon("Internal transfer", 3)) << j.screen();
             j.tap("Internal transfer");
             ASSERT_TRUE(j.showsSoon("Recipient UID or account")) << j.screen();
             j.settle(1);
             j.fill("Enter the recipient's UID, e-mail or phone", std::string(ExchangeSim::AccountEndpoints::kPayeeEmail));
             j.fill("Minimum 1.0000", "10");
         }),
     }},
};

}  // namespace

}  // namespace journey
