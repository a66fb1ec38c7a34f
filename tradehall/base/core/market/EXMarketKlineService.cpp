/*
 * Gathers one pair's market data from two sources and publishes it on subjects. Stream records go
 * out through hold() on channels built from the pair's symbol and interval; frames come back
 * through bindSocketMessages(), are matched by channel, then decoded by handleSocketEvent().
 * History pages are checked against what was asked and merged into originHistoryModel, which
 * reset() and an interval change empty. The depth chart is polled over the API by a timer instead.
 * The entity, the interval and the feed need to be set before records are asked for, as channels
 * and holds are made from them.
 */
#include "tradehall/base/core/market/EXMarketKlineService.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/core/Timer.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/market/KLineHistoryPage.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

using platform::LogLevel;

// "Line" has no channel of its own and reads the one-minute bars, so both "Line" and "1min" give a
// channel ending in "_kline_1min".
std::string channelInterval(const std::string& interval) {
    return interval == "Line" ? "1min" : interval;
}

void appendChartPoints(const platform::Value::Array& levels, COKDepthChartItemType type,
                       std::vector<COKDepthChartItem>& out) {
    for (const auto& level : levels) {
        const platform::Value::Array* entry = level.array();
        // A level that is no array or has fewer than three entries is skipped, as indexes 0 to 2
        // are read below; the levels after it still count.
        if (!entry || entry->size() < 3) continue;
        COKDepthChartItem item;
        item.value = Keelbase::NumberHandler::handleDouble((*entry)[0]);
        item.amount = Keelbase::NumberHandler::handleDouble((*entry)[1]);
        item.depthAmount = Keelbase::NumberHandler::handleDouble((*entry)[2]);
        item.type = type;
        out.push_back(item);
    }
}

// A page may come in any order: its oldest bar is the one of least id.
std::optional<std::int64_t> oldestId(const std::vector<KLineChartItem>& bars) {
    auto oldest = std::min_element(bars.begin(), bars.end(),
                                   [](const KLineChartItem& a, const KLineChartItem& b) { return a.id() < b.id(); });
    // An empty page has no oldest bar; dereferencing end() would be undefined.
    if (oldest == bars.end()) return std::nullopt;
    return oldest->id();
}

std::string barText(const std::vector<KLineChartItem>& bars) {
    if (bars.empty()) return "0 bars";
    return std::to_string(bars.size()) + " bars " + std::to_string(bars.front().id()) + ".." +
           std::to_string(bars.back().id());
}

}  // namespace

EXMarketKlineService::EXMarketKlineService() : candleScale(EXMenuSelectionModel::currentKlineScale()) {}

EXMarketKlineService::~EXMarketKlineService() {
    if (fetchDepthChartDataTimer) fetchDepthChartDataTimer->invalidate();
}

std::string EXMarketKlineService::klineChannel() const {
    return "market_" + entity.symbol + "_kline_" + kcandleType;
}

bool EXMarketKlineService::followsChannel(const std::string& channel) const {
    // Read in place, as every frame of the detail asks: "market_" + symbol + one of the channels' tails.
    std::string_view rest = channel;
    if (!rest.starts_with("market_")) return false;
    // Seven is the length of "market_", and of "_kline_" below. For btcusdt at 5min,
    // "market_btcusdt_kline_5min" shrinks to "_kline_5min" and then "5min", which matches. A
    // longer symbol with the same start fails: "market_btcusdt2_ticker" leaves "2_ticker", which
    // equals no tail.
    rest.remove_prefix(7);
    if (!rest.starts_with(entity.symbol)) return false;
    rest.remove_prefix(entity.symbol.size());
    if (rest == "_ticker" || rest == "_depth_step0" || rest == "_trade_ticker") return true;
    return rest.starts_with("_kline_") && rest.substr(7) == kcandleType;
}

void EXMarketKlineService::bindCandleScale() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Set before subscribing, because the relay replays its current value at once and
    // changeCandleScale() first drops the channel named by kcandleType.
    kcandleType = channelInterval(EXMenuSelectionModel::currentKlineScale());
    // The subscription lives in this object's own disposeBag, so capturing a strong pointer would
    // form a cycle and keep the service alive.
    std::weak_ptr<EXMarketKlineService> weak = weak_from_this();
    candleScale.distinctUntilChanged()
        .subscribe([weak](const std::optional<std::string>& interval) {
            auto self = weak.lock();
            if (self && interval) self->changeCandleScale(*interval);
        })
        .disposed(disposeBag);
}

