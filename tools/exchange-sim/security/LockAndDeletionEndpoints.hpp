#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class AccountDeletion;
class AccountEndpoints;
class ApiEndpoints;
class GestureLocks;
class Server;

// The gesture lock's and the account deletion's routes on the main API host:
//   "auth/app/user/open_hand_one" {loginPwd smsValidCode? googleCode? uid nativePwd} a step token
//   "auth/app/user/open_hand_two" {token handPwd}     sets the lock with that step's token
//   "auth/app/user/open_hand" {quicktoken handPwd}    sets it with the session's quick token
//   "auth/app/user/close_hand" {loginPwd smsValidCode googleCode}
//   "app-auth/user/hand_login" {quicktoken handPwd}   the drawn pattern; the fifth wrong one locks out
//   "user/clean_handPwd" {uid quicktoken}             clears the lock and the quick token
//   "three/party/login-protection/open", ".../close"  the linked wallets' login protection
//   "getDeleteAccountStatus", "cancellation/verification",
//   "user/deleteAccount" {smsAuthCode? emailAuthCode? googleCode?}
// The profile carries "gesturePwd" (the lock's keyed digest, "" without one)
// and "threePartyLoginAuthSwitch" (1 or 0) once it was switched.
// Control: POST {"action": "deletion", "on": "0"|"1"} offers deletion or not.
struct LockAndDeletionEndpoints {
    static constexpr std::string_view kControlPath = "/__control/security-locks";
    static void installGesture(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                               const std::shared_ptr<GestureLocks>& locks);
    static void installDeletion(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                                const std::shared_ptr<GestureLocks>& locks,
                                const std::shared_ptr<AccountDeletion>& deletion);
};

}  // namespace ExchangeSim
