/*
 * Lists the adverts of one trade side and starts trades from them. A search runs from loadAdverts
 * to the view model and comes back through the callbacks set in bindVm, where applyAdverts stores
 * the rows and endRefresh settles the pull header and footer. It needs a coin (symbol) and a fiat
 * (payCoin); while either is missing, awaitDesk fetches the public information and searches when
 * that lands. Searching may start before the views exist, so rows, reference price, load state and
 * footer state are kept in fields that viewDidLoad shows later.
 */
#include "tradehall/otc/EXOTCHomeVc.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

// The cast is unchecked, so pass only an EXOTCHomeVc, and one that is already held by a
// shared_ptr.
std::shared_ptr<EXOTCHomeVc> otcPageOf(platform::UIViewController& vc) {
    return std::static_pointer_cast<EXOTCHomeVc>(vc.shared_from_this());
}

}  // namespace

void EXOTCHomeVc::viewDidLoad() {
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    homeTableView = platform::UITableView::create(view()->bounds(), platform::UITableViewStyle::plain);
    homeTableView->setBackgroundColor(Keelbase::ThemeView::bg());
    homeTableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    homeTableView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                       platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(homeTableView);
    auto self = otcPageOf(*this);
    homeTableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    homeTableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // cellForRowAtIndexPath dequeues by this cell's identifier, so the registration has to come
    // before the table asks for rows.
    EXBaseCell::registerIn<EXOTCHomeCell>(*homeTableView);
    otcHeader = EXFiatHeaderView::create();
    otcHeader->setReferencePrice(referencePrice_);

    // A page prepared before its views names its coin in the header now.
    const bool preparedBefore = prepared_;
    prepare();
    if (preparedBefore) updateCoinTitle();
    std::weak_ptr<EXOTCHomeVc> weak = self;
    // Whether the strip is shown is asked inside the callback, not captured, because the public
    // information can land after the views are built.
    exEmptyDataSet(*homeTableView, [weak] {
        auto page = weak.lock();
        const platform::CGFloat offset = page && page->fiatStripShown() ? 200 : 0;
        return Keelbase::EXEmptyDataSetAttributes{{Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, offset}};
    });
    // Shows the state that a search made before the views has left behind.
    showListLoad(listLoad_);
    otcHeader->fiatBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto page = weak.lock()) page->showCoinPicker();
        },
        platform::UIControlEventTouchUpInside);
    // refreshList starts this same block, so a refresh from code and a pull by hand take one path:
    // page 1, loadAdverts, then endRefresh when the reply comes or is lost.
    refresh::setHeader(*homeTableView,
                       refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                           auto page = weak.lock();
                           // The header only shows the search asked before the views.
                           if (!page || page->unseenSearching_) return;
                           page->page = 1;
                           // Built and signed once the picture under way is out: the
                           // search leaves after that picture either way.
                           platform::afterPicture([weak] {
                               if (auto shown = weak.lock()) shown->loadAdverts(1);
                           });
                       }));
    // With page 2 shown this asks for page 3. If that reply is lost, page is still 2 and the next
    // pull asks for page 3 again, so no page is skipped.
    refresh::setFooter(*homeTableView,
                       refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           // The next page is asked for; `page` moves on only when it comes.
                           if (auto page = weak.lock()) page->loadAdverts(page->page + 1);
                       }));
    otcHeader->isExpand = false;
    otcHeader->onUpdateFiatCallback = [weak](const std::string& key) {
        auto page = weak.lock();
        if (!page) return;
        // A fiat chosen here replaces the whole filter.
        page->searchParams = {{"payCoin", key}};
        page->payCoin = key;
        page->page = 1;
        page->loadAdverts(1);
    };
    otcHeader->cellDidExpandBlock = [weak](bool expanded) {
        if (auto page = weak.lock()) page->setFilterExpanded(expanded);
    };
    applyHeader();
    // Three cases meet here. With no earlier search, the pull starts one. With an early search
    // still out, the pull only shows its progress, as the header block returns while
    // unseenSearching_ is set. With an early search finished, its rows are shown below without
    // asking again.
    if (!askedUnseen_ || unseenSearching_) {
        refreshList();
        return;
    }
    if (!searchModel.advertList.empty()) homeTableView->reloadData();
    // The early search ended when there was no footer to update, so its result is applied to the
    // footer now.
    endRefresh(lastNoMore_);
}

