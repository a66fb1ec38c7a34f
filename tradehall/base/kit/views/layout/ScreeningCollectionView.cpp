#include "tradehall/base/kit/views/layout/ScreeningCollectionView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/layout/CoinCVC.hpp"

namespace Tradehall {

namespace {
constexpr const char* kCellId = "CoinCVC";
constexpr int kTagBase = 1000;
}  // namespace

std::shared_ptr<ScreeningCollectionView> ScreeningCollectionView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<ScreeningCollectionView>(frame);
    view->setUp();
    return view;
}

ScreeningCollectionView::ScreeningCollectionView(const platform::CGRect& frame)
    : platform::UIView(frame), F_width(platform::UIScreen::mainScreen().bounds().size.width) {
    auto first = CoinEntity::create();
    first->showLine = true;
    collectionDatas_.push_back(std::move(first));
}

void ScreeningCollectionView::setUp() {
    addSubview(collectionV());
    constraints::makeConstraints(collectionV(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
}

const std::shared_ptr<platform::UICollectionView>& ScreeningCollectionView::collectionV() {
    if (!collectionV_) {
        layout_ = std::make_shared<platform::UICollectionViewFlowLayout>();
        layout_->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
        layout_->estimatedItemSize = estimatedItemSize();
        collectionV_ = platform::UICollectionView::create(
            {0, 0, platform::UIScreen::mainScreen().bounds().size.width, collectionVH}, layout_);
        collectionV_->showsHorizontalScrollIndicator = false;
        collectionV_->setTranslatesAutoresizingMaskIntoConstraints(false);
        collectionV_->registerClass<CoinCVC>(kCellId);
        auto self = std::static_pointer_cast<ScreeningCollectionView>(shared_from_this());
        collectionV_->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
        collectionV_->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
        collectionV_->setBackgroundColor(Keelbase::ThemeNav::bg());
    }
    return collectionV_;
}

platform::CGSize ScreeningCollectionView::estimatedItemSize() const {
    const int count = static_cast<int>(collectionDatas_.size());
    const int shared = count > 0 && count <= num ? count : num;
    return {shared > 0 ? F_width / shared : F_width, collectionVH};
}

void ScreeningCollectionView::setCollectionDatas(std::vector<std::shared_ptr<CoinEntity>> datas) {
    collectionDatas_ = std::move(datas);
    // The share of `F_width` depends on how many tabs there are.
    if (layout_) layout_->estimatedItemSize = estimatedItemSize();
    if (collectionV_) collectionV_->reloadData();
}

void ScreeningCollectionView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (!layout_) return;
    layout_->estimatedItemSize = estimatedItemSize();
    layout_->invalidateLayout();
}

int ScreeningCollectionView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(collectionDatas_.size());
}

std::shared_ptr<platform::UICollectionViewCell> ScreeningCollectionView::cellForItemAtIndexPath(
    platform::UICollectionView& view, const platform::NSIndexPath& indexPath) {
    auto cell = view.dequeueReusableCell(kCellId, indexPath);
    auto coin = std::dynamic_pointer_cast<CoinCVC>(cell);
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (coin && index < collectionDatas_.size() && collectionDatas_[index]) {
        coin->setTag(kTagBase + indexPath.item());
        coin->configure(*collectionDatas_[index]);
    }
    return cell;
}

void ScreeningCollectionView::didSelectItemAtIndexPath(platform::UICollectionView& view,
                                                       const platform::NSIndexPath& indexPath) {
    view.deselectItemAtIndexPath(indexPath, true);
    const int chosen = indexPath.item();
    if (clickCellBlock) clickCellBlock(chosen);
    // The owner may have replaced the tabs from the block: the index is checked against them.
    for (std::size_t i = 0; i < collectionDatas_.size(); ++i) {
        const auto& entity = collectionDatas_[i];
        if (!entity) continue;
        const bool selected = static_cast<int>(i) == chosen;
        if (entity->showLine == selected) continue;
        entity->showLine = selected;
        if (auto cell = std::dynamic_pointer_cast<CoinCVC>(view.cellForItemAtIndexPath({indexPath.section, int(i)})))
            cell->configure(*entity);
    }
    view.reloadData();
    if (chosen < static_cast<int>(collectionDatas_.size()))
        view.scrollToItemAtIndexPath(indexPath, platform::UICollectionViewScrollPosition::centeredHorizontally, true);
}

}  // namespace Tradehall
