#include "libs/segmentedtitle/SegmentedDotDataSource.hpp"

#include <algorithm>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"

namespace segmentedtitle {

SegmentedDotCell::SegmentedDotCell() : dotView_(platform::UIView::create()) {
    addSubview(dotView_);
    dotView_->setHidden(true);
}

void SegmentedDotCell::layoutSubviews() {
    SegmentedTitleCell::layoutSubviews();
    const auto box = bounds();
    const CGFloat titleRight = box.midX() + std::min(contentWidth_, box.width()) / 2;
    const CGFloat titleTop = box.midY() - titleLabel()->intrinsicContentSize().height / 2;
    dotView_->setFrame({titleRight - dotSize_.width / 2 + dotOffset_.x, titleTop - dotSize_.height / 2 + dotOffset_.y,
                        dotSize_.width, dotSize_.height});
    dotView_->layer()->setCornerRadius(std::min(dotSize_.width, dotSize_.height) / 2);
}

bool SegmentedDotDataSource::hasDot(int index) const {
    return index >= 0 && index < static_cast<int>(dotStates.size()) && dotStates[static_cast<std::size_t>(index)];
}

void SegmentedDotDataSource::clearDot(int index) {
    if (index >= 0 && index < static_cast<int>(dotStates.size())) dotStates[static_cast<std::size_t>(index)] = false;
}

void SegmentedDotDataSource::registerCellClass(SegmentedTitleView& view) {
    view.registerCellClass(dotCellIdentifier, [] { return SegmentedTitleCell::make<SegmentedDotCell>(); });
}

std::shared_ptr<SegmentedTitleCell> SegmentedDotDataSource::cellForItemAt(SegmentedTitleView& view, int index) {
    return view.dequeueReusableCell(dotCellIdentifier, index);
}

void SegmentedDotDataSource::configureCell(SegmentedTitleCell& cell, int index, CGFloat selectedness) const {
    SegmentedTitleDataSource::configureCell(cell, index, selectedness);
    auto* dots = dynamic_cast<SegmentedDotCell*>(&cell);
    if (!dots) return;
    dots->dotSize_ = dotSize;
    dots->dotOffset_ = dotOffset;
    dots->contentWidth_ = contentWidthForItem(index);
    dots->dotView_->setBackgroundColor(dotColor);
    dots->dotView_->setHidden(!hasDot(index));
    dots->setNeedsLayout();
}

}  // namespace segmentedtitle
