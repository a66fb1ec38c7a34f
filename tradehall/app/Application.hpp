#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/AppContext.hpp"
#include "tradehall/app/AppOptions.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace platform {
class UIWindow;
}  // namespace platform

namespace Tradehall {

// The running program. It owns the run's application context, so every
// store, service and stream client the program reaches is made in it, and
// what the start-up starts (the network thread, the market stream, the polls,
// the window and its delegate). It stops those in the reverse order when the
// program ends, then ends the context, which releases everything else the
// run made, the latest first.
class Application {
public:
    explicit Application(AppOptions options);
    // Stops whatever is still running.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the services, then runs the window (or renders headless when
    // there is no display); returns the exit status.
    int run();

    // Starts the services and runs the launch, once.
    void start();
    // Stops what `start` began, the latest first, then releases whatever the
    // run made; later calls do nothing.
    void stop();

    bool isRunning() const { return started_ && !stopped_; }
    const std::shared_ptr<AppDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<platform::UIWindow>& window() const { return window_; }

    // The start-up's services as the program wires them, each of which hands
    // its stop to this object when it starts.
    std::shared_ptr<AppDelegate::Services> services();

    // Runs `stop` at exit, before the stops of everything owned earlier.
    void own(std::function<void()> stop);

private:
    int renderHeadless();

    // The first member, so it begins before anything the run makes; `stop`
    // ends it after everything else it stops.
    std::optional<platform::AppContext> context_;
    AppOptions options_;
    std::shared_ptr<platform::UIWindow> window_;
    std::shared_ptr<AppDelegate> delegate_;
    AppDelegate::ShellSeams seams_;
    std::vector<std::function<void()>> stops_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace Tradehall