void EXMarketKlineService::bindSocketMessages() {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::weak_ptr<EXMarketKlineService> weak = weak_from_this();
    EXMarketService::shared()
        ->onwskLineEventCallback
        .subscribe([weak](const EXMarketKlineMessage& message) {
            auto self = weak.lock();
            // By the whole channel: after an interval change the old K-line
            // channel's late bars are the same pair's, yet not this chart's.
            if (self && self->followsChannel(message.channel)) self->handleSocketEvent(message.event, message.frame);
        })
        .disposed(disposeBag);
}

void EXMarketKlineService::handleSocketEvent(EXMarketWsEvent event, const platform::Value::Object& payload) {
    PLATFORM_DCHECK_MAIN_THREAD();
    switch (event) {
        case EXMarketWsEvent::klineHistory: {
            // One event carries two shapes: a frame with a tick is the live bar and goes straight
            // to its subject, without entering the stored history; one without is a history page.
            EXKlineModel model = EXKlineModel::fromDictionary(payload);
            if (model.tick) {
                kLineNowDatas.onNext(*model.tick);
            } else {
                handleKlineHistory(std::move(model.data));
            }
            break;
        }
        case EXMarketWsEvent::ticker:
            handleTicker(EXKlineTictModel::fromDictionary(payload));
            break;
        case EXMarketWsEvent::klineDepth: {
            ContractWsDepthModel depth = ContractWsDepthModel::fromDictionary(payload);
            // Handed on, not copied: a book is hundreds of levels a push.
            depthData.onNext({std::move(depth.depthDatas), depth.depthMaxAmount});
            break;
        }
        case EXMarketWsEvent::klineDeal: {
            EXDealTickModel deals = EXDealTickModel::fromDictionary(payload);
            if (deals.tick) {
                orderNowData.onNext(deals.tick->data);
            } else {
                // Live deals start only once the history has arrived.
                subscribeLiveDeals();
                orderHistoryData.onNext(deals.data);
            }
            break;
        }
        default:
            break;
    }
}

void EXMarketKlineService::handleKlineHistory(std::vector<KLineChartItem> bars) {
    auto& history = originHistoryModel.data;
    // The lines are built only when they are written: each page passes here.
    const bool logging = platform::logLevel() <= LogLevel::Debug;
    if (logging)
        platform::log(LogLevel::Debug, "kline history received " + barText(bars) + ", loaded " + barText(history));
    // One page per request: a stream pushing pages nobody asked for grew the
    // history without end.
    using Answer = Keelbase::HistoryPageAsks::Answer;
    // Judged before anything is merged or moved: the answer compares the page's oldest id with the
    // first id already loaded.
    const Answer answer =
        historyAsks_.answer(hasFinishAllHistory, oldestId(bars), Keelbase::HistoryPageAsks::firstId(history));
    if (answer == Answer::unasked) platform::log(LogLevel::Info, "kline history page not asked for, dropped");
    // The whole history answers a drag back with its end again.
    if (answer == Answer::pastEnd) kLineHistroyFinish.onNext(true);
    if (answer != Answer::taken) return;
    // Read now, since the next line moves the bars away.
    const bool emptyPage = bars.empty();
    KLineHistoryPage page = KLineHistoryPage::take(std::move(bars), history);

    const bool hadHistory = !history.empty();
    // The first page accepted also starts the live bar, even when that page is empty. It is a
    // "sub" on the same channel the page was requested on.
    if (!hadHistory) sendKlineRecord("KlineNew", "sub");
    // Older bars go in front, because requestPreviousKlinePage() pages back from the front bar's
    // id; appending them would make the next request start from the wrong bar.
    if (hadHistory)
        history.insert(history.begin(), std::make_move_iterator(page.bars.begin()),
                       std::make_move_iterator(page.bars.end()));
    else
        history = std::move(page.bars);
    if (page.full && !page.reachesCap) {
        // The flag is false for a full first page, so the chart takes a fresh position, and true
        // for each full page added to a loaded history.
        kLineHistroyDatas.onNext({history, hadHistory});
        ++historyCount;
    } else {
        // A short page was the last one; a full history takes no more.
        bool keepPlace;
        // A short page with bars keeps the chart's place even when it is the first one. An empty
        // page does so only if a full page was counted before; otherwise the chart gets an empty
        // list and false.
        if (!emptyPage) {
            keepPlace = true;
        } else if (historyCount != 0) {
            keepPlace = true;
        } else {
            history.clear();
            keepPlace = false;
        }
        kLineHistroyDatas.onNext({history, keepPlace});
        kLineHistroyFinish.onNext(true);
        // From here on historyAsks_ is told that the history is complete, until reset() or an
        // interval change lowers the flag.
        hasFinishAllHistory = true;
    }
    if (logging) platform::log(LogLevel::Debug, "kline history merged " + barText(history));
}

