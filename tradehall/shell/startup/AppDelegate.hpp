#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/GT3Tool.hpp"
#include "tradehall/account/wallet/ExWalletApp.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAccountScreens.hpp"
#include "tradehall/base/core/services/EXFiatScreens.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/services/EXLeverTradeScreens.hpp"
#include "tradehall/base/core/services/EXMarginAccounts.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/core/services/EXMarketsScreens.hpp"
#include "tradehall/base/core/services/EXProfileScreens.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/services/EXRedPacketScreens.hpp"
#include "tradehall/base/core/services/EXTaskCenterScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"
#include "tradehall/markets/search/EXSearchContracts.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/trade/EXTradeHubScreens.hpp"

namespace platform {
class UIWindow;
}  // namespace platform

namespace Tradehall {

class EXMarketStreamBanner;
class NavController;

// Where the configured tab-bar icons are kept.
std::filesystem::path configIconFolder();

// What the application has handed the contract framework: its start flag,
// hosts, account and icon. One record for the run, as the framework's own
// shared objects are.
struct ContractHostState {
    bool lauchSuccess = false;
    std::string base_host;
    std::string ws;
    std::optional<std::string> activeAccount;  // the account's token; none when logged out
    std::string inviteUrl;
    std::string appIconName;  // empty when the bundle names no icon
    // Display precisions of coins, from the market store's latest reply.
    std::map<std::string, int> coinPrecision;

    static ContractHostState& shared();
    // Records the account (none at logout) and hands it to the framework's bridge.
    static void handOverAccount(const std::optional<std::string>& token, const std::string& inviteUrl);
    // Writes the recorded hosts and icon into the framework's private configuration.
    static void handOverHosts();
};

// The application delegate: runs the start-up in its documented order, shows
// the launch screen, then installs the root (a navigation controller with a
// hidden bar around the tab bar), reacts to activation and opened links and
// connects the contract framework once the network is up.
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    // What the start-up starts that lives outside the shell. Every member is
    // required: the program's wiring answers each, a test hands in a double.
    class Services {
    public:
        virtual ~Services() = default;
        virtual void startReachability() = 0;
        virtual void connectMarketStream() = 0;
        virtual void startIPLimitPoller() = 0;
        virtual void checkAppVersion(const std::string& kind) = 0;
        virtual void handleGameJumpUrl(const std::string& url) = 0;
        virtual void handleWalletUrl(const std::string& url) = 0;
        virtual bool isDarkThemeConfigured() = 0;
        // The contract framework's entry points.
        virtual void connectContractSocket(const std::string& url) = 0;
        virtual void disconnectContractSocket() = 0;
        // Stores the name and hosts, asks for the public information and runs
        // `finish` when that request ends, successful or not.
        virtual void startContractFramework(const std::string& appName, std::function<void()> finish) = 0;
        // Empties the framework's private data and channels.
        virtual void contractAlreadLogout() = 0;
    };

    static constexpr const char* kLogoutNotification = "Logout_notification_name";

    // The services as the program wires them: reachability from the system,
    // the stream to the selected market line, the IP-limit poll and the
    // version check against the selected API line.
    static std::shared_ptr<Services> programServices();
    // Whether the bundle's information names a dark brand ("appDarkTheme" "1").
    static bool infoSaysDark();

    // `services` is required: a delegate without them stops the program.
    static std::shared_ptr<AppDelegate> create(std::shared_ptr<platform::UIWindow> window,
                                               std::shared_ptr<Services> services);

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> navController;
    bool reStart = false;

    bool didFinishLaunching();
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    // Always answers true.
    bool openURL(const std::string& absoluteString);

    std::shared_ptr<NavController> makeRootNavigation();
    void onLaunchFinished();
    // The first-launch guide as the window's root, and the hand-over from it
    // to the main root, which records that the guide was seen.
    void goGuideViewController();
    void goHomeViewController();

