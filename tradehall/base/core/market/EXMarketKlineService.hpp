#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/HistoryPageAsks.hpp"
#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace platform {
class Timer;
}
namespace Keelbase {
enum class StreamEvent;
}

namespace Tradehall {

using EXMarketWsEvent = Keelbase::StreamEvent;
enum class KLineAccountType { coin, contract, lever };

// The market data of one pair's detail screen: K-line history page by page,
// the live bar, ticker, depth and deals through recorded subscriptions of the
// shared stream, and the depth-chart snapshot polled over the API. Everything
// is republished on subjects the screen binds to. What it subscribes and asks
// for is held by the screen's base while the screen shows (`followFeed`).
// Main queue only.
class EXMarketKlineService : public std::enable_shared_from_this<EXMarketKlineService> {
public:
    static constexpr int kPageSize = 300;
    static constexpr double kDepthChartInterval = 5.0;

    static std::shared_ptr<EXMarketKlineService> create() { return std::make_shared<EXMarketKlineService>(); }
    EXMarketKlineService();
    ~EXMarketKlineService();

    rx::DisposeBag disposeBag;
    CoinMapEntity entity;
    // Shows another pair: the snapshots asked for the one before are dropped.
    void setEntity(CoinMapEntity pair);
    bool hasFinishAllHistory = false;
    int historyCount = 0;
    EXKlineModel originHistoryModel;
    std::shared_ptr<platform::Timer> fetchDepthChartDataTimer;
    KLineAccountType accountType = KLineAccountType::coin;
    std::string kcandleType;

    // The whole merged history after each merge, and whether the chart keeps its place.
    rx::PublishSubject<std::pair<std::vector<KLineChartItem>, bool>> kLineHistroyDatas;
    rx::PublishSubject<bool> kLineHistroyFinish;
    rx::PublishSubject<KLineChartItem> kLineNowDatas;
    rx::PublishSubject<TickItem> tickPriceData;
    rx::PublishSubject<std::pair<std::vector<COKDepthChartItem>, float>> depthData;
    // The snapshot's points and its middle price at the pair's precision.
    rx::PublishSubject<std::pair<std::vector<COKDepthChartItem>, std::string>> depthChartData;
    rx::PublishSubject<std::vector<EXTickDataItem>> orderHistoryData;
    rx::PublishSubject<std::vector<EXTickDataItem>> orderNowData;
    rx::BehaviorRelay<std::optional<std::string>> candleScale;

    // Follows `candleScale`, running the current interval at once.
    void bindCandleScale();
    // Takes the shared stream's recorded-channel events of this pair.
    void bindSocketMessages();
    void handleSocketEvent(EXMarketWsEvent event, const platform::Value::Object& payload);

    // The screen's hold on what this service subscribes and asks for: the
    // detail's records (`holdDetail`), then each page and live feed asked
    // for while the screen shows. Other screens' holds stay.
    void followFeed(Keelbase::ShownHold feed) { feed_ = std::move(feed); }
    // The pair's history from its first page, its ticker, depth and deals:
    // what the screen's base takes when the screen comes into view.
    [[nodiscard]] EXMarketSubscription holdDetail();
    // Everything taken again from the first page (another pair, a new stream).
    void renewDetail();
    // The detail's records asked for again beside what is held (a page whose
    // list came empty asks once more), the history kept.
    void subscribeDetail();
    // Forgets the history.
    void reset();
    void requestKlineHistory();
    void requestPreviousKlinePage();
    void subscribeLiveDeals();
    void changeCandleScale(const std::string& interval);
    void startDepthChartTimer();
    void fetchDepthChart();
    // Resets and ends the depth-chart poll.
    void stop();
    void sendKlineRecord(const std::string& callbackPrefix, const std::string& event);

    std::string klineChannel() const;
    // One of this pair's channels at the current interval.
    bool followsChannel(const std::string& channel) const;
    std::string tickerChannel() const { return "market_" + entity.symbol + "_ticker"; }
    std::string depthChannel() const { return "market_" + entity.symbol + "_depth_step0"; }
    std::string dealChannel() const { return "market_" + entity.symbol + "_trade_ticker"; }

    // The points of a depth-chart snapshot: asks, then the bids reversed.
    static std::vector<COKDepthChartItem> depthChartItems(const EXKlineDepthModel& model);
    // A ticker's close padded to the pair's price decimals, when the pair has a whole number of them
    // (at most 18).
    static void applyPairPrecision(TickItem& tick, const CoinMapEntity& pair);
    // The snapshot's middle price cut to the pair's price decimals.
    static std::string middlePriceText(double middle, const CoinMapEntity& pair);

private:
    // Sends a record the screen holds with the rest of the feed.
    void hold(const WSRecordItem& item);
    // The ticker, depth and deals records of the detail.
    std::vector<WSRecordItem> detailRecords() const;
    void handleKlineHistory(std::vector<KLineChartItem> bars);
    void handleTicker(EXKlineTictModel model);

    Keelbase::LatestRequest shownPair_;
    // History pages asked for and not answered yet.
    Keelbase::HistoryPageAsks historyAsks_;
    // Where what this service subscribes and asks for is held, by channel.
    Keelbase::ShownHold feed_;
};

}  // namespace Tradehall
