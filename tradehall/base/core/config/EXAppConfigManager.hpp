#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/Seam.hpp"
#include "tradehall/base/core/config/EXAppConfigVM.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"
#include "tradehall/base/core/models/EXRewardModel.hpp"

namespace Tradehall {

// The tab modules, in their raw order.
enum class EXAppConfigModules { home = 0, market, transaction, fiat, contract, assets };

// The contract framework's shared settings copied from every applied configuration.
struct EXSwapSharedSettings {
    std::string sharePage;
    std::string coCouponSwitchUrl;
    std::string coCouponSwitchUrlStatus;
    std::string companyDomain;
    bool operator==(const EXSwapSharedSettings&) const = default;
};

// What the store asks of services above it. The program hands its
// implementation in at start-up and tests hand in a fake.
class EXAppConfigUI {
public:
    virtual ~EXAppConfigUI() = default;
    // The configuration view model takes the configuration in force.
    virtual void updateCfgModel(const EXAppConfigModel& model) = 0;
    virtual void fetchOtcPublicInfo() = 0;
    virtual bool contractLaunched() = 0;
    virtual void registerContractSdkObservers() = 0;
    // Both run on a global queue; they touch only the support-chat wrapper.
    virtual bool supportChatInitialized() = 0;
    virtual void startSupportChat() = 0;
    virtual void setSwapPrivateConfig(const EXSwapSharedSettings& settings) = 0;
    // One batch: addresses and the file name each is saved under.
    virtual void downloadIcons(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames) = 0;
    // Whether the market store lists grid-trading markets.
    virtual bool hasQuantMarkets() = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXAppConfigUI& shared();
    // The same, held: for work that runs on another queue.
    static std::shared_ptr<EXAppConfigUI> current();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXAppConfigUI> install(std::shared_ptr<EXAppConfigUI> ui);
};

using ScopedAppConfigUI = platform::ScopedSeam<EXAppConfigUI>;

// Keeps the server's application configuration: restores it from the disk
// cache, fetches and applies fresh ones, and answers the questions screens
// ask of it. One shared instance; main thread only.
class EXAppConfigManager : public std::enable_shared_from_this<EXAppConfigManager> {
public:
    static constexpr std::string_view kCacheKey = "appPbV5Cache";

    static std::shared_ptr<EXAppConfigManager> shared();

    // A store restored from the disk cache, as the shared one is made.
    static std::shared_ptr<EXAppConfigManager> create();

    std::vector<EXAppConfigModules> lastAppModules{EXAppConfigModules::home, EXAppConfigModules::market,
                                                   EXAppConfigModules::transaction, EXAppConfigModules::assets};
    rx::DisposeBag disposeBag;
    std::vector<EXAppConfigModules> appModules = lastAppModules;
    rx::BehaviorSubject<bool> onPbV5Publish{false};
    rx::PublishSubject<EXApplimitVisitModel> limitVisit;
    std::string followPageUrl;
    bool changLan = false;
    // The reward centre's last configuration, switched off until loaded.
    EXRewardModel rewardModel;

    // The configuration in force.
    const EXAppConfigModel& cfgModel() const { return cfgModel_; }

    void fetchAppConfig(bool changLan);
    // The steps that follow a successful fetch.
    void applyConfig(const EXAppConfigModel& model, bool changLan);

    // The module list a configuration asks for; none means "keep the current one".
    static std::optional<std::vector<EXAppConfigModules>> modulesFor(const EXAppConfigModel& model,
                                                                     bool fourthHomeStyle);
    // The tab a module sits at, found in the module list in force.
    std::optional<std::size_t> indexOfModule(EXAppConfigModules module) const;

    std::vector<std::string> mainKlineScales(bool isSwap) const;
    std::vector<std::string> moreKlineScales() const;
    std::optional<std::string> klineIntervalTitle(const std::string& key) const;
    // The tab titles the configuration gives for the phone language; empty
    // titles when it gives none.
    AppPersonalTitleItem personalTitleItem() const;
    bool isKycLimitOpen(const std::string& kind) const;
    // The accounts a transfer offers: coin, then margin, OTC and contract as switched on.
    std::vector<EXAccountType> transferAccountTypes() const;
    bool isGridTradeEnabled() const;
    std::string ncCaptchaUrl() const;
    std::string safeWithdrawHours() const;
    // The region to preselect: the one of the saved dialling code, else the
    // configured default; nothing only when no region is allowed.
    std::optional<RegionEntity> preferredRegion() const;
    // The first allowed region with this dialling code, else the first one;
    // without a code the configured default country, else the first one.
    std::optional<RegionEntity> defaultRegion(const std::optional<std::string>& dialingCode = std::nullopt) const;

private:
    void setModules(const EXAppConfigModel& model);
    void downloadIcons(const EXAppConfigModel& model) const;

    EXAppConfigModel cfgModel_;
};

}  // namespace Tradehall
