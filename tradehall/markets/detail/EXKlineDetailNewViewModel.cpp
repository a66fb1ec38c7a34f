/*
 * Merges the streams of wsService into one event stream for the detail page, and starts, resumes
 * and stops the feed of the pair shown. The ETF net value and the coin brief are fetched by
 * request and join the same stream. restartKline, resumeFeed and stopTimers share
 * isSocketRegister, which keeps the socket handlers from being bound twice. A separate timer
 * measures how long the first history takes and reports it with the state of the chart.
 */
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/net/WebSocket.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;

// The streams are bound after construction because weak_from_this is still empty inside the
// constructor, and every handler would then find no model.
std::shared_ptr<EXKlineDetailNewViewModel> EXKlineDetailNewViewModel::create() {
    auto model = std::make_shared<EXKlineDetailNewViewModel>();
    model->bindSocketEvents();
    return model;
}

EXKlineDetailNewViewModel::EXKlineDetailNewViewModel() = default;

// The feed is stopped only if it is running. stopTimers checks for the main thread, so the last
// reference to a model with a running feed should be dropped there.
EXKlineDetailNewViewModel::~EXKlineDetailNewViewModel() {
    if (networthTimer_) networthTimer_->invalidate();
    if (trackTimer_) platform::DispatchQueue::main().cancel(*trackTimer_);
    if (isSocketRegister) stopTimers();
}

// To be called once per model, since a second call would emit each event twice. These
// subscriptions live in the model's own disposeBag, not in wsService->disposeBag, so they outlast
// the rebinding in restartKline and resumeFeed.
void EXKlineDetailNewViewModel::bindSocketEvents() {
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    auto& s = *wsService;
    s.kLineHistroyDatas
        .subscribe([weak](const std::pair<std::vector<KLineChartItem>, bool>& history) {
            auto self = weak.lock();
            if (!self) return;
            // Only the first history after startTrackTimer sets the end time; later pages don't
            // lengthen the measured span.
            if (!self->track_end) self->track_end = platform::RunLoop::now();
            self->emit(E::KLineHistory{history.first, history.second});
        })
        .disposed(disposeBag);
    s.kLineHistroyFinish
        .subscribe([weak](bool finished) {
            if (auto self = weak.lock()) self->emit(E::KLineHistoryFinish{finished});
        })
        .disposed(disposeBag);
    s.kLineNowDatas
        .subscribe([weak](const KLineChartItem& bar) {
            if (auto self = weak.lock()) self->emit(E::KLineData{bar});
        })
        .disposed(disposeBag);
    s.tickPriceData
        .subscribe([weak](const TickItem& tick) {
            if (auto self = weak.lock()) self->emit(E::KLinePrice{tick});
        })
        .disposed(disposeBag);
    s.depthChartData
        .subscribe([weak](const std::pair<std::vector<COKDepthChartItem>, std::string>& chart) {
            if (auto self = weak.lock()) self->emit(E::KLineDepthChart{chart.first, chart.second});
        })
        .disposed(disposeBag);
    s.depthData
        .subscribe([weak](const std::pair<std::vector<COKDepthChartItem>, float>& depth) {
            auto self = weak.lock();
            if (!self) return;
            // Stored before the event goes out, so a listener that reads maxDepth from the model
            // gets the value that belongs to this depth.
            self->maxDepth = depth.second;
            self->emit(E::KLineDepth{depth.first, depth.second, self->entity});
        })
        .disposed(disposeBag);
    s.orderHistoryData
        .subscribe([weak](const std::vector<EXTickDataItem>& deals) {
            if (auto self = weak.lock()) self->emit(E::OrderHistory{deals});
        })
        .disposed(disposeBag);
    s.orderNowData
        .subscribe([weak](const std::vector<EXTickDataItem>& deals) {
            if (auto self = weak.lock()) self->emit(E::OrderData{deals});
        })
        .disposed(disposeBag);
}

// The old timer goes first even when the new pair is no ETF, so that none is left running for it.
// The first fetch is made at once and doesn't wait for an interval to pass.
void EXKlineDetailNewViewModel::startEtfTimer() {
    if (networthTimer_) networthTimer_->invalidate();
    networthTimer_.reset();
    if (!entity || entity->etfOpen != "1") return;
    fetchEtfNetValue();
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    networthTimer_ = platform::Timer::scheduledTimer(kNetworthInterval, true, [weak](platform::Timer&) {
        if (auto self = weak.lock()) self->fetchEtfNetValue();
    });
}

// Tests the pair again because it can change between two runs of the timer. A failed request is
// ignored: the last value stays and the next run asks again.
void EXKlineDetailNewViewModel::fetchEtfNetValue() {
    if (!entity || entity->etfOpen != "1") return;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    // A copy, so the event names the pair the value was asked for even if entity has changed by
    // the time the answer arrives.
    const CoinMapEntity requested = *entity;
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    mapModel<EXETFNetValueModel>(
        service->request(AppAPIEndPoint::etfNetValue(requested.coinName, requested.marketName)))
        .subscribe(
            [weak, requested](const EXETFNetValueModel& value) {
                auto self = weak.lock();
                if (!self) return;
                self->networth = value;
                self->emit(E::KLineNetworth{{requested, value}});
            },
            [](const rx::Error&) {})
        .disposed(disposeBag);
}

