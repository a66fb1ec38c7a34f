/*
 * Keeps the market data stream going over a shared stream core and hands its frames to observers.
 * Subscriptions come in two kinds: tasks, kept in the core as pairs of subscribe and unsubscribe
 * texts, and records, kept in records_ under a key; both need a socket, so a connect has to come
 * first. Frames of recorded channels leave through onwskLineEventCallback, tickers of other
 * channels through onwsEventCallback, and reviews through EXMarketReqVm. After a drop,
 * streamNeedsRecovery leads to changeLine, which retries at once until a limit and then at growing
 * intervals. Socket, records and counters belong to the main thread.
 */
#include "tradehall/base/market/EXMarketService.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "keelbase/foundation/JsonText.hpp"
#include "keelbase/foundation/StreamChannels.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/market/EXMarketReqVm.hpp"

namespace Tradehall {

namespace {

using platform::LogLevel;

std::string urlText(const std::shared_ptr<platform::WebSocket>& socket) {
    return socket ? socket->currentURL() : std::string();
}

// A message has no JSON form only when it carries text that is not UTF-8;
// such a message is not sent at all rather than as an empty frame.
std::string serializeMessage(const platform::ValueObject& message) {
    return Keelbase::jsonDataFromDictToString(message);
}

// Serves as the policy's pong and, with the current second as its value, as the heartbeat, so both
// have the same form: an object whose one key is "pong".
std::string marketPongText(const platform::Value& value) {
    return platform::json::serialize(platform::Value(platform::ValueObject{{"pong", value}}), {.pretty = true});
}

}  // namespace

std::optional<platform::ValueObject> decodeMarketFrame(std::span<const std::uint8_t> data) {
    return Keelbase::decodeStreamFrame(data, EXMarketService::kMaxFrameBytes);
}

WSRecordItem::WSRecordItem(std::string event, std::string channels, std::string cbid, std::string asks,
                           std::string bids, std::string top, std::optional<int> pageSize,
                           std::optional<std::int64_t> endIdx)
    : event(std::move(event)),
      cbid(std::move(cbid)),
      channels(std::move(channels)),
      asks(std::move(asks)),
      bids(std::move(bids)),
      top(std::move(top)),
      pageSize(pageSize),
      endIdx(endIdx) {
    // The this-> is needed: the parameters have the same names as the fields and were moved from
    // above, so without it the key would be built from emptied strings.
    recordKey = Keelbase::streamRecordKey(this->channels, this->event, this->cbid);
}

platform::ValueObject WSRecordItem::toDict() const {
    return Keelbase::streamRecordMessage(event, channels, cbid, asks, bids, top, pageSize, endIdx);
}

std::optional<std::string> marketSymbolOf(std::string_view channel) {
    return Keelbase::streamChannelSymbol(channel);
}

Keelbase::StreamPolicy EXMarketService::streamPolicy() {
    Keelbase::StreamPolicy policy;
    policy.name = "market stream";
    policy.maxFrameBytes = kMaxFrameBytes;
    policy.decodeInBackground = true;
    policy.maxBookLevels = kMaxBookLevels;
    policy.replacesWaiting = [](std::string_view channel) { return Keelbase::carriesWholeState(channel, "depth_st"); };
    policy.heartbeatInterval = kHeartbeatInterval;
    policy.heartbeat = [](const std::string& url) {
        platform::log(LogLevel::Debug, "heartbeat...bibi ip = " + url);
        // Whole seconds only, with the fraction cut off: 1700000000.9 is sent as 1700000000.
        const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
        return marketPongText(platform::Value(seconds));
    };
    policy.pong = marketPongText;
    policy.recoveryDelay = kRecoveryDelay;
    // First and longest wait of the slow retries that retryLater asks for once the quick ones are
    // used up.
    policy.backoff = {kGivenUpFirstDelay, kGivenUpMaxDelay};
    return policy;
}

// One service per application context, made on first use.
std::shared_ptr<EXMarketService> EXMarketService::shared() {
    return platform::AppContext::current().getShared<EXMarketService>([] { return create(); });
}

std::shared_ptr<EXMarketService> EXMarketService::create() {
    return std::make_shared<EXMarketService>();
}

// Both task lists are taken from core_, so core_ has to be declared before them in the class. The
// routing callbacks hold a plain this and must not be called once the service is gone.
EXMarketService::EXMarketService()
    : core_(streamPolicy(), *this), resumeTasks(core_.tasks().resume), suspendTasks(core_.tasks().suspend) {
    records_.routeThrough(
        core_.router(),
        [this](const std::string& channel, platform::ValueObject frame) { routeRecorded(channel, std::move(frame)); },
        [this](const std::string& channel, platform::ValueObject frame) {
            routeUnrecorded(channel, std::move(frame));
        });
}

EXMarketService::~EXMarketService() {
    close();
}

// The destructor runs this as well, so it must bear being called twice, and the last owner has to
// let go of the service on the main thread.
void EXMarketService::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    networkReturn_.cancel();
    core_.close();
}

