/*
 * Feeds a contract screen from the shared contract stream, a REST depth chart and a repeating
 * query for public market figures. Stream frames go to the base's handleEvent, while the other two
 * are published through depthChartData and publicMarketData. The contract set by
 * setCurrentItemModel gives the stream symbol and decides which depth replies still count. The
 * callbacks hold the service weakly, so a reply that outlives it does nothing.
 */
#include "swap/marketdetail/EXSContractKLineService.hpp"

#include <cstdio>

#include "keelbase/foundation/NumberHandler.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "swap/core/EXSwapSocketManager.hpp"

namespace Swap {

EXSContractKLineService::~EXSContractKLineService() {
    stopQueryPublicMarketInfoTimer();
}

void EXSContractKLineService::setCurrentItemModel(const std::optional<EXSwapItemModel>& item) {
    // Compared before the new item is stored: a changed contract, or an empty item on either side,
    // outdates the depth request in flight. Setting the same instrument_id again keeps its reply
    // welcome.
    if (!item || !currentItemModel_ || item->instrument_id != currentItemModel_->instrument_id)
        depthChartRequest_.drop();
    currentItemModel_ = item;
    // An empty item, or one without contract info, leaves symbol as it was.
    if (!item) return;
    if (auto contract = item->ex_contractInfo()) symbol = contract->subSymbol;
}

std::shared_ptr<EXCOMarketService> EXSContractKLineService::service() const {
    return EXSwapSocketManager::shared();
}

void EXSContractKLineService::registerEvents() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Replacing the bag ends the earlier subscription, so a second call does not handle each frame
    // twice.
    eventBag_ = rx::DisposeBag{};
    std::weak_ptr<EXSMarketKlineService> weak = weak_from_this();
    EXSwapSocketManager::shared()
        ->onwskLineEventCallback
        .subscribe([weak](const EXCOKlineMessage& message) {
            auto self = weak.lock();
            // By the whole channel and the reply's cb_id: the old interval's
            // late reply and a same-symbol chart's pages are not this chart's.
            if (self && self->followsFrame(message.frame)) self->handleEvent(message.event, message.frame);
        })
        .disposed(eventBag_);
}

void EXSContractKLineService::takeHistoriesAndTicker() {
    PLATFORM_DCHECK_MAIN_THREAD();
    resetHistory();
    getHistoriesAndTicker();
}

void EXSContractKLineService::stop() {
    PLATFORM_DCHECK_MAIN_THREAD();
    resetHistory();
    stopDepthChartTimer();
}

void EXSContractKLineService::p_fetchDepthChartData() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Without a contract the request carries id 0, and its reply is dropped by the check below.
    const std::int64_t instrumentId = currentItemModel_ ? currentItemModel_->instrument_id : 0;
    std::weak_ptr<EXSMarketKlineService> weak = weak_from_this();
    auto request = EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::depthChart(instrumentId));
    exs_MJObjectMap(request, false)
        .retry(3)
        .subscribe(
            [weak, instrumentId, ticket = depthChartRequest_.latest()](const platform::ValueObject& reply) {
                auto base = weak.lock();
                if (!base) return;
                auto& self = static_cast<EXSContractKLineService&>(*base);
                // The id alone is not enough: after switching from contract 5 to 7 and back to 5,
                // an old reply for 5 matches the id, but its ticket dates from before the
                // switches.
                if (!ticket.current() || !self.currentItemModel_ ||
                    self.currentItemModel_->instrument_id != instrumentId) {
                    platform::log(platform::LogLevel::Info, "requestSymbol don't equal currentSymbol");
                    return;
                }
                const EXCOKlineDepthModel model = EXCOKlineDepthModel::fromDictionary(reply);
                char text[64];
                std::snprintf(text, sizeof text, "%f", model.middle);
                self.depthChartData.onNext({mapDepthChartData(model), text});
            },
            [](const rx::Error&) {})
        .disposed(disposeBag);
}

void EXSContractKLineService::startQueryPublicMarketInfoTimer(std::int64_t instrumentId, const std::string& symbol) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Keeps at most one timer. The id and symbol are captured by value, so a new contract needs a
    // new start.
    stopQueryPublicMarketInfoTimer();
    std::weak_ptr<EXSMarketKlineService> weak = weak_from_this();
    queryPublicMarketInfoTimer = platform::Timer::scheduledTimer(
        kPublicMarketInfoInterval, true, [weak, instrumentId, symbol](platform::Timer&) {
            if (auto self = weak.lock())
                static_cast<EXSContractKLineService&>(*self).p_queryPublicMarketInfo(instrumentId, symbol);
        });
    // Asks at once instead of after the first interval.
    queryPublicMarketInfoTimer->fire();
}

void EXSContractKLineService::stopQueryPublicMarketInfoTimer() {
    if (queryPublicMarketInfoTimer) queryPublicMarketInfoTimer->invalidate();
    queryPublicMarketInfoTimer.reset();
}

void EXSContractKLineService::p_queryPublicMarketInfo(std::int64_t instrumentId, const std::string& symbol) {
    if (instrumentId == 0 || symbol.empty()) return;
    std::weak_ptr<EXSMarketKlineService> weak = weak_from_this();
    EXContractNetwork::queryPublicMarketInfo(
        symbol, instrumentId,
        [weak, instrumentId](const SLPublicMarketInfo& info) {
            // The id goes out with the figures, so a subscriber can recognise a late reply for an
            // earlier contract.
            if (auto self = weak.lock())
                static_cast<EXSContractKLineService&>(*self).publicMarketData.onNext({info, instrumentId});
        },
        {});
}

}  // namespace Swap
