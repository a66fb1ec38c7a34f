#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "keelbase/net/ApiRequest.hpp"
#include "keelbase/net/RequestError.hpp"
#include "libs/rx/Single.hpp"

namespace platform {
class HTTPClient;
}

namespace Keelbase {

// The request path both stacks send through: one HTTP client, one answer per
// request, and log lines that never hold a secret.
class RequestCore {
public:
    // What a stack hands the core to send: the request, and what it does once
    // that request has ended (a loading indicator hidden, a timing taken).
    struct Prepared {
        ApiRequest request;
        std::function<void()> ended;
    };
    // Called when the result is subscribed: the request, or the failure that
    // stops it before anything is sent.
    using Prepare = std::function<std::variant<Prepared, RequestError>()>;

    static std::shared_ptr<RequestCore> create();
    explicit RequestCore(std::shared_ptr<platform::HTTPClient> client) : client_(std::move(client)) {}

    // Cold: `prepare` runs on subscription, so addresses, headers and
    // signature are those of that moment. Exactly one reply or failure is
    // emitted on the main queue, after `ended`; disposal cancels the request
    // and still runs `ended`, once.
    rx::Single<ApiReply> send(Prepare prepare) const;

private:
    std::shared_ptr<platform::HTTPClient> client_;
};

// An address as a log line may show it: scheme, host and path, without the
// user part, the query or the fragment, which can carry tokens and codes.
std::string loggableURL(std::string_view url);

}  // namespace Keelbase
