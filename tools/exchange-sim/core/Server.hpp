#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/LocalHost.hpp"
#include "exchange-sim/core/Poison.hpp"
#include "exchange-sim/core/WsSession.hpp"

namespace ExchangeSim {

struct ServerOptions {
    std::uint16_t port = 0;  // 0 picks a free port
    std::uint64_t seed = 1;  // for the deterministic market data of later features
    // Only over its socket, with its timers on threads of its own, even in a
    // process with a local host (see LocalHost.hpp): for tests of the wire.
    bool overTheWire = false;
    // How long a kept connection may wait for its next request, as servers
    // commonly allow; a client keeps its idle connections for less.
    double idleConnectionSeconds = 5;
};

// The local exchange on 127.0.0.1: POST/GET JSON endpoints answering with the
// {code, msg, data} envelope, websocket streams, and a control endpoint that
// tests use to script faults. Serves its socket on a thread of its own, and,
// in a process with a local host, that host's clients as well on the host's
// thread and clock.
class Server {
public:
    // The control endpoint: POST {"action": "delay", "seconds": S, "path": P}
    // holds every later reply (or those of P) for S seconds; {"action":
    // "drop", "path": P, "count": N} closes the connection of the next N
    // requests without handling them; {"action": "dropReply", "path": P,
    // "count": N} handles the next N and closes their connections without
    // the answer; {"action": "poison", "path": P, "rows": N} rewrites every
    // later reply (or those of P) as a hostile proxy would (`poisonReply`,
    // lists grown to N rows, 100,000 unless given; "figure": V and
    // "precision": V give every figure or count the JSON value V ("figures":
    // "kept" leaves the figures as they came), "types":
    // "wrong" every value a wrong type); {"action": "spoil",
    // "path": P, "body": "html" | "truncated" | "deep"} replaces every later
    // JSON reply (or those of P) by such a body (`spoiledReply`);
    // {"action": "reset"} ends them all.
    static constexpr std::string_view kControlPath = "/__control";

    explicit Server(ServerOptions options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds and starts serving; false (with the reason) when the port is taken.
    bool start(std::string* error = nullptr);
    // Closes every connection and joins the thread. Also done on destruction.
    void stop();

    std::uint16_t port() const;
    std::uint64_t seed() const;
    // "http://127.0.0.1:PORT" and "ws://127.0.0.1:PORT" + path.
    std::string httpUrl(std::string_view path = "") const;
    std::string wsUrl(std::string_view path = "/ws") const;

    HttpRouter& router();
    // The local host whose clock runs the server's timed work, none when
    // threads of their own run it; before a start, the one it will serve.
    std::shared_ptr<LocalHost> host() const;
    void registerEndpoint(std::string path, EndpointHandler handler);
    EndpointHandler endpoint(std::string_view path) const;
    // Connections whose path (without query) is `path`, or lies beneath it
    // when it ends in "/"; others go to the default handler, which by
    // default keeps them open and ignores them.
    void registerWebSocket(std::string path, WsHandler handler);
    void setDefaultWebSocketHandler(WsHandler handler);

    // The faults of the control endpoint, for in-process tests. An empty
    // path means every path. Websocket upgrades take them as requests do.
    void setDelay(double seconds, std::string path = {});
    void dropRequests(int count, std::string path = {});
    // The next `count` requests are handled (the exchange acts) and their
    // connections closed without the answer.
    void dropReplies(int count, std::string path = {});
    // The next `count` requests are carried out `seconds` after they came
    // (the exchange acts then), answered then if the caller still waits.
    void carryOutLate(int count, double seconds, std::string path = {});
    // Every later reply of the path rewritten by `poisonReply`, its lists
    // grown to `rows` (0 leaves them).
    void poison(std::size_t rows, std::string path = {});
    // The same, rewritten as `how` says (its seed is the server's).
    void poison(PoisonOptions how, std::string path = {});
    // Every later JSON reply of the path replaced by a spoiled body
    // (`spoiledReply`), after the exchange has acted.
    void spoil(SpoiledBody kind, std::string path = {});
    void resetFaults();

    // Requests answered or dropped so far, control requests excluded.
    std::uint64_t requestCount() const;
    // Requests whose answer a scripted delay still holds.
    std::uint64_t heldCount() const;

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace ExchangeSim
