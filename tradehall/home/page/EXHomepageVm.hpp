#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/models/EXQRLoginModel.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"
#include "tradehall/home/EXHomeAdModel.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace Swap {
class EXContractMarketReqVm;
class EXSwapPublicInfo;
class EXSwapSocketManager;
}  // namespace Swap

namespace Tradehall {

template <class Set>
class NetWorkService;
class EXHomePageService;
struct EXHomeIndexModel;
class EXAccountBalanceManager;
class EXAppCache;
class EXAppConfigManager;
class EXAppMarketManager;
class EXAssetsManager;
class EXCustomConfigVm;
class EXHomeWsDataVm;
class EXMarketReqVm;
class EXMarketService;
class EXNetworkDoctor;
class EXOTCSafetyCheckVm;

// The stores and services the home page works with, filled by whoever makes
// it: the page reaches none of them itself.
struct EXHomepageManagers {
    std::shared_ptr<EXAppConfigManager> config;
    std::shared_ptr<EXAppMarketManager> markets;
    std::shared_ptr<EXCustomConfigVm> customConfig;
    std::shared_ptr<EXHomeWsDataVm> homeTickers;
    std::shared_ptr<EXMarketReqVm> marketReview;
    std::shared_ptr<EXMarketService> marketStream;
    std::shared_ptr<NetWorkService<AppAPIEndPoint>> api;
    std::shared_ptr<EXNetworkDoctor> lines;
    std::shared_ptr<EXAccountBalanceManager> balances;
    // The floating red-packet envelope, kept for the run.
    std::shared_ptr<platform::UIView> redPacketButton;
    std::shared_ptr<Swap::EXContractMarketReqVm> contractMarkets;
    // The page never keeps the contract stream alive.
    std::weak_ptr<Swap::EXSwapSocketManager> contractStream;
    EXAppCache* cache = nullptr;
    EXOTCSafetyCheckVm* safety = nullptr;
    EXTracking* tracking = nullptr;
    EXAssetsManager* assets = nullptr;
    Swap::EXSwapPublicInfo* contractInfo = nullptr;
};

// The home tab's requests and what they leave to show, on the services its
// maker hands in: the home index, the account's asset summary and banners (each only while
// the login it was asked under lasts), the contract funding rates, the web
// login a scanned code stands for and the advert of the start.
class EXHomepageVm : public std::enable_shared_from_this<EXHomepageVm> {
public:
    using QrCover = std::function<rx::Single<EXQRLoginModel>(rx::Single<EXQRLoginModel>)>;
    static std::shared_ptr<EXHomepageVm> create(EXHomepageManagers managers,
                                                std::shared_ptr<EXHomePageService> pages = nullptr) {
        return std::make_shared<EXHomepageVm>(std::move(managers), std::move(pages));
    }
    explicit EXHomepageVm(EXHomepageManagers managers, std::shared_ptr<EXHomePageService> pages = nullptr);

    EXHomepageManagers managers;

    // The asset summary of the saved login, none while logged out.
    const std::optional<EXHomeAssetModel>& shownAssets() const { return shownAssets_; }
    // The personal centre's banners of the saved login, none while logged out.
    const std::optional<PersonCenterBanner>& personBanner() const { return personBanner_; }

    // The home index: `landed` for each copy (the cached one first while
    // none came from the network this run), `failed` once when it is refused
    // or never comes.
    void loadIndex(std::function<void(const EXHomeIndexModel&)> landed, std::function<void()> failed);

    // Each asks only with a saved login; `landed` runs when the newest reply
    // came while that login lasts.
    void requestHomeAssets(std::function<void()> landed);
    void requestPersonBanner(std::function<void()> landed);
    // A login that ended: its summary and banners go, replies still out are dropped.
    void forgetLogin();
    // The contract funding rates, kept in the contract information.
    void requestContractRates();
    // The record of one index load: whole milliseconds, or empty (nothing is
    // sent) without both times; the error code from what the ranking row shows.
    static EXInterfaceData indexTimingRecord(std::optional<double> begin, std::optional<double> end,
                                             bool firstRowNameMissing, bool emptyUI, bool listsEmpty);
    void reportIndexTiming(const EXInterfaceData& record) const;
    // The spot balances, asked again for a login that came.
    void requestBalances();
    // The configuration and the coin catalogue every other tab reads, asked again.
    void requestConfigAndCatalogue();
    // The same, when the catalogue is missing its pairs or their order.
    void requestCatalogueIfMissing();
    // A retry of the page: the catalogue again if its load failed; true when
    // it is there, so the index may load now (else its arrival loads it).
    bool retryCatalogue();

    // The address and device of the code's web login; `cover` wraps the
    // request in what the screen shows meanwhile.
    void requestQrLoginInfo(const std::string& code, const QrCover& cover,
                            std::function<void(const EXQRLoginModel&)> landed);
    // `failed` runs for a reply that never came or was refused.
    void requestAdvert(std::function<void(const EXHomeAdModel&)> landed, std::function<void()> failed);

private:
    std::shared_ptr<EXHomePageService> pages_;
    std::optional<EXHomeAssetModel> shownAssets_;
    std::optional<PersonCenterBanner> personBanner_;
    std::uint64_t loginTicket_ = 0;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
