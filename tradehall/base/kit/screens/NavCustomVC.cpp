#include "tradehall/base/kit/screens/NavCustomVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/empty/EmptyPageView.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

namespace Tradehall {

using platform::CGFloat;

NavCustomVC::NavCustomVC() : xscrollView_(platform::UIScrollView::create()) {}

NavCustomVC::~NavCustomVC() = default;

const std::shared_ptr<NavCustomView>& NavCustomVC::navCustomView() {
    if (!navCustomView_) {
        navCustomView_ = NavCustomView::create();
        Keelbase::extUseAutoLayout(*navCustomView_);
        std::weak_ptr<NavCustomVC> weak = std::static_pointer_cast<NavCustomVC>(shared_from_this());
        navCustomView_->clickPopBtnBlock = [weak] {
            if (auto screen = weak.lock()) screen->navBack();
        };
    }
    return navCustomView_;
}

const std::shared_ptr<platform::UIView>& NavCustomVC::contentView() {
    if (!contentView_) {
        contentView_ = platform::UIView::create();
        Keelbase::extUseAutoLayout(*contentView_);
        contentView_->setBackgroundColor(platform::UIColor::clearColor());
    }
    return contentView_;
}

const std::shared_ptr<EmptyPageView>& NavCustomVC::voidView() {
    if (!voidView_) {
        voidView_ = EmptyPageView::create();
        Keelbase::extUseAutoLayout(*voidView_);
        voidView_->setHidden(true);
    }
    return voidView_;
}

void NavCustomVC::setLastVC(bool value) {
    lastVC_ = value;
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void NavCustomVC::setNavtype(NavType type) {
    navtype_ = type;
    layoutForNavtype();
}

void NavCustomVC::setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView) {
    xscrollView_ = std::move(scrollView);
    if (xscrollView_) {
        std::weak_ptr<NavCustomVC> weak = std::static_pointer_cast<NavCustomVC>(shared_from_this());
        rx::contentOffset(xscrollView_)
            .subscribe([weak](const platform::CGPoint& offset) {
                auto screen = weak.lock();
                if (!screen) return;
                // Only a change of case lays the bar out, so scrolling stays cheap.
                if (screen->navtype_ == NavType::listtitle && offset.y < 0)
                    screen->setNavtype(NavType::list);
                else if (screen->navtype_ == NavType::list && offset.y > 0)
                    screen->setNavtype(NavType::listtitle);
            })
            .disposed(disposeBag_);
    }
    setNavtype(NavType::list);
}

void NavCustomVC::addConstraint() {
    const auto& root = view();
    const auto& bar = navCustomView();
    const auto& content = contentView();
    root->addSubview(content);
    root->addSubview(bar);
    content->addSubview(voidView());
    const auto height = navigationTopBarHeight();
    constraints::makeConstraints(bar, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(root);
        make.height().equalTo(height);
    });
    auto made = constraints::makeConstraints(content, [&](constraints::ConstraintMaker& make) {
        make.bottom().equalTo(root);
        make.top().equalTo(constraints::of(bar).bottom());
        make.left().right().equalTo(root);
    });
    contentBottom_ = made.front();
    constraints::makeConstraints(voidView_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
}

void NavCustomVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    setNavCustomV();
    contentView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    setNavLeft();
}

void NavCustomVC::viewDidDisappear(bool animated) {
    BaseVC::viewDidDisappear(animated);
    const auto& hud = XHUDManager::shared();
    if (hud->imgV) hud->imgV->removeFromSuperview();
    hud->removeFromSuperview();
}

