/*
 * Connects the socket service of a detail screen to the events its view listens for. Data flows
 * one way: the service publishes, the handlers made in bindSocketEvents turn each value into an
 * emitted event. The feed is started by restartKline, continued by resumeFeed and ended by
 * stopTimers; isSocketRegister tells them whether handlers are bound, and ownChannels_ which
 * channels to give up. Apart from that, a one-shot timer reports how long the first history took
 * to arrive and, if the chart is empty, why.
 */
#include "tradehall/marketdetail/EXKlineDetailNewViewModel.hpp"

#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/net/WebSocket.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/marketdetail/EXKLineView.hpp"
#include "tradehall/marketdetail/EXKlineDetailTableHeader.hpp"

namespace Tradehall {

namespace E = EXKlineSocketEvents;

// Binding needs weak_from_this, which is empty inside a constructor, so it waits until a shared
// pointer owns the model.
std::shared_ptr<EXKlineDetailNewViewModel> EXKlineDetailNewViewModel::create() {
    auto model = std::make_shared<EXKlineDetailNewViewModel>();
    model->bindSocketEvents();
    return model;
}

EXKlineDetailNewViewModel::EXKlineDetailNewViewModel() = default;

// The track timer is cancelled separately because stopTimers leaves it alone. A feed that never
// started, or has already been stopped, is not cancelled again.
EXKlineDetailNewViewModel::~EXKlineDetailNewViewModel() {
    if (trackTimer_) platform::DispatchQueue::main().cancel(*trackTimer_);
    if (isSocketRegister) stopTimers();
}

void EXKlineDetailNewViewModel::bindSocketEvents() {
    // The model's own bag keeps these handlers, so a strong pointer in them would keep the model
    // alive through itself.
    std::weak_ptr<EXKlineDetailNewViewModel> weak = weak_from_this();
    auto& s = *wsService;
    s.kLineHistroyDatas
        .subscribe([weak](const std::pair<std::vector<KLineChartItem>, bool>& history) {
            auto self = weak.lock();
            if (!self) return;
            // The first batch after the mark was cleared sets the end time; later batches must not
            // stretch the measured duration.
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
            // Stored before the event goes out, so a listener reading maxDepth sees the value of
            // the same batch.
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

// Leaves the feed and a pending track timer running; a report that fires afterwards has an empty
// duration, since the begin mark is gone.
void EXKlineDetailNewViewModel::reset() {
    dealDatas.reset();
    maxDepth = 0;
    track_begin.reset();
    track_end.reset();
}

void EXKlineDetailNewViewModel::cancelOwnRecords() {
    wsService->hasFinishAllHistory = false;
    wsService->originHistoryModel.data.clear();
    // The channels of the pair shown now and of the one shown before a switch.
    auto channels = ownChannels_;
    // Duplicates are not dropped: if the names have not changed since the last subscription,
    // cancelRecords gets eight entries, each name twice.
    for (auto channel :
         {wsService->klineChannel(), wsService->tickerChannel(), wsService->depthChannel(), wsService->dealChannel()})
        channels.push_back(std::move(channel));
    EXMarketService::shared()->cancelRecords(channels);
    ownChannels_.clear();
}

// The order matters: the old channels are cancelled while the service still holds the old pair,
// then the pair is replaced, and only then does the new subscription go out.
void EXKlineDetailNewViewModel::restartKline() {
    PLATFORM_DCHECK_MAIN_THREAD();
    cancelOwnRecords();
    wsService->entity = entity.value_or(CoinMapEntity{});
    // Handlers are bound once per run. A restart for another pair while the feed is running skips
    // this block and changes just the pair and its channels.
    if (!isSocketRegister) {
        isSocketRegister = true;
        // A handler left from an earlier run goes first, so no message is taken twice.
        wsService->disposeBag = rx::DisposeBag();
        wsService->bindCandleScale();
        wsService->bindSocketMessages();
    }
    wsService->subscribeDetail();
    // The names are remembered as subscribed, because the service may give different ones by the
    // time they are cancelled.
    ownChannels_ = {wsService->klineChannel(), wsService->tickerChannel(), wsService->depthChannel(),
                    wsService->dealChannel()};
    wsService->startDepthChartTimer();
}

// Clearing the flag at the end makes the next restartKline or resumeFeed bind its handlers afresh.
void EXKlineDetailNewViewModel::stopTimers() {
    PLATFORM_DCHECK_MAIN_THREAD();
    cancelOwnRecords();
    if (wsService->fetchDepthChartDataTimer) wsService->fetchDepthChartDataTimer->invalidate();
    wsService->fetchDepthChartDataTimer.reset();
    isSocketRegister = false;
}

// Unlike restartKline, this cancels nothing, keeps the loaded history and does not copy `entity`
// to the service, so a change of pair needs restartKline.
void EXKlineDetailNewViewModel::resumeFeed() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!isSocketRegister) {
        isSocketRegister = true;
        wsService->disposeBag = rx::DisposeBag();
        wsService->bindCandleScale();
        wsService->bindSocketMessages();
    }
    wsService->subscribeDetail();
    ownChannels_ = {wsService->klineChannel(), wsService->tickerChannel(), wsService->depthChannel(),
                    wsService->dealChannel()};
    // A depth timer that is still valid keeps running; a new one is started when it is missing or
    // invalidated, as after stopTimers.
    const auto& timer = wsService->fetchDepthChartDataTimer;
    if (!timer || !timer->isValid()) wsService->startDepthChartTimer();
}

// Starting again while a report is pending cancels that report, so just the latest begin mark is
// measured.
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
    // Cancelling first means that a direct call ahead of the timer still leads to one report, not
    // two.
    if (trackTimer_) platform::DispatchQueue::main().cancel(*trackTimer_);
    trackTimer_.reset();
    std::string duration;
    // Marks of 10.0 and 10.35 give "350". If either mark is missing the string stays empty, which
    // differs from a duration of "0".
    if (track_begin && track_end) duration = std::to_string(std::llround((*track_end - *track_begin) * 1000));
    // "0" stays when the chart has data, even if the socket has since dropped, or when the header
    // is gone. For an empty chart, "1" means no connected socket, "2" a connected socket but no
    // bars in the K-line view, and "3" bars in the view that the chart does not hold.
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
