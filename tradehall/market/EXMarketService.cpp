/*
 * Keeps one market socket open, sends subscriptions over it and routes the frames that arrive to
 * observers. Outgoing requests live in two places: ready-made texts in resumeTasks and
 * suspendTasks, and keyed records in recordItemMap_, which also decide how a frame is routed.
 * Binary frames are decoded on a background lane and come back to the main queue for routeFrame. A
 * lost connection goes through handleDisconnected and changeLine, which retries quickly at first
 * and then with growing delays. Socket and fields belong to the main thread, and connect must have
 * made a socket before a subscription is accepted.
 */
#include "tradehall/market/EXMarketService.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "keelbase/foundation/JsonText.hpp"
#include "keelbase/foundation/StreamChannels.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/market/EXMarketReqVm.hpp"

namespace Tradehall {

namespace {

using platform::LogLevel;

// Returned by reference so that resetShared can swap the instance. NoDestructor leaves the last
// one undestroyed at exit, so its close() does not run during static teardown.
std::shared_ptr<EXMarketService>& sharedInstance() {
    static platform::NoDestructor<std::shared_ptr<EXMarketService>> instance(EXMarketService::create());
    return *instance;
}

std::string urlText(const std::shared_ptr<platform::WebSocket>& socket) {
    return socket ? socket->currentURL() : std::string();
}

// A message has no JSON form only when it carries text that is not UTF-8;
// such a message is not sent at all rather than as an empty frame.
std::string serializeMessage(const platform::ValueObject& message) {
    return Keelbase::jsonDataFromDictToString(message);
}

// Keeps the first position of a repeated text, so stored tasks are replayed in the order they were
// first asked for.
void appendUnique(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// Maps "sub" to "unsub" and "sub_batch" to "unsub_batch". Anything else, "req" included, comes
// back unchanged, and unsubscribeAll relies on that to recognise requests after the call.
std::string unsubscribedEvent(const std::string& event) {
    if (event == "sub") return "unsub";
    if (event == "sub_batch") return "unsub_batch";
    return event;
}

}  // namespace

// Passes kMaxFrameBytes on as the size limit. An empty result means there is no frame to route,
// and both callers drop it.
std::optional<platform::ValueObject> decodeMarketFrame(std::span<const std::uint8_t> data) {
    return Keelbase::decodeStreamFrame(data, EXMarketService::kMaxFrameBytes);
}

// One background job at a time decodes the queued frames in order and hands
// each result to the main queue, which keeps that order.
class MarketFrameLane : public std::enable_shared_from_this<MarketFrameLane> {
public:
    using Done = std::function<void(std::optional<platform::ValueObject>)>;

    // Queues a frame and starts a drain only if none is running. If three frames arrive while the
    // first is still being decoded, the first push starts the job and the other two just join its
    // queue.
    void push(std::vector<std::uint8_t> bytes, Done done) {
        bool start = false;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(bytes), std::move(done)});
            start = !running_;
            running_ = true;
        }
        // The job holds a strong reference, so the lane outlives its service until the queue is
        // drained.
        if (start) platform::DispatchQueue::global().async([self = shared_from_this()] { self->drain(); });
    }

private:
    struct Job {
        std::vector<std::uint8_t> bytes;
        Done done;
    };

    // Runs on a background queue until no job is left, then ends; the next push starts a new one.
    void drain() {
        while (true) {
            Job job;
            {
                std::lock_guard lock(mutex_);
                // The empty check and the clearing of running_ share one lock. Were they apart, a
                // push between them would see running_ still true, start nothing and leave its
                // frame stranded.
                if (jobs_.empty()) {
                    running_ = false;
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Decoding happens outside the lock, so a push from the main thread does not wait for
            // it. The shared pointer lets the non-mutable lambda below move the frame out instead
            // of copying it.
            auto frame = std::make_shared<std::optional<platform::ValueObject>>(decodeMarketFrame(job.bytes));
            platform::DispatchQueue::main().async([done = std::move(job.done), frame] { done(std::move(*frame)); });
        }
    }

    std::mutex mutex_;
    std::deque<Job> jobs_;
    // True from the push that starts a drain until that drain finds the queue empty; guarded by
    // mutex_.
    bool running_ = false;
};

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
    // Reads the members through this->, because the parameters of the same names have already been
    // moved from.
    recordKey = Keelbase::streamRecordKey(this->channels, this->event, this->cbid);
}

