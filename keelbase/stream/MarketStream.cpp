/*
 * Turns holds on market channels into messages on one socket and passes the pushed frames on. A
 * hold adds its text or record to a list kept for replay and raises a count; the drop that takes
 * the count to zero withdraws it. Frames come back through the core's router, to `routeRecorded`
 * when a record names their channel and to `routeUnrecorded` otherwise. Drops end in `changeLine`,
 * which chooses between a quick retry and the slower back-off. A socket has to exist before
 * anything is subscribed, as `subscribe` and `sendRecord` return at once without one.
 */
#include "keelbase/stream/MarketStream.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "keelbase/foundation/JsonText.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Seam.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase {

namespace {

using platform::LogLevel;

std::string urlText(const std::shared_ptr<platform::WebSocket>& socket) {
    return socket ? socket->currentURL() : std::string();
}

// A message has no JSON form only when it carries text that is not UTF-8;
// such a message is not sent at all rather than as an empty frame.
std::string serializeMessage(const platform::ValueObject& message) {
    return jsonDataFromDictToString(message);
}

std::string pongText(const platform::Value& value) {
    return platform::json::serialize(platform::Value(platform::ValueObject{{"pong", value}}), {.pretty = true});
}

// Splits at commas and leaves out empty pieces: "a,,b" gives "a" and "b", and an empty list gives
// nothing.
std::vector<std::string> channelsOf(const std::string& list) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at <= list.size();) {
        // The last piece has no comma after it; the clamp turns `npos` into the list's end, so
        // `comma + 1` then passes the size and ends the loop.
        const auto comma = std::min(list.find(',', at), list.size());
        if (comma > at) out.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

// The prefix keeps these keys apart from the "record " keys in the same map. Two holds share a
// count only when event, channel list and cbid give the same text.
std::string taskHoldKey(const std::string& event, const std::string& channels, const std::string& cbid) {
    return "task " + serializeMessage(streamTaskMessage(event, channels, cbid));
}

// One count less; true when none is left.
bool dropHold(std::map<std::string, int>& counts, const std::string& key) {
    auto it = counts.find(key);
    // A key nobody counted reads as ended, so the caller goes on to cancel it. Otherwise a count
    // of 2 becomes 1 and gives false, and a count of 1 is erased and gives true.
    if (it == counts.end()) return true;
    if (--it->second > 0) return false;
    counts.erase(it);
    return true;
}

}  // namespace

MarketStreamRecord::MarketStreamRecord(std::string event, std::string channels, std::string cbid, std::string asks,
                                       std::string bids, std::string top, std::optional<int> pageSize,
                                       std::optional<std::int64_t> endIdx)
    : event(std::move(event)),
      cbid(std::move(cbid)),
      channels(std::move(channels)),
      asks(std::move(asks)),
      bids(std::move(bids)),
      top(std::move(top)),
      pageSize(pageSize && *pageSize >= 0 ? pageSize : std::nullopt),
      endIdx(endIdx && *endIdx >= 0 ? endIdx : std::nullopt) {
    // The parameters of the same names were moved from above, so the key has to be built from the
    // members.
    recordKey = streamRecordKey(this->channels, this->event, this->cbid);
}

platform::ValueObject MarketStreamRecord::toDict() const {
    return streamRecordMessage(event, channels, cbid, asks, bids, top, pageSize, endIdx);
}

StreamPolicy MarketStream::streamPolicy(const MarketStreamKind& kind) {
    StreamPolicy policy;
    policy.name = kind.name;
    policy.maxFrameBytes = kMaxFrameBytes;
    policy.decodeInBackground = true;
    policy.maxBookLevels = kMaxBookLevels;
    // The channel name is copied into the closure, which may be called long after the reference to
    // `kind` has ended.
    policy.replacesWaiting = [depth = kind.depthChannel](std::string_view channel) {
        return carriesWholeState(channel, depth);
    };
    if (kind.sendsOriginHeader) {
        policy.headers = [](const platform::URL& url) {
            std::string origin = url.host();
            // The port is added only when the address names one: host "h" with port 8443 gives
            // "h:8443", without a port just "h".
            if (auto port = url.port()) origin += ":" + std::to_string(*port);
            return platform::HTTPHeaders{{"X-Protected-Origin-Host", origin}};
        };
    }
    policy.heartbeatInterval = kHeartbeatInterval;
    // The beat has the form of a ping's answer, with the client's own clock in whole seconds as
    // its value: 12.9 is sent as 12.
    policy.heartbeat = [](const std::string&) {
        const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
        return pongText(platform::Value(seconds));
    };
    policy.pong = pongText;
    policy.recoveryDelay = kRecoveryDelay;
    policy.connectTimeout = kConnectTimeout;
    policy.backoff = {kGivenUpRetryDelay, kGivenUpRetryDelay};
    return policy;
}

