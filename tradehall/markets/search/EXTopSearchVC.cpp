/*
 * Runs the search start page: a hot list of pairs with live tickers, under a header of earlier
 * search terms. The view model holds the list, the terms and the favourites; viewDidLoad() sets
 * its callbacks, asks for the list and subscribes to the market stream. A tick goes to the model
 * first, and the row it names is then repainted if its cell is in view. A tapped term leaves
 * through tagSignal, while a tapped row is added to the history and opens the pair's detail.
 */
#include "tradehall/markets/search/EXTopSearchVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"

namespace Tradehall {

std::shared_ptr<EXTopSearchVC> EXTopSearchVC::create(std::shared_ptr<EXTopSearchVm> model) {
    // A null model is replaced by a new one here. The constructor makes no such check, and later
    // calls use vm_ without testing it.
    return std::make_shared<EXTopSearchVC>(model ? std::move(model) : EXTopSearchVm::create());
}

EXTopSearchVC::EXTopSearchVC(std::shared_ptr<EXTopSearchVm> model) : vm_(std::move(model)) {}

const std::shared_ptr<platform::UITableView>& EXTopSearchVC::searchTable() {
    if (!searchTable_) searchTable_ = EXTopSearchCell::makeTable();
    return searchTable_;
}

const std::shared_ptr<EXTopSearchHistoryV>& EXTopSearchVC::searchHistory() {
    if (!searchHistory_) searchHistory_ = EXTopSearchHistoryV::create();
    return searchHistory_;
}

// Built once with a single title. Its top of 12 and height of 32 put its lower edge at 44 inside
// the section header.
const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXTopSearchVC::titleV() {
    if (!titleV_) {
        auto titles = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
        titles->titles = {Keelbase::localized("search_topSearch_title")};
        titleV_ = segmentedtitle::SegmentedTitleView::create({0, 12, SCREEN_WIDTH(), 32});
        titleV_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
        titleV_->setDataSource(titles);
        titleV_->setIndicators({Keelbase::EKIndicatorSegmentIndicator::create()});
        titleV_->reloadData();
    }
    return titleV_;
}

void EXTopSearchVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    std::weak_ptr<EXTopSearchVC> weak = self;
    // The callbacks are set before fetchTopSearch() so that an early answer finds them. They hold
    // the screen weakly because the screen owns the model; a strong pointer would keep both alive
    // for good.
    vm_->onList = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        Keelbase::setListLoad(*screen->searchTable(), Keelbase::EXListLoad::answered);
        screen->searchTable()->reloadData();
    };
    vm_->onListLost = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        // The retry is kept by the table's load state, which the screen owns, so it too must not
        // own the screen.
        Keelbase::setListLoad(*screen->searchTable(), Keelbase::EXListLoad::failed, [weak] {
            if (auto again = weak.lock()) again->vm_->fetchTopSearch();
        });
    };
    // None while the program is away from the foreground.
    tickers_ = holdWhileShown([this] { return resignedActive_ ? EXMarketSubscription() : vm_->holdTickers(); });
    // tickers_ has to be assigned before it is passed on, and both steps come before the fetch
    // that brings the rows.
    vm_->followTickers(tickers_);
    vm_->fetchTopSearch();
    EXTopSearchCell::showTable(self, *view(), searchTable());
    observeMarketStream();
}

void EXTopSearchVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Opening a pair from this page adds a term, so the history is read again on each appearance
    // and not just on load.
    loadHistory();
}

void EXTopSearchVC::appActiveStateChanged(bool willResignActive) {
    // The flag is set before the renewal because the closure given to holdWhileShown() reads it to
    // decide between an empty hold and the model's.
    resignedActive_ = willResignActive;
    tickers_.renew();
}

void EXTopSearchVC::loadHistory() {
    vm_->loadHistory();
    const auto& terms = vm_->searchHistorys;
    const auto& table = searchTable();
    // The header is installed when there are terms and the table has none yet. With a header in
    // place, a later call just refills the tags.
    if (!table->tableHeaderView() && !terms.empty()) {
        const auto& header = searchHistory();
        // Of the extra 64, the header's own layout uses 57 above the tags and leaves 7 below them.
        header->setFrame({0, 0, SCREEN_WIDTH(), Keelbase::EKTagView::heightForTagV(terms) + 64});
        std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
        header->historyContainer()->onTagIdxCallback = [weak](int index) {
            auto self = weak.lock();
            if (!self) return;
            const auto& shown = self->vm_->searchHistorys;
            // The index comes from the tags as drawn, while the term is read from the model's
            // present list, so the range is checked at the time of the tap.
            if (index < 0 || static_cast<std::size_t>(index) >= shown.size()) return;
            self->tagSignal.onNext(shown[static_cast<std::size_t>(index)]);
        };
        // The same header view is installed again after a clear. Without this line the targets
        // would add up, and one tap would run removeHistories() several times.
        header->removeBtn()->removeAllTargets();
        header->removeBtn()->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->removeHistories();
            },
            platform::UIControlEventTouchUpInside);
        table->setTableHeaderView(header);
    }
    // Also runs when there are no terms, which takes the old tags out of the kept header view.
    searchHistory()->reloadHistory(terms);
}

