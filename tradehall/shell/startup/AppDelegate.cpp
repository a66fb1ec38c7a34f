#include "tradehall/shell/startup/AppDelegate.hpp"

#include <cctype>
#include <filesystem>
#include <optional>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/Seam.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/account/login/EXAccountFeatureScreens.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/assets/EXAssetFeatureScreens.hpp"
#include "tradehall/assets/EXRedPacketAssetScreens.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/config/EXAppConfigVM.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/base/kit/views/alerts/MoneyPrompts.hpp"
#include "tradehall/base/kit/web/EXZenDeskManger.hpp"
#include "tradehall/base/kit/web/WebCacheCleaner.hpp"
#include "tradehall/fiat/EXFiatFeatureScreens.hpp"
#include "tradehall/margin/EXLeverAccounts.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/margin/EXMarginTradeScreens.hpp"
#include "tradehall/markets/EXMarketsFeatureScreens.hpp"
#include "tradehall/markets/search/EXSwapSearchContracts.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"
#include "tradehall/assets/deposits/EXWithdrawVerifyVm.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"
#include "tradehall/otc/EXOTCCreateOrderVm.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"
#include "tradehall/profile/EXProfileFeatureScreens.hpp"
#include "tradehall/redpacket/EXRedPacketFeatureScreens.hpp"
#include "tradehall/rewards/EXTaskCenterFeatureScreens.hpp"
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/guide/DMGuideViewController.hpp"
#include "tradehall/shell/iplimit/EXIPLimitPoll.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/placeholders/login.hpp"
#include "tradehall/shell/push/EXGeTuiHandler.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"
#include "tradehall/shell/startup/EXMarketStreamBanner.hpp"
#include "tradehall/shell/startup/ShellIdentityScreens.hpp"
#include "tradehall/shell/startup/ShellNetworkUI.hpp"
#include "tradehall/shell/startup/ShellScreenNavigator.hpp"
#include "tradehall/shell/startup/ShellSecurityScreens.hpp"
#include "tradehall/shell/startup/ShellSwapPlatformHost.hpp"
#include "tradehall/shell/startup/ShellTradeHubScreens.hpp"
#include "tradehall/shell/version/EXVersionCheck.hpp"

