/*
 * Keeps the state behind the trading page: the contract on show, its live price and depth, the
 * user's positions and orders, and the actions that move money. setCurrentItemModel() is the hub:
 * a new contract ends the tickets of earlier requests, restarts the stream and loads its settings.
 * A fast tick and a slower poll then keep prices, positions and orders fresh. Results are written
 * to the fields first and announced as an event afterwards, so a listener can read the fields at
 * once. Callbacks hold the model weakly, which requires it to be made through create().
 */
#include "swap/trading/EXContractHomeViewModel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

namespace {

using Kind = EXContractEvent::Kind;

bool loggedIn() {
    return EXSwapPlatformSDK::shared().isLoggedIn();
}
// Read from local storage, so it says what was last stored on this device without asking the
// exchange.
bool hasOpenContract() {
    return EXStoreData::storeBool(EXContractHomeViewModel::kHasOpenContractKey);
}

// A signed decimal id with an optional sign; 0 for anything else.
std::int64_t parseContractId(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    std::string_view view(*text);
    // std::from_chars accepts a minus but no plus, so "+12" would fail without this step. A lone
    // "+" leaves an empty text, which also gives 0.
    if (view.front() == '+') view.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The whole text must be used up: "12a" stops at the letter and gives 0 instead of 12. A
    // number too large for 64 bits gives 0 as well.
    if (error != std::errc{} || end != view.data() + view.size()) return 0;
    return value;
}

// Written as text because getFirstItemModel() and isCurrent() read it back through
// parseContractId().
void storeContractId(std::int64_t id) {
    EXStoreData::setStoreObjectAndKey(platform::Value(std::to_string(id)), EXContractHomeViewModel::kContractIdKey);
}

// A socket that has not been made yet counts as disconnected.
bool socketConnected() {
    const auto& socket = EXSwapSocketManager::shared()->webSocket();
    return socket && socket->isConnected();
}

// The first request is included: attempts 1 and 2 may be followed by another, attempt 3 is the
// last.
constexpr int kUserConfigAttempts = 3;

}  // namespace

// The listing needs a weak pointer to the finished object, which a constructor cannot give, so it
// is set here. A model made without create() would have no listing_. Once the model is gone, a
// refresh is answered with false and a mark with none, so whoever waits still gets an answer.
std::shared_ptr<EXContractHomeViewModel> EXContractHomeViewModel::create() {
    auto made = std::make_shared<EXContractHomeViewModel>();
    std::weak_ptr<EXContractHomeViewModel> weak = made;
    // A cancel or a close found again at a start: its order or position, once
    // the exchange carried it out, is listed nowhere, so the lists read it.
    made->listing_ = Keelbase::MoneyListing::create(
        {Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelOrder").concern,
         Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "closeAllOrder").concern},
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto self = weak.lock()) return self->refreshAfterLostReply(std::move(answered));
            answered(false);
        },
        [weak](const Keelbase::MoneyConcern& held, const Keelbase::MoneyMark& like) {
            auto self = weak.lock();
            return self ? self->listedMark(held, like) : std::nullopt;
        });
    return made;
}

EXContractHomeViewModel::EXContractHomeViewModel() = default;

// stopTimers() also raises the timer generation, although delayed starts could not reach a
// destroyed model anyway.
EXContractHomeViewModel::~EXContractHomeViewModel() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    stopTimers();
}

// 0 stands for no contract; the settings requests test for it before they send anything.
std::int64_t EXContractHomeViewModel::shownId() const {
    return currentItemModel_ ? currentItemModel_->instrument_id : 0;
}

bool EXContractHomeViewModel::isShown(std::int64_t contractId) const {
    return currentItemModel_ && currentItemModel_->instrument_id == contractId;
}

// Take the ticket when sending and test current() when the reply comes. setCurrentItemModel()
// drops it on a change of contract, so a slow reply for contract 5 cannot be written over the data
// of contract 7.
Keelbase::LatestRequest::Ticket EXContractHomeViewModel::ticketFor(std::int64_t contractId) const {
    return isShown(contractId) ? shownContract_.latest() : Keelbase::LatestRequest::Ticket{};
}

// Returns a copy of the balance in the contract's margin coin. Any missing link gives none: no
// contract, no contract details, no coin name, or no balance listed for that coin.
std::optional<EXCItemCoinModel> EXContractHomeViewModel::asset() const {
    if (!currentItemModel_) return std::nullopt;
    const auto info = currentItemModel_->ex_contractInfo();
    if (!info || info->margin_coin.empty()) return std::nullopt;
    const auto* item = EXSwapPersonInfo::shared().getSwapAssetItem(info->margin_coin);
    return item ? std::optional<EXCItemCoinModel>(*item) : std::nullopt;
}

// MARK: the contract on show

void EXContractHomeViewModel::setCurrentItemModel(std::optional<EXSwapItemModel> item) {
    // This must be worked out before the member is replaced, because isShown() compares with the
    // old contract. Setting none when there was none also counts as the same.
    const bool sameContract = item ? isShown(item->instrument_id) : !currentItemModel_;
    currentItemModel_ = std::move(item);
    if (!sameContract) shownContract_.drop();
    if (!currentItemModel_) return;
    // `last` is the contract most recently announced. Fresh data for that contract replaces the
    // copy and stops here, so the stream is not restarted and the settings are not asked for
    // again.
    if (last && last->instrument_id == currentItemModel_->instrument_id) {
        last = currentItemModel_;
        return;
    }
    startWs();
    isNeedUpdateSubscribeDepthData = true;
    if (loggedIn()) updateUserConfig(nullptr, nullptr, true);
    // While scrolling, the change is not announced and `last` stays behind. Setting the same
    // contract again later therefore runs the full path and announces it then.
    if (!isScrolling) {
        publish(Kind::updateItemModel);
        last = currentItemModel_;
    }
}

// Chooses the contract stored earlier if the list still has it, and otherwise the first of the
// list. With no list yet nothing changes, and a later call can choose.
void EXContractHomeViewModel::getFirstItemModel() {
    const auto list = EXSwapPublicInfo::shared().getSortTickers(BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN);
    if (!list || list->empty()) return;
    const std::int64_t stored = parseContractId(EXStoreData::stirngObject(kContractIdKey));
    if (stored > 0) {
        for (const auto& item : *list) {
            if (item.instrument_id != stored) continue;
            setCurrentItemModel(item);
            return;
        }
        // The stored contract is not in the list, but one is already on show: keep it rather than
        // jump to another under the user's hands.
        if (currentItemModel_) return;
    }
    // The id stored is always the one shown, so a stale id is not kept.
    setCurrentItemModel(list->front());
    storeContractId(list->front().instrument_id);
}

