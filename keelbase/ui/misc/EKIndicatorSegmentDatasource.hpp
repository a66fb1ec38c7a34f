#pragma once

#include <memory>

#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"

namespace Keelbase {

// The title cell that the bold title bars register under their own name.
class EKIndicatorCell : public segmentedtitle::SegmentedTitleCell {
public:
    using SegmentedTitleCell::SegmentedTitleCell;
};

// Titles in bold 18 points, "bText1" selected and "bText2" otherwise.
class EKIndicatorSegmentDatasource : public segmentedtitle::SegmentedTitleDataSource {
public:
    static constexpr const char* cellIdentifier = "EKIndicatorCell";
    EKIndicatorSegmentDatasource();
    void registerCellClass(segmentedtitle::SegmentedTitleView& view) override;
    std::shared_ptr<segmentedtitle::SegmentedTitleCell> cellForItemAt(segmentedtitle::SegmentedTitleView& view,
                                                                      int index) override;
};

// Titles in medium 14 points with tighter spacing.
class EKMaskSegmentDatasource : public segmentedtitle::SegmentedTitleDataSource {
public:
    EKMaskSegmentDatasource();
};

// A square-ended line 30 wide and 2 high in "bText1" under the selected title.
class EKIndicatorSegmentIndicator : public segmentedtitle::SegmentedIndicatorLineView {
public:
    using SegmentedIndicatorLineView::SegmentedIndicatorLineView;
    static std::shared_ptr<EKIndicatorSegmentIndicator> create(const segmentedtitle::CGRect& frame = {}) {
        return make<EKIndicatorSegmentIndicator>(frame);
    }
    void commonInit() override;
};

// A "bMask" pill 32 high behind the selected title, 16 wider than the title.
class EKMaskSegmentIndicator : public segmentedtitle::SegmentedIndicatorBackgroundView {
public:
    using SegmentedIndicatorBackgroundView::SegmentedIndicatorBackgroundView;
    static std::shared_ptr<EKMaskSegmentIndicator> create(const segmentedtitle::CGRect& frame = {}) {
        return make<EKMaskSegmentIndicator>(frame);
    }
    void commonInit() override;
};

}  // namespace Keelbase
