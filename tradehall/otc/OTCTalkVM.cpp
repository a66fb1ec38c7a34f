/*
 * Posts the chat's signed requests through one helper and decides which replies still count. Both
 * history fetches wrap their callback in the same guard, so starting either one retires the
 * other's pending callback, not just its own earlier one. A sent reply goes round that guard and
 * has a failure callback too. The stream's upgrade headers are worked out apart from this, from
 * the address and the current request headers.
 */
#include "tradehall/otc/OTCTalkVM.hpp"

#include <optional>

#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetManager.hpp"

namespace Tradehall {

namespace {

void talkRequest(const std::string& url, platform::Value::Object params, bool showLoading, OTCTalkVM::Done done,
                 OTCTalkVM::Failed failed) {
    NetManager::sharedInstance()->request(
        url, std::nullopt, signRequestParams(std::move(params)), HTTPMethod::POST, showLoading, OTCTalkVM::kTimeout,
        [done = std::move(done)](const platform::Value& reply) {
            // Callers get an object or nothing: a reply of another JSON type calls neither `done`
            // nor `failed`.
            if (reply.isObject() && done) done(reply);
        },
        [failed = std::move(failed)](NetRequestResultState, const std::optional<NetError>&) {
            if (failed) failed();
        });
}

}  // namespace

OTCTalkVM::Done OTCTalkVM::latest(Done done) {
    // An empty callback stays empty, so the null test in talkRequest still holds; the guard is
    // then not renewed.
    return done ? Done(history_.guard(std::move(done))) : Done();
}

std::vector<std::pair<std::string, std::string>> OTCTalkVM::streamUpgradeHeaders(const std::string& url) {
    const auto parsed = platform::URL::parse(url);
    if (!parsed || !parsed->hasHost()) return {};
    const auto host = parsed->encodedHost();
    // The parser gives an IPv6 address without its brackets.
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
    const bool private_ = parsed->scheme() == "wss" || (parsed->scheme() == "ws" && loopback);
    if (!private_) return {};
    const auto headers = NetManager::sharedInstance()->getHeaderParams();
    const auto it = headers.find("exchange-token");
    if (it == headers.end() || it->second.empty()) return {};
    return {{"exchange-token", it->second}};
}

void OTCTalkVM::detailsProblem(platform::Value::Object params, Done done) {
    talkRequest(EXNetworkDoctor::shared()->appApihost + "question/details_problem", std::move(params), false,
                latest(std::move(done)), {});
}

void OTCTalkVM::chatMessage(platform::Value::Object params, Done done) {
    talkRequest(EXNetworkDoctor::shared()->otcApi + "chatMsg/message", std::move(params), true, latest(std::move(done)),
                {});
}

void OTCTalkVM::replyCreate(platform::Value::Object params, Done done, Failed failed) {
    talkRequest(EXNetworkDoctor::shared()->appApihost + "question/reply_create", std::move(params), true,
                std::move(done), std::move(failed));
}

}  // namespace Tradehall