// MARK: reloads

void EXContractHomeViewModel::reloadData() {
    loaded_ = true;
    const auto& account = EXSwapPlatformSDK::shared().activeAccount;
    // The account is remembered so that isCurrent() can tell whether the loaded data belongs to
    // the user who is logged in now.
    loadedAccount_ = account ? std::optional<std::string>(account->token) : std::nullopt;
    resetData();
    getFirstItemModel();
    // A cleared flag skips the request for this one reload and is set again for the next.
    if (shouldUpdateUserConfig) {
        updateUserConfig(nullptr, nullptr, true);
    } else {
        shouldUpdateUserConfig = true;
    }
    isNeedUpdateSubscribeDepthData = true;
    isNeedUpdateSubscribeTickerUI = true;
    isNeedUnSubscribeTikcerUI = true;
    if (!loggedIn()) refreshLogout();
    publish(Kind::reloadData);
}

// Makes the next price list fetch the positions from the exchange instead of recalculating them.
// The scrolling mark is lifted a tenth of a second later, so ticks arriving before that are still
// held back.
void EXContractHomeViewModel::resetData() {
    firstQueryPosition = true;
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        if (auto self = weak.lock()) self->isScrolling = false;
    });
}

// MARK: the stream

void EXContractHomeViewModel::followStream(Keelbase::ShownHold ticker, Keelbase::ShownHold depth) {
    tickerHold_ = std::move(ticker);
    depthHold_ = std::move(depth);
}

// The manager is shared and getCurrentTicker() takes no contract, so the contract has to be
// written to it first. holdDepth() does the same for the depth.
Keelbase::MarketSubscription EXContractHomeViewModel::holdTicker() const {
    auto manager = EXSwapSocketManager::shared();
    manager->currentItemModel = currentItemModel_;
    return manager->getCurrentTicker();
}

Keelbase::MarketSubscription EXContractHomeViewModel::holdDepth() const {
    auto manager = EXSwapSocketManager::shared();
    manager->currentItemModel = currentItemModel_;
    return manager->currentBuySellFiveData(currentDepthIdx);
}

// Moves the streams to the contract on show. Both the service and the shared manager get the
// contract before the ticker and depth holds are renewed, so that a renewed subscription does not
// ask for the previous one.
void EXContractHomeViewModel::startWs() {
    // Only this page's subscriptions go: a screen above or beside it keeps its own.
    wsService->stop();
    wsService->renewFeed();
    wsService->setCurrentItemModel(currentItemModel_);
    EXSwapSocketManager::shared()->currentItemModel = currentItemModel_;
    tickerHold_.renew();
    depthHold_.renew();
}

void EXContractHomeViewModel::reStartWs() {
    isScrolling = false;
    startWs();
}

void EXContractHomeViewModel::reSubCurrentTicker() {
    tickerHold_.renew();
}

// The counterpart of resume(). Clearing the flag makes the ticker handler ignore messages that
// still arrive.
void EXContractHomeViewModel::stopWs() {
    isNeedUpdateSubscribeTickerUI = false;
    wsService->stop();
    stopTimers();
}

// Tells whether the loaded page can be shown again as it is. It cannot if it was not loaded, if
// the account changed, or if the stored contract id is no longer the one on show.
bool EXContractHomeViewModel::isCurrent() const {
    if (!loaded_ || !currentItemModel_) return false;
    const auto& account = EXSwapPlatformSDK::shared().activeAccount;
    if ((account ? std::optional<std::string>(account->token) : std::nullopt) != loadedAccount_) return false;
    return parseContractId(EXStoreData::stirngObject(kContractIdKey)) == currentItemModel_->instrument_id;
}

// Brings the streams back at once but lets each timer continue from its last firing, so leaving
// and returning quickly does not cause extra requests.
void EXContractHomeViewModel::resume() {
    isScrolling = false;
    isNeedUpdateSubscribeTickerUI = true;
    isNeedUpdateSubscribeDepthData = true;
    startWs();
    resumeTimer(lastTickAt_, kTickInterval, &EXContractHomeViewModel::startChangeRateCountdownTimer);
    resumeTimer(lastPollAt_, kPollInterval, &EXContractHomeViewModel::startQueryPublicMarketInfoTimer);
}

void EXContractHomeViewModel::resumeTimer(const std::optional<double>& lastFired, double interval,
                                          void (EXContractHomeViewModel::*start)()) {
    // A timer that has not fired yet counts as due. With an interval of 5 seconds and a last
    // firing 2 seconds ago, the start follows in 3 seconds; after 6 seconds away it follows with
    // the next picture.
    const double since = lastFired ? platform::RunLoop::now() - *lastFired : interval;
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    // A delayed block cannot be taken back, so it carries the generation of its time. stopTimers()
    // raises the number, and the block then does nothing.
    auto resumeIfStillShown = [weak, start, generation = timerGeneration_] {
        auto self = weak.lock();
        // Gone out of sight again meanwhile: the next appearance decides.
        if (self && self->timerGeneration_ == generation) ((*self).*start)();
    };
    // Already due: it fires once the tap that brought the page back has its
    // picture, so the tick's requests and redraws are not paid inside it.
    if (since >= interval) return platform::afterPicture(std::move(resumeIfStillShown));
    platform::DispatchQueue::main().asyncAfter(interval - since, std::move(resumeIfStillShown));
}

// The generation is raised as well as the timers stopped, because a start may still be waiting
// from resumeTimer() when no timer exists yet.
void EXContractHomeViewModel::stopTimers() {
    ++timerGeneration_;
    if (updateRateCountdownTimer) updateRateCountdownTimer->invalidate();
    if (queryPublicMarketInfoTimer) queryPublicMarketInfoTimer->invalidate();
    updateRateCountdownTimer.reset();
    queryPublicMarketInfoTimer.reset();
}

void EXContractHomeViewModel::subscribeKline() {
    wsService->dropSmallKline();
    wsService->registerCandleScale();
    wsService->registerEvents();
    wsService->getKlineHistory(true);
    wsService->getTicker(true);
}