namespace Tradehall {

namespace {

constexpr const char* kWalletRedirect = "Wenmarr://";

// Localised texts from the language store: the downloaded pack, then the
// built-in tables.
class LanguageToolsTexts final : public Keelbase::TextSource {
public:
    std::string localizedString(const std::string& key) override { return LanguageTools::getString(key); }
};

// The sheets read the language store's texts and language; the kit presents them.
class ShellSheetUI final : public KitSheetUI {
public:
    std::string localized(const std::string& key) override { return LanguageTools::getString(key); }
    std::string language() override { return LanguageTools::getPhoneLanguage(true); }
};

bool contractSwitchOn() {
    return EXAppConfigManager::shared()->cfgModel().contractOpen == "1";
}

// The last entry of the primary icon's file list; empty when any level is missing.
std::string appIconName() {
    auto bundle = platform::Bundle::main();
    auto icons = bundle ? bundle->object("CFBundleIcons") : std::nullopt;
    const auto* primary = icons ? icons->find("CFBundlePrimaryIcon") : nullptr;
    const auto* files = primary ? primary->find("CFBundleIconFiles") : nullptr;
    const auto* list = files ? files->array() : nullptr;
    if (!list || list->empty() || !list->back().string()) return {};
    return *list->back().string();
}

// The configuration as the current language sees it; the language store
// reads the offered packs from it.
struct ShellConfigVM {
    std::shared_ptr<EXAppConfigVM> vm = std::make_shared<EXAppConfigVM>();
};

std::shared_ptr<EXAppConfigVM>& configVM() {
    return platform::AppContext::current().get<ShellConfigVM>().vm;
}

// The screen everything else sits under: the window root's innermost
// presented screen. Presenting from it never collides with a screen already
// up, which would refuse the presentation and leave the prompt stuck.
std::shared_ptr<platform::UIViewController> innermostPresenter() {
    auto window = platform::UIApplication::shared().keyWindow();
    auto top = window ? window->rootViewController() : nullptr;
    while (top) {
        auto next = top->presentedViewController();
        if (!next || next->isBeingDismissed()) break;
        top = next;
    }
    return top;
}

std::shared_ptr<platform::UIViewController> makeLoginScreen(EXLoginForm form) {
    switch (form) {
        case EXLoginForm::reLogin:
            return EXReLoginVC::create();
        case EXLoginForm::gestureUnlock:
            return GestureValidationVC::create(GestureValidationType::login);
        case EXLoginForm::login:
            break;
    }
    return EXLoginAndRegisterVC::create();
}

// True when the screen shown is already a login prompt (several expired
// replies ask for one each; the person needs one).
bool showsLoginPrompt(const std::shared_ptr<platform::UIViewController>& top) {
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(top);
    if (!nav || nav->viewControllers().empty()) return false;
    const auto& root = nav->viewControllers().front();
    return std::dynamic_pointer_cast<EXLoginAndRegisterVC>(root) || std::dynamic_pointer_cast<EXReLoginVC>(root) ||
           std::dynamic_pointer_cast<GestureValidationVC>(root);
}

void presentLoginForm(EXLoginForm form, std::function<void()> presented) {
    auto presenter = innermostPresenter();
    if (!presenter || showsLoginPrompt(presenter)) {
        // Nothing to present over: the prompt must not stay marked as under way.
        presented();
        return;
    }
    if (presenter->presentedViewController()) {
        // A screen over it is still closing and would refuse the prompt (and a
        // refused prompt never comes up): ask again once that one has gone.
        platform::DispatchQueue::main().asyncAfter(
            platform::UIViewController::kTransitionDuration,
            [form, presented = std::move(presented)]() mutable { presentLoginForm(form, std::move(presented)); });
        return;
    }
    auto nav = NavController::create(makeLoginScreen(form));
    nav->setNavigationBarHidden(true);
    nav->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    presenter->presentViewController(nav, true, std::move(presented));
}

// A base name of its own: no folder part, not "." or "..".
// The tools' login prompt, progress, toasts and tab moves on the shell's screens.
class ShellBusinessToolsUI final : public BusinessToolsUI {
public:
    void showProgress() override { Keelbase::makeLoading(); }
    void hideProgress() override { Keelbase::hideProgressHUD(); }
    void showFail(const std::string& msg) override { Keelbase::makeToast(msg); }
    void presentLoginForm(EXLoginForm form, std::function<void()> presented) override {
        Tradehall::presentLoginForm(form, std::move(presented));
    }
    std::string biometryType() override {
        platform::LAContext context;
        platform::LAError error = platform::LAError::None;
        context.canEvaluatePolicy(&error);
        // A device whose biometrics cannot be used offers no method.
        if (error == platform::LAError::BiometryNotAvailable) return "0";
        switch (context.biometryType()) {
            case platform::LABiometryType::TouchID:
                return "1";
            case platform::LABiometryType::FaceID:
                return "2";
            case platform::LABiometryType::None:
            case platform::LABiometryType::Other:
                break;
        }
        return "0";
    }
    void dismissInnermostPresented() override {
        auto window = platform::UIApplication::shared().keyWindow();
        auto root = window ? window->rootViewController() : nullptr;
        auto top = root ? topVisibleViewController(root) : nullptr;
        if (!top) return;
        while (auto next = top->presentedViewController()) top = next;
        // Only a screen someone presented can go; the root stays.
        if (top->presentingViewController()) top->dismissViewControllerAnimated(true);
    }
    std::optional<bool> selectedTabIsAssets() override {
        auto tabs = installedTabBar();
        if (!tabs) return std::nullopt;
        return tabs->indexOfTab<EXAssetsVc>() == tabs->selectedIndex();
    }
    void selectTab(int index) override {
        if (auto tabs = installedTabBar(); tabs && index >= 0) tabs->selectIndex(static_cast<std::size_t>(index));
    }
    void popRootToRoot() override {
        auto window = platform::UIApplication::shared().keyWindow();
        auto nav = window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController())
                          : nullptr;
        if (nav) nav->popToRootViewControllerAnimated(true);
    }
    void resetRootViewController() override {
        auto window = platform::UIApplication::shared().keyWindow();
        if (!window) return;
        // A fresh delegate object builds the root, as after the launch screen.
        auto root = AppDelegate::create(nullptr, AppDelegate::programServices())->makeRootNavigation();
        window->makeKeyAndVisible();
        window->setRootViewController(root);
    }
};

// What the personal centre and settings ask of the shell.
class ShellProfileHost final : public EXProfileHost {
public:
    void fillUiDatasource() override { EXAppLaunchConfig::fillUiDatasource(); }
    void requestVersionInfo(std::function<void(bool)> completion) override {
        Tradehall::requestVersionInfo(std::move(completion));
    }
    void isNotificationAuthorized(std::function<void(bool)> completion) override {
        EXGeTuiHandler::shared()->isNotificationAuthorized(std::move(completion));
    }
    std::shared_ptr<platform::UIViewController> makeSecurityCenter() override { return EXSecurityCenterVC::create(); }
    std::shared_ptr<platform::UIViewController> makeAgentHome() override { return EXContractAgentHomeVc::create(); }
    std::shared_ptr<platform::UIViewController> makeBlockedUsers() override { return EXShieldingVC::create(); }
};

// The language packs the applied configuration lists, fetched by the download service.
class ShellLanguageToolsHost final : public DownloadingLanguageToolsHost {
public:
    std::shared_ptr<const EXAppConfigVM> appConfig() override { return configVM(); }
};

// The configuration store's view model, contract hand-over, icon downloads
// and market question, answered by the shell.
class ShellAppConfigUI final : public EXAppConfigUI {
public:
    explicit ShellAppConfigUI(std::weak_ptr<AppDelegate> delegate) : delegate_(std::move(delegate)) {}
    void updateCfgModel(const EXAppConfigModel& model) override { configVM()->updateCfgModel(model); }
    void fetchOtcPublicInfo() override { OTCPulbicManager::shared()->fetchPublicInfo(); }
    bool contractLaunched() override { return ContractHostState::shared().lauchSuccess; }
    void registerContractSdkObservers() override {
        if (auto delegate = delegate_.lock()) delegate->registerContractSdkObservers();
    }
    void downloadIcons(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames) override;
    bool hasQuantMarkets() override { return !EXAppMarketManager::shared()->marketVm->quantMarket.empty(); }
    bool supportChatInitialized() override { return EXZenDeskManger::shared()->inited; }
    void startSupportChat() override { EXZenDeskManger::startSupportChat(); }
    // The contract framework's share page, coupon entry and company domain follow every applied configuration.
    void setSwapPrivateConfig(const EXSwapSharedSettings& settings) override {
        auto& config = Swap::EXSwapPrivateConfig::shared();
        config.sharePage = settings.sharePage;
        config.coCouponSwitchUrl = settings.coCouponSwitchUrl;
        config.coCouponSwitchUrlStatus = settings.coCouponSwitchUrlStatus;
        config.companyDomain = settings.companyDomain;
    }

private:
    std::weak_ptr<AppDelegate> delegate_;
};

// The favourites' success messages as the alert layer's drop message.
class ShellXUserDefaultUI final : public XUserDefaultUI {
public:
    void showSuccess(const std::string& textKey) override {
        Keelbase::KeelbaseAlert::showSuccess(LanguageTools::getString(textKey));
    }
};

// The current user's token handed to the contract framework's account.
class ShellUserInfoHost final : public UserInfoHost {
public:
    // The login merges the device's and the server's favourites.
    void fetchFavorites() override { UserSymbolsVM::userSymbolsVm()->fetchFavorites(); }
    void setContractAccount(const std::optional<std::string>& token, const std::string& inviteUrl) override {
        ContractHostState::handOverAccount(token, inviteUrl);
    }
};

// The market store's precisions to the contract framework and its omni switch from the configuration.
class ShellAppMarketHost final : public EXAppMarketHost {
public:
    void setCoinPrecisionMap(const std::map<std::string, int>& precisions) override {
        ContractHostState::shared().coinPrecision = precisions;
    }
    std::string usdtOpenOmni() override { return EXAppConfigManager::shared()->cfgModel().usdt_open_omni; }
};

// The selected line, analytics, link reporting and the link alarm.
class ShellMarketHost final : public EXMarketServiceHost {
public:
    std::string marketHost() override { return EXNetworkDoctor::shared()->wsKline; }
    void track(const std::string& event, const std::map<std::string, std::string>& params) override {
        NetworkUI::shared().track(event, params);
    }
    void reportInterfaceData(const std::string&, const std::string&, const std::string& duration,
                             const std::string& errorType) override {
        EXInterfaceData data(EXInterfaceData::Page::wsService, EXInterfaceData::Action::ws_open);
        data.duration = duration;
        data.errorType = errorType;
        EXTracking::shared().report(data);
    }
    void raiseWsAlarm() override { EXWsAlarm::shared().startWatching(); }
};

// Line changes move the market stream and the contract framework; the
// company comes from the applied configuration.
class ShellNetworkDoctorHost final : public EXNetworkDoctorHost {
public:
    explicit ShellNetworkDoctorHost(std::weak_ptr<AppDelegate> delegate) : delegate_(std::move(delegate)) {}
    // The home page hears an API line change through the doctor's own listener.
    void onListenerHostStatus(bool, const std::string&) override {}
    void onWsLineChanged() override { EXMarketService::shared()->reconnectToMarketHost(); }
    void reloadContractSdkAfterLineChange() override {
        if (auto delegate = delegate_.lock()) delegate->reloadContractSdkAfterLineChange();
    }
    std::string configuredCompanyId() override { return EXAppConfigManager::shared()->cfgModel().companyId; }

private:
    std::weak_ptr<AppDelegate> delegate_;
};

// A contract row's price at its contract's precision, as the contract framework keeps it.
class ContractTickerPrecision final : public EXHomeTickerPrecision {
public:
    std::string toPricePrecision(const std::string& price, std::int64_t contractId) override {
        return Swap::toPricePrecision(price, contractId);
    }
};

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

// The configured tab-bar icons, one request each, kept in the caches
// folder. A name from the server becomes a file name only when it is a plain
// base name, so no reply is written outside that folder.
// The icon downloads of the run; they end with it.
struct ConfigIconDownloads {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
};

void downloadConfigIcons(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames) {
    auto& client = platform::AppContext::current().get<ConfigIconDownloads>().client;
    const auto folder = configIconFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (std::size_t i = 0; i < urls.size() && i < fileNames.size(); ++i) {
        const auto url = platform::URL::parse(urls[i]);
        std::string scheme = url ? url->scheme() : std::string();
        for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "https" && scheme != "http") continue;
        if (!isPlainFileName(fileNames[i])) continue;
        auto request = platform::HTTPRequest::get(urls[i]);
        request.destination = folder / fileNames[i];
        // Failures are not reported.
        client->send(std::move(request), [](const platform::HTTPResult&) {});
    }
}

