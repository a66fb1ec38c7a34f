/*
 * Draws segmented titles as chips with a normal and a selected look. The data source registers the
 * cell type under its identifier, hands out reused cells, and on configuration copies its current
 * settings into a model that the cell applies to its title label. Changed settings therefore show
 * once a cell is configured again.
 */
#include "tradehall/base/kit/views/controls/JXSegmentedCustomDataSource.hpp"

#include "libs/segmentedtitle/SegmentedTitleView.hpp"

namespace Tradehall {

JXSegmentedCustomTitleCell::JXSegmentedCustomTitleCell() {
    // Clips the label to its rounded corners; the radius itself comes with reloadData.
    titleLabel()->layer()->setMasksToBounds(true);
}

void JXSegmentedCustomTitleCell::layoutSubviews() {
    SegmentedTitleCell::layoutSubviews();
    const auto& label = titleLabel();
    // The centre is saved and restored so the chip grows evenly around the title.
    const auto centre = label->center();
    const auto needed = label->sizeThatFits(bounds().size);
    platform::CGSize size{};
    // A 40 by 18 title gives a 50 by 24 chip; an empty measurement collapses it to zero, so no
    // bare margin shows.
    if (needed.width > 0 && needed.height > 0) size = {needed.width + 10, needed.height + 6};
    label->setBounds({{0, 0}, size});
    label->setCenter(centre);
}

void JXSegmentedCustomTitleCell::reloadData(const JXSegmentedCustomItemModel& model, bool selected) {
    const auto& layer = titleLabel()->layer();
    layer->setCornerRadius(selected ? model.selectedCornerRadius : model.cornerRadius);
    titleLabel()->setBackgroundColor(selected ? model.bgSelectedColor : model.bgColor);
    layer->setBorderColor(selected ? model.selectedBorderColor : model.borderColor);
    layer->setBorderWidth(selected ? model.selectedborderWidth : model.borderWidth);
}

JXSegmentedCustomItemModel JXSegmentedCustomDataSource::itemModel(int) const {
    return {bgColor,     bgSelectedColor,     borderColor,  selectedBorderColor,
            borderWidth, selectedborderWidth, cornerRadius, selectedCornerRadius};
}

void JXSegmentedCustomDataSource::registerCellClass(segmentedtitle::SegmentedTitleView& view) {
    view.registerCellClass(cellIdentifier,
                           [] { return segmentedtitle::SegmentedTitleCell::make<JXSegmentedCustomTitleCell>(); });
}

std::shared_ptr<segmentedtitle::SegmentedTitleCell> JXSegmentedCustomDataSource::cellForItemAt(
    segmentedtitle::SegmentedTitleView& view, int index) {
    return view.dequeueReusableCell(cellIdentifier, index);
}

void JXSegmentedCustomDataSource::configureCell(segmentedtitle::SegmentedTitleCell& cell, int index,
                                                platform::CGFloat selectedness) const {
    SegmentedTitleDataSource::configureCell(cell, index, selectedness);
    if (auto* chip = dynamic_cast<JXSegmentedCustomTitleCell*>(&cell)) {
        // The look switches at the halfway point rather than blending: 0.49 is normal, 0.5
        // selected.
        chip->reloadData(itemModel(index), selectedness >= 0.5);
        chip->setNeedsLayout();
    }
}

}  // namespace Tradehall
