#include "keelbase/ui/lists/EXToast.hpp"

#include <algorithm>
#include <functional>
#include <cstdint>
#include <utility>
#include <vector>

#include "keelbase/net/MoneyHolds.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

using platform::DispatchQueue;
using platform::UIView;
using progresshud::ProgressHUD;
using progresshud::ProgressHUDMode;

namespace {

// Counts the run's toasts, so that one shown over another ends only once it is the last.
struct ToastTurns {
    std::uint64_t shown = 0;
};

void setTextMode(ProgressHUD& hud, const std::string& text) {
    hud.setMode(ProgressHUDMode::text);
    // A message over the screen lets the person's touches through; a loading
    // cover holds them while it turns.
    hud.setUserInteractionEnabled(false);
    auto& label = *hud.label();
    label.setText(text);
    label.setFont(platform::UIFont::systemFontOfSize(16));
    label.setTextColor(platform::UIColor::whiteColor());
    label.setNumberOfLines(0);
    hud.setNeedsLayout();
}

// `holdsTouches`: a view's own spinner holds the touches meant for that view;
// one over the window or a screen for a request lets them through.
void setLoadingMode(ProgressHUD& hud, bool holdsTouches = true) {
    hud.setMode(ProgressHUDMode::customView);
    hud.setUserInteractionEnabled(holdsTouches);
    auto spinner = platform::UIActivityIndicatorView::create(platform::UIActivityIndicatorViewStyle::whiteLarge);
    spinner->setFrame({0, 0, 60, 60});
    spinner->setHidesWhenStopped(true);
    spinner->startAnimating();
    hud.setCustomView(spinner);
}

std::shared_ptr<ProgressHUD> createIndicator(UIView& host, platform::CGFloat offsetY, int tag) {
    auto hud = std::make_shared<ProgressHUD>(host.bounds());
    hud->bezelView()->setStyle(progresshud::ProgressHUDBackgroundStyle::solidColor);
    // White text on half-black over a white page reads 3.9:1; at 0.7 it stays
    // above 4.5:1 over any page.
    hud->bezelView()->setColor(platform::UIColor::colorWithWhite(0, 0.7));
    hud->bezelView()->setCornerRadius(5);
    hud->animationType = progresshud::ProgressHUDAnimation::zoom;
    hud->setOffset({hud->offset().x, offsetY});
    hud->removeFromSuperViewOnHide = true;
    hud->setHorizontalMargin(16);
    hud->setVerticalMargin(12);
    hud->setTag(tag);
    if (tag == kMessageIndicatorTag)
        host.addSubview(hud);
    else
        layUnderMessages(host, hud);
    return hud;
}

// Runs `work` with the key window on a later turn of the main queue.
void onKeyWindow(std::function<void(UIView&)> work) {
    DispatchQueue::main().async([work = std::move(work)] {
        if (auto window = platform::UIApplication::shared().keyWindow()) work(*window);
    });
}

// Runs `work` with the top screen's view on a later turn of the main queue.
void onTopView(std::function<void(UIView&)> work) {
    DispatchQueue::main().async([work = std::move(work)] {
        auto top = TopVC();
        if (!top) return;
        if (const auto& view = top->view()) work(*view);
    });
}

}  // namespace

