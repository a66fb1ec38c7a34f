/*
 * Stands in for the screens above the network layer, so that a test can read what was asked of
 * them and choose what they answer. UIRecorder installs a private implementation that writes each
 * request into the recorder's fields and reads its answers from them, so both sides share one
 * object. ForwardingNetworkUI and ScopedWatcher stack a second implementation over the current one
 * and take it off again, which needs scopes to end in reverse order. For results rather than side
 * effects, observe subscribes to a Single and collects its outcome in an Outcome that can fill up
 * later.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/rx/Single.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

namespace nettest {

// Records what the network layer asked of the screens above it, and answers
// its questions from the fields below. `install` hands it in (with texts
// that read "L:<key>") until the recorder goes.
struct UIRecorder {
    std::vector<std::string> toasts;
    std::vector<std::string> successes;
    std::vector<std::string> limitAlerts;
    // Name and parameters of each tracked event, in the order of the calls; repeats are kept.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    // Counts dismissAlerts and dismissEnd together, so a test cannot tell from this number which
    // of the two was called.
    int dismissals = 0;
    int resets = 0;
    int placesKept = 0;
    int logins = 0;
    int configFetches = 0;
    int contractClears = 0;
    int contractLogouts = 0;
    int overlayShows = 0;
    int overlayHides = 0;
    // Follows the latest show or hide call and does not nest: two shows and one hide leave it
    // false. Compare overlayShows with overlayHides to check the balance.
    bool overlayVisible = false;
    bool accountScreenOnTop = false;
    bool reachable = true;
    bool night = false;
    // None: the layout the bundle's Info names, as the program's answer falls back to.
    std::optional<int> homeLayout;
    std::string uploadType;
    std::string verification;
    std::map<std::string, std::string> captcha;
    std::string analyticsKey;
    std::map<std::string, std::string> analyticsGlobals;
    std::vector<std::string> pageEvents;  // "begin HomePage", "end HomePage"

    // Hands this recorder in; resets the once-a-run alarms.
    void install() {
        // The old scopes must go before new ones are made. Assigning straight over scope would
        // build the new one first and then destroy the old one, whose hand-back would push the new
        // implementation out again.
        scope.reset();
        texts.reset();
        // The implementation keeps a reference to this recorder, so the recorder must not be moved
        // while it is installed.
        scope = std::make_unique<Tradehall::ScopedNetworkUI>(std::make_shared<Fake>(*this));
        texts = std::make_unique<Keelbase::ScopedTextSource>(
            std::make_shared<testsupport::FunctionTexts>([](const std::string& key) { return "L:" + key; }));
    }

    // Matches the whole name, case included; an event that was never tracked gives 0.
    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name ? 1 : 0;
        return n;
    }

private:
    // Question methods read the recorder's fields at the time of the call, so a test can change an
    // answer halfway through and the next question sees it.
    class Fake final : public Tradehall::NetworkUI {
    public:
        explicit Fake(UIRecorder& r) : r_(r) {}
        void showFail(const std::string& m) override { r_.toasts.push_back(m); }
        void showSuccess(const std::string& m) override { r_.successes.push_back(m); }
        std::string uploadImageType() override { return r_.uploadType; }
        void dismissAlerts() override { ++r_.dismissals; }
        // Counts the dismissal at once but queues the completion on the main queue. A test sees
        // its effects only after advancing the run loop by at least the delay.
        void dismissEnd(std::function<void()> completion, double delay) override {
            ++r_.dismissals;
            platform::DispatchQueue::main().asyncAfter(delay, std::move(completion));
        }
        void resetToRootAfterLogout() override { ++r_.resets; }
        void keepPlaceForLogin() override { ++r_.placesKept; }
        // The login mode is dropped; a test that cares about it has to override this call in a
        // watcher.
        void presentLogin(const std::string&) override { ++r_.logins; }
        void showLimitAlert(const std::string& m) override { r_.limitAlerts.push_back(m); }
        void fetchAppConfig(bool afterLanguage) override {
            // A request with true fails the running test here, even if that test never looks at
            // configFetches.
            EXPECT_FALSE(afterLanguage);
            ++r_.configFetches;
        }
        bool topIsAccountScreen() override { return r_.accountScreenOnTop; }
        void clearContractAccount() override { ++r_.contractClears; }
        void contractAlreadLogout() override { ++r_.contractLogouts; }
        void showLoadingOverlay() override {
            ++r_.overlayShows;
            r_.overlayVisible = true;
        }
        void hideLoadingOverlay() override {
            ++r_.overlayHides;
            r_.overlayVisible = false;
        }
        void track(const std::string& e, const std::map<std::string, std::string>& p) override {
            r_.events.emplace_back(e, p);
        }
        void startAnalytics(const std::string& key, const std::string&) override { r_.analyticsKey = key; }
        // Setting the same key twice keeps the later value, unlike events, which keeps both.
        void setAnalyticsGlobal(const std::string& k, const std::string& v) override { r_.analyticsGlobals[k] = v; }
        void pageBegin(const std::string& page) override { r_.pageEvents.push_back("begin " + page); }
        void pageEnd(const std::string& page) override { r_.pageEvents.push_back("end " + page); }
        bool networkReachable() override { return r_.reachable; }
        std::string verificationType() override { return r_.verification; }
        std::map<std::string, std::string> captchaParams() override { return r_.captcha; }
        bool isNightTheme() override { return r_.night; }
        // The argument of value_or is evaluated in either case, so homeViewStatusFromInfo runs
        // even when homeLayout is set and its result is then thrown away.
        int homeViewStatus() override { return r_.homeLayout.value_or(Tradehall::homeViewStatusFromInfo()); }

    private:
        // Valid as long as the recorder lives. A watcher that holds this object as its inner must
        // therefore go before the recorder does.
        UIRecorder& r_;
    };

    // Last members: they hand the previous implementation back first.
    std::unique_ptr<Keelbase::ScopedTextSource> texts;
    std::unique_ptr<Tradehall::ScopedNetworkUI> scope;
};

// Passes every call on to the implementation it was handed in over; a test
// overrides the calls it watches.
class ForwardingNetworkUI : public Tradehall::NetworkUI {
public:
    // Filled in by ScopedWatcher. It must be set before any call arrives, as the methods below use
    // it without a check.
    std::shared_ptr<Tradehall::NetworkUI> inner;

    void showFail(const std::string& m) override { inner->showFail(m); }
    void showSuccess(const std::string& m) override { inner->showSuccess(m); }
    std::string uploadImageType() override { return inner->uploadImageType(); }
    void dismissAlerts() override { inner->dismissAlerts(); }
    // The completion is moved along, so an override that wants to run or wrap it must do so before
    // passing it on.
    void dismissEnd(std::function<void()> c, double d) override { inner->dismissEnd(std::move(c), d); }
    void resetToRootAfterLogout() override { inner->resetToRootAfterLogout(); }
    void keepPlaceForLogin() override { inner->keepPlaceForLogin(); }
    void presentLogin(const std::string& mode) override { inner->presentLogin(mode); }
    void showLimitAlert(const std::string& m) override { inner->showLimitAlert(m); }
    void fetchAppConfig(bool afterLanguage) override { inner->fetchAppConfig(afterLanguage); }
    bool topIsAccountScreen() override { return inner->topIsAccountScreen(); }
    void clearContractAccount() override { inner->clearContractAccount(); }
    void contractAlreadLogout() override { inner->contractAlreadLogout(); }
    void showLoadingOverlay() override { inner->showLoadingOverlay(); }
    void hideLoadingOverlay() override { inner->hideLoadingOverlay(); }
    void track(const std::string& e, const std::map<std::string, std::string>& p) override { inner->track(e, p); }
    void startAnalytics(const std::string& k, const std::string& c) override { inner->startAnalytics(k, c); }
    void setAnalyticsGlobal(const std::string& k, const std::string& v) override { inner->setAnalyticsGlobal(k, v); }
    void pageBegin(const std::string& page) override { inner->pageBegin(page); }
    void pageEnd(const std::string& page) override { inner->pageEnd(page); }
    bool networkReachable() override { return inner->networkReachable(); }
    std::string verificationType() override { return inner->verificationType(); }
    std::map<std::string, std::string> captchaParams() override { return inner->captchaParams(); }
    bool isNightTheme() override { return inner->isNightTheme(); }
    int homeViewStatus() override { return inner->homeViewStatus(); }
};

// Hands `watcher` in over whatever implementation is in now, which it then
// passes its calls on to; the old one is back when this goes.
template <typename Watcher>
class ScopedWatcher {
public:
    // Watcher must be a NetworkUI with an inner member, as a class derived from
    // ForwardingNetworkUI is. Installing returns the implementation that was in until now, and
    // that becomes inner.
    explicit ScopedWatcher(std::shared_ptr<Watcher> watcher) : watcher_(std::move(watcher)) {
        watcher_->inner = Tradehall::NetworkUI::install(watcher_);
    }
    // Puts back what was in when this scope began, whatever is in now. Nested scopes must
    // therefore end innermost first, which local variables do by themselves.
    ~ScopedWatcher() { Tradehall::NetworkUI::install(watcher_->inner); }
    // A copy would put the old implementation back a second time, possibly over one installed
    // since.
    ScopedWatcher(const ScopedWatcher&) = delete;
    ScopedWatcher& operator=(const ScopedWatcher&) = delete;
    // Both operators reach the test's own watcher type, so counters added in a derived class can
    // be read while it is installed.
    Watcher& operator*() { return *watcher_; }
    Watcher* operator->() { return watcher_.get(); }

private:
    std::shared_ptr<Watcher> watcher_;
};

// What a subscription has delivered so far: with calls at 0 it is still pending, and with calls at
// 1 either value or error is set.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::optional<rx::Error> error;
    // Counts values and errors together, so a Single that answers twice shows up as 2 even though
    // value holds just the last one.
    int calls = 0;
};

// Subscribes and records every result; `keep` holds the subscription.
template <typename T>
std::shared_ptr<Outcome<T>> observe(const rx::Single<T>& single, rx::Disposable* keep = nullptr) {
    // Shared with both callbacks, so a result that arrives after this function has returned still
    // has a place to land and the caller sees it.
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
    // Handing the subscription out lets a test dispose of it midway and check that nothing is
    // delivered afterwards.
    if (keep) *keep = d;
    return out;
}

}  // namespace nettest
