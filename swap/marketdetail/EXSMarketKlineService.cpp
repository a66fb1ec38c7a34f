/*
 * Feeds a K-line chart from a market web socket: it asks for bars, ticker, depth and deals, and
 * turns the frames that come back into values on observable streams. Requests go out through
 * `send`, which keeps a hold for each record in `feed_`, and replies come in through `handleEvent`
 * on the main thread. History is loaded page by page into `originHistoryModel`, oldest bar first,
 * and the live bars are subscribed to when the first page is taken. A change of `candleScale`
 * clears that history and starts again on the new interval's channel. `historyAsks_` pairs pages
 * with requests, so a history request has to be recorded there before it is sent.
 */
#include "swap/marketdetail/EXSMarketKlineService.hpp"

#include <iterator>

#include "keelbase/foundation/NumberHandler.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Swap {

namespace {

using platform::LogLevel;

// Gives the count with the first and last id for the log, such as "3 bars 60..180".
std::string klineBarsText(const std::vector<EXSKLineChartItem>& bars) {
    if (bars.empty()) return "0 bars";
    return std::to_string(bars.size()) + " bars " + std::to_string(bars.front().id()) + ".." +
           std::to_string(bars.back().id());
}

void appendDepthChartPoints(const std::vector<std::vector<double>>& levels, COKDepthChartItemType type,
                            std::vector<COKDepthChartItem>& out) {
    for (const auto& entry : levels) {
        // A level needs its value, amount and depth amount; a shorter one is skipped and the rest
        // still count.
        if (entry.size() < 3) continue;
        COKDepthChartItem item;
        item.value = entry[0];
        item.amount = entry[1];
        item.depthAmount = entry[2];
        item.type = type;
        out.push_back(item);
    }
}

// The result is null when the key is absent, so callers test the pointer before reading it.
const std::string* frameText(const platform::ValueObject& frame, const char* key) {
    const platform::Value* value = frame.find(key);
    return value ? value->string() : nullptr;
}

}  // namespace

EXSMarketKlineService::EXSMarketKlineService() : candleScale(std::optional<std::string>(storedScale())) {}

EXSMarketKlineService::~EXSMarketKlineService() {
    if (fetchDepthChartDataTimer) fetchDepthChartDataTimer->invalidate();
}

std::string EXSMarketKlineService::storedScale() {
    return platform::UserDefaults::standard().string(kScaleKey).value_or(kDefaultScale);
}

// "Line" has no channel of its own and is drawn from the one-minute bars, so both keys give the
// same channel.
std::string EXSMarketKlineService::channelInterval(const std::string& key) {
    return key == "Line" ? "1min" : key;
}

std::shared_ptr<EXCOMarketService> EXSMarketKlineService::service() const {
    return nullptr;
}

// With the symbol "abc" and the scale "Line" this is "market_abc_kline_1min". It depends on the
// current `kcandleType_`, so its result changes as soon as the interval does.
std::string EXSMarketKlineService::klineChannel() const {
    return "market_" + symbol + "_kline_" + channelInterval(kcandleType_);
}

bool EXSMarketKlineService::followsFrame(const platform::ValueObject& frame) const {
    const std::string* channel = frameText(frame, "channel");
    // Without a symbol the channel names would be incomplete, so no frame is followed.
    if (!channel || symbol.empty()) return false;
    if (*channel == klineChannel()) {
        // A reply names whose request it answers; live bars carry no cb_id.
        const std::string* cbid = frameText(frame, "cb_id");
        // These ids must stay equal to the ones `getKlineHistory` and `wsHistoryKLinePre` send, or
        // the chart would ignore its own replies.
        return !cbid || cbid->empty() || *cbid == "Kline" + symbol || *cbid == "KlinePrePage" + symbol;
    }
    return *channel == tickerChannel() || *channel == depthChannel() || *channel == dealChannel();
}

// Without a client the record is dropped and nothing is held. The record is taken by value because
// its key may get the small chart's mark, which keeps that chart's holds apart from the main one's
// and lets `dropSmallKline` find them.
void EXSMarketKlineService::send(EXSWSRecordItem record, bool isSmallKline) {
    auto client = service();
    if (!client) return;
    if (isSmallKline) record.recordKey += kSmallKlineMark;
    // A new hold before the old one ends: a record held again stays on the wire.
    feed_.put(record.recordKey, client->holdRecords({record}));
}

void EXSMarketKlineService::dropSmallKline() {
    feed_.dropParts([](const std::string& key) { return key.ends_with(kSmallKlineMark); });
}