void ShellAppConfigUI::downloadIcons(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames) {
    downloadConfigIcons(urls, fileNames);
}

}  // namespace

std::filesystem::path configIconFolder() {
    return platform::Folders::cachesDirectory() / "configManager";
}

ContractHostState& ContractHostState::shared() {
    return platform::AppContext::current().get<ContractHostState>();
}

void ContractHostState::handOverAccount(const std::optional<std::string>& token, const std::string& invite) {
    auto& state = shared();
    state.activeAccount = token;
    if (token) state.inviteUrl = invite;
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    if (token) {
        sdk.activeAccount = Swap::EXSwapAccount{*token};
        sdk.inviteUrl = invite;
    } else {
        sdk.activeAccount.reset();
        // Every logout passes here: the next user must not see these balances
        // nor this user's identity allowance.
        EXAccountBalanceManager::shared()->clearUserData();
        UserAuthInfo::shared().kycRight.reset();
    }
}

void ContractHostState::handOverHosts() {
    const auto& state = shared();
    auto& config = Swap::EXSwapPrivateConfig::shared();
    config.base_host = state.base_host;
    config.ws = state.ws;
    config.appIcon = state.appIconName;
}

namespace {

// The program's own services, each one what the start-up asks of it.
class ProgramServices final : public AppDelegate::Services {
public:
    void startReachability() override { platform::Reachability::shared().startNotifier(); }
    void connectMarketStream() override {
        // Connects and listens for the network's return to reconnect.
        EXMarketService::shared()->connectToMarketHost();
    }
    void startIPLimitPoller() override { EXIPLimitManger::shared().start(); }
    void checkAppVersion(const std::string& kind) override { Tradehall::checkAppVersion(kind); }
    void handleGameJumpUrl(const std::string& url) override { Tradehall::handleGameJumpUrl(url); }
    void handleWalletUrl(const std::string& url) override { ExWalletManager::shared().handleDeepLink(url); }
    bool isDarkThemeConfigured() override { return AppDelegate::infoSaysDark(); }
    void connectContractSocket(const std::string& url) override {
        Swap::EXSwapSocketManager::shared()->connectServer(url);
    }
    void disconnectContractSocket() override { Swap::EXSwapSocketManager::shared()->disconnect(); }
    void startContractFramework(const std::string& appName, std::function<void()> finish) override {
        // A failed start is reported too; the framework asks again when the network returns.
        Swap::RERorezezuVAZ::ex_start(appName, Swap::EXSwapPrivateConfig::shared(),
                                      [finish = std::move(finish)](const auto&, const auto&) {
                                          if (finish) finish();
                                      });
    }
    void contractAlreadLogout() override { Swap::RERorezezuVAZ::alreadLogout(); }
};

}  // namespace

