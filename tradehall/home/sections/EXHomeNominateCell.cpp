/*
 * Shows the recommended tickers as a fixed horizontal strip and turns a tap into a push of a
 * detail screen. The collection view is built on first request and then asks this cell for counts,
 * cards and sizes, which are read from `recommends`. Sizes come from two caches, one nominal size
 * for the strip and one entry per shown name, and nothing here clears either. The home view status
 * decides the card height, and whether a tap opens the contract or the coin detail.
 */
#include "tradehall/home/sections/EXHomeNominateCell.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/home/EXHomeContractRecords.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"
#include "tradehall/home/sections/RecommendCVC.hpp"

namespace Tradehall {

namespace {

double nominateScreenWidth() { return platform::UIScreen::mainScreen().bounds().size.width; }

// The taller card needs the third page style together with the standard or contract status; other
// combinations get 92 points instead of 107.
bool tallCards() {
    const auto v = EXHomeViewModel::homeViewStatus();
    return (v == HomeViewStatus::standard || v == HomeViewStatus::contract) &&
           EXHomeViewModel::homePageStyle() == HomePageStyle::third;
}

}  // namespace

EXHomeNominateCell::EXHomeNominateCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : EXHomeBaseCell(style, std::move(reuseIdentifier)) {}

// Worked out once and kept, so a later status change does not alter it. On a 375 point screen the
// width is (375 - 32) / 3, about 114.3; the asset card status yields an empty size, which leaves
// the strip no height.
platform::CGSize EXHomeNominateCell::collectionCCSize() {
    if (nominal_) return *nominal_;
    const double w = (nominateScreenWidth() - 32) / 3;
    if (EXHomeViewModel::homeViewStatus() == HomeViewStatus::assetCard) {
        nominal_ = platform::CGSize{0, 0};
    } else {
        nominal_ = platform::CGSize{w, tallCards() ? 107.0 : 92.0};
    }
    return *nominal_;
}

const std::shared_ptr<platform::UICollectionView>& EXHomeNominateCell::collectionV() {
    if (collection_) return collection_;
    // This height becomes the strip's own, while the widths of single cards come from the
    // delegate's `sizeForItemAtIndexPath`.
    const auto size = collectionCCSize();
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 16;
    layout->itemSize = size;
    collection_ = platform::UICollectionView::create({16, 0, nominateScreenWidth() - 32, size.height}, layout);
    collection_->showsHorizontalScrollIndicator = false;
    collection_->setBackgroundColor(Keelbase::ThemeView::bg());
    collection_->registerClass<RecommendCVC>(RecommendCVC::kIdentifier);
    // Needs the cell to be owned by a shared pointer already, so this cannot run from the
    // constructor.
    auto self = std::dynamic_pointer_cast<EXHomeNominateCell>(shared_from_this());
    collection_->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collection_->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    collection_->setPagingEnabled(false);
    collection_->setScrollEnabled(false);
    contentView()->addSubview(collection_);
    return collection_;
}

int EXHomeNominateCell::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(recommends.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXHomeNominateCell::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto card = std::dynamic_pointer_cast<RecommendCVC>(collection.dequeueReusableCell(RecommendCVC::kIdentifier, indexPath));
    const auto i = static_cast<std::size_t>(indexPath.item());
    // A missing or null ticker still returns a card, only without new content, because the
    // collection view expects one for each index.
    if (card && i < recommends.size() && recommends[i]) {
        recommends[i]->settle();
        card->configure(*recommends[i]);
    }
    return card;
}

std::optional<platform::CGSize> EXHomeNominateCell::sizeForItemAtIndexPath(platform::UICollectionView&,
                                                                         platform::UICollectionViewLayout&,
                                                                         const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.item());
    const std::string key = i < recommends.size() && recommends[i] ? recommends[i]->showName : std::string();
    // Height is cached along with width, so a name keeps the size of its first measurement.
    if (auto kept = itemSizeDic.find(key); kept != itemSizeDic.end()) return kept->second;
    ++measurements;
    const double screen = nominateScreenWidth();
    // The sample percentage reserves room for a wide change figure beside the name, so the card
    // need not resize as the figure moves.
    const double measured =
        Keelbase::textSizeWithFont(key + "+100.99%", Keelbase::ThemeFont::SecondaryRegular(), screen, 0).width;
    const double cap = (screen - 64) / 3;
    // On a 375 point screen the cap is (375 - 64) / 3, about 103.7: a text of 80 gives a card of
    // 82, one of 120 is held at 103.7.
    double width = std::min(measured + 2, cap);
    // A text measured as zero leaves just the 2 points of slack, so the card takes the full cap
    // instead.
    if (width <= 2) width = cap;
    const platform::CGSize size{width, tallCards() ? 107.0 : 92.0};
    itemSizeDic[key] = size;
    return size;
}

void EXHomeNominateCell::didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) {
    const int i = indexPath.item();
    if (i < 0 || static_cast<std::size_t>(i) >= recommends.size() || !recommends[static_cast<std::size_t>(i)]) return;
    if (EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract) {
        openContractDetail(i);
        return;
    }
    const auto host = hostController(*this);
    const auto nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    // A name the catalogue does not hold still opens the detail, with a default pair.
    auto pair = EXHomeLookups::pairNamed(recommends[static_cast<std::size_t>(i)]->name);
    EXScreenNavigator::shared().pushPairDetail(nav, pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

void EXHomeNominateCell::openContractDetail(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= recommends.size() || !recommends[static_cast<std::size_t>(index)])
        return;
    const auto& row = *recommends[static_cast<std::size_t>(index)];
    const auto host = hostController(*this);
    const auto nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    auto detail = Swap::EXSwapKLineDetailVC::create();
    detail->setItemModel(mapToBtItemModel(row));
    nav->pushViewController(detail, true);
}

}  // namespace Tradehall
