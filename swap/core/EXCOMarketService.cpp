#include "swap/core/EXCOMarketService.hpp"

#include <algorithm>
#include <cmath>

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
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

using platform::LogLevel;

void appendOnce(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

void removeText(std::vector<std::string>& list, const std::string& text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}

std::string pretty(const platform::ValueObject& object) {
    return Keelbase::jsonDataFromDictToString(object);
}

}  // namespace

EXSWSRecordItem::EXSWSRecordItem(std::string event, std::string channels, std::string cbid, std::string asks,
                                 std::string bids, std::string top, int pageSize, std::int64_t endIndex)
    : event(std::move(event)),
      cbid(std::move(cbid)),
      channels(std::move(channels)),
      asks(std::move(asks)),
      bids(std::move(bids)),
      top(std::move(top)),
      pageSize(pageSize),
      endIdx(endIndex) {
    recordKey = Keelbase::streamRecordKey(this->channels, this->event, this->cbid);
}

platform::ValueObject EXSWSRecordItem::getWsRecordInfo() const {
    return Keelbase::streamRecordMessage(event, channels, cbid, asks, bids, top, pageSize, endIdx);
}

std::optional<std::string> getChannelSymbol(std::string_view channel) {
    return Keelbase::streamChannelSymbol(channel);
}

namespace {
std::shared_ptr<EXContractMarketReqVm>& reviewHolder() {
    static platform::NoDestructor<std::shared_ptr<EXContractMarketReqVm>> holder;
    return *holder;
}
}  // namespace

std::shared_ptr<EXContractMarketReqVm> EXContractMarketReqVm::shared() {
    auto& holder = reviewHolder();
    if (!holder) holder = std::make_shared<EXContractMarketReqVm>();
    return holder;
}

void EXContractMarketReqVm::resetShared() {
    reviewHolder() = std::make_shared<EXContractMarketReqVm>();
}

EXCOMarketService::~EXCOMarketService() {
    timerDisposable_.dispose();
    networkReturn_.cancel();
    if (webSocket_) {
        webSocket_->detachDelegate();
        webSocket_->disconnect(1000);
    }
}

std::optional<std::int64_t> EXCOMarketService::lastTs(const std::string& channel) const {
    auto found = lastTs_.find(channel);
    if (found == lastTs_.end()) return std::nullopt;
    return found->second;
}

void EXCOMarketService::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    ++socketGeneration_;
    timerDisposable_.dispose();
    networkReturn_.cancel();
    closeSocket();
    webSocket_.reset();
}

void EXCOMarketService::closeSocket() {
    if (!webSocket_) return;
    webSocket_->detachDelegate();
    webSocket_->disconnect(1000);
}

void EXCOMarketService::setupWebSocket(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto parsed = platform::URL::parse(url);
    if (!parsed) return;
    std::string origin = parsed->host();
    if (auto port = parsed->port()) origin += ":" + std::to_string(*port);
    // A replaced socket is detached and closed, so its late events cannot
    // start a recovery on the new one's behalf.
    closeSocket();
    ++socketGeneration_;
    webSocket_ = platform::WebSocket::create(url, {{"X-Protected-Origin-Host", origin}});
    webSocket_->setConnectTimeout(kConnectTimeout);
    webSocket_->setDelegate(weak_from_this());
    webSocket_->connect();
}

void EXCOMarketService::connectServer() {
    setupWebSocket(EXSwapPrivateConfig::shared().ws);
    installNetworkReturnHook();
}

void EXCOMarketService::subCribeNet() {
    installNetworkReturnHook();
}

void EXCOMarketService::installNetworkReturnHook() {
    if (networkReturn_) return;
    std::weak_ptr<EXCOMarketService> weak = weak_from_this();
    // Delivered on a background thread: the socket belongs to the main queue,
    // so the retry hops there, and the client is locked only there.
    networkReturn_ = eventbus::EventBus::shared().subscribe(
        EXReachabilityKey::onNetworkConnected, eventbus::Delivery::Background, [weak](const std::any&) {
            platform::DispatchQueue::main().async([weak] {
                auto self = weak.lock();
                if (self && self->webSocket_ && !self->webSocket_->isConnected()) self->reTryConnection();
            });
        });
}

void EXCOMarketService::reconnectServer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    setupWebSocket(EXSwapPrivateConfig::shared().ws);
}

void EXCOMarketService::disconnectServer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (webSocket_) webSocket_->disconnect(1000);
}

void EXCOMarketService::reTryConnection() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (webSocket_) webSocket_->connect();
    if (retryTime >= 4) platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
}

