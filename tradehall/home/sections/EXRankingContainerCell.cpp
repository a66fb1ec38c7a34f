/*
 * Shows the home ranking section as a tab bar over a set of pages: price rankings, a turnover list
 * and the favourites controller. setRowDatas stores the lists and reloads the tabs, the list
 * container then asks initListAt for a page, and pageFor makes it once per list key and keeps it
 * in pages. Pages hold pointers to the same ticker objects as the lists, so live prices are
 * written in place. Ticker updates go to the selected page alone, where a ranking page re-sorts
 * and redraws its visible rows and the turnover page refreshes its cells. The container's height
 * is worked out by rankingHeight, and its owner is told through shouldUpdateHeightBlock when it
 * may have changed.
 */
#include "tradehall/home/sections/EXRankingContainerCell.hpp"

#include <algorithm>
#include <typeinfo>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/services/EXMarketsScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"
#include "tradehall/home/EXHomeContractRecords.hpp"
#include "tradehall/home/EXHomeLivePrices.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeListDiff.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UITableView> rankingTable() {
    auto table = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(Keelbase::themeColor("bBg1"));
    table->bounces = false;
    table->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    // The table doesn't scroll by itself: rankingHeight reserves space for every row, so the page
    // is meant to be as tall as its list.
    table->setScrollEnabled(false);
    return table;
}

bool isContractLayout() {
    // Read anew on each call, so a layout switch takes effect at the next tap without rebuilding
    // the page.
    return EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract;
}

}  // namespace

// Price ranking page.

std::shared_ptr<EXRankingCollectionItem> EXRankingCollectionItem::create() {
    auto item = std::make_shared<EXRankingCollectionItem>();
    // build() calls shared_from_this(), which works only once make_shared has finished, so the two
    // steps can't be merged into the constructor.
    item->build();
    return item;
}

void EXRankingCollectionItem::build() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    header = EXHomeSectionView::create();
    footer = EXHomeRankMoreFooterView::create();
    rankTable = rankingTable();
    EXBaseCell::registerIn<EXHomeRankNewCell>(*rankTable);
    EXBaseCell::registerIn<EXHomeDealCell>(*rankTable);
    EXBaseCell::registerIn<EXJapanRankCell>(*rankTable);
    auto self = std::static_pointer_cast<EXRankingCollectionItem>(shared_from_this());
    rankTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    rankTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(header);
    addSubview(rankTable);
    addSubview(footer);
}

// configure and resort both sort through here, which keeps the order after a live update the same
// as the order after a load.
void EXRankingCollectionItem::sortList(EXRecommendList& list) {
    EXHomeLivePrices::sortList(list, nullptr);
}

void EXRankingCollectionItem::configure(const EXRecommendList& list, int) {
    // Emptied first, so symbols of the previous list can't match later tickers and change rows
    // that are no longer on the page.
    currentSymbolInfo.clear();
    const auto review = EXMarketReqVm::shared()->rx_wsReviewData.value();
    for (const auto& ticker : list.list) {
        if (!ticker) continue;
        if (review) {
            // Tickers already held by the market model are applied before the sort below;
            // otherwise the first order would come from the older figures in the list. A symbol
            // without a stored ticker keeps what it has.
            if (const auto* tick = review->find(ticker->symbol)) {
                ticker->updateModelWithTicker(EXTickerModel::fromDictionary(*tick));
            }
        }
        // Live updates find their row through this map. If a symbol is listed twice, the later row
        // takes the entry.
        currentSymbolInfo[ticker->symbol] = ticker;
    }
    // The rows are shared with the home data: the sort orders both.
    rankModel = list;
    sortList(rankModel);
    // Comes after the sort, since the table reads rankModel by row number.
    reload();
    header->setTitles(EXHomeSectionView::rankingTitles());
    footer->key = list.key;
    // layoutSubviews turns this flag into the footer's height, hence the layout request below.
    footer->isVisible = list.showMoreBtn;
    footer->invalidateIntrinsicContentSize();
    setNeedsLayout();
}

