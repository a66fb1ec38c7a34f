#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;
class WebPages;

// The exchange's own web pages, plain GETs on the exchange's address, each
// declaring what it does and its links in its page-steps block (the web view
// runs it):
//   /web/title    "Help centre": a title only
//   /web/guide    "Contract guide": its link "My account" opens the account
//                 page through the bridge's common jump "web"
//   /web/account  "My account": without a session cookie it asks for the
//                 login ("jsHandler" "WebLogin"); with one it asks the bridge
//                 for "exchangeInfo" and reports the answer. Its links: the
//                 outside page (common jump "web"), the profile (common jump
//                 "personal"), staking (common jump "account_freeStaking")
//                 and the two share commands
//   /web/outside  "Partner offers", meant to be opened as localhost:PORT (a
//                 host of its own): asks for "exchangeInfo", reports it and
//                 sends the command "coinmap_trading"
//   /web/support  "Customer support": the support page
//   /web/follow   "Copy trading": an inner frame of the help page, and a link
//                 "Top traders" to the guide
//   POST /web/report  a page's report of what its bridge answered
// Every page request and report is recorded with the cookies it carried. The
// main API host gets "appPush/saveAppPushDevice" {cid}, kept per account.
struct WebPageEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                        const std::shared_ptr<WebPages>& pages);
};

}  // namespace ExchangeSim