// Runs once, from loadFirstPageUnseen or viewDidLoad, whichever comes first; a second run would
// add the observer twice.
void EXOTCHomeVc::prepare() {
    if (prepared_) return;
    prepared_ = true;
    // A coin chosen by a trade command before this point wins over the default. The default's name
    // may still be empty, in which case loadAdverts waits for the public information.
    symbol = coinEntity ? coinEntity->name : OTCPulbicManager::shared()->defaultOtcCoin().name;
    updateCoinTitle();
    if (payCoin.empty()) pickDefaultPayCoin();
    platform::NotificationCenter::defaultCenter().addObserver<EXOTCHomeVc>(
        otcPageOf(*this), "AddPayMentSuccessNotification",
        [](EXOTCHomeVc& page, const platform::Notification&) { page.loadPaymentMethods(); });
}

// Does nothing once the views exist or after a first call, so calling it again sends no second
// search.
void EXOTCHomeVc::loadFirstPageUnseen() {
    if (isViewLoaded() || askedUnseen_) return;
    prepare();
    askedUnseen_ = true;
    // Set before the wait, so views loaded in the meantime know that a search is on its way.
    unseenSearching_ = true;
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    // Once the picture under way is out, as a shown page's header starts its pull.
    platform::afterPicture([weak] {
        auto page = weak.lock();
        // endRefresh clears the flag, so if another search has already been settled by now this
        // one is dropped.
        if (!page || !page->unseenSearching_) return;
        page->page = 1;
        page->loadAdverts(1);
    });
}

bool EXOTCHomeVc::fiatStripShown() const {
    return OTCPulbicManager::shared()->publicInfo.payCoinsMixed();
}

double EXOTCHomeVc::headerHeight() const {
    if (!fiatStripShown()) return EXFiatHeaderView::kBaseHeight;
    // Asked before the views, the height a folded header would take.
    const auto header = otcHeader ? otcHeader : EXFiatHeaderView::create();
    return EXFiatHeaderView::kBaseHeight + header->filterView->contentHeight();
}

void EXOTCHomeVc::applyHeader() {
    if (!otcHeader) return;
    const bool shown = fiatStripShown();
    otcHeader->filterView->setHidden(!shown);
    if (shown) {
        // The chosen value goes in before reloadButtons, so the rebuilt buttons can mark it.
        otcHeader->filterView->selectedItemValue = payCoin;
        otcHeader->filterView->reloadButtons(otcHeader->isExpand);
    }
    otcHeader->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, headerHeight()});
    // A table takes its header's height when the header is assigned, so the same view is assigned
    // again after each change of frame.
    if (homeTableView) homeTableView->setTableHeaderView(otcHeader);
}

// Has no effect until applyHeader has put the header on the table. After that the new state
// changes the strip's content height, and with it the header's frame.
void EXOTCHomeVc::setFilterExpanded(bool expanded) {
    if (!otcHeader || !homeTableView || !homeTableView->tableHeaderView()) return;
    otcHeader->isExpand = expanded;
    applyHeader();
}

// The price is also kept in a field, so one that arrives before the header exists is shown when
// viewDidLoad builds it.
void EXOTCHomeVc::showReferencePrice(std::string price) {
    referencePrice_ = std::move(price);
    if (otcHeader) otcHeader->setReferencePrice(referencePrice_);
}

void EXOTCHomeVc::updateCoinTitle() {
    if (!otcHeader) return;
    otcHeader->fiatBtn->titleLabel->setText(symbol.empty() ? symbol : otcCoinShowName(symbol));
    otcHeader->fiatBtn->setNeedsLayout();
}

