#pragma once

#include <string>

#include "tests/journeys/Journey.hpp"

// The steps of journeys through the wallet (withdrawals, their records and
// internal transfers), shared by their fixtures and the sweep of money actions.
namespace journey::wallet {

// The withdrawal's authenticator row: its placeholder, which its title repeats.
inline constexpr const char* kWithdrawGoogleRow = "Google Authenticator";
// The address book's authenticator row asks for the code in its placeholder.
inline constexpr const char* kAddressGoogleRow = "Enter the Google Authenticator code";

// The outside address the journeys withdraw to.
inline constexpr const char* kOutsideAddress = "0x3333444455556666777788889999000011112222";

// The demo account with an authenticator bound, logged in from the assets tab
// with its e-mail, password and the authenticator's code; the assets tab shows.
void logInWithTheAuthenticator(Journey& j);
// A look at the markets (the chains come from their catalogue), the login
// above, then the assets tab's Withdraw and the coin picked from the
// withdrawable coins: the form shows with its fee loaded.
void openWithdrawal(Journey& j, const std::string& coin);
// On the assets tab, logged in: its Withdraw, then the coin picked from the
// withdrawable coins; the form shows with its fee loaded.
void openWithdrawalForm(Journey& j, const std::string& coin);
// The code sheet on screen: the mailed code asked for and typed, and the
// authenticator's code in `googleRow`; nothing confirmed yet.
void typeCodes(Journey& j, const char* googleRow);
// The same, then the sheet's confirm.
void enterCodes(Journey& j, const char* googleRow);
// On the filled withdrawal form: its confirm, then the confirmation sheet's;
// the code sheet shows.
void confirmToTheCodes(Journey& j);
// On the USDT form: 20 to the outside address, then through to the code sheet.
void fillTwentyToTheCodes(Journey& j);
// Logged in, from any screen: back to the tabs, a look at the markets (their
// catalogue gives the chains), the assets tab's USDT withdrawal form, then
// `fillTwentyToTheCodes`.
void withdrawTwentyFromTheTabs(Journey& j);
// From the withdrawal form: its history, then the record of the withdrawal
// of `amount` (the coin's amount as the list shows it); its detail shows.
void openWithdrawalRecord(Journey& j, const std::string& amount);

}  // namespace journey::wallet
