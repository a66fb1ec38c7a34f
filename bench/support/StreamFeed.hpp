#pragma once

// Hands frames to a stream client the way its socket's thread does: to the
// socket's frame sink, so they are decoded off the main queue and come back
// to it in one task a turn, as in the program. A client whose socket never
// connects still has its sink from the start.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebSocket.hpp"

namespace benchfeed {

inline std::string bytesOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// False when the socket decodes on the main queue: nothing was handed in.
inline bool handIn(const std::shared_ptr<platform::WebSocket>& socket, const std::vector<std::string>& frames) {
    const auto sink = socket ? socket->frameSink() : nullptr;
    if (!sink) return false;
    for (const auto& frame : frames) sink->take(frame, false);
    return true;
}

}  // namespace benchfeed