// Connects the shared market data to this model until its dispose bag goes. Call it once: unlike
// setupNotes() it has no guard, and a second call would handle each message twice.
void EXContractHomeViewModel::setupWs() {
    auto& data = EXSwapSocketDataManager::manager();
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    data.tickPriceData
        .subscribe([weak](const EXCOTickerModel& ticker) {
            auto self = weak.lock();
            if (!self || self->isScrolling || !self->isNeedUpdateSubscribeTickerUI) return;
            // The ticker is just kept, not announced. rateTick() picks up the newest one later, so
            // a burst of messages causes one redraw per tick.
            self->tickDic[self->tickKey] = ticker;
        })
        .disposed(exs_disposeBag);
    data.depthData
        .subscribe([weak](const EXSwapSocketDataManager::DepthData&) {
            auto self = weak.lock();
            if (!self || self->isScrolling || !self->isNeedUpdateSubscribeDepthData) return;
            self->publish(Kind::depthData);
            // Depth messages are announced as they come for about a second, which fills a newly
            // shown contract quickly. Then the flag drops and the depth follows the pace of
            // rateTick().
            platform::DispatchQueue::main().asyncAfter(1.0, [weak] {
                if (auto later = weak.lock()) later->isNeedUpdateSubscribeDepthData = false;
            });
        })
        .disposed(exs_disposeBag);
}

// MARK: the tick and the poll

void EXContractHomeViewModel::startChangeRateCountdownTimer() {
    // One tick at a time, however often the screen appears.
    if (updateRateCountdownTimer) updateRateCountdownTimer->invalidate();
    updateRateCountdownTimer = platform::Timer::scheduledTimer<EXContractHomeViewModel>(
        kTickInterval, shared_from_this(), [](EXContractHomeViewModel& self, platform::Timer&) { self.rateTick(); },
        true);
    // Fires at once, so prices are fresh when the page appears instead of one interval later.
    updateRateCountdownTimer->fire();
}

void EXContractHomeViewModel::rateTick() {
    if (!currentItemModel_) return;
    // Noted for resumeTimer(), which works out from it how much of the interval is left.
    lastTickAt_ = platform::RunLoop::now();
    if (const auto info = currentItemModel_->ex_contractInfo()) {
        const auto interval = info->intervalForNextRateTime();
        // Truncation makes the last second before the rate time count as reached: 0.4 gives 0,
        // while 1.2 gives 1. The poll is then restarted, which fires it at once and fetches the
        // new rate.
        if (interval && std::trunc(*interval) == 0) startQueryPublicMarketInfoTimer();
    }
    // Prices are asked for even while scrolling, because the positions in the list below are
    // recalculated from them. The events after this line concern the header and wait.
    updatePrice();
    if (isScrolling) return;
    publish(Kind::updateRate);
    if (socketConnected()) {
        webSocketUpdateContractTicker();
        publish(Kind::depthData);
    }
}

void EXContractHomeViewModel::startQueryPublicMarketInfoTimer() {
    if (queryPublicMarketInfoTimer) queryPublicMarketInfoTimer->invalidate();
    queryPublicMarketInfoTimer = platform::Timer::scheduledTimer<EXContractHomeViewModel>(
        kPollInterval, shared_from_this(),
        [](EXContractHomeViewModel& self, platform::Timer&) {
            // With the header out of sight the lists are what shows: the
            // positions still come, so that the exchange's profit keeps up
            // with the return worked out here from every price list.
            if (self.isScrolling) return self.requestPositionData(false, false);
            // A poll that asked just for positions does not count here, so after scrolling
            // resume() can see that the full poll is overdue.
            self.lastPollAt_ = platform::RunLoop::now();
            self.p_queryPublicMarketInfo();
            self.queryData();
        },
        true);
    queryPublicMarketInfoTimer->fire();
}

// Copies the newest ticker kept by setupWs() into the contract on show and announces it. Without a
// ticker under the present key, the earlier price stays.
void EXContractHomeViewModel::webSocketUpdateContractTicker() {
    auto it = tickDic.find(tickKey);
    if (it == tickDic.end() || !currentItemModel_) return;
    currentItemModel_->last_px = it->second.close;
    currentItemModel_->change_rate = it->second.rose;
    publish(Kind::updateTicer);
}

void EXContractHomeViewModel::updatePrice() {
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    // There is no failure handler: a list that does not come leaves the present values in place,
    // and the next tick asks again.
    EXContractNetwork::getPriceList(
        [weak](const std::vector<EXPricelistModel>& list) {
            if (auto self = weak.lock()) self->handlePriceList(list);
        },
        nullptr);
}

void EXContractHomeViewModel::handlePriceList(const std::vector<EXPricelistModel>& list) {
    if (!list.empty() && currentItemModel_) {
        if (const auto info = currentItemModel_->ex_contractInfo()) {
            for (const auto& entry : list) {
                // The price entry is matched by name, and the search ends at the first match, so
                // at most one index price is announced per list.
                if (entry.icon != info->contractName) continue;
                wsEventSubject.onNext(EXContractEvent::updateIndexPrice(entry));
                break;
            }
        }
    }
    // The first list after a reset loads positions and orders from the exchange; the later ones
    // recalculate the positions held here. This happens for an empty list too, so the first load
    // does not depend on prices being there.
    if (firstQueryPosition) {
        queryData();
    } else {
        refreshPosition(list);
    }
    firstQueryPosition = false;
}

void EXContractHomeViewModel::p_queryPublicMarketInfo() {
    if (!currentItemModel_ || currentItemModel_->instrument_id == 0 || currentItemModel_->symbol.empty()) return;
    const std::int64_t requested = currentItemModel_->instrument_id;
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    EXContractNetwork::queryPublicMarketInfo(
        currentItemModel_->symbol, requested,
        [weak, ticket = ticketFor(requested)](const SLPublicMarketInfo& info) {
            auto self = weak.lock();
            // The reply is dropped if another contract came on show meanwhile, or if the header is
            // out of sight.
            if (!self || !ticket.current() || self->isScrolling) return;
            self->wsEventSubject.onNext(EXContractEvent::publicMarketData(info));
        },
        nullptr);
}

// The settings are asked for even without an opened contract account; positions and orders need
// one. With no contract on show, the two order requests send nothing.
void EXContractHomeViewModel::queryData() {
    if (!loggedIn()) return;
    queryUserConfig();
    if (!hasOpenContract()) return;
    requestPositionData(false, false);
    const auto id = currentItemModel_ ? std::optional<std::int64_t>(currentItemModel_->instrument_id) : std::nullopt;
    requestCurrentTransactionData(id);
    requestPlanTransactionData(id);
}