bool EXRankingCollectionItem::updateTicker(const EXTickerModel& ticker, const std::string& symbol) {
    // A symbol that isn't on this page costs one lookup and causes neither a sort nor a redraw.
    const auto found = currentSymbolInfo.find(symbol);
    if (found == currentSymbolInfo.end()) return false;
    found->second->updateModelWithTicker(ticker);
    resort();
    return true;
}

bool EXRankingCollectionItem::updateTickers(const EXHomeTickers& tickers) {
    bool taken = false;
    // The page's ten rows looked up among the cycle's tickers, fewer lookups
    // than the other way round; formatted by the sort.
    for (const auto& [symbol, row] : currentSymbolInfo) {
        const auto found = tickers.find(symbol);
        if (found == tickers.end()) continue;
        row->takeTicker(found->second);
        taken = true;
    }
    // The whole batch leads to at most one sort: three matching symbols mean three takeTicker
    // calls and a single resort.
    if (!taken) return false;
    resort();
    return true;
}

// Sorts the rows and carries the visible cells along. The order before the sort is noted as plain
// pointers, which stay valid because rankModel still owns the rows while they are being reordered.
// Null entries are noted as well, so positions match the list.
void EXRankingCollectionItem::resort() {
    shownOrder_.clear();
    for (const auto& row : rankModel.list) shownOrder_.push_back(row.get());
    sortList(rankModel);
    // Each shown cell goes with its row to the row's new place, so a pair that
    // only moved keeps its name, tag and icon and takes just its new figures.
    const auto& rows = rankModel.list;
    const std::size_t count = rows.size();
    // The move is described against the rows the table holds now. If its count differs from the
    // list, no move is tried and rebindVisibleRows falls back to a full reload.
    if (rankTable->numberOfRowsInSection(0) == static_cast<int>(count)) {
        // A page is a few rows: each row's old place is found by a scan.
        newRowOfOld_.assign(count, -1);
        bool distinct = true;
        bool moved = false;
        for (std::size_t at = 0; at < count; ++at) {
            // Gives the row's position before the sort. With A, B, C shown and C, A, B after
            // sorting, C was at 2, A at 0 and B at 1, so newRowOfOld_ ends as 1, 2, 0: old row 0
            // goes to 1, old row 1 to 2, old row 2 to 0. A row not found gives count, which the
            // range test below catches before the array is indexed.
            const auto was = static_cast<std::size_t>(
                std::find(shownOrder_.begin(), shownOrder_.end(), rows[at].get()) - shownOrder_.begin());
            // A record twice on the page has no one place: its cells are re-bound where they are.
            distinct = was < count && newRowOfOld_[was] < 0;
            if (!distinct) break;
            newRowOfOld_[was] = static_cast<int>(at);
            moved = moved || was != at;
        }
        // An unchanged order needs no move. The move must come before the rebinding, so that the
        // visible paths read there already give the new places.
        if (distinct && moved) rankTable->moveRowsInSection(0, newRowOfOld_);
    }
    rebindVisibleRows();
}

void EXRankingCollectionItem::reload() {
    ++reloads;
    ++tableReloads;
    rankTable->reloadData();
}

void EXRankingCollectionItem::rebindVisibleRows() {
    // With a different number of rows the visible paths no longer fit the list, so everything is
    // reloaded. reload() does its own counting, so reloads still goes up by one on this path, and
    // tableReloads with it.
    if (rankTable->numberOfRowsInSection(0) != static_cast<int>(rankModel.list.size())) {
        reload();
        return;
    }
    ++reloads;
    // One lookup object serves all rows of this pass.
    EXHomeRowLookups lookups;
    // The two lists run in the same order, one entry per row on screen.
    const auto paths = rankTable->indexPathsForVisibleRows();
    const auto cells = rankTable->visibleCells();
    for (std::size_t at = 0; at < paths.size() && at < cells.size(); ++at) {
        const auto row = static_cast<std::size_t>(paths[at].row);
        if (paths[at].section != 0 || row >= rankModel.list.size() || !rankModel.list[row]) continue;
        // This page's rows are all ranking cells; the type is checked without a cast's search.
        auto* held = cells[at].get();
        // typeid on a dereferenced null pointer would throw, so held is tested first. The exact
        // class takes the cheap static cast; a subclass, or another cell type, goes through
        // dynamic_cast, which gives null when it doesn't fit.
        auto* cell = held && typeid(*held) == typeid(EXHomeRankNewCell) ? static_cast<EXHomeRankNewCell*>(held)
                                                                        : dynamic_cast<EXHomeRankNewCell*>(held);
        // A row that took nothing new is left as drawn, also where it moved to.
        if (cell && !cell->shows(*rankModel.list[row])) cell->configure(*rankModel.list[row], &lookups);
    }
}