void EXCOMarketService::write(const std::string& text) const {
    if (webSocket_ && webSocket_->isConnected() && !text.empty()) webSocket_->sendText(text);
}

void EXCOMarketService::sendWhenConnected(const std::string& text) {
    if (!webSocket_) return;
    if (webSocket_->isConnected()) {
        write(text);
    } else {
        reTryConnection();
    }
}

void EXCOMarketService::addRecordObject(const EXSWSRecordItem& recordItem) {
    addRecordObject(recordItem, nullptr);
}

void EXCOMarketService::addRecordObject(const EXSWSRecordItem& recordItem, const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_ || recordItem.channels.empty()) return;
    recordOwners_[recordItem.recordKey].insert(owner);
    recordItemMap_.insert_or_assign(recordItem.recordKey, recordItem);
    recordedChannelsDirty_ = true;
    const std::string message = pretty(recordItem.getWsRecordInfo());
    platform::log(LogLevel::Debug, "swapWs==Send Subscription " + message);
    sendWhenConnected(message);
}

void EXCOMarketService::cancelRecord(EXSWSRecordItem& record) {
    if (record.event == "sub") {
        record.event = "unsub";
    } else if (record.event == "sub_batch") {
        record.event = "unsub_batch";
    }
    if (record.event != "req") write(pretty(record.getWsRecordInfo()));
}

void EXCOMarketService::releaseRecords(const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (auto it = recordOwners_.begin(); it != recordOwners_.end();) {
        if (it->second.erase(owner) == 0 || !it->second.empty()) {
            ++it;
            continue;
        }
        if (auto record = recordItemMap_.find(it->first); record != recordItemMap_.end()) {
            cancelRecord(record->second);
            recordItemMap_.erase(record);
            recordedChannelsDirty_ = true;
        }
        it = recordOwners_.erase(it);
    }
}

std::size_t EXCOMarketService::recordOwnerCount(const std::string& recordKey) const {
    auto it = recordOwners_.find(recordKey);
    return it == recordOwners_.end() ? 0 : it->second.size();
}

void EXCOMarketService::cancellAlltaskObj() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    for (auto& [key, record] : recordItemMap_) cancelRecord(record);
    recordItemMap_.clear();
    recordOwners_.clear();
    recordedChannelsDirty_ = true;
}

void EXCOMarketService::cancelTaskSubObject(const std::string& channel) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_ || channel.empty()) return;
    for (auto it = recordItemMap_.begin(); it != recordItemMap_.end();) {
        if (Keelbase::recordKeyChannels(it->first) != channel || it->second.event == "req") {
            ++it;
            continue;
        }
        cancelRecord(it->second);
        recordOwners_.erase(it->first);
        it = recordItemMap_.erase(it);
        recordedChannelsDirty_ = true;
    }
}

void EXCOMarketService::cancelSmallKline() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    for (auto it = recordItemMap_.begin(); it != recordItemMap_.end();) {
        if (!it->first.ends_with("@s-k")) {
            ++it;
            continue;
        }
        cancelRecord(it->second);
        recordOwners_.erase(it->first);
        it = recordItemMap_.erase(it);
        recordedChannelsDirty_ = true;
    }
}

