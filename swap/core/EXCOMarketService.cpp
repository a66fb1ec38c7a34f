#include "swap/core/EXCOMarketService.hpp"

#include <algorithm>
#include <cmath>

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
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

using platform::LogLevel;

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

std::shared_ptr<EXContractMarketReqVm> EXContractMarketReqVm::shared() {
    return platform::AppContext::current().getShared<EXContractMarketReqVm>();
}

EXContractMarketReqVm::EXContractMarketReqVm() {
    // Copied once per review rather than once per row that reads it.
    rx_wsReviewData.subscribe([this](const platform::ValueObject& review) { review_ = review; }).disposed(keepsReview_);
}

Keelbase::StreamPolicy EXCOMarketService::streamPolicy() {
    Keelbase::StreamPolicy policy;
    policy.name = "contract stream";
    policy.maxFrameBytes = kMaxFrameBytes;
    policy.decodeInBackground = true;
    policy.maxBookLevels = kMaxBookLevels;
    policy.replacesWaiting = [](std::string_view channel) {
        return Keelbase::carriesWholeState(channel, "depth_step");
    };
    policy.connectTimeout = kConnectTimeout;
    policy.headers = [](const platform::URL& url) {
        std::string origin = url.host();
        if (auto port = url.port()) origin += ":" + std::to_string(*port);
        return platform::HTTPHeaders{{"X-Protected-Origin-Host", origin}};
    };
    policy.heartbeatInterval = kHeartbeatInterval;
    policy.heartbeat = [](const std::string&) {
        const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
        return pretty(platform::ValueObject{{"pong", platform::Value(seconds)}});
    };
    policy.pong = [](const platform::Value& ping) { return pretty(platform::ValueObject{{"pong", ping}}); };
    policy.recoveryDelay = kDisconnectDelay;
    policy.backoff = {kGivenUpFirstDelay, kGivenUpMaxDelay};
    return policy;
}

EXCOMarketService::EXCOMarketService()
    : core_(streamPolicy(), *this), resumeTasks(core_.tasks().resume), suspendTasks(core_.tasks().suspend) {
    records_.routeThrough(
        core_.router(),
        [this](const std::string& channel, platform::ValueObject frame) { routeRecorded(channel, std::move(frame)); },
        [this](const std::string& channel, platform::ValueObject frame) {
            routeUnrecorded(channel, std::move(frame));
        });
}

EXCOMarketService::~EXCOMarketService() {
    networkReturn_.cancel();
}

std::optional<std::int64_t> EXCOMarketService::lastTs(const std::string& channel) const {
    auto found = lastTs_.find(channel);
    if (found == lastTs_.end()) return std::nullopt;
    return found->second;
}

void EXCOMarketService::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    networkReturn_.cancel();
    core_.close();
}

void EXCOMarketService::setupWebSocket(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // A replaced socket is detached and closed, so its late events cannot
    // start a recovery on the new one's behalf.
    core_.connect(url);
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
                if (self && self->webSocket() && !self->core_.isOpen()) self->reTryConnection();
            });
        });
}

void EXCOMarketService::reconnectServer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    setupWebSocket(EXSwapPrivateConfig::shared().ws);
}

void EXCOMarketService::disconnectServer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.disconnect();
}

void EXCOMarketService::reTryConnection() {
    PLATFORM_DCHECK_MAIN_THREAD();
    core_.reconnect();
    if (retryTime >= 4) platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
}

void EXCOMarketService::retryLater() {
    core_.disconnect();
    core_.retryAfterBackoff();
    platform::NotificationCenter::defaultCenter().post(kReconnectFailedNotification);
}

std::vector<std::string> EXCOMarketService::streamRecordedSubscriptions() const {
    // A request was answered once; only subscriptions go on after a drop.
    std::vector<std::string> texts;
    for (const auto& [key, item] : records_.items())
        if (item.event == "sub" || item.event == "sub_batch") texts.push_back(pretty(item.getWsRecordInfo()));
    return texts;
}

void EXCOMarketService::write(const std::string& text) const {
    if (core_.isOpen()) core_.send(text);
}

