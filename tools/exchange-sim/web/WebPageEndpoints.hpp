#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;
class WebPages;

// The exchange's own web pages, plain GETs on the exchange's address, as
// HTML with their own scripts. Their scripts reach the program through the
// web view's script bridge (`window.nativeBridge.call`) and message handlers
// (`window.webkit.messageHandlers.jsHandler.postMessage`), and report what
// the bridge answered to their own origin:
//   /web/title    "Help center"
//   /web/kolTradersListNew  "Copy trading": the traders to follow, each
//                 name a link to /web/kolTrader?id=, the trader's own page
//   /web/guide    "Contract guide": its row "My account" opens the account
//                 page through the bridge's common jump "web"
//   /web/account  "My account": without a session cookie it asks for the
//                 login ("jsHandler" "WebLogin"); with one it asks the bridge
//                 for "exchangeInfo" and reports the answer. It holds an inner
//                 frame of another host (/web/banner) and rows for the outside
//                 page (common jump "web"), the profile ("personal"), staking
//                 ("account_freeStaking"), the task centre, the card purchase,
//                 the two share commands and a mail link
//   /web/outside  "Partner offers", meant to be opened as localhost:PORT (a
//                 host of its own): its script would ask for "exchangeInfo",
//                 send the command "coinmap_trading" and report "script"
//   /web/banner   an inner frame on localhost:PORT: tries the page's bridge
//                 and message handler and reports "frame" with what it met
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
