#pragma once

#include <memory>

#include "keelbase/ui/screens/ScreenBase.hpp"
#include "libs/rx/Single.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"

namespace platform {
class UIImpactFeedbackGenerator;
}  // namespace platform

namespace Keelbase {
class EXEmptyNetworkView;
}  // namespace Keelbase

namespace Tradehall {

class EXButton;

// The root of the application's screens: the kit's screen base with a
// prepared light haptic, an active-state hook and the full-screen placeholder
// shown on the key window while offline.
class BaseVC : public Keelbase::ScreenBase {
public:
    static std::shared_ptr<BaseVC> create() { return std::make_shared<BaseVC>(); }
    BaseVC();
    ~BaseVC() override;

    // Prepared at creation; screens fire it when the user toggles something.
    const std::shared_ptr<platform::UIImpactFeedbackGenerator>& feedbackGenerator() const { return feedbackGenerator_; }

    // The placeholder this screen last put on the key window; none until it
    // put one (a page built for every screen opened would never show).
    std::shared_ptr<Keelbase::EXEmptyNetworkView> emptyNetworkView;

    // The placeholder's refresh button: takes it away once the network is up.
    virtual void refreshNetAction();
    // Installs the two application-state observers.
    virtual void handleApplicationNotifi();
    // True when the application will resign active, false when it became active.
    virtual void appActiveStateChanged(bool /*willResignActive*/) {}

    void viewDidLoad() override;

protected:
    void prepareScreen() override { handleApplicationNotifi(); }

private:
    void registerNetworkObservers();
    void showEmptyNetworkView();

    std::shared_ptr<platform::UIImpactFeedbackGenerator> feedbackGenerator_;
};

namespace detail {
// Shows (true) or hides the loading indicator over the screen's view, later
// on the main queue; nothing once the screen is gone.
void loadingHudOnMain(const std::weak_ptr<platform::UIViewController>& screen, bool show);
// Puts the button into its loading state (true) or takes it out, later on the main queue.
void buttonLoadingOnMain(const std::weak_ptr<EXButton>& button, bool loading);
}  // namespace detail

// The request with the loading indicator over `screen` while it runs:
// subscribing shows it; success, failure and disposal hide it. The request
// may finish on any thread.
template <typename T>
rx::Single<T> withLoadingHud(rx::Single<T> request, const std::shared_ptr<platform::UIViewController>& screen) {
    std::weak_ptr<platform::UIViewController> weak = screen;
    return request.doOn(rx::SingleHooks<T>{
        .onSuccess = [weak](const T&) { detail::loadingHudOnMain(weak, false); },
        .onError = [weak](const rx::Error&) { detail::loadingHudOnMain(weak, false); },
        .onSubscribe = [weak] { detail::loadingHudOnMain(weak, true); },
        .onSubscribed = {},
        .onDispose = [weak] { detail::loadingHudOnMain(weak, false); },
    });
}

// The loading indicator over a screen, handed to a model that shows it while
// its requests run: it keeps the screen only weakly, so a model that outlives
// its screen shows nothing.
class ScreenLoadingHud : public LoadingHudHost {
public:
    explicit ScreenLoadingHud(const std::shared_ptr<platform::UIViewController>& screen) : screen_(screen) {}
    static std::shared_ptr<LoadingHudHost> over(const std::shared_ptr<platform::UIViewController>& screen) {
        return std::make_shared<ScreenLoadingHud>(screen);
    }
    void showLoadingHud() override { detail::loadingHudOnMain(screen_, true); }
    void hideLoadingHud() override { detail::loadingHudOnMain(screen_, false); }

private:
    std::weak_ptr<platform::UIViewController> screen_;
};

// The request with `button` in its loading state while it runs: no taps and a
// spinner until success, failure or disposal.
template <typename T>
rx::Single<T> trackButtonLoading(rx::Single<T> request, const std::shared_ptr<EXButton>& button) {
    std::weak_ptr<EXButton> weak = button;
    return request.doOn(rx::SingleHooks<T>{
        .onSuccess = [weak](const T&) { detail::buttonLoadingOnMain(weak, false); },
        .onError = [weak](const rx::Error&) { detail::buttonLoadingOnMain(weak, false); },
        .onSubscribe = [weak] { detail::buttonLoadingOnMain(weak, true); },
        .onSubscribed = {},
        .onDispose = [weak] { detail::buttonLoadingOnMain(weak, false); },
    });
}

}  // namespace Tradehall
