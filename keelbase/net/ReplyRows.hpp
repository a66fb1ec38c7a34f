#pragma once

#include <cstddef>
#include <string_view>

#include "keelbase/net/ApiRequest.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// How many rows the lists of a reply's "data" keep. The page a request asks
// for cuts the lists the data holds (reached through objects, not the lists
// inside its rows); the API table's bound for the path cuts every list, and
// every set of rows by key (an object of objects), at any depth. 0: no bound.
struct ReplyRowCap {
    std::size_t page = 0;
    std::size_t rows = 0;

    bool operator==(const ReplyRowCap&) const = default;
};

// The page the request asks for ("pageSize", "pagesize" or "limit" beside
// "page" or "pageNum"), and what the API table declares for its path.
ReplyRowCap replyRowCap(const ApiRequest& request);

// Bodies from this size on are read off the main queue, and once read as
// JSON not kept beside it: copied along a mapping, megabytes no one reads.
inline constexpr std::size_t kLargeReplyBytes = 64u * 1024u;

// Reads the reply's body as JSON into `json`, its lists cut to `cap` as they
// are read (rows past it are never built), and marks it decoded. A thread of
// its own may do it: it touches nothing else.
void decodeReply(ApiReply& reply, ReplyRowCap cap);

// Large bodies read so far in this process, by where they were read.
struct LargeReplyReads {
    std::size_t onMain = 0;
    std::size_t offMain = 0;
};
LargeReplyReads largeReplyReads();

}  // namespace Keelbase
