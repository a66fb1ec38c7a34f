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
#include <unordered_set>
#include <vector>

#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/StreamCore.hpp"
#include "keelbase/stream/StreamRecordTable.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"
#include "swap/models/EXCOStreamRecords.hpp"

namespace Swap {

// The kind of a routed frame; the raw values are what listeners compare.
using EXCOMarketWsEvent = Keelbase::StreamEvent;
inline std::string_view rawValue(EXCOMarketWsEvent event) {
    return Keelbase::streamEventRaw(event);
}
inline std::optional<EXCOMarketWsEvent> contractWsEventFromRaw(std::string_view raw) {
    return Keelbase::streamEventFromRaw(raw);
}

// One recorded subscription or request, keyed channels#event#cbid.
struct EXSWSRecordItem {
    // Empty texts and negative numbers mean "not sent".
    EXSWSRecordItem(std::string event, std::string channels, std::string cbid, std::string asks, std::string bids,
                    std::string top, int pageSize, std::int64_t endIndex);

    std::string recordKey;
    std::string event;
    std::string cbid;
    std::string channels;
    std::string asks;
    std::string bids;
    std::string top;
    int pageSize = -1;
    // A bar id (a stamp in seconds): 64 bits, past 2038 too.
    std::int64_t endIdx = -1;

    // The record's message object.
    platform::ValueObject getWsRecordInfo() const;
};

// A ticker of a channel nobody recorded, mapped, with its symbol.
struct EXCOMarketWsMessage {
    EXCOMarketWsEvent event;
    EXCOMarketWsModel model;
    std::string symbol;
};

// A raw frame of a recorded channel, with its symbol.
struct EXCOKlineMessage {
    EXCOMarketWsEvent event;
    platform::ValueObject frame;
    std::string symbol;
};

// The symbol of a channel: the first text between two underscores.
std::optional<std::string> getChannelSymbol(std::string_view channel);

// The holder of the market review that the stream fills.
class EXContractMarketReqVm {
public:
    // The one holder of the running application.
    static std::shared_ptr<EXContractMarketReqVm> shared();
    EXContractMarketReqVm();
    // Its own subscription holds it: neither copied nor moved.
    EXContractMarketReqVm(const EXContractMarketReqVm&) = delete;
    EXContractMarketReqVm& operator=(const EXContractMarketReqVm&) = delete;

    rx::BehaviorRelay<platform::ValueObject> rx_wsReviewData{platform::ValueObject{}};
    rx::DisposeBag disposeBag;

    // The review last accepted, read in place: rows bound by the dozen read
    // an entry each, where the relay's value is a copy of every contract's.
    // Main thread, as the stream accepts it.
    const platform::ValueObject& review() const { return review_; }

    // Asks the stream for the review of all contracts while none is held.
    // Not recorded: a reconnection does not repeat it.
    void registerPubLicInfoSignal();

private:
    platform::ValueObject review_;
    // What keeps `review_` current, apart from the public bag, which callers may empty.
    rx::DisposeBag keepsReview_;
};

// The contract market stream client: one socket, its heartbeat, recorded
// subscriptions and replayed tasks, and every pushed frame inflated under a
// cap, parsed and routed by channel. The stream core does the socket work;
// this adapter keeps the contract stream's names, messages and hooks. Used
// on the main thread.
class EXCOMarketService : public Keelbase::StreamCore::Owner, public std::enable_shared_from_this<EXCOMarketService> {
public:
    static constexpr const char* kReconnectFailedNotification = "CONTRACT_NOTI_WS_RECONNECTEDFALL";
    static constexpr double kHeartbeatInterval = 10.0;
    static constexpr double kDisconnectDelay = 1.0;
    static constexpr double kConnectTimeout = 60.0;
    // The most one frame may inflate to; past it the frame is dropped. The
    // largest real frame (a book of 150 levels a side, a review of every
    // contract) is well under a tenth of it.
    static constexpr std::size_t kMaxFrameBytes = 2u * 1024u * 1024u;
    // The levels a side a book frame keeps: all the screens show.
    static constexpr std::size_t kMaxBookLevels = 150;
    // Once the quick retries are used up, the stream keeps trying after a
    // delay that doubles from the first to the last and then stays there.
    static constexpr double kGivenUpFirstDelay = 2.0;
    static constexpr double kGivenUpMaxDelay = 60.0;

    // What the contract stream speaks: its beat, ping answer, origin header and frame bound.
    static Keelbase::StreamPolicy streamPolicy();

    EXCOMarketService();
    ~EXCOMarketService() override;

private:
    Keelbase::StreamCore core_;
    Keelbase::StreamRecordTable<EXSWSRecordItem> records_;

public:
    int retryTime = 0;
    // The core's replayed subscriptions and their cancellations.
    std::vector<std::string>& resumeTasks;
    std::vector<std::string>& suspendTasks;
    rx::PublishSubject<EXCOMarketWsMessage> onwsEventCallback;
    rx::PublishSubject<EXCOKlineMessage> onwskLineEventCallback;

