#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

using platform::RunLoop;
using platform::UIView;
using progresshud::ProgressHUD;

namespace {

// Every way a word is said over the screen, against every spinner that may
// turn at that moment: the word is seen, uncovered, until its own time ends,
// whether the spinner came before it or after, and whenever it hides.
class MessagesOverSpinners : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        screen = window->rootViewController()->view();
    }

    struct Spinner {
        const char* name;
        std::function<void(MessagesOverSpinners&)> show, hide;
        // An entry opened over a word already up lies over it, as any
        // window opened over another does: only a word said meanwhile counts.
        bool opensOverWords = false;
    };
    struct Message {
        const char* name;
        std::function<void(MessagesOverSpinners&, const std::string&)> say;
        // From the call until it is in, and how long it then stays.
        double comesAfter, stays;
    };

    static std::vector<Spinner> spinners() {
        return {
            {"the screen's own spinner", [](MessagesOverSpinners& t) { Keelbase::makeLoading(*t.screen); },
             [](MessagesOverSpinners& t) { Keelbase::hideProgressHUD(*t.screen, true); }},
            {"the window's spinner", [](MessagesOverSpinners&) { Keelbase::makeLoading(); },
             [](MessagesOverSpinners&) { Keelbase::hideProgressHUD(); }},
            {"a request's waiting spinner", [](MessagesOverSpinners&) { Keelbase::showWaiting(); },
             [](MessagesOverSpinners&) { Keelbase::hideWaiting(); }},
            {"the program's loading panel", [](MessagesOverSpinners& t) { Tradehall::showLoadingHud(t.screen); },
             [](MessagesOverSpinners& t) { Tradehall::hideLoadingHud(t.screen); }},
            {"the program's loading overlay", [](MessagesOverSpinners&) { Tradehall::XHUDManager::show(); },
             [](MessagesOverSpinners&) { Tradehall::XHUDManager::hide(); }},
            // An entry's own window, key while it shows and gone with it.
            {"a spinner shown as an entry",
             [](MessagesOverSpinners&) {
                 auto box = UIView::create({0, 0, 120, 120});
                 Keelbase::makeLoading(*box);
                 Keelbase::KeelbaseAlert::showAlert(box, 0, false);
             },
             [](MessagesOverSpinners&) { Keelbase::KeelbaseAlert::dismiss(); }, true},
        };
    }

    static std::vector<Message> messages() {
        return {
            {"a toast on the screen", [](MessagesOverSpinners& t, const std::string& s) { Keelbase::makeToast(*t.screen, s); },
             0.0, Keelbase::kToastDuration},
            {"a toast over the window", [](MessagesOverSpinners&, const std::string& s) { Keelbase::makeToast(s); }, 0.0,
             Keelbase::kToastDuration},
            {"a toast on the top screen", [](MessagesOverSpinners&, const std::string& s) { Keelbase::EXToast::makeToast(s); },
             0.0, Keelbase::kToastDuration},
            {"a drop message on the top screen",
             [](MessagesOverSpinners&, const std::string& s) { Keelbase::KeelbaseAlert::showFail(s); }, 1.15, 3.0},
            // How a money outcome is told where no screen on it waits.
            {"a drop message over the window",
             [](MessagesOverSpinners& t, const std::string& s) { Keelbase::KeelbaseAlert::showFail(s, false, t.window); },
             1.15, 3.0},
            // The money outcome's word, over whichever window is key as it is said.
            {"a drop message over the key window",
             [](MessagesOverSpinners&, const std::string& s) {
                 Keelbase::KeelbaseAlert::showFail(s, false, platform::UIApplication::shared().keyWindow());
             },
             1.15, 3.0},
            {"the program's full-window toast",
             [](MessagesOverSpinners&, const std::string& s) { Tradehall::EXCustomToast::show(s); }, 0.0, 2.0},
        };
    }

    // Where the word shows, in the window, when a person sees it: showing
    // through all its containers and not lying under a spinner painted after it.
    std::optional<platform::CGRect> seen(const std::string& text) {
        window->layoutIfNeeded();
        std::vector<std::shared_ptr<UIView>> painted;  // in painting order
        std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
            if (view->isHidden() || view->alpha() < 0.99) return;
            painted.push_back(view);
            for (const auto& sub : view->subviews()) walk(sub);
        };
        for (const auto& shown : platform::UIApplication::shared().windows())
            if (shown->isVisible()) walk(shown);
        std::optional<platform::CGRect> word;
        for (const auto& view : painted) {
            std::shared_ptr<UIView> box;
            if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(view)) {
                if (hud->isShowing() && hud->mode() == progresshud::ProgressHUDMode::text && hud->label() &&
                    hud->label()->text() == text)
                    box = hud->bezelView();
                else if (hud->isShowing() && hud->mode() != progresshud::ProgressHUDMode::text && word &&
                         hud->bezelView()->convertRectToView(hud->bezelView()->bounds(), nullptr).intersects(*word))
                    return std::nullopt;  // a spinner over it
            } else if (auto toast = std::dynamic_pointer_cast<Tradehall::EXCustomToast>(view)) {
                if (toast->content()->text() == text) box = toast->container();
            } else if (auto overlay = std::dynamic_pointer_cast<Tradehall::XHUDManager>(view)) {
                if (word && overlay->imgV && overlay->imgV->superview() &&
                    overlay->imgV->convertRectToView(overlay->imgV->bounds(), nullptr).intersects(*word))
                    return std::nullopt;
            }
            if (box) word = box->convertRectToView(box->bounds(), nullptr);
        }
        return word;
    }

    // Steps the clock and notes whether the word was seen at every step of [from, to).
    bool seenThroughout(const std::string& text, double from, double to, double& clock) {
        bool all = true;
        for (; clock < to - 1e-9; clock += 0.05) {
            if (clock >= from && !seen(text)) all = false;
            RunLoop::advance(0.05);
        }
        return all;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<UIView> screen;
};

