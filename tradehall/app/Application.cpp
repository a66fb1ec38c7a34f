#include "tradehall/app/Application.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/net/Networking.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tradehall/app/HeadlessPictures.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#ifdef TRADEHALL_DEBUG
#include "tradehall/shell/devhub/VrDebugManager.hpp"
#endif

namespace Tradehall {
namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Points the host holder at the exchange given on the command line, so the
// start-up's streams and requests go to it (the local simulator in the run
// command).
void useServer(const std::string& server) {
    if (server.empty()) return;
    auto doctor = EXNetworkDoctor::shared();
    // Request paths are appended to the host as they are.
    const std::string base = server.ends_with('/') ? server : server + "/";
    doctor->appApihost = base;
    doctor->contractApiV2 = base;
    doctor->otcApi = base;
    doctor->redpackApi = base;
    std::string ws = server;
    if (ws.rfind("https://", 0) == 0)
        ws = "wss://" + ws.substr(8);
    else if (ws.rfind("http://", 0) == 0)
        ws = "ws://" + ws.substr(7);
    doctor->wsKline = ws + "/kline-api/ws";
    doctor->wsContractV2 = ws + "/contract-ws";
    doctor->wsTalk = ws + "/otc-chat/chatServer/";
}

// Background work still running at exit may touch what is about to stop.
constexpr double kBackgroundDrainSeconds = 5.0;

}  // namespace

Application::Application(AppOptions options) : context_(std::in_place), options_(std::move(options)) {}

Application::~Application() {
    stop();
}

void Application::own(std::function<void()> stop) {
    stops_.push_back(std::move(stop));
}

namespace {

// The program's services, each stop of what they start owned by the run.
class RunOwnedServices final : public AppDelegate::Services {
public:
    RunOwnedServices(std::shared_ptr<AppDelegate::Services> inner, std::function<void(std::function<void()>)> own)
        : inner_(std::move(inner)), own_(std::move(own)) {}

    void startReachability() override {
        inner_->startReachability();
        own_([] { platform::Reachability::shared().stopNotifier(); });
    }
    void connectMarketStream() override {
        inner_->connectMarketStream();
        own_([market = EXMarketService::shared()] { market->close(); });
    }
    void startIPLimitPoller() override {
        inner_->startIPLimitPoller();
        own_([] { EXIPLimitManger::shared().stop(); });
    }
    void connectContractSocket(const std::string& url) override {
        inner_->connectContractSocket(url);
        if (contractStreamOwned_) return;
        contractStreamOwned_ = true;
        own_([stream = Swap::EXSwapSocketManager::shared()] { stream->close(); });
    }
    void checkAppVersion(const std::string& kind) override { inner_->checkAppVersion(kind); }
    void handleGameJumpUrl(const std::string& url) override { inner_->handleGameJumpUrl(url); }
    void handleWalletUrl(const std::string& url) override { inner_->handleWalletUrl(url); }
    bool isDarkThemeConfigured() override { return inner_->isDarkThemeConfigured(); }
    void disconnectContractSocket() override { inner_->disconnectContractSocket(); }
    void startContractFramework(const std::string& appName, std::function<void()> finish) override {
        inner_->startContractFramework(appName, std::move(finish));
    }
    void contractAlreadLogout() override { inner_->contractAlreadLogout(); }

private:
    std::shared_ptr<AppDelegate::Services> inner_;
    std::function<void(std::function<void()>)> own_;
    bool contractStreamOwned_ = false;
};

}  // namespace

std::shared_ptr<AppDelegate::Services> Application::services() {
    return std::make_shared<RunOwnedServices>(AppDelegate::programServices(),
                                              [this](std::function<void()> stop) { own(std::move(stop)); });
}

void Application::start() {
    if (started_) return;
    started_ = true;
    // A run before this one in the same process stopped it at its end.
    platform::startNetworkThread();
    // It stops after the context let go of every client the run made.
    context_->onEnd(platform::stopNetworkThread);
    own([] {
        platform::DispatchQueue::waitForBackgroundWork(kBackgroundDrainSeconds);
        // Work nobody will run any more lets go of what it holds now, while
        // everything it may reach still works.
        platform::RunLoop::reset();
    });
    if (!options_.dataDir.empty()) platform::Folders::setDataDirectory(options_.dataDir);
    useServer(options_.server);

#ifdef TRADEHALL_DEBUG
    installShakeNotification();
#endif
    window_ = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    delegate_ = AppDelegate::create(window_, services());
    // Before any store is made: the configuration store hands the copy it
    // restores to the program's view model as it is made.
    seams_ = AppDelegate::installHooks(delegate_);
    // Handed back only once every store and service made after this has
    // gone: what they do as they end (a request given up) still reaches them.
    context_->onEnd([this] { seams_ = {}; });

    // The stores the screens read from the first frame on.
    EXAppCache::shared();
    EXAppConfigManager::shared();
    EXAppMarketManager::shared();
    own([this] {
        // The screens go first: they hold subscriptions to everything below.
        if (window_) window_->setRootViewController(nullptr);
        window_.reset();
        delegate_.reset();
    });

    // The host posts these as its window is hidden and shown again.
    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<AppDelegate> weak = delegate_;
    auto resignToken = center.addObserver(platform::kApplicationWillResignActiveNotification, nullptr,
                                          [weak](const platform::Notification&) {
                                              if (auto delegate = weak.lock()) delegate->applicationWillResignActive();
                                          });
    auto activeToken = center.addObserver(platform::kApplicationDidBecomeActiveNotification, nullptr,
                                          [weak](const platform::Notification&) {
                                              if (auto delegate = weak.lock()) delegate->applicationDidBecomeActive();
                                          });
    own([resignToken, activeToken]() mutable {
        resignToken.remove();
        activeToken.remove();
    });

    delegate_->didFinishLaunching();
    delegate_->applicationDidBecomeActive();
}

void Application::stop() {
    if (stopped_) return;
    stopped_ = true;
    while (!stops_.empty()) {
        auto stop = std::move(stops_.back());
        stops_.pop_back();
        stop();
    }
    context_.reset();
}

int Application::run() {
    start();
    bool headless = options_.headless;
    if (!headless && !hasDisplay()) {
        platform::log(platform::LogLevel::Warning, "no display found: running headless");
        headless = true;
    }
    if (!headless) {
        std::string error;
        // On the desktop, addresses opened outside the program reach the user's browser.
        platform::UIApplicationURLs::setLaunchesOnDesktop(true);
        if (platform::ApplicationHost::runWindowed(options_.scale, &error)) {
            stop();
            return 0;
        }
        platform::UIApplicationURLs::setLaunchesOnDesktop(false);
        platform::log(platform::LogLevel::Warning, "no window could be opened (" + error + "): running headless");
    }
    const int status = renderHeadless();
    stop();
    return status;
}

int Application::renderHeadless() {
    const std::filesystem::path dir =
        options_.outputDir.empty() ? std::filesystem::current_path() : std::filesystem::path(options_.outputDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    HeadlessPictures pictures;
    pictures.wait = [](double seconds) { platform::RunLoop::runUntil([] { return false; }, seconds); };
    pictures.take = [&](const std::string& name) {
        const auto file = dir / ("tradehall-" + name + ".png");
        if (!platform::ApplicationHost::renderHeadless(file, options_.scale, 0)) return false;
        std::printf("headless: wrote %s\n", file.c_str());
        return true;
    };
    std::string error;
    if (!pictures.run(*delegate_, &error)) {
        std::fprintf(stderr, "tradehall: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace Tradehall