// startTime moves with each attempt, but track_begin only when the core takes the address. A
// refused attempt therefore leaves an earlier timing as it was for reportConnectTiming.
void EXMarketService::connect(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    startTime = platform::RunLoop::wallTime();
    if (!core_.connect(url)) return;
    track_begin = platform::RunLoop::wallTime();
}

void EXMarketService::setHost(std::shared_ptr<Host> host) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Read before host is moved from in the next statement. A null host is replaced by a
    // QuietHost, which lets the other methods call host_ without a null check.
    handedHost_ = host != nullptr;
    host_ = host ? std::move(host) : std::make_shared<QuietHost>();
}

void EXMarketService::connectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    connect(host_->marketHost());
    // Subscribed once; later calls only connect again. The handler holds the service weakly, so
    // waiting for the network does not keep it alive.
    if (!networkReturn_) {
        std::weak_ptr<EXMarketService> weak = weak_from_this();
        // Delivered on a background thread, so the service is locked on the
        // main queue only: a worker must never end up as its last owner.
        networkReturn_ = eventbus::EventBus::shared().subscribe(kNetworkConnectedEvent, eventbus::Delivery::Background,
                                                                [weak](const std::any&) {
                                                                    platform::DispatchQueue::main().async([weak] {
                                                                        if (auto self = weak.lock())
                                                                            self->reconnectIfDown();
                                                                    });
                                                                });
    }
}

void EXMarketService::reconnectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // With no socket there is nothing to move: the first connection belongs to
    // connectToMarketHost, which reads the selected host itself.
    if (!webSocket()) return;
    platform::log(LogLevel::Info, "market stream: moving to the selected line");
    connect(host_->marketHost());
}

void EXMarketService::disconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.disconnect();
}

void EXMarketService::writeRecord(const WSRecordItem& item) const {
    write(serializeMessage(item.toDict()));
}

std::vector<std::string> EXMarketService::streamRecordedSubscriptions() const {
    // A request was answered once; only subscriptions go on after a drop.
    std::vector<std::string> texts;
    for (const auto& [key, item] : records_.items())
        if (item.event == "sub" || item.event == "sub_batch") texts.push_back(serializeMessage(item.toDict()));
    return texts;
}

void EXMarketService::sendText(const std::string& text) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (webSocket()) webSocket()->sendText(text);
}

