#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/net/HTTPClient.hpp"
#include "platform/net/NetworkError.hpp"

namespace platform {

// A request or an upgrade as it would go on the wire, with the headers the
// clients add (Host, User-Agent, Content-Length, the upgrade's own).
struct LocalRequest {
    std::string method;
    std::string target;  // path and query, at least "/"
    HTTPHeaders headers;
    std::string body;
};

struct LocalReply {
    int statusCode = 200;
    HTTPHeaders headers;
    std::string body;
};

// What a peer answers a request with: its reply, or the failure the client
// sees on the wire (the connection closed before or after the request was
// handled, a port that refuses).
using LocalAnswer = std::function<void(std::variant<LocalReply, NetworkError>)>;

// The client's end of a stream to a peer in this process. The peer may call
// it on any thread; what it says reaches the socket's owner on the main queue.
class LocalStreamClient {
public:
    virtual ~LocalStreamClient() = default;
    // The upgrade went through.
    virtual void accepted() = 0;
    virtual void frame(std::string bytes, bool text) = 0;
    // The peer's close frame; the client answers it.
    virtual void closed(int code, std::string reason) = 0;
    // Refused, or ended without a close frame.
    virtual void failed(NetworkError error) = 0;
};

// The peer's end of a stream, called on the main thread.
class LocalStream {
public:
    virtual ~LocalStream() = default;
    virtual void frame(std::string bytes, bool text) = 0;
    // The client's close frame (the peer's answer is taken as given).
    virtual void close(int code, std::string reason) = 0;
    // The client went away without a close frame.
    virtual void gone() = 0;
};

// A server inside this process that takes the plain http and ws traffic of
// one host and port instead of a socket: the clients hand it requests and
// frames on the main thread and time runs on the main clock (a request's
// timeout too), so a test's exchange with it is exact on the virtual clock.
class LocalPeer {
public:
    virtual ~LocalPeer() = default;
    // Answers through `answer` once, or never when the peer goes away first.
    virtual void request(LocalRequest request, LocalAnswer answer) = 0;
    // The peer's end; it tells the client whether it accepted.
    virtual std::shared_ptr<LocalStream> openStream(LocalRequest upgrade,
                                                    std::shared_ptr<LocalStreamClient> client) = 0;
};

// From now on, `host` and `port` as a URL writes them (an address without
// brackets) reach `peer`, replacing any peer there; https and wss still go
// over sockets. Safe on any thread.
void attachLocalPeer(std::string_view host, std::string_view port, std::shared_ptr<LocalPeer> peer);
// Back to sockets for that host and port.
void detachLocalPeer(std::string_view host, std::string_view port);
std::shared_ptr<LocalPeer> localPeer(std::string_view host, std::string_view port);

// Off, a host that is not this machine's (a loopback address or
// "localhost") is never looked up: a request or socket to it fails at once as
// a name that cannot be found. Tests turn it off, so nothing they do leaves
// the machine, nor holds the clock while the system's lookups, one at a time,
// work through names that lead nowhere. On unless turned off; any thread.
void setOutsideHostsReachable(bool on);
// The failure a request to `host` meets before any lookup, or none.
std::optional<NetworkError> outsideHostRefusal(std::string_view host);

}  // namespace platform
