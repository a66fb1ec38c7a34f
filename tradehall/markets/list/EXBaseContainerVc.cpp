/*
 * Puts a tab bar over child controllers that are made on demand and shows one at a time. Taps
 * arrive through didSelectedItemAt and calls from code through selectTab. currentIdx is the chosen
 * tab and shownIndex_ the one whose list was last put up, so they can differ: they start at 0 and
 * -1. viewDidLoad builds only the bar, from names as it is then; a list appears with showList or
 * selectTab.
 */
#include "tradehall/markets/list/EXBaseContainerVc.hpp"

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Tradehall {

const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXBaseContainerVc::segmentedView() {
    if (!segmentedView_) segmentedView_ = segmentedtitle::SegmentedTitleView::create();
    return segmentedView_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXBaseContainerVc::segmentedDataSource() {
    if (!segmentedDataSource_) segmentedDataSource_ = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
    return segmentedDataSource_;
}

void EXBaseContainerVc::setupSegmentedView() {
    const auto& bar = segmentedView();
    segmentedDataSource()->titles = names;
    bar->setDataSource(segmentedDataSource());
    bar->setIndicators({Keelbase::EKIndicatorSegmentIndicator::create()});
    // shared_from_this needs a shared_ptr to own this controller before its view loads.
    bar->delegate = std::dynamic_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(shared_from_this());
    const auto width = view()->bounds().size.width;
    bar->setFrame({4, 8, width, kBarHeight});
    if (!separator_) {
        separator_ = platform::UIView::create();
        separator_->setBackgroundColor(Keelbase::UIColorEx().named("bSeperator"));
        view()->addSubview(separator_);
    }
    view()->addSubview(bar);
    separator_->setFrame({0, bar->frame().origin.y + bar->frame().size.height, width, 0.5});
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    bar->reloadData();
}

void EXBaseContainerVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    setupSegmentedView();
}

void EXBaseContainerVc::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    // Drops a repeated report, including one for tab 0 while currentIdx still has its starting
    // value.
    if (index == currentIdx) return;
    currentIdx = index;
    showList(index);
    selectedIndexDidChange();
}

void EXBaseContainerVc::selectTab(int index) {
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    if (isViewLoaded() && segmentedView()->selectedIndex() != index) {
        // The bar reports the selection back through `didSelectedItemAt`.
        segmentedView()->selectItemAt(index);
        if (currentIdx == index) return;
    }
    // Both indexes are compared because currentIdx starts at 0 with nothing shown; selectTab(0)
    // must still get through to put up the first list.
    if (index == currentIdx && shownIndex_ == index) return;
    currentIdx = index;
    if (isViewLoaded()) showList(index);
    selectedIndexDidChange();
}

platform::CGFloat EXBaseContainerVc::barBottom() const {
    if (!segmentedView_) return 0;
    const auto frame = segmentedView_->frame();
    return frame.origin.y + frame.size.height;
}

void EXBaseContainerVc::layoutList(const std::shared_ptr<platform::UIViewController>& list) {
    const auto bounds = view()->bounds();
    // With the bar at 8 and 44 high, the list starts at 53, just below the hairline.
    const auto top = barBottom() + 1;
    list->view()->setFrame({0, top, bounds.size.width, std::max<platform::CGFloat>(0, bounds.size.height - top)});
}

std::shared_ptr<platform::UIViewController> EXBaseContainerVc::shownPage() const {
    if (shownIndex_ < 0 || static_cast<std::size_t>(shownIndex_) >= lists_.size()) return nullptr;
    return lists_[static_cast<std::size_t>(shownIndex_)];
}

void EXBaseContainerVc::showList(int index) {
    if (index < 0) return;
    // Showing tab 2 first gives three slots, with 0 and 1 left null. slot refers into lists_, so
    // lists_ must not be resized from here to the end.
    if (lists_.size() <= static_cast<std::size_t>(index)) lists_.resize(static_cast<std::size_t>(index) + 1);
    auto& slot = lists_[static_cast<std::size_t>(index)];
    if (!slot) slot = makeList(index);
    if (!slot) return;
    const bool visible = isVisible();
    // shownPage() reads shownIndex_, so this must come before the new index is stored. The old
    // list stays in lists_ and is reused when its tab returns.
    if (auto previous = shownPage(); previous && previous != slot) {
        if (visible) previous->beginAppearanceTransition(false, false);
        previous->view()->removeFromSuperview();
        previous->removeFromParentViewController();
        if (visible) previous->endAppearanceTransition();
    }
    shownIndex_ = index;
    if (slot->parentViewController().get() == this) return;
    addChildViewController(slot);
    layoutList(slot);
    if (visible) slot->beginAppearanceTransition(true, false);
    view()->addSubview(slot->view());
    if (visible) slot->endAppearanceTransition();
    slot->didMoveToParentViewController(this);
}

}  // namespace Tradehall