std::shared_ptr<AppDelegate::Services> AppDelegate::programServices() {
    return std::make_shared<ProgramServices>();
}

bool AppDelegate::infoSaysDark() {
    auto bundle = platform::Bundle::main();
    auto value = bundle ? bundle->object("appDarkTheme") : std::nullopt;
    return value && value->string() && *value->string() == "1";
}

std::shared_ptr<AppDelegate> AppDelegate::create(std::shared_ptr<platform::UIWindow> window,
                                                 std::shared_ptr<Services> services) {
    if (!services) platform::missingSeam(typeid(Services));
    auto delegate = std::make_shared<AppDelegate>();
    delegate->window = std::move(window);
    delegate->services_ = std::move(services);
    // The guide's buttons ask for the main root by notification.
    std::weak_ptr<AppDelegate> weak = delegate;
    delegate->goHomeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::goHomeViewController, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->goHomeViewController();
        });
    return delegate;
}

AppDelegate::ShellSeams AppDelegate::installHooks(const std::shared_ptr<AppDelegate>& delegate) {
    std::weak_ptr<AppDelegate> weak = delegate;

    ShellSeams seams;
    seams.networkUI = std::make_unique<ScopedNetworkUI>(std::make_shared<ShellNetworkUI>([weak] {
        if (auto self = weak.lock()) self->services_->contractAlreadLogout();
    }));
    seams.texts = std::make_unique<Keelbase::ScopedTextSource>(std::make_shared<LanguageToolsTexts>());
    seams.sheets = std::make_unique<ScopedSheetUI>(std::make_shared<ShellSheetUI>());

    seams.successMessages = std::make_unique<ScopedXUserDefaultUI>(std::make_shared<ShellXUserDefaultUI>());
    seams.user = std::make_unique<ScopedUserInfoHost>(std::make_shared<ShellUserInfoHost>());

    seams.languages = std::make_unique<ScopedLanguageToolsHost>(std::make_shared<ShellLanguageToolsHost>());
    seams.config = std::make_unique<ScopedAppConfigUI>(std::make_shared<ShellAppConfigUI>(weak));
    seams.markets = std::make_unique<ScopedAppMarketHost>(std::make_shared<ShellAppMarketHost>());

    seams.marketStream = std::make_unique<ScopedMarketServiceHost>(std::make_shared<ShellMarketHost>());

    seams.lines = std::make_unique<ScopedEXNetworkDoctorHost>(std::make_shared<ShellNetworkDoctorHost>(weak));

    seams.tools = std::make_unique<ScopedBusinessToolsUI>(std::make_shared<ShellBusinessToolsUI>());
    seams.loginFlow = std::make_unique<ScopedLoginFlowUI>(std::make_shared<ShellLoginFlowUI>());
    seams.safetyScreens = std::make_unique<ScopedSafetyItemScreens>(std::make_shared<ShellSafetyItemScreens>());
    seams.identityScreens = std::make_unique<ScopedIdentityScreens>(std::make_shared<ShellIdentityScreens>());
    seams.gameJump = std::make_unique<ScopedEXGameJumpPresenter>(std::make_shared<ShellGameJumpPresenter>());
    seams.navigator = std::make_unique<ScopedScreenNavigator>(std::make_shared<ShellScreenNavigator>());
    seams.profile = std::make_unique<ScopedProfileHost>(std::make_shared<ShellProfileHost>());
    seams.margin = std::make_unique<ScopedMarginScreens>(std::make_shared<EXLeverScreens>());
    seams.marginAccounts = std::make_unique<ScopedMarginAccounts>(EXLeverAccounts::create());
    seams.leverTrade = std::make_unique<ScopedLeverTradeScreens>(std::make_shared<EXMarginTradeScreens>());
    seams.tradeHub = std::make_unique<ScopedTradeHubScreens>(std::make_shared<ShellTradeHubScreens>());
    seams.fiat = std::make_unique<ScopedFiatScreens>(std::make_shared<EXFiatFeatureScreens>());
    seams.assetScreens = std::make_unique<ScopedAssetScreens>(std::make_shared<EXAssetFeatureScreens>());
    seams.redPacketScreens = std::make_unique<ScopedRedPacketScreens>(std::make_shared<EXRedPacketAssetScreens>());
    seams.redPacketForm = std::make_unique<ScopedRedPacketFormScreens>(std::make_shared<EXRedPacketFeatureScreens>());
    seams.commandUI = std::make_unique<ScopedNavigationUI>(std::make_shared<KitNavigationUI>());
    seams.homeIndex = std::make_unique<ScopedHomeIndexHost>(std::make_shared<BundleHomeIndexHost>());
    seams.tickerPrecision = std::make_unique<ScopedTickerPrecision>(std::make_shared<ContractTickerPrecision>());
    seams.searchContracts = std::make_unique<ScopedSearchContracts>(std::make_shared<EXSwapSearchContracts>());
    // No wallet app or captcha provider runs beside the program on this platform: the stand-ins answer.
    seams.wallet = std::make_unique<ScopedWalletApp>(std::make_shared<StandInWalletApp>());
    seams.captcha = std::make_unique<ScopedCaptchaService>(std::make_shared<StandInCaptchaService>());
    seams.accountScreens = std::make_unique<ScopedAccountScreens>(std::make_shared<EXAccountFeatureScreens>());
    seams.profileScreens = std::make_unique<ScopedProfileScreens>(std::make_shared<EXProfileFeatureScreens>());
    seams.taskCenter = std::make_unique<ScopedTaskCenterScreens>(std::make_shared<EXTaskCenterFeatureScreens>());
    seams.marketsScreens = std::make_unique<ScopedMarketsScreens>(std::make_shared<EXMarketsFeatureScreens>());
    platform::checkSeamsInstalled();
    return seams;
}

