#include "swap/core/EXCOMarketService.hpp"

#include <utility>

#include "platform/core/AppContext.hpp"
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

// The contract stream's line is the framework's private config; once the
// quick retries are used up the program is asked for another line. The
// contract stream tracks and reports nothing of its own.
class ContractStreamHost final : public Keelbase::MarketStream::Host {
public:
    std::string marketHost() override { return EXSwapPrivateConfig::shared().ws; }
    void track(const std::string&, const std::map<std::string, std::string>&) override {}
    void reportInterfaceData(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void raiseWsAlarm() override { EXSwapPlatformSDK::shared().changeWsHostLineCall(); }
};

}  // namespace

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

Keelbase::MarketStreamKind EXCOMarketService::contractKind() {
    Keelbase::MarketStreamKind kind;
    kind.name = "contract stream";
    kind.depthChannel = "depth_step";
    kind.connectedNotification = NOTI_CONCTRACT_WS_CONNECTED;
    kind.reconnectedNotification = NOTI_CONCTRACT_WS_RECONNECTED;
    kind.reconnectFailedNotification = kReconnectFailedNotification;
    kind.networkReturnEvent = EXReachabilityKey::onNetworkConnected;
    kind.quickRetries = kMaxRetries;
    kind.sendsOriginHeader = true;
    return kind;
}

EXCOMarketService::EXCOMarketService()
    : Keelbase::MarketStream(contractKind(), std::make_shared<ContractStreamHost>()) {}

std::optional<std::int64_t> EXCOMarketService::lastTs(const std::string& channel) const {
    auto found = lastTs_.find(channel);
    if (found == lastTs_.end()) return std::nullopt;
    return found->second;
}

bool EXCOMarketService::acceptRecorded(const std::string& channel, const Keelbase::StreamChannelRoute& route,
                                       const platform::ValueObject& frame) {
    if (route.event == EXCOMarketWsEvent::klineDepth) {
        const platform::Value* ts = frame.find("ts");
        if (ts && ts->number() && ts->number()->isInteger) {
            // One last "ts" per channel: equal stamps of two books are two frames.
            const std::int64_t stamp = ts->number()->integer;
            auto [slot, inserted] = lastTs_.try_emplace(channel, stamp);
            if (!inserted) {
                if (slot->second == stamp) return false;
                slot->second = stamp;
            }
        }
    }
    // A channel a list holds in its batch as well reaches the lists too.
    if (channel.ends_with("_ticker") && taskNames(channel)) {
        if (auto symbol = getChannelSymbol(channel))
            onwsEventCallback.onNext(
                EXCOMarketWsMessage{EXCOMarketWsEvent::ticker, EXCOMarketWsModel::fromDictionary(frame), *symbol});
    }
    return true;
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
    release(std::move(frame));
}

}  // namespace Swap