platform::ValueObject WSRecordItem::toDict() const {
    return Keelbase::streamRecordMessage(event, channels, cbid, asks, bids, top, pageSize, endIdx);
}

std::optional<std::string> marketSymbolOf(std::string_view channel) {
    return Keelbase::streamChannelSymbol(channel);
}

std::shared_ptr<EXMarketService> EXMarketService::shared() {
    return sharedInstance();
}

// Callers that still hold the old service keep it alive; it closes when the last of them lets go.
void EXMarketService::resetShared() {
    sharedInstance() = create();
}

std::shared_ptr<EXMarketService> EXMarketService::create() {
    return std::make_shared<EXMarketService>();
}

// close() must run on the main thread, so the last owner has to release the service there.
EXMarketService::~EXMarketService() {
    close();
}

void EXMarketService::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Outdates every delayed retry that retryLater has queued, so none of them acts after the
    // close.
    ++retryGeneration_;
    givenUpDelay_.reset();
    timerDisposable_.dispose();
    networkReturn_.cancel();
    if (webSocket_) {
        // Detached before disconnecting, so this deliberate close is not reported back and taken
        // for a lost connection.
        webSocket_->detachDelegate();
        webSocket_->disconnect(1000);
        webSocket_.reset();
    }
}

void EXMarketService::connect(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    startTime = platform::RunLoop::wallTime();
    // An empty or unparsable address leaves the present socket as it is.
    if (url.empty() || !platform::URL::parse(url)) return;
    // A replaced socket is detached and closed first, so its late events
    // cannot start a recovery on the new connection's behalf.
    if (webSocket_) {
        webSocket_->detachDelegate();
        webSocket_->disconnect(1000);
    }
    webSocket_ = platform::WebSocket::create(url);
    // The socket gets a weak reference to its delegate, so it does not keep the service alive.
    webSocket_->setDelegate(weak_from_this());
    webSocket_->connect();
    // Starts the clock for reportConnectTiming. Reopening through requestReconnect does not set
    // it, so a reopen after the first report sends no timing.
    track_begin = platform::RunLoop::wallTime();
}

void EXMarketService::setHost(std::shared_ptr<Host> host) {
    PLATFORM_DCHECK_MAIN_THREAD();
    handedHost_ = host != nullptr;
    // A null host is replaced by a quiet one, so the calls on host_ need no null check.
    host_ = host ? std::move(host) : std::make_shared<QuietHost>();
}

void EXMarketService::connectToMarketHost() {
    PLATFORM_DCHECK_MAIN_THREAD();
    connect(host_->marketHost());
    // One network subscription serves the service's whole run; connecting again does not add a
    // second.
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
    // Moves an existing stream to another host but does not start one.
    if (!webSocket_) return;
    platform::log(LogLevel::Info, "market stream: moving to the selected line");
    connect(host_->marketHost());
}

void EXMarketService::disconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (webSocket_) webSocket_->disconnect(1000);
}

// The check for empty text is what holds back a message that could not be serialized.
void EXMarketService::write(const std::string& text) const {
    if (webSocket_ && !text.empty()) webSocket_->sendText(text);
}

void EXMarketService::sendText(const std::string& text) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (webSocket_) webSocket_->sendText(text);
}

// Sends a subscription and remembers it with its opposite, the event prefixed with "un", so "sub"
// is paired with "unsub". Without a socket nothing is sent or remembered.
void EXMarketService::subscribe(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    const std::string subscription = serializeMessage(Keelbase::streamTaskMessage(event, channel, cbid));
    const std::string unsubscription = serializeMessage(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    // Stored before the connection check, so a subscription made while the socket is down goes out
    // when handleConnected replays the list. Repeating a call stores the text once but sends it
    // again.
    if (!subscription.empty()) appendUnique(resumeTasks, subscription);
    if (!unsubscription.empty()) appendUnique(suspendTasks, unsubscription);
    if (webSocket_->isConnected()) {
        write(subscription);
    } else {
        requestReconnect();
    }
}

void EXMarketService::unsubscribe(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    const std::string unsubscription = serializeMessage(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    if (webSocket_->isConnected()) {
        write(unsubscription);
    } else {
        requestReconnect();
    }
}

void EXMarketService::sendRecord(const WSRecordItem& item) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_ || item.channels.empty()) return;
    // A record with the same key replaces the earlier one. It is stored before sending, so
    // routeFrame already knows its channels when the answer comes.
    recordItemMap_.insert_or_assign(item.recordKey, item);
    recordedChannelsDirty_ = true;
    const std::string message = serializeMessage(item.toDict());
    if (webSocket_->isConnected()) {
        write(message);
    } else {
        requestReconnect();
    }
}