// MARK: gates and notifications

bool EXContractHomeViewModel::passed() {
    // Gate before an action that needs an account. On false the login or the opening view has been
    // requested, and the caller should give up: nothing here takes the action up again afterwards.
    if (loggedIn()) {
        if (hasOpenContract()) return true;
        sl_showOpenContractView();
        return false;
    }
    EXSwapPlatformSDK::shared().loginCallBack();
    return false;
}

void EXContractHomeViewModel::sl_showOpenContractView() {
    publish(Kind::sl_showOpenContractView);
}
void EXContractHomeViewModel::kycLimitValite() {
    publish(Kind::kycLimitValite);
}

// Empties the shared caches of the user and the settings here. The position and order lists of
// this model are cleared by cleanDataWhenLogout(). Resetting updatedOpenOrderUnit lets the next
// settings reply announce the order unit again.
void EXContractHomeViewModel::refreshLogout() {
    updatedOpenOrderUnit = false;
    auto& person = EXSwapPersonInfo::shared();
    person.positionDict.clear();
    person.positionCoinDict.clear();
    person.swapOrderDict.clear();
    person.swapAssetDict.clear();
    EXSwapSocketManager::shared()->endBatchesAtLogout();
    currentUserConfig = SLUserConfig{};
    publish(Kind::refreshLogout);
}

// Remembers which contract each order list was fetched for. moneyMark() relies on it to tell an
// empty list from one that belongs to another contract.
void EXContractHomeViewModel::ordersCame(std::int64_t contractId, bool plan) {
    (plan ? planOrdersOf_ : currentOrdersOf_) = contractId;
}

void EXContractHomeViewModel::cleanDataWhenLogout() {
    resetData();
    // Empty lists must not read as "no positions" or "no orders" after a logout, so the marks are
    // unavailable until new lists come.
    positionsLoaded_ = false;
    currentOrdersOf_.reset();
    planOrdersOf_.reset();
    positionDatas.clear();
    currentEntrustmentData.clear();
    planEntrustmentData.clear();
    allCurrentPositionData.clear();
    stops_.clear();
    stopsAsked_.clear();
    // Replies for the former user may still be on their way. The new generation makes
    // requestStops() ignore them, and clearing stopsAsked_ lets the same positions be asked for
    // again.
    ++stopsGeneration_;
    currentUserConfig = SLUserConfig{};
    publish(Kind::positionData);
    publish(Kind::currentEntrustmentData);
    publish(Kind::planEntrustmentData);
}

// The old user's data goes first, then the flag is set so that the reload does request the new
// user's settings.
void EXContractHomeViewModel::refreshLoginSuccess(const platform::Notification&) {
    refreshLogout();
    shouldUpdateUserConfig = true;
    publish(Kind::logSuccess);
    reloadData();
}

void EXContractHomeViewModel::willEnterForeground() {
    platform::log(platform::LogLevel::Info, "willEnterForeground");
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    if (currentItemModel_) {
        // A lost connection is opened again before the subscriptions are renewed on it. With the
        // socket still connected, the stream is left alone.
        if (!socketConnected()) {
            auto manager = EXSwapSocketManager::shared();
            manager->connectToMarketHost();
            reStartWs();
        }
        resetData();
        getFirstItemModel();
        return;
    }
    // With no contract on show the public contract list may be missing, so it is loaded before one
    // is chosen. A failure just lifts the scrolling mark.
    queryPubinfo(
        true,
        [weak] {
            if (auto self = weak.lock()) {
                self->resetData();
                self->getFirstItemModel();
            }
        },
        [weak] {
            if (auto self = weak.lock()) self->resetData();
        });
}

// Runs two loads in a row, the contract list and then its market data, and calls `success` after
// both. `failure` comes from the first load. A connection is requested where needed, but `success`
// does not wait for it.
void EXContractHomeViewModel::queryPubinfo(bool showErr, std::function<void()> success, std::function<void()> failure) {
    EXContractNetwork::queryPublicInfo(
        [success](const EXPublicInfoModel&) {
            RERorezezuVAZ::ex_loadFutureMarketData([success](const auto&, const auto&) {
                if (!socketConnected()) {
                    auto manager = EXSwapSocketManager::shared();
                    manager->connectToMarketHost();
                }
                if (success) success();
            });
        },
        [showErr, failure](const std::optional<EXSError>&) {
            if (showErr) EXAlert::showFail(EXLanguageTools::getString("cp_extra_text12"));
            if (failure) failure();
        },
        showErr);
}

void EXContractHomeViewModel::setFuturesDataUpdata(const platform::Notification& notification) {
    // A notice that carries data is ignored once a contract is on show; otherwise it is the chance
    // to choose one from the newly loaded list.
    if (!notification.userInfo.empty() && currentItemModel_) return;
    getFirstItemModel();
}

// The stream is restarted explicitly, because a reload that finds the same contract returns early
// in setCurrentItemModel() and would leave the old subscriptions.
void EXContractHomeViewModel::lineChange() {
    if (isScrolling) return;
    reloadData();
    startWs();
}

void EXContractHomeViewModel::wslineChange() {
    if (!isScrolling) startWs();
}

// May be called again without registering twice. It needs a shared owner, so it cannot move to the
// constructor; the destructor removes the observers.
void EXContractHomeViewModel::setupNotes() {
    if (notesSet_) return;
    notesSet_ = true;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto self = shared_from_this();
    using Self = EXContractHomeViewModel;
    using N = const platform::Notification&;
    center.addObserver<Self>(self, platform::kApplicationWillEnterForegroundNotification,
                             [](Self& vm, N) { vm.willEnterForeground(); });
    center.addObserver<Self>(self, NOTI_CONCTRACT_WS_RECONNECTED, [](Self& vm, N) { vm.reStartWs(); });
    center.addObserver<Self>(self, RERorezezuVAZ::kLoadFuturesDataNotification,
                             [](Self& vm, N n) { vm.setFuturesDataUpdata(n); });
    center.addObserver<Self>(self, "EXLoginSuccess", [](Self& vm, N n) { vm.refreshLoginSuccess(n); });
    center.addObserver<Self>(self, "Logout_notification_name", [](Self& vm, N) { vm.refreshLogout(); });
    center.addObserver<Self>(self, "EXContract_Kyclimit_Notification", [](Self& vm, N) { vm.kycLimitValite(); });
    center.addObserver<Self>(self, "EXContract_lineChange_Notification", [](Self& vm, N) { vm.lineChange(); });
    center.addObserver<Self>(self, "EXContract_wslineChange_Notification", [](Self& vm, N) { vm.wslineChange(); });
}

