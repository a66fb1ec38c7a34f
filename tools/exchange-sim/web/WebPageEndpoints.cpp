#include "exchange-sim/web/WebPageEndpoints.hpp"

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

constexpr const char* kBlockType = "application/x-page-actions+json";

// The page's own address on the host it was asked for.
std::string onHost(const Request& request, std::string_view path) {
    return request.origin() + std::string(path);
}

// The same port on the name "localhost": another host to the program.
std::string outsideAddress(const Request& request, std::string_view path) {
    const std::string host = request.header("host");
    const auto colon = host.rfind(':');
    return "http://localhost" + (colon == std::string::npos ? std::string() : host.substr(colon)) + std::string(path);
}

// A command the page sends the script bridge: its JSON text as the argument.
json::object routerCall(const std::string& routerName, const std::string& symbol) {
    return {{"call", "exchangeRouter"},
            {"argument", json::serialize(json::object{{"routerName", routerName}, {"symbol", symbol}})}};
}

json::object infoCall() {
    return {{"call", "exchangeInfo"}, {"argument", nullptr}, {"reportTo", "/web/report"}};
}

// A link of the page: its text and the steps a tap on it runs.
json::object link(const std::string& text, json::array steps) {
    return {{"text", text}, {"steps", std::move(steps)}};
}

// A command with more keys than the name and symbol, as the share commands carry.
json::object routerCommand(json::object command) {
    return {{"call", "exchangeRouter"}, {"argument", json::serialize(command)}};
}

Reply page(const std::string& title, json::array load = {}, json::array links = {}) {
    std::string steps = json::serialize(json::object{{"load", std::move(load)}, {"links", std::move(links)}});
    // "</" would end the block early inside HTML; "<\/" is the same JSON.
    for (auto at = steps.find("</"); at != std::string::npos; at = steps.find("</", at + 3)) steps.insert(at + 1, "\\");
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title + "</title><script type=\"" +
                 kBlockType + "\">" + steps + "</script></head><body></body></html>";
    return reply;
}

Reply refusedPage(const std::string& why) {
    Reply reply;
    reply.status = 400;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "<!doctype html><html><head><title>Not declared</title></head><body>" + why + "</body></html>";
    return reply;
}

WebPages::PageRequest pageRequest(const Request& request) {
    return {request.header("host"), request.path, request.query, WebPages::cookiesOf(request.header("cookie"))};
}

// What no declared page request sends is refused, as the API host refuses it.
std::optional<std::string> refusal(const Request& request) {
    std::vector<Keelbase::ApiSentParam> sent;
    if (request.params.is_object())
        for (const auto& [key, value] : request.params.as_object()) {
            const auto form = value.is_bool()     ? Keelbase::ApiForm::Flag
                              : value.is_number() ? Keelbase::ApiForm::Number
                                                  : Keelbase::ApiForm::Text;
            sent.push_back({std::string(key), form});
        }
    return Keelbase::ApiTable::refusal({Keelbase::ApiHost::Web}, request.method, request.path, sent);
}

}  // namespace

void WebPageEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                               const std::shared_ptr<WebPages>& pages) {
    std::weak_ptr<WebPages> weakPages = pages;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    using Build = std::function<Reply(const Request&, const WebPages::PageRequest&)>;
    const auto addPage = [&server, weakPages](const std::string& path, Build build) {
        server.registerEndpoint(path, [weakPages, build](const Request& request) {
            const auto seen = pageRequest(request);
            if (auto held = weakPages.lock()) held->record(seen);
            if (auto why = refusal(request)) return refusedPage(*why);
            return build(request, seen);
        });
    };

    addPage("/web/title", [](const Request&, const auto&) { return page("Help centre"); });
    addPage("/web/guide", [](const Request& request, const auto&) {
        return page("Contract guide", {}, {link("My account", {routerCall("web", onHost(request, "/web/account"))})});
    });
    addPage("/web/account", [weakAccounts](const Request& request, const WebPages::PageRequest& seen) {
        auto known = weakAccounts.lock();
        const auto token = seen.cookie("exchange-token");
        const bool loggedIn = known && token && !token->empty() && known->accountOfToken(*token);
        json::array load;
        if (loggedIn) {
            load.push_back(infoCall());
        } else {
            load.push_back(json::object{{"post", "jsHandler"}, {"body", "WebLogin"}});
        }
        // The share commands carry the return in percent, as the card shows it.
        return page("My account", std::move(load),
                    {link("Partner offers", {routerCall("web", outsideAddress(request, "/web/outside"))}),
                     link("Profile", {routerCall("personal", "")}),
                     link("Staking", {routerCall("account_freeStaking", "")}),
                     link("Task centre", {routerCall("reward_center", "")}),
                     link("Buy with card", {routerCall("credit_card_deposit", "")}),
                     link("Share my position", {routerCommand({{"routerName", "share_dialog"},
                                                               {"rate", "12.5"},
                                                               {"side", "2"},
                                                               {"symbol", "BTC-USDT"},
                                                               {"avg_cost_px", "27010.5"},
                                                               {"kol_name", "Dana Demo"},
                                                               {"instrument_id", "1"}})}),
                     link("Share trader card", {routerCommand({{"routerName", "kolShare_dialog"},
                                                               {"profit_rate", "35.2"},
                                                               {"win_rate_week", "1520.35"},
                                                               {"win_rate", "68"},
                                                               {"user_name", "Dana Demo"}})})});
    });
    addPage("/web/outside", [](const Request&, const auto&) {
        return page("Partner offers", {infoCall(), routerCall("coinmap_trading", "btcusdt")});
    });
    addPage("/web/support", [](const Request&, const auto&) { return page("Customer support"); });
    addPage("/web/follow", [](const Request&, const auto&) {
        return page("Copy trading", {json::object{{"frame", "/web/title"}}},
                    {link("Top traders", {json::object{{"navigate", "/web/guide"}}})});
    });
    server.registerEndpoint("/web/report", [weakPages](const Request& request) {
        if (auto why = refusal(request)) return failure("400", "request not declared: " + *why, 400);
        WebPages::Report report;
        report.request = pageRequest(request);
        report.method = request.textParam("method");
        if (const auto* object = request.params.if_object()) {
            if (const auto* result = object->if_contains("result")) report.result = *result;
            if (const auto* complete = object->if_contains("complete"); complete && complete->is_bool())
                report.complete = complete->as_bool();
        }
        if (auto held = weakPages.lock()) held->report(std::move(report));
        return success();
    });

    api.add(
        server, "appPush/saveAppPushDevice",
        [weakPages, account = accountOfSession(accounts)](const Request& request) {
            const std::string cid = request.textParam("cid");
            if (cid.empty()) return failure("10001", "cid is empty");
            if (auto held = weakPages.lock()) held->saveDevice(account(request), cid);
            return success();
        },
        true);
}

}  // namespace ExchangeSim