// Takes the first fiat whose hide is "0", or the very first if there is none: with A hidden and B
// and C not, it picks B; with all three hidden, A. An empty list leaves payCoin as it was.
void EXOTCHomeVc::pickDefaultPayCoin() {
    const auto& coins = OTCPulbicManager::shared()->publicInfo.paycoins;
    if (coins.empty()) return;
    for (const auto& c : coins)
        if (c.hide == "0") {
            payCoin = c.key;
            return;
        }
    payCoin = coins.front().key;
}

// Goes through the pull header, so the user sees the refresh and the search waits for the picture;
// reloadFirstPage sends at once instead. Without views it does nothing.
void EXOTCHomeVc::refreshList() {
    if (!homeTableView) return;
    if (auto header = refresh::header(*homeTableView)) header->beginRefreshing();
}

void EXOTCHomeVc::reloadFirstPage() {
    // Sent at once, so a pull still running is overtaken: its reply is for the old choice.
    page = 1;
    loadAdverts(1);
}

// Asks for page `number` without moving the page field, which applyAdverts sets when the reply is
// in. The coin is settled first, then the fiat, and only with both is the view model called.
void EXOTCHomeVc::loadAdverts(int number) {
    // No search without the coin and the fiat: while the desk's information
    // that names them is out the list waits; when it failed, so did the list.
    // The information is asked for once by the page itself (no one else may
    // have); what it brings, or its failure, decides the list.
    const auto deskUnknown = [this] {
        // Ends the pull first, since no search leaves now and no reply would come to end it.
        endRefresh(false);
        // awaitDesk leads back into this method, so deskAsked_ breaks the circle: if the answer
        // still names no coin or fiat, the second pass shows the failure instead of asking once
        // more.
        if (OTCPulbicManager::shared()->publicInfoFailed || deskAsked_) {
            showListLoad(Keelbase::EXListLoad::failed);
            return;
        }
        deskAsked_ = true;
        awaitDesk();
    };
    if (symbol.empty()) {
        symbol = OTCPulbicManager::shared()->defaultOtcCoin().name;
        updateCoinTitle();
        deskUnknown();
        return;
    }
    // The filter's fiat wins over the page's and stays: with payCoin "CNY" and a filter of "USD",
    // this search and later ones use "USD".
    if (auto it = searchParams.find("payCoin"); it != searchParams.end()) payCoin = it->second;
    if (payCoin.empty()) {
        pickDefaultPayCoin();
        deskUnknown();
        return;
    }
    bindVm();
    // A new first page may be for another coin or fiat, so the old price is cleared before the new
    // one is asked for. Later pages keep the price shown.
    if (number <= 1) {
        showReferencePrice("");
        homeVm_->loadReferencePrice(symbol, payCoin);
    }
    (void)homeVm_->loadAdverts(number, tradeType, symbol, payCoin, searchParams);
}

void EXOTCHomeVc::showListLoad(Keelbase::EXListLoad load) {
    // Stored before the table is checked, so a state set without views is not lost.
    listLoad_ = load;
    if (!homeTableView) return;
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    Keelbase::setListLoad(*homeTableView, load, [weak] {
        if (auto page = weak.lock()) page->retryAdverts();
    });
}

// With the public information at hand a retry is a plain first-page search. Otherwise it asks for
// that information again, even if deskAsked_ is already set, so the user can repeat a failed
// fetch.
void EXOTCHomeVc::retryAdverts() {
    if (!OTCPulbicManager::shared()->publicInfoFailed && !symbol.empty() && !payCoin.empty()) {
        reloadFirstPage();
        return;
    }
    awaitDesk();
}

