/*
 * Decodes pushed stream frames, finds the event and symbol a channel name stands for, and builds
 * the messages and keys of subscriptions. Routing tests a name for known substrings in a fixed
 * order, then reads the symbol between two underscores, for most kinds after cutting the kind's
 * own word out. Record keys are written by `streamRecordKey` and read back by
 * `addRecordedChannels`, so both depend on the same "#" layout. The functions keep no state
 * between calls.
 */
#include "keelbase/foundation/StreamChannels.hpp"

#include "keelbase/foundation/NSDataBase64.hpp"
#include "platform/foundation/Json.hpp"

namespace Keelbase {

std::optional<platform::ValueObject> decodeStreamFrame(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    // `maxBytes` bounds the inflated size, not the frame's, so a small frame cannot grow without
    // limit. The buffer stays alive through the parse, which reads it through a view.
    auto inflated = uncompressZippedData(bytes, maxBytes);
    if (!inflated) return std::nullopt;
    auto parsed =
        platform::json::parse(std::string_view(reinterpret_cast<const char*>(inflated->data()), inflated->size()));
    if (!parsed || !parsed->isObject()) return std::nullopt;
    return std::move(*parsed->object());
}

namespace {

struct StreamEventName {
    StreamEvent event;
    std::string_view raw;
};

// Both lookups scan this table and take the first match, so a new event needs one row here, with a
// raw name no other row has.
constexpr StreamEventName kStreamEventNames[] = {
    {StreamEvent::klinePriceNow, "ws_PriceNow"},    {StreamEvent::klineNow, "ws_klineNow"},
    {StreamEvent::klineHistory, "ws_klineHistory"}, {StreamEvent::klineDepth, "ws_DepthNow"},
    {StreamEvent::klineDeal, "ws_historyDeal"},     {StreamEvent::homeRecommend, "ws_recommend"},
    {StreamEvent::marketReview, "ws_marketReview"}, {StreamEvent::ticker, "ws_marketTicker"},
};

}  // namespace

std::string_view streamEventRaw(StreamEvent event) {
    for (const auto& entry : kStreamEventNames) {
        if (entry.event == event) return entry.raw;
    }
    // An event without a row gives an empty name, not an error.
    return {};
}

std::optional<StreamEvent> streamEventFromRaw(std::string_view raw) {
    for (const auto& entry : kStreamEventNames) {
        if (entry.raw == raw) return entry.event;
    }
    return std::nullopt;
}

std::optional<std::string> streamChannelSymbol(std::string_view channel) {
    // A start whose next underscore lies beyond a line break gives way to the
    // next underscore.
    for (std::size_t start = channel.find('_'); start != std::string_view::npos; start = channel.find('_', start + 1)) {
        // The nearest underscore closes the symbol. Two in a row, as in "a__b", give an empty
        // symbol, which still counts as found.
        const std::size_t end = channel.find('_', start + 1);
        // With no underscore after this start, no later start can have one, so the search ends.
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view between = channel.substr(start + 1, end - start - 1);
        if (between.find_first_of("\n\r") == std::string_view::npos) return std::string(between);
    }
    return std::nullopt;
}

// `part` must not be empty: an empty one is found at every position, `start` would not advance and
// the loop would not end.
std::string removingEvery(std::string_view text, std::string_view part) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, start)) {
        out.append(text.substr(start, at - start));
        start = at + part.size();
    }
    out.append(text.substr(start));
    return out;
}

namespace {

// The symbol of the channel with every `part` taken out, as
// `streamChannelSymbol(removingEvery(channel, part))` gives it: a channel's
// name is a few dozen bytes, so it is cut on the stack, not in a new string.
std::optional<std::string> symbolWithout(std::string_view channel, std::string_view part) {
    char room[128];
    // Cutting only shortens the name, so this one check on the full length keeps every later copy
    // inside `room`.
    if (channel.size() > sizeof room) return streamChannelSymbol(removingEvery(channel, part));
    std::size_t size = 0;
    std::size_t start = 0;
    const auto keep = [&](std::string_view piece) {
        piece.copy(room + size, piece.size());
        size += piece.size();
    };
    for (std::size_t at = channel.find(part); at != std::string_view::npos; at = channel.find(part, start)) {
        keep(channel.substr(start, at - start));
        start = at + part.size();
    }
    // The tail after the last match, or the whole name when `part` does not occur.
    keep(channel.substr(start));
    // The symbol is returned as its own string, so it does not point into `room` once this
    // returns. "market_btcusdt_trade_ticker" without "trade_ticker" is "market_btcusdt_", which
    // gives "btcusdt".
    return streamChannelSymbol(std::string_view(room, size));
}

}  // namespace