platform::UITableViewCellPtr EXRankingCollectionItem::cellForRowAtIndexPath(platform::UITableView& table,
                                                                            const platform::NSIndexPath& indexPath) {
    // The static cast relies on this identifier being registered for EXHomeRankNewCell in build();
    // the two have to change together.
    auto cell = std::static_pointer_cast<EXHomeRankNewCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeRankNewCell>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < rankModel.list.size() && rankModel.list[row]) {
        // The row is settled before the cell reads it. A row outside the list, or a null one,
        // leaves the dequeued cell unconfigured.
        rankModel.list[row]->settle();
        cell->configure(*rankModel.list[row]);
    }
    return cell;
}

void EXRankingCollectionItem::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // The layout in force at the moment of the tap decides which detail screen opens.
    if (isContractLayout()) {
        openContractDetail(indexPath.row);
    } else {
        openSpotDetail(indexPath.row);
    }
}

void EXRankingCollectionItem::openContractDetail(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rankModel.list.size()) return;
    const auto controller = hostController(*this);
    const auto nav = controller ? controller->navigationController() : nullptr;
    // Checked before the detail controller is made, so a page outside a navigation stack builds
    // nothing.
    if (!nav) return;
    auto detail = Swap::EXSwapKLineDetailVC::create();
    // The model is handed over before the push, so the screen already has its contract when it
    // appears.
    detail->setItemModel(mapToBtItemModel(*rankModel.list[static_cast<std::size_t>(row)]));
    nav->pushViewController(detail, true);
}

void EXRankingCollectionItem::openSpotDetail(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rankModel.list.size()) return;
    auto pair = EXHomeLookups::pairNamed(rankModel.list[static_cast<std::size_t>(row)]->name);
    // pushPairDetail is given a dereferenced pair, so an unknown name gets an empty entity instead
    // of a null pointer.
    if (!pair) pair = std::make_shared<CoinMapEntity>();
    const auto top = Keelbase::AppService::topViewController();
    // The top controller may sit in a navigation controller or be one itself; the cast covers the
    // second case.
    const auto nav =
        top ? (top->navigationController() ? top->navigationController()
                                           : std::dynamic_pointer_cast<platform::UINavigationController>(top))
            : nullptr;
    EXScreenNavigator::shared().pushPairDetail(nav, *pair, KLineAccountType::coin);
}

void EXRankingCollectionItem::layoutSubviews() {
    const auto b = bounds();
    header->setFrame({0, 0, b.width(), EXHomeRankSizes::kHeader});
    // A hidden footer takes no height and the table gets the space. When the container has the
    // height from rankingHeight, what is left for the table is kRow for each row.
    const double footerHeight = footer->isVisible ? EXHomeRankSizes::kFooter : 0;
    const double tableHeight = std::max(0.0, b.height() - EXHomeRankSizes::kHeader - footerHeight);
    rankTable->setFrame({0, EXHomeRankSizes::kHeader, b.width(), tableHeight});
    footer->setFrame({0, EXHomeRankSizes::kHeader + tableHeight, b.width(), footerHeight});
}

// Turnover page.

std::shared_ptr<EXRankingDealItem> EXRankingDealItem::create() {
    auto item = std::make_shared<EXRankingDealItem>();
    item->build();
    return item;
}

void EXRankingDealItem::build() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    header = EXHomeSectionView::create();
    rankTable = rankingTable();
    EXBaseCell::registerIn<EXHomeDealCell>(*rankTable);
    EXBaseCell::registerIn<EXHomeRankNewCell>(*rankTable);
    EXBaseCell::registerIn<EXJapanRankCell>(*rankTable);
    auto self = std::static_pointer_cast<EXRankingDealItem>(shared_from_this());
    rankTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    rankTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(header);
    addSubview(rankTable);
}

