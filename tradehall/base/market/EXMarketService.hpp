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
#include "keelbase/stream/StreamCore.hpp"
#include "keelbase/stream/StreamRecordTable.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"
#include "tradehall/base/models/EXMarketWsModel.hpp"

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
struct WSRecordItem {
    // pageSize and endIdx below 0 mean "none".
    WSRecordItem(std::string event, std::string channels, std::string cbid, std::string asks, std::string bids,
                 std::string top, std::optional<int> pageSize, std::optional<std::int64_t> endIdx);

    std::string recordKey;
    std::string event;
    std::string cbid;
    std::string channels;
    std::string asks;
    std::string bids;
    std::string top;
    std::optional<int> pageSize;
    // A bar id (a stamp in seconds): 64 bits, past 2038 too.
    std::optional<std::int64_t> endIdx;

    // The subscription message.
    platform::ValueObject toDict() const;
};

// A decoded event of an unrecorded channel.
struct EXMarketWsMessage {
    EXMarketWsEvent event;
    EXMarketWsModel model;
    std::string symbol;
};

// A raw event of a recorded channel: the whole frame dictionary.
struct EXMarketKlineMessage {
    EXMarketWsEvent event;
    platform::ValueObject frame;
    std::string symbol;
    // The frame's whole channel: a pair has several of one kind (a K-line per
    // interval), so a subscriber takes only the channels it asked for.
    std::string channel;
};

// The symbol of a channel: the text between its first underscore and the
// next one ("market_btcusdt_ticker" -> "btcusdt"); nothing without two.
std::optional<std::string> marketSymbolOf(std::string_view channel);

// A market frame inflated (within `EXMarketService::kMaxFrameBytes`) and
// parsed; nothing when either step fails or the JSON is no object.
std::optional<platform::ValueObject> decodeMarketFrame(std::span<const std::uint8_t> data);

class EXMarketService;

// A screen's or a model's hold on market-stream channels: while it lives the
// channels stay subscribed (and are asked for again after a reconnect);
// dropping it, or `end`, ends them, leaving channels another hold still
// names. Move it to hand it on; assigning one ends what it held before.
class EXMarketSubscription {
public:
    EXMarketSubscription() = default;
    EXMarketSubscription(const EXMarketSubscription&) = delete;
    EXMarketSubscription& operator=(const EXMarketSubscription&) = delete;
    EXMarketSubscription(EXMarketSubscription&& other) noexcept;
    EXMarketSubscription& operator=(EXMarketSubscription&& other) noexcept;
    ~EXMarketSubscription();

    bool holds() const { return !channels_.empty() || !recordKeys_.empty(); }
    void end();

private:
    friend class EXMarketService;
    std::weak_ptr<EXMarketService> service_;
    // A task subscription ("sub", "sub_batch") of these channels...
    std::string event_;
    std::string channels_;
    std::string cbid_;
    // ...or recorded subscriptions and requests, by their keys.
    std::vector<std::string> recordKeys_;
};

// The spot-market stream client: one socket to the market host, kept alive
// with a heartbeat and retries, subscriptions for the screens, and every
// pushed frame inflated, routed and republished on one of two event streams.
// The stream core does the socket work; this adapter keeps the spot stream's
// names, messages and retry rules. Used on the main thread; only
// `networkDidReturn` may be called from others.
class EXMarketService : public Keelbase::StreamCore::Owner, public std::enable_shared_from_this<EXMarketService> {
public:
    // What the client reaches outside the stream side of the network layer:
    // the shell answers with the host holder, analytics, link reporting and
    // the link alarm; tests hand in a fake.
    class Host {
    public:
        virtual ~Host() = default;
        // The market-stream address of the selected line.
        virtual std::string marketHost() = 0;
        // An analytics event with its parameters.
        virtual void track(const std::string& event, const std::map<std::string, std::string>& params) = 0;
        // An interface timing record: page, action, duration in ms, error type.
        virtual void reportInterfaceData(const std::string& page, const std::string& action,
                                         const std::string& duration, const std::string& errorType) = 0;
        // The market-stream link alarm.
        virtual void raiseWsAlarm() = 0;
    };
    // No address, and nothing tracked, reported or raised.
    class QuietHost : public Host {
    public:
        std::string marketHost() override { return {}; }
        void track(const std::string&, const std::map<std::string, std::string>&) override {}
        void reportInterfaceData(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {}
        void raiseWsAlarm() override {}
    };

    static constexpr const char* kConnectedNotification = "NOTI_WS_CONNECTED";
    static constexpr const char* kReconnectedNotification = "NOTI_WS_RECONNECTED";
    static constexpr const char* kReconnectFailedNotification = "NOTI_WS_RECONNECTEDFALL";
    static constexpr const char* kNetworkConnectedEvent = "onNetworkConnected";
    static constexpr double kHeartbeatInterval = 10.0;
    static constexpr double kRecoveryDelay = 1.0;
    static constexpr int kRetryLimit = 3;
    // The most one frame may inflate to: the largest real frames (a depth of
    // 150 asks and 150 bids, a 300-bar K-line page, a review of every pair)
    // are well under a tenth of it.
    static constexpr std::size_t kMaxFrameBytes = 2u * 1024u * 1024u;
    // The levels a side a book frame keeps: the 150 its subscriptions ask for.
    static constexpr std::size_t kMaxBookLevels = 150;
    // Once the quick retries are used up, the client keeps trying after a
    // delay that doubles from the first to the last and then stays there.
    static constexpr double kGivenUpFirstDelay = 2.0;
    static constexpr double kGivenUpMaxDelay = 60.0;

