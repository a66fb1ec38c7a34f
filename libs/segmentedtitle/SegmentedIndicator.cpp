#include "libs/segmentedtitle/SegmentedIndicator.hpp"

#include <algorithm>

namespace segmentedtitle {

SegmentedIndicatorView::SegmentedIndicatorView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

CGFloat SegmentedIndicatorView::defaultHeight(CGFloat) const {
    return 3;
}

CGRect SegmentedIndicatorView::indicatorFrameFor(const SegmentedItemGeometry& item, CGFloat barHeight) const {
    CGFloat width = indicatorWidth;
    if (width == SegmentedAutomaticDimension)
        width =
            (isIndicatorWidthSameAsItemContent ? item.contentWidth : item.frame.size.width) + indicatorWidthIncrement;
    const CGFloat height = indicatorHeight == SegmentedAutomaticDimension ? defaultHeight(barHeight) : indicatorHeight;
    const CGFloat x = item.frame.origin.x + (item.frame.size.width - width) / 2;
    CGFloat y = 0;
    switch (indicatorPosition) {
        case SegmentedIndicatorPosition::top:
            y = verticalOffset;
            break;
        case SegmentedIndicatorPosition::bottom:
            y = barHeight - height - verticalOffset;
            break;
        case SegmentedIndicatorPosition::center:
            y = (barHeight - height) / 2 + verticalOffset;
            break;
    }
    return {x, y, width, height};
}

void SegmentedIndicatorView::apply(const CGRect& frame) {
    setFrame(frame);
    setBackgroundColor(indicatorColor);
    layer()->setCornerRadius(indicatorCornerRadius == SegmentedAutomaticDimension ? frame.size.height / 2
                                                                                  : indicatorCornerRadius);
}

void SegmentedIndicatorView::selectItem(const SegmentedItemGeometry& item, CGFloat barHeight) {
    apply(indicatorFrameFor(item, barHeight));
}

void SegmentedIndicatorView::scrollBetween(const SegmentedItemGeometry& left, const SegmentedItemGeometry& right,
                                           CGFloat percent, CGFloat barHeight) {
    if (!isScrollEnabled) return;
    percent = std::clamp<CGFloat>(percent, 0, 1);
    const CGRect a = indicatorFrameFor(left, barHeight), b = indicatorFrameFor(right, barHeight);
    const auto mix = [percent](CGFloat from, CGFloat to) { return from + (to - from) * percent; };
    apply({mix(a.origin.x, b.origin.x), mix(a.origin.y, b.origin.y), mix(a.size.width, b.size.width),
           mix(a.size.height, b.size.height)});
}

void SegmentedIndicatorLineView::commonInit() {
    indicatorHeight = 3;
    indicatorPosition = SegmentedIndicatorPosition::bottom;
}

void SegmentedIndicatorBackgroundView::commonInit() {
    indicatorHeight = 26;
    indicatorWidthIncrement = 20;
    indicatorPosition = SegmentedIndicatorPosition::center;
    indicatorColor = platform::UIColor::lightGrayColor();
}

}  // namespace segmentedtitle
