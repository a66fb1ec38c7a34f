/*
 * Slides a contract picker in from the left edge over a dimmed backdrop and takes it away again.
 * openContractDrawer wires the picker to the opener and calls addView, which attaches the drawer
 * through addWindow and starts pushAnimation. pullAnimation runs the way back, detaches the drawer
 * and ends in runPullBlock. isOpen turns true only once the slide in has finished and stays true
 * until the slide out has, with closing_ marking that last stretch.
 */
#include "swap/markets/EXSDrawerVC.hpp"

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

void exsPinEdges(const std::shared_ptr<platform::UIView>& view, const std::shared_ptr<platform::UIView>& to) {
    platform::NSLayoutConstraint::activateConstraints({
        view->topAnchor().constraintEqualToAnchor(to->topAnchor()),
        view->leftAnchor().constraintEqualToAnchor(to->leftAnchor()),
        view->bottomAnchor().constraintEqualToAnchor(to->bottomAnchor()),
        view->rightAnchor().constraintEqualToAnchor(to->rightAnchor()),
    });
}

// The open frame moved left by its own width, so the right edge sits at x = 0: a panel 280 wide
// starts at x = -280.
platform::CGRect closedFrame() {
    return {-exs_dr_Width(), 0, exs_dr_Width(), EXS_SCREEN_HEIGHT()};
}

}  // namespace

std::shared_ptr<EXSDrawerVC> EXSDrawerVC::create() {
    auto drawer = std::make_shared<EXSDrawerVC>();
    // Kept out of the constructor because setUp calls shared_from_this, which throws until a
    // shared_ptr owns the object.
    drawer->setUp();
    return drawer;
}

void EXSDrawerVC::setUp() {
    const auto& root = view();
    // The backdrop goes in first so that the panel lies above it.
    root->addSubview(backView());
    root->addSubview(drawerV());
    exsPinEdges(backView(), root);
    // Held weakly: the controller owns the view and the view its recognisers, so a strong capture
    // would be a cycle.
    std::weak_ptr<EXSDrawerVC> weak = std::static_pointer_cast<EXSDrawerVC>(shared_from_this());
    auto edgePan = std::make_shared<platform::UIScreenEdgePanGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->rightSliderScreen();
    });
    edgePan->edges = platform::UIRectEdgeLeft;
    root->addGestureRecognizer(edgePan);
}

void EXSDrawerVC::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    view()->setBackgroundColor(platform::UIColor::clearColor());
}

const std::shared_ptr<platform::UIView>& EXSDrawerVC::backView() {
    if (!backView_) {
        backView_ = platform::UIView::create();
        backView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        backView_->setBackgroundColor(Keelbase::ThemeView::mask());
        backView_->setUserInteractionEnabled(true);
        std::weak_ptr<EXSDrawerVC> weak = std::static_pointer_cast<EXSDrawerVC>(shared_from_this());
        backView_->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
            if (auto self = weak.lock()) self->pullAnimation();
        }));
        // A leftward swipe: a pan that ends moving left.
        auto swipe = std::make_shared<platform::UIPanGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
            auto self = weak.lock();
            if (!self || g.state() != platform::UIGestureRecognizer::State::ended) return;
            const auto& pan = static_cast<platform::UIPanGestureRecognizer&>(g);
            const auto moved = pan.translationInView(self->backView_.get());
            // With a threshold of 30, a pan of (-40, 10) closes the drawer; (-40, 60) is mostly
            // vertical and (-30, 0) just too short, so both are ignored.
            if (moved.x < -kSwipeDistance && std::abs(moved.x) > std::abs(moved.y)) self->pullAnimation();
        });
        backView_->addGestureRecognizer(swipe);
    }
    return backView_;
}

const std::shared_ptr<platform::UIView>& EXSDrawerVC::drawerV() {
    // Placed by frame, not by constraints, because both animations move the panel by setting its
    // frame.
    if (!drawerV_) drawerV_ = platform::UIView::create(closedFrame());
    return drawerV_;
}

void EXSDrawerVC::addView(const std::shared_ptr<platform::UIView>& content) {
    if (isOpen) return;
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    drawerV()->addSubview(content);
    // Pinned only after addSubview, as constraints need both views in one hierarchy.
    exsPinEdges(content, drawerV());
    if (!addWindow()) {
        // Not shown: the opener must not stay without its touches.
        runPullBlock();
        return;
    }
    contentVc->showInDrawer(true);
    pushAnimation();
}

