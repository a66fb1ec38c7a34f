#include "tradehall/base/core/config/EXAppConfigManager.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

namespace Tradehall {

namespace {

bool isOn(const std::string& flag) {
    return flag == "1";
}

bool fourthHomeStyle() {
    auto bundle = platform::Bundle::main();
    if (!bundle) return false;
    auto value = bundle->object("HomeViewStatus");
    return value && value->string() && *value->string() == "4";
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += items[i];
    }
    return out;
}

const std::vector<std::string>& builtInScales() {
    static const std::vector<std::string> scales{"1min", "5min", "15min", "30min", "60min",
                                                 "4h",   "1day", "1week", "1month"};
    return scales;
}

const std::vector<std::string>& mainScales() {
    static const std::vector<std::string> scales{"15min", "60min", "4h", "1day"};
    return scales;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A decimal integer with an optional sign; anything else counts as 0.
long long integerOrZero(const std::string& text) {
    std::string_view view = text;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (ec != std::errc{} || end != view.data() + view.size() || view.empty()) return 0;
    return value;
}

}  // namespace

std::shared_ptr<EXAppConfigManager> EXAppConfigManager::shared() {
    return platform::AppContext::current().getShared<EXAppConfigManager>(create);
}

namespace {

platform::SeamSlot<EXAppConfigUI>& appConfigUISlot() {
    return platform::SeamSlot<EXAppConfigUI>::current();
}

}  // namespace

EXAppConfigUI& EXAppConfigUI::shared() {
    return appConfigUISlot().get();
}

std::shared_ptr<EXAppConfigUI> EXAppConfigUI::current() {
    return appConfigUISlot().held();
}

std::shared_ptr<EXAppConfigUI> EXAppConfigUI::install(std::shared_ptr<EXAppConfigUI> ui) {
    return appConfigUISlot().install(std::move(ui));
}

std::shared_ptr<EXAppConfigManager> EXAppConfigManager::create() {
    auto store = std::make_shared<EXAppConfigManager>();
    if (auto cached = EXAppCache::shared().record<EXAppConfigModel>(kCacheKey)) {
        store->setModules(*cached);
        store->cfgModel_ = *cached;
        EXAppConfigUI::shared().updateCfgModel(store->cfgModel_);
    }
    return store;
}

std::optional<std::vector<EXAppConfigModules>> EXAppConfigManager::modulesFor(const EXAppConfigModel& model,
                                                                              bool fourth) {
    using M = EXAppConfigModules;
    const bool otc = isOn(model.otcOpen);
    const bool contract = isOn(model.contractOpen);
    if (fourth) {
        if (otc) return std::vector<M>{M::home, M::fiat, M::contract, M::assets};
        return std::vector<M>{M::home, M::contract, M::assets};
    }
    if (contract) return std::vector<M>{M::home, M::market, M::transaction, M::contract, M::assets};
    if (otc) return std::vector<M>{M::home, M::market, M::transaction, M::assets};
    return std::nullopt;
}

void EXAppConfigManager::setModules(const EXAppConfigModel& model) {
    if (auto modules = modulesFor(model, fourthHomeStyle())) appModules = std::move(*modules);
}

std::optional<std::size_t> EXAppConfigManager::indexOfModule(EXAppConfigModules module) const {
    auto it = std::find(appModules.begin(), appModules.end(), module);
    if (it == appModules.end()) return std::nullopt;
    return static_cast<std::size_t>(it - appModules.begin());
}

void EXAppConfigManager::fetchAppConfig(bool changLanFlag) {
    PLATFORM_DCHECK_MAIN_THREAD();
    changLan = changLanFlag;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXAppConfigManager> weak = weak_from_this();
    disposeBag.insert(mapModel<EXAppConfigModel>(service->request(AppAPIEndPoint::publicInfo()))
                          .subscribe(
                              [weak, changLanFlag](const EXAppConfigModel& model) {
                                  if (auto self = weak.lock()) self->applyConfig(model, changLanFlag);
                              },
                              [](const rx::Error&) {}));
}

void EXAppConfigManager::applyConfig(const EXAppConfigModel& model, bool changLanFlag) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto& ui = EXAppConfigUI::shared();
    setModules(model);
    cfgModel_ = model;
    ui.updateCfgModel(cfgModel_);
    if (isOn(model.otcOpen)) ui.fetchOtcPublicInfo();
    if (!changLanFlag) {
        if (isOn(model.contractOpen) && !ui.contractLaunched()) {
            removeDefaultsWithPrefix(true);
            ui.registerContractSdkObservers();
        }
        if (isOn(model.online_service_config)) {
            platform::DispatchQueue::global().async([chat = EXAppConfigUI::current()] {
                if (chat->supportChatInitialized()) return;
                chat->startSupportChat();
            });
        }
    }
    auto& cache = EXAppCache::shared();
    if (auto previous = cache.record<EXAppConfigModel>(kCacheKey)) {
        if (joined(previous->app_personal_icon.allIcons()) != joined(model.app_personal_icon.allIcons())) {
            downloadIcons(model);
        }
    } else {
        setModules(model);
        downloadIcons(model);
    }
    cache.setString(kCacheKey, model.cacheJson());
    ui.setSwapPrivateConfig({cfgModel_.sharingPage, cfgModel_.coCouponSwitch.url, cfgModel_.coCouponSwitch.status,
                             cfgModel_.companyDomain});
    onPbV5Publish.onNext(true);
}

