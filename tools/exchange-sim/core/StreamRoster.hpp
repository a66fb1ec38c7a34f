#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/core/WsSession.hpp"

namespace ExchangeSim {

// One text message a stream took from a client, read the same way on both
// streams: {"event": E, "params": {"channel": C, "cb_id": B, ...}}, several
// channels of a batch joined by ",".
struct StreamMessage {
    enum class Kind { subscribe, request };
    Kind kind = Kind::subscribe;
    // As sent: "sub", "sub_batch" or "req".
    std::string event;
    // The channels taken; those refused, each with why.
    std::vector<std::string> channels;
    std::vector<std::pair<std::string, std::string>> refused;
    boost::json::object params;
    std::string cbid;
    // A parameter as a whole number (written as a number or as digits), or the fallback.
    std::int64_t integer(std::string_view key, std::int64_t fallback) const;
};

// "a,b,,c" -> {"a", "b", "c"}.
std::vector<std::string> splitStreamChannels(std::string_view text);

// The open connections of a stream and what they asked for. It shares its
// owner's mutex, which also guards the owner's own state: the owner holds the
// lock while it touches the public fields; the operations take it themselves.
class StreamRoster {
public:
    struct Entry {
        WsSessionPtr session;
        std::set<std::string> channels;
    };
    // Channels one connection may hold: the program holds a few hundred at
    // most (every listed pair's ticker and one pair's detail), and each held
    // channel costs a frame every round.
    static constexpr std::size_t kMaxChannelsPerSession = 1000;
    // Why a channel is refused.
    static constexpr std::string_view kUnknownChannel = "unknown channel";
    static constexpr std::string_view kTooManyChannels = "too many channels";
    // Whether the stream serves a channel; asked outside the lock.
    using ChannelCheck = std::function<bool(const std::string& channel)>;

    explicit StreamRoster(std::mutex& mutex) : mutex_(mutex) {}

    std::map<std::uint64_t, Entry> sessions;
    // Every text message received, in arrival order.
    std::vector<std::string> received;
    // Heartbeats and ping answers received.
    std::size_t pongs = 0;

    // A connection opened after shut() is not kept.
    void open(const WsSessionPtr& session);
    // Keeps a received text and does what it asks of the connection's
    // channels: "sub"/"sub_batch" adds those `known` takes, up to the cap,
    // "unsub"/"unsub_batch" ends them, {"pong": N} is counted. What the
    // stream must answer (a subscription's first frames, a request's reply,
    // the refused channels), none for the rest and for a connection it does
    // not keep.
    std::optional<StreamMessage> take(std::uint64_t session, const std::string& text,
                                      const ChannelCheck& known = nullptr);
    void close(std::uint64_t id);
    // Forgets every connection and keeps no new one.
    void shut();
    // Drops every connection without a close frame.
    void dropAll();

    std::vector<WsSessionPtr> openSessions() const;
    // Each open connection with its channels, as they stand now.
    std::vector<std::pair<WsSessionPtr, std::vector<std::string>>> targets() const;
    std::size_t sessionCount() const;
    std::size_t acceptedCount() const;
    std::vector<std::string> receivedTexts() const;
    // Channels the open connections are subscribed to, sorted.
    std::vector<std::string> subscribedChannels() const;
    std::size_t pongCount() const;

private:
    std::mutex& mutex_;
    std::size_t accepted_ = 0;
    bool shut_ = false;
};

}  // namespace ExchangeSim
