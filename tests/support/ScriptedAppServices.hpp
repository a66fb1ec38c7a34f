/*
 * Lets a test replace single start-up services with functions of its own while the others keep
 * their wrapped or silent behaviour. Each override looks at `on` and `inner` afresh when called,
 * so a test may change them between calls; no lock guards them. A scripted function stands in for
 * the wrapped service and does not run beside it. Two calls still act with neither set: the theme
 * question gets an answer, and the contract framework's start runs its callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/shell/startup/AppDelegate.hpp"

namespace testsupport {

// The start-up's services as a test scripts them: each call runs the function
// set for it in `on`, else goes to `inner` when there is one (the program's,
// say), else does nothing; the contract framework's start then ends at once.
class ScriptedAppServices : public Tradehall::AppDelegate::Services {
public:
    // An empty function means "not scripted", so a default `Calls` scripts nothing and a test sets
    // just the ones it cares about.
    struct Calls {
        std::function<void()> startReachability;
        std::function<void()> connectMarketStream;
        std::function<void()> startIPLimitPoller;
        std::function<void(const std::string& kind)> checkAppVersion;
        std::function<void(const std::string& url)> handleGameJumpUrl;
        std::function<void(const std::string& url)> handleWalletUrl;
        std::function<bool()> isDarkThemeConfigured;
        std::function<void(const std::string& url)> connectContractSocket;
        std::function<void()> disconnectContractSocket;
        std::function<void(const std::string& appName, std::function<void()> finish)> startContractFramework;
        std::function<void()> contractAlreadLogout;
    };
    Calls on;
    std::shared_ptr<Tradehall::AppDelegate::Services> inner;

    void startReachability() override {
        if (on.startReachability) return on.startReachability();
        if (inner) inner->startReachability();
    }
    void connectMarketStream() override {
        if (on.connectMarketStream) return on.connectMarketStream();
        if (inner) inner->connectMarketStream();
    }
    void startIPLimitPoller() override {
        if (on.startIPLimitPoller) return on.startIPLimitPoller();
        if (inner) inner->startIPLimitPoller();
    }
    void checkAppVersion(const std::string& kind) override {
        if (on.checkAppVersion) return on.checkAppVersion(kind);
        if (inner) inner->checkAppVersion(kind);
    }
    void handleGameJumpUrl(const std::string& url) override {
        if (on.handleGameJumpUrl) return on.handleGameJumpUrl(url);
        if (inner) inner->handleGameJumpUrl(url);
    }
    void handleWalletUrl(const std::string& url) override {
        if (on.handleWalletUrl) return on.handleWalletUrl(url);
        if (inner) inner->handleWalletUrl(url);
    }
    bool isDarkThemeConfigured() override {
        if (on.isDarkThemeConfigured) return on.isDarkThemeConfigured();
        // The answer must come from somewhere, so with no script and no `inner` the delegate's own
        // static check decides.
        return inner ? inner->isDarkThemeConfigured() : Tradehall::AppDelegate::infoSaysDark();
    }
    void connectContractSocket(const std::string& url) override {
        if (on.connectContractSocket) return on.connectContractSocket(url);
        if (inner) inner->connectContractSocket(url);
    }
    void disconnectContractSocket() override {
        if (on.disconnectContractSocket) return on.disconnectContractSocket();
        if (inner) inner->disconnectContractSocket();
    }
    // Whoever takes the call also takes over `finish`. A scripted function has to run it itself,
    // and can keep it to hold the start open until the test lets go.
    void startContractFramework(const std::string& appName, std::function<void()> finish) override {
        // The move happens only on a path that returns, so `finish` is still whole for the lines
        // below.
        if (on.startContractFramework) return on.startContractFramework(appName, std::move(finish));
        if (inner) return inner->startContractFramework(appName, std::move(finish));
        // Calling an empty std::function throws, hence the test.
        if (finish) finish();
    }
    void contractAlreadLogout() override {
        if (on.contractAlreadLogout) return on.contractAlreadLogout();
        if (inner) inner->contractAlreadLogout();
    }
};

// Services that start nothing: for a delegate a test makes only for its screens.
inline std::shared_ptr<ScriptedAppServices> quietServices() {
    // Each call makes a new object, so what one test scripts on it later does not reach another.
    return std::make_shared<ScriptedAppServices>();
}

}  // namespace testsupport
