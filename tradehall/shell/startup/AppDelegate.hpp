#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class UIWindow;
}  // namespace platform

namespace Tradehall {

class NavController;

// The application delegate: runs the start-up in its documented order, shows
// the launch screen, then installs the root (a navigation controller with a
// hidden bar around the tab bar), and reacts to activation and opened links.
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    // Services the start-up starts that live outside the shell; an empty one
    // is skipped (its step is still recorded, so the order stays visible).
    struct Services {
        std::function<void()> connectMarketStream;
        std::function<void()> startIPLimitPoller;
        std::function<void(const std::string& kind)> checkAppVersion;
        std::function<void(const std::string& url)> handleGameJumpUrl;
        std::function<void(const std::string& url)> handleWalletUrl;
        std::function<bool()> isDarkThemeConfigured;
    };

    // The services as the program wires them (the stream to the selected
    // market line).
    static Services programServices();

    static std::shared_ptr<AppDelegate> create(std::shared_ptr<platform::UIWindow> window, Services services = {});

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> navController;
    bool reStart = false;
    // The start-up steps as they ran, by name.
    std::vector<std::string> steps;

    bool didFinishLaunching();
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    // Always answers true.
    bool openURL(const std::string& absoluteString);

    std::shared_ptr<NavController> makeRootNavigation();
    void onLaunchFinished();

    // Points the network layer's and the business tools' screen hooks at the
    // real toasts, loading overlay, text lookup, login prompt and tab bar.
    static void installHooks();

private:
    void step(const char* name) { steps.emplace_back(name); }
    Services services_;
};

}  // namespace Tradehall