    // Contract framework hook-up.
    void startContractSdkWhenOnline();
    void registerContractSdkObservers();
    void reloadContractSdkAfterLineChange();
    // Hands the framework the saved login token, when there is one.
    void swapSDKLoadPlatForm();
    void refreshLogout();

    // The program's answers to what the network layer and the kit ask, handed
    // in for as long as this lives.
    struct ShellSeams {
        std::unique_ptr<ScopedNetworkUI> networkUI;
        std::unique_ptr<Keelbase::ScopedTextSource> texts;
        std::unique_ptr<ScopedSheetUI> sheets;
        std::unique_ptr<ScopedBusinessToolsUI> tools;
        std::unique_ptr<ScopedAppConfigUI> config;
        std::unique_ptr<ScopedXUserDefaultUI> successMessages;
        std::unique_ptr<ScopedUserInfoHost> user;
        std::unique_ptr<ScopedAppMarketHost> markets;
        std::unique_ptr<ScopedMarketServiceHost> marketStream;
        std::unique_ptr<ScopedLoginFlowUI> loginFlow;
        std::unique_ptr<ScopedEXNetworkDoctorHost> lines;
        std::unique_ptr<ScopedLanguageToolsHost> languages;
        std::unique_ptr<ScopedScreenNavigator> navigator;
        std::unique_ptr<ScopedProfileHost> profile;
        std::unique_ptr<ScopedMarginScreens> margin;
        std::unique_ptr<ScopedMarginAccounts> marginAccounts;
        std::unique_ptr<ScopedLeverTradeScreens> leverTrade;
        std::unique_ptr<ScopedTradeHubScreens> tradeHub;
        std::unique_ptr<ScopedFiatScreens> fiat;
        std::unique_ptr<ScopedAssetScreens> assetScreens;
        std::unique_ptr<ScopedRedPacketScreens> redPacketScreens;
        std::unique_ptr<ScopedRedPacketFormScreens> redPacketForm;
        std::unique_ptr<ScopedSafetyItemScreens> safetyScreens;
        std::unique_ptr<ScopedIdentityScreens> identityScreens;
        std::unique_ptr<ScopedEXGameJumpPresenter> gameJump;
        std::unique_ptr<ScopedNavigationUI> commandUI;
        std::unique_ptr<ScopedHomeIndexHost> homeIndex;
        std::unique_ptr<ScopedTickerPrecision> tickerPrecision;
        std::unique_ptr<ScopedSearchContracts> searchContracts;
        std::unique_ptr<ScopedWalletApp> wallet;
        std::unique_ptr<ScopedCaptchaService> captcha;
        std::unique_ptr<ScopedAccountScreens> accountScreens;
        std::unique_ptr<ScopedProfileScreens> profileScreens;
        std::unique_ptr<ScopedTaskCenterScreens> taskCenter;
        std::unique_ptr<ScopedMarketsScreens> marketsScreens;
    };

    // Points every hook the libraries expose at the program's screens, texts,
    // stores and services; `delegate` receives the contract framework's
    // callbacks from the configuration store and the host holder. The network
    // layer's and the kit's seams stay handed in while the result lives. In a
    // debug build it stops the program when any seam is left without one.
    [[nodiscard]] static ShellSeams installHooks(const std::shared_ptr<AppDelegate>& delegate = nullptr);

private:
    void startListeningForNetwork();
    void observeThemeChanges();
    void startContractSdk();

    std::shared_ptr<Services> services_;
    // Shows the network banner while the market stream is down.
    std::shared_ptr<EXMarketStreamBanner> streamBanner_;
    platform::ObserverToken reachabilityToken_;
    platform::ObserverToken themeToken_;
    platform::ObserverToken loginToken_;
    platform::ObserverToken logoutToken_;
    platform::ObserverToken goHomeToken_;
    platform::ObserverToken pushLoginToken_;
    platform::ObserverToken webLogoutToken_;
    eventbus::Subscription networkConnected_;
};

}  // namespace Tradehall
