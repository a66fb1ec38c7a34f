#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeBaseCell.hpp"

namespace Tradehall {

// The home shortcut row: the index's quick entries in one horizontally
// scrolling line of 4.35 items; a tap opens the entry through the home
// jump router, a blank slot nothing.
class EXHomeSudokuCell : public EXHomeBaseCell,
                         public platform::UICollectionViewDataSource,
                         public platform::UICollectionViewDelegateFlowLayout {
public:
    EXHomeSudokuCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                     std::string reuseIdentifier = {});

    std::vector<CmsAppDataItem> sudokudatas;
    // Kept for the host; the row never calls it.
    std::function<void()> onMoreCallback;
    const std::shared_ptr<platform::UICollectionView>& sudokuCollection() const { return sudokuCollection_; }
    const std::shared_ptr<EXPageControl>& pageControl() const { return pageControl_; }

    // The line's item size on a screen of this width.
    static platform::CGSize itemSize(double screenWidth);
    void updatePageControl(platform::UIScrollView& scrolled);

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath&) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override { updatePageControl(scrollView); }
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override {
        updatePageControl(scrollView);
    }

protected:
    void onCreate() override;

private:
    std::shared_ptr<platform::UICollectionView> sudokuCollection_;
    std::shared_ptr<EXPageControl> pageControl_;
};

}  // namespace Tradehall