void EXMarketService::unsubscribeRecord(const std::string& channel) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_ || channel.empty()) return;
    // Every matching subscription ends and stops routing, not only the last
    // one visited; requests have nothing to end and stay.
    for (auto it = recordItemMap_.begin(); it != recordItemMap_.end();) {
        WSRecordItem& record = it->second;
        if (Keelbase::recordKeyChannels(it->first) != channel || record.event == "req") {
            ++it;
            continue;
        }
        // The event is changed first, so the same record then serializes as its own
        // unsubscription.
        record.event = unsubscribedEvent(record.event);
        write(serializeMessage(record.toDict()));
        // erase returns the next entry, which keeps the loop valid while entries are removed.
        it = recordItemMap_.erase(it);
        recordedChannelsDirty_ = true;
    }
}

// Ends every recorded subscription and forgets all records. Requests are forgotten too, but no
// message is sent for them.
void EXMarketService::unsubscribeAll() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    for (auto& [key, record] : recordItemMap_) {
        record.event = unsubscribedEvent(record.event);
        if (record.event != "req") write(serializeMessage(record.toDict()));
    }
    recordItemMap_.clear();
    recordedChannelsDirty_ = true;
}

// Like unsubscribeRecord for several channels, except that matching requests are removed as well,
// without a message.
void EXMarketService::cancelRecords(const std::vector<std::string>& channels) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    for (auto it = recordItemMap_.begin(); it != recordItemMap_.end();) {
        if (std::find(channels.begin(), channels.end(), Keelbase::recordKeyChannels(it->first)) == channels.end()) {
            ++it;
            continue;
        }
        WSRecordItem& record = it->second;
        if (record.event != "req") {
            record.event = unsubscribedEvent(record.event);
            write(serializeMessage(record.toDict()));
        }
        it = recordItemMap_.erase(it);
        recordedChannelsDirty_ = true;
    }
}

// Sends the stored unsubscriptions but keeps both lists, so resumeSubscriptions can bring the same
// channels back. cancelSubscriptions is the variant that forgets them.
void EXMarketService::suspendSubscriptions() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    for (const auto& text : suspendTasks) write(text);
}

void EXMarketService::resumeSubscriptions() {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (const auto& text : resumeTasks) write(text);
}

void EXMarketService::cancelSubscriptions() {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (const auto& text : suspendTasks) write(text);
    suspendTasks.clear();
    resumeTasks.clear();
}

// Repeats the ticker that routeFrame last kept from a recorded channel, this time on
// onwsEventCallback. An empty latestSymbol means no such ticker has arrived yet.
void EXMarketService::republishLatestTicker() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (latestSymbol.empty()) return;
    onwsEventCallback.onNext(
        EXMarketWsMessage{EXMarketWsEvent::ticker, EXMarketWsModel::fromDictionary(latestTicker), latestSymbol});
}

void EXMarketService::requestReconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Reopens the same socket object at its present address; a change of address goes through
    // connect.
    if (webSocket_) webSocket_->connect();
    startTime = platform::RunLoop::wallTime();
    if (retryTime > kRetryLimit) {
        platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
    }
}

// Answers a lost connection. The first kRetryLimit calls since the last successful open reconnect
// at once; after that each call closes the socket and leaves the next attempt to retryLater.
void EXMarketService::changeLine() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (retryTime < kRetryLimit) {
        ++retryTime;
        requestReconnect();
        return;
    }
    // The delay is empty only the first time the quick retries run out, so the alarm is raised
    // once per outage and not on every later attempt.
    if (!givenUpDelay_) {
        platform::log(LogLevel::Warning, "market stream: giving up the quick retries");
        host_->raiseWsAlarm();
    }
    if (webSocket_) webSocket_->disconnect(1000);
    retryLater();
}

// Schedules one slow attempt. With a first delay of d the waits run d, 2d, 4d and so on up to
// kGivenUpMaxDelay, and a successful open or close() starts the series afresh.
void EXMarketService::retryLater() {
    // Waiting for the network's return alone left the stream down for good
    // where no such event comes (a restarted server, a desktop's link).
    givenUpDelay_ = givenUpDelay_ ? std::min(*givenUpDelay_ * 2, kGivenUpMaxDelay) : kGivenUpFirstDelay;
    platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
    // Remembered now and compared when the timer fires: an open or a close() in between raises the
    // counter, and the stale attempt does nothing.
    const std::uint64_t generation = retryGeneration_;
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(*givenUpDelay_, [weak, generation] {
        auto self = weak.lock();
        if (!self || generation != self->retryGeneration_ || !self->webSocket_) return;
        // A socket that is already open or still connecting is left to itself.
        if (self->webSocket_->state() == platform::WebSocket::State::Closed) self->requestReconnect();
    });
}

