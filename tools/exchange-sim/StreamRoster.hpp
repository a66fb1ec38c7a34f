#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/WsSession.hpp"

namespace ExchangeSim {

// The open connections of a market stream and what they asked for. It shares
// its owner's mutex, since a stream's pushes read the connections and its
// price walks under one lock: the owner holds the lock while it touches the
// public fields; the operations take it themselves.
class StreamRoster {
public:
    struct Entry {
        WsSessionPtr session;
        std::set<std::string> channels;
    };

    explicit StreamRoster(std::mutex& mutex) : mutex_(mutex) {}

    std::map<std::uint64_t, Entry> sessions;
    // Every text message received, in arrival order.
    std::vector<std::string> received;
    // Heartbeats and ping answers received.
    std::size_t pongs = 0;

    // A connection opened after shut() is not kept.
    void open(const WsSessionPtr& session);
    void close(std::uint64_t id);
    // Forgets every connection and keeps no new one.
    void shut();
    // Drops every connection without a close frame.
    void dropAll();

    std::vector<WsSessionPtr> openSessions() const;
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