bool AppDelegate::didFinishLaunching() {
    // The screens are laid out on the 375 x 812 design size itself, so the
    // size-fitting service has nothing to scale.
    // The platform's tables start with no estimated heights and no section
    // header padding already.
    Keelbase::UITextFieldAwake::awake();
    EXTracking::shared();
    startAnalyticsSession();
    // Tapped notifications route from the first launch on; a login uploads
    // the push client id, and a logout takes the web pages' login cookies.
    EXGeTuiHandler::install();
    pushLoginToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        BusinessTools::kLoginSuccess, nullptr,
        [](const platform::Notification&) { EXGeTuiHandler::shared()->bindCid(); });
    webLogoutToken_ = WebCacheCleaner::clearLoginCookiesAtLogout();
    startListeningForNetwork();
    services_->startReachability();
    streamBanner_ = EXMarketStreamBanner::create();
    services_->connectMarketStream();
    // The stream's own connect subscribes to the network's return.
    services_->startIPLimitPoller();
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    networkConnected_ = eventbus::EventBus::shared().subscribe(AppEvent::onNetworkConnected, eventbus::Delivery::Main,
                                                               [weak](const std::any&) {
                                                                   if (auto self = weak.lock())
                                                                       self->startContractSdkWhenOnline();
                                                               });
    ExWalletManager::shared().configure(ExWalletManager::buildSettings());
    Keelbase::KeyboardToolbar::enableAutoToolbar() = true;
    router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
    // The dark flag must be in place before the first colour is read, or a
    // dark-configured brand would start in the light theme.
    Keelbase::EXUIDatasource::shared().isDarkConfig = services_->isDarkThemeConfigured();
    if (window) window->setBackgroundColor(Keelbase::themeColor("bBg1"));
    observeThemeChanges();
    // Before the stored login names its account: the holds kept for it are
    // said and refreshed, with no screen on them open.
    installMoneyPrompts();
    EXAccountBalanceManager::shared()->serveMoneyHolds();
    serveAdvertHolds();
    EXOTCCreateOrderVm::serveOrdersFoundAgain();
    EXWithdrawVerifyVm::serveChecksFoundAgain();
    UserInfoEntity::getTmpDict();
    Keelbase::LanguageHandler::shareInstance().initUserLanguage();
    // The downloaded packs go only now that the language is chosen, and the
    // chosen one stays: removing them all earlier dropped a downloaded
    // language back to English at every restart.
    LanguageTools::prunePacksAtStart();
    auto launch = MLLaunchActivityViewController::create();
    launch->completionClosure = [weak] {
        if (auto self = weak.lock()) self->onLaunchFinished();
    };
    if (window) {
        window->setRootViewController(launch);
        window->makeKeyAndVisible();
    }
    Keelbase::LanguageHandler::shareInstance().initUserLanguage();
    EXAppLaunchConfig::fillUiDatasource();
    return true;
}