void EXMarketService::startHeartbeat() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Drops the former timer first, so repeated opens never leave two heartbeats running.
    timerDisposable_.dispose();
    // Weak, because the service owns the timer and a strong capture would keep both alive.
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    timerDisposable_ = rx::Observable<long>::interval(kHeartbeatInterval).subscribe([weak](const long&) {
        if (auto self = weak.lock()) self->sendHeartbeat();
    });
}

void EXMarketService::sendHeartbeat() {
    if (!webSocket_) return;
    // Doubles as a watchdog: a tick that finds the socket down asks for a reconnect instead of
    // sending.
    if (!webSocket_->isConnected()) {
        requestReconnect();
        return;
    }
    platform::log(LogLevel::Debug, "heartbeat...bibi ip = " + webSocket_->currentURL());
    // Whole seconds, cut and not rounded: 1000.9 is sent as 1000.
    const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
    write(platform::json::serialize(platform::Value(platform::ValueObject{{"pong", platform::Value(seconds)}}),
                                    {.pretty = true}));
}

void EXMarketService::track(const std::string& event) const {
    host_->track(event, {{"url", urlText(webSocket_)}});
}

void EXMarketService::reportConnectTiming() {
    track_end = platform::RunLoop::wallTime();
    if (!track_begin) return;
    // Seconds to rounded milliseconds: an open that takes 0.3456 s is reported as "346".
    const double milliseconds = std::round((*track_end - *track_begin) * 1000.0);
    host_->reportInterfaceData("wsService", "ws_open", std::to_string(static_cast<long long>(milliseconds)), "0");
    // Cleared so that one connect yields at most one timing report.
    track_begin.reset();
}

// Brings the service back to normal after an open: pending slow retries lapse, the heartbeat
// starts and the stored subscriptions are sent.
void EXMarketService::handleConnected() {
    ++retryGeneration_;
    givenUpDelay_.reset();
    startHeartbeat();
    reportConnectTiming();
    track("wsTrack");
    // Reads retryTime before it is zeroed at the end; resetting it earlier would make each
    // reconnection look like a first connection.
    platform::NotificationCenter::defaultCenter().post(retryTime > 0 ? kReconnectedNotification
                                                                     : kConnectedNotification);
    for (const auto& text : resumeTasks) write(text);
    retryTime = 0;
}

// Waits kRecoveryDelay before recovering, and does nothing if the service is gone by then.
void EXMarketService::handleDisconnected(const std::optional<platform::NetworkError>& error) {
    platform::log(LogLevel::Info, "market stream disconnected: " + (error ? error->message : std::string("closed")));
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(kRecoveryDelay, [weak, error] {
        if (auto self = weak.lock()) self->recoverFromDisconnect(error);
    });
}

void EXMarketService::recoverFromDisconnect(const std::optional<platform::NetworkError>& error) {
    platform::log(LogLevel::Info, urlText(webSocket_) + " error=" + (error ? error->message : std::string("closed")));
    // The heartbeat stops first, or its own reconnect requests would run alongside the retries of
    // changeLine.
    timerDisposable_.dispose();
    track("wsTrackError");
    changeLine();
}

// Text frames are only logged; market data is taken from binary frames.
void EXMarketService::handleTextFrame(const std::string&) {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(LogLevel::Debug, "ws received message");
}

// Returns the channels that recordItemMap_ covers. Every change to the map just marks the set
// dirty, so many changes between two frames cost a single rebuild. Code that alters the map must
// set that flag, or frames are routed by the old set.
const std::unordered_set<std::string>& EXMarketService::recordedChannels() {
    if (!recordedChannelsDirty_) return recordedChannels_;
    recordedChannels_.clear();
    for (const auto& [key, record] : recordItemMap_)
        Keelbase::addRecordedChannels(recordedChannels_, key, record.event);
    recordedChannelsDirty_ = false;
    return recordedChannels_;
}