void EXOTCHomeVc::awaitDesk() {
    // The search follows once the information lands, or fails.
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    // Subscribed before fetchPublicInfo is called, so an answer that comes quickly is not missed.
    publicInfoLanded_ = eventbus::EventBus::shared().subscribe(
        AppEvent::onOtcPublicInfoUpdated, eventbus::Delivery::Main, [weak](const std::any&) {
            auto page = weak.lock();
            if (!page) return;
            // The subscription serves one answer only; later updates of the public information do
            // not restart the list from here.
            page->publicInfoLanded_.cancel();
            // Only blanks are filled in, so a coin or fiat chosen while waiting is kept.
            if (page->payCoin.empty()) page->pickDefaultPayCoin();
            if (page->symbol.empty()) page->symbol = OTCPulbicManager::shared()->defaultOtcCoin().name;
            page->reloadFirstPage();
        });
    showListLoad(Keelbase::EXListLoad::awaited);
    OTCPulbicManager::shared()->fetchPublicInfo();
}

// The view model answers this page while it is there.
void EXOTCHomeVc::bindVm() {
    // The callbacks are set once, on first use. Balance and payment methods can be asked for
    // before any search, so their loaders call this as well.
    if (bound_) return;
    bound_ = true;
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    homeVm_->onPage = [weak](const EXOTCSearch& reply, int number) {
        auto page = weak.lock();
        if (!page) return;
        page->applyAdverts(number, reply);
        page->showListLoad(Keelbase::EXListLoad::answered);
    };
    homeVm_->onPageLost = [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->endRefresh(false);
        // A later page lost leaves the rows shown; a first page lost leaves nothing to show.
        if (page->searchModel.advertList.empty()) page->showListLoad(Keelbase::EXListLoad::failed);
    };
    homeVm_->onReferencePrice = [weak](const std::string& price, const std::string& sign) {
        auto page = weak.lock();
        // An empty price leaves the header blank, as loadAdverts cleared it when the first page
        // was asked for.
        if (!page || price.empty()) return;
        page->showReferencePrice(
            sign + formatByCoinPrecision(page->payCoin, true, false, price, Keelbase::AmountSign::nonNegative));
    };
    homeVm_->onBalance = [weak](const EXOTCAccountListModel& reply) {
        if (auto page = weak.lock()) page->applyOtcBalance(reply);
    };
    homeVm_->onPaymentMethods = [weak](const CommonAryModel& reply) {
        auto page = weak.lock();
        if (!page) return;
        page->myPaymentTypeModel = reply;
        // Kept beside the reply because startTrade hands both to the check before a trade.
        page->hasPaymentType = !reply.dictAry.empty();
    };
}

void EXOTCHomeVc::applyAdverts(int asked, const EXOTCSearch& reply) {
    // A reply of 19 rows or fewer is taken as the last page. With 40 adverts coming 20 at a time,
    // pages 1 and 2 leave the footer open and page 3, with no rows, closes it.
    const bool noMore = reply.advertList.size() <= 19;
    if (asked == 1) {
        searchModel = reply;
    } else {
        // Later pages add rows only; the other fields of searchModel stay those of the first page.
        searchModel.advertList.insert(searchModel.advertList.end(), reply.advertList.begin(), reply.advertList.end());
    }
    page = asked;
    endRefresh(noMore);
    if (homeTableView) homeTableView->reloadData();
}

void EXOTCHomeVc::endRefresh(bool noMore) {
    // Both fields are set before the table is checked, because a search made without views ends
    // here too and viewDidLoad reads them.
    unseenSearching_ = false;
    lastNoMore_ = noMore;
    if (!homeTableView) return;
    if (auto header = refresh::header(*homeTableView)) header->endRefreshing();
    if (auto footer = refresh::footer(*homeTableView)) {
        if (noMore) {
            footer->endRefreshingWithNoMoreData();
        } else {
            // An earlier, shorter list may have closed the footer, so it is reopened before its
            // refresh is ended.
            footer->resetNoMoreData();
            footer->endRefreshing();
        }
    }
}

void EXOTCHomeVc::loadOtcBalance() {
    bindVm();
    homeVm_->loadOtcBalance();
}

void EXOTCHomeVc::loadPaymentMethods() {
    bindVm();
    homeVm_->loadPaymentMethods();
}

