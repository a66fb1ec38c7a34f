#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Referrals;
class Server;

// The referral routes of the main API host, all for the signed-in user:
//   "co/agent/getInviteConfig"                         the pictures and rule page of the invitation pages
//   "co/agent/getAgentUser"                            {uid: integer}: the user's own agent role only
//   "co/agent/getCoAgentInfo"                          an active agent's ratios and figures
//   "app-increment-api/invitation/myInvitations"       {page, pageSize}: the users invited
//   "app-increment-api/invitation/myInvitationRewards" {page, pageSize}: what they earned the user
struct ReferralEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<Referrals>& referrals,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