// Decodes on the calling thread, whereas webSocketDidReceiveData uses the background lane; both
// end in routeFrame.
void EXMarketService::handleBinaryFrame(std::span<const std::uint8_t> data) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Any failing step drops the frame: the stream goes on with the next one.
    if (auto frame = decodeMarketFrame(data)) routeFrame(std::move(*frame));
}

// Tries the destinations in a fixed order, and the first match ends it: ping, recorded channel,
// review, ticker. A ticker channel that was recorded therefore reaches onwskLineEventCallback and
// not onwsEventCallback.
void EXMarketService::routeFrame(platform::ValueObject frame) {
    PLATFORM_DCHECK_MAIN_THREAD();

    if (const platform::Value* ping = frame.find("ping")) {
        if (!webSocket_) return;
        // Echoes the ping's own value, so {"ping":5} is answered with {"pong":5}.
        write(platform::json::serialize(platform::Value(platform::ValueObject{{"pong", *ping}}), {.pretty = true}));
        return;
    }
    const platform::Value* channelValue = frame.find("channel");
    if (!channelValue || !channelValue->isString()) return;
    const std::string channel = *channelValue->string();

    if (recordedChannels().contains(channel)) {
        auto route = Keelbase::routeRecordedChannel(channel, "depth_st");
        if (!route) return;
        const EXMarketWsEvent event = route->event;
        if (event == EXMarketWsEvent::ticker) {
            // Copied here because the frame itself is moved into the message below;
            // republishLatestTicker reads this copy.
            latestTicker = frame;
            latestSymbol = route->symbol;
        }
        onwskLineEventCallback.onNext(EXMarketKlineMessage{event, std::move(frame), std::move(route->symbol), channel});
        return;
    }

    if (channel == "review" || channel == "reviewV2") {
        // A reply without a "data" object publishes an empty review, which requestReview treats as
        // not loaded.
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
        EXMarketReview review = holder->rx_wsReviewData.value();
        if (!review) review = std::make_shared<platform::ValueObject>();
        // Changes the shared review in place, so holders of the same pointer see the new tick at
        // once; accept then announces it. The symbol is still needed afterwards and is moved only
        // in the last step.
        review->set(*symbol, std::move(*tick));
        holder->rx_wsReviewData.accept(review);
    }
    onwsEventCallback.onNext(EXMarketWsMessage{EXMarketWsEvent::ticker, std::move(model), std::move(*symbol)});
}

void EXMarketService::networkDidReturn() {
    // May come from any thread; the socket and fields belong to main.
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->reconnectIfDown();
    });
}

void EXMarketService::reconnectIfDown() {
    // A live connection is left alone, so a network event during normal streaming changes nothing.
    if (!webSocket_ || webSocket_->isConnected()) return;
    requestReconnect();
}

void EXMarketService::webSocketDidOpen(platform::WebSocket& socket) {
    // Only the socket now in use is listened to; late events of a replaced one are ignored here
    // and in the other callbacks.
    if (isCurrent(socket)) handleConnected();
}

void EXMarketService::webSocketDidReceiveText(platform::WebSocket& socket, const std::string& text) {
    if (isCurrent(socket)) handleTextFrame(text);
}

void EXMarketService::webSocketDidReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes) {
    if (!isCurrent(socket)) return;
    if (!frameLane_) frameLane_ = std::make_shared<MarketFrameLane>();
    std::weak_ptr<EXMarketService> weak = weak_from_this();
    // Weak, so frames waiting to be decoded do not keep a replaced socket alive.
    std::weak_ptr<platform::WebSocket> from = webSocket_;
    frameLane_->push(bytes, [weak, from](std::optional<platform::ValueObject> frame) {
        auto self = weak.lock();
        // A frame of a socket replaced meanwhile is dropped, as its events are.
        if (!self || !frame || from.lock() != self->webSocket_) return;
        self->routeFrame(std::move(*frame));
    });
}

void EXMarketService::webSocketDidClose(platform::WebSocket& socket, int code, const std::string& reason) {
    if (!isCurrent(socket)) return;
    // A close is handled as an error so that both ways of losing the socket share one recovery.
    // Without a reason, code 1006 gives the text "closed with code 1006".
    handleDisconnected(
        platform::NetworkError{code, reason.empty() ? "closed with code " + std::to_string(code) : reason});
}

void EXMarketService::webSocketDidFail(platform::WebSocket& socket, const platform::NetworkError& error) {
    if (isCurrent(socket)) handleDisconnected(error);
}

}  // namespace Tradehall
