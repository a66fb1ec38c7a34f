/*
 * Keeps lists of contract rows up to date from the socket and hosts them as pages under a
 * segmented bar. Tickers go into tickerReceiver_ as they arrive, and a repeating pass re-binds the
 * rows on screen; other rows take their figures when settledRows or settledRow reads them.
 * subIdxPaths holds the paths a pass works on, so it is retaken when scrolling stops and when the
 * page appears. The container builds its pages as soon as it has names for them, and forwards its
 * own appearance to the current page alone.
 */
#include "swap/markets/EXCoMarketListVc.hpp"

#include <algorithm>
#include <typeinfo>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;

EXContractsModel exsRowContract(const EXSwapItemModel& row) {
    if (row.instrument_id == EXSwapItemModel::kAllContractsId) {
        EXContractsModel all;
        all.contractOtherName = EXLanguageTools::getString("cp_contract_all_contracts");
        return all;
    }
    // Copied out, so the result does not point into the shared info; a null lookup falls through
    // to the blank contract.
    if (const auto* contract = EXSwapPublicInfo::shared().getSwapInfo(row.instrument_id)) return *contract;
    return EXContractsModel{};
}

namespace {

// The page's own rows are of the registered class: its type is checked
// before the general cast, which walks the class tree on every call.
EXSHomePageTC* exsHomePageRow(platform::UITableViewCell* cell) {
    // An exact type match makes the static cast valid, while a subclass takes the slower cast. The
    // null test comes first because typeid on a dereferenced null pointer throws; dynamic_cast
    // just hands null back.
    if (cell && typeid(*cell) == typeid(EXSHomePageTC)) return static_cast<EXSHomePageTC*>(cell);
    return dynamic_cast<EXSHomePageTC*>(cell);
}

}  // namespace

// --- page ---

EXCoMarketListVc::EXCoMarketListVc() : EXCoTickerPage(platform::UIColor::clearColor()) {}

// Rows, contracts and the buffer's rows are replaced together, since the buffer is later asked
// about rows by their index in rowDatas_.
void EXCoMarketListVc::setRowDatas(std::vector<EXSwapItemModel> rows) {
    rowDatas_ = std::move(rows);
    subcirDatas_.clear();
    subcirDatas_.reserve(rowDatas_.size());
    for (const auto& row : rowDatas_) subcirDatas_.push_back(exsRowContract(row));
    tickerReceiver_.setRows(rowDatas_);
    // Tests the member rather than calling marketListTable(), so that giving a page its rows
    // before its view loads does not build the table. An empty answer leaves the earlier paths in
    // place.
    if (table_) {
        auto visible = table_->indexPathsForVisibleRows();
        if (!visible.empty()) subIdxPaths = std::move(visible);
    }
}

const std::shared_ptr<platform::UITableView>& EXCoMarketListVc::marketListTable() {
    if (!table_) {
        table_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        table_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        table_->setBackgroundColor(platform::UIColor::clearColor());
        table_->registerClass<EXSHomePageTC>(EXSHomePageTC::kReuseID);
        // shared_from_this needs a shared_ptr to own the page already, so the table cannot be
        // asked for in the constructor.
        auto self = std::static_pointer_cast<EXCoMarketListVc>(shared_from_this());
        table_->setDataSource(self);
        table_->setDelegate(self);
        exEmptyDataSet(*table_);
        // The page owns the header and the header keeps this block; a strong pointer here would
        // close a cycle and the page would never be freed.
        std::weak_ptr<EXCoMarketListVc> weak = self;
        refreshHeader_ = refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
            if (auto page = weak.lock()) page->handleReceiver();
        });
        refresh::setHeader(*table_, refreshHeader_);
    }
    return table_;
}

void EXCoMarketListVc::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    const auto& table = marketListTable();
    view()->addSubview(table);
    constraints::makeConstraints(table, [&](ConstraintMaker& make) {
        make.top().left().bottom().equalTo(view());
        make.width().equalTo(view());
    });
    std::weak_ptr<EXCoMarketListVc> weak = std::static_pointer_cast<EXCoMarketListVc>(shared_from_this());
    sortMenu()->clickBtnBlock = [weak](EXCODoubleArrorwIconButton& button) {
        if (auto self = weak.lock()) self->handleMenuBarAction(button);
    };
    snapshotVisibleRows();
    // Only this page's hold: the trading screen and other lists stay live.
    tickers_ = holdWhileShown([this] {
        // subcirDatas_ is read when this runs, not when the hold is set up, so it subscribes to
        // the contracts of the latest setRowDatas.
        auto manager = EXSwapSocketManager::shared();
        return manager ? manager->subscribeTickers(subcirDatas_) : Keelbase::MarketSubscription();
    });
}

