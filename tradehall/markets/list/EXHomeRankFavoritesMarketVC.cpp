/*
 * Fits the favourites list to the home page: a limited number of rows, a footer when there are
 * more, no row menu, and a timed reload. The base class still loads the favourites, fills
 * marketCoins and binds the cells; the overrides here trim or replace its results.
 * updateCollections compares what was shown before and after the base's rebuild, and calls
 * contentDidUpdateBlock when the difference can alter the height. favoritesHeight works out that
 * height from the counts alone, without needing a loaded table.
 */
#include "tradehall/markets/list/EXHomeRankFavoritesMarketVC.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace Tradehall {

namespace {

// The catalogue pair of that name, none for an empty name: the first match wins.
CoinMapPtr pairNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        if (pair && pair->name == name) return pair;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<EXHomeRankFavoritesMarketVC> EXHomeRankFavoritesMarketVC::create() {
    return std::make_shared<EXHomeRankFavoritesMarketVC>();
}

// One footer is made on first use and kept; updateCollections changes its visibility and size and
// does not build another.
const std::shared_ptr<EXHomeRankMoreFooterView>& EXHomeRankFavoritesMarketVC::moreFooter() {
    if (!moreFooter_) {
        moreFooter_ = EXHomeRankMoreFooterView::create();
        moreFooter_->key = std::string(EXRecommendList::favorite);
    }
    return moreFooter_;
}

// Height for the given counts, with favourites taking precedence over recommendations. Three
// favourites, if within kMaxRows, give three rows plus the header; above kMaxRows the rows stop
// growing and the footer is added. With no favourites, 4 recommendations give getViewHeight(4) +
// 84, and with neither the height is that of 6 recommendations.
double EXHomeRankFavoritesMarketVC::favoritesHeight(std::size_t favourites, std::size_t recommended) {
    if (favourites > kMaxRows)
        return EXHomeRankSizes::kHeader + EXHomeRankSizes::kRow * kMaxRows + EXHomeRankSizes::kFooter;
    if (favourites > 0) return EXHomeRankSizes::kRow * double(favourites) + EXHomeRankSizes::kHeader;
    if (recommended > 0) return Keelbase::EXRecommendView::getViewHeight(int(recommended)) + 84;
    return Keelbase::EXRecommendView::getViewHeight(6);
}

// Counts the records from the same lookup that fills marketCoins, so the height agrees with the
// rows. Recommendations are fetched only when that count is zero, as they would not matter
// otherwise.
double EXHomeRankFavoritesMarketVC::favoritesHeight() {
    const auto known = EXAppMarketManager::shared()->coinDetailsForSymbols(XUserDefault::getCollectionCoinMap()).size();
    const std::size_t recommended = known == 0 ? EXFavoriteRecommend::getCoinRecommandList().size() : 0;
    return favoritesHeight(known, recommended);
}

void EXHomeRankFavoritesMarketVC::viewDidLoad() {
    EXFavoritesMarketVC::viewDidLoad();
    marketListTable()->bounces = false;
}

// The base cancels its own tasks but does not know reloadTask_, so the repeating reload has to be
// stopped here.
void EXHomeRankFavoritesMarketVC::viewWillDisappear(bool animated) {
    EXFavoritesMarketVC::viewWillDisappear(animated);
    if (reloadTask_) platform::DispatchQueue::main().cancel(*reloadTask_);
    reloadTask_.reset();
}

// Only the table is cut to kMaxRows; marketCoins keeps every pair, and updateCollections relies on
// its full size to decide on the footer.
int EXHomeRankFavoritesMarketVC::numberOfRowsInSection(platform::UITableView& table, int section) {
    return std::min(EXFavoritesMarketVC::numberOfRowsInSection(table, section), int(kMaxRows));
}

platform::UITableViewCellPtr EXHomeRankFavoritesMarketVC::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    auto cell = EXFavoritesMarketVC::cellForRowAtIndexPath(table, indexPath);
    if (auto row = std::dynamic_pointer_cast<HomePageTC>(cell)) {
        // No favourites menu on the home page.
        if (row->longPressGesture) row->longPressGesture->enabled = false;
        // The base sets this callback each time it binds a row, so it is removed after each call
        // and not once per cell.
        row->longCellBlock = nullptr;
        row->amplitudeLabel()->layer()->setCornerRadius(2);
    }
    return cell;
}

