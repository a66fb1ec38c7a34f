#include "exchange-sim/web/WebPageEndpoints.hpp"

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/WebHtml.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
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

Reply refusedPage(const Request& request, const std::string& why) {
    const auto title = request.inLanguage("Not declared", "未声明的请求");
    Reply reply = htmlReply(title, "<h1>" + title + "</h1><p>" + htmlEscaped(why) + "</p>", {}, pageLanguage(request));
    reply.status = 400;
    return reply;
}

// The traders the copy-trading list offers, each with a page of their own.
struct CopyTrader {
    const char* id;
    Words name;
    const char* days;
    const char* returned;
    const char* followers;
    Words style;
};

const std::vector<CopyTrader>& copyTraders() {
    static const std::vector<CopyTrader> traders{
        {"1",
         {"Meridel", "梅丽德"},
         "214",
         "+38.2%",
         "1,204",
         {"Trades BTC and ETH contracts at low leverage, holding for days.",
          "以低杠杆交易 BTC 与 ETH 合约，持仓数日。"}},
        {"2",
         {"Ostrander", "奥斯坦德"},
         "97",
         "+12.6%",
         "318",
         {"Trades the day's moves on SOL and ETH, closing before the night.",
          "交易 SOL 与 ETH 的日内行情，收盘前平仓。"}},
    };
    return traders;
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
            if (auto why = webPageRefusal(request)) {
                if (auto held = weakPages.lock()) held->refused(seen, *why);
                return refusedPage(request, *why);
            }
            Reply reply = build(request, seen);
            // An inner frame is told the night theme by its address.
            if (request.textParam("skin") == "night") reply.body = nightDocument(std::move(reply.body));
            return reply;
        });
    };

    addPage("/web/title", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Help center", "帮助中心");
        return htmlReply(
            title,
            "<h1>" + title + "</h1><p class=\"lead\">" +
                r.inLanguage("Answers about accounts, deposits and trading.", "关于账户、充币与交易的解答。") +
                "</p><div class=\"card\"><p>" +
                r.inLanguage("Search the articles from the program's help screen, or write to support "
                             "from your account page.",
                             "可在应用的帮助页面搜索文章，或在账户页面联系客服。") +
                "</p></div>",
            {}, pageLanguage(r));
    });
    addPage("/web/kolTradersListNew", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Copy trading", "跟单交易");
        // Each trader's name leads to the trader's own page.
        std::string rows;
        for (const auto& t : copyTraders())
            rows += "<tr><td><a href=\"/web/kolTrader?id=" + std::string(t.id) + "\">" + r.inLanguage(t.name) +
                    "</a></td><td>" + t.days + "</td><td>" + t.returned + "</td></tr>";
        return htmlReply(title,
                         "<h1>" + title + "</h1><p class=\"lead\">" +
                             r.inLanguage("Follow a trader's futures positions with an amount of your own.",
                                          "用您自己的资金跟随交易员的合约仓位。") +
                             "</p><table><tr><th>" + r.inLanguage("Trader", "交易员") + "</th><th>" +
                             r.inLanguage("Days", "天数") + "</th><th>" + r.inLanguage("Return", "收益率") +
                             "</th></tr>" + rows + "</table>",
                         {}, pageLanguage(r));
    });
    addPage("/web/kolTrader", [](const Request& r, const auto&) {
        const auto id = r.textParam("id");
        for (const auto& t : copyTraders()) {
            if (id != t.id) continue;
            const auto name = r.inLanguage(t.name);
            return htmlReply(name,
                             "<h1>" + name + "</h1><p class=\"lead\">" + r.inLanguage(t.style) + "</p><table><tr><th>" +
                                 r.inLanguage("Days", "天数") + "</th><td>" + t.days + "</td></tr><tr><th>" +
                                 r.inLanguage("Return", "收益率") + "</th><td>" + t.returned + "</td></tr><tr><th>" +
                                 r.inLanguage("Followers", "跟随人数") + "</th><td>" + t.followers +
                                 "</td></tr></table>",
                             {}, pageLanguage(r));
        }
        const auto title = r.inLanguage("Not found", "未找到");
        return htmlReply(title, "<h1>" + title + "</h1>", {}, pageLanguage(r));
    });
    addPage("/web/guide", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Contract guide", "合约指南");
        const std::string body =
            "<h1>" + title + "</h1><p class=\"lead\">" +
            r.inLanguage("Perpetual contracts follow an index price and never expire.",
                         "永续合约跟随指数价格，没有到期日。") +
            "</p><h2>" + r.inLanguage("Margin and leverage", "保证金与杠杆") + "</h2><p>" +
            r.inLanguage("Your margin is what you set aside for a position; leverage multiplies what it controls.",
                         "保证金是您为仓位预留的资金，杠杆放大它所控制的仓位价值。") +
            "</p><table><tr><th>" + r.inLanguage("Leverage", "杠杆") + "</th><th>" +
            r.inLanguage("Margin for 1 BTC at 27,000 USDT", "价格 27,000 USDT 时 1 BTC 所需保证金") +
            "</th></tr>"
            "<tr><td>5x</td><td>5,400 USDT</td></tr><tr><td>20x</td><td>1,350 USDT</td></tr>"
            "<tr><td>100x</td><td>270 USDT</td></tr></table><h2>" +
            r.inLanguage("Funding", "资金费用") + "</h2><p>" +
            r.inLanguage("Every eight hours longs and shorts pay each other the funding rate.",
                         "多空双方每八小时按资金费率互相支付资金费用。") +
            "</p><ul class=\"rows\"><li><a href=\"#\" id=\"account\">" + r.inLanguage("My account", "我的账户") +
            "</a></li></ul>";
        // The account page opens through the bridge's common jump "web", at this page's own host.
        const std::string script = std::string(kCommandScript) + R"JS(
document.getElementById('account').addEventListener('click', function (event) {
  event.preventDefault();
  window.nativeBridge.call('exchangeRouter',
                           JSON.stringify({routerName: 'web', symbol: location.origin + '/web/account'}));
});
)JS";
        return htmlReply(title, body, script, pageLanguage(r));
    });
    addPage("/web/account", [weakAccounts](const Request& request, const WebPages::PageRequest& seen) {
        auto known = weakAccounts.lock();
        const auto token = seen.cookie("exchange-token");
        const bool loggedIn = known && token && !token->empty() && known->accountOfToken(*token);
        // The share commands carry the return in percent, as the card shows it.
        const auto& r = request;
        const auto trader = r.inLanguage("Dana Demo", "戴娜");
        const std::string body =
            "<h1>" + r.inLanguage("My account", "我的账户") + "</h1><p id=\"who\" class=\"lead\">" +
            (loggedIn ? r.inLanguage("Welcome back.", "欢迎回来。")
                      : r.inLanguage("Sign in to see your account.", "登录后查看您的账户。")) +
            "</p><iframe id=\"offers\" data-src=\"" + htmlEscaped(outsideAddress(request, "/web/banner")) + "\" title=\"" +
            r.inLanguage("Partner banner", "合作伙伴横幅") + "\"></iframe><ul class=\"rows\">" +
            routerRow(r.inLanguage("Partner offers", "合作伙伴优惠"), "web", outsideAddress(request, "/web/outside")) +
            routerRow(r.inLanguage("Profile", "个人中心"), "personal") +
            routerRow(r.inLanguage("Staking", "质押"), "account_freeStaking") +
            routerRow(r.inLanguage("Task centre", "任务中心"), "reward_center") +
            routerRow(r.inLanguage("Buy with card", "刷卡买币"), "credit_card_deposit") +
            commandRow(r.inLanguage("Share my position", "分享我的仓位"), json::object{{"routerName", "share_dialog"},
                                                                                       {"rate", "12.5"},
                                                                                       {"side", "2"},
                                                                                       {"symbol", "BTC-USDT"},
                                                                                       {"avg_cost_px", "27010.5"},
                                                                                       {"kol_name", trader},
                                                                                       {"instrument_id", "1"}}) +
            commandRow(r.inLanguage("Share trader card", "分享交易员名片"),
                       json::object{{"routerName", "kolShare_dialog"},
                                    {"profit_rate", "35.2"},
                                    {"win_rate_week", "1520.35"},
                                    {"win_rate", "68"},
                                    {"user_name", trader}}) +
            "<li><a href=\"mailto:support@trovane.example\">" + r.inLanguage("Email support", "邮件联系客服") +
            "</a></li></ul>";
        // Without a session the page asks the program for a login; with one
        // it asks the bridge for the token, greets in the language and
        // reports what it answered.
        const std::string script =
            std::string(kCommandScript) + "var signedIn = " + (loggedIn ? "true" : "false") + ";" + R"JS(
if (!signedIn) {
  window.webkit.messageHandlers.jsHandler.postMessage('WebLogin');
} else {
  window.nativeBridge.call('exchangeInfo', null, function (result, complete) {
    var info = JSON.parse(result);
    var chinese = info.exchange_lan === 'zh_CN';
    document.documentElement.lang = chinese ? 'zh' : 'en';
    document.getElementById('who').textContent = !info.exchange_token
        ? (chinese ? '登录后查看您的账户。' : 'Sign in to see your account.')
        : (chinese ? '欢迎回来，以下是您账户的服务。' : 'Welcome back. Here is what your account offers.');
    report('exchangeInfo', result, complete);
  });
}
)JS";
        return htmlReply(r.inLanguage("My account", "我的账户"), body, script, pageLanguage(r));
    });
    // Meant to be opened as localhost:PORT, a host of its own: its script
    // would ask for the token and send a trading command, and report.
    addPage("/web/outside", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Partner offers", "合作伙伴优惠");
        return htmlReply(
            title,
            "<h1>" + title + "</h1><p class=\"lead\">" +
                r.inLanguage("Offers of our partners for the exchange's users.", "合作伙伴为交易所用户提供的优惠。") +
                "</p><div class=\"card\"><h2>" + r.inLanguage("Hardware wallets", "硬件钱包") + "</h2><p>" +
                r.inLanguage("15% off a hardware wallet for your long-term holdings.",
                             "为长期持有的资产选购硬件钱包，立减 15%。") +
                "</p></div><div class=\"card\"><h2>" + r.inLanguage("Tax reports", "税务报告") + "</h2><p>" +
                r.inLanguage("A year of trades turned into a tax report, the first one free.",
                             "一年的交易整理成税务报告，首份免费。") +
                "</p></div>",
            std::string(kCommandScript) + R"JS(
if (window.nativeBridge) {
  window.nativeBridge.call('exchangeInfo', null, function (result, complete) { report('exchangeInfo', result, complete); });
  window.nativeBridge.call('exchangeRouter', JSON.stringify({routerName: 'coinmap_trading', symbol: 'btcusdt'}));
}
report('script', 'ran', true);
)JS",
            pageLanguage(r));
    });
    // An inner frame of the account page on another host: it tries the
    // page's bridge and message handler and reports what it met.
    addPage("/web/banner", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Partner banner", "合作伙伴横幅");
        return htmlReply(title,
                         "<p class=\"note\">" +
                             r.inLanguage("Partner offer: no card fee on your first purchase of coins.",
                                          "合作伙伴优惠：首次刷卡买币免手续费。") +
                             "</p>",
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
report('frame', met.join(', '), true);
)JS",
                         pageLanguage(r));
    });
    addPage("/web/support", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Customer support", "客户支持");
        return htmlReply(
            title,
            "<h1>" + title + "</h1><p class=\"lead\">" +
                r.inLanguage("We answer every day from 8:00 to 22:00 UTC.", "我们每天 8:00 至 22:00（UTC）为您解答。") +
                "</p><ul class=\"rows\"><li><a href=\"mailto:support@trovane.example\">" +
                r.inLanguage("Email support", "邮件联系客服") + "</a></li></ul>",
            {}, pageLanguage(r));
    });
    addPage("/web/follow", [](const Request& r, const auto&) {
        const auto title = r.inLanguage("Copy trading", "跟单交易");
        return htmlReply(title,
                         "<h1>" + title + "</h1><p class=\"lead\">" +
                             r.inLanguage("Follow the trades of the best traders.", "跟随顶尖交易员的交易。") +
                             "</p><iframe data-src=\"/web/title\" title=\"" + r.inLanguage("Help", "帮助") +
                             "\"></iframe><ul class=\"rows\"><li><a href=\"/web/guide\">" +
                             r.inLanguage("Top traders", "顶尖交易员") + "</a></li></ul>",
                         {}, pageLanguage(r));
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
