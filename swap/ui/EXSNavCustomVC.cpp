#include "swap/ui/EXSNavCustomVC.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;

constexpr CGFloat kListExtra = 62;

}  // namespace

// ----- The bar -----

EXSNavCustomView::EXSNavCustomView(const platform::CGRect& frame) : platform::UIView(frame) {}

CGFloat EXSNavCustomView::standardHeight() {
    return EX_NAV_SCREEN_HEIGHT();
}

std::shared_ptr<EXSNavCustomView> EXSNavCustomView::create(const platform::CGRect& frame) {
    return make<EXSNavCustomView>(frame);
}

void EXSNavCustomView::buildBar() {
    popBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    popBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("public_return"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*popBtn_, 10, 20, 10, 20);
    // Escape goes back as the bar's buttons do, a screen's own back action included.
    popBtn_->setBackButton(true);
    std::weak_ptr<EXSNavCustomView> weak = std::static_pointer_cast<EXSNavCustomView>(shared_from_this());
    popBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->pop();
        },
        platform::UIControlEventTouchUpInside);
    setBackgroundColor(Keelbase::ThemeView::bg());
    addSubview(backView());
    backView()->addSubview(middleTitle());
    backView()->addSubview(popBtn_);
    backView()->addSubview(cancelBtn());
    addConstraint();
}

const std::shared_ptr<platform::UIView>& EXSNavCustomView::backView() {
    if (!backView_) {
        backView_ = platform::UIView::create();
        backView_->setBackgroundColor(platform::UIColor::clearColor());
    }
    return backView_;
}

const std::shared_ptr<platform::UILabel>& EXSNavCustomView::middleTitle() {
    if (!middleTitle_) {
        middleTitle_ = platform::UILabel::create();
        middleTitle_->setTextColor(Keelbase::ThemeLabel::colorLite());
        middleTitle_->setFont(Keelbase::ThemeFont::H3Bold());
    }
    return middleTitle_;
}

const std::shared_ptr<platform::UIButton>& EXSNavCustomView::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        cancelBtn_->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
        cancelBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        cancelBtn_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
        cancelBtn_->setHidden(true);
        cancelBtn_->setBackButton(true);
        std::weak_ptr<EXSNavCustomView> weak = std::static_pointer_cast<EXSNavCustomView>(shared_from_this());
        cancelBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickPopBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelBtn_;
}

void EXSNavCustomView::addConstraint() {
    auto self = shared_from_this();
    of(backView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(EX_NAV_STATUS_HEIGHT());
        make.left().right().equalTo(self);
        make.height().equalTo(44);
    });
    placeTitle();
    of(popBtn_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(backView()).offset(15);
        make.centerY().equalTo(backView());
        make.width().height().equalTo(20);
    });
    of(cancelBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(backView()).offset(15);
        make.height().equalTo(14);
        make.centerY().equalTo(backView());
    });
}

void EXSNavCustomView::placeTitle() {
    auto self = shared_from_this();
    of(middleTitle()).remakeConstraints([&](ConstraintMaker& make) {
        make.height().lessThanOrEqualTo(backView());
        make.centerY().equalTo(backView());
        if (titleLeft_) make.left().equalTo(self).offset(*titleLeft_);
        if (titleRight_) make.right().equalTo(self).offset(-*titleRight_);
        if (!titleLeft_ && !titleRight_) make.centerX().equalTo(backView());
        make.width().lessThanOrEqualTo(EXSCREEN_WIDTH() - 100);
    });
}

void EXSNavCustomView::pop() {
    auto top = Keelbase::AppService::topViewController();
    if (!top) return;
    if (auto navigation = top->navigationController()) navigation->popViewControllerAnimated(true);
}

void EXSNavCustomView::clickPopBtn() {
    if (clickPopBtnBlock) clickPopBtnBlock();
}

void EXSNavCustomView::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& views,
                                      std::pair<int, int> rightSize) {
    const int w = rightSize.first;
    const int h = rightSize.second;
    auto self = shared_from_this();
    for (std::size_t i = 0; i < views.size(); ++i) {
        addSubview(views[i]);
        const CGFloat inset = 10.0 * static_cast<CGFloat>(i + 1) + static_cast<CGFloat>(w) * static_cast<CGFloat>(i);
        of(views[i]).makeConstraints([&](ConstraintMaker& make) {
            make.centerY().equalTo(middleTitle());
            make.height().equalTo(h);
            make.width().equalTo(w);
            make.right().equalTo(self).offset(-inset);
        });
    }
    if (views.size() >= 3) {
        titleRight_ = 25.0 * static_cast<CGFloat>(views.size());
        placeTitle();
    }
}