void EXRankingDealItem::configure(const EXRecommendList& list, int) {
    // Set on every call, also when the table below is left alone.
    header->setTitles(EXHomeSectionView::dealTitles());
    // The same ticker objects again (their prices changed in place) leave the table as it is.
    const bool reload =
        rankModel.key.empty() || rankModel.list.empty() || EXHomeListDiff::differs(rankModel.list, list.list);
    // The comparison above must come before this assignment, or the new list would be compared
    // with itself and never reload. The first call finds an empty key or list and so does reload.
    rankModel = list;
    if (reload) {
        // Notes which rate generation the rows are drawn with. When the table is left as it is,
        // the old number stays, so refreshPrices still notices a later change of rates.
        drawnRates_ = EXAppMarketManager::shared()->marketVm->currentRateMap.generation();
        rankTable->reloadData();
    }
}

void EXRankingDealItem::refreshPrices() {
    // A new generation means the converted figures of all rows are out of date. If the rows were
    // drawn at generation 4 and it is now 5, headings and table are redrawn and 5 is noted; the
    // next call at 5 only refreshes the visible cells.
    const auto rates = EXAppMarketManager::shared()->marketVm->currentRateMap.generation();
    if (rates != drawnRates_) {
        drawnRates_ = rates;
        header->setTitles(EXHomeSectionView::dealTitles());
        rankTable->reloadData();
        return;
    }
    // The rows in sight take the prices the stream moved; the list is the same.
    for (const auto& cell : rankTable->visibleCells())
        if (auto deal = std::dynamic_pointer_cast<EXHomeDealCell>(cell)) deal->refreshPrice();
}

platform::UITableViewCellPtr EXRankingDealItem::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXHomeDealCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeDealCell>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Rows keep the order they came in; this page does no sorting of its own.
    if (row < rankModel.list.size() && rankModel.list[row]) {
        rankModel.list[row]->settle();
        cell->configure(*rankModel.list[row]);
    }
    return cell;
}

void EXRankingDealItem::layoutSubviews() {
    const auto b = bounds();
    header->setFrame({0, 0, b.width(), EXHomeRankSizes::kHeader});
    rankTable->setFrame({0, EXHomeRankSizes::kHeader, b.width(), std::max(0.0, b.height() - EXHomeRankSizes::kHeader)});
}

namespace {

// The favourites controller as a page of the list container; it gets its
// appearances from the container, as the base expects them.
class FavoritesPage : public segmentedtitle::ListContainerList {
public:
    // The page shares ownership of the controller, so the controller lives at least as long as its
    // entry in the container's pages.
    explicit FavoritesPage(std::shared_ptr<platform::UIViewController> vc) : vc_(std::move(vc)) {}
    std::shared_ptr<platform::UIView> listView() override { return vc_->view(); }
    void listWillAppear() override { vc_->viewWillAppear(false); }
    void listDidAppear() override { vc_->viewDidAppear(false); }
    void listWillDisappear() override { vc_->viewWillDisappear(false); }
    const std::shared_ptr<platform::UIViewController>& controller() const { return vc_; }

private:
    std::shared_ptr<platform::UIViewController> vc_;
};

}  // namespace

// Container.

EXRankingContainerCell::~EXRankingContainerCell() {
    // Drops a network check that is still waiting when the cell goes away.
    if (networkTask_) platform::DispatchQueue::main().cancel(*networkTask_);
}

