#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"

namespace Tradehall {

// A horizontally paged grid: each page is one collection width, filled row
// by row with as many columns and rows of the item size as fit; the next
// items go on the next page to the right, section after section.
class EXHomeScrollFlowLayout : public platform::UICollectionViewFlowLayout {
public:
    EXHomeScrollFlowLayout();

    // Pages of each section, keyed by the section number as text.
    const std::map<std::string, int>& sectionDic() const { return sectionDic_; }
    const std::vector<platform::UICollectionViewLayoutAttributes>& allAttributes() const { return allAttributes_; }

    void prepareLayout() override;
    std::optional<platform::UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
        const platform::NSIndexPath& indexPath) const override;
    std::vector<platform::UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(
        const platform::CGRect& rect) const override;
    platform::CGSize collectionViewContentSize() const override;

private:
    void reposition(platform::UICollectionViewLayoutAttributes& attributes) const;

    mutable std::map<std::string, int> sectionDic_;
    std::vector<platform::UICollectionViewLayoutAttributes> allAttributes_;
};

}  // namespace Tradehall
