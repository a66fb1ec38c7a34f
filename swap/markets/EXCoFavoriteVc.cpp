/*
 * Keeps the user's favourite contracts in a table with live tickers, and offers recommended
 * contracts when there are none. loadFavorites shows the locally kept rows first and then the
 * fetched ones, both through showRows, which replaces the rows, reloads the table and renews the
 * ticker subscription. Socket ticks are only collected on arrival; handleReceiver later applies
 * them to the rows on screen. The table and the recommendation view fill the same area, so code
 * that reveals one hides the other. Callbacks hold the page weakly and do nothing once it is gone.
 */
#include "swap/markets/EXCoFavoriteVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/base/EXBaseView.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXPopMenuView.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;

// The one place where the rows are replaced: the contracts to subscribe to and the ticker receiver
// are rebuilt with them, since the receiver reports changes as row indexes. It neither touches the
// table nor renews the subscription; callers do what their change needs.
void EXCoFavoriteVc::setRowDatas(std::vector<EXSwapItemModel> rows) {
    rowDatas_ = std::move(rows);
    subcirDatas_.clear();
    for (const auto& row : rowDatas_) subcirDatas_.push_back(exsRowContract(row));
    tickerReceiver_.setRows(rowDatas_);
}

const std::shared_ptr<Keelbase::EXRecommendView>& EXCoFavoriteVc::remmondView() {
    if (!remmondView_) {
        remmondView_ = Keelbase::EXBaseView::create<Keelbase::EXRecommendView>();
        remmondView_->setBtnStyle(Keelbase::BtnStyle::sure);
        remmondView_->setBtnTitle(EXLanguageTools::getString("market_recommand_selet"));
        // The page owns this view and the view owns the callback, so a strong capture would keep
        // all of them alive. shared_from_this also means that the first call has to come after
        // construction.
        std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
        remmondView_->btnClick = [weak](const std::vector<std::string>& ids) {
            if (auto self = weak.lock()) self->addRecommended(ids);
        };
    }
    return remmondView_;
}

const std::shared_ptr<platform::UITableView>& EXCoFavoriteVc::marketListTable() {
    if (!table_) {
        table_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        table_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        table_->setBackgroundColor(Keelbase::ThemeView::bg());
        table_->registerClass<EXSFavoriteTC>(EXSFavoriteTC::kReuseID);
        auto self = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
        table_->setDataSource(self);
        table_->setDelegate(self);
        exEmptyDataSet(*table_);
        std::weak_ptr<EXCoFavoriteVc> weak = self;
        refresh::setHeader(*table_, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
            if (auto page = weak.lock()) page->loadFavorites();
        }));
    }
    return table_;
}

void EXCoFavoriteVc::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    const auto& table = marketListTable();
    view()->addSubview(table);
    constraints::makeConstraints(table, [&](ConstraintMaker& make) {
        make.top().left().bottom().equalTo(view());
        make.width().equalTo(view());
    });
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    // The sort menu, like the other callbacks here, reaches the page through the weak pointer.
    sortMenu()->clickBtnBlock = [weak](EXCODoubleArrorwIconButton& button) {
        if (auto self = weak.lock()) self->handleMenuBarAction(button);
    };
    // Added after the table so that it lies over it when shown.
    view()->addSubview(remmondView());
    constraints::makeConstraints(remmondView(), [&](ConstraintMaker& make) { make.edges().equalTo(view()); });
    subIdxPaths = table->indexPathsForVisibleRows();
    if (auto manager = EXSwapSocketManager::shared()) {
        manager->onwsEventCallback
            .subscribe([weak](const EXCOMarketWsMessage& message) {
                // Other socket events are dropped here; a ticker is matched to its row later by
                // the channel name.
                if (message.event != EXCOMarketWsEvent::ticker) return;
                if (auto self = weak.lock())
                    self->webSocketUpdateContractTicker(message.model.tick, message.model.channel);
            })
            .disposed(exs_disposeBag);
    }
    handleReceiver();
    scheduleFlush();
    // This screen's hold as a whole: a removed favourite's channel goes.
    tickers_ = holdWhileShown([this] {
        // Reads subcirDatas_ when it runs, so it picks up the current rows. With no manager or no
        // favourites it yields an empty subscription.
        auto manager = EXSwapSocketManager::shared();
        return manager && !subcirDatas_.empty() ? manager->subscribeTickers(subcirDatas_)
                                                : Keelbase::MarketSubscription();
    });
}

void EXCoFavoriteVc::viewWillAppear(bool animated) {
    EXSBaseVC::viewWillAppear(animated);
    // Runs at each appearance, so favourites changed on another screen are picked up on return.
    loadFavorites();
}

void EXCoFavoriteVc::showRows(std::vector<EXSwapItemModel> rows) {
    remmondView()->setHidden(true);
    marketListTable()->setHidden(false);
    setRowDatas(std::move(rows));
    marketListTable()->reloadData();
    // Comes after setRowDatas because the subscription is built from the contracts that call has
    // just collected.
    tickers_.renew();
}