void EXRankingContainerCell::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    // Lies behind the tab bar, so its colour shows in the bar's rounded top corners.
    rounderView = platform::UIView::create();
    rounderView->setBackgroundColor(Keelbase::themeColor("nav.bg"));
    segmentedDataSource = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
    indicatorLienView = Keelbase::EKMaskSegmentIndicator::create();
    segmentedTitle = segmentedtitle::SegmentedTitleView::create();
    segmentedTitle->setBackgroundColor(Keelbase::themeColor("bBg1"));
    segmentedTitle->layer()->setMaskedCorners(platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner);
    segmentedTitle->setDataSource(segmentedDataSource);
    segmentedTitle->setIndicators({indicatorLienView});
    // The cell is both the tab bar's delegate and the container's data source, and it needs a
    // shared_ptr owner to be passed as either.
    auto self = std::static_pointer_cast<EXRankingContainerCell>(shared_from_this());
    segmentedTitle->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(self);
    listContainer = segmentedtitle::ListContainerView::create(
        std::static_pointer_cast<segmentedtitle::ListContainerDataSource>(self));
    // Pages change through the tabs only.
    listContainer->scrollView()->setScrollEnabled(false);
    segmentedTitle->setListContainer(listContainer);
    contentView()->addSubview(rounderView);
    contentView()->addSubview(segmentedTitle);
    contentView()->addSubview(listContainer);
    emptyNetwork = Keelbase::EXEmptyNetworkView::create();
    emptyNetwork->setHidden(true);
    // The button belongs to a view this cell owns, so the handler holds the cell weakly to avoid
    // an ownership circle.
    std::weak_ptr<EXRankingContainerCell> weak = self;
    emptyNetwork->refreshBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->refreshTable();
        },
        platform::UIControlEventTouchUpInside);
    // Added to the cell itself and last, so it lies above the content view with the tabs and
    // pages.
    addSubview(emptyNetwork);
}

void EXRankingContainerCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // 20 high, which covers the full 15 point radius of the bar's corners.
    rounderView->setFrame({0, 0, b.width(), 20});
    segmentedTitle->setFrame({0, 0, b.width(), EXHomeRankSizes::kTabBar});
    // Rounded again at every pass: the bar's size decides the corners' place.
    segmentedTitle->layer()->setCornerRadius(15);
    listContainer->setFrame(
        {0, EXHomeRankSizes::kTabBar, b.width(), std::max(0.0, b.height() - EXHomeRankSizes::kTabBar)});
    const auto fits = emptyNetwork->sizeThatFits({b.width(), b.height()});
    // Uses the measured width up to the width of the content view, or 200 if nothing was measured.
    // At a width of 375 with no measured size the view is 200 by 150 and starts at 87.5.
    const double w = std::min(b.width(), fits.width > 0 ? fits.width : 200.0);
    emptyNetwork->setFrame({(bounds().width() - w) / 2, 58, w, fits.height > 0 ? fits.height : 150.0});
}

void EXRankingContainerCell::setRowDatas(const std::vector<EXRecommendList>& lists) {
    // An empty answer keeps the lists already on screen. It also protects the clamp below, whose
    // upper bound would be -1 for an empty list and so lie under its lower bound.
    if (lists.empty()) return;
    emptyNetwork->setHidden(true);
    rowDatas = lists;
    segmentedDataSource->titles.clear();
    for (const auto& list : rowDatas) segmentedDataSource->titles.push_back(list.title);
    const int selected = segmentedTitle->selectedIndex();
    // Keeps the user's tab across a reload where it still exists: tab 4 with three lists left
    // becomes 2, and -1 becomes 0. The bar and the container get the same index, and both are set
    // before the reload so they don't disagree.
    segmentedTitle->defaultSelectedIndex = std::clamp(selected, 0, int(rowDatas.size()) - 1);
    listContainer->setDefaultSelectedIndex(segmentedTitle->defaultSelectedIndex);
    segmentedTitle->reloadData();
}

void EXRankingContainerCell::selectDefaultTab(int index) {
    std::weak_ptr<EXRankingContainerCell> weak = std::static_pointer_cast<EXRankingContainerCell>(shared_from_this());
    // Delayed, and the cell is held weakly, so a cell released in the meantime is skipped.
    platform::DispatchQueue::main().schedule(kDefaultTabDelay, [weak, index] {
        auto self = weak.lock();
        // Tested when the task runs, not when it is scheduled. If two calls are waiting, the first
        // to run sets defaultTabIndex and the other does nothing, so a later default can't pull
        // the user off a tab.
        if (!self || self->defaultTabIndex >= 0) return;
        self->defaultTabIndex = index;
        self->segmentedTitle->selectItemAt(index);
    });
}

