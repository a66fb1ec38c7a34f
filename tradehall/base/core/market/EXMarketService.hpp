#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/MarketStream.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/Seam.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"

namespace Tradehall {

// The kinds of market-stream events; the raw values are what consumers switch on.
using EXMarketWsEvent = Keelbase::StreamEvent;
inline std::string_view rawValue(EXMarketWsEvent event) {
    return Keelbase::streamEventRaw(event);
}
inline std::optional<EXMarketWsEvent> marketWsEventFromRaw(std::string_view raw) {
    return Keelbase::streamEventFromRaw(raw);
}

// One subscription record of a screen, keyed channels#event#cbid.
using WSRecordItem = Keelbase::MarketStreamRecord;

// A decoded event of an unrecorded channel.
struct EXMarketWsMessage {
    EXMarketWsEvent event;
    EXMarketWsModel model;
    std::string symbol;
};

// A raw event of a recorded channel: the whole frame dictionary.
using EXMarketKlineMessage = Keelbase::MarketFrameMessage;

// The symbol of a channel: the text between its first underscore and the
// next one ("market_btcusdt_ticker" -> "btcusdt"); nothing without two.
std::optional<std::string> marketSymbolOf(std::string_view channel);

// A market frame inflated (within `EXMarketService::kMaxFrameBytes`) and
// parsed; nothing when either step fails or the JSON is no object.
std::optional<platform::ValueObject> decodeMarketFrame(std::span<const std::uint8_t> data);

// A screen's or a model's hold on market-stream channels.
using EXMarketSubscription = Keelbase::MarketSubscription;

// What the spot stream reaches outside it (the selected line's address,
// analytics, link reports, the alarm), handed in by the program.
class EXMarketServiceHost : public Keelbase::MarketStream::Host {
public:
    // The implementation handed in; a call before one is stops the program.
    static EXMarketServiceHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXMarketServiceHost> install(std::shared_ptr<EXMarketServiceHost> impl);
};

using ScopedMarketServiceHost = platform::ScopedSeam<EXMarketServiceHost>;

// The spot-market stream: the kit's market stream with the spot stream's
// names, its ticker model and its review; tickers nobody recorded are
// decoded and republished, and fill the review as they come.
class EXMarketService : public Keelbase::MarketStream {
public:
    static constexpr const char* kConnectedNotification = "NOTI_WS_CONNECTED";
    static constexpr const char* kReconnectedNotification = "NOTI_WS_RECONNECTED";
    static constexpr const char* kReconnectFailedNotification = "NOTI_WS_RECONNECTEDFALL";
    static constexpr const char* kNetworkConnectedEvent = "onNetworkConnected";

    // What the spot stream is among the market streams.
    static Keelbase::MarketStreamKind spotKind();
    // What the spot stream speaks: its beat, ping answer, frame bound and back-off.
    static Keelbase::StreamPolicy streamPolicy() { return Keelbase::MarketStream::streamPolicy(spotKind()); }

    // The one client of the running application: its host is the one handed in.
    static std::shared_ptr<EXMarketService> shared();
    static std::shared_ptr<EXMarketService> create(std::shared_ptr<Host> host);

    explicit EXMarketService(std::shared_ptr<Host> host);

    int maxRetry = 10;
    rx::PublishSubject<EXMarketWsMessage> onwsEventCallback;
    platform::ValueObject latestTicker;
    std::string latestSymbol;

    void republishLatestTicker();

protected:
    void keepRecorded(Keelbase::StreamEvent event, const std::string& symbol, platform::ValueObject& frame) override;
    void routeUnrecorded(const std::string& channel, platform::ValueObject frame) override;
};

}  // namespace Tradehall