void EXSNavCustomView::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& views, bool showBack,
                                     std::pair<int, int> leftSize) {
    const int w = leftSize.first;
    const int h = leftSize.second;
    auto self = shared_from_this();
    for (std::size_t i = 0; i < views.size(); ++i) {
        addSubview(views[i]);
        popBtn_->setHidden(!showBack);
        const CGFloat inset = (showBack ? 20.0 : 0.0) + 10.0 * static_cast<CGFloat>(i + 1) +
                              static_cast<CGFloat>(w) * static_cast<CGFloat>(i);
        of(views[i]).makeConstraints([&](ConstraintMaker& make) {
            make.centerY().equalTo(middleTitle());
            make.height().equalTo(h);
            make.width().equalTo(w);
            make.left().equalTo(self).offset(inset);
        });
    }
    if (views.size() >= 2) {
        titleLeft_ = 25.0 * static_cast<CGFloat>(views.size());
        placeTitle();
    }
}

void EXSNavCustomView::applyTitleLayout(EXSNavType type, CGFloat listTitleHeight, CGFloat collapsedHeight,
                                        CGFloat noBackHeight) {
    const auto limit = EXSCREEN_WIDTH() - 100;
    switch (type) {
        case EXSNavType::normal:
            return;
        case EXSNavType::notitle:
            middleTitle()->setHidden(true);
            return;
        case EXSNavType::list:
            titleLeft_.reset();
            titleRight_.reset();
            of(middleTitle()).remakeConstraints([&](ConstraintMaker& make) {
                make.top().equalTo(of(popBtn_).bottom()).offset(24);
                make.height().equalTo(listTitleHeight);
                make.left().equalTo(backView()).offset(15);
                make.width().lessThanOrEqualTo(limit);
            });
            middleTitle()->setFont(Keelbase::ThemeFont::H1Bold());
            return;
        case EXSNavType::listtitle:
            titleLeft_.reset();
            titleRight_.reset();
            of(middleTitle()).remakeConstraints([&](ConstraintMaker& make) {
                make.centerY().centerX().equalTo(backView());
                make.height().equalTo(collapsedHeight);
                make.width().lessThanOrEqualTo(limit);
            });
            middleTitle()->setFont(Keelbase::ThemeFont::H3Bold());
            return;
        case EXSNavType::nopopback:
            titleLeft_.reset();
            titleRight_.reset();
            of(middleTitle()).remakeConstraints([&](ConstraintMaker& make) {
                make.centerY().equalTo(backView());
                make.height().equalTo(noBackHeight);
                make.left().equalTo(backView()).offset(15);
                make.width().lessThanOrEqualTo(limit);
            });
            popBtn_->setHidden(true);
            return;
    }
}

void EXSNavCustomView::pinBar(const std::shared_ptr<platform::UIView>& container, CGFloat height) {
    of(shared_from_this()).remakeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalTo(container);
        make.height().equalTo(height);
    });
}

void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::function<std::optional<EXSNavType>()> type, std::function<void(EXSNavType)> apply) {
    if (!scroll) return;
    rx::contentOffset(scroll)
        .subscribe([type = std::move(type), apply = std::move(apply)](const platform::CGPoint& offset) {
            const auto current = type();
            if (current == EXSNavType::listtitle && offset.y < 0)
                apply(EXSNavType::list);
            else if (current == EXSNavType::list && offset.y > 0)
                apply(EXSNavType::listtitle);
        })
        .disposed(bag);
}

// ----- The screen -----

const std::shared_ptr<EXSNavCustomView>& EXSNavCustomVC::navCustomView() {
    if (!navCustomView_) {
        navCustomView_ = EXSNavCustomView::create();
        navCustomView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        std::weak_ptr<EXSNavCustomVC> weak = std::static_pointer_cast<EXSNavCustomVC>(shared_from_this());
        navCustomView_->clickPopBtnBlock = [weak] {
            if (auto self = weak.lock()) self->navBack();
        };
    }
    return navCustomView_;
}