    const std::shared_ptr<platform::WebSocket>& webSocket() const { return core_.socket(); }
    const std::map<std::string, EXSWSRecordItem>& recordItemMap() const { return records_.items(); }
    bool isHeartbeatRunning() const { return core_.isHeartbeatRunning(); }
    // The delay before the next retry once the quick retries are used up; none before that.
    std::optional<double> givenUpRetryDelay() const { return core_.backoffDelay(); }
    // Frames waiting between the socket and the main queue.
    std::optional<Keelbase::StreamInbox::Counts> waitingFrames() const { return core_.inboxCounts(); }
    // The "ts" of the last depth frame passed on, per channel.
    std::optional<std::int64_t> lastTs(const std::string& channel) const;

    void setupWebSocket(const std::string& url);
    void connectServer();
    void subCribeNet();
    virtual void reconnectServer();
    void disconnectServer();
    void stopRetryConnection() { disconnectServer(); }
    void reTryConnection();

    void addRecordObject(const EXSWSRecordItem& recordItem);
    // Records a subscription held by `owner`: the channel stays subscribed
    // while any owner, or an unowned record, holds it.
    void addRecordObject(const EXSWSRecordItem& recordItem, const void* owner);
    // Drops `owner`'s holds; a record nobody holds any more is cancelled.
    void releaseRecords(const void* owner);
    // Drops `owner`'s hold on one record, cancelled when nobody holds it.
    void releaseRecord(const std::string& recordKey, const void* owner);
    // The owners holding a record (tests).
    std::size_t recordOwnerCount(const std::string& recordKey) const;
    void cancellAlltaskObj();
    void cancelTaskSubObject(const std::string& channel);
    void cancelSmallKline();

    // Holds a batch of channels (a "sub_batch" task) for `owner`: the channels
    // nobody held before go out in one message. Every holder's channels are
    // replayed after a reconnection as one task.
    void holdBatch(const std::string& event, const std::vector<std::string>& channels, const void* owner);
    // Drops `owner`'s holds; the channels nobody holds any more, and no
    // recorded subscription carries, are cancelled in one message.
    void releaseBatch(const std::string& event, const void* owner);
    // The holders of a batch channel (tests).
    std::size_t batchHolderCount(const std::string& channel) const;

    void addwsTaskSub(const std::string& event, const std::string& channel, const std::string& cbid);
    // Cancels a task subscription for good: it leaves the replay lists too.
    void cancelTaskSub(const std::string& event, const std::string& channel, const std::string& cbid);
    void addwsTaskReq(const std::string& task);
    void suspend();
    void unsubAll() { suspend(); }
    void resume();
    void cancel();
    void clearData();
    // Ends the stream at exit: no heartbeat, no retry, the socket detached and closed.
    void close();

    // Inflates, parses and routes one binary frame.
    void handleBinaryFrame(std::span<const std::uint8_t> bytes);
    // Routes one parsed frame.
    void routeFrame(platform::ValueObject frame);

protected:
    // Called 1 second after every disconnection; the manager retries or changes lines.
    virtual void changeLine() {}
    // Called on every connection, before the replay.
    virtual void postWsStatutsNoti() {}
    // Sends when connected; otherwise asks for a new connection instead.
    void sendWhenConnected(const std::string& text);
    // Writes on the socket; nothing when there is none or it is not open.
    void write(const std::string& text) const;
    // Closes the socket and tries again after the next back-off delay,
    // telling the screens the stream is down.
    void retryLater();
    void installNetworkReturnHook();

private:
    // Keelbase::StreamCore::Owner
    void streamDidOpen() override;
    void streamNeedsRecovery(const Keelbase::StreamDrop&) override { changeLine(); }
    void streamBeatFoundDown() override { reTryConnection(); }
    void streamRetryDue() override { reTryConnection(); }
    std::vector<std::string> streamRecordedSubscriptions() const override;

    void routeRecorded(const std::string& channel, platform::ValueObject frame);
    void routeUnrecorded(const std::string& channel, platform::ValueObject frame);
    void writeRecord(const EXSWSRecordItem& record) const;
    // Forgets the holders of records no longer in the table.
    void pruneOwners();

    // Puts the replayed task of the held batch channels in line with the holds.
    void renewBatchTask(const std::string& event);

    // The holders of each record; null stands for the unowned callers.
    std::map<std::string, std::set<const void*>> recordOwners_;
    // The holders of each batch channel, and the replayed task that covers them all.
    std::map<std::string, std::set<const void*>> batchHolders_;
    std::pair<std::string, std::string> batchTask_;
    eventbus::Subscription networkReturn_;
    std::unordered_map<std::string, std::int64_t> lastTs_;
};

}  // namespace Swap
