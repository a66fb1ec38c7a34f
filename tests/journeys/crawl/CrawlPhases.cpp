#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/crawl/CrawlHistory.hpp"
#include "tests/journeys/crawl/ScreenCrawl.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

// What a person does beside touching their way from the root: the program
// started again, a login's prompts, a shake, a link from outside, the login
// screens once logged out, a remembered account's login again.
namespace journey {

using namespace crawl;

namespace {

// Each phase is bounded apart from the crawl, by its clock and in real time,
// and walks a few touches deep: it opens its screens itself, so no way
// from the root is replayed.
constexpr double kPhaseClock = 240;
constexpr double kPhaseRealSeconds = 40;
// However long the crawl took, the phases end inside the watchdog's bound.
constexpr double kRunRealSeconds = 270;
constexpr int kPhaseDepth = 5;
// Times a phase opens its first screen again after a touch led it off its way.
constexpr int kPhaseOpenings = 6;
// Where a screen's bar ends, in points from the top.
constexpr double kBarBottom = 96;

template <typename Change>
void onDevice(Change change) {
    std::lock_guard lock(platform::DeviceStandIns::mutex());
    change(platform::DeviceStandIns::shared());
}

}  // namespace

bool ScreenCrawl::phaseOver() {
    if (HasFatalFailure() || platform::RunLoop::now() > phaseEnds_) return true;
    if (std::chrono::steady_clock::now() <= phaseRealEnds_) return false;
    // Real time ran out before the clock did: what the phase missed is the machine's load.
    realBudgetSpent_ = cutShort_ = true;
    return true;
}

void ScreenCrawl::lookAtLaunch() {
    // As Journey starts it, but looked at while the launch screen shows.
    const std::string folder = platform::Folders::dataDirectory().string();
    app->stop();
    app.reset();
    Tradehall::AppOptions options;
    options.server = exchange().httpUrl();
    options.dataDir = folder;
    options.headless = true;
    app = std::make_unique<Tradehall::Application>(options);
    app->start();
    settle(0.1);
    noteReached();
    lookOnce();
    ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }, 10)) << "the root never came up";
    settle(1);
}

void ScreenCrawl::logInMeetingTheLockPrompt() {
    // With no face or finger to offer, the prompt after the login offers a pattern.
    platform::LABiometryType biometry{};
    onDevice([&](auto& device) {
        biometry = device.biometry;
        device.biometry = platform::LABiometryType::None;
    });
    logInAsDemo(true);
    if (!HasFatalFailure() && waitUntil([&] { return lockPromptShown(); }, 3)) {
        comeToRest();
        noteReached();
        lookOnce();
        tap(Tradehall::LanguageTools::getString("safety_action_setUpNow"));
        comeToRest();
        noteReached();
        lookOnce();
        // No pattern is set: every start of the run opens on the tab bar, with no lock.
        for (int i = 0; i < 3 && !lockPromptShown(); ++i) {
            back();
            comeToRest();
        }
        passLockPrompt();
    }
    onDevice([&](auto& device) { device.biometry = biometry; });
}

bool ScreenCrawl::atTabs() const {
    auto bar = tabs();
    auto window = app ? app->window() : nullptr;
    // A sheet over a tab's screen is the sheet, not the tab bar.
    return bar && window && window->frontViewController() == bar->selectedViewController() &&
           stateKey().find("EntryKit::") == std::string::npos;
}

bool ScreenCrawl::leaveTo(const std::string& key) {
    for (int i = 0; i < 4 && stateKey() != key; ++i) {
        if (closeOverlay() || dismissPrompt()) continue;
        back();
        comeToRest();
    }
    return stateKey() == key;
}

