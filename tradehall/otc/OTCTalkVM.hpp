#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The chat's three requests, each signed and posted with a 10-s timeout. A
// reply whose envelope passes reaches `done` once; a failure reaches
// `failed` when one is given (the network layer shows its own messages).
// The two history requests replace what the chat shows, so only the latest
// one's reply counts: an earlier history landing late would drop newer rows.
class OTCTalkVM {
public:
    using Done = std::function<void(const platform::Value& reply)>;
    using Failed = std::function<void()>;
    static constexpr double kTimeout = 10;

    // What the chat stream's upgrade carries: the login goes only where
    // nobody else can read it, over TLS or to this machine.
    static std::vector<std::pair<std::string, std::string>> streamUpgradeHeaders(const std::string& url);

    void detailsProblem(platform::Value::Object params, Done done);
    void chatMessage(platform::Value::Object params, Done done);
    void replyCreate(platform::Value::Object params, Done done, Failed failed);

private:
    // `done` only while its request is the latest history request.
    Done latest(Done done);
    Keelbase::LatestRequest history_;
};

}  // namespace Tradehall
