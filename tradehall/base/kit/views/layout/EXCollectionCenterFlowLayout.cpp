/*
 * Lays cards out in a horizontal strip and picks the offset where a swipe comes to rest. Sizes are
 * fixed in the constructor from a screen width read once for the whole program.
 */
#include "tradehall/base/kit/views/layout/EXCollectionCenterFlowLayout.hpp"

#include <cmath>

#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {
platform::CGFloat initialScreenWidth() {
    static const platform::CGFloat width = platform::UIScreen::mainScreen().bounds().size.width;
    return width;
}
}  // namespace

EXCollectionCenterFlowLayout::EXCollectionCenterFlowLayout() : itemWidth(initialScreenWidth() - 35) {
    itemSize = {itemWidth, 120};
    minimumLineSpacing = horizonGap;
    scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    sectionInset = {10, 15, 15, 15};
}

platform::CGPoint EXCollectionCenterFlowLayout::targetContentOffsetForProposedContentOffset(
    platform::CGPoint proposed, platform::CGPoint velocity) {
    const auto* view = collectionView();
    if (!view) return proposed;
    // On a screen 375 wide, a card is 340 and the pitch 348. An offset of 400 is page 1.15: a
    // forward swipe at 0.5 rests at 696, a slow release at 348.
    const platform::CGFloat pitch = itemSize.width + minimumLineSpacing;
    if (pitch <= 0) return proposed;
    const float p = static_cast<float>(view->contentOffset().x / pitch);
    float page;
    if (std::fabs(velocity.x) > 0.2) {
        page = velocity.x > 0 ? std::ceil(p) : std::floor(p);
    } else {
        page = std::round(p);
    }
    if (pageCallback) pageCallback(static_cast<int>(page));
    return {page * pitch, proposed.y};
}

}  // namespace Tradehall