// MARK: the user's data

void EXContractHomeViewModel::queryUserConfig() {
    // The quiet form used by the poll: one attempt and no event for changed settings.
    // updateUserConfig() is the one that retries and announces.
    if (!loggedIn() || shownId() == 0) return;
    const std::int64_t requested = shownId();
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    EXContractNetwork::queryUserConfig(
        requested,
        [weak, ticket = ticketFor(requested)](const SLUserConfig& config) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->currentUserConfig = config;
            // The order unit is announced with the first reply after a login, not with each poll,
            // so later polls do not reset what the page shows.
            if (!self->updatedOpenOrderUnit) {
                self->updatedOpenOrderUnit = true;
                self->publish(Kind::updateOpenUnit);
            }
        },
        [weak](const std::optional<EXSError>&) {
            auto self = weak.lock();
            // If the user is logged out by the time the request fails, the cached data is cleared
            // too.
            if (self && !loggedIn()) self->refreshLogout();
        });
}

// Loads the settings of the contract on show with up to three attempts. `completion` or `fail` is
// called at the end, but neither is if the model is gone or another contract came on show, so a
// caller must not wait on them without another way out.
void EXContractHomeViewModel::updateUserConfig(std::function<void()> completion, std::function<void()> fail,
                                               bool sendEvent) {
    if (!loggedIn() || shownId() == 0) {
        if (fail) fail();
        return;
    }
    const std::int64_t requested = shownId();
    // The function calls itself for a retry. It holds itself weakly, since a strong copy would be
    // a cycle and leak; the callbacks of the running request hold it strongly instead, so it lives
    // until the last reply.
    auto attempt = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    std::weak_ptr<std::function<void(int)>> weakAttempt = attempt;
    *attempt = [weak, weakAttempt, requested, ticket = ticketFor(requested), completion, fail, sendEvent](int number) {
        auto keep = weakAttempt.lock();
        EXContractNetwork::queryUserConfig(
            requested,
            [weak, requested, ticket, completion, sendEvent, keep](SLUserConfig config) {
                auto self = weak.lock();
                // A reply for a contract no longer on show must not overwrite the shown one's settings.
                if (!self || !ticket.current()) return;
                self->shouldUpdateUserConfig = true;
                // The settings are tied to the contract they were requested for, and its leverage
                // tables are copied to the shared contract details, where code outside this model
                // can look them up.
                config.setContractId(requested);
                self->currentUserConfig = config;
                if (auto* info = EXSwapPublicInfo::shared().getSwapInfo(requested)) {
                    info->leverAndMaxCoinDic = config.leverAndMaxCoinDic;
                    info->leverAndMaxValueDic = config.leverAndMaxValueDic;
                }
                if (sendEvent) self->publish(Kind::updateUserConfig);
                const auto* info = EXSwapPublicInfo::shared().getSwapInfo(requested);
                // queryCoupon() reads currentUserConfig, so it has to come after the assignment
                // above.
                if (info && info->area == BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION) self->queryCoupon();
                if (completion) completion();
            },
            [weak, ticket, fail, sendEvent, keep, number](const std::optional<EXSError>&) {
                auto self = weak.lock();
                if (!self) return;
                // Attempts 1 and 2 lead to another request at once, without a pause. A logout ends
                // the retries early.
                if (number < kUserConfigAttempts && loggedIn() && keep) {
                    (*keep)(number + 1);
                    return;
                }
                // Reached after the last attempt. If another contract is on show by now, its own
                // request decides what the page displays.
                if (!ticket.current()) return;
                if (fail) fail();
                // A failed request says nothing of the account: only a reply clears the flag.
                self->shouldUpdateUserConfig = true;
                if (sendEvent) self->publish(Kind::updateUserConfig);
                if (!loggedIn()) self->refreshLogout();
            });
    };
    (*attempt)(1);
}

void EXContractHomeViewModel::queryCoupon() {
    if (!loggedIn() || currentUserConfig.openContract != "1" || currentUserConfig.couponTag != "0") return;
    EXContractNetwork::receiveCoupon(nullptr);
}

// Loads all positions, then redraws the list or announces a close depending on the flags.
// `answered` reports whether the request came back, and gets true when there was nothing to ask,
// so a group waiting for several parts can finish.
void EXContractHomeViewModel::requestPositionData(std::optional<bool> isNew, bool updateAsset,
                                                  std::function<void(bool)> answered) {
    if (!loggedIn() || !hasOpenContract()) {
        if (answered) answered(true);
        return;
    }
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    EXContractNetwork::getUserPositionOrAsset(
        false, std::string(), isNew,
        [weak, isNew, updateAsset, answered](const EXSPositionOrAssetModel& model) {
            if (auto self = weak.lock()) {
                self->allCurrentPositionData.clear();
                for (const auto& position : model.positionList)
                    self->allCurrentPositionData.push_back(EXSwapPositionModel::fromDictionary(position));
                // Set with the first list, even an empty one: from here on a missing position
                // means it is closed, which the marks depend on.
                self->positionsLoaded_ = true;
                self->refreshData(isNew.value_or(false));
                self->requestStops();
                // The pair (false, true) announces a finished close, and (true, false) redraws the
                // list. With no value for isNew, the close is not announced.
                if (updateAsset && isNew.has_value() && !*isNew) self->publish(Kind::closePositionSuccess);
            }
            if (answered) answered(true);
        },
        [answered](const std::optional<EXSError>&) {
            if (answered) answered(false);
        });
}

// Null means no answer is stored yet, while an entry with blank prices means none are set. The
// pointer stays good until requestStops() or a logout erases the entry, so do not keep it.
const EXContractHomeViewModel::PositionStops* EXContractHomeViewModel::stopsOf(
    const EXSwapPositionModel& position) const {
    const auto found = stops_.find({position.instrument_id, position.orderSide});
    return found == stops_.end() ? nullptr : &found->second;
}

