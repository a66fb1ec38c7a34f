#pragma once

#include <cstddef>

namespace platform {
class UICollectionView;
class UIPageControl;
}  // namespace platform

namespace Tradehall {

// What the image browser pages through: image addresses or ready images.
enum class ImagePreviewVCType { urlString, image };

// The browser's paging: its page count and the indicator that follows swipes.
struct ImagePreviewPaging {
    // The count of ready images for `image`, else the count of addresses.
    static int numberOfPages(ImagePreviewVCType type, std::size_t urlCount, std::size_t imageCount);
    // After a page left the screen: the indicator shows the first visible
    // cell's item. Nothing changes without a visible cell, its index path or an indicator.
    static void pageDidEndDisplaying(const platform::UICollectionView& collectionView,
                                     platform::UIPageControl* pageControl);
};

}  // namespace Tradehall
