#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class Server;
class ApiEndpoints;
class Shell;

// The start-up's routes: "common/public_info_v5", "limit_ip_login",
// "common/getUpdateVersion", "common/gesturePwd" behind the API's checks, and
// the plain GET "common/getVersion".
struct ShellEndpoints {
    // POST {"action": "limit", "on": "1"|"0", "msg": M} makes every IP-limit
    // poll answer "109109" with M (or answer normally again);
    // {"action": "version", "build": B, "force": F, "title": T, "content": C,
    //  "downloadUrl": U} sets the announced build (numbers as texts; an empty
    // field is left out of the reply);
    // {"action": "updateVersion", "value": V} sets the market-data version;
    // {"action": "support", "chat": "1"|"0", "page": P} switches the support
    // chat and names the support page (empty: the exchange's /web/support).
    static constexpr std::string_view kControlPath = "/__control/shell";

    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<Shell>& shell);
};

}  // namespace ExchangeSim