bool ScreenCrawl::walkHere(int depth) {
    const std::string here = stateKey();
    walking_.push_back(here);
    struct Done {
        std::vector<std::string>& stack;
        ~Done() { stack.pop_back(); }
    } done{walking_};
    // A screen the walk is on further up (a step that ends where it began):
    // that walk goes on, at its own depth.
    const auto upTheWalk = [&] {
        const std::string key = stateKey();
        return key != here && std::find(walking_.begin(), walking_.end(), key) != walking_.end();
    };
    std::map<const platform::UIView*, int> swiped;
    int covered = 0;
    for (;;) {
        if (phaseOver()) return true;
        // A toast over the whole screen takes every touch until it goes.
        if (covered < 5 && controlsNow().empty()) {
            ++covered;
            settle(1);
            continue;
        }
        // A person goes through the form in sight before switching it by a
        // tab, and through a step before leaving it: what its bar holds
        // (back, close, cancel, the other form's switch) comes last.
        // So are a field's own buttons (clear, reveal), and the button that
        // sends a code again: the field is filled, the code typed, for the form.
        const auto controls = controlsNow();
        const std::string resend = Tradehall::LanguageTools::getString("login_action_resendCode");
        const auto onAField = [&](const Control& c) {
            const platform::CGPoint middle{c.frame.midX(), c.frame.midY()};
            return !c.field && std::any_of(controls.begin(), controls.end(), [&](const Control& f) {
                return f.field && f.frame.contains(middle);
            });
        };
        const auto order = [&](const Control& c) {
            // The way back last of all: the bar's other controls (a screen's tabs) first.
            if (c.frame.origin.y < kBarBottom && c.frame.origin.x < 60 &&
                (c.kind.ends_with("RepeatButton") || (c.kind.ends_with("UIButton") && c.words.starts_with("img:"))))
                return 3;
            if (c.frame.origin.y < kBarBottom) return 2;
            return c.kind.find("SegmentedTitle") != std::string::npos || onAField(c) || c.words == resend ? 1 : 0;
        };
        // A field the walk filled and a touch emptied (its clear button) is filled again:
        // the form's button waits for it.
        for (const auto& c : controls)
            if (c.field && walked_.contains(c.signature()) &&
                std::static_pointer_cast<platform::UITextField>(c.view)->text().empty()) {
                const platform::CGRect f = shownFrame(*c.view);
                tapAt({f.midX(), f.midY()});
                typeInto(*std::static_pointer_cast<platform::UITextField>(c.view));
                comeToRest();
            }
        const auto pick = [&](int from, int to) {
            std::optional<Control> found;
            for (int rank = from; rank < to && !found; ++rank)
                for (const auto& c : controls)
                    if (order(c) == rank && !walked_.contains(c.signature()) && !denied(c) &&
                        !(walkSkips_ && walkSkips_(c))) {
                        found = c;
                        break;
                    }
            return found;
        };
        auto next = pick(0, 3);
        if (!next) {
            // Every control in sight tried but the way back: the page beside
            // it, as a swipe shows it (a screen's other tab), then back.
            if (swipeOn(swiped)) {
                noteReached();
                lookOnce();
                continue;
            }
            next = pick(3, 4);
        }
        if (!next) {
            if (std::getenv("CRAWL_LOG"))
                std::fprintf(stderr, "crawl:   walked all of %s (%zu controls)\n", here.c_str(), controls.size());
            return true;
        }
        walked_.insert(next->signature());
        tried_.insert(next->signature());
        if (std::getenv("CRAWL_LOG"))
            std::fprintf(stderr, "crawl: %.1f walking %s try %s\n", platform::RunLoop::now(), here.c_str(),
                         next->signature().c_str());
        act(*next);
        comeToRest();
        if (HasFatalFailure()) return false;
        if (!inMode()) {
            // A login on the way (a registration, a sign-in's last step): out again.
            restoreMode();
            return false;
        }
        lookOnce();
        if (stateKey() == here) continue;
        if (std::getenv("CRAWL_LOG")) std::fprintf(stderr, "crawl:   walked to %s\n", stateKey().c_str());
        noteReached();
        // The tab bar is the crawl's own: a touch that leads back there ends the way.
        if (atTabs()) return false;
        if (upTheWalk()) return true;
        if (depth > 0) walkHere(depth - 1);
        if (upTheWalk()) return true;
        if (!leaveTo(here)) return false;
    }
}

