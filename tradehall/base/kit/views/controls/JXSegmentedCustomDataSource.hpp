#pragma once

#include <memory>

#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

// The chip look of one title: a value for the normal and one for the selected state.
struct JXSegmentedCustomItemModel {
    platform::UIColorPtr bgColor = platform::UIColor::whiteColor();
    platform::UIColorPtr bgSelectedColor = platform::UIColor::whiteColor();
    platform::UIColorPtr borderColor = platform::UIColor::clearColor();
    platform::UIColorPtr selectedBorderColor = platform::UIColor::clearColor();
    platform::CGFloat borderWidth = 0;
    platform::CGFloat selectedborderWidth = 0;
    platform::CGFloat cornerRadius = 0;
    platform::CGFloat selectedCornerRadius = 0;
};

// A title cell whose label is drawn as a chip with a small inner margin.
class JXSegmentedCustomTitleCell : public segmentedtitle::SegmentedTitleCell {
public:
    JXSegmentedCustomTitleCell();
    void layoutSubviews() override;
    // Applies the chip of the state.
    void reloadData(const JXSegmentedCustomItemModel& model, bool selected);
};

// A title data source whose titles are chips: background, border and corners
// per state, set here and copied to every item.
class JXSegmentedCustomDataSource : public segmentedtitle::SegmentedTitleDataSource {
public:
    static constexpr const char* cellIdentifier = "JXSegmentedCustomTitleCell";

    platform::UIColorPtr bgColor = platform::UIColor::clearColor();
    platform::UIColorPtr bgSelectedColor = platform::UIColor::clearColor();
    platform::UIColorPtr borderColor = platform::UIColor::clearColor();
    platform::UIColorPtr selectedBorderColor = platform::UIColor::clearColor();
    platform::CGFloat borderWidth = 0;
    platform::CGFloat selectedborderWidth = 0;
    platform::CGFloat cornerRadius = 0;
    platform::CGFloat selectedCornerRadius = 0;

    // The item's chip, copied from the data source's settings.
    JXSegmentedCustomItemModel itemModel(int index) const;

    void registerCellClass(segmentedtitle::SegmentedTitleView& view) override;
    std::shared_ptr<segmentedtitle::SegmentedTitleCell> cellForItemAt(segmentedtitle::SegmentedTitleView& view,
                                                                      int index) override;
    void configureCell(segmentedtitle::SegmentedTitleCell& cell, int index,
                       platform::CGFloat selectedness) const override;
};

// Named placeholders with nothing of their own.
class EXBannerOptionsView : public platform::UIView {
public:
    using platform::UIView::UIView;
};
class EXBannerOptionsLayer : public platform::CALayer {
public:
    using platform::CALayer::CALayer;
};

}  // namespace Tradehall
