#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/core/StreamRoster.hpp"
#include "exchange-sim/core/WsSession.hpp"

namespace ExchangeSim {

class Server;

struct StreamLayerOptions {
    // Seconds between the server's {"ping": ms} frames, and between rounds of
    // pushes to subscribed channels; 0 stops either.
    double pingInterval = 5.0;
    double pushInterval = 1.0;
    // The ticker channel a malformed frame names.
    std::string malformedChannel;
};

// What every stream of the exchange does alike: it keeps the connections and
// their channels, runs the ping and push timers, and sends each frame as
// gzip-compressed JSON in a binary frame (after the scripted delay).
// Channels the stream does not know, and channels past a connection's cap
// (`StreamRoster::kMaxChannelsPerSession`), are refused with one error reply
// per message and reason: {"event_rep": the message's event, "channel": the
// refused channels joined by ",", "cb_id", "ts", "status": "error",
// "err-msg": "unknown channel" or "too many channels"}.
// A stream on top only says which frames its channels get: on subscription,
// on request, and in each round of pushes.
//
// Timers run on the layer's own thread; connections call in on the server's.
class StreamLayer : public std::enable_shared_from_this<StreamLayer> {
public:
    virtual ~StreamLayer();
    StreamLayer(const StreamLayer&) = delete;
    StreamLayer& operator=(const StreamLayer&) = delete;

    // Stops the timers and forgets the connections.
    void stop();

    void dropConnections();
    void closeConnections(int code);
    // Holds every later frame for `seconds` (0 ends it).
    void setDelay(double seconds);
    // One frame of a kind `malformedFrame` knows to every connection; false
    // for an unknown kind.
    bool sendMalformed(std::string_view kind);
    void sendPing();
    // One round of pushes to every subscribed channel now.
    void pushNow();
    // `rounds` rounds of pushes back to back, as fast as they are made: a
    // flood for clients that must keep up.
    void flood(int rounds);
    void setPingInterval(double seconds);
    void setPushInterval(double seconds);

    // Open connections, and connections accepted so far.
    std::size_t sessionCount() const;
    std::size_t acceptedCount() const;
    // Every text message received, in arrival order.
    std::vector<std::string> receivedTexts() const;
    // Channels the open connections are subscribed to, sorted.
    std::vector<std::string> subscribedChannels() const;
    // How the connections that ended did, in the order they ended: the
    // client's close code (1005 when its close frame gave none), 1006 when
    // it ended without one.
    std::vector<int> closeCodes() const;
    // Heartbeats and ping answers received ({"pong": ...}).
    std::size_t pongCount() const;

    // The callbacks the server's websocket path calls.
    WsHandler handler();

    // The error reply to the channels of a message refused for one reason.
    static boost::json::object refusal(const StreamMessage& message, const std::vector<std::string>& channels,
                                       std::string_view reason);

    // POST {"action": A, ...} on `path`: "drop" ends every connection without
    // a close frame; "close" with "code" closes them; "delay" with "seconds"
    // holds every later frame; "malformed" with "kind" sends one bad frame to
    // every connection; "ping" sends a ping now; "push" sends one round of
    // pushes now, "flood" with "rounds" that many back to back; "pingInterval" / "pushInterval" with "seconds"; "reset"
    // ends the delay.
    void serveControl(Server& server, std::string_view path);

    // gzip of the text, as the streams send it.
    static std::string gzip(std::string_view text, int level = -1);

protected:
    explicit StreamLayer(StreamLayerOptions options);

    // Takes the connections of `path` and starts the timers; once, from the
    // stream's install, when it is held by a shared_ptr.
    void listen(Server& server, std::string_view path);

    // What a round of pushes sends on each channel, none to skip it. Made
    // once per round, before the connections are read.
    using RoundFrames = std::function<std::optional<boost::json::object>(const std::string& channel)>;
    virtual RoundFrames beginRound() = 0;
    // A subscription's first frame on one of its channels, so a subscriber
    // need not wait for the next round.
    virtual std::optional<boost::json::object> firstFrame(const std::string& channel, const StreamMessage& message) = 0;
    // The reply to a request on one of its channels.
    virtual std::optional<boost::json::object> reply(const std::string& channel, const StreamMessage& message) = 0;
    // Whether a channel is one of the stream's: a subscription or request
    // naming any other is refused, so no client makes the stream keep a walk
    // or a history for a symbol that is not listed.
    virtual bool knowsChannel(const std::string& channel) = 0;

private:
    void take(const WsSessionPtr& session, const std::string& text);

    struct Core;
    std::shared_ptr<Core> core_;
};

// A frame a stream can be told to send to break its clients: "garbage" (not
// compressed), "truncated" (a stream cut short), "notjson", "array" (JSON
// that is no object), "nochannel", "oversize" (inflates past 32 MiB) and
// "text" (a text frame), each about the ticker channel given. None for an
// unknown kind.
struct MalformedFrame {
    std::string bytes;
    bool text = false;
};
std::optional<MalformedFrame> malformedFrame(std::string_view kind, std::string_view tickerChannel);

}  // namespace ExchangeSim