std::optional<StreamChannelRoute> routeRecordedChannel(std::string_view channel, std::string_view depthMarker) {
    StreamEvent event;
    std::optional<std::string> symbol;
    // `depthMarker` must not be empty, since an empty text is found in every channel and all would
    // route as depth.
    if (channel.find(depthMarker) != std::string_view::npos) {
        event = StreamEvent::klineDepth;
        symbol = streamChannelSymbol(channel);
    } else if (channel.find("trade_ticker") != std::string_view::npos) {
        event = StreamEvent::klineDeal;
        symbol = symbolWithout(channel, "trade_ticker");
    } else if (channel.find("kline_") != std::string_view::npos) {
        event = StreamEvent::klineHistory;
        symbol = symbolWithout(channel, "kline_");
    } else if (channel.find("ticker") != std::string_view::npos) {
        event = StreamEvent::ticker;
        symbol = symbolWithout(channel, "ticker");
    } else {
        return std::nullopt;
    }
    // A known kind is not enough: "ticker" alone is cut to an empty name, has no symbol and gives
    // no route.
    if (!symbol) return std::nullopt;
    return StreamChannelRoute{event, std::move(*symbol)};
}

// Looks at the kind alone, so it can be true for a channel that `routeRecordedChannel` refuses for
// want of a symbol.
bool carriesWholeState(std::string_view channel, std::string_view depthMarker) {
    if (channel.find(depthMarker) != std::string_view::npos) return true;
    // Must come before the last test, as "trade_ticker" also contains "ticker".
    if (channel.find("trade_ticker") != std::string_view::npos || channel.find("kline_") != std::string_view::npos)
        return false;
    return channel.find("ticker") != std::string_view::npos;
}

platform::ValueObject streamTaskMessage(const std::string& event, const std::string& channel,
                                        const std::string& cbid) {
    return platform::ValueObject{
        {"event", platform::Value(event)},
        {"params", platform::Value(
                       platform::ValueObject{{"channel", platform::Value(channel)}, {"cb_id", platform::Value(cbid)}})},
    };
}

// `channels` must hold no "#": `recordKeyChannels` cuts at the first one, and the rest of the
// names would be lost.
std::string streamRecordKey(const std::string& channels, const std::string& event, const std::string& cbid) {
    return channels + "#" + event + "#" + cbid;
}

platform::ValueObject streamRecordMessage(const std::string& event, const std::string& channels,
                                          const std::string& cbid, const std::string& asks, const std::string& bids,
                                          const std::string& top, std::optional<int> pageSize,
                                          std::optional<std::int64_t> endIdx) {
    platform::ValueObject params;
    // The channel is set even when empty, unlike the parts below.
    params.set("channel", channels);
    if (!cbid.empty()) params.set("cb_id", cbid);
    if (!asks.empty()) params.set("asks", asks);
    if (!bids.empty()) params.set("bids", bids);
    if (!top.empty()) params.set("top", top);
    // Zero is sent; only an unset or negative number is left out.
    if (pageSize && *pageSize >= 0) params.set("pageSize", *pageSize);
    // std::int64_t is `long` on some platforms, and the cast hands over the same type on all of
    // them.
    if (endIdx && *endIdx >= 0) params.set("endIdx", static_cast<long long>(*endIdx));
    return platform::ValueObject{{"event", platform::Value(event)}, {"params", platform::Value(std::move(params))}};
}

void addRecordedChannels(std::unordered_set<std::string>& set, std::string_view recordKey, std::string_view event) {
    const std::string_view channels = recordKeyChannels(recordKey);
    // Outside a batch the text is one channel, commas included.
    if (event != "sub_batch") {
        set.emplace(channels);
        return;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = channels.find(',', start);
        // Without a further comma the count is huge and substr stops at the end of the text. "a,b"
        // adds "a" and "b"; "a," adds "a" and an empty name.
        set.emplace(channels.substr(start, comma - start));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

}  // namespace Keelbase