void AppDelegate::startListeningForNetwork() {
    // Each change of the link becomes the application's network event.
    reachabilityToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::Reachability::kChangedNotification, nullptr, [](const platform::Notification& note) {
            const auto* status = note.info<platform::NetworkStatus>("status");
            const bool up = status ? *status != platform::NetworkStatus::NotReachable
                                   : platform::Reachability::shared().isReachable();
            eventbus::EventBus::shared().post(up ? AppEvent::onNetworkConnected : AppEvent::onNetworkLostConnection);
        });
}

void AppDelegate::observeThemeChanges() {
    Keelbase::SvgConfigManger::shared()->updateThemeColor();
    themeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        Keelbase::EXTheme::didUpdateNotification, nullptr,
        [](const platform::Notification&) { Keelbase::SvgConfigManger::shared()->updateThemeColor(); });
}

std::shared_ptr<NavController> AppDelegate::makeRootNavigation() {
    platform::log(platform::LogLevel::Debug, "initNavBarV=----->>>");
    auto nav = NavController::create(makeTabBarController());
    nav->setNavigationBarHidden(true);
    navController = nav;
    return nav;
}

void AppDelegate::onLaunchFinished() {
    auto root = makeRootNavigation();
    if (!window) return;
    window->setBackgroundColor(Keelbase::themeColor("bBg1"));
    window->setRootViewController(root);
    window->makeKeyAndVisible();
}