int EXRankingContainerCell::selectedIndex() const {
    // Answers -1 until onCreate has made the tab bar; the callers treat that as no selection.
    return segmentedTitle ? segmentedTitle->selectedIndex() : -1;
}

void EXRankingContainerCell::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    // The tab bar and rowDatas are separate, so an index without a list behind it is ignored.
    // Otherwise the index and key are reported first and the height request follows, since the
    // height depends on the selected list.
    if (index < 0 || static_cast<std::size_t>(index) >= rowDatas.size()) return;
    if (onIndexChanges) onIndexChanges(index, rowDatas[static_cast<std::size_t>(index)].key);
    if (shouldUpdateHeightBlock) shouldUpdateHeightBlock();
}

// Pages are kept by key, not by tab position, so a list that moves to another tab gets its old
// page back with its table. A new page is returned unconfigured; initListAt fills it.
std::shared_ptr<segmentedtitle::ListContainerList> EXRankingContainerCell::pageFor(const EXRecommendList& list) {
    auto found = pages.find(list.key);
    if (found != pages.end()) return found->second;
    std::shared_ptr<segmentedtitle::ListContainerList> page;
    if (list.key == EXRecommendList::favorite) {
        // The container owns the page, the page owns the controller, and the controller is given
        // this callback, so a strong pointer here could keep them all alive.
        std::weak_ptr<EXRankingContainerCell> weak =
            std::static_pointer_cast<EXRankingContainerCell>(shared_from_this());
        auto vc = EXMarketsScreens::shared().homeRankFavoritesPage([weak] {
            auto self = weak.lock();
            if (!self) return;
            // The favourites may change while another tab is open. The section's height follows
            // the selected list, so an update is asked for only while favourites is that list.
            const int selected = self->selectedIndex();
            if (selected >= 0 && static_cast<std::size_t>(selected) < self->rowDatas.size() &&
                self->rowDatas[static_cast<std::size_t>(selected)].key == EXRecommendList::favorite &&
                self->shouldUpdateHeightBlock) {
                self->shouldUpdateHeightBlock();
            }
        });
        vc->loadViewIfNeeded();
        page = std::make_shared<FavoritesPage>(vc);
    } else if (list.key == EXRecommendList::deal) {
        page = EXRankingDealItem::create();
    } else {
        page = EXRankingCollectionItem::create();
    }
    pages.emplace(list.key, page);
    return page;
}

std::shared_ptr<segmentedtitle::ListContainerList> EXRankingContainerCell::initListAt(
    segmentedtitle::ListContainerView&, int index) {
    // The container must get some page, so an index out of range yields a blank one. It isn't
    // stored in pages, so it can't take the place of a real list.
    if (index < 0 || static_cast<std::size_t>(index) >= rowDatas.size()) return EXRankingCollectionItem::create();
    const auto& list = rowDatas[static_cast<std::size_t>(index)];
    auto page = pageFor(list);
    // A page found in pages is configured again with the current list. The favourites page matches
    // neither cast and is left to its own controller.
    if (auto deal = std::dynamic_pointer_cast<EXRankingDealItem>(page)) {
        deal->configure(list, index);
    } else if (auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(page)) {
        ranking->configure(list, index);
    }
    return page;
}

// May create the page through pageFor if the tab hasn't been shown yet, so calling this is not a
// pure read. The ticker methods look in pages directly and create nothing.
std::shared_ptr<segmentedtitle::ListContainerList> EXRankingContainerCell::selectedPage() {
    const int selected = selectedIndex();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rowDatas.size()) return nullptr;
    return pageFor(rowDatas[static_cast<std::size_t>(selected)]);
}

// A single ticker reaches the selected ranking page and no other; the turnover and favourites
// pages ignore it.
void EXRankingContainerCell::updateTicker(const EXTickerModel& ticker, const std::string& symbol) {
    const int selected = selectedIndex();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rowDatas.size()) return;
    const auto found = pages.find(rowDatas[static_cast<std::size_t>(selected)].key);
    if (found == pages.end()) return;
    if (auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(found->second))
        ranking->updateTicker(ticker, symbol);
}

