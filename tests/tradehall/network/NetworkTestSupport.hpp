/*
 * Lets network tests run without screens by replacing the hooks of the shared NetworkUI with
 * lambdas that count or store each call. A test creates a recorder, calls install, runs requests
 * and then reads the fields. Results of a single request are gathered separately, by subscribing
 * through observe and looking at the outcome it returns.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Single.hpp"
#include "platform/core/RunLoop.hpp"
#include "tradehall/network/EXLinkAlarm.hpp"
#include "tradehall/network/NetworkUI.hpp"

namespace nettest {

// Records what the network layer asked of the screens above it.
struct UIRecorder {
    std::vector<std::string> toasts;
    std::vector<std::string> limitAlerts;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    int dismissals = 0;
    int resets = 0;
    int logins = 0;
    int configFetches = 0;
    int contractClears = 0;
    int contractLogouts = 0;
    int overlayShows = 0;
    int overlayHides = 0;
    bool overlayVisible = false;
    bool accountScreenOnTop = false;
    bool reachable = true;

    // Installs hooks that write into this recorder; resets the once-a-run state.
    void install() {
        // Clears what an earlier test left before the hooks are set; a reset after them would drop
        // them again.
        Tradehall::NetworkUI::reset();
        Tradehall::EXLinkAlarm::shared().resetForTesting();
        Tradehall::EXWsAlarm::shared().resetForTesting();
        auto& ui = Tradehall::NetworkUI::shared();
        ui.showFail = [this](const std::string& m) { toasts.push_back(m); };
        ui.dismissAlerts = [this] { ++dismissals; };
        ui.resetToRootAfterLogout = [this] { ++resets; };
        ui.presentLogin = [this](const std::string&) { ++logins; };
        ui.showLimitAlert = [this](const std::string& m) { limitAlerts.push_back(m); };
        ui.fetchAppConfig = [this](bool afterLanguage) {
            // The flag must be false whenever the config is fetched here, so a fetch made after a
            // language change fails the test.
            EXPECT_FALSE(afterLanguage);
            ++configFetches;
        };
        ui.topIsAccountScreen = [this] { return accountScreenOnTop; };
        ui.clearContractAccount = [this] { ++contractClears; };
        ui.contractAlreadLogout = [this] { ++contractLogouts; };
        ui.showLoadingOverlay = [this] {
            ++overlayShows;
            overlayVisible = true;
        };
        ui.hideLoadingOverlay = [this] {
            ++overlayHides;
            overlayVisible = false;
        };
        // The prefix shows that a text went through the lookup: key "a" gives "L:a", while a raw
        // key stays bare.
        ui.localizedString = [](const std::string& key) { return "L:" + key; };
        ui.track = [this](const std::string& e, const std::map<std::string, std::string>& p) {
            events.emplace_back(e, p);
        };
        ui.networkReachable = [this] { return reachable; };
    }
    // The hooks hold a pointer to this recorder, so they must be gone before it is destroyed. For
    // the same reason a recorder must not be copied or moved once installed.
    ~UIRecorder() { Tradehall::NetworkUI::reset(); }

    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name ? 1 : 0;
        return n;
    }
};

// A correct single ends with one of value or error set and calls at 1; a higher count reveals a
// second delivery.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::optional<rx::Error> error;
    int calls = 0;
};

// Subscribes and records every result; `keep` holds the subscription.
template <typename T>
std::shared_ptr<Outcome<T>> observe(const rx::Single<T>& single, rx::Disposable* keep = nullptr) {
    // Shared with both callbacks, so a reply that comes after the caller has dropped its pointer
    // still writes to live memory.
    auto out = std::make_shared<Outcome<T>>();
    auto d = single.subscribe(
        [out](const T& v) {
            out->value = v;
            ++out->calls;
        },
        [out](const rx::Error& e) {
            out->error = e;
            ++out->calls;
        });
    if (keep) *keep = d;
    return out;
}

}  // namespace nettest