// Without a socket the call leaves nothing behind, so a subscription made before the first connect
// is not caught up later. The unsubscribe event is the same name after "un": "sub" becomes
// "unsub".
void EXMarketService::subscribe(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const std::string subscription = serializeMessage(Keelbase::streamTaskMessage(event, channel, cbid));
    const std::string unsubscription = serializeMessage(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    // Stored before the open check, so that a subscription made while the stream is down goes out
    // with the replay after the reconnect requested below.
    core_.tasks().add(subscription, unsubscription);
    if (core_.isOpen()) {
        write(subscription);
    } else {
        requestReconnect();
    }
}

// Ends one task without cutting off others. If "a,b" is withdrawn while another task or record
// still names "b", only "a" is unsubscribed.
void EXMarketService::withdraw(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const std::string subscription = serializeMessage(Keelbase::streamTaskMessage(event, channel, cbid));
    const std::string unsubscription = serializeMessage(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    // Has to happen before the channels in use are gathered: the task's own text would otherwise
    // count as a use and none of its channels would end.
    core_.tasks().remove(subscription, unsubscription);
    // The exchange counts no subscribers: a channel another subscription
    // still names must stay, so only the channels no one else asks for end.
    const auto channelsOf = [](const std::string& list) {
        std::vector<std::string> out;
        for (std::size_t at = 0; at <= list.size();) {
            // A missing comma is taken as the end of the list, which puts the next position past
            // the size and stops the loop. Empty parts are skipped, so ",a,,b" gives "a" and "b".
            const auto comma = std::min(list.find(',', at), list.size());
            if (comma > at) out.push_back(list.substr(at, comma - at));
            at = comma + 1;
        }
        return out;
    };
    std::set<std::string> inUse;
    // Tasks are kept as the texts that were sent, so the channel list has to be parsed back out of
    // them. A text without a channel string names nothing and is passed over.
    for (const auto& text : resumeTasks) {
        auto parsed = platform::json::parse(text);
        const auto* params = parsed ? parsed->find("params") : nullptr;
        const auto* named = params ? params->find("channel") : nullptr;
        if (!named || !named->string()) continue;
        for (auto& one : channelsOf(*named->string())) inUse.insert(std::move(one));
    }
    // Records share the same socket, so a channel that only a record names counts as in use too.
    for (const auto& entry : records_.items()) {
        for (auto& one : channelsOf(entry.second.channels)) inUse.insert(std::move(one));
    }
    std::string ending;
    for (const auto& one : channelsOf(channel)) {
        if (!inUse.contains(one)) ending += (ending.empty() ? "" : ",") + one;
    }
    // When the stream is down nothing needs to be sent, as the removed task will not be replayed
    // on the next connection.
    if (ending.empty() || !core_.isOpen()) return;
    // If the whole list ends, the text prepared above fits as it is. If part of it stays, a
    // message naming only the ending channels is built.
    write(ending == channel ? unsubscription
                            : serializeMessage(Keelbase::streamTaskMessage("un" + event, ending, cbid)));
}

// A moved-from string or vector need not be empty, so the channels and record keys are exchanged
// for empty ones. The source then has nothing to release and its destructor cannot end what this
// handle now holds.
EXMarketSubscription::EXMarketSubscription(EXMarketSubscription&& other) noexcept
    : service_(std::move(other.service_)),
      event_(std::move(other.event_)),
      channels_(std::exchange(other.channels_, {})),
      cbid_(std::move(other.cbid_)),
      recordKeys_(std::exchange(other.recordKeys_, {})) {}

EXMarketSubscription& EXMarketSubscription::operator=(EXMarketSubscription&& other) noexcept {
    // Assigning a handle to itself must not reach end(), which would drop the very subscription it
    // holds.
    if (this == &other) return *this;
    // What this handle held is released first; overwriting the fields would leave its count in the
    // service too high for good.
    end();
    service_ = std::move(other.service_);
    event_ = std::move(other.event_);
    channels_ = std::exchange(other.channels_, {});
    cbid_ = std::move(other.cbid_);
    recordKeys_ = std::exchange(other.recordKeys_, {});
    return *this;
}

EXMarketSubscription::~EXMarketSubscription() {
    end();
}

// May be called again without effect, since the service link is dropped on the first call. The
// channels and keys are cleared only after release has read them. If the service is already gone,
// there is only the clearing to do.
void EXMarketSubscription::end() {
    auto service = service_.lock();
    service_.reset();
    if (service) service->release(*this);
    channels_.clear();
    recordKeys_.clear();
}

namespace {

// The "task " prefix keeps these keys apart from the "record " keys in the same map. Handles with
// equal event, channels and cbid share one count.
std::string taskHoldKey(const std::string& event, const std::string& channels, const std::string& cbid) {
    return "task " + serializeMessage(Keelbase::streamTaskMessage(event, channels, cbid));
}

// One count less; true when none is left.
bool dropHold(std::map<std::string, int>& counts, const std::string& key) {
    auto it = counts.find(key);
    // A key that was never counted is treated as the last one, so the caller goes on to end the
    // subscription. Otherwise 2 drops to 1 and gives false, and 1 drops to 0, is erased and gives
    // true.
    if (it == counts.end()) return true;
    if (--it->second > 0) return false;
    counts.erase(it);
    return true;
}

}  // namespace

// Only the last handle on a task or record ends it on the stream; earlier ones just lower the
// count.
void EXMarketService::release(EXMarketSubscription& held) {
    if (!held.channels_.empty() && dropHold(holdCounts_, taskHoldKey(held.event_, held.channels_, held.cbid_)))
        withdraw(held.event_, held.channels_, held.cbid_);
    // The record keys are gathered and ended in one call, because cancelOwnRecords has to see all
    // of them gone before it judges which channels are still shared.
    std::vector<std::string> ended;
    for (const auto& key : held.recordKeys_)
        if (dropHold(holdCounts_, "record " + key)) ended.push_back(key);
    if (!ended.empty()) cancelOwnRecords(ended);
}

EXMarketSubscription EXMarketService::hold(const std::string& event, const std::string& channels,
                                           const std::string& cbid) {
    EXMarketSubscription held;
    // No channels means a handle that holds nothing, and ending it does nothing.
    if (channels.empty()) return held;
    subscribe(event, channels, cbid);
    ++holdCounts_[taskHoldKey(event, channels, cbid)];
    // The link is weak, so a handle left in a screen does not keep the service alive. It works
    // only for a service owned by a shared_ptr, as create() makes it.
    held.service_ = weak_from_this();
    held.event_ = event;
    held.channels_ = channels;
    held.cbid_ = cbid;
    return held;
}

// A record listed twice is counted twice and its key is kept twice, so releasing the handle brings
// the count back to zero and ends the record once.
EXMarketSubscription EXMarketService::holdRecords(const std::vector<WSRecordItem>& items) {
    EXMarketSubscription held;
    for (const auto& item : items) {
        sendRecord(item);
        ++holdCounts_["record " + item.recordKey];
        held.recordKeys_.push_back(item.recordKey);
    }
    if (held.holds()) held.service_ = weak_from_this();
    return held;
}

void EXMarketService::sendRecord(const WSRecordItem& item) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket() || item.channels.empty()) return;
    // Kept before the open check, so that a subscription asked for while the stream is down is
    // among those streamRecordedSubscriptions lists.
    records_.put(item);
    if (core_.isOpen()) {
        writeRecord(item);
    } else {
        requestReconnect();
    }
}

