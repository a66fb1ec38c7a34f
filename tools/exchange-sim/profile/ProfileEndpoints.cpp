/*
 * Turns personal-centre, message, notice and help requests into calls on the Profiles model and
 * shapes the results into JSON or HTML. Two paths lead in: routes added through ApiEndpoints carry
 * a login rule and receive the session's account, while three endpoints registered straight on the
 * server first have their parameter names checked against the API table. The handlers keep no
 * state of their own; what lasts sits in the shared model, which they hold weakly and lock for the
 * length of a request. Texts are picked by the request's language, so one record can answer in
 * English or Chinese.
 */
#include "exchange-sim/profile/ProfileEndpoints.hpp"

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/WebHtml.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/pictures/Pictures.hpp"
#include "exchange-sim/profile/Profiles.hpp"
#include "exchange-sim/web/WebPages.hpp"
#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Empty parts are dropped, so "5005,,5004," gives two ids and "," gives none, which the caller can
// then refuse as an empty list.
std::vector<std::string> commaParts(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Zero, negative, empty, non-numeric and out-of-range texts all give the fallback: with a fallback
// of 10, "3" gives 3, while "0", "-3" and "abc" give 10. The result is therefore at least 1 as
// long as the fallback is, which the paging arithmetic in Profiles relies on.
std::size_t positive(const std::string& text, std::size_t fallback) {
    try {
        const long long n = std::stoll(text);
        return n > 0 ? static_cast<std::size_t>(n) : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// The stored flag becomes a code here: "2" for read, "1" for unread. The time goes out exactly as
// stored, so a client may meet both seconds and milliseconds in one list.
json::object messageJson(const Profiles::Message& m, const Request& r) {
    return {{"id", m.id},
            {"receiveUid", ""},
            {"messageType", m.type},
            {"messageTitle", r.inLanguage(m.title)},
            {"messageContent", r.inLanguage(m.content)},
            {"ctime", m.ctime},
            {"status", m.read ? "2" : "1"}};
}

// A help article of the help site: its text, and a feedback button its script answers.
Reply articlePage(const Request& r, const Profiles::Article& article) {
    const std::string& title = r.inLanguage(article.title);
    std::string body = "<h1>" + htmlEscaped(title) + "</h1>";
    // The article is recognised by its file name, not its id or title, so renaming "fees" in the
    // seeded categories would turn this page into the general text below.
    if (article.fileName == "fees") {
        body += "<p class=\"lead\">" +
                r.inLanguage("Every spot trade pays a fee on what it receives.", "每笔现货交易按所得金额支付手续费。") +
                "</p><table><tr><th>" + r.inLanguage("Level", "等级") + "</th><th>" + r.inLanguage("Maker", "挂单") +
                "</th><th>" + r.inLanguage("Taker", "吃单") + "</th></tr><tr><td>" +
                r.inLanguage("Regular", "普通用户") +
                "</td><td>0.10%</td><td>0.10%</td></tr><tr><td>" + r.inLanguage("VIP 1", "一级会员") +
                "</td><td>0.08%</td><td>0.09%</td></tr><tr><td>" + r.inLanguage("VIP 2", "二级会员") +
                "</td><td>0.06%</td><td>0.08%</td></tr></table><p>" +
                r.inLanguage("Paying fees with the deduction coin takes a quarter off.",
                             "使用抵扣币支付手续费可减免四分之一。") +
                "</p>";
    } else {
        body +=
            "<p class=\"lead\">" +
            r.inLanguage(htmlEscaped(title) + ", step by step.", htmlEscaped(title) + "：分步说明。") + "</p><p>" +
            r.inLanguage("Open the screen from the home page, follow its steps and confirm with your security codes.",
                         "从首页打开对应页面，按步骤操作，并用安全验证码确认。") +
            "</p>";
    }
    // The ids "ask" and "yes" are the ones the script below looks up; change them in both places
    // or the button stops answering.
    body += "<div class=\"card\"><p id=\"ask\">" + r.inLanguage("Was this article helpful?", "这篇文章对您有帮助吗？") +
            "</p><button id=\"yes\">" + r.inLanguage("Yes, thanks", "有帮助，谢谢") + "</button></div>";
    // The thank-you text lands inside a single-quoted script string, so a wording with an
    // apostrophe would end that string early and break the script.
    return htmlReply(title, body,
                     "document.getElementById('yes').addEventListener('click', function () {\n"
                     "  document.getElementById('ask').textContent = '" +
                         r.inLanguage("Thank you for your feedback.", "感谢您的反馈。") + "';\n});\n",
                     pageLanguage(r));
}

}  // namespace

// Meant to run once while the server is being set up. The lambdas that stay behind with the server
// capture by value, since the locals and parameters here are gone when requests arrive.
void ProfileEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                               const std::shared_ptr<Profiles>& profiles, const std::shared_ptr<WebPages>& pages) {
    // A weak pointer keeps the routes from prolonging the model's life: once its owner lets go,
    // lock() gives null and the route answers with a failure.
    std::weak_ptr<Profiles> weak = profiles;
    const auto account = accountOfSession(accounts);
    // Each route reads its parameters, asks the model and answers.
    using Login = RequestLayer::Login;
    const auto route = [&](const std::string& path, Login login,
                           std::function<Reply(Profiles&, const Request&, const std::string& who)> handler) {
        // The outer lambda may capture by reference because it is used only during install; this
        // inner one outlives the call and so copies the weak pointer, the account lookup and the
        // handler.
        api.add(
            server, path,
            [weak, account, handler](const Request& r) {
                // The locked pointer is held until the handler has returned, so the model cannot
                // be destroyed halfway through an answer.
                auto held = weak.lock();
                return held ? handler(*held, r, account(r)) : failure("500", "server stopping", 500);
            },
            login);
    };

    // The centre's banner is asked for by visitors too, without a token.
    route("user/pc_banner", Login::visitorsToo, [](Profiles& p, const Request& r, const std::string& who) {
        json::array banners{json::object{{"id", "31"},
                                         {"title", r.inLanguage("Pay fees with TVN", "使用 TVN 抵扣手续费")},
                                         {"imageUrl", Pictures::address(r.origin(), "banner", "fees")},
                                         {"httpUrl", ""},
                                         {"nativeUrl", ""},
                                         {"sort", "1"},
                                         {"lang", r.inLanguage("en_US", "zh_CN")},
                                         {"type", "1"},
                                         {"isOutsideUrl", "0"}}};
        // The fee status is the one field here that depends on the account; an account with
        // nothing stored reads as "0".
        return success(json::object{{"cmsAppDataListPcBanner", std::move(banners)},
                                    {"fee_trade_status", p.feeStatus(who)},
                                    {"coin", "TVN"},
                                    {"rate", "25%"},
                                    {"is_open", "1"}});
    });
    route("user/updatePcTradeFeeStatus", Login::required, [](Profiles& p, const Request& r, const std::string& who) {
        // The model does the checking and stores nothing when it refuses, so a bad value leaves
        // the earlier setting in place.
        if (!p.setFeeStatus(who, r.textParam("status"))) return failure("10001", "status must be 1 or 0");
        return success();
    });
    route("appPush/userPushSwitch", Login::required, [](Profiles& p, const Request& r, const std::string& who) {
        json::array list;
        for (const auto& s : p.pushSwitches(who))
            list.push_back(json::object{{"type", s.type}, {"title", r.inLanguage(s.title)}, {"value", s.value}});
        return success(json::object{{"list", std::move(list)}, {"status", "1"}});
    });
    route("appPush/saveAppPushUser", Login::required, [](Profiles& p, const Request& r, const std::string& who) {
        // This flips the switch instead of setting it, so sending the same request twice restores
        // the old value. The "all" row is refused just like an unknown type.
        if (!p.togglePush(who, r.textParam("type"))) return failure("10001", "unknown push type");
        return success();
    });
    route("common/getInvitationImgs", Login::none, [](Profiles&, const Request& r, const std::string&) {
        const auto poster = [&](const char* name) { return Pictures::address(r.origin(), "poster", name); };
        return success(json::object{{"online_img_cn", poster("online_cn")},
                                    {"online_img_en", poster("online_en")},
                                    {"local_img_cn", poster("local_cn")},
                                    {"local_img_en", poster("local_en")}});
    });
    route("common/aboutUS", Login::none, [](Profiles&, const Request& r, const std::string&) {
        return success(json::array{
            json::object{{"title", r.inLanguage("Website", "官方网站")}, {"content", "https://www.trovane.example"}},
            json::object{{"title", r.inLanguage("Support e-mail", "客服邮箱")}, {"content", "support@trovane.example"}},
            json::object{{"title", r.inLanguage("Community", "社区")}, {"content", "https://t.me/trovane"}}});
    });
    route("message/user_message", Login::required, [](Profiles& p, const Request& r, const std::string& who) {
        json::array types;
        for (const auto& t : Profiles::messageTypes())
            types.push_back(json::object{{"tid", t.tid}, {"title", r.inLanguage(t.title)}});
        json::array list;
        // A missing or unusable page means the first one, and a missing size means 100, enough to
        // show the seeded mail at once.
        for (const auto& m : p.messages(who, r.textParam("messageType"), positive(r.textParam("page"), 1),
                                        positive(r.textParam("pageSize"), 100)))
            list.push_back(messageJson(m, r));
        return success(json::object{{"typeList", std::move(types)}, {"userMessageList", std::move(list)}});
    });
    route("message/message_update_status", Login::required, [](Profiles& p, const Request& r, const std::string& who) {
        const auto ids = commaParts(r.textParam("id"));
        // Only a list without a single id is refused. Ids that match no message are passed over,
        // and the reply is still a success.
        if (ids.empty()) return failure("10001", "id is empty");
        p.markRead(who, ids);
        return success();
    });
    route("message/get_no_read_message_count", Login::required,
          [](Profiles& p, const Request&, const std::string& who) {
              // The count is sent as text, like the other numbers in these replies.
              return success(json::object{{"noReadMsgCount", std::to_string(p.unreadCount(who))}});
          });
    route("notice/notice_info_list", Login::none, [](Profiles& p, const Request& r, const std::string&) {
        json::array list;
        // The size parameter is spelled "pagesize" here but "pageSize" for messages. With the
        // default of 10 the thirty notices fill three pages, and page 4 is an empty list, not an
        // error.
        for (const auto& n : p.notices(positive(r.textParam("page"), 1), positive(r.textParam("pagesize"), 10)))
            list.push_back(json::object{{"id", n.id},
                                        {"title", r.inLanguage(n.title)},
                                        {"timeLong", n.timeLong},
                                        {"lang", r.inLanguage("en_US", "zh_CN")}});
        return success(json::object{{"noticeInfoList", std::move(list)}});
    });
    route("cms/list", Login::none, [](Profiles& p, const Request& r, const std::string&) {
        json::array categories;
        // Categories without articles are listed too, with an empty article array. The file name
        // sent with each article is what the help page later expects as its "id".
        for (const auto& c : p.helpCategories()) {
            json::array articles;
            for (const auto& a : c.articles)
                articles.push_back(
                    json::object{{"ID", a.id}, {"fileName", a.fileName}, {"title", r.inLanguage(a.title)}});
            categories.push_back(json::object{
                {"id", c.id}, {"articleTypeName", r.inLanguage(c.name)}, {"cmsArticleList", std::move(articles)}});
        }
        return success(std::move(categories));
    });

    // The plain GETs the announcement and help pages send, outside the signature.
    const auto declared = [](const Request& r, Keelbase::ApiHost host) {
        // Only the parameter names are collected, not their values; parameters that are not a JSON
        // object count as none sent.
        std::vector<Keelbase::ApiSentParam> sent;
        if (r.params.is_object())
            for (const auto& [key, value] : r.params.as_object()) sent.push_back({std::string(key)});
        // An empty result lets the request through; otherwise it holds the reason, which the
        // callers put into their 400 reply.
        return Keelbase::ApiTable::refusal({host}, r.method, r.path, sent);
    };
    // Registered directly on the server, so no login rule or account lookup applies, and the
    // declaration check has to be called by the handler itself.
    server.registerEndpoint("notice/detail", [weak, declared](const Request& r) {
        if (auto why = declared(r, Keelbase::ApiHost::App)) return failure("400", "request not declared: " + *why, 400);
        auto held = weak.lock();
        // A model that is already gone is answered like an unknown id. The notice is a copy, so
        // the text referred to below lives until the reply is built.
        auto n = held ? held->notice(r.textParam("id")) : std::nullopt;
        if (!n) return failure("10001", "no such notice");
        // A plain GET carries its language as "lan", not as the header.
        const std::string& html = r.textParam("lan") == "zh_CN" ? n->html.zh : n->html.en;
        // A "dayType" of "1" asks for the dark version, derived from the same stored page; other
        // values get the page as it is.
        return success(json::object{{"html", r.textParam("dayType") == "1" ? nightDocument(html) : html}});
    });
    server.registerEndpoint("common/kv", [declared](const Request& r) {
        if (auto why = declared(r, Keelbase::ApiHost::App)) return failure("400", "request not declared: " + *why, 400);
        if (r.textParam("key") != "h5_url") return failure("10001", "no such key");
        // Building on the request's own origin keeps the client on the host and port it already
        // reached. The article page registered below sits under this address.
        return success(json::object{{"h5_url", r.origin() + "/web/help"}});
    });
    std::weak_ptr<WebPages> weakPages = pages;
    server.registerEndpoint("/web/help/noticeDetail", [weak, weakPages, declared](const Request& r) {
        if (auto why = declared(r, Keelbase::ApiHost::Web)) {
            // Recording the refusal needs the pages object to be alive; the 400 page is sent
            // either way.
            if (auto held = weakPages.lock())
                held->refused({r.header("host"), r.path, r.query, WebPages::cookiesOf(r.header("cookie"))}, *why);
            const auto title = r.inLanguage("Not declared", "未声明的请求");
            Reply refused =
                htmlReply(title, "<h1>" + title + "</h1><p>" + htmlEscaped(*why) + "</p>", {}, pageLanguage(r));
            // The status is set afterwards because the page builder is not given one.
            refused.status = 400;
            return refused;
        }
        auto held = weak.lock();
        // The locked pointer stays in scope through the loops, since the article handed to the
        // page builder is a reference into the model. An unknown id, or a model already gone,
        // falls through to the "Not found" page.
        if (held)
            for (const auto& c : held->helpCategories())
                for (const auto& a : c.articles)
                    if (a.fileName == r.textParam("id")) return articlePage(r, a);
        const auto title = r.inLanguage("Not found", "未找到");
        return htmlReply(title, "<h1>" + title + "</h1>", {}, pageLanguage(r));
    });
}

}  // namespace ExchangeSim