bool EXSDrawerVC::addWindow() {
    auto window = platform::UIApplication::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return false;
    // The root's child list is the record of a shown drawer. A closing one stays listed until its
    // slide ends, so a new one is refused until then. Both checks come before any change, so a
    // refusal leaves the root as it was.
    for (const auto& child : root->childViewControllers())
        if (std::dynamic_pointer_cast<EXSDrawerVC>(child)) return false;
    root->addChildViewController(shared_from_this());
    // Over the root in the window itself: the opener's own view, which may be
    // the root's, takes no touches while the drawer is open.
    window->addSubview(view());
    view()->setFrame(window->bounds());
    return true;
}

void EXSDrawerVC::pushAnimation() {
    view()->setUserInteractionEnabled(false);
    auto self = std::static_pointer_cast<EXSDrawerVC>(shared_from_this());
    platform::UIViewAnimation::animate(
        kSlide,
        [self] {
            self->drawerV()->setFrame({0, 0, exs_dr_Width(), EXS_SCREEN_HEIGHT()});
            self->contentVc->listContainerView()->reloadData();
        },
        [weak = std::weak_ptr<EXSDrawerVC>(self)](bool) {
            auto drawer = weak.lock();
            if (!drawer) return;
            drawer->isOpen = true;
            drawer->view()->setUserInteractionEnabled(true);
        });
}

void EXSDrawerVC::pullAnimation() {
    // While it slides in, and once it is closing, taps change nothing.
    if (!isOpen || closing_) return;
    // isOpen is still true during the slide out, so this flag is what stops a second call from
    // starting another one.
    closing_ = true;
    view()->setUserInteractionEnabled(false);
    contentVc->showInDrawer(false);
    auto self = std::static_pointer_cast<EXSDrawerVC>(shared_from_this());
    platform::UIViewAnimation::animate(
        kSlide, [self] { self->drawerV()->setFrame(closedFrame()); },
        [self](bool) {
            self->view()->removeFromSuperview();
            self->removeFromParentViewController();
            self->isOpen = false;
            self->closing_ = false;
            // Last, so the callback finds the drawer detached and its flags reset.
            self->runPullBlock();
        });
}

void EXSDrawerVC::runPullBlock() {
    auto block = std::move(pullBlock);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; emptying
    // it before the call keeps the block from running twice.
    pullBlock = nullptr;
    if (block) block();
}

std::shared_ptr<EXSDrawerVC> openContractDrawer(const std::shared_ptr<platform::UIViewController>& screen,
                                                rx::DisposeBag& bag, std::function<void(const EXSwapItemModel&)> picked,
                                                Keelbase::UIColorEx palette) {
    screen->view()->setUserInteractionEnabled(false);
    auto drawer = EXSDrawerVC::create();
    auto container = EXDrawContainerVC::create();
    container->colorModue = palette;
    container->fromKline = palette == Keelbase::UIColorEx::kLine;
    // The drawer owns the container whose subject holds this handler, so a strong capture would
    // keep both alive.
    std::weak_ptr<EXSDrawerVC> weakDrawer = drawer;
    container->vm->eventSubject
        .subscribe([weakDrawer, picked = std::move(picked)](const MarketEventType& event) {
            if (event.kind != MarketEventType::Kind::selectFinsh || !event.item) return;
            if (auto open = weakDrawer.lock()) open->pullAnimation();
            // The pick is handed over without waiting for the slide out to end.
            if (picked) picked(*event.item);
        })
        .disposed(bag);
    std::weak_ptr<platform::UIViewController> weakScreen = screen;
    // Must be set before addView, which runs it at once when the drawer cannot be attached;
    // otherwise the screen would stay without touches.
    drawer->pullBlock = [weakScreen] {
        if (auto self = weakScreen.lock()) self->view()->setUserInteractionEnabled(true);
    };
    // Also before addView, which calls showInDrawer on contentVc and not on the view it is given.
    drawer->contentVc = container;
    drawer->addChildViewController(container);
    drawer->addView(container->view());
    // Returned even when it was not attached, so a non-null result does not mean the drawer is
    // showing.
    return drawer;
}

}  // namespace Swap