void EXMarketService::unsubscribeRecord(const std::string& channel) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket() || channel.empty()) return;
    // Every matching subscription ends and stops routing, not only the last
    // one visited; requests have nothing to end and stay.
    records_.cancelChannel(channel, [this](const WSRecordItem& item) { writeRecord(item); });
}

void EXMarketService::unsubscribeAll() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    records_.cancelAll([this](const WSRecordItem& item) { writeRecord(item); });
}

void EXMarketService::cancelOwnRecords(const std::vector<std::string>& recordKeys) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    // Two passes are needed. All the named records leave the table first, and only then is it
    // searched for others on the same channels; in a single pass, two records ending together on
    // one channel would each take the other for a remaining user. The items are copied because
    // erasing destroys them.
    std::vector<WSRecordItem> ended;
    for (const auto& key : recordKeys) {
        auto it = records_.items().find(key);
        // The record may have gone already, through unsubscribeAll for instance, and then there is
        // nothing left to end.
        if (it == records_.items().end()) continue;
        ended.push_back(it->second);
        (void)records_.erase(key);
    }
    for (auto& item : ended) {
        const bool shared = std::any_of(records_.items().begin(), records_.items().end(), [&](const auto& entry) {
            // A remaining "req" record does not keep the channel, as it was a single question and
            // not a running subscription. The lists are compared as whole texts, so "a,b" does not
            // match "a".
            return entry.second.channels == item.channels && entry.second.event != "req";
        });
        if (!shared) Keelbase::StreamRecordTable<WSRecordItem>::cancel(item, [this](const WSRecordItem& record) {
            writeRecord(record);
        });
    }
}

