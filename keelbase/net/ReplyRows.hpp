#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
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
// The same, for the request's path already read from its URL (none when the
// URL does not parse).
ReplyRowCap replyRowCap(const ApiRequest& request, const std::optional<std::string>& path);

// Bodies from this size on are read off the main queue, and once read as
// JSON not kept beside it: copied along a mapping, megabytes no one reads.
inline constexpr std::size_t kLargeReplyBytes = 64u * 1024u;

// What the large bodies of one application context cost to read: where
// they were read, and the most one read held (what its JSON was charged).
struct LargeReplyReads {
    std::size_t onMain = 0;
    std::size_t offMain = 0;
    std::size_t mostHeld = 0;
};
// Any thread adds to it; the request core takes the running context's on
// the main queue when it sends.
class LargeReplyTally {
public:
    void add(bool onMain, std::size_t held);
    LargeReplyReads reads() const;

private:
    std::atomic<std::size_t> onMain_{0};
    std::atomic<std::size_t> offMain_{0};
    std::atomic<std::size_t> mostHeld_{0};
};
// The running application context's, on the main queue.
std::shared_ptr<LargeReplyTally> largeReplyTally();
LargeReplyReads largeReplyReads();

// Reads the reply's body as JSON into `json`, its lists cut to `cap` as they
// are read (rows past it are never built), and marks it decoded; a large
// body is counted in `tally` when one is given. A thread of its own may do
// it: it touches nothing else.
void decodeReply(ApiReply& reply, ReplyRowCap cap, LargeReplyTally* tally = nullptr);

}  // namespace Keelbase
