#include "exchange-sim/web/WebPageEndpoints.hpp"

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/web/WebHtml.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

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

// A row of the page that sends the script bridge a command: its JSON text.
std::string commandRow(const std::string& text, const json::object& command) {
    return "<li><a href=\"#\" data-command=\"" + htmlEscaped(json::serialize(command)) + "\">" + htmlEscaped(text) +
           "</a></li>";
}

std::string routerRow(const std::string& text, const std::string& routerName, const std::string& symbol = {}) {
    return commandRow(text, json::object{{"routerName", routerName}, {"symbol", symbol}});
}

// Every page's rows with a command hand it to the bridge when tapped.
constexpr const char* kCommandScript = R"JS(
document.querySelectorAll('a[data-command]').forEach(function (row) {
  row.addEventListener('click', function (event) {
    event.preventDefault();
    if (window.nativeBridge) window.nativeBridge.call('exchangeRouter', row.getAttribute('data-command'));
  });
});
function report(method, result, complete) {
  return fetch('/web/report', {method: 'POST', headers: {'Content-Type': 'application/json'},
                               body: JSON.stringify({method: method, result: result, complete: complete})});
}
)JS";

Reply refusedPage(const std::string& why) {
    Reply reply = htmlReply("Not declared", "<h1>Not declared</h1><p>" + htmlEscaped(why) + "</p>");
    reply.status = 400;
    return reply;
}

