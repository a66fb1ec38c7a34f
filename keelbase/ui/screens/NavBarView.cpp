#include "keelbase/ui/screens/NavBarView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace Keelbase {

using constraints::ConstraintMaker;
using constraints::of;
using platform::CGFloat;

namespace {

std::shared_ptr<platform::UIButton> barButton(bool guardRepeats) {
    if (guardRepeats) return RepeatButton::create();
    return platform::UIButton::buttonWithType(platform::UIButtonType::custom);
}

}  // namespace

NavBarView::NavBarView(NavBarLook look, const platform::CGRect& frame)
    : platform::UIView(frame),
      look_(std::move(look)),
      backView_(platform::UIView::create()),
      middleTitle_(platform::UILabel::create()),
      popBtn_(barButton(look_.guardRepeats)),
      cancelBtn_(barButton(look_.guardRepeats)) {}

void NavBarView::buildBar() {
    popBtn_->setImage(UIImageTheme::themeImageNamed("public_return"), platform::UIControlStateNormal);
    setEnlargeEdgeWithTop(*popBtn_, 10, 20, 10, 20);
    // Escape goes back as these do, a screen's own back action included.
    popBtn_->setBackButton(true);
    cancelBtn_->setBackButton(true);
    setBackgroundColor(look_.background());

    backView_->setBackgroundColor(platform::UIColor::clearColor());
    middleTitle_->setTextColor(ThemeLabel::colorLite());
    middleTitle_->setFont(ThemeFont::H3Bold());
    if (look_.titleShrinks) {
        // Titles come from pages and notices of any length: a long one shrinks to the bar's room.
        middleTitle_->setAdjustsFontSizeToFitWidth(true);
        middleTitle_->setMinimumScaleFactor(0.6);
    }
    cancelBtn_->setTitle(look_.cancelTitle(), platform::UIControlStateNormal);
    cancelBtn_->setTitleColor(ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelBtn_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
    cancelBtn_->setHidden(true);

    addSubview(backView_);
    backView_->addSubview(middleTitle_);
    backView_->addSubview(popBtn_);
    backView_->addSubview(cancelBtn_);

    auto self = shared_from_this();
    const auto statusHeight = look_.statusHeight();
    of(backView_).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(statusHeight);
        make.left().right().equalTo(self);
        make.height().equalTo(44);
    });
    placeTitle();
    placeBackButton();
    of(cancelBtn_).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(backView_).offset(15);
        make.height().equalTo(14);
        make.centerY().equalTo(backView_);
    });

    std::weak_ptr<NavBarView> weak = std::static_pointer_cast<NavBarView>(self);
    popBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto bar = weak.lock()) bar->backTapped();
        },
        platform::UIControlEventTouchUpInside);
    cancelBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto bar = weak.lock()) bar->clickPopBtn();
        },
        platform::UIControlEventTouchUpInside);
    barBuilt();
}

void NavBarView::placeTitle() {
    const auto widest = look_.screenWidth() - 100;
    auto made = of(middleTitle_).makeConstraints([&](ConstraintMaker& make) {
        if (look_.titleBesideBack)
            make.left().equalTo(of(popBtn_).right()).offset(10);
        else
            make.centerX().equalTo(backView_);
        make.centerY().equalTo(backView_);
        make.height().lessThanOrEqualTo(backView_);
        make.width().lessThanOrEqualTo(widest);
    });
    titleAnchor_ = made.front();
}

void NavBarView::placeBackButton() {
    of(popBtn_).remakeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(backView_).offset(15);
        if (look_.backOnBottom)
            make.bottom().equalTo(backView_);
        else
            make.centerY().equalTo(backView_);
        make.width().height().equalTo(look_.backSize);
    });
}

void NavBarView::clickPopBtn() {
    if (clickPopBtnBlock) clickPopBtnBlock();
}

void NavBarView::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items, CGFloat width,
                                CGFloat height, bool alignToBack) {
    auto self = shared_from_this();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        addSubview(item);
        of(item).makeConstraints([&](ConstraintMaker& make) {
            if (alignToBack)
                make.top().equalTo(popBtn_);
            else
                make.centerY().equalTo(middleTitle_);
            make.height().equalTo(height);
            make.width().equalTo(width);
            make.right().equalTo(self).offset(-(10 + (width + 10) * static_cast<CGFloat>(i)));
        });
    }
    if (items.size() < 3) return;
    // A centred title gives up its centre to keep clear of the views.
    if (!look_.titleBesideBack && titleAnchor_) {
        titleAnchor_->deactivate();
        titleAnchor_.reset();
    }
    if (titleRight_) titleRight_->deactivate();
    const auto inset = 25 * static_cast<CGFloat>(items.size());
    titleRight_ =
        of(middleTitle_).makeConstraints([&](ConstraintMaker& make) { make.right().equalTo(backView_).offset(-inset); })
            .front();
}

