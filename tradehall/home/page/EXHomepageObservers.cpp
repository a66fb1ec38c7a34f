// The home page's notifications beyond the index load: login, language,
// stream and line changes, and the index timing report.
#include <cmath>

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/home/page/EXHomeOverlays.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"

namespace Tradehall {

namespace {
// Counted from the call in the page's first viewDidAppear.
constexpr double kTimingReportDelay = 3.0;
}  // namespace

// The handlers that act on the page hold it weakly, so an event that comes after the page is gone
// does nothing.
void EXHomepageVc::addAppObservers() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    // The handlers take no argument, so one member pointer type serves them all and the
    // notification itself is dropped.
    const auto observe = [&](const char* name, void (EXHomepageVc::*handler)()) {
        observers_.push_back(center.addObserver(name, nullptr, [weak, handler](const platform::Notification&) {
            if (auto self = weak.lock()) ((*self).*handler)();
        }));
    };
    observe(AppNotification::loginSuccessNotification, &EXHomepageVc::handleLoginSuccess);
    observe(AppNotification::lanDownloadSuccess, &EXHomepageVc::lanDownloadSuccess);
    observe(AppNotification::wsReconnected, &EXHomepageVc::wscontentChangeWithNotification);
    observe(AppNotification::wsReconnectedFail, &EXHomepageVc::wscontentChangeWithNotification);
    // A connected stream is asked for the market review once; later screens take it from the holder.
    observers_.push_back(center.addObserver(
        AppNotification::wsConnected, nullptr,
        [review = managers().marketReview](const platform::Notification&) { review->requestReview(); }));

    auto& bus = eventbus::EventBus::shared();
    busEvents_.push_back(bus.subscribe(AppEvent::onNetworkConnected, eventbus::Delivery::Main, [weak](const std::any&) {
        platform::log(platform::LogLevel::Info, "EXReachabilityKey.onNetworkConnected");
        if (auto self = weak.lock()) self->refetchMarketIfMissing();
    }));
    busEvents_.push_back(bus.subscribe(AppEvent::onLinkReconnected, eventbus::Delivery::Main, [weak](const std::any&) {
        platform::log(platform::LogLevel::Info, "EXEventBusConst.onLinkReconnected");
        auto self = weak.lock();
        if (!self) return;
        // Ticks still in the buffer go into the present rows and the tick timer restarts before
        // the new index is asked for.
        self->getReadyToReload();
        self->reloadHomeData();
    }));
    disposeBag_.insert(managers().config->onPbV5Publish.subscribe([weak](const bool& published) {
        // Only the log line depends on the value. The configuration is applied for false too, and
        // a repeat does not set up the contract market twice, because setupContractMarket keeps
        // its own flag.
        if (published) platform::log(platform::LogLevel::Info, "onPbV5Publish ");
        if (auto self = weak.lock()) self->applyConfiguration();
    }));
    managers().lines->onListenerHostStatus = [weak](bool changed) {
        if (auto self = weak.lock()) self->reloadConfigIfRecommendEmpty(changed);
    };
}

void EXHomepageVc::handleLoginSuccess() {
    // The index reload itself comes from the login observers of addObservers.
    vm_->requestBalances();
}

void EXHomepageVc::lanDownloadSuccess() {
    loginTabV()->refreshTexts();
}

// A reconnect and a final failure both lead here: the reload asks for the section header again, so
// the no-network strip can come or go.
void EXHomepageVc::wscontentChangeWithNotification() {
    reloadTableOnMain();
}

// The table may be touched only on the main thread. A call from elsewhere is queued, and both the
// page and its table are checked again when the block runs.
void EXHomepageVc::reloadTableOnMain() {
    if (platform::DispatchQueue::isMainThread()) {
        if (mainTable) mainTable->reloadData();
        return;
    }
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock(); self && self->mainTable) self->mainTable->reloadData();
    });
}

// A line change matters only while the page has no recommend lists; then the configuration and
// catalogue are asked for again, as in viewDidLoad.
void EXHomepageVc::reloadConfigIfRecommendEmpty(bool changed) {
    if (!changed || !homePageModel.home_recommend_list.empty()) return;
    vm_->requestConfigAndCatalogue();
}

void EXHomepageVc::refetchMarketIfMissing() {
    // The first viewWillAppear clears firstTime, so a network event before it adds no request
    // beside the one viewDidLoad makes.
    if (firstTime) return;
    vm_->requestCatalogueIfMissing();
}

void EXHomepageVc::handleInterfaceData() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    timingTask_ = platform::DispatchQueue::main().schedule(kTimingReportDelay, [weak] {
        if (auto self = weak.lock()) {
            // The handle is dropped as the task fires, so the destructor cancels only a task that
            // is still waiting.
            self->timingTask_.reset();
            self->reportIndexTiming();
        }
    });
}

void EXHomepageVc::reportIndexTiming() {
    // The report is dropped, not put off, when another screen is on top or the ranking row is out
    // of sight.
    if (Keelbase::AppService::topViewController().get() != this) return;
    const auto ranking = shownRankingCell();
    if (!ranking) return;
    // In the spot layout track_end is still empty here if no recommend list has come since the
    // last reloadHomeData.
    vm_->reportIndexTiming(EXHomepageVm::indexTimingRecord(track_begin, track_end, ranking->isFirstRowNameMissing(),
                                                           ranking->isEmptyUI(), ranking->rowDatas.empty()));
}

}  // namespace Tradehall