TEST_F(MessagesOverSpinners, AWordSaidWhileASpinnerTurnsIsSeenForItsTimeWhenTheSpinnerGoesOrComes) {
    // When the spinner shows and hides, from the moment the word is said.
    struct Timing {
        const char* name;
        double showAt, hideAt;
    };
    const std::vector<Timing> timings = {
        {"shown before, hidden as the word comes in", -1, 1.2},
        {"shown before, hidden while the word is up", -1, 1.8},
        {"shown while the word is up, hidden after it", 1.6, 6},
        {"shown while the word is up, hidden while it still is", 1.3, 1.9},
    };
    for (const auto& spinner : spinners()) {
        for (const auto& message : messages()) {
            for (const auto& timing : timings) {
                if (spinner.opensOverWords && timing.showAt >= 0) continue;
                SCOPED_TRACE(std::string(message.name) + " / " + spinner.name + " / " + timing.name);
                const std::string text = std::string("outcome: ") + message.name;
                double clock = -1;
                if (timing.showAt < 0) spinner.show(*this);
                RunLoop::advance(1);
                clock = 0;
                message.say(*this, text);
                bool shown = timing.showAt < 0, hidden = false;
                // The word's own animation in: seen from a little after it came.
                const double from = message.comesAfter + 0.35, to = message.comesAfter + message.stays - 0.05;
                bool throughout = true;
                while (clock < to - 1e-9) {
                    if (!shown && clock >= timing.showAt - 1e-9) {
                        spinner.show(*this);
                        shown = true;
                    }
                    if (shown && !hidden && clock >= timing.hideAt - 1e-9) {
                        spinner.hide(*this);
                        hidden = true;
                    }
                    throughout = seenThroughout(text, from, clock + 0.05, clock) && throughout;
                }
                EXPECT_TRUE(throughout) << "the word went before its time, or lay under the spinner";
                // Gone by itself in the end, whatever the spinner did.
                if (!hidden) spinner.hide(*this);
                RunLoop::advance(2);
                EXPECT_FALSE(seen(text)) << "the word outlived its time";
            }
        }
    }
}

}  // namespace
