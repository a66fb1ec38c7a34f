#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "libs/rx/Error.hpp"
#include "tradehall/network/CustomNetworkError.hpp"

namespace Tradehall {

// Every way a request of the network layer fails, as one value: streams
// carry it inside rx::Error, direct requests hand it to their failure
// callback. The transport's own error is turned into one where it arrives.
struct [[nodiscard]] NetError {
    enum class Kind {
        Transport,       // no network, timeout, refused, cancelled; for a direct request also a refused HTTP status
        RequestMapping,  // the request could not be built; nothing was sent
        JSONDecoding,    // the reply body is not JSON
        Server,          // the server's failure code (or the HTTP status) with its message
        Mapping,         // a reply mapping's own failure, in `custom`
    };
    // The domain of a stream's server failure.
    static constexpr const char* kServerDomain = "CustomNetworkError";

    Kind kind = Kind::Transport;
    // kServerDomain for a stream's server failure, "1" for a direct request's.
    std::string domain;
    // The transport's code, or the server's (or the HTTP status for a refused list).
    std::int64_t code = 0;
    std::string message;
    std::optional<int> statusCode;  // the HTTP status, when a reply came
    std::string failingURL;
    std::optional<CustomNetworkError> custom;

    static NetError server(std::int64_t code, std::string message);
    static NetError mapping(CustomNetworkError error);
    static NetError layer(Kind kind, std::int64_t code, std::string message, std::string failingURL);

    bool operator==(const NetError&) const = default;
};

// The failure as it travels in a stream.
rx::Error makeError(NetError error);
rx::Error makeError(CustomNetworkError error);

// The request's failure an error carries; null when it carries another.
const NetError* netError(const rx::Error& error);
// The failure values the screens read by kind: the mapping's failure (a reply
// that fills no record), the server's failure (an envelope code other than
// "0"), or a failure of the request layer itself (transport, status, body).
const CustomNetworkError* customError(const rx::Error& error);
const NetError* serverError(const rx::Error& error);
const NetError* requestLayerError(const rx::Error& error);

}  // namespace Tradehall