void NavBarView::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack,
                               CGFloat width, CGFloat height) {
    if (items.empty()) return;
    auto self = shared_from_this();
    const CGFloat lead = keepBack ? 20 : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        addSubview(item);
        popBtn_->setHidden(!keepBack);
        of(item).makeConstraints([&](ConstraintMaker& make) {
            make.centerY().equalTo(middleTitle_);
            make.height().equalTo(height);
            make.width().equalTo(width);
            make.left().equalTo(self).offset(lead + 10 + (width + 10) * static_cast<CGFloat>(i));
        });
    }
    if (items.size() < 2) return;
    if (titleAnchor_) {
        titleAnchor_->deactivate();
        titleAnchor_.reset();
    }
    if (titleLeft_) titleLeft_->deactivate();
    const auto inset = 25 * static_cast<CGFloat>(items.size());
    titleLeft_ =
        of(middleTitle_).makeConstraints([&](ConstraintMaker& make) { make.left().equalTo(backView_).offset(inset); })
            .front();
}

void NavBarView::applyTitleLayout(NavBarLayout layout, CGFloat listHeight, CGFloat collapsedHeight,
                                  CGFloat noBackHeight) {
    // The title's line: the back button's when it sits on the strip's bottom.
    applyTitleLayout(layout, listHeight, collapsedHeight, noBackHeight, look_.largeTitleMargin, !look_.backOnBottom);
}

void NavBarView::applyTitleLayout(NavBarLayout layout, CGFloat listHeight, CGFloat collapsedHeight,
                                  CGFloat noBackHeight, CGFloat margin, bool onStrip) {
    const auto widest = look_.screenWidth() - margin;
    const std::shared_ptr<platform::UIView> line =
        onStrip ? backView_ : std::static_pointer_cast<platform::UIView>(popBtn_);
    auto forget = [this] {
        titleAnchor_.reset();
        titleLeft_.reset();
        titleRight_.reset();
    };
    switch (layout) {
        case NavBarLayout::normal:
            return;
        case NavBarLayout::notitle:
            middleTitle_->setHidden(true);
            return;
        case NavBarLayout::list:
        case NavBarLayout::listtitle: {
            const bool large = layout == NavBarLayout::list;
            forget();
            of(middleTitle_).remakeConstraints([&](ConstraintMaker& make) {
                if (large) {
                    make.top().equalTo(of(popBtn_).bottom()).offset(24);
                    make.height().equalTo(listHeight);
                    make.left().equalTo(backView_).offset(15);
                } else {
                    make.centerY().equalTo(line);
                    make.centerX().equalTo(backView_);
                    make.height().equalTo(collapsedHeight);
                }
                make.width().lessThanOrEqualTo(widest);
            });
            middleTitle_->setFont(large ? ThemeFont::H1Bold() : ThemeFont::H3Bold());
            return;
        }
        case NavBarLayout::nopopback:
            forget();
            of(middleTitle_).remakeConstraints([&](ConstraintMaker& make) {
                make.centerY().equalTo(line);
                make.height().equalTo(noBackHeight);
                make.left().equalTo(backView_).offset(15);
                make.width().lessThanOrEqualTo(widest);
            });
            popBtn_->setHidden(true);
            return;
    }
}

void NavBarView::pinBar(const std::shared_ptr<platform::UIView>& container, CGFloat height) {
    of(shared_from_this()).remakeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalTo(container);
        make.height().equalTo(height);
    });
}

void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::function<std::optional<NavBarLayout>()> layout, std::function<void(NavBarLayout)> apply) {
    if (!scroll) return;
    rx::contentOffset(scroll)
        .subscribe([layout = std::move(layout), apply = std::move(apply)](const platform::CGPoint& offset) {
            const auto current = layout();
            if (current == NavBarLayout::listtitle && offset.y < 0)
                apply(NavBarLayout::list);
            else if (current == NavBarLayout::list && offset.y > 0)
                apply(NavBarLayout::listtitle);
        })
        .disposed(bag);
}

}  // namespace Keelbase
