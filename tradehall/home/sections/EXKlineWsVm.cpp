/*
 * Feeds a small K-line chart from six sockets, one per kind of data, told apart by a key string. A
 * getter makes the connection on first use; when it opens, websocketDidConnect sends the request
 * openingMessage builds for that key. Incoming data is decoded, and handleFrame answers pings or
 * routes the frame by key to a handler that publishes on a subject. Two orders matter: live bars
 * connect after the first history page, and live deals are subscribed again after the deal
 * history. All of this state is touched on the main thread without locks.
 */
#include "tradehall/home/sections/EXKlineWsVm.hpp"

#include <algorithm>
#include <iterator>

#include "keelbase/foundation/JsonText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/KLineHistoryPage.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

// Wraps a request in the envelope shared by all six connections: an event name beside a params
// object.
platform::ValueObject klineWsRequest(const std::string& event, platform::ValueObject params) {
    return platform::ValueObject{{"event", platform::Value(event)}, {"params", platform::Value(std::move(params))}};
}

platform::ValueObject klineWsParams(const std::string& channel, const std::string& cbid) {
    return platform::ValueObject{{"channel", platform::Value(channel)}, {"cb_id", platform::Value(cbid)}};
}

}  // namespace

// Makes the connection in the slot if it is empty, otherwise returns the one already there, even
// if it is closed. The key is set before connecting because the opening request and the routing of
// frames both depend on it. The delegate is weak since this object owns the connection and a
// strong link back would form a cycle; weak_from_this in turn needs this object to be held by a
// shared_ptr.
std::shared_ptr<XWebSocketManager>& EXKlineWsVm::connection(std::shared_ptr<XWebSocketManager>& slot, const char* key,
                                                            bool connectNow) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!slot) {
        slot = XWebSocketManager::create();
        slot->key = key;
        slot->webSocketDelegate = weak_from_this();
        if (connectNow) slot->connect(EXNetworkDoctor::shared()->wsKline);
    }
    return slot;
}

// Neither K-line connection opens on access: connectHistory starts this one, and mergeHistory
// starts the live one.
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_klineHistory() {
    return connection(klineHistory_, kHistoryKey, false);
}
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_klineNow() {
    return connection(klineNow_, kNowKey, false);
}
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_PriceNow() {
    return connection(priceNow_, kPriceKey, true);
}
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_DepthNow() {
    return connection(depthNow_, kDepthKey, true);
}
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_historyDeal() {
    return connection(historyDeal_, kHistoryDealKey, true);
}
const std::shared_ptr<XWebSocketManager>& EXKlineWsVm::ws_nowDeal() {
    return connection(nowDeal_, kNowDealKey, true);
}

void EXKlineWsVm::resetSockets() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // With the history empty again, the next page counts as a first page and restarts the live
    // bars. Zeroing the asked pages makes mergeHistory drop an answer still under way from before
    // the reset.
    hasFinishAllHistory = false;
    hasOrder = false;
    historyCount = 0;
    historyPagesAsked_ = 0;
    originHistoryModel = EXKlineModel{};
    // A connection that was never made has nothing to close; making one here
    // only to drop it would open a socket for nothing.
    for (auto* slot : {&klineHistory_, &klineNow_, &priceNow_, &depthNow_, &historyDeal_, &nowDeal_}) {
        if (*slot) (*slot)->disconnect();
        slot->reset();
    }
}

// The request goes out once the socket is open and reads entity and kcandleType at that moment, so
// both must be set before this call.
void EXKlineWsVm::connectHistory() {
    ws_klineHistory()->connect(EXNetworkDoctor::shared()->wsKline);
}