std::shared_ptr<platform::UIView> EXHomeRankFavoritesMarketVC::viewForHeaderInSection(platform::UITableView& table,
                                                                                      int) {
    if (marketCoins.empty()) return nullptr;
    auto header = EXHomeSectionView::create();
    header->setFrame({0, 0, table.bounds().width(), EXHomeRankSizes::kHeader});
    header->setTitles(EXHomeSectionView::rankingTitles());
    return header;
}

// For a double, min() is the smallest positive normal value and not a negative one, so an empty
// list has a header of practically no height.
std::optional<platform::CGFloat> EXHomeRankFavoritesMarketVC::heightForHeaderInSection(platform::UITableView&, int) {
    return marketCoins.empty() ? std::numeric_limits<double>::min() : EXHomeRankSizes::kHeader;
}

// Opens the details through the navigator by symbol, where the base pushes a page itself. Without
// a catalogue match the symbol passed is empty.
void EXHomeRankFavoritesMarketVC::didSelectRowAtIndexPath(platform::UITableView&,
                                                          const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= marketCoins.size()) return;
    const auto pair = pairNamed(marketCoins[static_cast<std::size_t>(indexPath.row)]->name);
    EXScreenNavigator::shared().openCommonJump("coinmap_details", pair ? pair->symbol : std::string(), "");
}

// The old state is taken before the base call, because that call replaces the items, the rows and
// marketCoins.
void EXHomeRankFavoritesMarketVC::updateCollections() {
    const bool recommending = !remmondView()->isHidden();
    const std::size_t recommendedBefore = recommending ? remmondView()->items().size() : 0;
    const int rowsBefore = isViewLoaded() ? marketListTable()->numberOfRowsInSection(0) : 0;
    const bool overBefore = marketCoins.size() > kMaxRows;
    EXFavoritesMarketVC::updateCollections();
    const bool over = marketCoins.size() > kMaxRows;
    auto& footer = moreFooter();
    footer->isVisible = over;
    footer->invalidateIntrinsicContentSize();
    const auto size = footer->intrinsicContentSize();
    footer->setFrame({0, 0, size.width, size.height});
    // Set again after each resize so that the table takes up the footer's new frame.
    if (isViewLoaded()) marketListTable()->setTableFooterView(footer);
    // The row count alone would miss a case: going from kMaxRows to kMaxRows + 1 favourites leaves
    // the capped count the same, but the footer appears. Going from kMaxRows + 1 to kMaxRows + 3
    // changes neither, so nothing is reported.
    bool changed = over != overBefore;
    if (!remmondView()->isHidden()) {
        // The count before is 0 if rows were showing, so a switch to a filled recommendation list
        // counts as a change.
        changed = changed || remmondView()->items().size() != recommendedBefore;
    } else if (isViewLoaded()) {
        changed = changed || marketListTable()->numberOfRowsInSection(0) != rowsBefore;
    }
    if (changed && contentDidUpdateBlock) contentDidUpdateBlock();
}

// Called by the base's viewWillAppear. The base version is not called, so no flush task is started
// and isFlushTimerRunning stays false here.
void EXHomeRankFavoritesMarketVC::startTickerTimer() {
    // A full reload each second instead of the markets' 3-second ticker apply.
    if (reloadTask_) platform::DispatchQueue::main().cancel(*reloadTask_);
    scheduleReload();
}

// Queues one reload, which queues the next, a second apart. The counter goes up on every tick,
// even when no view is loaded to refresh. The chain ends when the page is gone or reloadTask_ is
// cancelled.
void EXHomeRankFavoritesMarketVC::scheduleReload() {
    std::weak_ptr<EXHomeRankFavoritesMarketVC> weak =
        std::static_pointer_cast<EXHomeRankFavoritesMarketVC>(shared_from_this());
    reloadTask_ = platform::DispatchQueue::main().schedule(1.0, [weak] {
        auto self = weak.lock();
        if (!self) return;
        ++self->timedReloads;
        if (self->isViewLoaded()) self->marketListTable()->reloadData();
        self->scheduleReload();
    });
}

}  // namespace Tradehall
