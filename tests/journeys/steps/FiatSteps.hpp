#pragma once

#include <filesystem>
#include <string>

#include "tests/journeys/Journey.hpp"

// The steps of journeys through the fiat account, shared by their fixtures
// and the sweep of money actions.
namespace journey::fiat {

// The code sheet's authenticator row.
inline constexpr const char* kGoogleRow = "Enter the Google Authenticator code";

// No screen of the program mounts the fiat page: it is opened on the assets
// tab's stack, and everything after it is touches.
void openFiatPage(Journey& j);
// The security sheet: the authenticator's code, then confirm; the form sends 0.4 s later.
void enterGoogleCode(Journey& j);
// A photo of a transfer voucher in the program's album, as the library's pick; its file.
std::filesystem::path putVoucherInLibrary();
// From the fiat page: the USD deposit form, `amount` typed and the voucher
// uploaded, its confirmation sheet open.
void toTheDepositConfirmation(Journey& j, const std::string& amount);
// From the fiat page: the records (filtered to withdrawals when asked), then
// the detail of the entry shown as `entry`.
void openRecord(Journey& j, const std::string& entry, bool withdrawals = false);

}  // namespace journey::fiat
