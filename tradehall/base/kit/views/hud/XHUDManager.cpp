/*
 * Shows and hides a single spinner overlay over the root view controller's view. The static show
 * and hide both go through shared(), so they act on the same object. Attaching the overlay happens
 * at once, while the spinner inside it is built in a later turn of the main queue, and a
 * generation number ties the two halves together.
 */
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"

namespace Tradehall {

namespace {

// The run's overlay, as large as the screen.
struct HUDOverlayHolder {
    std::shared_ptr<XHUDManager> overlay = [] {
        const auto screen = platform::UIScreen::mainScreen().bounds();
        return std::make_shared<XHUDManager>(platform::CGRect{0, 0, screen.size.width, screen.size.height});
    }();
};

}  // namespace

const std::shared_ptr<XHUDManager>& XHUDManager::shared() {
    return platform::AppContext::current().get<HUDOverlayHolder>().overlay;
}

XHUDManager::XHUDManager(const platform::CGRect& frame) : platform::UIView(frame) {
    setUserInteractionEnabled(false);
}

void XHUDManager::show() {
    shared()->showOverlay();
}

void XHUDManager::hide() {
    shared()->hideOverlay();
}

// Takes the overlay down before putting it up again, so repeated shows never stack. The generation
// moves on before the window test, so even a show that finds no window cancels the spinner set-up
// still waiting from an earlier one.
void XHUDManager::showOverlay() {
    if (imgV) imgV->removeFromSuperview();
    removeFromSuperview();
    const unsigned generation = ++generation_;
    auto window = EXAppUIDefines::mainWindow();
    if (!window) return;
    // The queued block holds only a weak reference, so it does not keep the overlay alive.
    std::weak_ptr<XHUDManager> weak = std::static_pointer_cast<XHUDManager>(shared_from_this());
    platform::DispatchQueue::main().async([weak, generation] {
        auto self = weak.lock();
        // For example, show makes the generation 1 and a hide before the block runs makes it 2:
        // the block still carries 1 and builds nothing.
        if (self && self->generation_ == generation) self->setUpSpinner();
    });
    auto root = window->rootViewController();
    // Under a message the screen shows: the word stays readable while it turns.
    if (root && root->view()) Keelbase::layUnderMessages(*root->view(), shared_from_this());
}

void XHUDManager::hideOverlay() {
    ++generation_;
    if (imgV) imgV->removeFromSuperview();
    removeFromSuperview();
}

void XHUDManager::setUpSpinner() {
    // Drops the previous image view first, so the overlay holds one spinner at a time.
    if (imgV) imgV->removeFromSuperview();
    imgV = platform::UIImageView::create(svgIconImage("loading", true));
    imgV->layer()->addAnimation(makeRotationAnimation(), "rotate");
    addSubview(imgV);
    constraints::makeConstraints(
        imgV, [&](constraints::ConstraintMaker& make) { make.center().equalTo(shared_from_this()); });
}

}  // namespace Tradehall
