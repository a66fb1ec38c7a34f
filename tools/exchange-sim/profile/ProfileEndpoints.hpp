#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Profiles;
class Server;
class WebPages;

// The personal centre's routes on the main API host:
//   "user/pc_banner" {userId?}             banner items and the fee-deduction data
//   "user/updatePcTradeFeeStatus" {status} "1" or "0"
//   "appPush/userPushSwitch"               the push switches
//   "appPush/saveAppPushUser" {type}       flips one kind (the exchange toggles)
//   "common/getInvitationImgs"             the poster addresses
//   "common/aboutUS" (GET)                 the about page's rows
//   "message/user_message" {messageType pageSize page}, "message/message_update_status" {id: ids
//   joined by "," or "0" for all}, "message/get_no_read_message_count"
//   "notice/notice_info_list" {page pagesize}, "cms/list"
// and the plain GETs "notice/detail?id&dayType&lan" (data.html) and
// "common/kv?key=h5_url" (the help site, the exchange's own "/web/help").
struct ProfileEndpoints {
    // A help article refused is kept with `pages`' refusals.
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                        const std::shared_ptr<Profiles>& profiles, const std::shared_ptr<WebPages>& pages);
};

}  // namespace ExchangeSim
