/*
 * Takes the cell attributes the base flow layout produces and moves them into page slots, keeping
 * their size and replacing their origin. prepareLayout walks the sections in ascending order, and
 * reposition records each section's page count in sectionDic_ as it goes. Later sections read
 * those counts to find their first page, and collectionViewContentSize sums them for the total
 * width. The moved attributes are cached in allAttributes_, which answers the rect queries until
 * the next prepareLayout.
 */
#include "tradehall/home/sections/EXHomeScrollFlowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace Tradehall {

EXHomeScrollFlowLayout::EXHomeScrollFlowLayout() {
    scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
}

void EXHomeScrollFlowLayout::reposition(platform::UICollectionViewLayoutAttributes& attributes) const {
    auto* collection = collectionView();
    if (!collection || attributes.category != platform::UICollectionElementCategory::cell) return;
    const double w = attributes.frame.width();
    const double h = attributes.frame.height();
    const double width = collection->frame().width();
    const double height = collection->frame().height();
    // An item larger than the view still gets one slot per page rather than none.
    const int columns = w > 0 ? std::max(1, static_cast<int>(width / w)) : 1;
    const int rows = h > 0 ? std::max(1, static_cast<int>(height / h)) : 1;
    const int perPage = columns * rows;
    // With a 375 by 120 view and 100 by 50 items there are 3 columns and 2 rows, so 6 slots per
    // page. Item 7 falls on page 1 at slot 1, which is row 0, column 1, and gets x = 100 + 375 =
    // 475 and y = 0 in section 0.
    const int section = attributes.indexPath.section;
    const int n = attributes.indexPath.item();
    const int count = collection->numberOfItemsInSection(section);
    const int page = n / perPage;
    const int inPage = n % perPage;
    // Page count rounded up: 8 items at 6 per page make 2 pages. The map is mutable because this
    // const method fills it.
    sectionDic_[std::to_string(section)] = count / perPage + (count % perPage != 0 ? 1 : 0);
    const int row = inPage / columns;
    // Taking n instead of inPage gives the same column, since perPage is a multiple of columns.
    const int column = n % columns;
    double x = column * w;
    double y = row * h;
    if (scrollDirection == platform::UICollectionViewScrollDirection::horizontal) {
        // A section without items never reaches this method, so it has no entry and adds no pages.
        int pagesBefore = 0;
        for (int s = 0; s < section; ++s) {
            if (const auto at = sectionDic_.find(std::to_string(s)); at != sectionDic_.end()) pagesBefore += at->second;
        }
        x += (pagesBefore + page) * width;
    } else {
        y = section * height + row * h;
    }
    attributes.frame = {x, y, w, h};
}

void EXHomeScrollFlowLayout::prepareLayout() {
    platform::UICollectionViewFlowLayout::prepareLayout();
    // Cleared before the collection check, so a detached layout holds no stale attributes.
    allAttributes_.clear();
    // Counts of sections that are gone must not widen the content.
    sectionDic_.clear();
    auto* collection = collectionView();
    if (!collection) return;
    const int sections = collection->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        const int items = collection->numberOfItemsInSection(s);
        for (int i = 0; i < items; ++i) {
            if (auto attributes = layoutAttributesForItemAtIndexPath(platform::NSIndexPath::indexPathForItem(i, s)))
                allAttributes_.push_back(*attributes);
        }
    }
}

std::optional<platform::UICollectionViewLayoutAttributes> EXHomeScrollFlowLayout::layoutAttributesForItemAtIndexPath(
    const platform::NSIndexPath& indexPath) const {
    auto attributes = platform::UICollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(indexPath);
    if (attributes) reposition(*attributes);
    return attributes;
}

std::vector<platform::UICollectionViewLayoutAttributes> EXHomeScrollFlowLayout::layoutAttributesForElementsInRect(
    const platform::CGRect&) const {
    return allAttributes_;
}

platform::CGSize EXHomeScrollFlowLayout::collectionViewContentSize() const {
    auto* collection = collectionView();
    if (!collection) return {0, 0};
    int pages = 0;
    for (const auto& [section, count] : sectionDic_) pages += count;
    return {collection->frame().width() * pages, collection->contentSize().height};
}

}  // namespace Tradehall
