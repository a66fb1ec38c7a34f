/*
 * Takes the demo account from login to a withdrawal stopped at, or confirmed on, the code sheet,
 * and opens the record of one. The longer steps are built from the shorter: login, form, address
 * and amount, two confirms, codes. An ASSERT returns only from the step it stands in, so a step
 * that has more to do after calling another tests HasFatalFailure first. Both codes are read from
 * the simulated exchange, never from the screen.
 */
#include "tests/journeys/steps/WalletSteps.hpp"

#include <algorithm>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/security/Security.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"

namespace journey::wallet {

void logInWithTheAuthenticator(Journey& j) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    // Set before the login, which asks for the authenticator's code only from an account that has
    // one bound.
    j.exchange().accounts().setGoogleAuth(mail, true);
    j.tap("Assets");
    ASSERT_TRUE(j.showsSoon("Log in")) << j.screen();
    j.fill("Email address", mail);
    j.fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    j.tap("Log in");
    ASSERT_TRUE(j.showsSoon("Enter the code from your authenticator app")) << j.screen();
    // The code field takes the keys once the page has come in, as the login's own code page does.
    j.settle(1);
    j.type(j.exchange().security().googleCode(mail));
    // The saved token shows that the login went through; the lock prompt and the assets tab come
    // after it.
    ASSERT_TRUE(j.waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << j.screen();
    j.settle(2);
    j.passLockPrompt();
    j.tap("Assets");
    ASSERT_TRUE(j.showsSoon("Total balance")) << j.screen();
}

void openWithdrawal(Journey& j, const std::string& coin) {
    j.tap("Markets");
    j.settle(2);
    logInWithTheAuthenticator(j);
    if (::testing::Test::HasFatalFailure()) return;
    openWithdrawalForm(j, coin);
}

void openWithdrawalForm(Journey& j, const std::string& coin) {
    j.tap("Withdraw");
    ASSERT_TRUE(j.showsSoon("Search")) << j.screen();
    j.fill("Search", coin);
    j.settle(0.5);
    // The coin's row, below the search bar that shows the same text.
    const auto rows = j.find(coin);
    // The limit of 120 parts the two matches: one at y 70 is passed over as the search bar, one at
    // y 180 is taken as the row.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const Shown& s) { return s.frame.minY() > 120; });
    ASSERT_NE(row, rows.end()) << j.screen();
    j.tap(*row->view);
    ASSERT_TRUE(j.showsSoon("Withdrawal address")) << j.screen();
    ASSERT_TRUE(j.waitUntil([&] { return !j.received("cost/Getcost").empty(); })) << j.screen();
    j.settle(1);
}

void typeCodes(Journey& j, const char* googleRow) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    ASSERT_TRUE(j.showsSoon("Security verification")) << j.screen();
    // An earlier code may still be held for this address. Waiting for a change from it, not merely
    // for a code, keeps the old one from being typed.
    const auto before = j.codeFor(mail);
    auto send = j.onScreen<Tradehall::EXCountField>();
    ASSERT_TRUE(send) << j.screen();
    j.tap(*send->tapAction);
    ASSERT_TRUE(j.waitUntil([&] { return j.codeFor(mail) != before; })) << j.screen();
    j.fill("Enter the e-mail code", j.codeFor(mail));
    steps::fillField(j, googleRow, j.exchange().security().googleCode(mail));
}

void enterCodes(Journey& j, const char* googleRow) {
    typeCodes(j, googleRow);
    if (::testing::Test::HasFatalFailure()) return;
    j.tap("Confirm");
    j.settle(1);
}

void confirmToTheCodes(Journey& j) {
    j.tap("Confirm");
    // Form and sheet both have a "Confirm", so the sheet has to be up before the second tap.
    ASSERT_TRUE(j.showsSoon("Confirm withdrawal")) << j.screen();
    j.tap("Confirm");
    ASSERT_TRUE(j.showsSoon("Security verification")) << j.screen();
}

void fillTwentyToTheCodes(Journey& j) {
    j.fill("Enter or paste the address", kOutsideAddress);
    // The amount field is found by this placeholder, so the step fits only a form whose minimum
    // reads 1.0000.
    j.fill("Minimum 1.0000", "20");
    confirmToTheCodes(j);
}

void withdrawTwentyFromTheTabs(Journey& j) {
    // Goes back until only the root page is left: three pages take two steps. The limit of five
    // ends the loop even if a page refuses to close.
    for (int pages = 0; pages < 5 && j.rootNavigation()->viewControllers().size() > 1; ++pages) {
        j.back();
        j.settle(1);
    }
    j.tap("Markets");
    j.settle(2);
    j.tap("Assets");
    ASSERT_TRUE(j.showsSoon("Total balance")) << j.screen();
    openWithdrawalForm(j, "USDT");
    if (::testing::Test::HasFatalFailure()) return;
    fillTwentyToTheCodes(j);
}

void openWithdrawalRecord(Journey& j, const std::string& amount) {
    j.tap("Withdrawal history");
    ASSERT_TRUE(j.showsSoon(amount, 10, true)) << j.screen();
    j.settle(1);
    j.tap(amount, true);
    ASSERT_TRUE(j.showsSoon("Status")) << j.screen();
    j.settle(1);
}

}  // namespace journey::wallet
