/*
 * Shows the rebate ratio of each agent level as a two-column grid of tiles in an alert with one
 * closing button. setDataList() stores the levels, works out the grid's height and resizes the
 * alert before reloading the tiles. The grid does not scroll, so that height must hold the whole
 * list. The alert is its own data source and delegate, and hands each cell its item before asking
 * it to update.
 */
#include "tradehall/rewards/referral/EXRebateRatioAlert.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kTitleTop = 24;
constexpr platform::CGFloat kTitleHeight = 25;
constexpr platform::CGFloat kGridTop = 28;
constexpr platform::CGFloat kSide = 20;
constexpr platform::CGFloat kButtonHeight = 44;

// The screen less 20 points at each side; setSubViews() counts on the same margins when it sizes
// the tiles.
platform::CGFloat alertWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width - 40;
}

}  // namespace

EXRebateRatioCell::EXRebateRatioCell() {
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("fill3"));
    Keelbase::extSetCornerRadius(*contentView(), 2);
    pointLabel = platform::UILabel::create();
    pointLabel->setBackgroundColor(Keelbase::UIColorEx().named("main1"));
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::UIFontEx::fontWith(12, platform::UIFontWeight::regular));
    // The level in the value's ink: the accent colour is too faint on the tile.
    titleLabel->setTextColor(Keelbase::UIColorEx().named("text1"));
    valueLabel = platform::UILabel::create();
    valueLabel->setFont(Keelbase::UIFontEx::fontWith(12, platform::UIFontWeight::medium));
    valueLabel->setTextColor(Keelbase::UIColorEx().named("text1"));
    valueLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(pointLabel);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(valueLabel);
}

// Has to be called after scaleItem is set, since setting the field alone changes nothing on
// screen. Without an item the value is worked out from "0".
void EXRebateRatioCell::update() {
    if (scaleItem)
        titleLabel->setText(Keelbase::formatWithArguments(Keelbase::localized("agent_level"), {scaleItem->level}));
    valueLabel->setText(agentRatioPercent(scaleItem ? scaleItem->scale : "0") + "%");
    // The value's width depends on its text, so new text needs a new layout.
    setNeedsLayout();
}

// The value is measured first and the level gets what is left. In a tile 143.5 points wide with a
// 30-point value, the value starts at 101.5 and the level runs from 22 for 75.5 points, ending 4
// points before it.
void EXRebateRatioCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    pointLabel->setFrame({12, (size.height - 4) / 2, 4, 4});
    const auto valueWidth = valueLabel->sizeThatFits(size).width;
    valueLabel->setFrame({size.width - 12 - valueWidth, 0, valueWidth, size.height});
    // Held at zero for a tile too narrow for both texts, where the width would turn negative.
    titleLabel->setFrame({22, 0, std::max<platform::CGFloat>(0, size.width - 22 - 12 - valueWidth - 4), size.height});
}

std::shared_ptr<EXRebateRatioAlert> EXRebateRatioAlert::create() {
    return EXView::create<EXRebateRatioAlert>(platform::CGRect{0, 0, alertWidth(), 0});
}

// Two levels share a row and an odd one takes a row of its own. The division is done on integers
// before the cast: 5 levels give (5 + 1) / 2 = 3 rows, with 2 gaps between them, while 4 give 5 /
// 2 = 2 rows.
platform::CGFloat EXRebateRatioAlert::gridHeight(std::size_t levels) {
    const auto rows = static_cast<platform::CGFloat>((levels + 1) / 2);
    // No level leaves no row, and no room for the gap under a row.
    return rows == 0 ? 0 : rows * (kRowHeight + kRowGap) - kRowGap;
}

// Needs the alert to be held by a shared pointer already, because it calls shared_from_this().
void EXRebateRatioAlert::setSubViews() {
    setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    titleLabel = platform::UILabel::create();
    titleLabel->setText(Keelbase::localized("RebateRate"));
    titleLabel->setFont(Keelbase::ThemeFont::H3Medium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // 80 is the 40 points outside the alert plus kSide at both ends inside it, and 8 is left
    // between the columns. A 375-point screen gives tiles of 143.5, and two of them with the 8
    // fill the 295-point grid.
    layout->itemSize = {(width - 80 - 8) / 2, kRowHeight};
    layout->minimumInteritemSpacing = 5;
    layout->minimumLineSpacing = kRowGap;
    mainView = platform::UICollectionView::create({}, layout);
    mainView->setScrollEnabled(false);
    mainView->setBackgroundColor(Keelbase::ThemeView::bg());
    // Registered under the same cellId that cellForItemAtIndexPath() asks for, and as the type it
    // casts to without a check.
    mainView->registerCell(cellId, [] { return std::make_shared<EXRebateRatioCell>(); });
    sure = EXButton::create();
    sure->setTitle(Keelbase::localized("alert_common_iknow"), platform::UIControlStateNormal);
    sure->setSelectStyle(EXButtonStyles::blueColor);
    std::weak_ptr<EXRebateRatioAlert> weak = std::static_pointer_cast<EXRebateRatioAlert>(shared_from_this());
    sure->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(titleLabel);
    addSubview(mainView);
    addSubview(sure);
    auto self = std::static_pointer_cast<EXRebateRatioAlert>(shared_from_this());
    mainView->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    mainView->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    setFrame({0, 0, alertWidth(), intrinsicContentSize().height});
}

// Without a list nothing is resized or reloaded. An empty list does go through and brings the grid
// down to zero height.
void EXRebateRatioAlert::setDataList(std::optional<std::vector<ScalceInfoItem>> list) {
    dataList_ = std::move(list);
    if (!dataList_) return;
    // Set before the frame, because intrinsicContentSize() reads gridHeight_.
    gridHeight_ = gridHeight(dataList_->size());
    setFrame({frame().origin.x, frame().origin.y, frame().size.width, intrinsicContentSize().height});
    setNeedsLayout();
    mainView->reloadData();
}

// The fixed parts come to 24 + 25 + 28 + 20 + 44 + 20 = 161 points around the grid;
// layoutSubviews() stacks the views with the same distances.
platform::CGSize EXRebateRatioAlert::intrinsicContentSize() const {
    return {alertWidth(), kTitleTop + kTitleHeight + kGridTop + gridHeight_ + 20 + kButtonHeight + 20};
}

void EXRebateRatioAlert::layoutSubviews() {
    EXCustomBaseView::layoutSubviews();
    const auto width = bounds().size.width;
    titleLabel->setFrame({kSide, kTitleTop, width - 2 * kSide, kTitleHeight});
    const auto gridTop = kTitleTop + kTitleHeight + kGridTop;
    mainView->setFrame({kSide, gridTop, width - 2 * kSide, gridHeight_});
    sure->setFrame({kSide, gridTop + gridHeight_ + 20, width - 2 * kSide, kButtonHeight});
    // Done after each layout, so the rounding is applied again when a new list changes the height.
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

void EXRebateRatioAlert::clickBtn() {
    Keelbase::KeelbaseAlert::dismiss();
}

int EXRebateRatioAlert::numberOfItemsInSection(platform::UICollectionView&, int) {
    return dataList_ ? static_cast<int>(dataList_->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell> EXRebateRatioAlert::cellForItemAtIndexPath(
    platform::UICollectionView& view, const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXRebateRatioCell>(view.dequeueReusableCell(cellId, indexPath));
    const auto index = static_cast<std::size_t>(indexPath.item());
    // The bounds check keeps an index past the list from reading outside it.
    if (dataList_ && index < dataList_->size()) cell->scaleItem = (*dataList_)[index];
    cell->update();
    return cell;
}

}  // namespace Tradehall
