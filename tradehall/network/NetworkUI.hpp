#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/Value.hpp"

namespace platform {
class Timer;
}
namespace rx {
class Disposable;
}

namespace Tradehall {

// What the network layer asks of screens, alerts and services above it. The
// layer never reaches a screen directly: the shell installs these at start,
// tests replace them. Every hook may be left empty; an empty hook does nothing
// (and an empty query answers no).
struct NetworkUI {
    // A short failure toast.
    std::function<void(const std::string& msg)> showFail;
    // A short success toast.
    std::function<void(const std::string& msg)> showSuccess;
    // The server configuration's image-upload route ("1": object storage).
    std::function<std::string()> uploadImageType;
    // Closes every alert, sheet and drop message.
    std::function<void()> dismissAlerts;
    // As dismissAlerts, then runs `completion` on the main queue `delay` seconds later.
    std::function<void(std::function<void()> completion, double delay)> dismissEnd;
    std::function<void()> resetToRootAfterLogout;
    std::function<void(const std::string&)> presentLogin;
    // The IP-restriction notice with the reply's "msg".
    std::function<void(const std::string& msg)> showLimitAlert;
    // Fetches the server's application configuration again.
    std::function<void(bool afterLanguageChange)> fetchAppConfig;
    // Whether the top screen is the login entry or the password step.
    std::function<bool()> topIsAccountScreen;
    // Marks the contract framework logged out (its active account becomes none).
    std::function<void()> clearContractAccount;
    // Empties the contract framework's private data and channels.
    std::function<void()> contractAlreadLogout;
    // The shared loading overlay.
    std::function<void()> showLoadingOverlay;
    std::function<void()> hideLoadingOverlay;
    // The localised text of a key; the key itself when empty.
    std::function<std::string(const std::string& key)> localizedString;
    // An analytics event with its parameters (the label is always empty).
    std::function<void(const std::string& event, const std::map<std::string, std::string>& params)> track;
    // The analytics service: its start and the global values of every event.
    std::function<void(const std::string& appKey, const std::string& channel)> startAnalytics;
    std::function<void(const std::string& key, const std::string& value)> setAnalyticsGlobal;
    // Whether the network is reachable now.
    std::function<bool()> networkReachable;
    // The server configuration's captcha choice ("1", "2" or other) and the
    // last captcha result's fields.
    std::function<std::string()> verificationType;
    std::function<std::map<std::string, std::string>()> captchaParams;
    // Whether the normal colours are the night ones; the home layout variant (0-3).
    std::function<bool()> isNightTheme;
    std::function<int()> homeViewStatus;

    static NetworkUI& shared();
    // Back to all-empty hooks (tests).
    static void reset();

    // Calls that tolerate empty hooks.
    void fail(const std::string& msg) const;
    void dismiss() const;
    void dismissThen(std::function<void()> completion, double delay) const;
    void resetToRoot() const;
    void login() const;
    void clearContract() const;
    std::string localized(const std::string& key) const;
    void event(const std::string& name, const std::map<std::string, std::string>& params) const;
    bool reachable() const;
};

// The IP-restriction poll and its alert, shown at most once a run.
class EXIPLimitManger {
public:
    static constexpr double kPollInterval = 5.0;

    static EXIPLimitManger& shared();
    // Shows the alert when the reply holds a text "msg" and none was shown yet.
    void showLimitAlert(const platform::Value& reply);
    // Polls "limit_ip_login" every 5 s from now on; replies are ignored (a
    // restricted one reaches showLimitAlert through the reply check).
    void start();
    void poll();
    // Ends the poll and drops the request in flight.
    void stop();
    bool alertShow() const { return shown_; }
    // Forgets the flag and stops the poll (tests).
    void resetForTesting();

private:
    bool shown_ = false;
    std::shared_ptr<platform::Timer> timer_;
    // Only the latest poll is kept, so a poll that runs for ever holds
    // one subscription, not one per tick.
    std::shared_ptr<rx::Disposable> lastPoll_;
};

}  // namespace Tradehall
