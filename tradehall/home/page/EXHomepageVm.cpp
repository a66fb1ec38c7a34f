/*
 * Sends the home tab's requests through the handed-in services and passes the replies to the
 * caller's callbacks, keeping only the asset summary and the banners itself. The rx subscriptions
 * live in the object's own bag, so callbacks that need the object hold it weakly; a strong hold
 * would keep it alive in a cycle. Account replies are stored only if a login token is still saved
 * when they arrive.
 */
#include "tradehall/home/page/EXHomepageVm.hpp"

#include <cmath>

#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

// Has to be owned by a shared_ptr, as create arranges: otherwise weak_from_this gives an empty
// pointer and the landed callbacks never run.
EXHomepageVm::EXHomepageVm(EXHomepageManagers handedIn, std::shared_ptr<EXHomePageService> pages)
    : managers(std::move(handedIn)), pages_(pages ? std::move(pages) : EXHomePageService::create()) {}

void EXHomepageVm::loadIndex(std::function<void(const EXHomeIndexModel&)> landed, std::function<void()> failed) {
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    bag_.insert(pages_->loadHomeIndex().subscribe(
        [weak, landed](const EXHomeIndexModel& index) {
            if (weak.lock() && landed) landed(index);
        },
        [weak, failed](const rx::Error&) {
            if (weak.lock() && failed) failed();
        }));
}

void EXHomepageVm::requestHomeAssets(std::function<void()> landed) {
    if (!savedLoginToken() || !managers.assets) return;
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    // Only the newest request counts, and only while the login it was sent under lasts.
    // Asked unprompted: a login that ended elsewhere logs out quietly here.
    bag_.insert(managers.assets->requestHomeAssets(false).subscribe(
        [weak, ticket = ++loginTicket_, landed](const EXHomeAssetModel& model) {
            auto self = weak.lock();
            // With requests 1 and 2 out, reply 1 finds the counter at 2 and is dropped, even if it
            // arrives last. forgetLogin raises the counter to 3, so reply 2 is dropped too, even
            // if a new login has saved a token by then.
            if (!self || ticket != self->loginTicket_ || !savedLoginToken()) return;
            self->shownAssets_ = model;
            if (landed) landed();
        },
        [](const rx::Error&) {}));
}

void EXHomepageVm::requestBalances() {
    if (managers.balances) managers.balances->requestBalance();
}

void EXHomepageVm::requestConfigAndCatalogue() {
    if (managers.config) managers.config->fetchAppConfig(false);
    if (managers.markets) managers.markets->fetchMarket();
}

void EXHomepageVm::requestCatalogueIfMissing() {
    if (!managers.markets) return;
    const auto& vm = managers.markets->marketVm;
    // Pairs without their order count as missing, as does an order without pairs; either asks for
    // configuration and catalogue again.
    if (!vm->market.empty() && !vm->marketModel.marketSort.empty()) return;
    requestConfigAndCatalogue();
}

bool EXHomepageVm::retryCatalogue() {
    if (!managers.markets) return false;
    if (managers.markets->marketFailed.value()) managers.markets->fetchMarket();
    // Tells what is held at this moment, not how a fetch just started will end.
    return !managers.markets->marketVm->marketList.empty();
}

void EXHomepageVm::requestPersonBanner(std::function<void()> landed) {
    if (!savedLoginToken()) return;
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    bag_.insert(pages_->loadPersonBanner().subscribe(
        [weak, landed](const PersonCenterBanner& banner) {
            auto self = weak.lock();
            // The login may have ended while the request was out; without this second check a late
            // reply would bring back banners that forgetLogin had cleared.
            if (!self || !savedLoginToken()) return;
            self->personBanner_ = banner;
            if (landed) landed();
        },
        [](const rx::Error&) {}));
}

void EXHomepageVm::forgetLogin() {
    ++loginTicket_;
    shownAssets_.reset();
    personBanner_.reset();
}

void EXHomepageVm::requestContractRates() {
    // The callback carries the contractInfo pointer instead of this object, so rates are stored
    // even after the page has gone; what it points to must outlive the request.
    Swap::EXContractNetwork::querySymboRatelist(
        [info = managers.contractInfo](const Swap::EXSymboRateList& rates) {
            if (info) info->symboRate = rates;
        },
        {});
}

void EXHomepageVm::requestQrLoginInfo(const std::string& code, const QrCover& cover,
                                      std::function<void(const EXQRLoginModel&)> landed) {
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    auto reply = mapModel<EXQRLoginModel>(managers.api->request(AppAPIEndPoint::getIpByCode(code)));
    // The cover receives the request before it is subscribed, and what it returns is subscribed in
    // its place. Without a cover the bare request runs.
    bag_.insert((cover ? cover(reply) : reply)
                    .subscribe(
                        [weak, landed](const EXQRLoginModel& model) {
                            if (weak.lock() && landed) landed(model);
                        },
                        [](const rx::Error&) {}));
}

void EXHomepageVm::requestAdvert(std::function<void(const EXHomeAdModel&)> landed, std::function<void()> failed) {
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    auto reply = mapModel<EXHomeAdModel>(managers.api->request(AppAPIEndPoint::appHomeAd()));
    bag_.insert(reply.subscribe(
        [weak, landed](const EXHomeAdModel& fetched) {
            if (weak.lock() && landed) landed(fetched);
        },
        [failed](const rx::Error&) {
            if (failed) failed();
        }));
}

EXInterfaceData EXHomepageVm::indexTimingRecord(std::optional<double> begin, std::optional<double> end,
                                                bool firstRowNameMissing, bool emptyUI, bool listsEmpty) {
    EXInterfaceData data(EXInterfaceData::Page::home, EXInterfaceData::Action::http_home);
    // Times are in seconds: 12.5 to 12.75 gives "250". If either is missing, the duration keeps
    // its initial value.
    if (begin && end) data.duration = std::to_string(std::llround((*end - *begin) * 1000));
    // The order of the tests matters: a missing first row name gives "5" even when the UI is empty
    // as well. Only then does an empty UI choose between "4" for empty lists and "3" for filled
    // ones.
    if (firstRowNameMissing) {
        data.errorType = "5";
    } else if (emptyUI) {
        data.errorType = listsEmpty ? "4" : "3";
    } else {
        data.errorType = "0";
    }
    return data;
}

void EXHomepageVm::reportIndexTiming(const EXInterfaceData& record) const {
    if (managers.tracking) managers.tracking->report(record);
}

}  // namespace Tradehall
