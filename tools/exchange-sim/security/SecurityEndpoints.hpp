#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Security;
class Server;

// The security centre's routes on the main API host (and the fund password on
// the OTC host, served at the same address), each for the session's account:
//   "v4/common/smsValidCode", "v4/common/emailValidCode" {operationType, mobile?, email?}
//       the signed-in user's own codes (SMS 3 4 5 6 27 28 301, e-mail 15 30); every
//       other operation goes on to the accounts' login, registration and reset steps
//   "user/verify_keyWord" {keyWord isPhone}
//   "user/mobile_bind_save" {countryCode mobileNumber smsAuthCode googleCode?}
//   "user/mobile_update" {countryCode mobileNumber smsAuthCode authenticationCode googleCode}
//   "user/email_bind_save" {email emailValidCode smsValidCode googleCode}
//   "user/email_update" {email emailOldValidCode emailNewValidCode smsValidCode googleCode ...}
//   "user/open_mobile_verify", "user/close_mobile_verify" {smsValidCode googleCode}
//   "user/toopen_google_authenticator" (the key), "user/google_verify" {loginPwd googleCode googleKey},
//   "user/close_google_verify" {smsValidCode googleCode}
//   "user/password_update_v4" {loginPword newLoginPword smsAuthCode googleCode}
//   "otc/v4/capital_password/reset" {newCapitalPwd smsAuthCode googleCode}
// and "common/user_info" with the switches this area keeps.
struct SecurityEndpoints {
    // POST {"action": "googleCode", "account": A} answers {"code": C}, the
    // authenticator's current code of A ("" when none is bound); with "key"
    // instead of "account", the current code of that key.
    static constexpr std::string_view kControlPath = "/__control/security";

    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                        const std::shared_ptr<Security>& security);
};

}  // namespace ExchangeSim