// One-time history requests use "req" and running feeds use "sub". For symbol "btcusdt" and candle
// type "15min" the K-line channel is "market_btcusdt_kline_15min", with cb_id "Klinebtcusdt" for
// the history and "KlineNowbtcusdt" for the live bars. An unknown key gives an empty object, which
// websocketDidConnect takes as nothing to send.
platform::ValueObject EXKlineWsVm::openingMessage(const std::string& key) const {
    const std::string& symbol = entity.symbol;
    const std::string kline = "market_" + symbol + "_kline_" + kcandleType;
    const std::string deals = "market_" + symbol + "_trade_ticker";
    if (key == kHistoryKey) return klineWsRequest("req", klineWsParams(kline, "Kline" + symbol));
    if (key == kNowKey) return klineWsRequest("sub", klineWsParams(kline, "KlineNow" + symbol));
    if (key == kPriceKey) {
        return klineWsRequest("sub", klineWsParams("market_" + symbol + "_ticker", "mainCell" + symbol));
    }
    if (key == kDepthKey) {
        auto params = klineWsParams("market_" + symbol + "_depth_step0", "KlineDepth" + symbol);
        params.set("asks", platform::Value("150"));
        params.set("bids", platform::Value("150"));
        return klineWsRequest("sub", std::move(params));
    }
    if (key == kHistoryDealKey) {
        auto params = klineWsParams(deals, "KlineDownHistory" + symbol);
        params.set("top", platform::Value("20"));
        return klineWsRequest("req", std::move(params));
    }
    if (key == kNowDealKey) return klineWsRequest("sub", klineWsParams(deals, "KlineDown" + symbol));
    return {};
}

void EXKlineWsVm::websocketDidConnect(XWebSocketManager& opened) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const auto message = openingMessage(opened.key);
    if (message.empty()) return;
    const std::string text = Keelbase::jsonDataFromDictToString(message);
    if (text.empty()) return;
    // Counted before sending, and not when there is no text to send, so that mergeHistory accepts
    // one answer per request. A reopened connection asks, and counts, again.
    if (opened.key == kHistoryKey) ++historyPagesAsked_;
    opened.send(text);
}

void EXKlineWsVm::websocketDidReceiveData(XWebSocketManager& from, const std::vector<std::uint8_t>& data) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // A frame that does not inflate or parse to an object is dropped.
    if (auto frame = decodeMarketFrame(data)) handleFrame(from, *frame);
}

void EXKlineWsVm::handleFrame(XWebSocketManager& from, const platform::ValueObject& frame) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Checked before the key, as a ping can come on any of the connections. The same value is sent
    // back: {"ping": 5} is answered with {"pong": 5}.
    if (const platform::Value* ping = frame.find("ping")) {
        from.send(Keelbase::jsonDataFromDictToString(platform::ValueObject{{"pong", *ping}}));
        return;
    }
    const std::string& key = from.key;
    if (key == kHistoryKey) {
        mergeHistory(EXKlineModel::fromDictionary(frame));
    } else if (key == kNowKey) {
        // A frame without a tick carries no bar and is ignored.
        if (auto model = EXKlineModel::fromDictionary(frame); model.tick) kLineNowDatas.onNext(*model.tick);
    } else if (key == kPriceKey) {
        handleTicker(frame);
    } else if (key == kDepthKey) {
        handleDepth(frame);
    } else if (key == kHistoryDealKey) {
        handleHistoryDeals(frame);
    } else if (key == kNowDealKey) {
        handleLiveDeals(frame);
    }
}

void EXKlineWsVm::mergeHistory(EXKlineModel received) {
    // Only as many pages as the history connection asked for. Each ask is
    // for the newest page (the request names no end), so whatever answers it,
    // the first page again included, uses it up; the kit's HistoryPageAsks
    // keeps an ask past a repeated page for a chart that asks for older ones,
    // and here would let a page nobody asked for in.
    if (historyPagesAsked_ == 0) return;
    // The ask is spent before the content is looked at, so an empty answer uses it up as well.
    --historyPagesAsked_;
    // A reference to the member itself, so it stays valid when originHistoryModel is assigned
    // below and then names the new bars.
    auto& history = originHistoryModel.data;
    if (received.data.empty() || hasFinishAllHistory) return;
    // The bars are moved out of received here, which is why the first-page branch puts page.bars
    // back after moving the model.
    KLineHistoryPage page = KLineHistoryPage::take(std::move(received.data), history);
    if (history.empty()) {
        originHistoryModel = std::move(received);
        originHistoryModel.data = std::move(page.bars);
        kLineHistroyDatas.onNext({originHistoryModel.data, false});
        // The live feed starts here, so that its bars have a history to continue.
        ws_klineNow()->connect(EXNetworkDoctor::shared()->wsKline);
        return;
    }
    // A first page short of a full one was the whole history.
    if (static_cast<int>(history.size()) < kPageSize) {
        hasFinishAllHistory = true;
        return;
    }
    // The first page again (a reopened connection asks for it) or a newer one.
    if (page.stale) return;
    // Counts the older pages merged, not the first one. With 300 bars loaded, one older page of
    // 300 gives 600 and a count of 1; the next older page is discarded and marks the history as
    // finished.
    if (historyCount == 1) {
        hasFinishAllHistory = true;
        return;
    }
    // Older bars go in front of those already held, and subscribers then get the whole history,
    // not just the added part.
    history.insert(history.begin(), std::make_move_iterator(page.bars.begin()),
                   std::make_move_iterator(page.bars.end()));
    kLineHistroyDatas.onNext({history, true});
    ++historyCount;
}