// `kind_` is declared before `core_`, so it is already filled when `streamPolicy` reads it; the
// order of the two members must stay. The core gets `*this` as its owner while the later members
// are not built yet.
MarketStream::MarketStream(MarketStreamKind kind, std::shared_ptr<Host> host)
    : kind_(std::move(kind)), core_(streamPolicy(kind_), *this), host_(std::move(host)) {
    // A stream with nothing to ask for its address would stay down unnoticed.
    if (!host_) platform::missingSeam(typeid(Host));
    records_.routeThrough(
        core_.router(),
        [this](const std::string& channel, platform::ValueObject frame) { routeRecorded(channel, std::move(frame)); },
        [this](const std::string& channel, platform::ValueObject frame) {
            routeUnrecorded(channel, std::move(frame));
        });
}

// Does the work of `close` without its thread check. After an explicit `close` both calls run a
// second time, so they have to bear repeating.
MarketStream::~MarketStream() {
    networkReturn_.cancel();
    core_.close();
}

void MarketStream::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    networkReturn_.cancel();
    core_.close();
}

void MarketStream::connect(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // A replaced socket is detached and closed, so its late events cannot
    // start a recovery on the new one's behalf.
    if (!core_.connect(url)) return;
    // Set only when the core took the address. Retries go through `requestReconnect` and leave it
    // alone, so the reported time runs from this call to the first opening, failed tries included.
    trackBegin_ = platform::RunLoop::wallTime();
}

void MarketStream::connectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    connect(host_->marketHost());
    followNetworkReturn();
}

void MarketStream::followNetworkReturn() {
    // One event subscription lasts for the stream's life, however often `connectToMarketHost` is
    // called.
    if (networkReturn_) return;
    std::weak_ptr<MarketStream> weak = weak_from_this();
    // Delivered on a background thread, so the stream is locked on the main
    // queue only: a worker must never end up as its last owner.
    networkReturn_ = eventbus::EventBus::shared().subscribe(kind_.networkReturnEvent, eventbus::Delivery::Background,
                                                            [weak](const std::any&) {
                                                                platform::DispatchQueue::main().async([weak] {
                                                                    if (auto self = weak.lock())
                                                                        self->reconnectIfDown();
                                                                });
                                                            });
}

void MarketStream::reconnectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Without a socket there is nothing to move: a later `connectToMarketHost` asks the host for
    // the address itself and so gets the line chosen by then.
    if (!webSocket()) return;
    platform::log(LogLevel::Info, kind_.name + ": moving to the selected line");
    connect(host_->marketHost());
}

void MarketStream::disconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.disconnect();
}

void MarketStream::post(const std::string& notification) const {
    // The names in `MarketStreamKind` are empty by default, and a kind that leaves one empty posts
    // nothing for it.
    if (!notification.empty()) platform::NotificationCenter::defaultCenter().post(notification);
}

void MarketStream::writeRecord(const MarketStreamRecord& item) const {
    write(serializeMessage(item.toDict()));
}

std::vector<std::string> MarketStream::streamRecordedSubscriptions() const {
    // A request was answered once; only subscriptions go on after a drop.
    std::vector<std::string> texts;
    for (const auto& [key, item] : records_.items())
        if (item.event == "sub" || item.event == "sub_batch") texts.push_back(serializeMessage(item.toDict()));
    return texts;
}

// The message goes straight to the socket and enters neither the records nor the tasks, so it is
// not replayed after a drop.
void MarketStream::requestOnce(const platform::ValueObject& params) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const platform::Value message(
        platform::ValueObject{{"event", platform::Value("req")}, {"params", platform::Value(params)}});
    webSocket()->sendText(platform::json::serialize(message, {.pretty = true}));
}