void EXAppConfigManager::downloadIcons(const EXAppConfigModel& model) const {
    EXAppConfigUI::shared().downloadIcons(model.app_personal_icon.allIcons(),
                                          model.app_personal_icon.allIconFileName());
}

std::vector<std::string> EXAppConfigManager::mainKlineScales(bool isSwap) const {
    if (isSwap) return mainScales();
    const auto& configured = cfgModel_.klineScale.empty() ? builtInScales() : cfgModel_.klineScale;
    std::vector<std::string> out;
    for (const auto& s : configured) {
        if (contains(mainScales(), s)) out.push_back(s);
    }
    return out;
}

std::vector<std::string> EXAppConfigManager::moreKlineScales() const {
    const auto& configured = cfgModel_.klineScale.empty() ? builtInScales() : cfgModel_.klineScale;
    const auto main = mainKlineScales(false);
    std::vector<std::string> out;
    for (const auto& s : configured) {
        if (!contains(main, s)) out.push_back(s);
    }
    return out;
}

std::optional<std::string> EXAppConfigManager::klineIntervalTitle(const std::string& key) const {
    static const std::vector<std::string> keys{"Line",  "1min", "5min", "15min", "30min",
                                               "60min", "4h",   "1day", "1week", "1month"};
    if (!contains(keys, key)) return std::nullopt;
    const std::string textKey = "kline_" + key;
    return Keelbase::localized(textKey);
}

AppPersonalTitleItem EXAppConfigManager::personalTitleItem() const {
    const auto* entry = cfgModel_.app_personal_title.find(Keelbase::LanguageHandler::priviatePhoneLanguage());
    const auto* titles = entry ? entry->object() : nullptr;
    return titles ? AppPersonalTitleItem::fromDictionary(*titles) : AppPersonalTitleItem{};
}

std::vector<EXAccountType> EXAppConfigManager::transferAccountTypes() const {
    std::vector<EXAccountType> types{EXAccountType::coin};
    if (isOn(cfgModel_.lever_open)) types.push_back(EXAccountType::leverage);
    if (isOn(cfgModel_.otcOpen)) types.push_back(EXAccountType::otc);
    if (isOn(cfgModel_.contractOpen)) types.push_back(EXAccountType::contract);
    return types;
}

bool EXAppConfigManager::isKycLimitOpen(const std::string& kind) const {
    const auto& k = cfgModel_.kycLimitConfig;
    if (kind == "1") return isOn(k.deposite_kyc_open);
    if (kind == "2") return isOn(k.withdraw_kyc_open);
    if (kind == "3") return isOn(k.exchange_trade_kyc_open);
    if (kind == "4") return isOn(k.lever_trade_kyc_open);
    if (kind == "5") return isOn(k.contract_transfer_kyc_open);
    return false;
}

bool EXAppConfigManager::isGridTradeEnabled() const {
    return isOn(cfgModel_.grid_trade_switch) && EXAppConfigUI::shared().hasQuantMarkets();
}

std::string EXAppConfigManager::ncCaptchaUrl() const {
    // The key is encoded so that a stray "&" or "#" cannot add to the query.
    return cfgModel_.nc_url + "?appkey=" + platform::percentEncode(cfgModel_.nc_appkey);
}

std::string EXAppConfigManager::safeWithdrawHours() const {
    const auto& w = cfgModel_.update_safe_withdraw;
    // Only a whole number is shown as hours; anything else is the default,
    // not a text that happens to read as 0.
    std::string_view digits = w.hour;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const bool whole = !digits.empty() &&
                       std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (isOn(w.is_open) && whole) {
        const long long hours = integerOrZero(w.hour);
        if (hours >= 0 && hours <= 100) return w.hour;
    }
    return "48";
}

std::optional<RegionEntity> EXAppConfigManager::preferredRegion() const {
    auto saved = XUserDefault::string("countryNumber");
    if (saved && !saved->empty()) return defaultRegion(*saved);
    return defaultRegion();
}

std::optional<RegionEntity> EXAppConfigManager::defaultRegion(const std::optional<std::string>& dialingCode) const {
    const auto candidates = CountryList::allowedRegions(cfgModel_.limitCountryList);
    if (candidates.empty()) return std::nullopt;
    auto first = [&](auto matches) -> std::optional<RegionEntity> {
        auto it = std::find_if(candidates.begin(), candidates.end(), matches);
        if (it == candidates.end()) return std::nullopt;
        return *it;
    };
    if (dialingCode) {
        return first([&](const RegionEntity& r) { return r.dialingCode == *dialingCode; }).value_or(candidates.front());
    }
    const auto& realCode = cfgModel_.default_country_code_real;
    if (!realCode.empty()) {
        if (auto found = first([&](const RegionEntity& r) { return r.numberCode == realCode; })) return found;
    }
    const auto& code = cfgModel_.default_country_code;
    if (!code.empty()) {
        if (auto found = first([&](const RegionEntity& r) { return r.dialingCode == code; })) return found;
    }
    return candidates.front();
}

}  // namespace Tradehall
