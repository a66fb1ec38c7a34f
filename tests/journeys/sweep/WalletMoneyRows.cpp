// Withdrawals, their identity checks and cancels, and internal transfers, as the sweep of money actions takes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/security/Security.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"

namespace journey {

namespace {

using ExchangeSim::Wallet;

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

// From the assets tab, logged in: the USDT row's internal transfer, 10 USDT
// to the second user typed in.
void fillTheInternalTransfer(SweepJourney& j) {
    j.tap("USDT");
    ASSERT_TRUE(j.showsSoon("Internal transfer", 3)) << j.screen();
    j.tap("Internal transfer");
    ASSERT_TRUE(j.showsSoon("Recipient UID or account")) << j.screen();
    j.settle(1);
    j.fill("Enter the recipient's UID, e-mail or phone", std::string(ExchangeSim::AccountEndpoints::kPayeeEmail));
    j.fill("Minimum 1.0000", "10");
}

// From the assets tab, logged in.
void openTheInternalTransferCodes(SweepJourney& j) {
    fillTheInternalTransfer(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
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

// The withdrawal of 20 USDT sent with its codes, the exchange asking for the
// identity check; the demo account's name and document number typed in full.
void toTheIdentityCheck(SweepJourney& j) {
    j.exchange().wallet().setIdentityCheck(true);
    wallet::openWithdrawal(j, "USDT");
    if (::testing::Test::HasFatalFailure()) return;
    wallet::fillTwentyToTheCodes(j);
    if (::testing::Test::HasFatalFailure()) return;
    wallet::enterCodes(j, wallet::kWithdrawGoogleRow);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(j.showsSoon("Identity check")) << "the withdrawal asked for no identity check:\n" << j.screen();
    ASSERT_TRUE(j.showsSoon("Enter your full name")) << j.screen();
    j.fill("Enter your full name", std::string(ExchangeSim::AccountEndpoints::kDemoRealName));
    j.fill("Enter your full document number", std::string(ExchangeSim::AccountEndpoints::kDemoIdNumber));
}

void keptTheIdentity(SweepJourney& j) {
    const auto name = walletField(j, "Enter your full name");
    const auto number = walletField(j, "Enter your full document number");
    ASSERT_TRUE(name && number) << j.screen();
    EXPECT_EQ(name->text(), ExchangeSim::AccountEndpoints::kDemoRealName);
    EXPECT_EQ(number->text(), ExchangeSim::AccountEndpoints::kDemoIdNumber);
}

const Wallet::Withdrawal* lastWithdrawal(SweepJourney& j, std::vector<Wallet::Withdrawal>& held) {
    held = j.exchange().wallet().withdrawals(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    return held.empty() ? nullptr : &held.back();
}

// From the tab bar: a new withdrawal form of USDT, nothing typed yet.
void openTheUsdtWithdrawal(SweepJourney& j) {
    j.tap("Assets");
    j.settle(1);
    wallet::openWithdrawalForm(j, "USDT");
}

// From the tab bar: a new withdrawal form of USDT, 20 typed to an outside address.
void openTheWithdrawalForm(SweepJourney& j) {
    openTheUsdtWithdrawal(j);
    if (::testing::Test::HasFatalFailure()) return;
    j.fill("Enter or paste the address", wallet::kOutsideAddress);
    // The minimum is the coin's, once its rules have loaded.
    ASSERT_TRUE(j.showsFieldSoon("Minimum 1.0000")) << j.screen();
    j.fill("Minimum 1.0000", "20");
}

// From the withdrawals: the one of 16 that waits.
void openTheWaitingWithdrawal(SweepJourney& j) {
    ASSERT_TRUE(j.showsSoon("16", 10, true)) << j.screen();
    j.settle(1);
    j.tap("16", true);
    ASSERT_TRUE(j.showsSoon("Status")) << j.screen();
}

// From the tab bar: a new internal transfer of 10 USDT to the second user.
void openTheInternalTransferForm(SweepJourney& j) {
    j.tap("Assets");
    j.settle(1);
    fillTheInternalTransfer(j);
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
         .reopen = rootAndIn(openTheWithdrawalForm),
         // The assets tab offers its coins once its balances have loaded.
         .openAnew =
             [](SweepJourney& j) {
                 j.exchange().resetFaults();
                 openTheWithdrawalForm(j);
             },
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
         .reopen = backAndIn(openTheWaitingWithdrawal),
         // The record is reached through its list, once that list answers.
         .openAnew =
             [](SweepJourney& j) {
                 j.exchange().resetFaults();
                 openTheUsdtWithdrawal(j);
                 if (::testing::Test::HasFatalFailure()) return;
                 wallet::openWithdrawalRecord(j, "16");
             },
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
         .reopen = rootAndIn(openTheInternalTransferForm),
         .openAnew =
             [](SweepJourney& j) {
                 j.exchange().resetFaults();
                 openTheInternalTransferForm(j);
             },
     }},
    // The check decides whether the withdrawal's money leaves: a passed one
    // lets it go, the last failed one turns it down.
    {"AppAPIEndPoint.securityAuthCheck",
     {
         .reach = toTheIdentityCheck,
         // (No screen opens the check again after a start: nothing there to touch.)
         .act =
             [](SweepJourney& j) {
                 if (j.shows("Submit")) j.tap("Submit");
             },
         // The balances from the check's screen; the withdrawal's record from its own.
         .refreshes = {"finance/v5/account_balance", "record/ex_transfer_list_v4"},
         .showsOutcome =
             [](SweepJourney& j) {
                 std::vector<Wallet::Withdrawal> held;
                 const auto* checked = lastWithdrawal(j, held);
                 ASSERT_TRUE(checked) << "no withdrawal on the exchange";
                 EXPECT_EQ(checked->identityResult, "0") << "the exchange did not pass the check";
                 EXPECT_EQ(checked->identityAttempts, 1) << "one touch spent more than one attempt";
                 // No attempt is said to be lost: the lost reply counted none.
                 EXPECT_TRUE(j.shows("Identity check")) << j.screen();
                 EXPECT_FALSE(j.shows("attempts left", true)) << j.screen();
             },
         .keptTyping = keptTheIdentity,
         // Sent again, the exchange answers with the result it holds, spending no attempt.
         .again =
             [](SweepJourney& j) {
                 j.tap("Submit");
                 if (!j.waitUntil([&] { return j.received("security/identity_auth_info_check").size() == 2; }, 5))
                     return;
                 EXPECT_TRUE(j.showsSoon("Verification complete")) << j.screen();
                 std::vector<Wallet::Withdrawal> held;
                 const auto* checked = lastWithdrawal(j, held);
                 ASSERT_TRUE(checked);
                 EXPECT_EQ(checked->identityAttempts, 1);
             },
         .stays = "the identity check opens only on the reply of the withdrawal it checks; "
                  "leaving it goes back to the assets, and no screen opens it again",
         .freedByChoice = "a check, passed or failed, shows only in its own reply: no record or balance the "
                          "program reads moves with it",
         // Nothing opens the check again: the withdrawal's record, of 20, is where a person looks.
         .openAnew =
             [](SweepJourney& j) {
                 j.exchange().resetFaults();
                 openTheUsdtWithdrawal(j);
                 if (::testing::Test::HasFatalFailure()) return;
                 wallet::openWithdrawalRecord(j, "20");
             },
     }},
};

}  // namespace

}  // namespace journey