void EXOTCHomeVc::showCoinPicker() {
    const auto& coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
    std::vector<std::string> texts;
    // If the current coin is not in the list, the first row is marked.
    int selected = 0;
    // One text per coin in list order, so the index picked in the sheet is the index selectCoin
    // looks up.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        texts.push_back(otcCoinShowName(coins[i]->name));
        if (coins[i]->name == symbol) selected = static_cast<int>(i);
    }
    if (texts.empty()) return;
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    sheet->actionIdxCallback = [weak](int index) {
        if (auto page = weak.lock()) page->selectCoin(index);
    };
    sheet->showOptions(std::nullopt, texts, selected);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXOTCHomeVc::applyOtcBalance(const EXOTCAccountListModel& balances) {
    // The whole reply is kept, so selectCoin can judge another coin's balance without a new
    // request.
    otcBalanceModel = balances;
    // The transfer a seller without the coin is led to starts from this account.
    otcVm->otcCoinMap = balances.getCoinMapWithCoinSymbol(symbol);
    balanceEmpty = otcBalanceEmpty(balances, symbol);
}

void EXOTCHomeVc::selectCoin(int index) {
    const auto& coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
    // The list is read again at the tap and may be shorter than when the sheet was filled, so the
    // index is checked against it.
    if (index < 0 || static_cast<std::size_t>(index) >= coins.size()) return;
    coinEntity = *coins[static_cast<std::size_t>(index)];
    symbol = coinEntity->name;
    // The balance judged, and the transfer offered, are the new coin's.
    if (otcBalanceModel) applyOtcBalance(*otcBalanceModel);
    updateCoinTitle();
    reloadFirstPage();
    if (!otcHeader) return;
    otcHeader->fiatBtn->isChecked = false;
    otcHeader->fiatBtn->normalStyle();
}

// A coin the market does not know changes nothing. Before the views, coinEntity carries the choice
// into prepare. The action is not used, as tradeType already fixes the side.
void EXOTCHomeVc::handleTradeCmd(const std::string& coin, const std::string&) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (!entry || !entry->coin) return;
    coinEntity = *entry->coin;
    symbol = coinEntity->name;
    updateCoinTitle();
    reloadFirstPage();
}

void EXOTCHomeVc::startTrade(const OTCSearchListItem& advert) {
    std::weak_ptr<EXOTCHomeVc> weak = std::static_pointer_cast<EXOTCHomeVc>(shared_from_this());
    // Balance and payment methods are passed as the last replies left them; nothing is fetched
    // here before the check. The list is refreshed when the callback comes.
    otcVm->checkBalanceBeforeTrade(advert.advertId, tradeType,
                                   std::static_pointer_cast<platform::UIViewController>(shared_from_this()),
                                   balanceEmpty, hasPaymentType, advert.payments, myPaymentTypeModel, [weak] {
                                       if (auto self = weak.lock()) self->refreshList();
                                   });
}

platform::UITableViewCellPtr EXOTCHomeVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXOTCHomeCell>(table.dequeueReusableCell(EXOTCHomeCell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // applyAdverts can swap in a shorter list before the table reloads, so a row past the end gets
    // its cell back unconfigured.
    if (row >= searchModel.advertList.size()) return cell;
    auto& advert = searchModel.advertList[row];
    cell->tradeType = tradeType;
    cell->configure(advert, symbol);
    std::weak_ptr<EXOTCHomeVc> weak = otcPageOf(*this);
    // A copy, because `advert` refers into advertList, which a new page can replace or move while
    // the cell still holds its callback.
    const auto item = advert;
    cell->onConfirmCallback = [weak, item] {
        if (auto page = weak.lock()) page->startTrade(item);
    };
    // Set again for each row along with the confirm callback, since a reused cell would otherwise
    // open the merchant of its earlier row.
    cell->avatarCallback = [weak, uid = advert.userId] {
        auto page = weak.lock();
        if (!page) return;
        auto merchant = EXOTCMerchantDetailVc::create();
        merchant->userID = uid;
        if (auto nav = page->navigationController()) nav->pushViewController(merchant, true);
    };
    return cell;
}

}  // namespace Tradehall