void EXSMarketKlineService::registerCandleScale() {
    PLATFORM_DCHECK_MAIN_THREAD();
    kcandleType_ = storedScale();
    // A fresh bag ends the earlier subscription, so registering twice does not load each interval
    // twice.
    scaleBag_ = rx::DisposeBag{};
    std::weak_ptr<EXSMarketKlineService> weak = weak_from_this();
    // Choosing the interval already in use sends nothing. The service owns this subscription
    // through its bag, so the closure holds it weakly to avoid a cycle.
    candleScale.distinctUntilChanged()
        .subscribe([weak](const std::optional<std::string>& scale) {
            auto self = weak.lock();
            if (self && scale) self->reSubKlineEvents(*scale);
        })
        .disposed(scaleBag_);
}

void EXSMarketKlineService::resetHistory() {
    hasFinishAllHistory = false;
    originHistoryModel.data.clear();
    // Forgets the requests still open, so that a late page for the old interval is not taken for
    // the new one.
    historyAsks_.forget();
    lastPrependedCount = 0;
}

void EXSMarketKlineService::reSubKlineEvents(const std::string& scale) {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(LogLevel::Debug, "kline interval " + scale);
    resetHistory();
    // Only this chart's hold on the old live bars ends: another chart of
    // the same contract and interval keeps its own.
    feed_.dropPart(EXSWSRecordItem("sub", klineChannel(), "KlineNew" + symbol, "", "", "", -1, -1).recordKey);
    kcandleType_ = scale;
    getKlineHistory(false);
}

// Live bars and live deals are not asked for here: they follow once the first history page and the
// recent deals have arrived.
void EXSMarketKlineService::getHistoriesAndTicker() {
    getKlineHistory(false);
    getTicker(false);
    send(EXSWSRecordItem("sub", depthChannel(), "KlineDepth" + symbol, "150", "150", "", -1, -1));
    send(EXSWSRecordItem("req", dealChannel(), "KlineOrderHistory" + symbol, "", "", "20", -1, -1));
}

void EXSMarketKlineService::getKlineHistory(bool isSmallKline) {
    // Recorded before sending, so the reply is known as asked for whenever it comes.
    historyAsks_.ask();
    send(EXSWSRecordItem("req", klineChannel(), "Kline" + symbol, "", "", "", -1, -1), isSmallKline);
}

void EXSMarketKlineService::getTicker(bool isSmallKline) {
    send(EXSWSRecordItem("sub", tickerChannel(), "klineTicker_" + symbol, "", "", "", -1, -1), isSmallKline);
}

void EXSMarketKlineService::wsHistoryKLinePre() {
    platform::log(LogLevel::Debug, "wsHistoryKLinePre");
    const auto& history = originHistoryModel.data;
    // The oldest held bar tells the server where the previous page ends, so without bars there is
    // nothing to ask and no request is recorded.
    if (history.empty()) return;
    historyAsks_.ask();
    send(EXSWSRecordItem("req", klineChannel(), "KlinePrePage" + symbol, "", "", "", kPageSize, history.front().id()));
}

void EXSMarketKlineService::connectKlineNow() {
    send(EXSWSRecordItem("sub", klineChannel(), "KlineNew" + symbol, "", "", "", -1, -1));
}

void EXSMarketKlineService::connectDealNow() {
    send(EXSWSRecordItem("sub", dealChannel(), "KlineOrderNow" + symbol, "", "", "", -1, -1));
}

void EXSMarketKlineService::handleEvent(EXCOMarketWsEvent event, const platform::ValueObject& payload) {
    PLATFORM_DCHECK_MAIN_THREAD();
    switch (event) {
        case EXCOMarketWsEvent::klineHistory: {
            EXCOKlineModel model = EXCOKlineModel::fromDictionary(payload);
            if (model.tick) {
                // Merged by id, so a later page delivery still holds the live bars.
                auto& history = originHistoryModel.data;
                // With a last id of 300, a tick of 300 replaces that bar, 360 is appended and 240
                // leaves the list alone. An empty list stays empty, since `handleHistoryLine`
                // recognises the first page by that.
                if (!history.empty()) {
                    if (model.tick->id() == history.back().id()) {
                        history.back() = *model.tick;
                    } else if (model.tick->id() > history.back().id()) {
                        history.push_back(*model.tick);
                    }
                }
                // Observers get the tick even when it was not merged.
                kLineNowDatas.onNext(*model.tick);
            } else if (payload.find("data")) {
                handleHistoryLine(std::move(model));
            }
            break;
        }
        case EXCOMarketWsEvent::ticker: {
            EXCOKlineTictModel model = EXCOKlineTictModel::fromDictionary(payload);
            if (model.tick) tickPriceData.onNext(*model.tick);
            break;
        }
        case EXCOMarketWsEvent::klineDepth: {
            const EXSContractWsDepthModel depth = EXSContractWsDepthModel::fromDictionary(payload, false);
            depthData.onNext({depth.depthDatas, depth.depthMaxAmount});
            break;
        }
        case EXCOMarketWsEvent::klineDeal: {
            EXCODealTickModel deals = EXCODealTickModel::fromDictionary(payload);
            // A `tick` carries live deals, while a payload without one is the reply with the
            // recent deals.
            if (deals.tick) {
                orderNowData.onNext(deals.tick->data);
            } else {
                // Live deals start once the recent ones are in.
                connectDealNow();
                orderHistoryData.onNext(deals.data);
            }
            break;
        }
        default:
            break;
    }
}

