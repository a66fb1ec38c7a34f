#pragma once

#include <memory>

#include "exchange-sim/otc/OtcDesk.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;

// The OTC desk's payment method and blacklist routes, on the OTC host (all
// need a login):
//   "otc/payment/add"       {payment, userName, account, and the kind's fields}: a new method
//   "otc/payment/update"    {payment, id, userName, account, ...}: new fields of one method
//   "otc/payment/open"      {id, isOpen "1"/"0"}: switches one method
//   "otc/payment/delete"    {id}: removes one method
//   "otc/person_relationship" {relationType "BLACKLIST", pageSize, page}: the blocked users
//   "otc/user_contacts"     {otherUid, relationType "BLACKLIST"}: blocks a user
//   "otc/user_contacts_remove" {friendId}: unblocks a user
// Every payment method change asks the account's second factors
// ("smsAuthCode", "googleCode") as a withdrawal does.
struct OtcPaymentEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