void EXCOMarketService::addwsTaskSub(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    const std::string subscription = pretty(Keelbase::streamTaskMessage(event, channel, cbid));
    const std::string cancellation = pretty(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    appendOnce(resumeTasks, subscription);
    appendOnce(suspendTasks, cancellation);
    sendWhenConnected(subscription);
}

void EXCOMarketService::cancelTaskSub(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket_) return;
    const std::string subscription = pretty(Keelbase::streamTaskMessage(event, channel, cbid));
    const std::string cancellation = pretty(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    // A cancelled task stays cancelled: no reconnection brings it back.
    removeText(resumeTasks, subscription);
    removeText(suspendTasks, cancellation);
    sendWhenConnected(cancellation);
}

void EXCOMarketService::addwsTaskReq(const std::string& task) {
    PLATFORM_DCHECK_MAIN_THREAD();
    write(task);
}

void EXCOMarketService::suspend() {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (const auto& text : suspendTasks) write(text);
}

void EXCOMarketService::resume() {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (const auto& text : resumeTasks) write(text);
}

void EXCOMarketService::cancel() {
    PLATFORM_DCHECK_MAIN_THREAD();
    for (const auto& text : suspendTasks) write(text);
    suspendTasks.clear();
    resumeTasks.clear();
}

void EXCOMarketService::clearData() {
    suspendTasks.clear();
    resumeTasks.clear();
}

void EXCOMarketService::startPong() {
    timerDisposable_.dispose();
    std::weak_ptr<EXCOMarketService> weak = weak_from_this();
    timerDisposable_ = rx::Observable<long>::interval(kHeartbeatInterval).subscribe([weak](const long&) {
        if (auto self = weak.lock()) self->onPoneAction();
    });
}

void EXCOMarketService::onPoneAction() {
    if (!webSocket_) return;
    if (!webSocket_->isConnected()) {
        reTryConnection();
        return;
    }
    const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
    write(pretty(platform::ValueObject{{"pong", platform::Value(seconds)}}));
}

void EXCOMarketService::handleConnected() {
    startPong();
    postWsStatutsNoti();
    for (const auto& text : resumeTasks) write(text);
    retryTime = 0;
}

void EXCOMarketService::handleDisconnected() {
    std::weak_ptr<EXCOMarketService> weak = weak_from_this();
    const std::uint64_t generation = socketGeneration_;
    platform::DispatchQueue::main().asyncAfter(kDisconnectDelay, [weak, generation] {
        auto self = weak.lock();
        // A socket replaced or connected again meanwhile needs no recovery.
        if (!self || generation != self->socketGeneration_) return;
        if (self->webSocket_ && self->webSocket_->isConnected()) return;
        self->timerDisposable_.dispose();
        self->changeLine();
    });
}

const std::unordered_set<std::string>& EXCOMarketService::recordedChannels() {
    if (!recordedChannelsDirty_) return recordedChannels_;
    recordedChannels_.clear();
    for (const auto& [key, record] : recordItemMap_)
        Keelbase::addRecordedChannels(recordedChannels_, key, record.event);
    recordedChannelsDirty_ = false;
    return recordedChannels_;
}

void EXCOMarketService::handleBinaryFrame(std::span<const std::uint8_t> bytes) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Every failing step drops the frame; the stream goes on with the next one.
    if (auto frame = Keelbase::decodeStreamFrame(bytes, kMaxFrameBytes)) routeFrame(std::move(*frame));
}

void EXCOMarketService::routeFrame(platform::ValueObject frame) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (const platform::Value* ping = frame.find("ping")) {
        write(pretty(platform::ValueObject{{"pong", *ping}}));
        return;
    }
    const platform::Value* channelValue = frame.find("channel");
    if (!channelValue || !channelValue->isString()) return;
    const std::string channel = *channelValue->string();

    if (recordedChannels().contains(channel)) {
        auto route = Keelbase::routeRecordedChannel(channel, "depth_step");
        if (!route) return;
        if (route->event == EXCOMarketWsEvent::klineDepth) {
            const platform::Value* ts = frame.find("ts");
            if (ts && ts->number() && ts->number()->isInteger) {
                // One last "ts" per channel: equal stamps of two books are two frames.
                const std::int64_t stamp = ts->number()->integer;
                auto [slot, inserted] = lastTs_.try_emplace(channel, stamp);
                if (!inserted) {
                    if (slot->second == stamp) return;
                    slot->second = stamp;
                }
            }
        }
        onwskLineEventCallback.onNext(EXCOKlineMessage{route->event, std::move(frame), std::move(route->symbol)});
        return;
    }

    if (channel == "review" || channel == "reviewV2") {
        platform::ValueObject review;
        if (const platform::Value* data = frame.find("data"); data && data->object()) review = *data->object();
        EXContractMarketReqVm::shared()->rx_wsReviewData.accept(std::move(review));
        return;
    }
    if (channel.find("ticker") == std::string::npos) return;
    auto symbol = getChannelSymbol(channel);
    if (!symbol) return;
    onwsEventCallback.onNext(
        EXCOMarketWsMessage{EXCOMarketWsEvent::ticker, EXCOMarketWsModel::fromDictionary(frame), std::move(*symbol)});
}

void EXCOMarketService::webSocketDidOpen(platform::WebSocket& socket) {
    if (isCurrent(socket)) handleConnected();
}

void EXCOMarketService::webSocketDidReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes) {
    if (isCurrent(socket)) handleBinaryFrame(bytes);
}

void EXCOMarketService::webSocketDidClose(platform::WebSocket& socket, int, const std::string&) {
    if (isCurrent(socket)) handleDisconnected();
}

void EXCOMarketService::webSocketDidFail(platform::WebSocket& socket, const platform::NetworkError&) {
    if (isCurrent(socket)) handleDisconnected();
}

}  // namespace Swap
