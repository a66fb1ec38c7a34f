/*
 * Connects the OTC chat to the server: a WebSocket stream for live messages, HTTP endpoints for
 * history and problem reports, and a control path that speaks or answers from outside. Each route
 * works out who is calling, hands the work to OtcChat, which decides whether it is allowed, and
 * turns the outcome into JSON. Messages accepted from the stream or the control path then go
 * through ChatSessions to the open connections of both parties. The handlers hold the chat, orders
 * and accounts weakly and check on each call that they still exist, while the session table is
 * shared between the stream, the control path and the returned drop function.
 */
#include "exchange-sim/otc/OtcTalkEndpoints.hpp"

#include <boost/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <set>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// URL-safe Base64 without padding; none for any other character.
std::optional<std::string> fromUrlBase64(std::string_view text) {
    std::string out;
    // The low count bits of this buffer are not yet written out. For "MQ", M is 12 and Q is 16,
    // giving 784 with 12 bits; shifting right by 4 yields 49, the character "1", and 4 bits
    // remain.
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '-')
            v = 62;
        else if (c == '_')
            v = 63;
        if (v < 0) return std::nullopt;
        // Bits already written are not cleared: they move up and fall off the unsigned value, and
        // the 0xFF mask below hides them.
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    // Fewer than eight leftover bits are dropped, so empty text and a single valid character both
    // give an empty string, not none. Callers that need a value must test for empty.
    return out;
}

// The caller's uid from the stream's address: "<me>.<other>" after the stream path.
std::optional<std::string> streamCaller(const std::string& target) {
    // Without a "?" find gives npos, and substr then keeps the whole target.
    auto path = std::string_view(target).substr(0, target.find('?'));
    const auto at = path.find(OtcTalkEndpoints::kStreamPath);
    if (at == std::string_view::npos) return std::nullopt;
    path.remove_prefix(at + OtcTalkEndpoints::kStreamPath.size());
    const auto dot = path.find('.');
    // Exactly one dot is accepted. The URL-safe alphabet has no dot, so it cannot be part of
    // either encoded uid.
    if (dot == std::string_view::npos || path.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
    auto me = fromUrlBase64(path.substr(0, dot));
    // The other party's half must decode, but its value is not used and may be empty; only the
    // caller's half must be non-empty.
    if (!me || me->empty() || !fromUrlBase64(path.substr(dot + 1))) return std::nullopt;
    return me;
}

// The time is written as a decimal string, as ctime is in the HTTP answers.
std::string frameOf(const OtcChat::Message& m) {
    return json::serialize(json::object{{"type", "message"},
                                        {"chatId", m.chatId},
                                        {"message", json::object{{"from", m.fromId},
                                                                 {"to", m.toId},
                                                                 {"content", m.content},
                                                                 {"time", std::to_string(m.ctime)},
                                                                 {"orderId", m.orderId}}}});
}

// The chat connections of each uid.
struct ChatSessions {
    // Guards both maps, which must change together: byUid finds the connections to send to, uidOf
    // leads from a connection back to its user.
    std::mutex mutex;
    std::map<std::string, std::map<std::uint64_t, WsSessionPtr>> byUid;
    std::map<std::uint64_t, std::string> uidOf;

    void open(const std::string& uid, const WsSessionPtr& s) {
        std::lock_guard lock(mutex);
        byUid[uid][s->id()] = s;
        uidOf[s->id()] = uid;
    }
    void close(const WsSessionPtr& s) {
        std::lock_guard lock(mutex);
        const auto it = uidOf.find(s->id());
        // A session refused in onOpen was never entered, and one dropped by dropAll is already
        // gone, so an unknown session is normal here.
        if (it == uidOf.end()) return;
        byUid[it->second].erase(s->id());
        uidOf.erase(it);
    }
    std::string uid(const WsSessionPtr& s) {
        std::lock_guard lock(mutex);
        const auto it = uidOf.find(s->id());
        return it == uidOf.end() ? std::string() : it->second;
    }
    // Sessions are copied under the lock and written to after it is released, so a slow send does
    // not hold up the table, and a close handler run from within a send could still take the
    // mutex.
    void send(const OtcChat::Message& m) {
        const auto frame = frameOf(m);
        std::vector<WsSessionPtr> to;
        {
            std::lock_guard lock(mutex);
            for (const auto& uid : {m.fromId, m.toId})
                for (const auto& [id, s] : byUid[uid]) to.push_back(s);
        }
        for (const auto& s : to) s->sendText(frame);
    }
    void dropAll() {
        std::vector<WsSessionPtr> all;
        {
            std::lock_guard lock(mutex);
            for (const auto& [uid, sessions] : byUid)
                for (const auto& [id, s] : sessions) all.push_back(s);
            // The table is emptied before any connection is dropped, so the close events that
            // follow find nothing to remove.
            byUid.clear();
            uidOf.clear();
        }
        for (const auto& s : all) s->drop();
    }
};

// An acknowledgement entry takes its text from the request's language each time it is listed;
// other entries show their stored content.
json::object entryJson(const OtcChat::Entry& e, const Request& r) {
    return {{"id", e.id},
            {"rqId", e.rqId},
            {"replayContent", e.acknowledgement ? r.inLanguage(OtcChat::acknowledgement()) : e.replayContent},
            {"contentType", e.contentType},
            {"userType", e.userType},
            {"ctime", std::to_string(e.ctime)}};
}

}  // namespace

