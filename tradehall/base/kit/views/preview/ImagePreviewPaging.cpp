#include "tradehall/base/kit/views/preview/ImagePreviewPaging.hpp"

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIPageControl.hpp"

namespace Tradehall {

int ImagePreviewPaging::numberOfPages(ImagePreviewVCType type, std::size_t urlCount, std::size_t imageCount) {
    return static_cast<int>(type == ImagePreviewVCType::image ? imageCount : urlCount);
}

void ImagePreviewPaging::pageDidEndDisplaying(const platform::UICollectionView& collectionView,
                                              platform::UIPageControl* pageControl) {
    if (!pageControl) return;
    auto cells = collectionView.visibleCells();
    if (cells.empty() || !cells.front()) return;
    auto indexPath = collectionView.indexPathForCell(*cells.front());
    if (!indexPath) return;
    pageControl->setCurrentPage(indexPath->item());
}

}  // namespace Tradehall
