#include "tradehall/markets/search/EXTopSearchVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"

namespace Tradehall {

std::shared_ptr<EXTopSearchVC> EXTopSearchVC::create() {
    return std::make_shared<EXTopSearchVC>();
}

EXTopSearchVC::EXTopSearchVC() : coinUsrWm(UserSymbolsVM::create()) {}

const std::shared_ptr<platform::UITableView>& EXTopSearchVC::searchTable() {
    if (!searchTable_) searchTable_ = EXTopSearchCell::makeTable();
    return searchTable_;
}

const std::shared_ptr<EXTopSearchHistoryV>& EXTopSearchVC::searchHistory() {
    if (!searchHistory_) searchHistory_ = EXTopSearchHistoryV::create();
    return searchHistory_;
}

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
    fetchTopSearch();
    auto self = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    const auto& table = searchTable();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(self));
    emptydata::setEmptyDataSetDelegate(*table, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(self));
    table->setFrame(view()->bounds());
    table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(table);
    observeMarketStream();
}

void EXTopSearchVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    loadHistory();
    subscribeTopTickers();
}

void EXTopSearchVC::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    topTickers_.end();
}

void EXTopSearchVC::appActiveStateChanged(bool willResignActive) {
    if (!isVisible()) return;
    if (willResignActive) {
        topTickers_.end();
    } else {
        subscribeTopTickers();
    }
}

void EXTopSearchVC::fetchTopSearch() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    mapModel<EXSearchRecommedModel>(service->request(AppAPIEndPoint::recommendSearchSymbol()))
        .subscribe(
            [weak](const EXSearchRecommedModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                self->topSearchList = reply.recommendSymbolList;
                self->subscribeTopTickers();
                self->searchTable()->reloadData();
            },
            [](const rx::Error&) {})
        .disposed(disposeBag_);
}

void EXTopSearchVC::loadHistory() {
    searchHistorys = platform::UserDefaults::standard().stringArray(kHistoryKey).value_or(std::vector<std::string>{});
    const auto& table = searchTable();
    if (!table->tableHeaderView() && !searchHistorys.empty()) {
        const auto& header = searchHistory();
        header->setFrame({0, 0, SCREEN_WIDTH(), Keelbase::EKTagView::heightForTagV(searchHistorys) + 64});
        std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
        header->historyContainer()->onTagIdxCallback = [weak](int index) {
            auto self = weak.lock();
            if (!self || index < 0 || static_cast<std::size_t>(index) >= self->searchHistorys.size()) return;
            self->tagSignal.onNext(self->searchHistorys[static_cast<std::size_t>(index)]);
        };
        header->removeBtn()->removeAllTargets();
        header->removeBtn()->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->removeHistories();
            },
            platform::UIControlEventTouchUpInside);
        table->setTableHeaderView(header);
    }
    searchHistory()->reloadHistory(searchHistorys);
}

void EXTopSearchVC::removeHistories() {
    (void)XUserDefault::setObject(platform::Value(platform::Value::Array{}), kHistoryKey);
    searchTable()->setTableHeaderView(nullptr);
}

void EXTopSearchVC::subscribeTopTickers() {
    if (topSearchList.empty()) return;
    auto service = EXMarketService::shared();
    topTickers_.end();
    std::string channels;
    for (const auto& entry : topSearchList) {
        if (!channels.empty()) channels += ',';
        channels += "market_" + entry.symbol + "_ticker";
    }
    topTickers_ = service->hold("sub_batch", channels);
}

void EXTopSearchVC::observeMarketStream() {
    std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    EXMarketService::shared()
        ->onwsEventCallback
        .subscribe([weak](const EXMarketWsMessage& message) {
            if (message.event != EXMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->applyTicker(message.model.tick, message.symbol);
        })
        .disposed(disposeBag_);
}

void EXTopSearchVC::applyTicker(const EXTickerModel& tick, const std::string& pairSymbol) {
    const auto it = std::find_if(topSearchList.begin(), topSearchList.end(),
                                 [&](const EXHomeTicker& entry) { return entry.symbol == pairSymbol; });
    if (it == topSearchList.end()) return;
    const auto row = static_cast<int>(it - topSearchList.begin());
    auto cell = std::dynamic_pointer_cast<EXTopSearchCell>(
        searchTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    if (!cell) return;
    it->updateModelWithTicker(tick);
    cell->setTicker(*it);
}

void EXTopSearchVC::toggleFavorite(const std::string& symbol, platform::UIButton& star) {
    if (feedbackGenerator()) feedbackGenerator()->impactOccurred();
    CoinMapEntity pair;
    pair.symbol = symbol;
    std::weak_ptr<platform::UIView> weakStar = star.shared_from_this();
    coinUsrWm->updateFavorites(star.isSelected() ? UserSymbolsAction::add : UserSymbolsAction::remove, {pair},
                               [weakStar](bool ok) {
                                   if (ok) return;
                                   if (auto button = std::dynamic_pointer_cast<platform::UIButton>(weakStar.lock())) {
                                       button->setSelected(!button->isSelected());
                                   }
                               });
}

void EXTopSearchVC::openPair(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= topSearchList.size()) return;
    const auto& entry = topSearchList[static_cast<std::size_t>(row)];
    const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed(entry.name);
    CoinMapPtr pair = found && *found ? *found : std::make_shared<CoinMapEntity>();
    addSearchHistoryKeyword(entry.coinName);
    if (auto navigation = navigationController())
        navigation->pushViewController(EXKlineDetailNewVC::create(pair), true);
}

platform::UITableViewCellPtr EXTopSearchVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(EXTopSearchCell::kReuseIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<EXTopSearchCell>(cell);
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= topSearchList.size()) return cell;
    const auto& entry = topSearchList[static_cast<std::size_t>(indexPath.row)];
    const auto favourites = XUserDefault::getCollectionCoinMap();
    const bool favourite = std::find(favourites.begin(), favourites.end(), entry.symbol) != favourites.end();
    row->configure(entry, favourite, indexPath.row + 1);
    std::weak_ptr<EXTopSearchVC> weak = std::static_pointer_cast<EXTopSearchVC>(shared_from_this());
    row->favorateBlock = [weak](const std::string& id, platform::UIButton& star) {
        if (auto self = weak.lock()) self->toggleFavorite(id, star);
    };
    return cell;
}

std::optional<platform::CGFloat> EXTopSearchVC::heightForHeaderInSection(platform::UITableView&, int) {
    // The smallest positive height shows no header.
    return topSearchList.empty() ? platform::CGFloat(0.01) : kSectionHeaderHeight;
}

std::shared_ptr<platform::UIView> EXTopSearchVC::viewForHeaderInSection(platform::UITableView&, int) {
    if (topSearchList.empty()) return nullptr;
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
