/*
 * Builds a bar with a row of segment titles on the left, an icon button on the right and a
 * hairline at the bottom. Each subview is made by its getter on the first call and kept, so
 * `build` and later callers share the same objects. `create` makes the view and then runs `build`,
 * which adds the subviews and constrains them. A tap on the button passes through
 * `clickAllTransactionButton` to the callback the owner may have set.
 */
#include "swap/trading/EXContractNewSectionHeaderView.hpp"

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

constexpr platform::CGFloat kSectionTitleInset = 10;

}  // namespace

// Two steps, because `build` calls `shared_from_this`, which works only once a `shared_ptr` owns
// the view. Inside the constructor it would throw, and a view made without `create` stays empty.
std::shared_ptr<EXContractNewSectionHeaderView> EXContractNewSectionHeaderView::create(
    const platform::CGRect& frame) {
    auto view = std::make_shared<EXContractNewSectionHeaderView>(frame);
    view->build();
    return view;
}

EXContractNewSectionHeaderView::EXContractNewSectionHeaderView(const platform::CGRect& frame)
    : platform::UIView(frame) {}

EXContractNewSectionHeaderView::~EXContractNewSectionHeaderView() = default;

const std::shared_ptr<platform::UIView>& EXContractNewSectionHeaderView::bgView() {
    if (!bgView_) {
        bgView_ = platform::UIView::create();
        bgView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    }
    return bgView_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXContractNewSectionHeaderView::segmentedView() {
    if (!segmentedView_) {
        segmentedView_ = segmentedtitle::SegmentedTitleView::create();
        segmentedView_->contentEdgeInsetLeft = kSectionTitleInset;
        // Beside the all-orders button: the titles and their counts show whole.
        segmentedView_->fitsTitles = true;
        segmentedView_->setIndicators({lineIndicatorLienView()});
    }
    return segmentedView_;
}

const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& EXContractNewSectionHeaderView::lineIndicatorLienView() {
    if (!lineIndicatorLienView_) lineIndicatorLienView_ = Keelbase::EKIndicatorSegmentIndicator::create();
    return lineIndicatorLienView_;
}

const std::shared_ptr<platform::UIButton>& EXContractNewSectionHeaderView::allTransactionButton() {
    if (!allTransactionButton_) {
        allTransactionButton_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        // One image serves both states, so selecting the button does not change its icon.
        const auto image = svg_themeImageNamed("public_icon_order");
        allTransactionButton_->setImage(image, platform::UIControlStateNormal);
        allTransactionButton_->setImage(image, platform::UIControlStateSelected);
        Keelbase::setEnlargeEdgeWithTop(*allTransactionButton_, 10, 20, 10, 20);
        // The view owns the button and the button keeps this closure. A strong capture would form
        // a cycle and neither would be freed.
        std::weak_ptr<EXContractNewSectionHeaderView> weak =
            std::static_pointer_cast<EXContractNewSectionHeaderView>(shared_from_this());
        allTransactionButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickAllTransactionButton();
            },
            platform::UIControlEventTouchUpInside);
    }
    return allTransactionButton_;
}

const std::shared_ptr<platform::UIView>& EXContractNewSectionHeaderView::lineView() {
    if (!lineView_) {
        lineView_ = platform::UIView::create();
        lineView_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return lineView_;
}

void EXContractNewSectionHeaderView::build() {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    // Index 0 puts the background beneath whatever is added after it.
    insertSubview(bgView(), 0);
    auto self = shared_from_this();
    of(bgView()).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(self); });
    addSubview(segmentedView());
    addSubview(allTransactionButton());
    addSubview(lineView());
    // Leaves 40 points for the button. With screen and bar both 375 wide, the titles span 0 to 335
    // and the button 340 to 370, 5 short of the right edge.
    const platform::CGFloat titlesWidth = std::floor(EXSCREEN_WIDTH() - 40);
    of(segmentedView()).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(self);
        // The last point is left to the hairline: in a bar 44 high the titles end at 43 and the
        // line fills 43.5 to 44. The button takes its top and height from the titles, so it keeps
        // clear of the line too.
        make.bottom().equalTo(self).offset(-1);
        make.width().equalTo(titlesWidth);
    });
    of(allTransactionButton()).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-5);
        make.top().height().equalTo(segmentedView());
        make.width().equalTo(30);
    });
    of(lineView()).makeConstraints([&](ConstraintMaker& make) {
        make.leading().trailing().bottom().equalTo(self);
        make.height().equalTo(0.5);
    });
}

void EXContractNewSectionHeaderView::clickAllTransactionButton() {
    // An unset callback makes the tap do nothing; calling an empty `std::function` would throw.
    if (clickAllTransactionCallback) clickAllTransactionCallback();
}

}  // namespace Swap
