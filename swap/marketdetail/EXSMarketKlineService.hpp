#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/HistoryPageAsks.hpp"
#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "swap/marketdetail/EXCOKlineDepthModel.hpp"
#include "swap/marketdetail/EXSTickItem.hpp"
#include "swap/models/EXCOStreamRecords.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

namespace platform {
class Timer;
}

namespace Swap {

enum class EXSKLineAccountType { coin, contract, lever };

// A merged history as the service holds it, read in place during the
// delivery: a screen copies what it keeps, so thousands of bars are not
// copied once more on the way.
struct EXSKLineHistoryPage {
    const std::vector<EXSKLineChartItem>* bars;
    // The bars came in front of the ones the screen shows.
    bool olderPage;
};

// The data behind one contract chart: K-line history page by page merged into
// one list, the live bar, ticker, depth and deals through recorded
// subscriptions of the stream client, republished on subjects the screens
// bind to. Every record is held for this service alone, in its screen's base
// while the screen shows (`followFeed`), so a screen going ends only its own
// subscriptions. Main queue only; create with `make_shared`.
class EXSMarketKlineService : public std::enable_shared_from_this<EXSMarketKlineService> {
public:
    static constexpr int kPageSize = 300;
    static constexpr double kDepthChartInterval = 5.0;
    static constexpr const char* kScaleKey = "ExKlineScaleKey";
    static constexpr const char* kDefaultScale = "15min";
    static constexpr const char* kSmallKlineMark = "@s-k";

    EXSMarketKlineService();
    virtual ~EXSMarketKlineService();
    EXSMarketKlineService(const EXSMarketKlineService&) = delete;
    EXSMarketKlineService& operator=(const EXSMarketKlineService&) = delete;

    rx::DisposeBag disposeBag;
    std::string symbol;
    std::vector<COKDepthChartItem> depthDatas;
    bool hasFinishAllHistory = false;
    int historyCount = 0;
    EXCOKlineModel originHistoryModel;
    std::shared_ptr<platform::Timer> fetchDepthChartDataTimer;
    EXSKLineAccountType accountType = EXSKLineAccountType::coin;
    // How many bars the last merge put in front of the held ones: a chart
    // keeping its place shifts by this, not by a page.
    int lastPrependedCount = 0;

    const std::string& kcandleType() const { return kcandleType_; }

    rx::PublishSubject<EXSKLineHistoryPage> kLineHistroyDatas;
    rx::PublishSubject<bool> kLineHistroyFinish;
    rx::PublishSubject<EXSKLineChartItem> kLineNowDatas;
    rx::PublishSubject<EXSTickItem> tickPriceData;
    rx::PublishSubject<std::pair<std::vector<COKDepthChartItem>, float>> depthData;
    rx::PublishSubject<std::pair<std::vector<COKDepthChartItem>, std::string>> depthChartData;
    rx::PublishSubject<std::vector<EXCOTickDataItem>> orderHistoryData;
    rx::PublishSubject<std::vector<EXCOTickDataItem>> orderNowData;
    rx::BehaviorRelay<std::optional<std::string>> candleScale;

    // The stored interval key; "15min" when none is stored (a stored "" is kept).
    static std::string storedScale();
    // An interval key as channels name it: "Line" is the 1-minute line.
    static std::string channelInterval(const std::string& key);

    virtual std::shared_ptr<EXCOMarketService> service() const;

    // The screen's hold on what this service subscribes and asks for.
    void followFeed(Keelbase::ShownHold feed) { feed_ = std::move(feed); }
    // Takes the feed again: what was held ends once the new take is in place.
    void renewFeed() const { feed_.renew(); }
    // Ends the small chart's subscriptions before it subscribes again.
    void dropSmallKline();
    void registerCandleScale();
    void reSubKlineEvents(const std::string& scale);
    void getHistoriesAndTicker();
    void getKlineHistory(bool isSmallKline);
    void getTicker(bool isSmallKline);
    void wsHistoryKLinePre();
    void connectKlineNow();
    void connectDealNow();
    void handleEvent(EXCOMarketWsEvent event, const platform::ValueObject& payload);
    void handleHistoryLine(EXCOKlineModel model);
    void startFetchDepthChartDataTimer();
    virtual void p_fetchDepthChartData() {}

    // The points of a depth-chart reply: the asks in order, then the bids
    // reversed; entries of fewer than three values are skipped.
    static std::vector<COKDepthChartItem> mapDepthChartData(const EXCOKlineDepthModel& model);

    // The channels of this service at its interval.
    std::string klineChannel() const;
    std::string tickerChannel() const { return "market_" + symbol + "_ticker"; }
    std::string depthChannel() const { return "market_" + symbol + "_depth_step0"; }
    std::string dealChannel() const { return "market_" + symbol + "_trade_ticker"; }
    // A frame for this chart: one of its own channels exactly (the K-line
    // one at the current interval), with a K-line reply's cb_id its own.
    bool followsFrame(const platform::ValueObject& frame) const;

protected:
    void stopDepthChartTimer();
    // Forgets the history and the replies in flight.
    void resetHistory();
    void send(EXSWSRecordItem record, bool isSmallKline = false);

private:
    // Where what this service holds on the stream is kept, by record key.
    Keelbase::ShownHold feed_;
    // History pages asked for and not answered yet: a page nobody asked for
    // (another chart's of the same channel) is not this chart's.
    Keelbase::HistoryPageAsks historyAsks_;
    std::string kcandleType_;
    // Registering again replaces the interval observer instead of adding one.
    rx::DisposeBag scaleBag_;
};

}  // namespace Swap