// Compares ids in order, not prices: the same contracts in another order count as different. While
// the recommendations are visible the answer is no, so that showRows runs and hides them.
bool EXCoFavoriteVc::showing(const std::vector<EXSwapItemModel>& rows) {
    if (!remmondView()->isHidden() || rows.size() != rowDatas_.size()) return false;
    return std::equal(rows.begin(), rows.end(), rowDatas_.begin(),
                      [](const auto& a, const auto& b) { return a.instrument_id == b.instrument_id; });
}

void EXCoFavoriteVc::loadFavorites() {
    // The favourites this device keeps show at once, so an offer left from an
    // empty list does not stay over them until the exchange answers.
    if (EXContractUserVm::isSynced()) {
        // An empty kept list is not shown here, as only the fetch decides that there are no
        // favourites. Rows already on screen are left alone, which spares a reload and a new
        // subscription at each appearance.
        if (auto kept = vm->getLocalFavoriteList(); kept && !kept->empty() && !showing(*kept)) showRows(*kept);
    }
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    vm->getFavoriteList([weak](const std::optional<std::vector<EXSwapItemModel>>& rows, bool failed) {
        auto self = weak.lock();
        if (!self) return;
        // Ends the pull-to-refresh before any branch returns, so the header stops on success,
        // failure and an empty answer alike.
        if (auto header = refresh::header(*self->marketListTable())) header->endRefreshing();
        if (rows && !rows->empty()) {
            self->showRows(*rows);
            return;
        }
        // A fetch that failed is not an empty list: nothing is offered in place of the user's favourites.
        if (failed) {
            self->remmondView()->setHidden(true);
            self->marketListTable()->setHidden(false);
            return;
        }
        // Clears the old rows and, through the renewal, their subscription. It has to precede the
        // lines below, because showRows hides the recommendations and reveals the table, the
        // reverse of what an empty list ends with.
        if (rows) self->showRows({});
        // The offer comes from the contracts' information: while it did not
        // load, the offer says so and asks for it again.
        self->remmondView()->empty->showLoad(
            EXContractUserVm::contractsKnown() ? Keelbase::EXListLoad::answered : Keelbase::EXListLoad::failed, [weak] {
                auto again = weak.lock();
                if (!again) return;
                // Once the contracts have been asked for again, the whole load starts over, so the
                // offer is rebuilt from what arrived.
                again->vm->fetchContracts([weak] {
                    if (auto page = weak.lock()) page->loadFavorites();
                });
            });
        self->remmondView()->setItems(EXContractsModel::getSwapRecommandList());
        self->remmondView()->setHidden(false);
        // The recommendations take the empty list's place: its placeholder is not left under them.
        self->marketListTable()->setHidden(true);
    });
}

void EXCoFavoriteVc::addRecommended(const std::vector<std::string>& ids) {
    remmondView()->setHidden(true);
    marketListTable()->setHidden(false);
    platform::log(platform::LogLevel::Debug, "recommended contracts = " + exsJoinIds(ids));
    // Joined to what the user keeps, never in place of it.
    auto merged = EXStoreData::getCollectionCoinMap();
    // Searching the growing list also drops repeats within the picks: kept 5, 8 and picked 8, 2, 2
    // give 5, 8, 2. Kept ids stay in front in their order.
    for (const auto& id : ids)
        if (!id.empty() && std::find(merged.begin(), merged.end(), id) == merged.end()) merged.push_back(id);
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    vm->handleCoFavorite(EXContractFavoritesActionType::other, merged, [weak](bool done) {
        auto self = weak.lock();
        // If the save did not succeed, the table stays with the rows it had.
        if (!self || !done) return;
        self->wsEventSubject->onNext(1);
        if (auto rows = self->vm->getLocalFavoriteList()) self->showRows(*rows);
    });
}

void EXCoFavoriteVc::webSocketUpdateContractTicker(const EXCOTickerModel& ticker, const std::string& symbol) {
    // Only stores the tick; no cell is touched until handleReceiver runs.
    tickerReceiver_.receive(symbol, ticker);
}

void EXCoFavoriteVc::handleReceiver() {
    if (subIdxPaths.empty()) subIdxPaths = marketListTable()->indexPathsForVisibleRows();
    if (tickerReceiver_.empty()) return;
    // The result has to be in ascending order for the binary search below. With changed rows 0, 3
    // and 7 and rows 2 to 5 visible, only row 3 is bound again.
    const auto changed = tickerReceiver_.flush(rowDatas_);
    const EXSRowPass pass;
    for (const auto& path : subIdxPaths) {
        if (path.section != 0 || !std::binary_search(changed.begin(), changed.end(), path.row)) continue;
        // A row without a cell on screen gives null here and is skipped; its cell is bound from
        // the row data when it scrolls in.
        if (auto cell = std::dynamic_pointer_cast<EXSFavoriteTC>(marketListTable()->cellForRowAtIndexPath(path)))
            cell->bindTicker(rowDatas_[static_cast<std::size_t>(path.row)], pass);
    }
}