// Asks only if the configuration turns profiles on and lists the pair's coin. The name sent is
// found in two steps, from the symbol to the market's pair and from that pair's coin name to the
// coin entry.
void EXKlineDetailNewViewModel::fetchCoinIntroduce() {
    if (!entity) return;
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    const auto& names = config.coinsymbol_introduce_names;
    if (config.symbol_profile != "1" || std::find(names.begin(), names.end(), entity->coinName) == names.end()) return;
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    // The lookup yields a pointer to a shared pointer, and both are tested before use.
    const CoinMapPtr* pair = market.namedPairWithSymbol(entity->symbol);
    const std::string coinName = pair && *pair ? (*pair)->coinName : std::string();
    const auto* coin = market.coinNamed(coinName);
    const std::string coinSymbol = coin && coin->coin ? coin->coin->name : std::string();
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    mapModel<EXIntroduceModel>(service->request(AppAPIEndPoint::coinIntroduce(coinSymbol)))
        .subscribe(
            [weak](const EXIntroduceModel& brief) {
                auto self = weak.lock();
                if (!self) return;
                // Must be set before the event, because the detail view rebuilds its tabs on it
                // and reads coinBrief from the model to do so.
                self->coinBrief = brief;
                self->emit(E::KLineCoinBrief{brief});
            },
            [](const rx::Error&) {})
        .disposed(disposeBag);
}

// Clears what was gathered for one pair but leaves entity and the running timers alone. A
// coinBrief kept here would give the next pair a coin info tab with the wrong text.
void EXKlineDetailNewViewModel::reset() {
    networth.reset();
    coinBrief.reset();
    dealDatas.reset();
    maxDepth = 0;
    track_begin.reset();
    track_end.reset();
}

void EXKlineDetailNewViewModel::restartKline() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The service learns the pair first, so that the steps below work for the new one. Without a
    // pair it gets a default entity.
    wsService->setEntity(entity.value_or(CoinMapEntity{}));
    // A change of pair while the feed runs keeps the existing handlers; binding is needed only on
    // the first start or after stopTimers.
    if (!isSocketRegister) {
        isSocketRegister = true;
        // A handler left from an earlier run goes first, so no message is taken twice.
        wsService->disposeBag = rx::DisposeBag();
        wsService->bindCandleScale();
        wsService->bindSocketMessages();
    }
    // What was held of the pair shown before ends once the new pair's is taken.
    wsService->renewDetail();
    wsService->startDepthChartTimer();
}

// Clearing isSocketRegister makes the next restartKline or resumeFeed bind the handlers again.
void EXKlineDetailNewViewModel::stopTimers() {
    PLATFORM_DCHECK_MAIN_THREAD();
    wsService->reset();
    if (wsService->fetchDepthChartDataTimer) wsService->fetchDepthChartDataTimer->invalidate();
    wsService->fetchDepthChartDataTimer.reset();
    isSocketRegister = false;
}

// Unlike restartKline, it neither sets the pair nor renews the detail. When the feed is bound and
// the timer valid, it changes nothing.
void EXKlineDetailNewViewModel::resumeFeed() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!isSocketRegister) {
        isSocketRegister = true;
        wsService->disposeBag = rx::DisposeBag();
        wsService->bindCandleScale();
        wsService->bindSocketMessages();
    }
    const auto& timer = wsService->fetchDepthChartDataTimer;
    // The timer may exist and yet be invalidated, so both are checked.
    if (!timer || !timer->isValid()) wsService->startDepthChartTimer();
}

// A report still pending from an earlier start is cancelled, so that it can't be sent with the new
// start's times.
void EXKlineDetailNewViewModel::startTrackTimer() {
    track_begin = platform::RunLoop::now();
    track_end.reset();
    auto& queue = platform::DispatchQueue::main();
    if (trackTimer_) queue.cancel(*trackTimer_);
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    trackTimer_ = queue.schedule(kTrackDelay, [weak] {
        if (auto self = weak.lock()) self->handleInterfaceData();
    });
}

void EXKlineDetailNewViewModel::handleInterfaceData() {
    // The method can also be called before the delay is over; cancelling the timer prevents a
    // second report.
    if (trackTimer_) platform::DispatchQueue::main().cancel(*trackTimer_);
    trackTimer_.reset();
    std::string duration;
    // In whole milliseconds, rounded: from 12.0 to 12.35 seconds gives "350". It stays empty if no
    // history has arrived.
    if (track_begin && track_end) duration = std::to_string(std::llround((*track_end - *track_begin) * 1000));
    // "0" stands if the chart has bars or the header is gone. For an empty chart, "1" means no
    // connected socket, "2" a connection but no bars in kLineDatas, and "3" bars there that the
    // chart doesn't hold.
    std::string errorType = "0";
    if (auto header = kineView.lock()) {
        const auto& chart = header->klineView()->chartsView;
        if (chart->datas.empty()) {
            const auto& socket = EXMarketService::shared()->webSocket();
            if (!socket || !socket->isConnected()) {
                errorType = "1";
            } else {
                errorType = header->klineView()->kLineDatas.empty() ? "2" : "3";
            }
        }
    }
    interfaceData.duration = duration;
    interfaceData.errorType = errorType;
    EXTracking::shared().report(interfaceData);
}

}  // namespace Tradehall
