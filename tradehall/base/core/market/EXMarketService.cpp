/*
 * Connects the spot market stream to its consumers. Frames of recorded channels reach
 * keepRecorded, which holds the newest ticker for republishLatestTicker; the others reach
 * routeUnrecorded, which sorts them by channel name. A review reply replaces the dictionary in
 * EXMarketReqVm, while a ticker is written into that dictionary in place and then sent out through
 * onwsEventCallback.
 */
#include "tradehall/base/core/market/EXMarketService.hpp"

#include <utility>

#include "platform/core/AppContext.hpp"
#include "platform/core/Seam.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"

namespace Tradehall {

std::optional<std::string> marketSymbolOf(std::string_view channel) {
    return Keelbase::streamChannelSymbol(channel);
}

std::optional<platform::ValueObject> decodeMarketFrame(std::span<const std::uint8_t> data) {
    return Keelbase::decodeStreamFrame(data, EXMarketService::kMaxFrameBytes);
}

Keelbase::MarketStreamKind EXMarketService::spotKind() {
    Keelbase::MarketStreamKind kind;
    kind.name = "market stream";
    kind.depthChannel = "depth_st";
    kind.connectedNotification = kConnectedNotification;
    kind.reconnectedNotification = kReconnectedNotification;
    kind.reconnectFailedNotification = kReconnectFailedNotification;
    kind.networkReturnEvent = kNetworkConnectedEvent;
    kind.quickRetries = kRetryLimit;
    return kind;
}

namespace {

// Asks the host handed in at each call, so the stream follows the one the
// program hands in whenever it was made.
class HandedInMarketHost final : public Keelbase::MarketStream::Host {
public:
    std::string marketHost() override { return EXMarketServiceHost::shared().marketHost(); }
    void track(const std::string& event, const std::map<std::string, std::string>& params) override {
        EXMarketServiceHost::shared().track(event, params);
    }
    void reportInterfaceData(const std::string& page, const std::string& action, const std::string& duration,
                             const std::string& errorType) override {
        EXMarketServiceHost::shared().reportInterfaceData(page, action, duration, errorType);
    }
    void raiseWsAlarm() override { EXMarketServiceHost::shared().raiseWsAlarm(); }
};

}  // namespace

EXMarketServiceHost& EXMarketServiceHost::shared() {
    return platform::SeamSlot<EXMarketServiceHost>::current().get();
}

std::shared_ptr<EXMarketServiceHost> EXMarketServiceHost::install(std::shared_ptr<EXMarketServiceHost> impl) {
    return platform::SeamSlot<EXMarketServiceHost>::current().install(std::move(impl));
}

std::shared_ptr<EXMarketService> EXMarketService::shared() {
    return platform::AppContext::current().getShared<EXMarketService>(
        [] { return create(std::make_shared<HandedInMarketHost>()); });
}

std::shared_ptr<EXMarketService> EXMarketService::create(std::shared_ptr<Host> host) {
    return std::make_shared<EXMarketService>(std::move(host));
}

// spotKind is static, so calling it before the base is constructed touches no member.
EXMarketService::EXMarketService(std::shared_ptr<Host> host) : Keelbase::MarketStream(spotKind(), std::move(host)) {}

void EXMarketService::republishLatestTicker() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The symbol stays empty until a first ticker has been kept, so until then there is nothing to
    // send.
    if (latestSymbol.empty()) return;
    onwsEventCallback.onNext(
        EXMarketWsMessage{EXMarketWsEvent::ticker, EXMarketWsModel::fromDictionary(latestTicker), latestSymbol});
}

void EXMarketService::keepRecorded(Keelbase::StreamEvent event, const std::string& symbol,
                                   platform::ValueObject& frame) {
    // Frames of other kinds stay with the caller untouched.
    if (event != EXMarketWsEvent::ticker) return;
    // Every ticker frame of the detail passes here: the one held before is
    // freed instead of this one, which is kept without a copy.
    std::swap(latestTicker, frame);
    // Set together with the swap so that symbol and ticker describe the same pair. From here the
    // caller's frame holds the previous ticker, not the one it passed in.
    latestSymbol = symbol;
}

void EXMarketService::routeUnrecorded(const std::string& channel, platform::ValueObject frame) {
    // Review replies are matched by their whole name and leave here, before the looser ticker test
    // below.
    if (channel == "review" || channel == "reviewV2") {
        auto review = std::make_shared<platform::ValueObject>();
        // The frame is owned here, so its data is moved out rather than copied. A reply without an
        // object under "data" still publishes an empty dictionary, and a later requestReview then
        // asks again.
        if (platform::Value* data = frame.find("data"); data && data->isObject()) *review = std::move(*data->object());
        EXMarketReqVm::shared()->rx_wsReviewData.accept(review);
        return;
    }
    if (channel.find("ticker") == std::string::npos) return;
    auto symbol = marketSymbolOf(channel);
    // A ticker channel that yields no symbol is dropped, since neither the review nor the message
    // could be keyed.
    if (!symbol) return;
    // The model copies what it reads, so the tick itself can move to the review.
    EXMarketWsModel model = EXMarketWsModel::fromDictionary(frame);
    // Without a "tick" the review stays as it is, yet the message below still goes out.
    if (platform::Value* tick = frame.find("tick")) {
        auto holder = EXMarketReqVm::shared();
        EXMarketReview review = holder->rx_wsReviewData.value();
        // The relay may hold null; the first tick then starts a new dictionary.
        if (!review) review = std::make_shared<platform::ValueObject>();
        if (platform::Value* held = review->find(*symbol)) {
            // The tick it replaces leaves with the frame, to be freed on the
            // thread that decoded both, not here.
            std::swap(*held, *tick);
        } else {
            review->set(*symbol, std::move(*tick));
        }
        // Usually the same pointer as before: accepting it again is what tells subscribers that
        // the contents changed. Anyone holding an earlier value sees the new tick too.
        holder->rx_wsReviewData.accept(review);
    }
    // Sent after the review is updated, so a subscriber that reads the review finds this tick in
    // it. The symbol is moved only here because the steps above still need it.
    onwsEventCallback.onNext(EXMarketWsMessage{EXMarketWsEvent::ticker, std::move(model), std::move(*symbol)});
    release(std::move(frame));
}

}  // namespace Tradehall