// Rebuilds the whole set from the texts kept for replay, so it has to run after every change to
// `core_.tasks()`. Texts naming "a,b" and "b,c" give a, b and c; taking out the first leaves b, as
// the second still names it. A text without a channel string adds nothing.
void MarketStream::renewTaskChannels() {
    taskChannels_.clear();
    for (const auto& text : resumeTasks()) {
        auto parsed = platform::json::parse(text);
        const auto* params = parsed ? parsed->find("params") : nullptr;
        const auto* named = params ? params->find("channel") : nullptr;
        if (!named || !named->string()) continue;
        for (auto& one : channelsOf(*named->string())) taskChannels_.insert(std::move(one));
    }
}

void MarketStream::subscribe(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const std::string subscription = serializeMessage(streamTaskMessage(event, channel, cbid));
    const std::string unsubscription = serializeMessage(streamTaskMessage("un" + event, channel, cbid));
    // Stored before the check for an open stream: on a closed one nothing is written here, and the
    // text goes out with the replay once the reconnect succeeds.
    core_.tasks().add(subscription, unsubscription);
    renewTaskChannels();
    if (core_.isOpen()) {
        write(subscription);
    } else {
        requestReconnect();
    }
}

void MarketStream::withdraw(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    // Both texts must come out exactly as `subscribe` built them, since they are what the stored
    // task is removed by.
    const std::string subscription = serializeMessage(streamTaskMessage(event, channel, cbid));
    const std::string unsubscription = serializeMessage(streamTaskMessage("un" + event, channel, cbid));
    // The task goes and the channel set is renewed before `inUse` is read; otherwise the
    // subscription being ended would count as a user of its own channels and nothing would be
    // cancelled.
    core_.tasks().remove(subscription, unsubscription);
    renewTaskChannels();
    // The exchange counts no subscribers: a channel another subscription
    // still names must stay, so only the channels no one else asks for end.
    std::set<std::string> inUse = taskChannels_;
    for (const auto& entry : records_.items()) {
        for (auto& one : channelsOf(entry.second.channels)) inUse.insert(std::move(one));
    }
    std::string ending;
    // Withdrawing "a,b" while another task or a record still names b leaves "a" as the list to
    // end.
    for (const auto& one : channelsOf(channel)) {
        if (!inUse.contains(one)) ending += (ending.empty() ? "" : ",") + one;
    }
    // On a closed stream removing the task is enough, because it is no longer replayed.
    if (ending.empty() || !core_.isOpen()) return;
    // The text built above serves when the full list ends; a shortened list needs a message of its
    // own.
    write(ending == channel ? unsubscription : serializeMessage(streamTaskMessage("un" + event, ending, cbid)));
}

std::size_t MarketStream::recordHolds(const std::string& recordKey) const {
    // Looks the key up with `find`, so asking about an unknown record adds no zero entry to the
    // counts.
    auto it = holdCounts_.find("record " + recordKey);
    return it == holdCounts_.end() ? 0 : static_cast<std::size_t>(it->second);
}

std::size_t MarketStream::channelHolds(const std::string& channel) const {
    auto it = heldChannels_.find(channel);
    return it == heldChannels_.end() ? 0 : static_cast<std::size_t>(it->second);
}

// Undoes what `hold` and `holdRecords` counted. With two equal holds the first release only lowers
// the count, and the second withdraws the subscription.
void MarketStream::release(MarketSubscription& held) {
    for (const auto& one : channelsOf(held.channels_)) dropHold(heldChannels_, one);
    if (!held.channels_.empty() && dropHold(holdCounts_, taskHoldKey(held.event_, held.channels_, held.cbid_)))
        withdraw(held.event_, held.channels_, held.cbid_);
    // The ended keys are gathered and cancelled in one call, so that records ending together do
    // not keep each other's channel alive.
    std::vector<std::string> ended;
    for (const auto& key : held.recordKeys_)
        if (dropHold(holdCounts_, "record " + key)) ended.push_back(key);
    if (!ended.empty()) cancelOwnRecords(ended);
}

void MarketStream::cancelTasks() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The cancellations are sent before the tasks are cleared, as `suspendTasks` reads the very
    // list that `clear` empties. A closed stream only forgets them.
    if (core_.isOpen())
        for (const auto& text : suspendTasks()) write(text);
    core_.tasks().clear();
    renewTaskChannels();
}

