#include "tradehall/shell/startup/AppDelegate.hpp"

#include <optional>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/network/EXMarketService.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/network/EXTracking.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/shell/iplimit/EXGameJumpManager.hpp"
#include "tradehall/shell/iplimit/EXIPLimitPoll.hpp"
#include "tradehall/shell/language/LanguageTools.hpp"
#include "tradehall/shell/launch/EXAppLaunchConfig.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"
#include "tradehall/shell/screens/NavController.hpp"
#include "tradehall/shell/tools/BusinessTools.hpp"
#include "tradehall/shell/version/EXVersionCheck.hpp"

namespace Tradehall {

namespace {

constexpr const char* kWalletRedirect = "Wenmarr://";

bool infoSaysDark() {
    auto value = platform::Bundle::main()->object("appDarkTheme");
    return value && value->string() && *value->string() == "1";
}

}  // namespace

AppDelegate::Services AppDelegate::programServices() {
    Services services;
    services.connectMarketStream = [] { EXMarketService::shared()->connect(EXNetworkDoctor::shared()->wsKline); };
    services.startIPLimitPoller = [] {
        installLimitUserAlert();
        EXIPLimitManger::shared().start();
    };
    services.checkAppVersion = [](const std::string& kind) { checkAppVersion(kind); };
    services.handleGameJumpUrl = [](const std::string& url) { handleGameJumpUrl(url); };
    return services;
}

std::shared_ptr<AppDelegate> AppDelegate::create(std::shared_ptr<platform::UIWindow> window, Services services) {
    auto delegate = std::make_shared<AppDelegate>();
    delegate->window = std::move(window);
    delegate->services_ = std::move(services);
    return delegate;
}

void AppDelegate::installHooks() {
    auto& ui = NetworkUI::shared();
    ui.showFail = [](const std::string& msg) { Keelbase::makeToast(msg); };
    ui.showSuccess = [](const std::string& msg) { Keelbase::makeToast(msg); };
    ui.showLoadingOverlay = [] { Keelbase::makeLoading(); };
    ui.hideLoadingOverlay = [] { Keelbase::hideProgressHUD(); };
    ui.isNightTheme = [] { return Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night; };
    ui.localizedString = [](const std::string& key) { return LanguageTools::getString(key); };
    ui.presentLogin = [](const std::string& mode) { BusinessTools::presentLogin(mode); };

    auto& tools = BusinessTools::hooks();
    tools.showProgress = [] { Keelbase::makeLoading(); };
    tools.hideProgress = [] { Keelbase::hideProgressHUD(); };
    tools.showFail = [](const std::string& msg) { Keelbase::makeToast(msg); };
    tools.selectedTabIsAssets = []() -> std::optional<bool> {
        auto tabs = installedTabBar();
        if (!tabs) return std::nullopt;
        return tabs->indexOfTab<EXAssetsVc>() == tabs->selectedIndex();
    };
    tools.selectTab = [](int index) {
        if (auto tabs = installedTabBar(); tabs && index >= 0) tabs->selectIndex(static_cast<std::size_t>(index));
    };
    tools.popRootToRoot = [] {
        auto window = platform::UIApplication::shared().keyWindow();
        auto nav = window ? std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController())
                          : nullptr;
        if (nav) nav->popToRootViewControllerAnimated(false);
    };
    tools.resetRootViewController = [] {
        auto window = platform::UIApplication::shared().keyWindow();
        if (!window) return;
        // A fresh delegate object builds the root, as after the launch screen.
        window->setRootViewController(AppDelegate::create(nullptr)->makeRootNavigation());
    };
}

bool AppDelegate::didFinishLaunching() {
    step("screenFit");
    step("tableAppearance");
    step("textFieldSetup");
    step("analytics");
    EXTracking::shared();
    startAnalyticsSession();
    step("reachability");
    step("marketStream");
    if (services_.connectMarketStream) services_.connectMarketStream();
    step("marketReconnectOnNetwork");
    step("ipLimitPoller");
    if (services_.startIPLimitPoller) services_.startIPLimitPoller();
    step("contractOnNetwork");
    step("walletClient");
    step("keyboard");
    step("router");
    router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
    // The dark flag must be in place before the first colour is read, or a
    // dark-configured brand would start in the light theme.
    step("darkConfig");
    Keelbase::EXUIDatasource::shared().isDarkConfig =
        services_.isDarkThemeConfigured ? services_.isDarkThemeConfigured() : infoSaysDark();
    step("themeColors");
    if (window) window->setBackgroundColor(Keelbase::themeColor("bBg1"));
    step("observeTheme");
    Keelbase::SvgConfigManger::shared()->updateThemeColor();
    step("restoreUser");
    step("initUserLanguage");
    Keelbase::LanguageHandler::shareInstance().initUserLanguage();
    // The downloaded packs go only now that the language is chosen, and the
    // chosen one stays: removing them all earlier dropped a downloaded
    // language back to English at every restart.
    step("removeLanguagePacks");
    LanguageTools::prunePacksAtStart();
    step("launchScreen");
    auto launch = MLLaunchActivityViewController::create();
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    launch->completionClosure = [weak] {
        if (auto self = weak.lock()) self->onLaunchFinished();
    };
    if (window) {
        window->setRootViewController(launch);
        window->makeKeyAndVisible();
    }
    step("initUserLanguage");
    Keelbase::LanguageHandler::shareInstance().initUserLanguage();
    step("fillUiDatasource");
    EXAppLaunchConfig::fillUiDatasource();
    return true;
}

std::shared_ptr<NavController> AppDelegate::makeRootNavigation() {
    platform::log(platform::LogLevel::Debug, "initNavBarV=----->>>");
    auto nav = NavController::create(makeTabBarController());
    nav->setNavigationBarHidden(true);
    navController = nav;
    return nav;
}

void AppDelegate::onLaunchFinished() {
    steps.emplace_back("root");
    auto root = makeRootNavigation();
    if (!window) return;
    window->setBackgroundColor(Keelbase::themeColor("bBg1"));
    window->setRootViewController(root);
    window->makeKeyAndVisible();
}

void AppDelegate::applicationDidBecomeActive() {
    if (services_.checkAppVersion) services_.checkAppVersion("0");
}

void AppDelegate::applicationWillResignActive() {}

bool AppDelegate::openURL(const std::string& absoluteString) {
    if (absoluteString == kWalletRedirect) {
        if (services_.handleWalletUrl) services_.handleWalletUrl(absoluteString);
    } else if (services_.handleGameJumpUrl) {
        services_.handleGameJumpUrl(absoluteString);
    }
    return true;
}

}  // namespace Tradehall
