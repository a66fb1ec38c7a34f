#pragma once

#include <memory>

#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"

namespace Swap {

// A title cell whose label is 25 points high, centred vertically.
class EXTitleCollectionViewCell : public segmentedtitle::SegmentedTitleCell {
public:
    using SegmentedTitleCell::SegmentedTitleCell;
    void layoutSubviews() override;
};

// The stock titles, shown in centred-label cells registered as "cell".
class EXTitltleLabelCenterDataSoure : public segmentedtitle::SegmentedTitleDataSource {
public:
    void registerCellClass(segmentedtitle::SegmentedTitleView& view) override;
    std::shared_ptr<segmentedtitle::SegmentedTitleCell> cellForItemAt(segmentedtitle::SegmentedTitleView& view,
                                                                      int index) override;
};

}  // namespace Swap
