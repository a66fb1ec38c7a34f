#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/WsSession.hpp"

namespace ExchangeSim {

// A request or an upgrade as a client in this process hands it in, as it
// would come over the wire.
struct LocalRequest {
    std::string method;
    std::string target;  // path and query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A reply with the headers it goes out with; none when the connection closed
// without one (a scripted drop, before or after the request was handled).
using LocalAnswer = std::function<void(std::optional<Reply>)>;

// The client's end of a stream opened in this process; called on the host's thread.
class LocalStreamClient {
public:
    virtual ~LocalStreamClient() = default;
    virtual void accepted() = 0;
    virtual void frame(std::string bytes, bool text) = 0;
    // The server's close frame.
    virtual void closed(int code, std::string reason) = 0;
    // Refused, or ended without a close frame.
    virtual void dropped() = 0;
};

// The server's end of it, as the client calls it, on the host's thread.
class LocalStream {
public:
    virtual ~LocalStream() = default;
    virtual void frame(std::string bytes, bool text) = 0;
    // The client's close frame.
    virtual void clientClosed(int code, std::string reason) = 0;
    // The client went away without one.
    virtual void gone() = 0;
};

// A started server as clients in this process reach it, without a socket.
class LocalServer {
public:
    virtual ~LocalServer() = default;
    virtual std::uint16_t port() const = 0;
    // Served as a request over a socket is, scripted faults included; the
    // answer comes on the host's thread, after any scripted delay on its clock.
    virtual void request(LocalRequest request, LocalAnswer answer) = 0;
    virtual std::shared_ptr<LocalStream> openStream(LocalRequest upgrade,
                                                    std::shared_ptr<LocalStreamClient> client) = 0;
};

// A process that runs its servers' clients in the same process, on a clock
// of its own (a test's virtual clock): its servers take their requests and
// streams through it besides their sockets, and run their timers (stream
// pings and pushes, scripted delays) on its clock and thread. Without one, a
// server runs them on threads of its own, in real time.
class LocalHost {
public:
    virtual ~LocalHost() = default;
    // Runs `task` once `seconds` have passed on the host's clock, on its
    // thread, tasks due together in the order they were asked for. Safe on any thread.
    virtual std::uint64_t after(double seconds, std::function<void()> task) = 0;
    // As `after`, for what the exchange does whatever became of the program
    // that asked it (a request carried out late): a host whose clock a run of
    // the program clears at its end keeps this through it.
    virtual std::uint64_t afterAnyRun(double seconds, std::function<void()> task) {
        return after(seconds, std::move(task));
    }
    virtual void cancel(std::uint64_t id) = 0;
    // The host's wall clock in Unix milliseconds, on which the exchange dates
    // its records (a test's virtual one). Safe on any thread.
    virtual std::int64_t wallMillis() = 0;
    // A server started (reachable from now on) or stopped; `local` is false
    // for a server that keeps to its socket.
    virtual void attach(const std::shared_ptr<LocalServer>& server, bool local) = 0;
    virtual void detach(std::uint16_t port) = 0;
};

// The process's host, set once before servers start; none by default.
void setLocalHost(std::shared_ptr<LocalHost> host);
std::shared_ptr<LocalHost> localHost();

// Timed work of a server: on the host's clock, or on a thread of its own.
class Timers {
public:
    virtual ~Timers() = default;
    virtual std::uint64_t after(double seconds, std::function<void()> task) = 0;
    // As `after`, kept through the end of a run of the program (`LocalHost::afterAnyRun`).
    virtual std::uint64_t afterAnyRun(double seconds, std::function<void()> task) {
        return after(seconds, std::move(task));
    }
    virtual void cancel(std::uint64_t id) = 0;
    // Ends the timers: pending tasks never run, and a thread of their own is joined.
    virtual void stop() = 0;

    // The host's clock, or a thread of their own when `host` is empty.
    static std::shared_ptr<Timers> make(const std::shared_ptr<LocalHost>& host);
};

}  // namespace ExchangeSim
