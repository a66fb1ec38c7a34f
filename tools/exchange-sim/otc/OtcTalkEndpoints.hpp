#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "exchange-sim/otc/OtcChat.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class OtcOrders;
class Server;

// The order chat and the problem reports' conversations.
// The chat stream: "/otc-chat/chatServer/" + the URL-safe Base64 (no padding)
// of the caller's uid, ".", and of the other party's; the upgrade carries the
// caller's "exchange-token", which must be that first uid's session. Each
// text frame {"type": "message", "chatId", "message": {"content", "orderId",
// ...}} is said by the connection's user to the order's other party (the
// server sets "from", "to", "time" and "chatId", and refuses a non-party),
// and goes to every chat connection of both parties.
// HTTP, all with a login:
//   OTC host "chatMsg/message" {fromId, toId, orderId, uaTime}: the order's messages
//     [{fromId, toId, content, ctime, orderId, chatId}] for a party of it
//   API host "question/details_problem" {id}: {rqReplyList: [{id, rqId, replayContent,
//     contentType, userType, ctime}]} for the report's owner
//   API host "question/reply_create" {rqId, rqReplyContent, contentType}
// The control path: {"action": "say", "account", "sequence", "content"} speaks for a
// party; {"action": "serviceReply", "id", "content"} answers a report.
struct OtcTalkEndpoints {
    static constexpr std::string_view kStreamPath = "/otc-chat/chatServer/";
    static constexpr std::string_view kControlPath = "/__control/otc-chat";

    struct Installed {
        std::shared_ptr<OtcChat> chat;
        // Ends every chat connection without a close frame.
        std::function<void()> dropConnections;
    };
    static Installed install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcOrders>& orders,
                             const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