MarketSubscription MarketStream::hold(const std::string& event, const std::string& channels, const std::string& cbid) {
    MarketSubscription held;
    // An empty list gives back a hold with no stream and no names, whose end does nothing.
    if (channels.empty()) return held;
    subscribe(event, channels, cbid);
    ++holdCounts_[taskHoldKey(event, channels, cbid)];
    // A channel named twice in the list is counted twice here and dropped twice in `release`, so
    // the counts stay even.
    for (const auto& one : channelsOf(channels)) ++heldChannels_[one];
    // The weak pointer keeps a hold from prolonging the stream's life. It is empty unless a
    // `shared_ptr` owns the stream, and the hold could then not release anything.
    held.service_ = weak_from_this();
    held.event_ = event;
    held.channels_ = channels;
    held.cbid_ = cbid;
    return held;
}

MarketSubscription MarketStream::holdRecords(const std::vector<MarketStreamRecord>& items) {
    MarketSubscription held;
    for (const auto& item : items) {
        sendRecord(item);
        // Counted for each item, so a key given twice is also listed twice in the hold and comes
        // back to zero when it ends.
        ++holdCounts_["record " + item.recordKey];
        held.recordKeys_.push_back(item.recordKey);
    }
    if (held.holds()) held.service_ = weak_from_this();
    return held;
}

void MarketStream::sendRecord(const MarketStreamRecord& item) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket() || item.channels.empty()) return;
    // Recorded before the check for an open stream, so a subscription made while it is down is
    // among those `streamRecordedSubscriptions` hands over for replay.
    records_.put(item);
    if (core_.isOpen()) {
        writeRecord(item);
    } else {
        requestReconnect();
    }
}

void MarketStream::cancelOwnRecords(const std::vector<std::string>& recordKeys) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    std::vector<MarketStreamRecord> ended;
    for (const auto& key : recordKeys) {
        auto it = records_.items().find(key);
        if (it == records_.items().end()) continue;
        // Copied out before the erase, which destroys the entry that `it` points to; the cancel
        // message below still needs its fields.
        ended.push_back(it->second);
        (void)records_.erase(key);
    }
    // Runs only after all ended records have left the table. Two of them on one channel would
    // otherwise each find the other, and the channel would stay subscribed.
    for (auto& item : ended) {
        // Another record keeps the subscription when its channel text is the same and it is not a
        // request, which asks for no further pushes.
        const bool shared = std::any_of(records_.items().begin(), records_.items().end(), [&](const auto& entry) {
            return entry.second.channels == item.channels && entry.second.event != "req";
        });
        // A task subscription of the same channel (a list's batch) keeps it too.
        if (shared || (item.event != "req" && taskChannels_.contains(item.channels))) continue;
        StreamRecordTable<MarketStreamRecord>::cancel(
            item, [this](const MarketStreamRecord& record) { writeRecord(record); });
    }
}

void MarketStream::requestReconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.reconnect();
    // With the default three quick retries the count from `changeLine` stops at 3 and this stays
    // silent, leaving the post to `retryLater`. A kind with five posts here at 4 and 5.
    if (retryTime_ > kRetryLimit) post(kind_.reconnectFailedNotification);
}

// With three quick retries the first three failures raise the count to 1, 2 and 3 and reconnect at
// once; the fourth goes on to the back-off. `handleConnected` sets the count to zero, which makes
// the quick retries available again.
void MarketStream::changeLine() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (retryTime_ < kind_.quickRetries) {
        ++retryTime_;
        requestReconnect();
        return;
    }
    // The host hears it once per outage; the stream itself never gives up:
    // a restarted server comes back without any event to wait for.
    if (!givenUpRetryDelay()) {
        platform::log(LogLevel::Warning, kind_.name + ": giving up the quick retries");
        host_->raiseWsAlarm();
    }
    core_.disconnect();
    retryLater();
}

void MarketStream::retryLater() {
    // Waiting for the network's return alone left the stream down for good
    // where no such event comes (a restarted server, a desktop's link).
    core_.retryAfterBackoff();
    post(kind_.reconnectFailedNotification);
}

void MarketStream::startHeartbeat() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.startHeartbeat();
}