void EXTopSearchVC::removeHistories() {
    vm_->removeHistories();
    // Taking the header off lets the next loadHistory() that finds terms install it again with a
    // height that fits them.
    searchTable()->setTableHeaderView(nullptr);
}

void EXTopSearchVC::observeMarketStream() {
    std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    EXMarketService::shared()
        ->onwsEventCallback
        .subscribe([weak](const EXMarketWsMessage& message) {
            // Messages of other kinds carry no tick for the rows, so they stop here.
            if (message.event != EXMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->applyTicker(message.model.tick, message.symbol);
        })
        .disposed(disposeBag_);
}

void EXTopSearchVC::applyTicker(const EXTickerModel& tick, const std::string& pairSymbol) {
    // The model takes the tick and returns the row it belongs to, or nothing for a pair outside
    // the hot list. The cell is then filled from the model's entry, so list and screen agree.
    const auto row = vm_->applyTicker(tick, pairSymbol);
    if (!row) return;
    auto cell = std::dynamic_pointer_cast<EXTopSearchCell>(
        searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(*row, 0)));
    if (cell) cell->setTicker(vm_->topSearchList[static_cast<std::size_t>(*row)]);
}

void EXTopSearchVC::toggleFavorite(const std::string& symbol, platform::UIButton& star) {
    if (feedbackGenerator()) feedbackGenerator()->impactOccurred();
    std::weak_ptr<platform::UIView> weakStar = star.shared_from_this();
    // The star already shows the wanted state, so isSelected() is passed as the new value. If the
    // change fails, the star is flipped back, provided it still exists.
    vm_->setFavourite(symbol, star.isSelected(), [weakStar](bool ok) {
        if (ok) return;
        if (auto button = std::dynamic_pointer_cast<platform::UIButton>(weakStar.lock())) {
            button->setSelected(!button->isSelected());
        }
    });
}

void EXTopSearchVC::openPair(int row) {
    const auto& list = vm_->topSearchList;
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return;
    const auto& entry = list[static_cast<std::size_t>(row)];
    const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed(entry.name);
    // The lookup can give no pointer, or a pointer to an empty one; either way an empty pair
    // record is used and the detail still opens.
    CoinMapPtr pair = found && *found ? *found : std::make_shared<CoinMapEntity>();
    // The term is stored even when there is no navigation controller to open the detail.
    addSearchHistoryKeyword(entry.coinName);
    if (auto navigation = navigationController())
        navigation->pushViewController(EXKlineDetailNewVC::create(pair), true);
}

platform::UITableViewCellPtr EXTopSearchVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(EXTopSearchCell::kReuseIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<EXTopSearchCell>(cell);
    const auto& list = vm_->topSearchList;
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= list.size()) return cell;
    const auto& entry = list[static_cast<std::size_t>(indexPath.row)];
    // Rows count from 0 and ranks from 1, so the first row passes 1.
    row->configure(entry, vm_->isFavourite(entry.symbol), indexPath.row + 1);
    std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    // A reused cell would otherwise keep the block from its earlier row; the symbol comes from the
    // cell with each tap.
    row->favorateBlock = [weak](const std::string& id, platform::UIButton& star) {
        if (auto self = weak.lock()) self->toggleFavorite(id, star);
    };
    return cell;
}

std::optional<platform::CGFloat> EXTopSearchVC::heightForHeaderInSection(platform::UITableView&, int) {
    // The smallest positive height shows no header.
    return vm_->topSearchList.empty() ? platform::CGFloat(0.01) : kSectionHeaderHeight;
}

std::shared_ptr<platform::UIView> EXTopSearchVC::viewForHeaderInSection(platform::UITableView&, int) {
    // Uses the same empty test as the height above, so a missing view goes with the near-zero
    // height.
    if (vm_->topSearchList.empty()) return nullptr;
    // The header is built once and reused, since the table asks for it again on reloads.
    if (!sectionHeader_) {
        sectionHeader_ = platform::UIView::create({0, 0, SCREEN_WIDTH(), kSectionHeaderHeight});
        sectionHeader_->addSubview(titleV());
    }
    return sectionHeader_;
}

void EXTopSearchVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    openPair(indexPath.row);
}

}  // namespace Tradehall
