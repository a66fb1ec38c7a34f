/*
 * Shows the home shortcuts in a single horizontally scrolling collection view inside a table cell.
 * onCreate builds the collection and a hidden page control, and the data source methods then read
 * sudokudatas by index. A tap is checked against the data and passed to HomeGOTO together with the
 * hosting controller. When scrolling comes to rest, updatePageControl derives the page from the
 * offset and recolours the page control.
 */
#include "tradehall/home/sections/EXHomeSudokuCell.hpp"

#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/home/HomeGOTO.hpp"
#include "tradehall/home/sections/EXHomeFuncCC.hpp"

namespace Tradehall {

EXHomeSudokuCell::EXHomeSudokuCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : EXHomeBaseCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
}

// Removes both side insets and three gaps from the width, then divides by 4.35 so that a partly
// visible fifth item hints at more. For w = 375 that is (375 - 30 - 1.125) / 4.35 = 79.05, floored
// to 79. The factors 0.04 and 0.001 repeat the inset and line spacing set in onCreate, so they
// have to change together.
platform::CGSize EXHomeSudokuCell::itemSize(double w) {
    return {std::floor((w - 2 * (w * 0.04) - 3 * (w * 0.001)) / 4.35), 77};
}

void EXHomeSudokuCell::onCreate() {
    const double w = platform::UIScreen::mainScreen().bounds().size.width;
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = w * 0.001;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = {0, w * 0.04, 0, w * 0.04};
    layout->itemSize = itemSize(w);
    sudokuCollection_ = platform::UICollectionView::create({}, layout);
    sudokuCollection_->showsHorizontalScrollIndicator = false;
    sudokuCollection_->showsVerticalScrollIndicator = false;
    sudokuCollection_->setBackgroundColor(platform::UIColor::clearColor());
    sudokuCollection_->registerClass<EXHomeFuncCC>(EXHomeFuncCC::kIdentifier);
    // Needs a shared_ptr that already owns the cell, so this wiring cannot move into the
    // constructor.
    auto self = std::static_pointer_cast<EXHomeSudokuCell>(shared_from_this());
    sudokuCollection_->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    sudokuCollection_->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    sudokuCollection_->setPagingEnabled(false);
    sudokuCollection_->bounces = true;
    // Lets items draw outside the collection's bounds while they scroll.
    sudokuCollection_->setClipsToBounds(false);

    pageControl_ = EXPageControl::create();
    pageControl_->setHidden(true);
    contentView()->addSubview(pageControl_);
    contentView()->addSubview(sudokuCollection_);
    constraints::makeConstraints(pageControl_, [](constraints::ConstraintMaker& make) {
        make.bottom().left().right().equalToSuperview();
        make.height().equalTo(2);
    });
}

int EXHomeSudokuCell::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(sudokudatas.size());
}

std::shared_ptr<platform::UICollectionViewCell> EXHomeSudokuCell::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& ip) {
    auto cell = std::static_pointer_cast<EXHomeFuncCC>(collection.dequeueReusableCell(EXHomeFuncCC::kIdentifier, ip));
    // The data may have shrunk since the last reload; such an index gets a cell without new
    // content.
    if (ip.item() >= 0 && static_cast<std::size_t>(ip.item()) < sudokudatas.size())
        cell->configure(sudokudatas[static_cast<std::size_t>(ip.item())]);
    return cell;
}

void EXHomeSudokuCell::didSelectItemAtIndexPath(platform::UICollectionView& collection, const platform::NSIndexPath& ip) {
    // Deselects before the checks, so a tap on a blank slot does not leave it selected either.
    collection.deselectItemAtIndexPath(ip, false);
    if (ip.item() < 0 || static_cast<std::size_t>(ip.item()) >= sudokudatas.size()) return;
    const auto& item = sudokudatas[static_cast<std::size_t>(ip.item())];
    // An empty type marks a blank slot, which opens nothing.
    if (item.type.empty()) return;
    // Opening needs a controller to start from; while the cell has no host the tap is dropped.
    auto host = homeHostController(*this);
    if (!host) return;
    HomeGOTO().open(host, item.nativeUrl, item.fmtUrl(), item.title);
}

void EXHomeSudokuCell::updatePageControl(platform::UIScrollView& scrolled) {
    const double w = platform::UIScreen::mainScreen().bounds().size.width;
    // Pages are counted in screen widths and truncated, not rounded: at width 375 an offset of 560
    // is still page 1. A small negative offset from bouncing, such as -50, truncates to page 0.
    const int page = w > 0 ? static_cast<int>(scrolled.contentOffset().x / w) : 0;
    pageControl_->setCurrentPage(page);
    // Goes over all the segments, so the one that was highlighted before gets its plain colour
    // back.
    for (std::size_t i = 0; i < pageControl_->pageArr.size(); ++i) {
        pageControl_->pageArr[i]->setBackgroundColor(static_cast<int>(i) == page ? pageControl_->selectColor
                                                                                 : pageControl_->unselectColor);
    }
}

}  // namespace Tradehall
