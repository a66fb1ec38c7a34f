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
#include "keelbase/stream/MarketStream.hpp"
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
using EXSWSRecordItem = Keelbase::MarketStreamRecord;

// A ticker of a channel nobody recorded, mapped, with its symbol.
struct EXCOMarketWsMessage {
    EXCOMarketWsEvent event;
    EXCOMarketWsModel model;
    std::string symbol;
};

// A raw frame of a recorded channel, with its symbol and channel.
using EXCOKlineMessage = Keelbase::MarketFrameMessage;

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

inline constexpr const char* NOTI_CONCTRACT_WS_RECONNECTED = "NOTI_CONTRACT_WS_RECONNECTED";
inline constexpr const char* NOTI_CONCTRACT_WS_CONNECTED = "NOTI_CONTRACT_WS_CONNECTED";

// The contract market stream: the kit's market stream with the contract
// stream's names, its address from the private config, its ticker model and
// its review. A book frame whose stamp repeats the last one is dropped.
class EXCOMarketService : public Keelbase::MarketStream {
public:
    static constexpr const char* kReconnectFailedNotification = "CONTRACT_NOTI_WS_RECONNECTEDFALL";
    static constexpr double kDisconnectDelay = kRecoveryDelay;
    static constexpr double kConnectTimeout = 60.0;
    // Quick retries after a failure before the host is told and the delay grows.
    static constexpr int kMaxRetries = 7;

    // What the contract stream is among the market streams.
    static Keelbase::MarketStreamKind contractKind();
    // What the contract stream speaks: its beat, ping answer, origin header and frame bound.
    static Keelbase::StreamPolicy streamPolicy() { return Keelbase::MarketStream::streamPolicy(contractKind()); }

    EXCOMarketService();

    rx::PublishSubject<EXCOMarketWsMessage> onwsEventCallback;

    // The "ts" of the last depth frame passed on, per channel.
    std::optional<std::int64_t> lastTs(const std::string& channel) const;

protected:
    bool acceptRecorded(const std::string& channel, const Keelbase::StreamChannelRoute& route,
                        const platform::ValueObject& frame) override;
    void routeUnrecorded(const std::string& channel, platform::ValueObject frame) override;

private:
    std::unordered_map<std::string, std::int64_t> lastTs_;
};

}  // namespace Swap
