/*
 * Serves the red packets over three kinds of entrance: JSON routes for the app, an HTML page where
 * a logged-in person opens a packet, and a control path that drives claims, expiry and the payment
 * mode directly. All of them work on one RedPackets model, which checks the rules and moves the
 * money, while the code here reads text parameters and writes the answers as text. A packet passes
 * from create_new through payment to claims, and the record routes report on it afterwards.
 * Handlers hold the model weakly and lock it for each request.
 */
#include "exchange-sim/redpacket/RedPacketEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>
#include <set>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/WebHtml.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

using Decimal = Keelbase::Decimal;

// Amounts as the exchange's servers write them: eight decimals.
std::string packetText(const Decimal& value) {
    // Rounding goes down, so an amount is not shown larger than it is: 1.234567899 is written as
    // 1.23456789. A whole number has no point in its text and gets the zeros added, so 5 becomes
    // 5.00000000.
    return value.rounded(Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down}).toString().find('.') ==
                   std::string::npos
               ? value.toString() + ".00000000"
               : value.rounded(Keelbase::DecimalRounding{8, Keelbase::RoundingMode::Down}).toString();
}

// The whole text must be a positive number that fits an int; "", "0", "-1" and "2a" give the
// fallback.
int packetPageNumber(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

// Cuts one page out of a complete list, with pages counted from 1. With 45 entries and a size of
// 20, page 3 covers indexes 40 to 44, and page 4 starts at 60 and is empty.
template <typename T>
std::vector<T> packetPage(const std::vector<T>& all, const Request& r) {
    const int size = packetPageNumber(r.textParam("pageSize"), 20);
    const int page = packetPageNumber(r.textParam("pageNum"), 1);
    // Both factors are widened before the multiplication, so large page numbers do not overflow an
    // int. page is at least 1 here, so the subtraction cannot go below zero.
    const auto from = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size);
    if (from >= all.size()) return {};
    const auto to = std::min(all.size(), from + static_cast<std::size_t>(size));
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

// An empty code is how the model reports success, so a default Result becomes a plain success
// reply.
Reply packetRefusal(const RedPackets::Result& result) {
    return result.code.empty() ? success() : failure(result.code, result.msg);
}

// The packet's own page on the exchange's address, which its poster's code holds.
std::string packetShareUrl(const RedPackets& packets, const std::string& sn) {
    // No separator is added, so the pay address has to end with a slash for the link to be right.
    return packets.payAddress() + "web/redpacket?packetSn=" + sn;
}

// The login token a page request carries in its "exchange-token" cookie.
std::string sessionCookie(std::string_view header) {
    // Walks the header one cookie at a time, cutting at each semicolon and dropping leading
    // spaces. From "a=1; exchange-token=abc" the first round skips "a=1" and the second returns
    // "abc". Without such a cookie the result is empty.
    constexpr std::string_view name = "exchange-token=";
    while (!header.empty()) {
        const auto end = header.find(';');
        auto part = header.substr(0, end);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        // The name is compared at the start of the part, so a cookie whose name merely ends in
        // "exchange-token" does not match.
        if (part.starts_with(name)) return std::string(part.substr(name.size()));
        if (end == std::string_view::npos) break;
        header.remove_prefix(end + 1);
    }
    return {};
}

// A claim's refusal in the page's language.
std::string claimRefusalText(const Request& r, const std::string& msg) {
    // The keys are the exact English messages of RedPackets::claim. If a message is reworded
    // there, it has to be reworded here too, or the Chinese page falls back to the general failure
    // text.
    static const std::vector<std::pair<std::string, std::string>> zh{
        {"The packet is not open", "红包已领完或已过期"},
        {"A sender does not claim a packet of their own", "不能领取自己发出的红包"},
        {"Claimed already", "您已领取过该红包"},
        {"Only new users may claim", "该红包仅限新用户领取"},
        {"The share could not be paid", "红包领取失败"}};
    for (const auto& [en, chinese] : zh)
        if (en == msg) return r.inLanguage(en, chinese);
    // A message without an entry keeps its own English text, and the Chinese side gets the general
    // one.
    return r.inLanguage(msg, "红包领取失败");
}

}  // namespace

void RedPacketEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<RedPackets>& packets,
                                 const std::shared_ptr<AccountEndpoints>& accounts,
                                 std::function<Decimal(const std::string&, const std::string&)> balance,
                                 std::function<Decimal(const std::string&, const Decimal&)> inBtc) {
    // The handlers outlive this call inside the server, so they keep weak pointers and leave
    // ownership with the caller.
    std::weak_ptr<RedPackets> weak = packets;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // Finds the account behind a request's token header. No header, or account endpoints that are
    // gone, gives nothing at all, which differs from an unknown token.
    const auto userOf = [weakAccounts](const Request& request) -> std::optional<std::string> {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return std::nullopt;
        auto account = known->accountOfToken(token);
        // A token that opened no session is the demo account's, as for the profile.
        if (!account) account = std::string(AccountEndpoints::kDemoEmail);
        return account;
    };
    using Handler = std::function<Reply(RedPackets&, const Request&, const std::string&)>;
    // Wraps a handler so that it gets a locked model and the user's name. Handler is a
    // std::function here because some handlers capture the balance or the BTC valuation.
    const auto route = [&](const char* path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weak, userOf, handler = std::move(handler)](const Request& request) {
                auto model = weak.lock();
                if (!model) return failure("500", "server stopping", 500);
                // A request with no user reaches the handler with an empty name, which the index
                // route tests for.
                return handler(*model, request, userOf(request).value_or(std::string()));
            },
            needsLogin);
    };

    route("red_packet/index", false, [balance](RedPackets& m, const Request& r, const std::string& user) {
        json::array list;
        for (const auto& rule : m.rules()) {
            // The balance stays an empty text, not a zero, when nobody is logged in or no balance
            // function was given.
            const auto mine = user.empty() || !balance ? std::string() : packetText(balance(user, rule.coin));
            // The limits are passed on as the text kept in the rules, while the two flags become
            // "1" or "0".
            list.push_back(json::object{{"singleAmountMin", rule.singleAmountMin},
                                        {"generalStatus", rule.general ? "1" : "0"},
                                        {"amount", mine},
                                        {"coinSymbol", rule.coin},
                                        {"singleAmountMax", rule.singleAmountMax},
                                        {"singleCountMax", rule.singleCountMax},
                                        {"randomStatus", rule.random ? "1" : "0"},
                                        {"expiredHour", rule.expiredHour}});
        }
        return success(json::object{{"defaultTip", r.inLanguage("Best wishes!", "恭喜发财，大吉大利！")},
                                    {"operationType", std::string(RedPackets::kOperationType)},
                                    {"symbolList", std::move(list)}});
    });

    route("red_packet/create_new", true, [](RedPackets& m, const Request& r, const std::string& user) {
        const auto created = m.create(user, r.textParam("type"), r.textParam("coinSymbol"), r.textParam("amount"),
                                      r.textParam("count"), r.textParam("tip"), r.textParam("onlyNew"));
        // A refusal comes back without a packet, and its reason is in the result. On success the
        // packet is recorded but unpaid, and no money has moved yet.
        if (!created.packet) return packetRefusal(created.result);
        const auto& p = *created.packet;
        // isVersion2 turns to "0" while the older payment is switched on through the control path.
        // Both payment routes are registered in either mode.
        return success(json::object{{"toPayUri", m.payAddress()},
                                    {"appKey", "redpacket-app"},
                                    {"userId", user},
                                    {"assetType", "spot"},
                                    {"orderNum", p.orderNum},
                                    {"coinSymbol", p.coin},
                                    {"background", ""},
                                    {"nickName", p.nickName},
                                    {"shareUrl", packetShareUrl(m, p.packetSn)},
                                    {"isVersion2", m.olderPayment() ? "0" : "1"}});
    });

    // One handler serves both payment paths, so the two cannot drift apart. The model looks for
    // the order under the logged-in user, so an order number of another sender is answered as
    // unknown.
    const Handler pay = [](RedPackets& m, const Request& r, const std::string& user) {
        const auto paid = m.pay(user, r.textParam("orderNum"), r.textParam("smsAuthCode"), r.textParam("googleCode"));
        if (!paid.packet) return packetRefusal(paid.result);
        // packetSn goes out as the outer order id, next to the order number that the request
        // named.
        return success(json::object{{"payAmount", packetText(paid.packet->amount)},
                                    {"outOrderId", paid.packet->packetSn},
                                    {"sign", "signed-by-the-exchange"},
                                    {"orderNum", paid.packet->orderNum},
                                    {"orderStatus", "1"},
                                    {"appkey", "redpacket-app"},
                                    {"returnUrl", ""}});
    };
    route("red_packet/toPay", true, pay);
    route("toPay", true, pay);

    // The totals are worth what their coins are worth now.
    const auto packetInBtc = [inBtc](const std::string& coin, const Decimal& amount) {
        // Without a valuation function each amount counts as zero, so the totals read 0.00000000
        // and the routes still answer.
        return inBtc ? inBtc(coin, amount) : Decimal();
    };
    route("red_packet/grant_record", true, [packetInBtc](RedPackets& m, const Request&, const std::string& user) {
        Decimal all;
        // People, not claims: one person who claimed two packets is one.
        std::set<std::string> people, newPeople;
        // sentBy leaves out unpaid orders, so they count neither in the totals nor in the number
        // of packets.
        const auto sent = m.sentBy(user);
        for (const auto& p : sent) {
            all = all.add(packetInBtc(p.coin, p.amount));
            for (const auto& c : p.claims) {
                people.insert(c.account);
                // A person is new if at least one of their claims was marked new, even when a
                // later one was not.
                if (c.isNew) newPeople.insert(c.account);
            }
        }
        // The list is newest first, so the nickname is the one recorded with the latest packet,
        // and empty when nothing was sent.
        return success(json::object{{"newCount", std::to_string(newPeople.size())},
                                    {"allAmount", packetText(all)},
                                    {"nickName", sent.empty() ? std::string() : sent.front().nickName},
                                    {"rateSymbol", "BTC"},
                                    {"allCount", std::to_string(sent.size())},
                                    {"getCount", std::to_string(people.size())}});
    });

    route("red_packet/grant_record_list", true, [](RedPackets& m, const Request& r, const std::string& user) {
        json::array list;
        // stime is in seconds, whereas the ctime of a claim is in milliseconds; clients of both
        // lists must not mix the units.
        for (const auto& p : packetPage(m.sentBy(user), r))
            list.push_back(json::object{{"amount", packetText(p.amount)},
                                        {"redPacketGetCount", std::to_string(p.claims.size())},
                                        {"coinSymbol", p.coin},
                                        {"redPacketAllCount", std::to_string(p.count)},
                                        {"stime", std::to_string(p.stime)},
                                        {"packetSn", p.packetSn},
                                        {"type", p.type},
                                        {"status", p.status}});
        return success(json::object{{"redPacketList", std::move(list)}});
    });

    route("red_packet/grant_record_info", true, [](RedPackets& m, const Request& r, const std::string& user) {
        const auto p = m.packet(r.textParam("packetSn"));
        // An order that was never paid is answered just like an unknown packet number.
        if (!p || !p->paid) return failure(std::string(RedPackets::kUnknownOrderCode), "No such red packet");
        json::array claims;
        Decimal mine;
        for (const auto& c : p->claims) {
            // An account can claim a packet once, so at most one claim matches. For a reader
            // without a claim, the sender included, myAmount stays zero.
            if (c.account == user) mine = c.amount;
            claims.push_back(json::object{{"amount", packetText(c.amount)},
                                          {"coinSymbol", p->coin},
                                          {"nickName", c.nickName},
                                          {"ctime", std::to_string(c.ctime)},
                                          {"isNew", c.isNew ? "1" : "0"},
                                          {"isLucky", c.isLucky ? "1" : "0"}});
        }
        // amount is the whole packet and getAmount the part claimed so far; the two are equal once
        // the last share is gone.
        return success(json::object{{"amount", packetText(p->amount)},
                                    {"myAmount", packetText(mine)},
                                    {"QRCode", ""},
                                    {"nickName", p->nickName},
                                    {"count", std::to_string(p->count)},
                                    {"tip", p->tip},
                                    {"url", packetShareUrl(m, p->packetSn)},
                                    {"status", p->status},
                                    {"coinSymbol", p->coin},
                                    {"background", ""},
                                    {"getAmount", packetText(p->claimed())},
                                    {"getCount", std::to_string(p->claims.size())},
                                    {"mapList", std::move(claims)}});
    });

    route("red_packet/receive_record", true, [packetInBtc](RedPackets& m, const Request&, const std::string& user) {
        Decimal all;
        const auto got = m.receivedBy(user);
        // A claim holds no coin of its own, so its value is worked out with the coin of the packet
        // it is paired with.
        for (const auto& [p, c] : got) all = all.add(packetInBtc(p.coin, c.amount));
        return success(json::object{{"allAmount", packetText(all)},
                                    {"nickName", ""},
                                    {"rateSymbol", "BTC"},
                                    {"count", std::to_string(got.size())}});
    });

    route("red_packet/receive_record_list", true, [](RedPackets& m, const Request& r, const std::string& user) {
        json::array list;
        // The nickname is that of the packet's sender, not of the receiver who asks.
        for (const auto& [p, c] : packetPage(m.receivedBy(user), r))
            list.push_back(json::object{{"amount", packetText(c.amount)},
                                        {"coinSymbol", p.coin},
                                        {"ctime", std::to_string(c.ctime)},
                                        {"packetSn", p.packetSn},
                                        {"nickName", p.nickName}});
        return success(json::object{{"mapList", std::move(list)}});
    });

    // The packet's page: who sent it, its wish and what is left; the person
    // logged in opens it there ("open=1") and is paid a share.
    server.registerEndpoint("/web/redpacket", [weak, weakAccounts](const Request& r) {
        if (auto why = webPageRefusal(r)) return failure("400", *why, 400);
        auto held = weak.lock();
        const auto title = r.inLanguage("Red packet", "红包");
        const auto sn = r.textParam("packetSn");
        // This is a copy of the packet, and it is empty when the model is gone. The check below
        // therefore also guarantees that held can be used in the rest of the handler.
        const auto packet = held ? held->packet(sn) : std::nullopt;
        // Status "0" is a packet not yet paid, and the page treats it as one that does not exist.
        if (!packet || packet->status == "0")
            return htmlReply(title, "<h1>" + title + "</h1><p class=\"lead\">" +
                                        r.inLanguage("This red packet does not exist.", "该红包不存在。") + "</p>",
                             {}, pageLanguage(r));
        // The page takes its token from the cookie, not from the header. An unknown token leaves
        // the account empty here and does not turn into the demo account, so the page asks for a
        // login.
        std::optional<std::string> account;
        if (auto known = weakAccounts.lock()) {
            const auto token = sessionCookie(r.header("cookie"));
            if (!token.empty()) account = known->accountOfToken(token);
        }
        std::string outcome;
        // A request with "open=1" but no account claims nothing and goes on to show the packet.
        // Loading the same link again after a claim leads to the refusal for a second claim.
        if (r.textParam("open") == "1" && account) {
            const auto claimed = held->claim(sn, *account);
            if (claimed.code.empty()) {
                const auto mine = held->packet(sn)->claims.back().amount;
                outcome = "<p id=\"outcome\" class=\"lead\">" + r.inLanguage("You received ", "您领取了 ") +
                          htmlEscaped(mine.toString() + " " + packet->coin) + "</p>";
            } else {
                outcome = "<p id=\"outcome\" class=\"lead\">" + htmlEscaped(claimRefusalText(r, claimed.msg)) + "</p>";
            }
        }
        // The packet is read again because the claim above may have changed it; the first copy
        // would still show the old number of shares and the old status.
        const auto now = held->packet(sn).value_or(*packet);
        // A packet of 5 with 2 claims has 3 left, shown as "3 of 5 shares left".
        const auto left = now.count - static_cast<int>(now.claims.size());
        std::string state;
        if (now.status == "1")
            state = r.inLanguage(std::to_string(left) + " of " + std::to_string(now.count) + " shares left",
                                 "剩余 " + std::to_string(left) + "/" + std::to_string(now.count) + " 份");
        else
            state = now.status == "2" ? r.inLanguage("Every share has been claimed", "红包已领完")
                                      : r.inLanguage("This red packet has expired", "红包已过期");
        std::string action;
        // The link is offered while shares remain and nothing was tried in this request; after a
        // claim, paid or refused, the outcome takes its place.
        if (now.status == "1" && outcome.empty()) {
            action = account ? "<ul class=\"rows\"><li><a href=\"/web/redpacket?packetSn=" + htmlEscaped(sn) +
                                   "&open=1\">" + r.inLanguage("Open the red packet", "拆红包") + "</a></li></ul>"
                             : "<p>" + r.inLanguage("Log in to open this red packet.", "登录后领取该红包。") + "</p>";
        }
        // The nickname and the wish are text from people, so they are escaped here. outcome and
        // action are finished HTML whose variable parts were escaped above, and escaping them
        // again would show their tags.
        const std::string body = "<h1>" + title + "</h1><p class=\"lead\">" +
                                 htmlEscaped(r.inLanguage("From ", "来自 ") + now.nickName) + "</p><p>" +
                                 htmlEscaped(now.tip) + "</p><p>" + state + "</p>" + outcome + action;
        return htmlReply(title, body, {}, pageLanguage(r));
    });

    // Lets a test drive the model without a session: the account and its newness come from the
    // request itself.
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto held = weak.lock();
        if (!held || !r.params.is_object()) return failure("400", "bad request", 400);
        const std::string action = r.textParam("action");
        if (action == "claim")
            return packetRefusal(
                held->claim(r.textParam("packetSn"), r.textParam("account"), r.textParam("isNew") == "1"));
        // Expiry happens through this action; the expiredHour shown by the index route is
        // information for the client.
        if (action == "expire") return packetRefusal(held->expire(r.textParam("packetSn")));
        if (action == "olderPayment") {
            // Any value of "on" other than "1" switches the older payment off.
            held->setOlderPayment(r.textParam("on") == "1");
            return success();
        }
        return failure("400", "unknown action", 400);
    });
}

}  // namespace ExchangeSim
