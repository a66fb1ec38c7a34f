#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/MarketSubscription.hpp"
#include "keelbase/stream/StreamCore.hpp"
#include "keelbase/stream/StreamRecordTable.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"

namespace Keelbase {

// One recorded subscription or request of a market stream, keyed
// channels#event#cbid.
struct MarketStreamRecord {
    // A negative page size or end index means "none", as does nothing.
    MarketStreamRecord(std::string event, std::string channels, std::string cbid, std::string asks, std::string bids,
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

// A raw frame of a recorded channel: the whole frame dictionary.
struct MarketFrameMessage {
    StreamEvent event;
    platform::ValueObject frame;
    std::string symbol;
    // The frame's whole channel: a pair has several of one kind (a K-line per
    // interval), so a subscriber takes only the channels it asked for.
    std::string channel;
};

// What sets one market stream apart from another: its names, the channels
// that carry a whole book, its notifications and how long it retries at once.
struct MarketStreamKind {
    // Names the stream in the log.
    std::string name = "market stream";
    // The part of a book channel's name after the symbol ("depth_step").
    std::string depthChannel = "depth_step";
    // Posted when the stream opens for the first time, when it opens again
    // after a retry, and when retries keep failing.
    std::string connectedNotification;
    std::string reconnectedNotification;
    std::string reconnectFailedNotification;
    // The event bus event of the network's return.
    std::string networkReturnEvent = "onNetworkConnected";
    // Quick retries before the host is told and the delay grows.
    int quickRetries = 3;
    // The upgrade names the address it was made for (origin checks of the host).
    bool sendsOriginHeader = false;
};

// A market stream client, spot or contract alike (the kind and the host tell
// them apart): one socket kept alive with a heartbeat and retries, the
// subscriptions its holders own, and every pushed frame inflated and routed.
// Frames of recorded channels go out raw on `onwskLineEventCallback`; every
// other frame goes to the stream's own `routeUnrecorded`, which knows its
// models. Used on the main thread; only `networkDidReturn` may be called
// from others.
class MarketStream : public StreamCore::Owner, public std::enable_shared_from_this<MarketStream> {
public:
    // What the client reaches outside the stream: the address of the
    // selected line, analytics, link reporting and the alarm once the quick
    // retries are used up.
    class Host {
    public:
        virtual ~Host() = default;
        // The stream address of the selected line.
        virtual std::string marketHost() = 0;
        // An analytics event with its parameters.
        virtual void track(const std::string& event, const std::map<std::string, std::string>& params) = 0;
        // An interface timing record: page, action, duration in ms, error type.
        virtual void reportInterfaceData(const std::string& page, const std::string& action,
                                         const std::string& duration, const std::string& errorType) = 0;
        // The quick retries are used up (once per outage).
        virtual void raiseWsAlarm() = 0;
    };

    static constexpr double kHeartbeatInterval = 10.0;
    static constexpr double kRecoveryDelay = 1.0;
    // Past this many retries every further one tells the screens the stream is down.
    static constexpr int kRetryLimit = 3;
    // The most one frame may inflate to: the largest real frames (a depth of
    // 150 asks and 150 bids, a 300-bar K-line page, a review of every pair)
    // are well under a tenth of it.
    static constexpr std::size_t kMaxFrameBytes = 2u * 1024u * 1024u;
    // The levels a side a book frame keeps: the 150 its subscriptions ask for.
    static constexpr std::size_t kMaxBookLevels = 150;
    // Once the quick retries are used up, the client keeps trying this long
    // after each failure's recovery, for as long as the outage lasts: an
    // exchange that comes back is found within seconds, and an attempt costs
    // one refused connection.
    static constexpr double kGivenUpRetryDelay = 1.0;
    // A handshake the exchange has not answered in this long is given up and
    // tried again: one that an exchange starting up again took in and never
    // answered held the prices for the socket's whole minute.
    static constexpr double kConnectTimeout = 5.0;

    // What a stream of this kind speaks: its beat, ping answer, frame bound and back-off.
    static StreamPolicy streamPolicy(const MarketStreamKind& kind);

    // `host`, what the client reaches outside the stream, is required.
    MarketStream(MarketStreamKind kind, std::shared_ptr<Host> host);
    ~MarketStream() override;

    const MarketStreamKind& kind() const { return kind_; }

private:
    MarketStreamKind kind_;
    StreamCore core_;
    StreamRecordTable<MarketStreamRecord> records_;

public:
    rx::PublishSubject<MarketFrameMessage> onwskLineEventCallback;

    // The subscriptions replayed after a reconnect, and their cancellations.
    const std::vector<std::string>& resumeTasks() const { return core_.tasks().resume; }
    const std::vector<std::string>& suspendTasks() const { return core_.tasks().suspend; }
    // Retries since the stream was last open.
    int retryTime() const { return retryTime_; }
    const std::shared_ptr<platform::WebSocket>& webSocket() const { return core_.socket(); }
    const std::map<std::string, MarketStreamRecord>& recordItemMap() const { return records_.items(); }
    // The delay before the next retry once the quick retries are used up; none before that.
    std::optional<double> givenUpRetryDelay() const { return core_.backoffDelay(); }
    bool isHeartbeatRunning() const { return core_.isHeartbeatRunning(); }
    bool isOpen() const { return core_.isOpen(); }
    // Frames waiting between the socket and the main queue.
    std::optional<StreamInbox::Counts> waitingFrames() const { return core_.inboxCounts(); }

    void connect(const std::string& url);
    // Connects to the host's address and follows the network's return.
    void connectToMarketHost();
    // Reconnects a stream that is down when the network comes back.
    void followNetworkReturn();
    // Moves an existing stream to the host's address (a line was chosen).
    virtual void reconnectToMarketHost();
    void disconnect();
    void stopReconnecting() { disconnect(); }
    // Ends the stream for good at exit: no heartbeat, no reconnect, the
    // socket detached and closed.
    void close();

    // A subscription its owner holds: ended when the hold is dropped.
    [[nodiscard]] MarketSubscription hold(const std::string& event, const std::string& channels,
                                          const std::string& cbid = {});
    // Recorded subscriptions and requests its owner holds, likewise.
    [[nodiscard]] MarketSubscription holdRecords(const std::vector<MarketStreamRecord>& items);
    // A request nobody holds, answered once (`{"event":"req","params":...}`);
    // a stream that is not open takes nothing.
    void requestOnce(const platform::ValueObject& params);
    // How many holds name a record, and how many task holds a channel.
    std::size_t recordHolds(const std::string& recordKey) const;
    std::size_t channelHolds(const std::string& channel) const;
    // Whether a task subscription (not a record) names the channel.
    bool taskNames(const std::string& channel) const { return taskChannels_.contains(channel); }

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

protected:
    // What a derived stream counts its retries from (the contract stream
    // starts at one).
    void setRetryTime(int retries) { retryTime_ = retries; }
    // Ends every task subscription on the wire and forgets them; the holds
    // that named them end quietly later. Only a stream whose protocol asks for
    // it (the contract stream at a logout) offers it, under its own name.
    void cancelTasks();
    // A frame of a recorded channel before it goes out; false drops it.
    virtual bool acceptRecorded(const std::string& /*channel*/, const StreamChannelRoute& /*route*/,
                                const platform::ValueObject& /*frame*/) {
        return true;
    }
    // A frame of a recorded channel once its subscribers had it, before it is
    // freed: a stream that keeps one swaps it for what it held, which is then
    // freed in its place, so a frame kept is never copied.
    virtual void keepRecorded(StreamEvent /*event*/, const std::string& /*symbol*/, platform::ValueObject& /*frame*/) {}
    // A frame no record names: the stream's reviews and tickers.
    virtual void routeUnrecorded(const std::string& channel, platform::ValueObject frame) = 0;
    // Hands a routed frame back to be freed where it was decoded.
    void release(platform::ValueObject frame) { core_.release(std::move(frame)); }
    Host& host() const { return *host_; }

private:
    // What the holds are made of: a task subscription, ended again once no
    // hold names it (leaving every channel another subscription or record
    // still names), and recorded subscriptions and requests, ended by key.
    void subscribe(const std::string& event, const std::string& channel, const std::string& cbid);
    void withdraw(const std::string& event, const std::string& channel, const std::string& cbid);
    void sendRecord(const MarketStreamRecord& item);
    void cancelOwnRecords(const std::vector<std::string>& recordKeys);

    // StreamCore::Owner
    void streamDidOpen() override { handleConnected(); }
    std::vector<std::string> streamRecordedSubscriptions() const override;
    void streamDidDrop(const StreamDrop& drop) override;
    void streamNeedsRecovery(const StreamDrop& drop) override;
    void streamBeatFoundDown() override { requestReconnect(); }
    void streamRetryDue() override { requestReconnect(); }
    void streamDidReceiveText(const std::string& text) override { handleTextFrame(text); }

    void routeRecorded(const std::string& channel, platform::ValueObject frame);
    void reconnectIfDown();
    // Tells the user and schedules the next try of a client that has given up.
    void retryLater();
    void reportConnectTiming();
    void track(const std::string& event) const;
    void write(const std::string& text) const { core_.send(text); }
    void writeRecord(const MarketStreamRecord& item) const;
    void post(const std::string& notification) const;
    // Reads the channels the task subscriptions name again.
    void renewTaskChannels();
    // A hold dropped: what it named ends once no other hold names it too.
    friend class MarketSubscription;
    void release(MarketSubscription& held);

    std::shared_ptr<Host> host_;
    eventbus::Subscription networkReturn_;
    // Wall-clock seconds of the last `connect`, for the timing report (cleared once reported).
    std::optional<double> trackBegin_;
    int retryTime_ = 0;
    // How many holds name each subscription text and each record key.
    std::map<std::string, int> holdCounts_;
    // How many task holds name each channel.
    std::map<std::string, int> heldChannels_;
    // The channels the task subscriptions name.
    std::set<std::string> taskChannels_;
    // What each recorded channel's name routes to, read from the name once:
    // every frame of a channel carries the same name. Cleared whole past a
    // bound, as a stream names at most a few hundred channels.
    static constexpr std::size_t kKnownChannels = 1024;
    std::unordered_map<std::string, std::optional<StreamChannelRoute>> channelRoutes_;
};

}  // namespace Keelbase