void EXCOMarketService::writeRecord(const EXSWSRecordItem& record) const {
    write(pretty(record.getWsRecordInfo()));
}

void EXCOMarketService::sendWhenConnected(const std::string& text) {
    if (!webSocket()) return;
    if (core_.isOpen()) {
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
    if (!webSocket() || recordItem.channels.empty()) return;
    recordOwners_[recordItem.recordKey].insert(owner);
    records_.put(recordItem);
    const std::string message = pretty(recordItem.getWsRecordInfo());
    platform::log(LogLevel::Debug, "swapWs==Send Subscription " + message);
    sendWhenConnected(message);
}

void EXCOMarketService::pruneOwners() {
    const auto& items = records_.items();
    for (auto it = recordOwners_.begin(); it != recordOwners_.end();) {
        it = items.contains(it->first) ? std::next(it) : recordOwners_.erase(it);
    }
}

void EXCOMarketService::releaseRecords(const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::set<std::string> released;
    for (auto it = recordOwners_.begin(); it != recordOwners_.end();) {
        if (it->second.erase(owner) == 0 || !it->second.empty()) {
            ++it;
            continue;
        }
        released.insert(it->first);
        it = recordOwners_.erase(it);
    }
    if (released.empty()) return;
    records_.cancelWhere([&released](const std::string& key, const EXSWSRecordItem&) { return released.contains(key); },
                         [this](const EXSWSRecordItem& record) { writeRecord(record); }, false);
}

void EXCOMarketService::releaseRecord(const std::string& recordKey, const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto it = recordOwners_.find(recordKey);
    if (it == recordOwners_.end() || it->second.erase(owner) == 0 || !it->second.empty()) return;
    recordOwners_.erase(it);
    records_.cancelWhere([&recordKey](const std::string& key, const EXSWSRecordItem&) { return key == recordKey; },
                         [this](const EXSWSRecordItem& record) { writeRecord(record); }, false);
}

std::size_t EXCOMarketService::recordOwnerCount(const std::string& recordKey) const {
    auto it = recordOwners_.find(recordKey);
    return it == recordOwners_.end() ? 0 : it->second.size();
}

void EXCOMarketService::cancellAlltaskObj() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    records_.cancelAll([this](const EXSWSRecordItem& record) { writeRecord(record); });
    recordOwners_.clear();
}

void EXCOMarketService::cancelTaskSubObject(const std::string& channel) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket() || channel.empty()) return;
    records_.cancelChannel(channel, [this](const EXSWSRecordItem& record) { writeRecord(record); });
    pruneOwners();
}

void EXCOMarketService::cancelSmallKline() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    records_.cancelWhere([](const std::string& key, const EXSWSRecordItem&) { return key.ends_with("@s-k"); },
                         [this](const EXSWSRecordItem& record) { writeRecord(record); }, false);
    pruneOwners();
}

namespace {

std::string joinBatchChannels(const std::vector<std::string>& channels) {
    std::string joined;
    for (const auto& channel : channels) {
        if (!joined.empty()) joined += ',';
        joined += channel;
    }
    return joined;
}

}  // namespace

void EXCOMarketService::holdBatch(const std::string& event, const std::vector<std::string>& channels,
                                  const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    std::vector<std::string> added;
    for (const auto& channel : channels) {
        if (channel.empty()) continue;
        auto& holders = batchHolders_[channel];
        if (holders.empty()) added.push_back(channel);
        holders.insert(owner);
    }
    renewBatchTask(event);
    if (!added.empty()) sendWhenConnected(pretty(Keelbase::streamTaskMessage(event, joinBatchChannels(added), "")));
}

void EXCOMarketService::releaseBatch(const std::string& event, const void* owner) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    std::vector<std::string> dropped;
    for (auto it = batchHolders_.begin(); it != batchHolders_.end();) {
        if (it->second.erase(owner) == 0 || !it->second.empty()) {
            ++it;
            continue;
        }
        const std::string& channel = it->first;
        // A recorded subscription of the same channel (the trading screen's ticker) keeps it.
        const bool recorded = std::any_of(records_.items().begin(), records_.items().end(),
                                          [&](const auto& entry) { return entry.second.channels == channel; });
        if (!recorded) dropped.push_back(channel);
        it = batchHolders_.erase(it);
    }
    renewBatchTask(event);
    if (!dropped.empty())
        sendWhenConnected(pretty(Keelbase::streamTaskMessage("un" + event, joinBatchChannels(dropped), "")));
}

