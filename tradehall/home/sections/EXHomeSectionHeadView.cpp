/*
 * Builds a horizontal strip of section names with a separator line and a column header view
 * beneath it. EXHomeSectionHeadView is data source and delegate of its own collection view: it
 * fills cells from tableViewRowDatas and hands taps to clickListBlock. The chosen state lives in
 * the row data, not in the view, so a tap changes nothing on screen until the owner updates the
 * rows and reloads collectionV.
 */
#include "tradehall/home/sections/EXHomeSectionHeadView.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"

namespace Tradehall {

EXHomeSectionHeadCC::EXHomeSectionHeadCC(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame), nameLabel(platform::UILabel::create()), lineV(platform::UIView::create()) {
    contentView()->setBackgroundColor(Keelbase::themeColor("view.bg"));
    nameLabel->setFont(Keelbase::ThemeFont::HeadBold());
    nameLabel->setTextAlignment(platform::NSTextAlignment::center);
    lineV->setBackgroundColor(Keelbase::themeColor("btn.highlight"));
    // Starts hidden so that a cell which has not been configured shows no underline.
    lineV->setHidden(true);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(lineV);
}

// Sets text, underline and colour together on each call, so a reused cell keeps nothing from its
// former row. The test is against "0" alone, so an empty select also counts as chosen.
void EXHomeSectionHeadCC::configure(const EXHomeSectionHeadEntity& entity) {
    nameLabel->setText(entity.name);
    const bool chosen = entity.select != "0";
    lineV->setHidden(!chosen);
    nameLabel->setTextColor(Keelbase::themeColor(chosen ? "label.colorLite" : "label.colorMedium"));
}

void EXHomeSectionHeadCC::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The label is a 22 point band centred vertically and the underline a 15 by 3 bar centred at
    // the bottom. At a height of 46 the label starts at y = 12 and the underline at y = 43.
    nameLabel->setFrame({0, (size.height - 22) / 2, size.width, 22});
    lineV->setFrame({(size.width - 15) / 2, size.height - 3, 15, 3});
}

// Construction takes two steps because build calls shared_from_this, which needs a shared_ptr that
// already owns the view. A view made without create has no subviews, and layoutSubviews would then
// dereference null pointers.
std::shared_ptr<EXHomeSectionHeadView> EXHomeSectionHeadView::create() {
    auto view = std::make_shared<EXHomeSectionHeadView>();
    view->build();
    return view;
}

void EXHomeSectionHeadView::build() {
    setBackgroundColor(Keelbase::themeColor("view.bg"));
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 30;
    layout->estimatedItemSize = {10, kStripHeight};
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    collectionV = platform::UICollectionView::create({15, 0, width, kStripHeight}, layout);
    collectionV->setPagingEnabled(true);
    collectionV->showsHorizontalScrollIndicator = false;
    collectionV->bounces = false;
    collectionV->setBackgroundColor(Keelbase::themeColor("view.bg"));
    collectionV->registerClass<EXHomeSectionHeadCC>(EXHomeSectionHeadCC::kIdentifier);
    // The collection view is given this same object in two roles, so each setter needs a cast to
    // its own interface.
    auto self = std::static_pointer_cast<EXHomeSectionHeadView>(shared_from_this());
    collectionV->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collectionV->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::themeColor("view.seperator"));
    sectionview = EXHomeSectionView::create();
    // The home status is read once, while building; a later status change does not show or hide
    // the header by itself.
    sectionview->setHidden(EXHomeViewModel::homeViewStatus() == HomeViewStatus::assetCard);
    addSubview(collectionV);
    addSubview(lineV);
    addSubview(sectionview);
}

void EXHomeSectionHeadView::layoutSubviews() {
    const double w = bounds().width();
    // The strip got its frame in build, so only the parts whose width follows this view are placed
    // here. The half point line comes first and the header starts right under it, at 46.5.
    lineV->setFrame({0, kStripHeight, w, 0.5});
    sectionview->setFrame({0, kStripHeight + 0.5, w, EXHomeSectionView::kHeight});
}

int EXHomeSectionHeadView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXHomeSectionHeadView::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EXHomeSectionHeadCC>(
        collection.dequeueReusableCell(EXHomeSectionHeadCC::kIdentifier, indexPath));
    const auto item = static_cast<std::size_t>(indexPath.item());
    // An index past the rows, possible if they shrink before a reload, yields a cell that is left
    // unconfigured instead of an out of range read.
    if (cell && item < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[item]);
    return cell;
}

void EXHomeSectionHeadView::didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) {
    // The block may be unset. It receives the item index unchecked, so the owner has to compare it
    // with its own rows.
    if (clickListBlock) clickListBlock(indexPath.item());
}

}  // namespace Tradehall