std::vector<EXSwapItemModel> EXCoFavoriteVc::getSortCoins() const {
    if (currentSortType != EXCOMarketSortType::normal) return exsSortCoins(rowDatas_, currentSortType);
    // The normal order is read from the kept favourites and not from rowDatas_, because
    // exsSortCoins would return those in whatever order they have now. Without a kept list the
    // result is empty.
    return vm->getLocalFavoriteList().value_or(std::vector<EXSwapItemModel>{});
}

void EXCoFavoriteVc::openMenu(const std::shared_ptr<EXSFavoriteTC>& cell) {
    // Set before the menu opens, since goTop, andOrDelete and the dismissal all find their row
    // through it. It is held weakly, so each of them has to lock it and check.
    currentCell = cell;
    cell->contentView()->setBackgroundColor(Keelbase::ThemeView::card2());
    PopMenuItem top;
    top.name = EXLanguageTools::getString("market_edit_like_type_top");
    top.tilteFont = Keelbase::ThemeFont::BodyMedium();
    top.type = PopMenuType::top;
    PopMenuItem remove;
    remove.name = EXLanguageTools::getString("market_str_1");
    remove.tilteFont = Keelbase::ThemeFont::BodyMedium();
    remove.type = PopMenuType::delete_;
    const auto& menu = EXPopMenuView::memuView();
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    menu->pop(cell, {top, remove}, [weak](const PopMenuItem& item) {
        auto self = weak.lock();
        if (!self) return;
        if (item.type == PopMenuType::top) {
            self->goTop();
        } else {
            self->andOrDelete();
        }
    });
    // Undoes the highlight set above however the menu was closed, provided the cell still exists.
    menu->dismissend = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto shown = self->currentCell.lock())
            shown->contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    };
}

void EXCoFavoriteVc::goTop() {
    auto cell = currentCell.lock();
    if (!cell || !cell->swapItem) return;
    const auto id = cell->swapItem->instrument_id;
    // Looked up by id and not by the cell's position, since the rows may have been replaced while
    // the menu was open. A favourite that is no longer listed ends the action.
    auto found = std::find_if(rowDatas_.begin(), rowDatas_.end(),
                              [&](const EXSwapItemModel& row) { return row.instrument_id == id; });
    if (found == rowDatas_.end()) return;
    const int from = static_cast<int>(found - rowDatas_.begin());
    auto rows = rowDatas_;
    // Taken out before the erase, which shifts the later rows: A, B, C with C chosen becomes C, A,
    // B.
    auto moved = rows[static_cast<std::size_t>(from)];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin(), std::move(moved));
    // The data changes before the table is told of the move, so that the data source already
    // answers in the new order. The contracts stay the same, so the ticker subscription needs no
    // renewal.
    setRowDatas(std::move(rows));
    marketListTable()->moveRowAtIndexPath({0, from}, {0, 0});
    std::vector<std::string> ids;
    for (const auto& row : rowDatas_) ids.push_back(std::to_string(row.instrument_id));
    // The order is part of what is saved, so the full list of ids goes out and not just the moved
    // one.
    vm->handleCoFavorite(EXContractFavoritesActionType::other, ids, [](bool) {});
}

void EXCoFavoriteVc::andOrDelete() {
    auto cell = currentCell.lock();
    if (!cell) return;
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    // The list is loaded again from the callback and not right away, so the removal is asked for
    // before the rows are read.
    cell->updataCollection(true, true, [weak] {
        if (auto self = weak.lock()) self->loadFavorites();
    });
}

platform::UITableViewCellPtr EXCoFavoriteVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EXSFavoriteTC>(table.dequeueReusableCell(EXSFavoriteTC::kReuseID, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end returns the dequeued cell unbound.
    if (!cell || row >= rowDatas_.size()) return cell;
    cell->bindSwapModel(rowDatas_[row]);
    // Binding leaves the cell's own model in swapItem, and it is copied back so that row and cell
    // hold the same data.
    rowDatas_[row] = *cell->swapItem;
    std::weak_ptr<EXCoFavoriteVc> weak = std::static_pointer_cast<EXCoFavoriteVc>(shared_from_this());
    // The cell owns this block, so capturing the cell strongly would make it keep itself alive.
    // The block is set at each binding because cells are reused.
    std::weak_ptr<EXSFavoriteTC> weakCell = cell;
    cell->longCellBlock = [weak, weakCell] {
        auto self = weak.lock();
        auto pressed = weakCell.lock();
        if (self && pressed) self->openMenu(pressed);
    };
    return cell;
}

void EXCoFavoriteVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto navigation = navigationController();
    // Checked before the detail screen is built: a row that is gone or a page outside a navigation
    // controller makes the tap do nothing.
    if (row >= rowDatas_.size() || !navigation) return;
    auto detail = EXSwapKLineDetailVC::create();
    detail->setItemModel(rowDatas_[row]);
    navigation->pushViewController(detail, true);
}

void EXCoFavoriteVc::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    // Refreshes the paths handleReceiver goes through, so that ticks reach the rows the scroll
    // came to rest on.
    subIdxPaths = marketListTable()->indexPathsForVisibleRows();
}

}  // namespace Swap