void EXMarketKlineService::handleTicker(EXKlineTictModel model) {
    if (!model.tick) return;
    // Applied before publishing, so subscribers get the close already at the pair's precision.
    applyPairPrecision(*model.tick, entity);
    tickPriceData.onNext(*model.tick);
}

void EXMarketKlineService::applyPairPrecision(TickItem& tick, const CoinMapEntity& pair) {
    const auto decimals = pair.pricePrecision();
    // Without a usable number of decimals the tick keeps its own precision and close untouched.
    if (!decimals) return;
    tick.precision = *decimals;
    tick.close = Keelbase::DecimalString1(tick.close, *decimals);
}

void EXMarketKlineService::reset() {
    PLATFORM_DCHECK_MAIN_THREAD();
    hasFinishAllHistory = false;
    originHistoryModel.data.clear();
    // Forgotten together with the bars, so a page asked for earlier does not count as an answer
    // for the emptied history. Holds in feed_ are left alone.
    historyAsks_.forget();
}

void EXMarketKlineService::hold(const WSRecordItem& item) {
    // Filed under the record's channel, which is what lets changeCandleScale() end the K-line part
    // alone while ticker, depth and deals go on.
    feed_.add(EXMarketService::shared()->holdRecords({item}), item.channels);
}

// The K-line is left out, since it is held by channel and replaced with the interval. Deals are a
// "req" for the last 20; the answer then triggers the live "sub" in handleSocketEvent().
std::vector<WSRecordItem> EXMarketKlineService::detailRecords() const {
    return {
        WSRecordItem("sub", tickerChannel(), "klineTicker_" + entity.symbol, "", "", "", std::nullopt, std::nullopt),
        WSRecordItem("sub", depthChannel(), "KlineDepth" + entity.symbol, "150", "150", "", std::nullopt, std::nullopt),
        WSRecordItem("req", dealChannel(), "KlineOrderHistory" + entity.symbol, "", "", "20", std::nullopt,
                     std::nullopt),
    };
}

EXMarketSubscription EXMarketKlineService::holdDetail() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // From the first page again: what was asked before answers a take gone.
    reset();
    // Without a symbol nothing is asked and the caller gets an empty subscription, but the history
    // has already been cleared.
    if (entity.symbol.empty()) return {};
    // The first page goes with the interval's part, which an interval change ends.
    requestKlineHistory();
    return EXMarketService::shared()->holdRecords(detailRecords());
}

void EXMarketKlineService::renewDetail() {
    // Reset comes before the renewal; in the other order, an ask recorded while renewing would be
    // forgotten again.
    reset();
    feed_.renew();
}

void EXMarketKlineService::subscribeDetail() {
    requestKlineHistory();
    for (auto& item : detailRecords()) hold(item);
}

void EXMarketKlineService::requestKlineHistory() {
    // Recorded before the record is sent: a page with no ask waiting for it is dropped in
    // handleKlineHistory(), so every request has to be paired with one ask().
    historyAsks_.ask();
    sendKlineRecord("Kline", "req");
}

void EXMarketKlineService::requestPreviousKlinePage() {
    const auto& history = originHistoryModel.data;
    // With no bars loaded there is no front id to page back from, and front() on an empty vector
    // is undefined.
    if (history.empty()) return;
    historyAsks_.ask();
    hold(WSRecordItem("req", klineChannel(), "KlinePrePage" + entity.symbol, "", "", "", kPageSize,
                      history.front().id()));
}

void EXMarketKlineService::subscribeLiveDeals() {
    hold(WSRecordItem("sub", dealChannel(), "KlineOrderNow" + entity.symbol, "", "", "", std::nullopt, std::nullopt));
}