void ScreenCrawl::phasesAfterCrawl() {
    const auto begin = [&] {
        phaseEnds_ = platform::RunLoop::now() + kPhaseClock;
        const auto real = [](double seconds) {
            return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(seconds));
        };
        phaseRealEnds_ = std::min(std::chrono::steady_clock::now() + real(kPhaseRealSeconds),
                                  realStart_ + real(kRunRealSeconds));
    };
    // Opens a phase's first screen from the root, as often as a touch leads the walk off it.
    const auto walkFrom = [&](const std::function<void()>& open) {
        for (int i = 0; i < kPhaseOpenings && !phaseOver(); ++i) {
            if (!toRoot()) return;
            const std::string root = stateKey();
            open();
            comeToRest();
            if (HasFatalFailure()) return;
            if (!inMode()) restoreMode();
            if (stateKey() == root) return;
            noteReached();
            lookOnce();
            if (walkHere(kPhaseDepth)) return;
        }
    };
    const auto tapTab = [&](std::size_t index) {
        return [this, index] { tap(*tabs()->itemButtons()[index]); };
    };

    const bool demo = mode_.demo;
    // The phone shaken: the program hears it; whatever it opens is walked.
    begin();
    walkFrom([&] {
        if (auto window = platform::UIApplication::shared().keyWindow())
            window->sendMotionEnded(platform::UIEventSubtype::motionShake);
    });
    // A game's link opened from outside, asking the account for its consent.
    begin();
    walkFrom([&] {
        app->delegate()->openURL("gameJump://gameName=Star&gameId=1001&gameToken=crawl&gameScheme=starminer");
    });
    // The money side's ways, to where each ends.
    waysOfMoney();
    if (mode_.demo) {
        tradingWays();
        // The person logs out.
        if (!toRoot()) return;
        Tradehall::UserInfoEntity::sharedInstance()->logout();
        mode_.demo = false;
        restartProgram(false);
        settle(1);
    }
    // The login screens walked a step at a time: first the registration's
    // steps with the mailed code, then the login's, as the person who
    // registered and forgot the password: the reset's steps.
    walked_.clear();
    begin();
    walkFrom([&] {
        tapTab(4)();
        comeToRest();
        const auto toRegister = Journey::find(Tradehall::LanguageTools::getString("login_action_register"));
        if (!toRegister.empty()) tapAt({toRegister.front().frame.midX(), toRegister.front().frame.midY()});
    });
    begin();
    walkFrom(tapTab(4));
    // The phone remembers the demo account by face again; the person first
    // looks away from the face check, then lets it pass, and the exchange
    // refuses the quick login: the account's sign-in steps follow.
    if (HasFatalFailure() || !toRoot()) return;
    const bool chinese = mode_.chinese;
    if (chinese) {
        // The login's steps are typed by their English placeholders.
        mode_.chinese = false;
        restoreMode();
    }
    rememberDemoByFace(*this, demo && mode_.night, [&] {
        comeToRest();
        noteReached();
        lookOnce();
    });
    if (HasFatalFailure()) return;
    if (chinese) {
        mode_.chinese = true;
        restoreMode();
    }
    onDevice([](auto& device) { device.nextEvaluation = platform::LAError::UserCancel; });
    begin();
    walkFrom(tapTab(4));
    onDevice([](auto& device) { device.nextEvaluation = platform::LAError::None; });
    begin();
    walkFrom([&] {
        tapTab(4)();
        comeToRest();
        noteReached();
        lookOnce();
        readTheSignUpAgreement();
        // The sign-up lies beside the sign-in, a swipe away; the walk's last step
        // logs in, so it is looked at first and swiped back from.
        std::map<const platform::UIView*, int> swiped;
        if (stateKey().find("EXAccountActionVc") == std::string::npos || !swipeOn(swiped)) return;
        noteReached();
        lookOnce();
        drag({40, 400}, {340, 400});
        comeToRest();
    });
}

}  // namespace journey
