#include "swap/core/RERorezezuVAZ.hpp"

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"

namespace Swap {

namespace {

// The start's request, kept until it succeeds, and its retry on the network's
// return; both end with the run.
struct RERorezezuVAZStartState {
    RERorezezuVAZ::Finish finish;
    eventbus::Subscription networkReturn;
    rx::Disposable request;
    // Each start is a new request; its retries belong to it.
    Keelbase::LatestRequest start;
    // The last request of the current start brought no answer.
    bool failed = false;
    // The host has started the framework.
    bool began = false;

    ~RERorezezuVAZStartState() {
        networkReturn.cancel();
        request.dispose();
    }
};

RERorezezuVAZStartState& startState() {
    return platform::AppContext::current().get<RERorezezuVAZStartState>();
}

void requestPublicInfo(const Keelbase::LatestRequest::Ticket& ticket) {
    auto& state = startState();
    state.request = EXContractNetwork::queryPublicInfo(
        [ticket](const EXPublicInfoModel&) {
            if (!ticket.current()) return;
            auto& current = startState();
            current.failed = false;
            current.networkReturn.cancel();
            RERorezezuVAZ::ex_loadFutureMarketData([finish = current.finish](const auto& contracts, const auto& error) {
                if (finish) finish(contracts, error);
                platform::NotificationCenter::defaultCenter().post(RERorezezuVAZ::kLoadFuturesDataNotification);
            });
        },
        [ticket](const std::optional<EXSError>& error) {
            if (!ticket.current()) return;
            auto& current = startState();
            current.failed = true;
            platform::NotificationCenter::defaultCenter().post(RERorezezuVAZ::kLoadFuturesDataFailedNotification);
            // The host learns of the failure; the start goes on when the network returns.
            if (current.finish)
                current.finish(std::nullopt, error.value_or(EXSError::of(EXSCustomNetworkError::ParseJSONError)));
            if (current.networkReturn) return;
            current.networkReturn = eventbus::EventBus::shared().subscribe(
                EXReachabilityKey::onNetworkConnected, eventbus::Delivery::Background, [ticket](const std::any&) {
                    platform::DispatchQueue::main().async([ticket] {
                        if (ticket.current()) requestPublicInfo(ticket);
                    });
                });
        },
        false);
}

}  // namespace

void RERorezezuVAZ::ex_start(const std::string& appName, const EXSwapPrivateConfig& launchOption, Finish finish) {
    auto& config = EXSwapPrivateConfig::shared();
    config.appName = appName;
    if (&launchOption != &config && platform::URL::parse(launchOption.base_host))
        config.base_host = launchOption.base_host;
    EXLanguageTools::shareInstance().initUserLanguage();
    // The position mode is the server's: it comes with the user's configuration,
    // never from a default written here.
    if (!platform::UserDefaults::standard().boolean("contract_chart_hasSet")) {
        EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_open");
        EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_top");
    }
    EXSwapPlatformSDK::shared().upDateKeelbaseConfigCallBack();

    auto& state = startState();
    state.began = true;
    state.networkReturn.cancel();
    state.finish = std::move(finish);
    requestPublicInfo(state.start.begin());
}

bool RERorezezuVAZ::publicInfoFailed() {
    return startState().failed;
}

bool RERorezezuVAZ::started() {
    return startState().began;
}

void RERorezezuVAZ::retryPublicInfo() {
    // The same start, asked again now: a reply of its own ends the wait for the network.
    auto& state = startState();
    requestPublicInfo(state.start.begin());
}

void RERorezezuVAZ::ex_loadFutureMarketData(Finish finish) {
    auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    if (!contracts || contracts->empty()) return;
    std::vector<EXSwapItemModel> tickers;
    tickers.reserve(contracts->size());
    for (const auto& contract : *contracts) tickers.push_back(EXSwapItemModel{contract.instrument_id, contract.symbol});
    EXSwapPublicInfo::shared().setMarketTickers(tickers);
    if (finish) finish(contracts, std::nullopt);
}

void RERorezezuVAZ::alreadLogout() {
    exsClearUserData();
}

}  // namespace Swap