void EXSMarketKlineService::handleHistoryLine(EXCOKlineModel model) {
    auto& history = originHistoryModel.data;
    auto& page = model.data;
    // The lines are built only when they are written: each page passes here.
    const bool logging = platform::logLevel() <= LogLevel::Debug;
    if (logging)
        platform::log(LogLevel::Debug, "kline history received " + klineBarsText(page) + ", held " +
                                           klineBarsText(history) + ", historyCount = " + std::to_string(historyCount));
    // Pages come oldest first.
    using Keelbase::HistoryPageAsks;
    // The decision rests on the first ids of the new page and of the held bars, so it has to be
    // made before the page is merged.
    const auto answer =
        historyAsks_.answer(hasFinishAllHistory, HistoryPageAsks::firstId(page), HistoryPageAsks::firstId(history));
    if (answer == HistoryPageAsks::Answer::unasked) {
        platform::log(LogLevel::Debug, "kline history page not asked for, dropped");
        return;
    }
    // Nothing older exists, so observers are told that history has ended and the held bars stay as
    // they are.
    if (answer == HistoryPageAsks::Answer::pastEnd) {
        platform::log(LogLevel::Debug, "kLineHistroyFinish");
        kLineHistroyFinish.onNext(true);
    }
    if (answer != HistoryPageAsks::Answer::taken) return;

    // Read before the merge, which fills the list; afterwards a first page could not be told from
    // an older one.
    const bool wasEmpty = history.empty();
    if (wasEmpty) connectKlineNow();
    // The page's size is read here because its bars are moved away below.
    const bool full = static_cast<int>(page.size()) >= kPageSize;
    lastPrependedCount = static_cast<int>(page.size());
    // A first page is taken whole; an older one goes in front of the held bars.
    if (history.empty())
        history = std::move(page);
    else
        history.insert(history.begin(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    if (full) {
        // Observers receive a pointer to the held list, not a copy, so what it shows changes with
        // later ticks and pages. The flag tells them whether bars were put in front of ones they
        // already had.
        kLineHistroyDatas.onNext({&history, !wasEmpty});
        ++historyCount;
    } else {
        // A page shorter than `kPageSize` is the last one: its bars go out first, then the end of
        // history is announced.
        bool isOlderPage = !wasEmpty;
        // An empty page before any full one means there are no bars to show, and it is reported as
        // a first page.
        if (lastPrependedCount == 0 && historyCount == 0) {
            history.clear();
            isOlderPage = false;
        }
        kLineHistroyDatas.onNext({&history, isOlderPage});
        kLineHistroyFinish.onNext(true);
        hasFinishAllHistory = true;
    }
    if (logging) platform::log(LogLevel::Debug, "kline history merged " + klineBarsText(history));
}

void EXSMarketKlineService::startFetchDepthChartDataTimer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Stops the previous timer first, so that two never fetch side by side.
    stopDepthChartTimer();
    auto self = shared_from_this();
    // The running timer keeps the service until `cancelAll` or the next start.
    fetchDepthChartDataTimer = platform::Timer::scheduledTimer(
        kDepthChartInterval, true, [self](platform::Timer&) { self->p_fetchDepthChartData(); });
    // Fetches at once instead of leaving the chart empty for the first interval.
    fetchDepthChartDataTimer->fire();
}

void EXSMarketKlineService::stopDepthChartTimer() {
    // Invalidated before the pointer is dropped, so the repeating timer stops and does not merely
    // lose its owner here.
    if (fetchDepthChartDataTimer) fetchDepthChartDataTimer->invalidate();
    fetchDepthChartDataTimer.reset();
}

std::vector<COKDepthChartItem> EXSMarketKlineService::mapDepthChartData(const EXCOKlineDepthModel& model) {
    std::vector<COKDepthChartItem> points;
    appendDepthChartPoints(model.asks, COKDepthChartItemType::ask, points);
    std::vector<COKDepthChartItem> bids;
    appendDepthChartPoints(model.buys, COKDepthChartItemType::bid, bids);
    // Asks keep their order and bids are turned round: asks 101, 102 and bids 99, 98 give 101,
    // 102, 98, 99.
    points.insert(points.end(), bids.rbegin(), bids.rend());
    return points;
}

}  // namespace Swap