namespace {

std::shared_ptr<ProgressHUD> overlayTagged(const UIView& host, int tag) {
    for (const auto& sub : host.subviews()) {
        if (sub->tag() != tag) continue;
        if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(sub)) return hud;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ProgressHUD> findIndicator(const UIView& host) {
    return overlayTagged(host, kSpinnerIndicatorTag);
}

std::shared_ptr<ProgressHUD> findMessage(const UIView& host) {
    return overlayTagged(host, kMessageIndicatorTag);
}

namespace {

UIView& rootOf(UIView& view) {
    UIView* root = &view;
    while (auto up = root->superview()) root = up.get();
    return *root;
}

std::shared_ptr<ProgressHUD> messageOverlayOn(UIView& host) {
    auto hud = findMessage(host);
    if (!hud) return createIndicator(host, 0, kMessageIndicatorTag);
    // Views added since the last message lie over it.
    host.bringSubviewToFront(hud);
    return hud;
}

bool spins(const UIView& host) {
    const auto spinner = findIndicator(host);
    return spinner && spinner->isShowing();
}

// A spinner over the whole window lies over every screen in it: the words
// the screens show move up over it, where they stay readable.
void liftMessagesOver(UIView& window) {
    std::vector<std::shared_ptr<ProgressHUD>> lifted;
    std::function<void(UIView&)> walk = [&](UIView& view) {
        for (const auto& sub : view.subviews()) {
            auto hud = std::dynamic_pointer_cast<ProgressHUD>(sub);
            if (hud && hud->tag() == kMessageIndicatorTag && hud->isShowing())
                lifted.push_back(hud);
            else
                walk(*sub);
        }
    };
    for (const auto& sub : window.subviews())
        if (sub->tag() != kMessageIndicatorTag) walk(*sub);
    for (const auto& hud : lifted) window.addSubview(hud);
}

}  // namespace

std::shared_ptr<ProgressHUD> messageOverlay(UIView& requested) {
    // The word is the answer the host's own spinner waited for: that spinner
    // goes, and hiding it later finds none.
    if (auto spinner = findIndicator(requested)) spinner->hideAnimated(true);
    UIView& window = rootOf(requested);
    UIView* host = &window != &requested && spins(window) ? &window : &requested;
    // A window laid over this one (an entry's) would hide the word: it goes
    // over that one, and comes back down when it closes.
    const auto shown = platform::UIApplication::shared().windows();
    const bool listed = std::any_of(shown.begin(), shown.end(), [&](const auto& w) { return w.get() == &window; });
    for (auto it = shown.rbegin(); listed && it != shown.rend() && it->get() != &window; ++it)
        if ((*it)->isVisible()) {
            host = it->get();
            break;
        }
    return messageOverlayOn(*host);
}

void layUnderMessages(UIView& host, const std::shared_ptr<UIView>& overlay) {
    for (const auto& sub : host.subviews()) {
        if (sub == overlay || sub->tag() != kMessageIndicatorTag) continue;
        const auto message = sub;  // the list moves under the insert
        host.insertSubviewBelow(overlay, message);
        return;
    }
    if (overlay->superview().get() != &host) host.addSubview(overlay);
}

std::shared_ptr<ProgressHUD> createTextIndicator(UIView& host, const std::string& text, platform::CGFloat offsetY) {
    auto hud = createIndicator(host, offsetY, kMessageIndicatorTag);
    setTextMode(*hud, text);
    return hud;
}

std::shared_ptr<ProgressHUD> createLoadingIndicator(UIView& host, platform::CGFloat offsetY) {
    auto hud = createIndicator(host, offsetY, kSpinnerIndicatorTag);
    setLoadingMode(*hud);
    return hud;
}

namespace {

void showSpinner(UIView& host, bool holdsTouches, double grace = 0) {
    auto hud = findIndicator(host);
    if (hud) {
        // Views added since the last time lie over it, the messages not.
        host.bringSubviewToFront(hud);
        layUnderMessages(host, hud);
    } else {
        hud = createIndicator(host, 0, kSpinnerIndicatorTag);
    }
    setLoadingMode(*hud, holdsTouches);
    // One already up stays up; a new one waits out the grace.
    hud->graceTime = grace;
    hud->showAnimated(true);
    if (!host.superview()) {
        liftMessagesOver(host);
        layUnderMessages(host, hud);
    }
}

// The screens the request layer's spinners were laid over, and how many
// requests still wait: they come down once none does.
struct WaitingHost {
    std::vector<std::weak_ptr<UIView>> views;
    int waiting = 0;
};

}  // namespace

void makeLoading(UIView& host) {
    showSpinner(host, true);
}

void makeToast(UIView& host, const std::string& text, std::function<void()> completion) {
    auto hud = messageOverlay(host);
    // A drop message placed its overlay clear of the controls; the toast's is the middle.
    hud->setOffset({hud->offset().x, 0});
    setTextMode(*hud, text);
    hud->showAnimated(true);
    hud->hideAnimated(true, kToastDuration);
    DispatchQueue::main().asyncAfter(kToastDuration, [completion = std::move(completion)] {
        if (completion) completion();
    });
    messageShown(text, kToastDuration);
}

void messageShown(const std::string& text, double seconds) {
    auto turns = platform::AppContext::current().getShared<ToastTurns>();
    const std::uint64_t turn = ++turns->shown;
    std::weak_ptr<ToastTurns> weak = turns;
    DispatchQueue::main().asyncAfter(seconds, [weak, turn, text] {
        if (auto last = weak.lock(); last && last->shown == turn) MoneyHolds::current().messageGone(text);
    });
}

void hideProgressHUD(UIView& host, bool animated) {
    if (auto hud = findIndicator(host)) hud->hideAnimated(animated);
}

void EXToast::makeLoading() {
    onTopView([](UIView& view) { showSpinner(view, true, kRequestSpinnerGrace); });
}

void EXToast::makeToast(const std::string& text, std::function<void()> completion) {
    onTopView(
        [text, completion = std::move(completion)](UIView& view) { Keelbase::makeToast(view, text, completion); });
}

void EXToast::hideProgressHUD(bool animated) {
    onTopView([animated](UIView& view) { Keelbase::hideProgressHUD(view, animated); });
}

void makeToast(const std::string& text, std::function<void()> completion) {
    onKeyWindow([text, completion = std::move(completion)](UIView& window) { makeToast(window, text, completion); });
}

void makeLoading() {
    onKeyWindow([](UIView& window) { showSpinner(window, false, kRequestSpinnerGrace); });
}

void hideProgressHUD() {
    onKeyWindow([](UIView& window) { hideProgressHUD(window, true); });
}

void showWaiting() {
    ++platform::AppContext::current().get<WaitingHost>().waiting;
    onTopView([](UIView& view) {
        auto& waiting = platform::AppContext::current().get<WaitingHost>();
        // Its request ended before the screen was found.
        if (waiting.waiting <= 0) return;
        waiting.views.push_back(view.shared_from_this());
        showSpinner(view, false, kRequestSpinnerGrace);
    });
}

void hideWaiting() {
    auto& host = platform::AppContext::current().get<WaitingHost>();
    host.waiting = std::max(0, host.waiting - 1);
    DispatchQueue::main().async([] {
        auto& waiting = platform::AppContext::current().get<WaitingHost>();
        if (waiting.waiting > 0) return;
        for (const auto& weak : waiting.views)
            if (auto view = weak.lock()) hideProgressHUD(*view, true);
        waiting.views.clear();
    });
}

}  // namespace Keelbase
