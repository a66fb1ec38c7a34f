#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "platform/foundation/Value.hpp"

namespace platform {
class Timer;
}
namespace rx {
class Disposable;
}

namespace Tradehall {

// What the network layer asks of screens, alerts and services above it. The
// layer never reaches a screen directly: the program hands its implementation
// in at start-up and tests hand in a fake. Localised texts come from the kit
// (Keelbase::localized), not from here.
class NetworkUI {
public:
    virtual ~NetworkUI() = default;

    // A short failure toast.
    virtual void showFail(const std::string& msg) = 0;
    // A short success toast.
    virtual void showSuccess(const std::string& msg) = 0;
    // The server configuration's image-upload route ("1": object storage).
    virtual std::string uploadImageType() = 0;
    // Closes every alert, sheet and drop message.
    virtual void dismissAlerts() = 0;
    // As dismissAlerts, then runs `completion` on the main queue `delay` seconds later.
    virtual void dismissEnd(std::function<void()> completion, double delay) = 0;
    virtual void resetToRootAfterLogout() = 0;
    // A session ended under the person: what is presented goes, the screens
    // stay under the login for the same account to come back to.
    virtual void keepPlaceForLogin() = 0;
    virtual void presentLogin(const std::string& mode) = 0;
    // The IP-restriction notice with the reply's "msg".
    virtual void showLimitAlert(const std::string& msg) = 0;
    // Fetches the server's application configuration again.
    virtual void fetchAppConfig(bool afterLanguageChange) = 0;
    // Whether the top screen is the login entry or the password step.
    virtual bool topIsAccountScreen() = 0;
    // Marks the contract framework logged out (its active account becomes none).
    virtual void clearContractAccount() = 0;
    // Empties the contract framework's private data and channels.
    virtual void contractAlreadLogout() = 0;
    // The shared loading overlay.
    virtual void showLoadingOverlay() = 0;
    virtual void hideLoadingOverlay() = 0;
    // An analytics event with its parameters (the label is always empty).
    virtual void track(const std::string& event, const std::map<std::string, std::string>& params) = 0;
    // The analytics service: its start and the global values of every event.
    virtual void startAnalytics(const std::string& appKey, const std::string& channel) = 0;
    virtual void setAnalyticsGlobal(const std::string& key, const std::string& value) = 0;
    // A screen coming into sight and leaving it, by its page name.
    virtual void pageBegin(const std::string& page) = 0;
    virtual void pageEnd(const std::string& page) = 0;
    // Whether the network is reachable now.
    virtual bool networkReachable() = 0;
    // The server configuration's captcha choice ("1", "2" or other) and the
    // last captcha result's fields.
    virtual std::string verificationType() = 0;
    virtual std::map<std::string, std::string> captchaParams() = 0;
    // Whether the normal colours are the night ones; the home layout variant (0-3).
    virtual bool isNightTheme() = 0;
    virtual int homeViewStatus() = 0;

    // The implementation handed in; a call before one is stops the program.
    static NetworkUI& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<NetworkUI> install(std::shared_ptr<NetworkUI> ui);
};

// The home layout variant (0-3) the bundle's Info property "HomeViewStatus" names.
int homeViewStatusFromInfo();

using ScopedNetworkUI = platform::ScopedSeam<NetworkUI>;

// The IP-restriction poll and its alert, shown at most once a run.
class EXIPLimitManger {
public:
    static constexpr double kPollInterval = 5.0;

    static EXIPLimitManger& shared();
    EXIPLimitManger() = default;
    // The poll ends with the run.
    ~EXIPLimitManger() { stop(); }
    EXIPLimitManger(const EXIPLimitManger&) = delete;
    EXIPLimitManger& operator=(const EXIPLimitManger&) = delete;
    // Shows the alert when the reply holds a text "msg" and none was shown yet.
    void showLimitAlert(const platform::Value& reply);
    // Polls "limit_ip_login" every 5 s from now on; replies are ignored (a
    // restricted one reaches showLimitAlert through the reply check).
    void start();
    void poll();
    // Ends the poll and drops the request in flight.
    void stop();
    bool alertShow() const { return shown_; }

private:
    bool shown_ = false;
    std::shared_ptr<platform::Timer> timer_;
    // Only the latest poll is kept, so a poll that runs for ever holds
    // one subscription, not one per tick.
    std::shared_ptr<rx::Disposable> lastPoll_;
};

}  // namespace Tradehall
