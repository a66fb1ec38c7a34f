/*
 * Builds the tiles in code and places them by frame arithmetic. Each create() makes the object
 * first and then runs build(), which adds the subviews and, on the tiles that take taps, a
 * recognizer. setItem stores a copy of the item along with showing it, and a tap later hands that
 * copy to openFunctionItem, which looks up the hosting controller and routes through HomeGOTO. The
 * container only arranges its three tiles, and the cell stretches the container over its content
 * view.
 */
#include "tradehall/home/sections/EXHomeFuncTiles.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/home/HomeGOTO.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

template <typename Tile>
void tapOpens(const std::shared_ptr<Tile>& tile) {
    // The tile keeps its recognizer, so a strong pointer in the closure would form a cycle and the
    // tile would never be freed.
    std::weak_ptr<Tile> weak = tile;
    tile->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](auto&) {
        if (auto self = weak.lock()) self->clickView();
    }));
}

}  // namespace

void openFunctionItem(const platform::UIView& tile, const CmsAppDataItem& item) {
    if (item.type.empty()) return;
    // The host is looked up at the time of the tap, so a tile may be built and filled before it is
    // on a screen.
    const auto host = hostController(tile);
    if (!host) return;
    HomeGOTO().open(host, item.nativeUrl, item.fmtUrl(), item.title);
}

std::shared_ptr<EXHomeFuncOneView> EXHomeFuncOneView::create() {
    auto view = std::make_shared<EXHomeFuncOneView>();
    // build() calls shared_from_this(), which works only once a shared_ptr owns the object, so it
    // can't run from the constructor.
    view->build();
    return view;
}

void EXHomeFuncOneView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    backView = platform::UIView::create();
    backView->setBackgroundColor(platform::UIColor::clearColor());
    imgV = platform::UIImageView::create();
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    detailTitleLabel = platform::UILabel::create();
    detailTitleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    detailTitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    detailTitleLabel->setNumberOfLines(0);
    addSubview(backView);
    addSubview(imgV);
    backView->addSubview(titleLabel);
    backView->addSubview(detailTitleLabel);
    tapOpens(std::static_pointer_cast<EXHomeFuncOneView>(shared_from_this()));
}

void EXHomeFuncOneView::setItem(const CmsAppDataItem& item) {
    itemModel = item;
    titleLabel->setText(item.title);
    detailTitleLabel->setText(item.subhead);
    EXWebImage::load(imgV, item.imageUrl, nullptr);
    // The frames depend on how tall the detail text is, so new text needs a new layout pass.
    setNeedsLayout();
}

// The picture is fixed 3 points from the right edge, and the text block takes what is left and is
// centred vertically. With bounds of 230 by 102 the picture starts at 102 and the text is 77 wide.
// A detail 30 points tall gives a block of 19 + 8 + 30 = 57, placed at y 22.5. A taller detail is
// cut so that the block never exceeds the tile.
void EXHomeFuncOneView::layoutSubviews() {
    const auto b = bounds();
    imgV->setFrame({b.width() - 3 - 125, 16, 125, 75});
    const double textW = std::max(0.0, imgV->frame().minX() - 10 - 15);
    const double detailH = detailTitleLabel->sizeThatFits({textW, b.height()}).height;
    const double h = std::min(b.height(), 19 + 8 + detailH);
    backView->setFrame({0, (b.height() - h) / 2, imgV->frame().minX(), h});
    titleLabel->setFrame({15, 0, textW, 19});
    detailTitleLabel->setFrame({15, 27, textW, std::max(0.0, h - 27)});
}

std::shared_ptr<EXHomeFuncOtherView> EXHomeFuncOtherView::create() {
    auto view = std::make_shared<EXHomeFuncOtherView>();
    view->build();
    return view;
}

void EXHomeFuncOtherView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    imgV = platform::UIImageView::create();
    addSubview(titleLabel);
    addSubview(imgV);
    tapOpens(std::static_pointer_cast<EXHomeFuncOtherView>(shared_from_this()));
}

void EXHomeFuncOtherView::setItem(const CmsAppDataItem& item) {
    itemModel = item;
    titleLabel->setText(item.title);
    // No layout pass is requested here, since these frames depend on the bounds alone and not on
    // the text or the picture.
    EXWebImage::load(imgV, item.imageUrl, nullptr);
}

void EXHomeFuncOtherView::layoutSubviews() {
    const auto b = bounds();
    imgV->setFrame({10, (b.height() - 26) / 2, 26, 26});
    // 46 is the icon's left margin of 10, its 26 points and a gap of 10.
    titleLabel->setFrame({46, (b.height() - 14) / 2, std::max(0.0, b.width() - 46 - 10), 14});
}

std::shared_ptr<EXHomeFuncThreeAllView> EXHomeFuncThreeAllView::create() {
    auto view = std::make_shared<EXHomeFuncThreeAllView>();
    view->build();
    return view;
}

void EXHomeFuncThreeAllView::build() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    oneView = EXHomeFuncOneView::create();
    twoView = EXHomeFuncOtherView::create();
    threeView = EXHomeFuncOtherView::create();
    bottomLineV = platform::UIView::create();
    bottomLineV->setBackgroundColor(Keelbase::ThemeNav::bg());
    for (const auto& tile : std::vector<std::shared_ptr<platform::UIView>>{oneView, twoView, threeView}) {
        tile->setHidden(true);
        tile->layer()->setCornerRadius(4);
        addSubview(tile);
    }
    addSubview(bottomLineV);
}

// The large tile's width scales with the screen, while the small ones take the rest of this view's
// own width. On a 375-point screen with a view as wide, the large tile gets 230 and the small ones
// start at 240 and are 135 wide. Their heights, 46 + 10 + 46, match the large tile's 102, so a
// height of 112 leaves exactly the bottom band free.
void EXHomeFuncThreeAllView::layoutSubviews() {
    const auto b = bounds();
    const double oneW = 230 * platform::UIScreen::mainScreen().bounds().size.width / 375;
    oneView->setFrame({0, 0, oneW, 102});
    const double smallX = oneW + 10;
    const double smallW = std::max(0.0, b.width() - smallX);
    twoView->setFrame({smallX, 0, smallW, 46});
    threeView->setFrame({smallX, 56, smallW, 46});
    bottomLineV->setFrame({0, b.height() - 10, b.width(), 10});
}

void EXOneByTwoCell::onCreate() {
    tiles = EXHomeFuncThreeAllView::create();
    contentView()->addSubview(tiles);
}

void EXOneByTwoCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    tiles->setFrame(contentView()->bounds());
}

}  // namespace Tradehall