WebPages::PageRequest pageRequest(const Request& request) {
    return {request.header("host"), request.path, request.query, WebPages::cookiesOf(request.header("cookie"))};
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
            if (auto why = webPageRefusal(request)) return refusedPage(*why);
            return build(request, seen);
        });
    };

    addPage("/web/title", [](const Request&, const auto&) {
        return htmlReply("Help centre",
                         "<h1>Help centre</h1><p class=\"lead\">Answers about accounts, deposits and trading.</p>"
                         "<div class=\"card\"><p>Search the articles from the program's help screen, or write to "
                         "support from your account page.</p></div>");
    });
    addPage("/web/guide", [](const Request&, const auto&) {
        const std::string body =
            "<h1>Contract guide</h1>"
            "<p class=\"lead\">Perpetual contracts follow an index price and never expire.</p>"
            "<h2>Margin and leverage</h2>"
            "<p>Your margin is what you set aside for a position; leverage multiplies what it controls.</p>"
            "<table><tr><th>Leverage</th><th>Margin for 1 BTC at 27,000 USDT</th></tr>"
            "<tr><td>5x</td><td>5,400 USDT</td></tr><tr><td>20x</td><td>1,350 USDT</td></tr>"
            "<tr><td>100x</td><td>270 USDT</td></tr></table>"
            "<h2>Funding</h2><p>Every eight hours longs and shorts pay each other the funding rate.</p>"
            "<ul class=\"rows\"><li><a href=\"#\" id=\"account\">My account</a></li></ul>";
        // The account page opens through the bridge's common jump "web", at this page's own host.
        const std::string script = std::string(kCommandScript) + R"JS(
document.getElementById('account').addEventListener('click', function (event) {
  event.preventDefault();
  window.nativeBridge.call('exchangeRouter',
                           JSON.stringify({routerName: 'web', symbol: location.origin + '/web/account'}));
});
)JS";
        return htmlReply("Contract guide", body, script);
    });
    addPage("/web/account", [weakAccounts](const Request& request, const WebPages::PageRequest& seen) {
        auto known = weakAccounts.lock();
        const auto token = seen.cookie("exchange-token");
        const bool loggedIn = known && token && !token->empty() && known->accountOfToken(*token);
        // The share commands carry the return in percent, as the card shows it.
        const std::string body =
            "<h1>My account</h1><p id=\"who\" class=\"lead\">" +
            std::string(loggedIn ? "Signed in." : "Not signed in.") + "</p><iframe id=\"offers\" src=\"" +
            htmlEscaped(outsideAddress(request, "/web/banner")) +
            "\" title=\"Partner banner\"></iframe><ul class=\"rows\">" +
            routerRow("Partner offers", "web", outsideAddress(request, "/web/outside")) +
            routerRow("Profile", "personal") + routerRow("Staking", "account_freeStaking") +
            routerRow("Task centre", "reward_center") + routerRow("Buy with card", "credit_card_deposit") +
            commandRow("Share my position", json::object{{"routerName", "share_dialog"},
                                                         {"rate", "12.5"},
                                                         {"side", "2"},
                                                         {"symbol", "BTC-USDT"},
                                                         {"avg_cost_px", "27010.5"},
                                                         {"kol_name", "Dana Demo"},
                                                         {"instrument_id", "1"}}) +
            commandRow("Share trader card", json::object{{"routerName", "kolShare_dialog"},
                                                         {"profit_rate", "35.2"},
                                                         {"win_rate_week", "1520.35"},
                                                         {"win_rate", "68"},
                                                         {"user_name", "Dana Demo"}}) +
            "<li><a href=\"mailto:support@trovane.example\">Email support</a></li></ul>";
        // Without a session the page asks the program for a login; with one
        // it asks the bridge for the token and reports what it answered.
        const std::string script =
            std::string(kCommandScript) + "var signedIn = " + (loggedIn ? "true" : "false") + ";" + R"JS(
if (!signedIn) {
  window.webkit.messageHandlers.jsHandler.postMessage('WebLogin');
} else {
  window.nativeBridge.call('exchangeInfo', null, function (result, complete) {
    var info = JSON.parse(result);
    document.getElementById('who').textContent =
        info.exchange_token ? 'Signed in, ' + info.exchange_lan + ', ' + info.exchange_skin + ' colours.' : 'Not signed in.';
    report('exchangeInfo', result, complete);
  });
}
)JS";
        return htmlReply("My account", body, script);
    });
    // Meant to be opened as localhost:PORT, a host of its own: its script
    // would ask for the token and send a trading command, and report.
    addPage("/web/outside", [](const Request&, const auto&) {
        return htmlReply("Partner offers",
                         "<h1>Partner offers</h1><p class=\"lead\">Offers of our partners.</p>"
                         "<p id=\"state\" class=\"note\">Its script did not run.</p>",
                         std::string(kCommandScript) + R"JS(
document.getElementById('state').textContent = 'Its script ran.';
if (window.nativeBridge) {
  window.nativeBridge.call('exchangeInfo', null, function (result, complete) { report('exchangeInfo', result, complete); });
  window.nativeBridge.call('exchangeRouter', JSON.stringify({routerName: 'coinmap_trading', symbol: 'btcusdt'}));
}
report('script', 'ran', true);
)JS");
    });
    // An inner frame of the account page on another host: it tries the
    // page's bridge and message handler and reports what it met.
    addPage("/web/banner", [](const Request&, const auto&) {
        return htmlReply("Partner banner", "<p id=\"state\" class=\"note\">Partner banner</p>",
                         std::string(kCommandScript) + R"JS(
var met = [];
try { parent.nativeBridge.call('exchangeInfo', null, function () {}); met.push('bridge called'); }
catch (e) { met.push('bridge refused'); }
try { window.nativeBridge.call('exchangeRouter', JSON.stringify({routerName: 'personal'})); met.push('own bridge called'); }
catch (e) { met.push('no bridge here'); }
try { window.webkit.messageHandlers.jsHandler.postMessage('WebLogin'); met.push('handler posted'); }
catch (e) { met.push('no handler here'); }
try { parent.document.dispatchEvent(new CustomEvent('click')); met.push('page reached'); }
catch (e) { met.push('page refused'); }
document.getElementById('state').textContent = 'Partner banner: ' + met.join(', ');
report('frame', met.join(', '), true);
)JS");
    });
    addPage("/web/support", [](const Request&, const auto&) {
        return htmlReply("Customer support",
                         "<h1>Customer support</h1><p class=\"lead\">We answer every day from 8:00 to 22:00 UTC.</p>"
                         "<ul class=\"rows\"><li><a href=\"mailto:support@trovane.example\">Email support</a></li>"
                         "</ul>");
    });
    addPage("/web/follow", [](const Request&, const auto&) {
        return htmlReply("Copy trading",
                         "<h1>Copy trading</h1><p class=\"lead\">Follow the trades of the best traders.</p>"
                         "<iframe src=\"/web/title\" title=\"Help\"></iframe>"
                         "<ul class=\"rows\"><li><a href=\"/web/guide\">Top traders</a></li></ul>");
    });
    server.registerEndpoint("/web/report", [weakPages](const Request& request) {
        if (auto why = webPageRefusal(request)) return failure("400", "request not declared: " + *why, 400);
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