void AppDelegate::goGuideViewController() {
    if (!window) return;
    window->setRootViewController(DMGuideViewController::create());
    window->makeKeyAndVisible();
}

void AppDelegate::goHomeViewController() {
    platform::UserDefaults::standard().setBool("isGuideLoaded", true);
    auto root = makeRootNavigation();
    if (!window) return;
    window->setBackgroundColor(Keelbase::ThemeView::bg());
    window->setRootViewController(root);
    window->makeKeyAndVisible();
}

void AppDelegate::applicationDidBecomeActive() {
    services_->checkAppVersion("0");
    if (!contractSwitchOn()) return;
    if (reStart) {
        services_->connectContractSocket(EXNetworkDoctor::shared()->wsContractV2);
    }
    reStart = true;
}

void AppDelegate::applicationWillResignActive() {
    if (contractSwitchOn()) services_->disconnectContractSocket();
    // A connection kept idle would be closed by the server meanwhile.
    platform::HTTPClient::closeAllIdleConnections();
}

bool AppDelegate::openURL(const std::string& absoluteString) {
    if (absoluteString == kWalletRedirect) {
        services_->handleWalletUrl(absoluteString);
    } else {
        services_->handleGameJumpUrl(absoluteString);
    }
    return true;
}

void AppDelegate::startContractSdkWhenOnline() {
    if (ContractHostState::shared().lauchSuccess) return;
    if (!contractSwitchOn()) return;
    removeDefaultsWithPrefix(true);
    registerContractSdkObservers();
}

