#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/home/sections/EXHomeBaseCell.hpp"

namespace Tradehall {

// The recommended pairs as one row of cards that does not scroll; each card
// is as wide as its name, measured once per name. A tap opens the pair.
class EXHomeNominateCell : public EXHomeBaseCell,
                           public platform::UICollectionViewDataSource,
                           public platform::UICollectionViewDelegateFlowLayout {
public:
    explicit EXHomeNominateCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                                std::string reuseIdentifier = {});

    std::map<std::string, platform::CGSize> itemSizeDic;
    std::vector<std::shared_ptr<EXHomeTicker>> recommends;
    // Built on first use, then fixed for the cell's life.
    const std::shared_ptr<platform::UICollectionView>& collectionV();
    platform::CGSize collectionCCSize();
    // Names measured so far, for the cache rule.
    std::size_t measurements = 0;

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    std::optional<platform::CGSize> sizeForItemAtIndexPath(platform::UICollectionView&,
                                                           platform::UICollectionViewLayout&,
                                                           const platform::NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) override;
    void openContractDetail(int index);

private:
    std::shared_ptr<platform::UICollectionView> collection_;
    std::optional<platform::CGSize> nominal_;
};

}  // namespace Tradehall