// Sends the last ticker routeRecorded kept once more, for observers that would otherwise wait for
// the next one. Nothing goes out until a first ticker has set the symbol.
void EXMarketService::republishLatestTicker() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (latestSymbol.empty()) return;
    onwsEventCallback.onNext(
        EXMarketWsMessage{EXMarketWsEvent::ticker, EXMarketWsModel::fromDictionary(latestTicker), latestSymbol});
}

void EXMarketService::requestReconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.reconnect();
    startTime = platform::RunLoop::wallTime();
    if (retryTime > kRetryLimit) {
        platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
    }
}

void EXMarketService::changeLine() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Counts the quick retries since the last successful connection, as handleConnected sets
    // retryTime back to zero. If the limit were 3, the first three drops would reconnect at once
    // and the fourth would go on to the slow retries below.
    if (retryTime < kRetryLimit) {
        ++retryTime;
        requestReconnect();
        return;
    }
    // Asked before retryLater starts the backoff, so the alarm marks the change to slow retries
    // and is not raised again while a delay is already set.
    if (!givenUpRetryDelay()) {
        platform::log(LogLevel::Warning, "market stream: giving up the quick retries");
        host_->raiseWsAlarm();
    }
    core_.disconnect();
    retryLater();
}

void EXMarketService::retryLater() {
    // Waiting for the network's return alone left the stream down for good
    // where no such event comes (a restarted server, a desktop's link).
    core_.retryAfterBackoff();
    platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
}

void EXMarketService::startHeartbeat() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.startHeartbeat();
}

// A tick that finds the stream down asks for a reconnect instead of writing, so the heartbeat also
// notices a connection that went away.
void EXMarketService::sendHeartbeat() {
    if (!webSocket()) return;
    if (!core_.isOpen()) {
        requestReconnect();
        return;
    }
    write(core_.policy().heartbeat(webSocket()->currentURL()));
}

void EXMarketService::track(const std::string& event) const {
    host_->track(event, {{"url", urlText(webSocket())}});
}

void EXMarketService::reportConnectTiming() {
    track_end = platform::RunLoop::wallTime();
    // Without a begin time there is no duration to report, as when this open did not follow an
    // accepted connect().
    if (!track_begin) return;
    // Seconds to whole milliseconds: an open 0.2504 s after the begin is reported as "250".
    const double milliseconds = std::round((*track_end - *track_begin) * 1000.0);
    host_->reportInterfaceData("wsService", "ws_open", std::to_string(static_cast<long long>(milliseconds)), "0");
    // Cleared so that a later reopening is not measured from this old start.
    track_begin.reset();
}

void EXMarketService::handleConnected() {
    // The core has started the heartbeat and replays the tasks right after.
    reportConnectTiming();
    track("wsTrack");
    // Must read retryTime before it is reset below: a value above zero means this connection ended
    // a run of retries, and observers are told of a reconnection instead of a first connection.
    platform::NotificationCenter::defaultCenter().post(retryTime > 0 ? kReconnectedNotification
                                                                     : kConnectedNotification);
    retryTime = 0;
}

// A drop without an error is turned into one from its close code. Its reason is the message, or,
// when that is empty, a text such as "closed with code 1006".
void EXMarketService::streamDidDrop(const Keelbase::StreamDrop& drop) {
    handleDisconnected(
        drop.error ? drop.error
                   : platform::NetworkError{drop.closeCode, drop.reason.empty()
                                                                ? "closed with code " + std::to_string(drop.closeCode)
                                                                : drop.reason});
}

