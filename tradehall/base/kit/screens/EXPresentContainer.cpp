/*
 * Lays out a top bar with a close button and hosts the given controller's view in the space
 * beneath. The bar and the button are created on first access and placed in viewDidLoad(), which
 * then attaches the content as a child controller. A tap on the button goes through
 * onLeftButtonAction(), which subclasses can override, to popBack().
 */
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

using platform::UIButton;

std::shared_ptr<EXPresentContainer> EXPresentContainer::create(std::shared_ptr<platform::UIViewController> contentVC,
                                                               bool closeBtnR) {
    return std::make_shared<EXPresentContainer>(std::move(contentVC), closeBtnR);
}

EXPresentContainer::EXPresentContainer(std::shared_ptr<platform::UIViewController> contentVC, bool closeBtnR)
    : contentVC_(std::move(contentVC)), closeBtnR_(closeBtnR) {}

// Must first be called once a shared_ptr owns the container, because shared_from_this() is needed
// for the tap handler.
const std::shared_ptr<UIButton>& EXPresentContainer::closeBtn() {
    if (!closeBtn_) {
        closeBtn_ = UIButton::buttonWithType(platform::UIButtonType::custom);
        closeBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("login_close"), platform::UIControlStateNormal);
        // The container owns the button and the button owns the handler, so the handler holds the
        // container weakly to avoid a cycle.
        std::weak_ptr<EXPresentContainer> weakSelf = std::static_pointer_cast<EXPresentContainer>(shared_from_this());
        closeBtn_->addTarget(
            [weakSelf](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weakSelf.lock()) self->onLeftButtonAction(dynamic_cast<UIButton*>(&sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    return closeBtn_;
}

const std::shared_ptr<platform::UIView>& EXPresentContainer::navigation() {
    if (!navigation_) {
        navigation_ = platform::UIView::create();
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXPresentContainer::onLeftButtonAction(UIButton* /*sender*/) {
    popBack(*this, true);
}

void EXPresentContainer::viewDidLoad() {
    BaseVC::viewDidLoad();
    // This height sizes the bar and also offsets the content. With a value of 88 on a screen 800
    // high, the content starts at y 88 and is 712 high.
    const auto topBar = getStatusHeight2() + platform::UINavigationController::kNavigationBarHeight;
    const auto& bar = navigation();
    const auto& root = view();
    root->addSubview(bar);
    constraints::makeConstraints(bar, [&](constraints::ConstraintMaker& make) {
        make.top().leading().trailing().equalTo(root);
        make.height().equalTo(topBar);
    });
    const auto& close = closeBtn();
    bar->addSubview(close);
    const bool right = closeBtnR_;
    constraints::makeConstraints(close, [&](constraints::ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{20, 20});
        // Measured from the bar's bottom, so the button keeps its place in the navigation strip
        // whatever the status bar's height.
        make.bottom().equalTo(bar).offset(-12);
        if (right)
            make.trailing().equalTo(bar).offset(-16);
        else
            make.leading().equalTo(bar).offset(16);
    });
    // Without content the screen shows just the bar and its button.
    if (contentVC_) {
        const auto screen = platform::UIScreen::mainScreen().bounds().size;
        // The frame is computed once from the main screen's size, not from the root view, and no
        // constraints tie it to later size changes.
        contentVC_->view()->setFrame(platform::CGRect{0, topBar, screen.width, screen.height - topBar});
        // Containment follows UIKit's order: add the child, add its view, then tell the child that
        // the move is complete.
        addChildViewController(contentVC_);
        root->addSubview(contentVC_->view());
        contentVC_->didMoveToParentViewController(this);
    }
}

void EXPresentContainer::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Runs on each appearance, as another screen of the same stack may have shown the bar again. A
    // container presented without a stack has no controller to change.
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

}  // namespace Tradehall