std::size_t EXCOMarketService::batchHolderCount(const std::string& channel) const {
    auto it = batchHolders_.find(channel);
    return it == batchHolders_.end() ? 0 : it->second.size();
}

void EXCOMarketService::renewBatchTask(const std::string& event) {
    if (!batchTask_.first.empty()) core_.tasks().remove(batchTask_.first, batchTask_.second);
    batchTask_ = {};
    std::vector<std::string> held;
    held.reserve(batchHolders_.size());
    for (const auto& [channel, holders] : batchHolders_) held.push_back(channel);
    if (held.empty()) return;
    const std::string joined = joinBatchChannels(held);
    batchTask_ = {pretty(Keelbase::streamTaskMessage(event, joined, "")),
                  pretty(Keelbase::streamTaskMessage("un" + event, joined, ""))};
    core_.tasks().add(batchTask_.first, batchTask_.second);
}

void EXCOMarketService::addwsTaskSub(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const std::string subscription = pretty(Keelbase::streamTaskMessage(event, channel, cbid));
    core_.tasks().add(subscription, pretty(Keelbase::streamTaskMessage("un" + event, channel, cbid)));
    sendWhenConnected(subscription);
}

void EXCOMarketService::cancelTaskSub(const std::string& event, const std::string& channel, const std::string& cbid) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!webSocket()) return;
    const std::string cancellation = pretty(Keelbase::streamTaskMessage("un" + event, channel, cbid));
    // A cancelled task stays cancelled: no reconnection brings it back.
    core_.tasks().remove(pretty(Keelbase::streamTaskMessage(event, channel, cbid)), cancellation);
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
    core_.tasks().clear();
    batchHolders_.clear();
    batchTask_ = {};
}

void EXCOMarketService::clearData() {
    core_.tasks().clear();
    batchHolders_.clear();
    batchTask_ = {};
}

void EXCOMarketService::streamDidOpen() {
    // The core has started the heartbeat and replays the tasks right after.
    postWsStatutsNoti();
    retryTime = 0;
}

void EXCOMarketService::handleBinaryFrame(std::span<const std::uint8_t> bytes) {
    // Every failing step drops the frame; the stream goes on with the next one.
    core_.receive(bytes);
}

void EXCOMarketService::routeFrame(platform::ValueObject frame) {
    core_.routeFrame(std::move(frame));
}

void EXCOMarketService::routeRecorded(const std::string& channel, platform::ValueObject frame) {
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
    // A channel a list holds in its batch as well reaches the lists too.
    if (batchHolders_.contains(channel) && channel.ends_with("_ticker")) {
        if (auto symbol = getChannelSymbol(channel))
            onwsEventCallback.onNext(
                EXCOMarketWsMessage{EXCOMarketWsEvent::ticker, EXCOMarketWsModel::fromDictionary(frame), *symbol});
    }
    EXCOKlineMessage message{route->event, std::move(frame), std::move(route->symbol)};
    onwskLineEventCallback.onNext(message);
    core_.release(std::move(message.frame));
}

void EXCOMarketService::routeUnrecorded(const std::string& channel, platform::ValueObject frame) {
    if (channel == "review" || channel == "reviewV2") {
        platform::ValueObject review;
        if (platform::Value* data = frame.find("data"); data && data->object()) review = std::move(*data->object());
        EXContractMarketReqVm::shared()->rx_wsReviewData.accept(std::move(review));
        return;
    }
    if (channel.find("ticker") == std::string::npos) return;
    auto symbol = getChannelSymbol(channel);
    if (!symbol) return;
    onwsEventCallback.onNext(
        EXCOMarketWsMessage{EXCOMarketWsEvent::ticker, EXCOMarketWsModel::fromDictionary(frame), std::move(*symbol)});
    core_.release(std::move(frame));
}

}  // namespace Swap
