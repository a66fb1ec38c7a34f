#include "keelbase/ui/screens/NavBarScreen.hpp"

#include "keelbase/ui/screens/ScreenBase.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;

namespace {

constexpr CGFloat kLargeTitleExtra = 62;

}  // namespace

NavBarScreen::NavBarScreen(NavScreenLook look)
    : look_(std::move(look)), xscrollView_(platform::UIScrollView::create()) {}

NavBarScreen::~NavBarScreen() = default;

std::shared_ptr<NavBarScreen> NavBarScreen::sharedSelf() {
    return std::dynamic_pointer_cast<NavBarScreen>(navScreen().shared_from_this());
}

void NavBarScreen::adoptBar(NavBarView& bar) {
    bar.setTranslatesAutoresizingMaskIntoConstraints(false);
    std::weak_ptr<NavBarScreen> weak = sharedSelf();
    bar.clickPopBtnBlock = [weak] {
        if (auto self = weak.lock()) self->navBack();
    };
}

const std::shared_ptr<platform::UIView>& NavBarScreen::contentView() {
    if (!contentView_) {
        contentView_ = platform::UIView::create();
        contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView_->setBackgroundColor(platform::UIColor::clearColor());
    }
    return contentView_;
}

void NavBarScreen::placeNavScreen() {
    const auto& root = navScreen().view();
    auto& bar = navBar();
    auto barView = std::static_pointer_cast<NavBarView>(bar.shared_from_this());
    const auto& content = contentView();
    root->addSubview(content);
    root->addSubview(barView);
    bar.pinBar(root, barHeightFor(navtype_));
    auto made = of(content).makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(root);
        make.top().equalTo(of(barView).bottom());
        make.left().right().equalTo(root);
    });
    contentBottom_ = made.front();
}

void NavBarScreen::navScreenDidLoad() {
    setNavCustomV();
    contentView()->setBackgroundColor(look_.contentBackground());
    setNavLeft();
}

CGFloat NavBarScreen::barHeightFor(NavBarLayout layout) const {
    return look_.barHeight() + (layout == NavBarLayout::list ? kLargeTitleExtra : 0);
}

void NavBarScreen::setNavtype(NavBarLayout layout) {
    navtype_ = layout;
    auto& bar = navBar();
    if (layout == NavBarLayout::list || layout == NavBarLayout::listtitle) {
        auto& screen = navScreen();
        if (screen.isViewLoaded() && bar.superview() == screen.view()) bar.pinBar(screen.view(), barHeightFor(layout));
    }
    bar.applyTitleLayout(layout, 40, 33, 25);
}

void NavBarScreen::setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView) {
    xscrollView_ = std::move(scrollView);
    if (!xscrollView_) return;
    followLargeTitle(xscrollView_, disposeBag_, std::weak_ptr<NavBarScreen>(sharedSelf()));
    setNavtype(NavBarLayout::list);
}

void NavBarScreen::setNavLeft() {
    auto nav = navScreen().navigationController();
    if (!nav) return;
    nav->interactivePopGestureDelegate = std::static_pointer_cast<platform::UIGestureShouldBegin>(sharedSelf());
}

bool NavBarScreen::gestureRecognizerShouldBegin() {
    auto nav = navScreen().navigationController();
    if (!nav) return true;
    const auto& stack = nav->viewControllers();
    if (stack.size() < 2) return false;
    return nav->visibleViewController() != stack.front();
}

void NavBarScreen::tobecomeFirstResponder() {
    std::weak_ptr<NavBarScreen> weak = sharedSelf();
    contentView()->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->setEndEditing();
        }));
}

void NavBarScreen::setEndEditing() {
    auto* editing = dynamic_cast<platform::UIView*>(platform::UIResponder::current());
    if (editing && editing->isDescendantOfView(contentView().get())) editing->resignFirstResponder();
}

void NavBarScreen::forbidMoveFromScreenLeft() {
    std::weak_ptr<NavBarScreen> weak = sharedSelf();
    auto edge = std::make_shared<platform::UIScreenEdgePanGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->rightSliderScreen();
    });
    edge->edges = platform::UIRectEdgeLeft;
    navScreen().view()->addGestureRecognizer(edge);
}

void NavBarScreen::showNavBar(bool show) {
    navBar().setHidden(!show);
}

void NavBarScreen::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items) {
    navBar().setRightModule(items, 19, 19, false);
}

void NavBarScreen::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack) {
    navBar().setLeftModule(items, keepBack, 19, 19);
}

void NavBarScreen::reloadNavbackgroundColor() {
    navBar().setBackgroundColor(platform::UIColor::whiteColor());
}

void NavBarScreen::contentViewBottom(CGFloat distance) {
    if (contentBottom_) contentBottom_->updateOffset(-distance);
}

void NavBarScreen::navBack() {
    auto& screen = navScreen();
    auto nav = screen.navigationController();
    if (nav && nav->viewControllers().size() > 1) {
        nav->popViewControllerAnimated(true);
        return;
    }
    screen.dismissViewControllerAnimated(true);
}

}  // namespace Keelbase