// Only logs the drop; whether and how to reconnect is left to streamNeedsRecovery.
void EXMarketService::handleDisconnected(const std::optional<platform::NetworkError>& error) {
    platform::log(LogLevel::Info, "market stream disconnected: " + (error ? error->message : std::string("closed")));
}

void EXMarketService::streamNeedsRecovery(const Keelbase::StreamDrop& drop) {
    platform::log(LogLevel::Info,
                  urlText(webSocket()) + " error=" +
                      (drop.error ? drop.error->message : "closed with code " + std::to_string(drop.closeCode)));
    // Logged and tracked before changeLine, which may disconnect: both need the address of the
    // socket that failed.
    track("wsTrackError");
    changeLine();
}

// Text frames carry no market data here and are only logged; the data arrives in binary frames.
void EXMarketService::handleTextFrame(const std::string&) {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(LogLevel::Debug, "ws received message");
}

void EXMarketService::handleBinaryFrame(std::span<const std::uint8_t> data) {
    core_.receive(data);
}

void EXMarketService::routeFrame(platform::ValueObject frame) {
    core_.routeFrame(std::move(frame));
}

void EXMarketService::routeRecorded(const std::string& channel, platform::ValueObject frame) {
    // A channel that maps to no known event is dropped without reaching observers.
    auto route = Keelbase::routeRecordedChannel(channel, "depth_st");
    if (!route) return;
    const EXMarketWsEvent event = route->event;
    if (event == EXMarketWsEvent::ticker) {
        // A copy, kept for republishLatestTicker; it has to be taken before the frame is moved
        // into the message below.
        latestTicker = frame;
        latestSymbol = route->symbol;
    }
    EXMarketKlineMessage message{event, std::move(frame), std::move(route->symbol), channel};
    onwskLineEventCallback.onNext(message);
    // The frame goes back to the core once onNext has returned, so the message must not be used
    // after this.
    core_.release(std::move(message.frame));
}

void EXMarketService::routeUnrecorded(const std::string& channel, platform::ValueObject frame) {
    if (channel == "review" || channel == "reviewV2") {
        // A review frame replaces the whole held review. If its data is missing or is not an
        // object, an empty review is published and the old ticks are gone.
        auto review = std::make_shared<platform::ValueObject>();
        if (platform::Value* data = frame.find("data"); data && data->isObject()) *review = std::move(*data->object());
        EXMarketReqVm::shared()->rx_wsReviewData.accept(review);
        return;
    }
    if (channel.find("ticker") == std::string::npos) return;
    auto symbol = marketSymbolOf(channel);
    if (!symbol) return;
    // The model copies what it reads, so the tick itself can move to the review.
    EXMarketWsModel model = EXMarketWsModel::fromDictionary(frame);
    if (platform::Value* tick = frame.find("tick")) {
        auto holder = EXMarketReqVm::shared();
        // This is a shared pointer to the held review, so the tick is changed in place, and
        // accepting the same pointer again is what tells observers. Only the one symbol changes;
        // ticks of other symbols stay.
        EXMarketReview review = holder->rx_wsReviewData.value();
        if (!review) review = std::make_shared<platform::ValueObject>();
        if (platform::Value* held = review->find(*symbol)) {
            // The tick it replaces leaves with the frame, to be freed on the
            // thread that decoded both, not here.
            std::swap(*held, *tick);
        } else {
            // The first tick of a symbol has nothing to swap with, so it is moved in.
            review->set(*symbol, std::move(*tick));
        }
        holder->rx_wsReviewData.accept(review);
    }
    onwsEventCallback.onNext(EXMarketWsMessage{EXMarketWsEvent::ticker, std::move(model), std::move(*symbol)});
    core_.release(std::move(frame));
}

void EXMarketService::networkDidReturn() {
    // May come from any thread; the socket and fields belong to main.
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->reconnectIfDown();
    });
}

void EXMarketService::reconnectIfDown() {
    // Checked on the main thread at the time of delivery: if the stream has come back by then, or
    // no socket exists, the network's return changes nothing.
    if (!webSocket() || core_.isOpen()) return;
    requestReconnect();
}

}  // namespace Tradehall
