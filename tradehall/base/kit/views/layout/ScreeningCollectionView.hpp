#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/models/CoinEntity.hpp"

namespace Tradehall {

// A horizontal strip of coin tabs of which exactly one is chosen, for
// screening a list by coin. The owner fills `collectionDatas`, sets
// `clickCellBlock` and adds the strip.
class ScreeningCollectionView : public platform::UIView,
                                public platform::UICollectionViewDataSource,
                                public platform::UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<ScreeningCollectionView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit ScreeningCollectionView(const platform::CGRect& frame = platform::CGRect{});

    // Reports the tapped tab's index.
    std::function<void(int)> clickCellBlock;
    // The tabs; `showLine` marks the chosen one.
    const std::vector<std::shared_ptr<CoinEntity>>& collectionDatas() const { return collectionDatas_; }
    void setCollectionDatas(std::vector<std::shared_ptr<CoinEntity>> datas);
    platform::CGFloat collectionVH = 30;
    // The width the visible tabs share, at most `num` of them.
    platform::CGFloat F_width;
    int num = 10;
    const std::shared_ptr<platform::UICollectionView>& collectionV();

    void layoutSubviews() override;

    int numberOfItemsInSection(platform::UICollectionView&, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                           const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath&) override;

private:
    void setUp();
    // Tabs start at an equal share of `F_width` before they size themselves.
    platform::CGSize estimatedItemSize() const;

    std::vector<std::shared_ptr<CoinEntity>> collectionDatas_;
    std::shared_ptr<platform::UICollectionView> collectionV_;
    std::shared_ptr<platform::UICollectionViewFlowLayout> layout_;
};

}  // namespace Tradehall
