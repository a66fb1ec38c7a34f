#pragma once

#include <memory>

#include "platform/ui/UICollectionView.hpp"

namespace Keelbase {

// A vertical grid: a fixed number of items per row, each `itemHeight` high,
// their width shared out of the collection view's width less the insets
// and the gaps.
class KeelbaseGridLayout : public platform::UICollectionViewFlowLayout {
public:
    int itemsPerRow = 4;
    platform::CGFloat itemHeight = 50;
    void prepareLayout() override;
};

// The two grids the kit offers.
class KeelbaseLayouts {
public:
    // 5 a row, 58 high, rows 8 apart, insets 10, sticky headers.
    static std::shared_ptr<KeelbaseGridLayout> homeMenuVerticalLayouts();
    // 4 a row, 50 high, rows 20 apart, insets 20/16, sticky headers, a
    // screen-wide footer of 52.
    static std::shared_ptr<KeelbaseGridLayout> contractMenuVerticalLayouts();
};

}  // namespace Keelbase