// Fetches the take-profit and stop-loss prices for the open positions, one request per contract
// and side. Entries of closed positions are removed first, so a position opened anew does not
// start with the prices of the old one.
void EXContractHomeViewModel::requestStops() {
    std::set<PositionKey> open;
    for (const auto& position : allCurrentPositionData) open.insert({position.instrument_id, position.orderSide});
    std::erase_if(stops_, [&](const auto& entry) { return !open.count(entry.first); });
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    for (const auto& key : open) {
        // insert() reports whether the key was new. A key still waiting for its reply is skipped,
        // so frequent position lists do not pile up requests.
        if (!stopsAsked_.insert(key).second) continue;
        const auto generation = stopsGeneration_;
        const auto done = [weak, key, generation](const std::optional<PositionStops>& stops) {
            auto self = weak.lock();
            // An old generation leaves stopsAsked_ untouched on purpose: the key may by now belong
            // to a request made after the logout.
            if (!self || self->stopsGeneration_ != generation) return;
            self->stopsAsked_.erase(key);
            if (!stops) return;
            // The position may have closed while the request ran; storing its prices would bring
            // back an entry that was just removed.
            const bool stillOpen = std::any_of(
                self->allCurrentPositionData.begin(), self->allCurrentPositionData.end(),
                [&](const EXSwapPositionModel& p) { return p.instrument_id == key.first && p.orderSide == key.second; });
            if (!stillOpen) return;
            // A card shows none until told: only a change redraws the list.
            const auto kept = self->stops_.find(key);
            // No entry is treated like blank prices, so a first reply without prices is stored but
            // causes no redraw.
            const PositionStops shown = kept == self->stops_.end() ? PositionStops{} : kept->second;
            self->stops_[key] = *stops;
            if (shown.takeProfit != stops->takeProfit || shown.stopLoss != stops->stopLoss)
                self->publish(Kind::positionData);
        };
        EXContractNetwork::queryProfitAndLossList(
            key.first, key.second,
            [done](const EXContractProfitAndLossListModel& lists) {
                // The nearest leg of each kind is the one that closes the position first.
                PositionStops stops;
                if (!lists.takeProfitList.empty()) stops.takeProfit = lists.takeProfitList.front().triggerPrice;
                if (!lists.stopLossList.empty()) stops.stopLoss = lists.stopLossList.front().triggerPrice;
                done(stops);
            },
            [done](const std::optional<EXSError>&) { done(std::nullopt); });
    }
}

// Rebuilds the displayed positions from the full list, limited to the contract on show if that
// filter is on. Call it again after the filter or the contract changes.
void EXContractHomeViewModel::refreshData(bool reloadList) {
    positionDatas.clear();
    for (const auto& position : allCurrentPositionData)
        if (!onlyCurrentContarct || isShown(position.instrument_id)) positionDatas.push_back(position);
    // Without reloadList a non-empty list is not announced here; the next price list recalculates
    // it in refreshPosition() and announces it then. An empty list is announced now, since
    // refreshPosition() returns early for it.
    if (positionDatas.empty() || reloadList) publish(Kind::positionData);
}

void EXContractHomeViewModel::refreshPosition(const std::vector<EXPricelistModel>& priceList) {
    if (positionDatas.empty()) return;
    // Just the displayed copies are recalculated. allCurrentPositionData keeps the figures as the
    // exchange sent them, and the marks are taken from there.
    for (auto& position : positionDatas) position.localCalculate(priceList);
    publish(Kind::positionData);
}

namespace {

// The current or the plan orders of one contract; the reply lands only while
// that contract is still on show.
void requestOrders(const std::weak_ptr<EXContractHomeViewModel>& weak, Keelbase::LatestRequest::Ticket ticket,
                   std::int64_t contractId, bool plan, std::function<void(bool)> answered) {
    EXContractQueryCurrentOrderList query;
    query.contractId = contractId;
    if (plan) query.needTrigger = true;
    EXContractNetwork::queryCurrentOrderList(
        query,
        [weak, ticket, contractId, plan, answered](const std::vector<EXContractOrderModel>& orders,
                                       const EXContractQueryCurrentOrderList&) {
            auto self = weak.lock();
            // The list is replaced and its contract noted before the event goes out. A reply that
            // came too late is discarded, yet `answered` still gets true, because it says that the
            // exchange replied and not that the list changed.
            if (self && ticket.current()) {
                (plan ? self->planEntrustmentData : self->currentEntrustmentData) = orders;
                self->ordersCame(contractId, plan);
                self->wsEventSubject.onNext(
                    EXContractEvent::plain(plan ? Kind::planEntrustmentData : Kind::currentEntrustmentData));
            }
            if (answered) answered(true);
        },
        [answered](const std::optional<EXSError>&) {
            if (answered) answered(false);
        });
}

}  // namespace

// With no user or no contract there is nothing to wait for, so `answered` gets true at once. The
// plan orders below also need an opened contract account.
void EXContractHomeViewModel::requestCurrentTransactionData(std::optional<std::int64_t> instrument_id,
                                                            std::function<void(bool)> answered) {
    if (!loggedIn() || !instrument_id) {
        if (answered) answered(true);
        return;
    }
    requestOrders(weak_from_this(), ticketFor(*instrument_id), *instrument_id, false, std::move(answered));
}

void EXContractHomeViewModel::requestPlanTransactionData(std::optional<std::int64_t> instrument_id,
                                                         std::function<void(bool)> answered) {
    if (!loggedIn() || !instrument_id || !hasOpenContract()) {
        if (answered) answered(true);
        return;
    }
    requestOrders(weak_from_this(), ticketFor(*instrument_id), *instrument_id, true, std::move(answered));
}

void EXContractHomeViewModel::refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) {
    const auto id = currentItemModel() ? std::optional<std::int64_t>(currentItemModel()->instrument_id) : std::nullopt;
    // The 4 must equal the number of requests that receive `part`. Each of them answers once, also
    // when it sends nothing, so the joint answer does come.
    const auto part = Keelbase::MoneyAction::allOf(4, std::move(answered));
    // The positions are asked for twice because the flags differ: this request redraws the list,
    // the last one announces the finished close.
    requestPositionData(true, false, part);
    requestCurrentTransactionData(id, part);
    requestPlanTransactionData(id, part);
    requestPositionData(false, true, part);
}