void EXRankingContainerCell::updateTickers(const EXHomeTickers& tickers) {
    const int selected = selectedIndex();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rowDatas.size()) return;
    const auto found = pages.find(rowDatas[static_cast<std::size_t>(selected)].key);
    if (found == pages.end()) return;
    // A ranking page matches the tickers with its rows itself. The turnover page isn't handed
    // them: it redraws from the row objects it already holds.
    if (auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(found->second))
        ranking->updateTickers(tickers);
    else if (auto deal = std::dynamic_pointer_cast<EXRankingDealItem>(found->second))
        deal->refreshPrices();
}

void EXRankingContainerCell::refreshContractRow(std::int64_t contractId) {
    const int selected = selectedIndex();
    if (selected < 0 || static_cast<std::size_t>(selected) >= rowDatas.size()) return;
    const auto& list = rowDatas[static_cast<std::size_t>(selected)].list;
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& t) { return t && t->contract_id == contractId; });
    if (at == list.end()) return;
    const auto found = pages.find(rowDatas[static_cast<std::size_t>(selected)].key);
    if (found == pages.end()) return;
    auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(found->second);
    if (!ranking) return;
    const auto path = platform::NSIndexPath::indexPathForRow(int(at - list.begin()), 0);
    if (auto cell = std::dynamic_pointer_cast<EXHomeRankNewCell>(ranking->rankTable->cellForRowAtIndexPath(path))) {
        cell->configure(**at);
    }
}

// Must agree with what layoutSubviews here and in the ranking page place. A list of ten rows with
// a more button needs kTabBar + kHeader + 10 * kRow + kFooter; an empty list without one still
// needs tab bar and header. The favourites height comes from the markets side, because those rows
// aren't in the list.
double EXRankingContainerCell::rankingHeight(const EXRecommendList& list) {
    if (list.key == EXRecommendList::favorite)
        return EXHomeRankSizes::kTabBar + EXMarketsScreens::shared().homeRankFavoritesHeight();
    return EXHomeRankSizes::kTabBar + EXHomeRankSizes::kHeader + EXHomeRankSizes::kRow * double(list.list.size()) +
           (list.showMoreBtn ? EXHomeRankSizes::kFooter : 0);
}

// True if the selected page is not a price ranking page, if no tab is selected, or if the ranking
// table has no cell in view.
bool EXRankingContainerCell::isEmptyUI() {
    auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(selectedPage());
    return !ranking || ranking->rankTable->visibleCells().empty();
}

bool EXRankingContainerCell::isFirstRowNameMissing() {
    auto ranking = std::dynamic_pointer_cast<EXRankingCollectionItem>(selectedPage());
    if (!ranking) return false;
    auto cell = std::dynamic_pointer_cast<EXHomeRankNewCell>(
        ranking->rankTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    if (!cell) return false;
    // Detects a row that has its price but not its name. A row with both labels empty counts as
    // not filled yet and gives false, as does a missing first cell.
    return cell->nameLabel->text().empty() && !cell->priceLabel->text().empty();
}

void EXRankingContainerCell::refreshTable() {
    if (onReloadTable) onReloadTable();
}

void EXRankingContainerCell::preformNetworkView() {
    // Shown only while no lists are stored. setRowDatas ignores empty input and hides the view
    // itself, so it doesn't come back once lists have arrived.
    emptyNetwork->setHidden(!rowDatas.empty());
}

void EXRankingContainerCell::setSelectedAnimated(bool selected, bool animated) {
    EXBaseCell::setSelectedAnimated(selected, animated);
    auto& main = platform::DispatchQueue::main();
    // Each call replaces the waiting check, so several selection changes in quick succession end
    // in one check, kNoNetworkDelay after the last.
    if (networkTask_) main.cancel(*networkTask_);
    std::weak_ptr<EXRankingContainerCell> weak = std::static_pointer_cast<EXRankingContainerCell>(shared_from_this());
    networkTask_ = main.schedule(kNoNetworkDelay, [weak] {
        if (auto self = weak.lock()) {
            // The task has run, so its handle is cleared; the destructor and the next call then
            // have nothing to cancel.
            self->networkTask_.reset();
            self->preformNetworkView();
        }
    });
}

}  // namespace Tradehall