void AppDelegate::registerContractSdkObservers() {
    // Replacing the tokens keeps one observer of each however often this runs.
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    auto& center = platform::NotificationCenter::defaultCenter();
    loginToken_ = center.addObserver(BusinessTools::kLoginSuccess, nullptr, [weak](const platform::Notification&) {
        if (auto self = weak.lock()) self->swapSDKLoadPlatForm();
    });
    logoutToken_ = center.addObserver(kLogoutNotification, nullptr, [weak](const platform::Notification&) {
        if (auto self = weak.lock()) self->refreshLogout();
    });
    startContractSdk();
}

void AppDelegate::startContractSdk() {
    auto doctor = EXNetworkDoctor::shared();
    auto& state = ContractHostState::shared();
    state.base_host = doctor->contractApiV2;
    state.ws = doctor->wsContractV2;
    state.appIconName = appIconName();
    ContractHostState::handOverHosts();
    // What the framework asks of the program, every callback of it.
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    sdk.appName = Keelbase::KeelbaseStanders::getAppName();
    ShellSwapPlatformHost::install();
    services_->connectContractSocket(state.ws);
    // The framework may hold the report for ever (a start that never
    // answers): it must not keep this delegate, and its observers, alive
    // past the run that made it.
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    auto finish = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->swapSDKLoadPlatForm();

        ContractHostState::shared().lauchSuccess = true;
        Swap::EXSwapPlatformSDK::shared().lauchSuccess = true;
    };
    services_->startContractFramework(Keelbase::KeelbaseStanders::getAppName(), finish);
}

void AppDelegate::swapSDKLoadPlatForm() {
    auto token = savedLoginToken();
    if (!token) return;
    ContractHostState::handOverAccount(*token, UserInfoEntity::sharedInstance()->inviteUrl);
}

void AppDelegate::refreshLogout() {
    services_->contractAlreadLogout();
    ContractHostState::handOverAccount(std::nullopt, {});
}

void AppDelegate::reloadContractSdkAfterLineChange() {
    if (!contractSwitchOn()) return;
    services_->disconnectContractSocket();
    auto& state = ContractHostState::shared();
    state.ws = EXNetworkDoctor::shared()->wsContractV2;
    ContractHostState::handOverHosts();
    services_->connectContractSocket(state.ws);
    registerContractSdkObservers();
}

}  // namespace Tradehall