std::shared_ptr<Keelbase::MoneyAction> EXContractHomeViewModel::makeMoneyAction(Keelbase::MoneyConcern concern) {
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    // The mark follows the action's concern as the screen moves it.
    auto made = std::make_shared<std::weak_ptr<Keelbase::MoneyAction>>();
    // The action's own callback needs the action to read its present concern. A strong pointer
    // there would keep the action alive forever, so it goes through a weak one that is filled once
    // create() has returned; until then the mark is none.
    auto action = Keelbase::MoneyAction::create(
        std::move(concern),
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto self = weak.lock()) return self->refreshAfterLostReply(std::move(answered));
            // The screen's model is gone: nothing was refreshed.
            answered(false);
        },
        [weak, made](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
            auto self = weak.lock();
            auto action = made->lock();
            if (!self || !action) return std::nullopt;
            return self->moneyMark(action->concern(), like);
        },
        [](const std::string& text) { EXAlert::showFail(text); });
    *made = action;
    return action;
}

// Builds a mark from the lists in the shape of the earlier mark `like`, so that the two can be
// compared. Orders go through moneyMark(); for positions just the facts named in `like` are looked
// up.
std::optional<Keelbase::MoneyMark> EXContractHomeViewModel::listedMark(const Keelbase::MoneyConcern& held,
                                                                      const Keelbase::MoneyMark& like) const {
    if (held.kind() != Keelbase::MoneyConcernKind::contractPositions) return moneyMark(held, &like);
    // Before the first list arrives, a missing position says nothing about whether it was closed.
    if (!positionsLoaded_) return std::nullopt;
    // A position's quantity (a close) or margin (a change of it), each gone with the position.
    Keelbase::MoneyMark mark;
    // If `like` holds "position:7" with "3" and the position now has "1", the result holds "1"; if
    // position 7 is gone, the result is empty. A fact of another sort cannot be looked up here, so
    // the answer is none instead of a misleading empty mark.
    for (const auto& [fact, value] : like) {
        if (!fact.starts_with("position:") && !fact.starts_with("margin:")) return std::nullopt;
        for (const auto& position : allCurrentPositionData) {
            const std::string pid = std::to_string(position.pid);
            if (fact == "position:" + pid) mark[fact] = position.cur_qty;
            if (fact == "margin:" + pid) mark[fact] = position.im;
        }
    }
    return mark;
}

// Describes the listed state as facts that can be compared before and after an action. With
// contract 12 on show, order 88 open and position 7 at "3", a position concern gives "position:7"
// with "3" and a cancel of 88 gives "12|order:88". Placing an order gives that order fact and
// "position:7=3", so a changed quantity appears as a different fact. None means the lists cannot
// tell.
std::optional<Keelbase::MoneyMark> EXContractHomeViewModel::moneyMark(const Keelbase::MoneyConcern& concern,
                                                                     const Keelbase::MoneyMark* like) const {
    using Kind = Keelbase::MoneyConcernKind;
    if (!positionsLoaded_) return std::nullopt;
    Keelbase::MoneyMark positions;
    for (const auto& position : allCurrentPositionData)
        positions["position:" + std::to_string(position.pid)] = position.cur_qty;
    if (concern.kind() == Kind::contractPositions) return positions;
    const auto shown = currentItemModel_ ? std::optional(currentItemModel_->instrument_id) : std::nullopt;
    // Both order lists must belong to the contract on show. After a change of contract they still
    // hold the former one's orders until the replies come, and comparing those would mislead.
    if (!shown || currentOrdersOf_ != shown || planOrdersOf_ != shown) return std::nullopt;
    const std::string of = std::to_string(*shown) + "|";
    // Another contract shown than the one the order went to: nothing to compare.
    if (like && std::any_of(like->begin(), like->end(), [&](const auto& fact) {
            return !fact.first.starts_with(of) && !fact.first.starts_with("position");
        }))
        return std::nullopt;
    Keelbase::MoneyMark mark;
    // The record is the part of the key after the first slash. Without a slash, find() gives npos,
    // adding 1 wraps to 0, and the whole key is used.
    const std::string record = concern.key().substr(concern.key().find('/') + 1);
    for (const auto* list : {&currentEntrustmentData, &planEntrustmentData})
        for (const auto& order : *list)
            if (concern.kind() != Kind::contractOrder || std::to_string(order.oid) == record)
                mark[of + "order:" + std::to_string(order.oid)] = "open";
    if (concern.kind() == Kind::contractOrder) return mark;
    // An order that filled at once shows in the positions it moved.
    for (const auto& [position, quantity] : positions) mark[position + "=" + quantity] = "";
    return mark;
}

// Cancels one order and then refreshes the lists. The order is not removed from the list here; it
// disappears when the new lists arrive.
void EXContractHomeViewModel::handleCancelOrder(const EXContractOrderModel& order, bool isConditionOrder) {
    // Without an order id the request would cancel every order of the contract.
    if (order.oid <= 0) {
        EXAlert::showFail(EXLanguageTools::getString("cp_content_text4"));
        return;
    }
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    const std::int64_t orderId = order.oid;
    // Each order has its own action, kept in the map, so a second tap on the same order meets the
    // first request while other orders can be cancelled independently.
    auto& action = cancels_[orderId];
    if (!action)
        action = makeMoneyAction(Keelbase::MoneyConcern::of(
            Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "cancelOrder"), std::to_string(orderId)));
    EXContractNetwork::cancelOrder(
        *action, order.instrument_id, orderId, isConditionOrder,
        [weak, orderId] {
            platform::log(platform::LogLevel::Info, "cancelled order " + std::to_string(orderId));
            EXAlert::showSuccess(EXLanguageTools::getString("cp_content_text3"));
            // The lists are asked for half a second after the success. The contract is read inside
            // the block, so they are for the one on show then, even if the user switched
            // meanwhile.
            platform::DispatchQueue::main().asyncAfter(0.5, [weak] {
                auto self = weak.lock();
                if (!self) return;
                self->requestPositionData(false, true);
                const auto id = self->currentItemModel()
                                    ? std::optional<std::int64_t>(self->currentItemModel()->instrument_id)
                                    : std::nullopt;
                self->requestCurrentTransactionData(id);
                self->requestPlanTransactionData(id);
            });
        },
        [](const std::optional<EXSError>&) { EXAlert::showFail(EXLanguageTools::getString("cp_content_text4")); });
}