void EXMarketKlineService::sendKlineRecord(const std::string& callbackPrefix, const std::string& event) {
    hold(WSRecordItem(event, klineChannel(), callbackPrefix + entity.symbol, "", "", "", std::nullopt, std::nullopt));
}

void EXMarketKlineService::changeCandleScale(const std::string& interval) {
    PLATFORM_DCHECK_MAIN_THREAD();
    platform::log(LogLevel::Debug, "kline interval " + interval);
    hasFinishAllHistory = false;
    originHistoryModel.data.clear();
    // The old interval's answers arrive on its own channel, which is no longer followed.
    historyAsks_.forget();
    // Has to run while kcandleType still names the old interval. Going from 5min to 15min drops
    // "..._kline_5min" here, and the request below goes out on "..._kline_15min". Going from
    // "Line" to "1min" drops and asks for the same channel again.
    feed_.dropPart(klineChannel());
    kcandleType = channelInterval(interval);
    requestKlineHistory();
}

void EXMarketKlineService::startDepthChartTimer() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // Starting twice leaves one poll running, not two.
    if (fetchDepthChartDataTimer) fetchDepthChartDataTimer->invalidate();
    auto self = shared_from_this();
    // The running timer keeps the service, as the owner's stop ends it.
    fetchDepthChartDataTimer = platform::Timer::scheduledTimer(kDepthChartInterval, true,
                                                               [self](platform::Timer&) { self->fetchDepthChart(); });
    // Asks for the first snapshot at once; otherwise the chart would wait out the first 5-second
    // interval.
    fetchDepthChartDataTimer->fire();
}

void EXMarketKlineService::setEntity(CoinMapEntity pair) {
    // Compared before the entity is overwritten. New details for the same symbol keep a snapshot
    // under way valid; another symbol makes its ticket stale. The history is not cleared here, so
    // a change of pair also needs renewDetail().
    if (pair.symbol != entity.symbol) shownPair_.drop();
    entity = std::move(pair);
}

void EXMarketKlineService::fetchDepthChart() {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXMarketKlineService> weak = weak_from_this();
    // An error that outlasts the retries is ignored, and the timer's next tick asks again.
    mapModel<EXKlineDepthModel>(service->request(AppAPIEndPoint::depthChart(entity.symbol)))
        .retry(3)
        .subscribe(
            [weak, ticket = shownPair_.latest()](const EXKlineDepthModel& model) {
                auto self = weak.lock();
                if (!self) return;
                // The ticket was taken when the request was made, so a reply for the pair shown
                // before is dropped here instead of being drawn on the new pair's chart.
                if (!ticket.current()) {
                    platform::log(LogLevel::Info, "requestSymbol don't equal currentSymbol");
                    return;
                }
                // The entity is read at reply time, so the middle price uses the pair's present
                // decimals; the ticket ensures its symbol is still the one asked for.
                self->depthChartData.onNext({depthChartItems(model), middlePriceText(model.middle, self->entity)});
            },
            [](const rx::Error&) {})
        .disposed(disposeBag);
}

// Ends the poll, and with it the timer's hold on this object. Stream holds in feed_ and the
// bindings in disposeBag stay. A second call does no harm, as the timer pointer is then null.
void EXMarketKlineService::stop() {
    PLATFORM_DCHECK_MAIN_THREAD();
    reset();
    if (fetchDepthChartDataTimer) fetchDepthChartDataTimer->invalidate();
    fetchDepthChartDataTimer.reset();
}

std::vector<COKDepthChartItem> EXMarketKlineService::depthChartItems(const EXKlineDepthModel& model) {
    std::vector<COKDepthChartItem> points;
    appendChartPoints(model.asks, COKDepthChartItemType::ask, points);
    // Collected apart so that only the bids are reversed: asks 101, 102 and bids 100, 99 come out
    // as 101, 102, 99, 100.
    std::vector<COKDepthChartItem> bids;
    appendChartPoints(model.buys, COKDepthChartItemType::bid, bids);
    points.insert(points.end(), bids.rbegin(), bids.rend());
    return points;
}

std::string EXMarketKlineService::middlePriceText(double middle, const CoinMapEntity& pair) {
    // Six fixed decimals turned every price below 1e-6 into "0.000000".
    return Keelbase::DecimalString1(platform::shortestText(middle), pair.priceDecimal());
}

}  // namespace Tradehall
