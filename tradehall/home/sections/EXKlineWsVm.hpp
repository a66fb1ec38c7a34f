#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"
#include "tradehall/base/core/market/TransacionEntity.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/network/XWebSocketManager.hpp"

namespace Tradehall {

// The market data of a small K-line chart outside the detail screen. It does
// not share the market stream: each kind of data has a connection of its own
// to the market host, which sends its request whenever it opens. History
// takes the first page and at most one older page. Main queue only.
class EXKlineWsVm : public DSWebSocketDelegate, public std::enable_shared_from_this<EXKlineWsVm> {
public:
    static constexpr int kPageSize = 300;
    static constexpr const char* kHistoryKey = "ws_klineHistory";
    static constexpr const char* kNowKey = "ws_klineNow";
    static constexpr const char* kPriceKey = "ws_PriceNow";
    static constexpr const char* kDepthKey = "ws_DepthNow";
    static constexpr const char* kHistoryDealKey = "ws_historyDeal";
    static constexpr const char* kNowDealKey = "ws_nowDeal";

    static std::shared_ptr<EXKlineWsVm> create() { return std::make_shared<EXKlineWsVm>(); }

    CoinMapEntity entity;
    // Set by the owner before connecting ("1min" on the home cells).
    std::string kcandleType = "15min";
    float depthMaxAmount = 0;
    std::vector<COKDepthChartItem> depthDatas;
    bool hasFinishAllHistory = false;
    bool hasOrder = false;
    int historyCount = 0;
    EXKlineModel originHistoryModel;
    std::string latestPriceTS;

    // The history after each merge; false for the first page, true for an older one.
    rx::PublishSubject<std::pair<std::vector<KLineChartItem>, bool>> kLineHistroyDatas;
    rx::PublishSubject<KLineChartItem> kLineNowDatas;
    rx::PublishSubject<TickItem> tickPriceData;
    rx::PublishSubject<std::pair<std::vector<COKDepthChartItem>, float>> depthData;
    rx::PublishSubject<std::vector<TransacionEntity>> orderHistoryData;
    rx::PublishSubject<std::vector<TransacionEntity>> orderNowData;
    rx::DisposeBag disposeBag;
    rx::DisposeBag socketDisposeBag;

    // Each made on first use; all but the two K-line ones connect when made.
    const std::shared_ptr<XWebSocketManager>& ws_klineHistory();
    const std::shared_ptr<XWebSocketManager>& ws_klineNow();
    const std::shared_ptr<XWebSocketManager>& ws_PriceNow();
    const std::shared_ptr<XWebSocketManager>& ws_DepthNow();
    const std::shared_ptr<XWebSocketManager>& ws_historyDeal();
    const std::shared_ptr<XWebSocketManager>& ws_nowDeal();

    // Closes and drops every connection and forgets the history and deal
    // state; the last ticker time and depth stay.
    void resetSockets();
    // Connects the history connection to the market host (the owner's start).
    void connectHistory();

    // The message a connection sends when it opens.
    platform::ValueObject openingMessage(const std::string& key) const;
    // One inflated and parsed frame of the connection with this key.
    void handleFrame(XWebSocketManager& connection, const platform::ValueObject& frame);

    // DSWebSocketDelegate
    void websocketDidConnect(XWebSocketManager& connection) override;
    void websocketDidReceiveData(XWebSocketManager& connection, const std::vector<std::uint8_t>& data) override;

private:
    std::shared_ptr<XWebSocketManager>& connection(std::shared_ptr<XWebSocketManager>& slot, const char* key,
                                                   bool connectNow);
    void mergeHistory(EXKlineModel received);
    void handleTicker(const platform::ValueObject& frame);
    void handleDepth(const platform::ValueObject& frame);
    void handleHistoryDeals(const platform::ValueObject& frame);
    void handleLiveDeals(const platform::ValueObject& frame);
    std::vector<TransacionEntity> dealRows(const platform::Value::Array& deals) const;

    // History pages the history connection asked for and not answered yet.
    int historyPagesAsked_ = 0;
    std::shared_ptr<XWebSocketManager> klineHistory_;
    std::shared_ptr<XWebSocketManager> klineNow_;
    std::shared_ptr<XWebSocketManager> priceNow_;
    std::shared_ptr<XWebSocketManager> depthNow_;
    std::shared_ptr<XWebSocketManager> historyDeal_;
    std::shared_ptr<XWebSocketManager> nowDeal_;
};

}  // namespace Tradehall