void EXContractHomeViewModel::showingForm() {
    // One action serves the order form for every contract, and its concern moves with the contract
    // on show. Without a contract there is nothing to tie it to.
    if (!currentItemModel_) return;
    auto concern = Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "creatOrder"),
                                              std::to_string(currentItemModel_->instrument_id));
    // Made held, it says so as it is made; the same contract shown again says it here.
    if (!submit_) submit_ = makeMoneyAction(std::move(concern));
    else if (submit_->concern() == concern) submit_->shown();
    else submit_->setConcern(std::move(concern));
}

void EXContractHomeViewModel::submitOrder(const EXContractCreatOrder& order, std::function<void()> placed,
                                          std::function<void()> liquidationRisk) {
    const auto& placing = Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "creatOrder");
    if (!submit_) submit_ = makeMoneyAction(Keelbase::MoneyConcern::of(placing));
    // The concern comes from the order itself, not from the page, so the action is tied to the
    // contract the order really goes to.
    submit_->setConcern(Keelbase::MoneyConcern::of(placing, std::to_string(order.contractId)));
    EXContractNetwork::creatOrder(
        *submit_, order,
        [placed = std::move(placed)] {
            if (placed) placed();
        },
        [risk = std::move(liquidationRisk)](const std::optional<EXSError>& error) {
            // Just this one error is passed on, as a question for the page to put to the user.
            // Other errors end here without calling `liquidationRisk`.
            if (!error || error->custom != EXSCustomNetworkError::openOrderTipError) return;
            if (risk) risk();
        });
}

// Asks before closing anything. The number in the message counts the displayed positions, so with
// the filter on it is that of the contract on show.
void EXContractHomeViewModel::oneKeyAllClose() {
    if (positionDatas.empty()) return;
    using Keelbase::BtnStyle;
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    const std::string message =
        Keelbase::formatWithArguments(EXLanguageTools::getString("cl_close_3"), {std::to_string(positionDatas.size())});
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    alert->configAlert(nullptr, EXLanguageTools::getString("cp_extra_text27"), message, true, texts.cancelTitle,
                       texts.confirmTitle, texts.alertOnlyBtnTitle, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, [weak](Keelbase::BottomBtnType type) {
                           if (type != Keelbase::BottomBtnType::sure) return;
                           EXAlert::dismiss();
                           if (auto self = weak.lock()) self->closeAllPosition();
                       });
    EXAlert::showAlert(alert, 20, false);
}

void EXContractHomeViewModel::closeAllPosition() {
    // Checked again because the positions can change while the question is open; if none are left,
    // no request is sent.
    if (positionDatas.empty()) return;
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    // The request covers the same range as the displayed list: one contract with the filter on,
    // otherwise no contract is named and all positions are meant.
    const auto contractId = onlyCurrentContarct && currentItemModel_
                                ? std::optional<std::int64_t>(currentItemModel_->instrument_id)
                                : std::nullopt;
    if (!closeAll_)
        closeAll_ = makeMoneyAction(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "closeAllOrder")));
    EXContractNetwork::closeAllOrder(
        *closeAll_, contractId,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The list is redrawn right away, and a second request half a second later announces
            // the finished close.
            self->requestPositionData(true, false);
            EXAlert::showSuccess(EXLanguageTools::getString("cp_extra_text109"));
            platform::DispatchQueue::main().asyncAfter(0.5, [weak] {
                if (auto later = weak.lock()) later->requestPositionData(false, true);
            });
        },
        nullptr);
}

// Refreshes positions and both order lists after a close. Everything waits half a second, and the
// contract id is read after the wait, so a switch in between is respected.
void EXContractHomeViewModel::refreshAfterClose() {
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(0.5, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->requestPositionData(true, false);
        self->requestPositionData(false, true);
        const std::int64_t id = self->shownId();
        self->requestCurrentTransactionData(id);
        self->requestPlanTransactionData(id);
    });
}

void EXContractHomeViewModel::openContractAccount(std::function<void()> opened) {
    const auto& account = EXSwapPlatformSDK::shared().activeAccount;
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    // With no active account an empty token is sent. `opened` runs on success while the model
    // still exists; a failure is not reported through it.
    EXContractNetwork::creatContractAccount(account ? account->token : std::string(),
                                            [weak, opened = std::move(opened)](bool success) {
                                                if (success && weak.lock() && opened) opened();
                                            });
}

// The mode is not changed locally. On success the settings are loaded again and the new mode
// arrives with them; on failure the present settings stay.
void EXContractHomeViewModel::changeMarginMode(SLMarginMode mode) {
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    EXContractNetwork::changeMarginMode(shownId(), mode, [weak](bool success) {
        auto self = weak.lock();
        if (self && success) self->updateUserConfig(nullptr, nullptr, true);
    });
}

// `answered` is called as soon as the exchange has replied to the change, while the new settings
// are still loading, so read the leverage after the updateUserConfig event. It is not called once
// the model is gone.
void EXContractHomeViewModel::changeLeverage(const std::string& level, std::function<void(bool)> answered) {
    std::weak_ptr<EXContractHomeViewModel> weak = weak_from_this();
    EXContractNetwork::editLeverageValue(level, shownId(), [weak, answered = std::move(answered)](bool success) {
        auto self = weak.lock();
        if (!self) return;
        if (success) self->updateUserConfig(nullptr, nullptr, true);
        if (answered) answered(success);
    });
}

// The kind's number is the index into the table, as with reloadData at 13, so the names must
// follow the declared order with one entry per kind. A kind added to the enum and not here would
// shift the names or read past the end. The returned view points to static text and stays valid.
std::string_view eventName(EXContractEvent::Kind kind) {
    static constexpr std::string_view kNames[] = {"KLineChangedEntity",
                                                  "KLineHistory",
                                                  "KLineHistoryFinish",
                                                  "KLineData",
                                                  "KLinePrice",
                                                  "KLineDepthChart",
                                                  "updateIndexPrice",
                                                  "publicMarketData",
                                                  "positionData",
                                                  "currentEntrustmentData",
                                                  "planEntrustmentData",
                                                  "updateItemModel",
                                                  "updateUserConfig",
                                                  "reloadData",
                                                  "logSuccess",
                                                  "updateRate",
                                                  "updateTicer",
                                                  "depthData",
                                                  "updateOpenUnit",
                                                  "setFuturesDataUpdata",
                                                  "refreshLoginSuccess",
                                                  "refreshLogout",
                                                  "sl_showOpenContractView",
                                                  "kycLimitValite",
                                                  "lineChange",
                                                  "wslineChange",
                                                  "closePositionSuccess",
                                                  "cancelPositionSuccess"};
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace Swap
