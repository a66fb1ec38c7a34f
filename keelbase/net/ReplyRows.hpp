#pragma once

#include <cstddef>
#include <string_view>

#include "keelbase/net/ApiRequest.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// How many rows each list of a reply may hold: the page the request asks
// for ("pageSize" or "limit" beside "page" or "pageNum"), else what the API
// table declares for its path; 0 for no bound.
std::size_t replyRowLimit(const ApiRequest& request);

// Cuts the lists of an envelope's "data" (the data itself, or each list
// right inside it) to `limit` rows; 0 cuts nothing.
void capReplyRows(platform::Value& envelope, std::size_t limit);

// Bodies from this size on are read off the main queue, and once read as
// JSON not kept beside it: copied along a mapping, megabytes no one reads.
inline constexpr std::size_t kLargeReplyBytes = 64u * 1024u;

// Reads the reply's body as JSON into `json`, its lists cut to `limit`, and
// marks it decoded. A thread of its own may do it: it touches nothing else.
void decodeReply(ApiReply& reply, std::size_t limit);

}  // namespace Keelbase