void MarketStream::sendHeartbeat() {
    if (!webSocket()) return;
    // A beat that finds the stream closed becomes a reconnect instead of a message.
    if (!core_.isOpen()) {
        requestReconnect();
        return;
    }
    write(core_.policy().heartbeat(webSocket()->currentURL()));
}

void MarketStream::track(const std::string& event) const {
    host_->track(event, {{"url", urlText(webSocket())}});
}

void MarketStream::reportConnectTiming() {
    if (!trackBegin_) return;
    // Seconds become whole milliseconds: 0.3456 s is reported as "346".
    const double milliseconds = std::round((platform::RunLoop::wallTime() - *trackBegin_) * 1000.0);
    host_->reportInterfaceData("wsService", "ws_open", std::to_string(static_cast<long long>(milliseconds)), "0");
    // Cleared so that a reopening after a retry, which made no new `connect`, reports no timing.
    trackBegin_.reset();
}

void MarketStream::handleConnected() {
    // The core has started the heartbeat and replays the tasks right after.
    reportConnectTiming();
    track("wsTrack");
    // Reads the retry count to tell a first opening from a return, so the reset must come after
    // it.
    post(retryTime_ > 0 ? kind_.reconnectedNotification : kind_.connectedNotification);
    retryTime_ = 0;
}

// Only logs the drop; recovery comes separately through `streamNeedsRecovery`. An error goes
// first, then the close reason, and with neither, code 1006 reads "closed with code 1006".
void MarketStream::streamDidDrop(const StreamDrop& drop) {
    handleDisconnected(
        drop.error ? drop.error
                   : platform::NetworkError{drop.closeCode, drop.reason.empty()
                                                                ? "closed with code " + std::to_string(drop.closeCode)
                                                                : drop.reason});
}

void MarketStream::handleDisconnected(const std::optional<platform::NetworkError>& error) {
    platform::log(LogLevel::Info, kind_.name + " disconnected: " + (error ? error->message : std::string("closed")));
}

void MarketStream::streamNeedsRecovery(const StreamDrop& drop) {
    // The log and the tracking come before `changeLine`, which may disconnect the socket whose
    // address they name.
    platform::log(LogLevel::Info,
                  urlText(webSocket()) + " error=" +
                      (drop.error ? drop.error->message : "closed with code " + std::to_string(drop.closeCode)));
    track("wsTrackError");
    changeLine();
}

// Text frames carry nothing to route here; they leave a debug line and go no further.
void MarketStream::handleTextFrame(const std::string&) {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(LogLevel::Debug, kind_.name + " received text");
}

void MarketStream::handleBinaryFrame(std::span<const std::uint8_t> data) {
    // Every failing step drops the frame; the stream goes on with the next one.
    core_.receive(data);
}

void MarketStream::routeFrame(platform::ValueObject frame) {
    core_.routeFrame(std::move(frame));
}

void MarketStream::routeRecorded(const std::string& channel, platform::ValueObject frame) {
    auto known = channelRoutes_.find(channel);
    if (known == channelRoutes_.end()) {
        // Cleared before the new entry is added, so `known` points into the refilled map.
        if (channelRoutes_.size() >= kKnownChannels) channelRoutes_.clear();
        // A name that leads to no route is stored too, as an empty value, so its later frames are
        // dropped without reading the name again.
        known = channelRoutes_.emplace(channel, routeRecordedChannel(channel, kind_.depthChannel)).first;
    }
    // The frame is checked while still whole; the move into the message comes after.
    if (!known->second || !acceptRecorded(channel, *known->second, frame)) return;
    // Copied out before anyone is told: a receiver may route frames of its own.
    MarketFrameMessage message{known->second->event, std::move(frame), known->second->symbol, channel};
    onwskLineEventCallback.onNext(message);
    // Gets the frame by reference and may swap it, so the release below frees whatever is left in
    // the message.
    keepRecorded(message.event, message.symbol, message.frame);
    core_.release(std::move(message.frame));
}

void MarketStream::networkDidReturn() {
    // May come from any thread; the socket and fields belong to main.
    std::weak_ptr<MarketStream> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->reconnectIfDown();
    });
}

void MarketStream::reconnectIfDown() {
    // Checked when the task runs on the main queue, not when the network event came, so a stream
    // that has reopened meanwhile is left alone.
    if (!webSocket() || core_.isOpen()) return;
    requestReconnect();
}

}  // namespace Keelbase