OtcTalkEndpoints::Installed OtcTalkEndpoints::install(Server& server, ApiEndpoints& api,
                                                      const std::shared_ptr<OtcOrders>& orders,
                                                      const std::shared_ptr<AccountEndpoints>& accounts) {
    // The callbacks live inside the chat, so a weak pointer keeps the chat from prolonging the
    // life of the orders. Once those are gone, lookups find no parties and no report.
    std::weak_ptr<OtcOrders> weakOrders = orders;
    auto chat = std::make_shared<OtcChat>(
        [weakOrders](const std::string& orderId) -> std::optional<std::pair<std::string, std::string>> {
            auto held = weakOrders.lock();
            return held ? held->parties(orderId) : std::nullopt;
        },
        [weakOrders](const std::string& rqId) -> std::optional<OtcChat::Report> {
            auto held = weakOrders.lock();
            const auto problem = held ? held->problem(rqId) : std::nullopt;
            if (!problem) return std::nullopt;
            return OtcChat::Report{problem->owner, problem->rqDescribe, problem->image};
        },
        [weakOrders] {
            // Messages take the orders' clock so that both share one time; clockMillis stands in
            // when the orders are gone.
            if (auto held = weakOrders.lock()) return held->now();
            return clockMillis();
        });
    auto sessions = std::make_shared<ChatSessions>();
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // Every failure, whether a missing token, an unknown one or accounts already gone, gives an
    // empty uid, so callers must treat empty as not logged in.
    const auto uidOfToken = [weakAccounts](const std::string& token) -> std::string {
        auto known = weakAccounts.lock();
        if (!known || token.empty()) return {};
        const auto account = known->accountOfToken(token);
        return account ? known->sharedModel()->uidOf(*account) : std::string();
    };
    // Handlers do not own the chat; the returned Installed does. When its last owner lets go, HTTP
    // calls answer 500 and stream frames are ignored.
    std::weak_ptr<OtcChat> weakChat = chat;

    WsHandler stream;
    // Only the session of the address's first uid may open it.
    stream.onOpen = [sessions, uidOfToken](const WsSessionPtr& s) {
        const auto caller = streamCaller(s->target());
        const auto uid = uidOfToken(s->header("exchange-token"));
        // The empty test comes with the comparison so a failed login never counts as a uid. A
        // refused session is not entered in the table, so any text from it is ignored.
        if (!caller || uid.empty() || *caller != uid) return s->close(1008, "login required");
        sessions->open(uid, s);
    };
    stream.onText = [sessions, weakChat](const WsSessionPtr& s, const std::string& text) {
        auto held = weakChat.lock();
        // The speaker is the uid fixed at opening; a "from" in the frame is never read.
        const auto uid = sessions->uid(s);
        if (!held || uid.empty()) return;
        boost::system::error_code ec;
        // With the error code overload, malformed JSON leads to an ignored frame instead of an
        // exception.
        const auto value = json::parse(text, ec);
        const auto* frame = ec ? nullptr : value.if_object();
        const auto* message = frame && frame->contains("message") ? frame->at("message").if_object() : nullptr;
        if (!message) return;
        // A missing field and one that is not a string both read as empty, leaving the chat to
        // judge them.
        const auto textOf = [message](const char* key) {
            const auto* v = message->if_contains(key);
            return v && v->is_string() ? std::string(v->as_string()) : std::string();
        };
        const auto said = held->say(uid, textOf("orderId"), textOf("content"));
        // The sender's own connections get the message too, which is how they learn its chatId and
        // time. A refused message gets no answer on the stream.
        if (said.code.empty()) sessions->send(said.message);
    };
    stream.onClose = [sessions](const WsSessionPtr& s, int, const std::string&) { sessions->close(s); };
    server.registerWebSocket(std::string(kStreamPath), stream);

    const auto callerOf = [weakAccounts, uidOfToken](const Request& r) {
        return uidOfToken(r.header("exchange-token"));
    };
    api.add(
        server, "chatMsg/message",
        [weakChat, callerOf](const Request& r) {
            auto held = weakChat.lock();
            if (!held) return failure("500", "server stopping", 500);
            const auto uid = callerOf(r);
            // The caller speaks for no one else.
            if (r.textParam("fromId") != uid) return failure(std::string(OtcChat::kNotPartyCode), "fromId is not you");
            // None means the caller may not read the order, whereas an order without messages
            // yields an empty array.
            const auto history = held->history(uid, r.textParam("orderId"));
            if (!history) return failure(std::string(OtcChat::kNotPartyCode), "not a party of this order");
            json::array out;
            for (const auto& m : *history)
                out.push_back(json::object{{"fromId", m.fromId},
                                           {"toId", m.toId},
                                           {"content", m.content},
                                           {"ctime", std::to_string(m.ctime)},
                                           {"orderId", m.orderId},
                                           {"chatId", m.chatId}});
            return success(std::move(out));
        },
        true);
    api.add(
        server, "question/details_problem",
        [weakChat, callerOf](const Request& r) {
            auto held = weakChat.lock();
            if (!held) return failure("500", "server stopping", 500);
            // The caller's uid goes along with the report id, so the chat can refuse a report of
            // someone else.
            const auto entries = held->entries(callerOf(r), r.textParam("id"));
            if (!entries) return failure(std::string(OtcChat::kNotPartyCode), "not your report");
            json::array list;
            for (const auto& e : *entries) list.push_back(entryJson(e, r));
            return success(json::object{{"id", r.textParam("id")}, {"rqReplyList", std::move(list)}});
        },
        true);
    api.add(
        server, "question/reply_create",
        [weakChat, callerOf](const Request& r) {
            auto held = weakChat.lock();
            if (!held) return failure("500", "server stopping", 500);
            const auto said = held->reply(callerOf(r), r.textParam("rqId"), r.textParam("rqReplyContent"),
                                          r.textParam("contentType"));
            return said.code.empty() ? success() : failure(said.code, said.msg);
        },
        true);

    server.registerEndpoint(std::string(kControlPath), [weakChat, weakAccounts, sessions](const Request& r) {
        auto held = weakChat.lock();
        auto known = weakAccounts.lock();
        if (!held || !known || !r.params.is_object()) return failure("400", "bad request", 400);
        const auto action = r.textParam("action");
        if (action == "say") {
            // The speaker is named by account here, not by token. The message then takes the same
            // say and send path as one from the stream, so connected parties see no difference.
            const auto uid = known->model().uidOf(r.textParam("account"));
            const auto said = held->say(uid, r.textParam("sequence"), r.textParam("content"));
            if (!said.code.empty()) return failure(said.code, said.msg);
            sessions->send(said.message);
            return success(json::object{{"chatId", said.message.chatId}});
        }
        if (action == "serviceReply")
            return held->serviceReply(r.textParam("id"), r.textParam("content"))
                       ? success()
                       : failure("400", "unknown report", 400);
        return failure("400", "unknown action", 400);
    });
    // The drop function shares ownership of the session table, so it stays usable however long the
    // caller keeps it.
    return {chat, [sessions] { sessions->dropAll(); }};
}

}  // namespace ExchangeSim