void EXKlineWsVm::handleTicker(const platform::ValueObject& frame) {
    EXKlineTictModel model = EXKlineTictModel::fromDictionary(frame);
    if (!model.ts) return;
    // Only a newer ticker than the last one shown; an empty time counts as 0.
    if (!Keelbase::isBig(*model.ts, latestPriceTS)) return;
    // Stored before the tick is checked, so a newer frame without a tick still moves the time
    // forward and older tickers after it are dropped.
    latestPriceTS = *model.ts;
    if (!model.tick) return;
    // Precision is applied before publishing, so subscribers receive the tick already adjusted to
    // the pair.
    EXMarketKlineService::applyPairPrecision(*model.tick, entity);
    tickPriceData.onNext(*model.tick);
}

void EXKlineWsVm::handleDepth(const platform::ValueObject& frame) {
    ContractWsDepthModel model = ContractWsDepthModel::fromDictionary(frame);
    if (!model.tick) return;
    // Asks as delivered, then the bids from the far end of the book inwards.
    auto firstBid = std::find_if(model.depthDatas.begin(), model.depthDatas.end(),
                                 [](const COKDepthChartItem& item) { return item.type == COKDepthChartItemType::bid; });
    // Relies on the model listing all asks before the bids, because everything from the first bid
    // on is turned round: asks a1 a2 and bids b1 b2 b3 become a1 a2 b3 b2 b1. Without bids the
    // range is empty and nothing changes.
    std::reverse(firstBid, model.depthDatas.end());
    depthDatas = std::move(model.depthDatas);
    depthMaxAmount = model.depthMaxAmount;
    depthData.onNext({depthDatas, depthMaxAmount});
}

std::vector<TransacionEntity> EXKlineWsVm::dealRows(const platform::Value::Array& deals) const {
    std::vector<TransacionEntity> rows;
    rows.reserve(deals.size());
    for (const auto& deal : deals) {
        // An entry that is not an object is skipped, so there can be fewer rows than deals.
        const platform::Value::Object* fields = deal.object();
        if (!fields) continue;
        TransacionEntity row;
        row.coinMapEntity = entity;
        row.setEntityWithDict(*fields);
        rows.push_back(std::move(row));
    }
    return rows;
}

void EXKlineWsVm::handleHistoryDeals(const platform::ValueObject& frame) {
    if (hasOrder) return;
    // Set before the data is examined, so the first answer counts even if it is unusable; later
    // ones are ignored until resetSockets. Without an array, subscribers get an empty list and the
    // live connection is left as it is.
    hasOrder = true;
    const platform::Value* data = frame.find("data");
    if (!data || !data->array()) {
        orderHistoryData.onNext({});
        return;
    }
    orderHistoryData.onNext(dealRows(*data->array()));
    // Live deals follow the history: a fresh connection subscribes them anew.
    if (nowDeal_) nowDeal_->disconnect();
    nowDeal_.reset();
    // Called for its effect: with the slot empty, the getter makes a new connection and connects
    // it, and the subscription is sent when it opens.
    ws_nowDeal();
}

void EXKlineWsVm::handleLiveDeals(const platform::ValueObject& frame) {
    // Live deals sit in an array under "tick", while the history has its array at the top level.
    // The rows published are those of this frame alone; joining them to earlier ones is up to the
    // subscriber.
    const platform::Value* tick = frame.find("tick");
    if (!tick || !tick->object()) return;
    const platform::Value* data = tick->find("data");
    if (!data || !data->array()) return;
    orderNowData.onNext(dealRows(*data->array()));
}

}  // namespace Tradehall
