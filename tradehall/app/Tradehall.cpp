#include "tradehall/app/Tradehall.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/Swap.hpp"
#include "tradehall/app/AppOptions.hpp"
#include "tradehall/app/HeadlessPictures.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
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
    std::string ws = server;
    if (ws.rfind("https://", 0) == 0)
        ws = "wss://" + ws.substr(8);
    else if (ws.rfind("http://", 0) == 0)
        ws = "ws://" + ws.substr(7);
    doctor->wsKline = ws + "/kline-api/ws";
}

}  // namespace

int runApplication(int argc, char** argv) {
    platform::RunLoop::adoptCurrentThread();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "tradehall: %s\n%s", parsed.error.c_str(), appUsage());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", appUsage());
        return 0;
    }
    if (!options.dataDir.empty()) platform::Folders::setDataDirectory(options.dataDir);

    std::printf("tradehall %s\n", Swap::version());
    if (!options.server.empty()) std::printf("exchange: %s\n", options.server.c_str());

    useServer(options.server);
#ifdef TRADEHALL_DEBUG
    installShakeNotification();
#endif
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto delegate = AppDelegate::create(window, AppDelegate::programServices());
    AppDelegate::installHooks(delegate);
    delegate->didFinishLaunching();
    delegate->applicationDidBecomeActive();
    // The host posts these as its window is hidden and shown again.
    auto& center = platform::NotificationCenter::defaultCenter();
    auto resignToken =
        center.addObserver(platform::kApplicationWillResignActiveNotification, nullptr,
                           [delegate](const platform::Notification&) { delegate->applicationWillResignActive(); });
    auto activeToken =
        center.addObserver(platform::kApplicationDidBecomeActiveNotification, nullptr,
                           [delegate](const platform::Notification&) { delegate->applicationDidBecomeActive(); });

    bool headless = options.headless;
    if (!headless && !hasDisplay()) {
        std::printf("no display found: running headless\n");
        headless = true;
    }
    if (!headless) {
        std::string error;
        if (platform::ApplicationHost::runWindowed(options.scale, &error)) return 0;
        std::printf("no window could be opened (%s): running headless\n", error.c_str());
    }
    const std::filesystem::path dir =
        options.outputDir.empty() ? std::filesystem::current_path() : std::filesystem::path(options.outputDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    HeadlessPictures pictures;
    pictures.wait = [](double seconds) { platform::RunLoop::runUntil([] { return false; }, seconds); };
    pictures.take = [&](const std::string& name) {
        const auto file = dir / ("tradehall-" + name + ".png");
        if (!platform::ApplicationHost::renderHeadless(file, options.scale, 0)) return false;
        std::printf("headless: wrote %s\n", file.c_str());
        return true;
    };
    std::string error;
    if (!pictures.run(*delegate, &error)) {
        std::fprintf(stderr, "tradehall: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace Tradehall
