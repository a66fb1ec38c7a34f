#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "keelbase/stream/StreamBackoff.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/HTTPClient.hpp"

namespace Keelbase {

// What one stream speaks and does differently from the others. Its owner
// hands it to the core once; the wire forms stay each stream's own.
struct StreamPolicy {
    // Names the stream in the log.
    std::string name = "stream";

    // Binary frames are inflated within this many bytes and parsed as a JSON
    // object; 0 hands them to the owner as they came, untouched.
    std::size_t maxFrameBytes = 0;
    // Frames from the socket are inflated and parsed off the main queue, in
    // arrival order; routing stays on main.
    bool decodeInBackground = false;
    // A frame's book ("tick" asks, buys, bids) keeps at most this many levels
    // a side, cut where it is decoded; 0 keeps every level.
    std::size_t maxBookLevels = 0;
    // Channels whose every push carries their whole state (books, tickers):
    // of such frames decoded in the background only the latest of a channel
    // waits for the main queue. None: every frame waits, in order.
    std::function<bool(std::string_view channel)> replacesWaiting;

    // Real seconds allowed for connecting; extra headers of the upgrade.
    double connectTimeout = 60.0;
    std::function<platform::HTTPHeaders(const platform::URL&)> headers;

    // The beat: its text (the socket's address given), written every
    // `heartbeatInterval` seconds, first one interval after the start.
    double heartbeatInterval = 0;
    std::function<std::string(const std::string& url)> heartbeat;
    // Runs from each opening to the next drop, without the owner asking.
    bool heartbeatFollowsConnection = true;
    // A beat that finds the socket not open asks the owner for a reconnection
    // instead of writing; otherwise it is written whenever a socket exists.
    bool beatOnlyWhenOpen = true;

    // The answer to a frame {"ping": V}; none: such frames are routed like any.
    std::function<std::string(const platform::Value& ping)> pong;

    // Seconds between a drop and the owner's recovery.
    double recoveryDelay = 1.0;
    // Delays of the retries once the owner stops retrying at once.
    StreamBackoff::Steps backoff;
};

}  // namespace Keelbase
