/*
 * Gives screens their reaction to the network and to application state, and runs loading
 * indicators on the main queue. Once loaded, a screen listens on the event bus: a lost connection
 * puts a placeholder on the key window, a restored one clears it. The placeholder belongs to the
 * window, while emptyNetworkView only remembers the one this screen added and stays set after its
 * removal, so a non-null value does not mean it is visible. The two functions at the end serve the
 * request wrappers, which may finish on any thread.
 */
#include "tradehall/base/kit/screens/BaseVC.hpp"

#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/screens/NavBarScreen.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"

namespace Tradehall {

using Keelbase::EXEmptyNetworkView;

namespace {

// The placeholder belongs to the window: whichever live screen hears that the
// network is back takes every one of them away, so a placeholder whose
// creator is gone cannot stay stuck over the application.
void removePlaceholders() {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    // A copy, because removing a view changes the window's own list while this loop runs.
    auto subviews = window->subviews();
    for (auto& view : subviews)
        if (std::dynamic_pointer_cast<EXEmptyNetworkView>(view)) view->removeFromSuperview();
}

}  // namespace

BaseVC::BaseVC()
    : feedbackGenerator_(
          std::make_shared<platform::UIImpactFeedbackGenerator>(platform::UIImpactFeedbackGenerator::Style::Light)) {
    feedbackGenerator_->prepare();
}

BaseVC::~BaseVC() = default;

void BaseVC::viewDidLoad() {
    Keelbase::ScreenBase::viewDidLoad();
    registerNetworkObservers();
}

// Needs shared_from_this, so the screen must already be owned by a shared_ptr; this cannot run
// from the constructor. The handlers capture nothing and get the screen as an argument.
void BaseVC::handleApplicationNotifi() {
    auto self = std::static_pointer_cast<BaseVC>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver<BaseVC>(
        self, platform::kApplicationDidBecomeActiveNotification,
        [](BaseVC& screen, const platform::Notification&) { screen.appActiveStateChanged(false); });
    center.addObserver<BaseVC>(
        self, platform::kApplicationWillResignActiveNotification,
        [](BaseVC& screen, const platform::Notification&) { screen.appActiveStateChanged(true); });
}

void BaseVC::registerNetworkObservers() {
    auto self = std::static_pointer_cast<BaseVC>(shared_from_this());
    auto& bus = eventbus::EventBus::shared();
    bus.subscribe<BaseVC>(self, AppEvent::onNetworkConnected, eventbus::Delivery::Main,
                          [](BaseVC& screen, const std::any&) {
                              // This screen's placeholder may sit on a window that is no longer
                              // the key one, which the sweep below would miss.
                              if (screen.emptyNetworkView) screen.emptyNetworkView->removeFromSuperview();
                              removePlaceholders();
                          });
    bus.subscribe<BaseVC>(self, AppEvent::onNetworkLostConnection, eventbus::Delivery::Main,
                          [](BaseVC& screen, const std::any&) { screen.showEmptyNetworkView(); });
}

void BaseVC::showEmptyNetworkView() {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    const auto& subviews = window->subviews();
    // Every loaded screen hears the lost connection. The first adds a placeholder and the next
    // ones find it on top and stop, so three screens still give one page. Only the topmost view is
    // looked at.
    if (!subviews.empty() && std::dynamic_pointer_cast<EXEmptyNetworkView>(subviews.back())) return;

    auto placeholder = EXEmptyNetworkView::create();
    // Both captures are weak: the placeholder owns the button and the button its handler, so a
    // strong placeholder would keep itself alive, and a strong screen would live as long as the
    // page.
    std::weak_ptr<BaseVC> weakSelf = std::static_pointer_cast<BaseVC>(shared_from_this());
    std::weak_ptr<EXEmptyNetworkView> weakPlaceholder = placeholder;
    if (placeholder->refreshBtn)
        placeholder->refreshBtn->addTarget(
            [weakSelf, weakPlaceholder](platform::UIControl&, const platform::UIEvent*) {
                // Goes through the virtual refreshNetAction while the creator lives, so an
                // override decides what a tap does.
                if (auto screen = weakSelf.lock()) {
                    screen->refreshNetAction();
                    return;
                }
                // The creator is gone: the button still works on its own page.
                if (!platform::Reachability::shared().isReachable()) return;
                if (auto page = weakPlaceholder.lock()) page->removeFromSuperview();
            },
            platform::UIControlEventTouchUpInside);
    emptyNetworkView = placeholder;

    // The window's own: it goes when the network is back, not with a screen.
    placeholder->setWindowWide(true);
    window->addSubview(placeholder);
    const auto screenSize = platform::UIScreen::mainScreen().bounds().size;
    constraints::makeConstraints(placeholder, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(window).offset(0);
        make.size().equalTo(screenSize);
        make.centerX().equalTo(window);
    });
}

void BaseVC::refreshNetAction() {
    // While still offline the tap changes nothing and the placeholder stays.
    if (!platform::Reachability::shared().isReachable()) return;
    if (emptyNetworkView) emptyNetworkView->removeFromSuperview();
}

void detail::loadingHudOnMain(const std::weak_ptr<platform::UIViewController>& screen, bool show) {
    // Queued even when called on the main thread, so a show and a later hide run in the order they
    // were posted. The screen is locked only when the block runs, as it may close in between.
    platform::DispatchQueue::main().async([screen, show] {
        auto controller = screen.lock();
        if (!controller) return;
        // Over the content of a screen with a bar: its back control keeps working while it waits.
        auto* barred = dynamic_cast<Keelbase::NavBarScreen*>(controller.get());
        // Show and hide pick the host by the same rule, so the hide looks on the view that got the
        // indicator.
        const auto host = barred ? barred->contentView() : controller->view();
        if (show)
            showLoadingHud(host);
        else
            hideLoadingHud(host);
    });
}

void detail::buttonLoadingOnMain(const std::weak_ptr<EXButton>& button, bool loading) {
    // A plain on or off, not a count: with two requests on one button, the first to finish lets
    // taps through again. A repeated false is harmless to the interaction flag.
    platform::DispatchQueue::main().async([button, loading] {
        auto target = button.lock();
        if (!target) return;
        if (loading) {
            target->setUserInteractionEnabled(false);
            target->startLoading(platform::CGSize{26, 26});
        } else {
            target->setUserInteractionEnabled(true);
            target->stopLoading();
        }
    });
}

}  // namespace Tradehall
