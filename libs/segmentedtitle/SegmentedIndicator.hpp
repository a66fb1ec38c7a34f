#pragma once

#include <memory>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {

using platform::CGFloat;
using platform::CGRect;

// "Work it out from the item": a width that follows the item, a height or
// corner radius that follows the indicator's own default.
inline constexpr CGFloat SegmentedAutomaticDimension = -1;

enum class SegmentedIndicatorPosition { top, bottom, center };

// What an indicator needs to know of an item of the title bar.
struct SegmentedItemGeometry {
    CGRect frame;              // in the title bar's content coordinates
    CGFloat contentWidth = 0;  // the title's own width
};

// A mark that follows the selected item of a title bar: under it, behind it.
// Create indicators with `make<T>(frame)`, which runs the set-up step after
// construction so that subclasses can replace or extend it.
class SegmentedIndicatorView : public platform::UIView {
public:
    explicit SegmentedIndicatorView(const CGRect& frame = CGRect{});

    template <typename T>
    static std::shared_ptr<T> make(const CGRect& frame = CGRect{}) {
        auto view = std::make_shared<T>(frame);
        view->commonInit();
        return view;
    }

    CGFloat indicatorWidth = SegmentedAutomaticDimension;
    CGFloat indicatorWidthIncrement = 0;
    CGFloat indicatorHeight = SegmentedAutomaticDimension;
    CGFloat indicatorCornerRadius = SegmentedAutomaticDimension;
    CGFloat verticalOffset = 0;
    platform::UIColorPtr indicatorColor = platform::UIColor::redColor();
    SegmentedIndicatorPosition indicatorPosition = SegmentedIndicatorPosition::bottom;
    // With an automatic width: the title's width instead of the whole item's.
    bool isIndicatorWidthSameAsItemContent = false;
    // Follows the content while it scrolls between items.
    bool isScrollEnabled = true;

    // The set-up step; subclasses set their defaults here.
    virtual void commonInit() {}

    // Placement for an item within a title bar of the given height.
    CGRect indicatorFrameFor(const SegmentedItemGeometry& item, CGFloat barHeight) const;
    // Moves to the item at once.
    virtual void selectItem(const SegmentedItemGeometry& item, CGFloat barHeight);
    // Between two items while the content scrolls; percent runs 0 (left) to 1 (right).
    virtual void scrollBetween(const SegmentedItemGeometry& left, const SegmentedItemGeometry& right, CGFloat percent,
                               CGFloat barHeight);

protected:
    virtual CGFloat defaultHeight(CGFloat barHeight) const;
    void apply(const CGRect& frame);
};

// A short line under the selected title.
class SegmentedIndicatorLineView : public SegmentedIndicatorView {
public:
    using SegmentedIndicatorView::SegmentedIndicatorView;
    void commonInit() override;
};

// A rounded pill behind the selected title.
class SegmentedIndicatorBackgroundView : public SegmentedIndicatorView {
public:
    using SegmentedIndicatorView::SegmentedIndicatorView;
    void commonInit() override;
};

}  // namespace segmentedtitle
