/*
 * Gives segmented title cells a label of fixed height and has the title view register and dequeue
 * them under one identifier.
 */
#include "swap/ui/EXTitltleLabelCenterDataSoure.hpp"

namespace Swap {

void EXTitleCollectionViewCell::layoutSubviews() {
    SegmentedTitleCell::layoutSubviews();
    // The x and width from the base pass are kept; in a cell 44 high, y becomes (44 - 25) / 2 =
    // 9.5.
    const auto frame = titleLabel()->frame();
    titleLabel()->setFrame({frame.minX(), (bounds().height() - 25) / 2, frame.width(), 25});
}

void EXTitltleLabelCenterDataSoure::registerCellClass(segmentedtitle::SegmentedTitleView& view) {
    view.registerCellClass("cell", [] { return segmentedtitle::SegmentedTitleCell::make<EXTitleCollectionViewCell>(); });
}

std::shared_ptr<segmentedtitle::SegmentedTitleCell> EXTitltleLabelCenterDataSoure::cellForItemAt(
    segmentedtitle::SegmentedTitleView& view, int index) {
    return view.dequeueReusableCell("cell", index);
}

}  // namespace Swap