void EXCoMarketListVc::viewDidAppear(bool animated) {
    EXSBaseVC::viewDidAppear(animated);
    subcriber();
    // Applies what is waiting and restarts the timer. The snapshot is taken again afterwards,
    // because the paths left from before may no longer be the rows on screen.
    handleTicker();
    snapshotVisibleRows();
    // settledRows returns the rows by reference, after waiting tickers have gone in, so
    // setDefaultTicerData works on current figures and changes the rows in place.
    for (auto& row : settledRows()) EXSwapItemFormats::setDefaultTicerData(row);
    if (!subIdxPaths.empty())
        marketListTable()->reloadRowsAtIndexPaths(subIdxPaths, platform::UITableViewRowAnimation::none);
}

void EXCoMarketListVc::listDidAppear() {
    auto parent = parentViewController();
    // A page already visible must not appear twice. With the parent off screen nothing is sent
    // either: the container forwards its own appearance to the current page later.
    if (isVisible() || !parent || !parent->isVisible()) return;
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
}

void EXCoMarketListVc::listWillDisappear() {
    if (!isVisible()) return;
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
}

void EXCoMarketListVc::subcriber() {
    auto manager = EXSwapSocketManager::shared();
    // Runs on every appearance, so listening_ keeps a second subscription from delivering each
    // ticker twice. Without a manager the flag stays false and the next appearance tries again.
    if (!manager || listening_) return;
    listening_ = true;
    std::weak_ptr<EXCoMarketListVc> weak = std::static_pointer_cast<EXCoMarketListVc>(shared_from_this());
    manager->onwsEventCallback
        .subscribe([weak](const EXCOMarketWsMessage& message) {
            if (message.event != EXCOMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->webSocketUpdateContractTicker(message.model.tick, message.model.channel);
        })
        .disposed(exs_disposeBag);
}

// Reading can write here: tickers still waiting are moved into the rows first, which is why the
// rows and the buffer are mutable.
std::vector<EXSwapItemModel>& EXCoMarketListVc::settledRows() const {
    if (tickerReceiver_.behind()) tickerReceiver_.settle(rowDatas_);
    return rowDatas_;
}

// Settles a single row and leaves the rest waiting. The index is not checked, so callers must know
// that it lies within rowDatas_.
EXSwapItemModel& EXCoMarketListVc::settledRow(std::size_t row) {
    tickerReceiver_.settle(rowDatas_, row);
    return rowDatas_[row];
}

void EXCoMarketListVc::snapshotVisibleRows() {
    subIdxPaths = marketListTable()->indexPathsForVisibleRows();
}

// Serves the timer, pull to refresh and handleTicker alike, so the header is told to stop even
// when no ticker was waiting.
void EXCoMarketListVc::handleReceiver() {
    if (subIdxPaths.empty()) snapshotVisibleRows();
    if (!tickerReceiver_.empty()) {
        // Off-screen rows take their figures when read; the rows on screen now.
        tickerReceiver_.pass();
        const auto& table = marketListTable();
        const EXSRowPass pass;
        for (const auto& path : subIdxPaths) {
            // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
            // Rows with nothing new are skipped without fetching their cell.
            if (path.section != 0 || path.row < 0 || !tickerReceiver_.isBehind(static_cast<std::size_t>(path.row)))
                continue;
            // With no cell, or one of another class, the row is not settled here; it stays behind
            // until something reads it.
            const auto cell = table->cellForRowAtIndexPath(path);
            if (auto* row = exsHomePageRow(cell.get()))
                row->bindTicker(settledRow(static_cast<std::size_t>(path.row)), pass);
        }
    }
    // Held rather than looked for among the table's subviews on every pass.
    if (refreshHeader_) refreshHeader_->endRefreshing();
}

void EXCoMarketListVc::handleTicker() {
    handleReceiver();
    // Without the cancel, a page that appears again would start a second chain of passes beside
    // the first, and flushTask_ could cancel only the newer one.
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    scheduleFlush();
}

std::vector<EXSwapItemModel> EXCoMarketListVc::getSortCoins() const {
    if (currentSortType != EXCOMarketSortType::normal) return exsSortCoins(settledRows(), currentSortType);
    // A copy, so sorting does not disturb the index order shared with the buffer. Ids 30, 10, 20
    // come out as 10, 20, 30, and rows with equal ids keep their order.
    auto rows = settledRows();
    std::stable_sort(rows.begin(), rows.end(), [](const EXSwapItemModel& a, const EXSwapItemModel& b) {
        return a.instrument_id < b.instrument_id;
    });
    return rows;
}

platform::UITableViewCellPtr EXCoMarketListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EXSHomePageTC>(table.dequeueReusableCell(EXSHomePageTC::kReuseID, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A negative index becomes a huge unsigned one and fails this test too.
    if (cell && row < rowDatas_.size()) {
        cell->bindSwapModel(settledRow(row));
        // What binding filled from the cached review stays with the row.
        rowDatas_[row] = *cell->swapItem;
    }
    return cell;
}

void EXCoMarketListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto navigation = navigationController();
    // Checked before settledRow, which indexes without a check; with no navigation controller the
    // tap does nothing.
    if (row >= rowDatas_.size() || !navigation) return;
    auto detail = EXSwapKLineDetailVC::create();
    detail->setItemModel(settledRow(row));
    navigation->pushViewController(detail, true);
}

void EXCoMarketListVc::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    snapshotVisibleRows();
}

