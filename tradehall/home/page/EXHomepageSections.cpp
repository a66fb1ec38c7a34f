/*
 * Fills the banner, tool, spacer and asset rows from the page's model, and brings in the asset
 * summary and the person banner, which come by requests of their own. Each reply reaches the page
 * through a weak reference, looks its row up by type in pages and changes the cell only if the
 * table has it on screen. The sub banner row is in pages only while there are pictures for it, so
 * placeSubBannerRow has to run again whenever pages is rebuilt.
 */
#include "tradehall/home/page/EXHomepageVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/home/sections/EXBannerCell.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeOnLineCell.hpp"
#include "tradehall/home/sections/EXHomeSudokuCell.hpp"
#include "tradehall/home/sections/EXSeperatorCell.hpp"

namespace Tradehall {

namespace {

// The cast is not checked: it relies on registerSectionCells having registered the same class
// under this reuse identifier before the first row is drawn.
template <typename Cell>
std::shared_ptr<Cell> dequeueSection(platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    return std::static_pointer_cast<Cell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<Cell>::reuseIdentifier(), indexPath));
}

}  // namespace

void EXHomepageVc::registerSectionCells() {
    EXBaseCell::registerIn<EXBannerCell>(*mainTable);
    EXBaseCell::registerIn<EXHomeSudokuCell>(*mainTable);
    EXBaseCell::registerIn<EXSeperatorCell>(*mainTable);
    EXBaseCell::registerIn<EXHomeOnLineCell>(*mainTable);
}

platform::UITableViewCellPtr EXHomepageVc::bannerRowCell(platform::UITableView& table,
                                                         const platform::NSIndexPath& indexPath) {
    auto cell = dequeueSection<EXBannerCell>(table, indexPath);
    cell->updateBanners(homePageModel.cmsAppAdvertList);
    return cell;
}

platform::UITableViewCellPtr EXHomepageVc::toolRowCell(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) {
    auto cell = dequeueSection<EXHomeSudokuCell>(table, indexPath);
    // True for the third row only. It is set on every configure, so a reused cell does not keep
    // the corners of its last position.
    cell->roundCorners = indexPath.row == 2;
    cell->sudokudatas = homePageModel.cmsAppDataList;
    cell->sudokuCollection()->setFrame({0, 20, platform::UIScreen::mainScreen().bounds().size.width, 77});
    cell->sudokuCollection()->reloadData();
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    cell->onMoreCallback = [weak] { (void)weak.lock(); };
    return cell;
}

platform::UITableViewCellPtr EXHomepageVc::spacerRowCell(platform::UITableView& table,
                                                         const platform::NSIndexPath& indexPath) {
    auto cell = dequeueSection<EXSeperatorCell>(table, indexPath);
    cell->setBackgroundColor(Keelbase::ThemeNav::bg());
    cell->contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    cell->lineV()->setHidden(true);
    return cell;
}

platform::UITableViewCellPtr EXHomepageVc::onLineRowCell(platform::UITableView& table,
                                                         const platform::NSIndexPath& indexPath) {
    auto cell = dequeueSection<EXHomeOnLineCell>(table, indexPath);
    // A reused row shows the summary already here, masked or not.
    cell->assetsModel = shownAssets();
    cell->refreshBalance();
    return cell;
}

void EXHomepageVc::requestHomeAssets() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    vm_->requestHomeAssets([weak] {
        if (auto self = weak.lock()) self->showHomeAssets();
    });
}

void EXHomepageVc::requestPersonBanner() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    vm_->requestPersonBanner([weak] {
        if (auto self = weak.lock()) self->applyPersonBanner();
    });
}

void EXHomepageVc::placeSubBannerRow() {
    // The last test guards the insert below: begin() + 1 is valid only when pages has at least one
    // entry.
    const bool shown = vm_->personBanner() && !vm_->personBanner()->cmsAppDataListPcBanner.empty() && !pages.empty();
    if (!shown) {
        std::erase(pages, EXHomePageCellTypes::subbanner);
        return;
    }
    // The search keeps the row single when replies repeat. With banner and ranking in pages, the
    // insert gives banner, sub banner, ranking.
    if (std::find(pages.begin(), pages.end(), EXHomePageCellTypes::subbanner) == pages.end()) {
        pages.insert(pages.begin() + 1, EXHomePageCellTypes::subbanner);
    }
}

void EXHomepageVc::applyPersonBanner() {
    // Copied before the row is placed, so the comparison below tells whether a row was added or
    // removed.
    const auto before = pages;
    placeSubBannerRow();
    // The reply comes on every appearance; with the rows as they were, only
    // the banner's own row takes its pictures, and the rest stand as drawn.
    const bool rowsChanged = pages != before;
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    platform::DispatchQueue::main().async([weak, rowsChanged] {
        if (auto self = weak.lock()) self->refreshSubBannerRow(rowsChanged);
    });
}

void EXHomepageVc::refreshSubBannerRow(bool rowsChanged) {
    // The table picks its cells by position in pages, so a row added or removed needs a full
    // reload before a single cell is looked up.
    if (rowsChanged && mainTable) mainTable->reloadData();
    auto& main = platform::DispatchQueue::main();
    // A newer reply replaces the one still waiting, so the pictures are set once, from the latest
    // data.
    if (subBannerTask_) main.cancel(*subBannerTask_);
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    subBannerTask_ = main.schedule(kSubBannerDelay, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->subBannerTask_.reset();
        // Looked up again after the delay, because the row, the table or the banner data may have
        // changed or gone by then.
        const auto row = self->firstRow(EXHomePageCellTypes::subbanner);
        if (!row || !self->mainTable || !self->vm_->personBanner()) return;
        auto cell = std::dynamic_pointer_cast<EXHomeSubBannerCell>(
            self->mainTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(*row, 0)));
        // A row out of sight has no cell here; cellForRowAtIndexPath gives it the pictures when it
        // is next configured.
        if (cell) cell->setBanners(self->vm_->personBanner()->cmsAppDataListPcBanner);
    });
}

// Updates the asset row in place without a table reload. A row out of sight is skipped, since
// onLineRowCell reads the same summary when it is drawn.
void EXHomepageVc::showHomeAssets() {
    const auto row = firstRow(EXHomePageCellTypes::onLine);
    if (!row || !mainTable) return;
    auto cell = std::dynamic_pointer_cast<EXHomeOnLineCell>(
        mainTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(*row, 0)));
    if (!cell) return;
    cell->assetsModel = shownAssets();
    cell->refreshBalance();
}

}  // namespace Tradehall