const std::shared_ptr<platform::UIView>& EXSNavCustomVC::contentView() {
    if (!contentView_) {
        contentView_ = platform::UIView::create();
        contentView_->setBackgroundColor(platform::UIColor::clearColor());
        contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return contentView_;
}

void EXSNavCustomVC::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    setNavCustomV();
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setNavLeft();
}

void EXSNavCustomVC::addConstraint() {
    const auto& root = view();
    root->addSubview(contentView());
    root->addSubview(navCustomView());
    navCustomView()->pinBar(root, EXSNavCustomView::standardHeight());
    of(contentView()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(navCustomView()).bottom());
        make.bottom().left().right().equalTo(root);
    });
}

void EXSNavCustomVC::setNavtype(EXSNavType type) {
    navtype_ = type;
    auto& bar = *navCustomView();
    switch (type) {
        case EXSNavType::list:
            bar.pinBar(view(), EXSNavCustomView::standardHeight() + kListExtra);
            break;
        case EXSNavType::listtitle:
            bar.pinBar(view(), EXSNavCustomView::standardHeight());
            break;
        default:
            break;
    }
    bar.applyTitleLayout(type, 40, 33, 25);
}

void EXSNavCustomVC::setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView) {
    xscrollView_ = std::move(scrollView);
    if (!xscrollView_) return;
    std::weak_ptr<EXSNavCustomVC> weak = std::static_pointer_cast<EXSNavCustomVC>(shared_from_this());
    followLargeTitle(xscrollView_, Keelbase::disposeBag(*this), weak);
    setNavtype(EXSNavType::list);
}

void EXSNavCustomVC::setNavLeft() {
    if (auto navigation = navigationController())
        navigation->interactivePopGestureDelegate = std::static_pointer_cast<platform::UIGestureShouldBegin>(
            std::static_pointer_cast<EXSNavCustomVC>(shared_from_this()));
}

bool EXSNavCustomVC::gestureRecognizerShouldBegin() {
    auto navigation = navigationController();
    if (!navigation) return true;
    const auto& stack = navigation->viewControllers();
    if (stack.size() < 2) return false;
    return navigation->visibleViewController() != stack.front();
}

void EXSNavCustomVC::tobecomeFirstResponder() {
    std::weak_ptr<EXSNavCustomVC> weak = std::static_pointer_cast<EXSNavCustomVC>(shared_from_this());
    contentView()->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->setEndEditing();
        }));
}

void EXSNavCustomVC::setEndEditing() {
    auto* focused = dynamic_cast<platform::UIView*>(platform::UIResponder::current());
    if (focused && focused->isDescendantOfView(contentView().get())) focused->resignFirstResponder();
}

void EXSNavCustomVC::forbidMoveFromScreenLeft() {
    std::weak_ptr<EXSNavCustomVC> weak = std::static_pointer_cast<EXSNavCustomVC>(shared_from_this());
    auto edge = std::make_shared<platform::UIScreenEdgePanGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->rightSliderScreen();
    });
    edge->edges = platform::UIRectEdgeLeft;
    view()->addGestureRecognizer(edge);
}

void EXSNavCustomVC::setTitle(const std::string& title, const platform::UIColorPtr&, CGFloat) {
    navCustomView()->middleTitle()->setText(title);
}

void EXSNavCustomVC::showNavBar(bool show) {
    navCustomView()->setHidden(!show);
}

void EXSNavCustomVC::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& views) {
    navCustomView()->setRightModule(views, {19, 19});
}

void EXSNavCustomVC::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& views, bool showBack) {
    navCustomView()->setLeftModule(views, showBack, {19, 19});
}

void EXSNavCustomVC::reloadNavbackgroundColor() {
    navCustomView()->setBackgroundColor(platform::UIColor::whiteColor());
}

void EXSNavCustomVC::contentViewBottom(CGFloat distance) {
    const auto& root = view();
    of(contentView()).updateConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(root).offset(-distance); });
}

void EXSNavCustomVC::navBack() {
    auto navigation = navigationController();
    if (navigation && navigation->viewControllers().size() > 1) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    dismissViewControllerAnimated(true);
}

}  // namespace Swap
