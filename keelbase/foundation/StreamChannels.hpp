#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/foundation/Value.hpp"

// What the spot and the contract market streams share: decoding a pushed
// frame, reading a channel's symbol and the kind of a recorded channel, and
// the channel set of the recorded subscriptions.
namespace Keelbase {

// A frame inflated within `maxBytes` and parsed; nothing when either step
// fails or the JSON is no object.
std::optional<platform::ValueObject> decodeStreamFrame(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

// The symbol of a channel: the first match of "_(.*?)_", whose "." stops at
// line breaks ("market_btcusdt_ticker" gives "btcusdt"); nothing without one.
std::optional<std::string> streamChannelSymbol(std::string_view channel);

// The text with every occurrence of `part` removed.
std::string removingEvery(std::string_view text, std::string_view part);

// The kinds of routed stream events; the raw values are what listeners compare.
enum class StreamEvent { klinePriceNow, klineNow, klineHistory, klineDepth, klineDeal, homeRecommend, marketReview, ticker };
std::string_view streamEventRaw(StreamEvent event);
std::optional<StreamEvent> streamEventFromRaw(std::string_view raw);

struct StreamChannelRoute {
    StreamEvent event;
    std::string symbol;
};
// The event and symbol of a recorded channel, tried in this order: depth
// (channels containing `depthMarker`), deal ("trade_ticker" before "ticker":
// a deal channel is never a ticker), K-line history, ticker. Nothing for a
// channel of no known kind or without a symbol.
std::optional<StreamChannelRoute> routeRecordedChannel(std::string_view channel, std::string_view depthMarker);

// True for a channel whose every push carries its whole state: a book
// (containing `depthMarker`) or a ticker, told apart as
// `routeRecordedChannel` tells them.
bool carriesWholeState(std::string_view channel, std::string_view depthMarker);

// A task message: {"event": E, "params": {"channel": C, "cb_id": I}}.
platform::ValueObject streamTaskMessage(const std::string& event, const std::string& channel,
                                        const std::string& cbid);

// A record's key, "channels#event#cbid", and its message: the channels and
// every other part that is given (texts not empty, numbers not negative).
std::string streamRecordKey(const std::string& channels, const std::string& event, const std::string& cbid);
platform::ValueObject streamRecordMessage(const std::string& event, const std::string& channels,
                                          const std::string& cbid, const std::string& asks, const std::string& bids,
                                          const std::string& top, std::optional<int> pageSize,
                                          std::optional<std::int64_t> endIdx);

// The channels part of a record key ("channels#event#cbid").
inline std::string_view recordKeyChannels(std::string_view key) {
    return key.substr(0, key.find('#'));
}
// Adds a record's channels to the set: a batch record names several,
// separated by commas.
void addRecordedChannels(std::unordered_set<std::string>& set, std::string_view recordKey, std::string_view event);

}  // namespace Keelbase