    // What the spot stream speaks: its beat, ping answer, frame bound and back-off.
    static Keelbase::StreamPolicy streamPolicy();

    // The one client of the running application.
    static std::shared_ptr<EXMarketService> shared();
    static std::shared_ptr<EXMarketService> create();

    EXMarketService();
    ~EXMarketService() override;

private:
    Keelbase::StreamCore core_;
    Keelbase::StreamRecordTable<WSRecordItem> records_;

public:
    // Hands in what the client reaches outside the stream (null: a quiet one).
    void setHost(std::shared_ptr<Host> host);
    bool hasHost() const { return handedHost_; }

    std::optional<double> startTime;
    std::optional<double> endTime;
    int retryTime = 0;
    int maxRetry = 10;
    // The core's replayed subscriptions and their cancellations.
    std::vector<std::string>& resumeTasks;
    std::vector<std::string>& suspendTasks;
    rx::PublishSubject<EXMarketWsMessage> onwsEventCallback;
    rx::PublishSubject<EXMarketKlineMessage> onwskLineEventCallback;
    platform::ValueObject latestTicker;
    std::string latestSymbol;
    // Wall-clock seconds of the last `connect` (cleared once reported) and of
    // the last successful connection.
    std::optional<double> track_begin;
    std::optional<double> track_end;

    const std::shared_ptr<platform::WebSocket>& webSocket() const { return core_.socket(); }
    const std::map<std::string, WSRecordItem>& recordItemMap() const { return records_.items(); }
    // The delay before the next retry once the quick retries are used up; none before that.
    std::optional<double> givenUpRetryDelay() const { return core_.backoffDelay(); }
    bool isHeartbeatRunning() const { return core_.isHeartbeatRunning(); }
    // Frames waiting between the socket and the main queue.
    std::optional<Keelbase::StreamInbox::Counts> waitingFrames() const { return core_.inboxCounts(); }

    void connect(const std::string& url);
    void connectToMarketHost();
    void reconnectToMarketHost();
    void disconnect();
    void stopReconnecting() { disconnect(); }
    // Ends the stream for good at exit: no heartbeat, no reconnect, the
    // socket detached and closed.
    void close();

    // A subscription its owner holds: ended when the hold is dropped.
    [[nodiscard]] EXMarketSubscription hold(const std::string& event, const std::string& channels,
                                            const std::string& cbid = {});
    // Recorded subscriptions and requests its owner holds, likewise.
    [[nodiscard]] EXMarketSubscription holdRecords(const std::vector<WSRecordItem>& items);

    // What the holds are made of, driven directly only by the stream's own
    // tests: a screen or a model holds its channels instead.
    void subscribe(const std::string& event, const std::string& channel, const std::string& cbid);
    // Ends one subscription made with `subscribe` and forgets it, leaving
    // every other screen's recorded subscriptions as they are.
    void withdraw(const std::string& event, const std::string& channel, const std::string& cbid);
    void sendText(const std::string& text);
    void sendRecord(const WSRecordItem& item);
    void unsubscribeRecord(const std::string& channel);
    void unsubscribeAll();
    // Ends one owner's records by key. A channel another record still names
    // stays subscribed on the wire; only the owner's record is forgotten.
    void cancelOwnRecords(const std::vector<std::string>& recordKeys);
    void republishLatestTicker();

    void requestReconnect();
    void changeLine();
    void startHeartbeat();
    void sendHeartbeat();

    void handleConnected();
    void handleDisconnected(const std::optional<platform::NetworkError>& error);
    void handleTextFrame(const std::string& text);
    // Inflates, parses and routes one frame here and now.
    void handleBinaryFrame(std::span<const std::uint8_t> data);
    // Routes one inflated and parsed frame.
    void routeFrame(platform::ValueObject frame);

    // The network came back. Safe from any thread: the reconnect runs on the main queue.
    void networkDidReturn();

private:
    // Keelbase::StreamCore::Owner
    void streamDidOpen() override { handleConnected(); }
    std::vector<std::string> streamRecordedSubscriptions() const override;
    void streamDidDrop(const Keelbase::StreamDrop& drop) override;
    void streamNeedsRecovery(const Keelbase::StreamDrop& drop) override;
    void streamBeatFoundDown() override { requestReconnect(); }
    void streamRetryDue() override { requestReconnect(); }
    void streamDidReceiveText(const std::string& text) override { handleTextFrame(text); }

    void routeRecorded(const std::string& channel, platform::ValueObject frame);
    void routeUnrecorded(const std::string& channel, platform::ValueObject frame);
    void reconnectIfDown();
    // Tells the user and schedules the next try of a client that has given up.
    void retryLater();
    void reportConnectTiming();
    void track(const std::string& event) const;
    void write(const std::string& text) const { core_.send(text); }
    void writeRecord(const WSRecordItem& item) const;
    // A hold dropped: what it named ends once no other hold names it too.
    friend class EXMarketSubscription;
    void release(EXMarketSubscription& held);

    std::shared_ptr<Host> host_ = std::make_shared<QuietHost>();
    bool handedHost_ = false;
    eventbus::Subscription networkReturn_;
    // How many holds name each subscription text and each record key.
    std::map<std::string, int> holdCounts_;
};

}  // namespace Tradehall