void NavCustomVC::layoutForNavtype() {
    const auto& bar = navCustomView();
    const auto& title = bar->middleTitle();
    const auto& back = bar->popBtn();
    const auto& strip = bar->backView();
    const auto widest = platform::UIScreen::mainScreen().bounds().size.width - 30;
    const auto root = isViewLoaded() ? view() : nullptr;
    switch (navtype_) {
        case NavType::normal:
            break;
        case NavType::list:
        case NavType::listtitle: {
            const bool large = navtype_ == NavType::list;
            if (root && bar->superview() == root) {
                const auto height = navigationTopBarHeight() + (large ? 62 : 0);
                constraints::remakeConstraints(bar, [&](constraints::ConstraintMaker& make) {
                    make.top().left().right().equalTo(root);
                    make.height().equalTo(height);
                });
            }
            constraints::remakeConstraints(title, [&](constraints::ConstraintMaker& make) {
                if (large) {
                    make.top().equalTo(constraints::of(back).bottom()).offset(24);
                    make.height().equalTo(40);
                    make.left().equalTo(strip).offset(15);
                } else {
                    make.centerY().equalTo(back);
                    make.centerX().equalTo(strip);
                    make.height().equalTo(33);
                }
                make.width().lessThanOrEqualTo(widest);
            });
            title->setFont(large ? Keelbase::ThemeFont::H1Bold() : Keelbase::ThemeFont::H3Bold());
            break;
        }
        case NavType::notitle:
            title->setHidden(true);
            break;
        case NavType::nopopback:
            constraints::remakeConstraints(title, [&](constraints::ConstraintMaker& make) {
                make.centerY().equalTo(back);
                make.height().equalTo(25);
                make.left().equalTo(strip).offset(15);
                make.width().lessThanOrEqualTo(widest);
            });
            back->setHidden(true);
            break;
    }
}

void NavCustomVC::setNavLeft() {
    auto nav = navigationController();
    if (!nav || !nav->interactivePopGestureEnabled) return;
    nav->interactivePopGestureDelegate = std::static_pointer_cast<platform::UIGestureShouldBegin>(
        std::static_pointer_cast<NavCustomVC>(shared_from_this()));
}

bool NavCustomVC::gestureRecognizerShouldBegin() {
    auto nav = navigationController();
    if (!nav || !nav->interactivePopGestureEnabled) return true;
    const auto& stack = nav->viewControllers();
    if (stack.size() < 2) return false;
    auto visible = nav->visibleViewController();
    if (!visible) return !stack.empty();
    return visible != stack.front();
}

void NavCustomVC::tobecomeFirstResponder() {
    std::weak_ptr<NavCustomVC> weak = std::static_pointer_cast<NavCustomVC>(shared_from_this());
    contentView()->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto screen = weak.lock()) screen->setEndEditing();
        }));
}

void NavCustomVC::setEndEditing() {
    auto* editing = dynamic_cast<platform::UIView*>(platform::UIResponder::current());
    if (editing && editing->isDescendantOfView(contentView().get())) editing->resignFirstResponder();
}

void NavCustomVC::forbidMoveFromScreenLeft() {
    std::weak_ptr<NavCustomVC> weak = std::static_pointer_cast<NavCustomVC>(shared_from_this());
    auto edge = std::make_shared<platform::UIScreenEdgePanGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto screen = weak.lock()) screen->rightSliderScreen();
    });
    edge->edges = platform::UIRectEdgeLeft;
    view()->addGestureRecognizer(edge);
}

void NavCustomVC::setVoidViewHidden(bool hidden) {
    voidView()->setHidden(hidden);
}

void NavCustomVC::setTitle(const std::string& title, std::shared_ptr<platform::UIColor>,
                           std::shared_ptr<platform::UIFont>) {
    navCustomView()->middleTitle()->setText(title);
}

void NavCustomVC::showNavBar(bool show) {
    navCustomView()->setHidden(!show);
}

void NavCustomVC::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items) {
    navCustomView()->setRightModule(items, 19, 19, false);
}

void NavCustomVC::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack) {
    navCustomView()->setLeftModule(items, keepBack, 19, 19);
}

void NavCustomVC::reloadNavbackgroundColor() {
    navCustomView()->setBackgroundColor(platform::UIColor::whiteColor());
}

void NavCustomVC::contentViewBottom(CGFloat distance) {
    if (contentBottom_) contentBottom_->updateOffset(-distance);
}

void NavCustomVC::navBack() {
    popBack(*this, true);
}

}  // namespace Tradehall
