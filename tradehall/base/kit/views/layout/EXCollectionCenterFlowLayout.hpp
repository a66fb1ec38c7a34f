#pragma once

#include <functional>

#include "platform/ui/UICollectionView.hpp"

namespace Tradehall {

// A horizontal card layout that settles on one card per swipe, measured from
// where the finger was lifted, and reports the page.
class EXCollectionCenterFlowLayout : public platform::UICollectionViewFlowLayout {
public:
    EXCollectionCenterFlowLayout();

    platform::CGFloat itemWidth;
    platform::CGFloat horizonGap = 8;
    std::function<void(int)> pageCallback;

    // `velocity` in points per millisecond.
    platform::CGPoint targetContentOffsetForProposedContentOffset(platform::CGPoint proposed,
                                                                  platform::CGPoint velocity) override;
};

}  // namespace Tradehall
