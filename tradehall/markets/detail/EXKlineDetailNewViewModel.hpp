#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/TickItem.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"

namespace platform {
class Timer;
}

namespace Tradehall {

class EXKlineDetailTableHeader;

// What the detail screen's views hear from its view model, one case per kind.
namespace EXKlineSocketEvents {
struct KLineChangedEntity {
    std::optional<CoinMapEntity> entity;
    std::optional<EXETFNetValueModel> networth;
    std::optional<EXIntroduceModel> coinBrief;
};
struct KLineCoinBrief {
    std::optional<EXIntroduceModel> brief;
};
struct KLineNetworth {
    std::pair<CoinMapEntity, EXETFNetValueModel> item;
};
struct KLineHistory {
    std::vector<KLineChartItem> items;
    bool prePage = false;
};
struct KLineHistoryFinish {
    bool finished = false;
};
struct KLineData {
    KLineChartItem item;
};
struct KLinePrice {
    TickItem item;
};
struct KLineDepthChart {
    std::vector<COKDepthChartItem> chartItem;
    std::string price;
};
struct KLineDepth {
    std::vector<COKDepthChartItem> items;
    float maxAmount = 0;
    std::optional<CoinMapEntity> entity;
    std::optional<EXETFNetValueModel> networth;
    std::optional<EXIntroduceModel> coinBrief;
};
struct OrderHistory {
    std::vector<EXTickDataItem> items;
};
struct OrderData {
    std::vector<EXTickDataItem> item;
};
}  // namespace EXKlineSocketEvents

using EXKlineSocketEvent =
    std::variant<EXKlineSocketEvents::KLineChangedEntity, EXKlineSocketEvents::KLineCoinBrief,
                 EXKlineSocketEvents::KLineNetworth, EXKlineSocketEvents::KLineHistory,
                 EXKlineSocketEvents::KLineHistoryFinish, EXKlineSocketEvents::KLineData,
                 EXKlineSocketEvents::KLinePrice, EXKlineSocketEvents::KLineDepthChart, EXKlineSocketEvents::KLineDepth,
                 EXKlineSocketEvents::OrderHistory, EXKlineSocketEvents::OrderData>;

// The data side of one pair's detail screen: the pair's market service with
// its streams turned into one event stream, the feed's start and stop, and
// the timing report of the first history after each appearance.
class EXKlineDetailNewViewModel : public std::enable_shared_from_this<EXKlineDetailNewViewModel> {
public:
    static constexpr double kTrackDelay = 3.0;
    static constexpr double kNetworthInterval = 3.0;

    static std::shared_ptr<EXKlineDetailNewViewModel> create();
    EXKlineDetailNewViewModel();
    ~EXKlineDetailNewViewModel();

    rx::DisposeBag disposeBag;
    std::optional<std::vector<EXTickDataItem>> dealDatas;
    float maxDepth = 0;
    KLineAccountType kDetailType = KLineAccountType::coin;
    std::optional<CoinMapEntity> entity;
    std::optional<EXETFNetValueModel> networth;
    std::optional<EXIntroduceModel> coinBrief;
    std::shared_ptr<UserSymbolsVM> userSymbolsVm = UserSymbolsVM::create();
    bool isSocketRegister = false;
    std::shared_ptr<EXMarketKlineService> wsService = EXMarketKlineService::create();
    rx::PublishSubject<EXKlineSocketEvent> wsEventSubject;
    std::weak_ptr<EXKlineDetailTableHeader> kineView;
    EXInterfaceData interfaceData{EXInterfaceData::Page::kline, EXInterfaceData::Action::sub_history};
    std::optional<double> track_begin;
    std::optional<double> track_end;

    void reset();
    // The pair shown changed: its feed from the first page, and the depth-chart poll.
    void restartKline();
    // Leaving the screen: the timers stop (the screen's base ends the feed).
    void stopTimers();
    // Back on screen: the stream's events again, and the depth-chart poll
    // when leaving the screen stopped it (the base takes the feed again).
    void resumeFeed();
    // The net value of a leveraged-token pair now and every 3 seconds; ends
    // with the next start or the view model.
    void startEtfTimer();
    void fetchEtfNetValue();
    bool isEtfTimerRunning() const { return networthTimer_ != nullptr; }
    // The base coin's introduction, when the configuration offers one for it.
    void fetchCoinIntroduce();
    void startTrackTimer();
    void handleInterfaceData();
    bool isTrackTimerRunning() const { return trackTimer_.has_value(); }

private:
    void bindSocketEvents();
    void emit(EXKlineSocketEvent event) { wsEventSubject.onNext(event); }

    std::optional<platform::TaskId> trackTimer_;
    std::shared_ptr<platform::Timer> networthTimer_;
};

}  // namespace Tradehall
