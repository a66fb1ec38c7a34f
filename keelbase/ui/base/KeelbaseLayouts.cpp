/*
 * Sizes grid items from the available width just before the flow layout runs, and offers two
 * ready-made menu grids. The factories only set properties; the item width is worked out at each
 * prepare.
 */
#include "keelbase/ui/base/KeelbaseLayouts.hpp"

#include <algorithm>

#include "keelbase/ui/KeelbaseStanders.hpp"

namespace Keelbase {

void KeelbaseGridLayout::prepareLayout() {
    // At least one item per row, which also keeps the division below from dividing by zero.
    const int n = std::max(itemsPerRow, 1);
    const platform::CGFloat width = collectionView() ? collectionView()->bounds().size.width : Device_W();
    // With width 375, side insets of 10, no gaps and 5 items, the room is 355 and each item gets
    // just under 71.
    const platform::CGFloat room = width - sectionInset.left - sectionInset.right -
                                   minimumInteritemSpacing * static_cast<platform::CGFloat>(n - 1);
    // A hair less than an exact share, so rounding never pushes the last item to a new row.
    itemSize = {std::max<platform::CGFloat>(0, room / n - 1e-6), itemHeight};
    // The base prepares from itemSize, so it must run after the size is set.
    platform::UICollectionViewFlowLayout::prepareLayout();
}

std::shared_ptr<KeelbaseGridLayout> KeelbaseLayouts::homeMenuVerticalLayouts() {
    auto layout = std::make_shared<KeelbaseGridLayout>();
    layout->itemsPerRow = 5;
    layout->itemHeight = 58;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 8;
    layout->sectionInset = {10, 10, 10, 10};
    layout->sectionHeadersPinToVisibleBounds = true;
    return layout;
}

std::shared_ptr<KeelbaseGridLayout> KeelbaseLayouts::contractMenuVerticalLayouts() {
    auto layout = std::make_shared<KeelbaseGridLayout>();
    layout->itemsPerRow = 4;
    layout->itemHeight = 50;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 20;
    layout->sectionInset = {20, 16, 20, 16};
    layout->sectionHeadersPinToVisibleBounds = true;
    layout->footerReferenceSize = {Device_W(), 52};
    return layout;
}

}  // namespace Keelbase
