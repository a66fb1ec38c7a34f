/*
 * Slides a panel in from the left over a dimmed backdrop on the key window, and takes everything
 * down again after it has slid out. Content enters through a view or a controller, is pinned to
 * the panel, and the open animation follows. `isOpen` changes only when an animation has finished,
 * and it decides whether opening or closing is accepted. Both ways of closing share one slide-out
 * and differ in the callback that runs at its end.
 */
#include "keelbase/ui/misc/EXDrawerVC.hpp"

#include <typeinfo>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGRect;

namespace {

CGFloat screenHeight() {
    return Device_H();
}

void pinEdges(const std::shared_ptr<platform::UIView>& view, const std::shared_ptr<platform::UIView>& to) {
    platform::NSLayoutConstraint::activateConstraints({
        view->topAnchor().constraintEqualToAnchor(to->topAnchor()),
        view->leftAnchor().constraintEqualToAnchor(to->leftAnchor()),
        view->bottomAnchor().constraintEqualToAnchor(to->bottomAnchor()),
        view->rightAnchor().constraintEqualToAnchor(to->rightAnchor()),
    });
}

}  // namespace

// The first call fixes the value for the life of the process; a screen 390 wide gives 260.
CGFloat dr_Width() {
    static const CGFloat width = Device_W() * 0.6666666666666666;
    return width;
}

// Set-up takes a weak pointer to the drawer, which is not available inside a constructor, so it
// runs after `make_shared`.
std::shared_ptr<EXDrawerVC> EXDrawerVC::create() {
    auto drawer = std::make_shared<EXDrawerVC>();
    drawer->setUp();
    return drawer;
}

void EXDrawerVC::setUp() {
    // The backdrop goes in first so that the panel lies above it and taps on the panel do not land
    // on the backdrop.
    const auto& root = view();
    root->addSubview(backView());
    root->addSubview(drawerV());
    // Only the backdrop is pinned. The panel keeps a plain frame, which the slide animations move.
    pinEdges(backView(), root);
    std::weak_ptr<EXDrawerVC> weak = std::static_pointer_cast<EXDrawerVC>(shared_from_this());
    auto edgePan =
        std::make_shared<platform::UIScreenEdgePanGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
            if (auto self = weak.lock())
                self->rightSliderScreen(static_cast<platform::UIScreenEdgePanGestureRecognizer&>(g));
        });
    edgePan->edges = platform::UIRectEdgeLeft;
    root->addGestureRecognizer(edgePan);
}

void EXDrawerVC::viewDidLoad() {
    ScreenBase::viewDidLoad();
    // A clear root lets the screen underneath show through the half-transparent backdrop.
    view()->setBackgroundColor(platform::UIColor::clearColor());
}

const std::shared_ptr<platform::UIView>& EXDrawerVC::backView() {
    if (!backView_) {
        backView_ = platform::UIView::create();
        backView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        backView_->setBackgroundColor(themeColor(view_mask_key)->withAlphaComponent(0.5));
        // The drawer owns the backdrop and the backdrop owns the recognizer, so a strong capture
        // here would keep the drawer alive for good.
        std::weak_ptr<EXDrawerVC> weak = std::static_pointer_cast<EXDrawerVC>(shared_from_this());
        backView_->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
            if (auto self = weak.lock()) self->pullAnimation();
        }));
    }
    return backView_;
}

const std::shared_ptr<platform::UIView>& EXDrawerVC::drawerV() {
    // The panel starts one full width to the left, just outside the screen, where `slideOut` also
    // returns it.
    if (!drawerV_) drawerV_ = platform::UIView::create({-dr_Width(), 0, dr_Width(), screenHeight()});
    return drawerV_;
}

void EXDrawerVC::addView(const std::shared_ptr<platform::UIView>& content) {
    if (isOpen) return;
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    drawerV()->addSubview(content);
    pinEdges(content, drawerV());
    addWindow();
    // Laid on the window rather than shown through appearances: it says itself when it shows.
    shownHolds().show();
    pushAnimation();
}

void EXDrawerVC::addVC(const std::shared_ptr<platform::UIViewController>& controller) {
    // The controller is adopted before its view is placed, so the parent relation already exists
    // when the view enters the window.
    addChildViewController(controller);
    if (!isOpen) addView(controller->view());
}

void EXDrawerVC::rightSliderScreen(platform::UIScreenEdgePanGestureRecognizer&) {}

void EXDrawerVC::addWindow() {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    // One drawer per screen: a drawer already adopted by the root screen keeps it.
    if (auto root = window->rootViewController()) {
        for (const auto& child : root->childViewControllers()) {
            const auto* shown = child.get();
            // The comparison is on the exact type, so a child of a class derived from the drawer
            // does not count.
            if (shown && typeid(*shown) == typeid(EXDrawerVC)) return;
        }
    }
    window->addSubview(view());
}

void EXDrawerVC::pushAnimation() {
    // Touches stay off during the slide, so the backdrop cannot be tapped before `isOpen` is set.
    view()->setUserInteractionEnabled(false);
    auto self = std::static_pointer_cast<EXDrawerVC>(shared_from_this());
    platform::UIViewAnimation::animate(
        0.3,
        [self] {
            self->drawerV()->setFrame({0, 0, dr_Width(), screenHeight()});
        },
        [weak = std::weak_ptr<EXDrawerVC>(self)](bool finished) {
            auto drawer = weak.lock();
            if (!drawer || !finished) return;
            drawer->isOpen = true;
            drawer->view()->setUserInteractionEnabled(true);
        });
}

void EXDrawerVC::pullAnimation() {
    std::weak_ptr<EXDrawerVC> weak = std::static_pointer_cast<EXDrawerVC>(shared_from_this());
    slideOut([weak] {
        // `pullBlock` is read when the slide ends, so a block assigned during the slide is the one
        // that runs.
        if (auto self = weak.lock(); self && self->pullBlock) self->pullBlock();
    });
}

// Runs the given callback in place of `pullBlock`, which is not called on this path.
void EXDrawerVC::pullAnimationCallback(std::function<void()> callb) {
    slideOut(std::move(callb));
}

void EXDrawerVC::slideOut(std::function<void()> then) {
    // A closed drawer, or one still sliding in, ignores the request and drops the callback.
    if (!isOpen) return;
    view()->setUserInteractionEnabled(false);
    auto self = std::static_pointer_cast<EXDrawerVC>(shared_from_this());
    platform::UIViewAnimation::animate(
        0.3,
        [self] {
            self->drawerV()->setFrame({-dr_Width(), 0, dr_Width(), screenHeight()});
        },
        [self, then = std::move(then)](bool finished) {
            if (!finished) return;
            self->view()->removeFromSuperview();
            self->removeFromParentViewController();
            self->isOpen = false;
            self->shownHolds().hide();
            // The callback comes last, when the drawer already counts as closed, so it may open
            // the same drawer again.
            if (then) then();
        });
}

}  // namespace Keelbase