void EXCoMarketListVc::scrollViewDidEndDragging(platform::UIScrollView&, bool decelerate) {
    // When the list goes on gliding, the snapshot waits for scrollViewDidEndDecelerating, as the
    // rows on screen are still changing.
    if (!decelerate) snapshotVisibleRows();
}

// --- container ---

EXCoMarketListContainer::~EXCoMarketListContainer() {
    // Pairs with the addObserver call in viewDidLoad.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

std::vector<std::string> EXCoMarketListContainer::configTitles() {
    // Refills dataSouce as well as giving the titles, so noDataReload calls this before makePages,
    // which reads both.
    dataSouce = EXSwapDrawerViewData::getSwapDataSoure(false, false);
    std::vector<std::string> titles;
    for (const auto& entry : dataSouce)
        if (!entry->originData.empty()) titles.push_back(entry->name);
    return titles;
}

const std::shared_ptr<segmentedtitle::ListContainerView>& EXCoMarketListContainer::listContainerView() {
    // shared_from_this gives a pointer to another base class, and crossing over to the data source
    // interface takes a dynamic cast.
    if (!listContainerView_)
        listContainerView_ = segmentedtitle::ListContainerView::create(
            std::dynamic_pointer_cast<segmentedtitle::ListContainerDataSource>(shared_from_this()));
    return listContainerView_;
}

void EXCoMarketListContainer::makePages() {
    // Stops at the shorter of the two lists: 3 names and 5 entries give 3 pages. Pages are
    // appended to vcs, which is not cleared first.
    for (std::size_t i = 0; i < names.size() && i < dataSouce.size(); ++i) {
        auto page = EXCoMarketListVc::create();
        page->setRowDatas(dataSouce[i]->searData);
        vcs.push_back(std::move(page));
    }
}

void EXCoMarketListContainer::viewDidLoad() {
    EXCOBaseContainerVc::viewDidLoad();
    // With no names yet this makes no pages, and noDataReload tries again on the next appearance
    // or socket reconnect.
    makePages();
    view()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    const auto& container = listContainerView();
    view()->addSubview(container);
    segmentedView->setListContainer(container);
    // Under the bar to the page's own bottom: the hub sizes the page once it holds it.
    const auto bar = segmentedView->frame();
    constraints::makeConstraints(container, [&](ConstraintMaker& make) {
        // A bar at y 10 with a height of 44 puts the list's top at 54.
        make.top().equalTo(view()).offset(bar.origin.y + bar.size.height);
        make.left().bottom().equalTo(view());
        make.width().equalTo(EXSCREEN_WIDTH());
    });
    std::weak_ptr<EXCoMarketListContainer> weak = std::static_pointer_cast<EXCoMarketListContainer>(shared_from_this());
    container->reloadData();
    platform::NotificationCenter::defaultCenter().addObserver<EXCoMarketListContainer>(
        std::static_pointer_cast<EXCoMarketListContainer>(shared_from_this()), NOTI_CONCTRACT_WS_RECONNECTED,
        [](EXCoMarketListContainer& self, const platform::Notification&) { self.noDataReload(); });
    (void)weak;
}

void EXCoMarketListContainer::viewWillAppear(bool animated) {
    EXCOBaseContainerVc::viewWillAppear(animated);
    noDataReload();
}

void EXCoMarketListContainer::noDataReload() {
    // Once there are pages, later appearances and reconnects change nothing, so the pages keep
    // their rows and sort order.
    if (!vcs.empty()) return;
    names = configTitles();
    if (!names.empty()) {
        maskSegmentedDataSource()->titles = names;
        segmentedView->setDataSource(maskSegmentedDataSource());
        segmentedView->setIndicators({maskIndicatorLienView()});
        makePages();
    }
    segmentedView->reloadData();
    // Uses the member, so a reload before viewDidLoad does not create the container view.
    if (listContainerView_) listContainerView_->reloadData();
}

int EXCoMarketListContainer::numberOfLists(segmentedtitle::ListContainerView&) {
    return static_cast<int>(vcs.size());
}

std::shared_ptr<segmentedtitle::ListContainerList> EXCoMarketListContainer::initListAt(
    segmentedtitle::ListContainerView&, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vcs.size()) return nullptr;
    const auto& page = vcs[static_cast<std::size_t>(index)];
    // A child, so that a row's detail is pushed on the hub's navigation.
    if (!page->parentViewController()) {
        // The parent set here is also what listDidAppear and childrenForAppearanceForwarding look
        // for. The test above keeps a page that is asked for again from being added twice.
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return page;
}

std::vector<std::shared_ptr<platform::UIViewController>> EXCoMarketListContainer::childrenForAppearanceForwarding()
    const {
    if (!listContainerView_) return {};
    const int index = listContainerView_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= vcs.size()) return {};
    const auto& page = vcs[static_cast<std::size_t>(index)];
    // A page that initListAt has not yet attached is no child of this container, so it gets no
    // appearance calls from it.
    if (page->parentViewController().get() != this) return {};
    return {page};
}

}  // namespace Swap
