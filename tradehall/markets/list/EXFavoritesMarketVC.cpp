/*
 * Turns the device's favourites list into table rows and keeps them current. updateCollections
 * rebuilds marketCoins from that list, and the login fetch, catalogue events, row menu and
 * recommendations end by calling it. Each reload then records the rows on screen in subIdxPaths,
 * from which the delayed batch subscription names its ticker channels. Prices take the other path:
 * flushTickers empties tickerReceiver into the matching records and rebinds their rows. Both
 * timers belong to a visit: they start as the page appears and are cancelled when it disappears.
 * The page must be owned by a shared_ptr, since its callbacks are built from shared_from_this.
 */
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace Tradehall {

namespace {

// Used both to register the cell class and to dequeue it, so the two must stay the same string.
constexpr const char* kFavoriteRowIdentifier = "FavoriteTC";

// Favourites as one comparable string, such as "a,b". Order counts: "b,a" differs, so refreshList
// sees a reordering as a change too. No favourites gives an empty string.
std::string joinedFavourites() {
    std::string out;
    for (const auto& symbol : XUserDefault::getCollectionCoinMap()) {
        if (!out.empty()) out += ',';
        out += symbol;
    }
    return out;
}

// Wraps bare symbols for updateFavorites, keeping their order. Only the symbol is set; the other
// fields stay at their defaults.
std::vector<CoinMapEntity> symbolsAsPairs(const std::vector<std::string>& symbols) {
    std::vector<CoinMapEntity> pairs;
    for (const auto& symbol : symbols) {
        CoinMapEntity pair;
        pair.symbol = symbol;
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

}  // namespace

// Makes the two subviews but does not attach them; create() does that, so a view built directly
// shows neither.
EXFavoritesEmptyView::EXFavoritesEmptyView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    iconImgView_ = platform::UIImageView::create();
    iconImgView_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    actionBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
}

std::shared_ptr<EXFavoritesEmptyView> EXFavoritesEmptyView::create() {
    auto view = std::make_shared<EXFavoritesEmptyView>();
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->iconImgView_);
    view->addSubview(view->actionBtn_);
    return view;
}

// Centres both parts across the current width: at 375 the icon starts at 147.5 and the button at
// 132.5. The button's top at 92 leaves 12 below the 80-high icon, and its end at 110 fits the
// default height of 116.
void EXFavoritesEmptyView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    iconImgView_->setFrame({(width - 80) / 2, 0, 80, 80});
    actionBtn_->setFrame({(width - 110) / 2, 92, 110, 18});
}

std::shared_ptr<EXFavoritesMarketVC> EXFavoritesMarketVC::create() {
    return std::make_shared<EXFavoritesMarketVC>();
}

// Drops tasks still queued on the main queue. They hold only weak references, so one that ran
// later would find no page and return.
EXFavoritesMarketVC::~EXFavoritesMarketVC() {
    auto& main = platform::DispatchQueue::main();
    if (flushTask_) main.cancel(*flushTask_);
    if (subscribeTask_) main.cancel(*subscribeTask_);
}

// Built on first use and then kept. The callback holds the page weakly because the page owns the
// menu, and a strong capture would keep both alive forever.
const std::shared_ptr<HomePageHV>& EXFavoritesMarketVC::sortMenu() {
    if (!sortMenu_) {
        sortMenu_ = HomePageHV::create();
        std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
        sortMenu_->clickBtnBlock = [weak](EXDoubleArrorwIconButton& button) {
            if (auto self = weak.lock()) self->clickSortButton(button);
        };
    }
    return sortMenu_;
}

// Makes the table on first use without a data source or delegate; viewDidLoad connects those.
const std::shared_ptr<platform::UITableView>& EXFavoritesMarketVC::marketListTable() {
    if (!table_) table_ = PairRows::makeTable<FavoriteTC>(kFavoriteRowIdentifier);
    return table_;
}

// Made on first use, with its button leading to confirmRecommendations. Whether it shows is
// decided in updateCollections.
const std::shared_ptr<Keelbase::EXRecommendView>& EXFavoritesMarketVC::remmondView() {
    if (!remmondView_) {
        remmondView_ = Keelbase::EXBaseView::create<Keelbase::EXRecommendView>();
        remmondView_->setBtnTitle(Keelbase::localized("market_recommand_selet"));
        remmondView_->setBtnStyle(Keelbase::BtnStyle::sure);
        std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
        remmondView_->btnClick = [weak](const std::vector<std::string>& symbols) {
            if (auto self = weak.lock()) self->confirmRecommendations(symbols);
        };
    }
    return remmondView_;
}

// Built when first asked for, so a list that is never empty does not pay for it. Later calls
// return the same view.
const std::shared_ptr<EXFavoritesEmptyView>& EXFavoritesMarketVC::emptyView() {
    if (!emptyView_) {
        emptyView_ = EXFavoritesEmptyView::create();
        emptyView_->iconImgView()->setImage(svgIconImage("public_nocontentyet", true));
        const auto& button = emptyView_->actionBtn();
        button->setTitle(Keelbase::localized("market_text_customZoneAdd"), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
        // The brand's colour in the shade that reads on the page (the day's yellow is darkened).
        button->setTitleColor(Keelbase::readableShade(Keelbase::ThemeView::highlight(), Keelbase::ThemeView::bg(),
                                                      button->titleLabel()->font()->pointSize()),
                              platform::UIControlStateNormal);
        button->setImage(svgIconImage("public_increase", true), platform::UIControlStateNormal);
        // The left inset of 4 keeps the title off the icon.
        button->setTitleEdgeInsets({0, 4, 0, 0});
        std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
        button->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->beginSearch();
            },
            platform::UIControlEventTouchUpInside);
    }
    return emptyView_;
}

void EXFavoritesMarketVC::viewDidLoad() {
    Keelbase::ScreenBase::viewDidLoad();
    view()->setBackgroundColor(platform::UIColor::clearColor());
    // Gives an empty subscription until tryToSubCoins sets tickersAsked_, so showing the page does
    // not by itself ask for tickers. The channels are worked out when the lambda runs, from
    // subIdxPaths and marketCoins as they are then.
    tickers_ = holdWhileShown([this] {
        return tickersAsked_ ? EXMarketService::shared()->hold("sub_batch", tickerChannels()) : EXMarketSubscription();
    });
    const auto& table = marketListTable();
    const auto bounds = view()->bounds();
    const unsigned fill = platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight;
    table->setFrame(bounds);
    table->setAutoresizingMask(fill);
    view()->addSubview(table);
    // Added after the table and with the same frame, so it lies over the list. It stays hidden
    // until updateCollections finds no favourites.
    remmondView()->setFrame(bounds);
    remmondView()->setAutoresizingMask(fill);
    remmondView()->setHidden(true);
    view()->addSubview(remmondView());
    auto self = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(self));
    emptydata::setEmptyDataSetDelegate(*table, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(self));
    sortMenu();
    // The starting point refreshList compares with, so the first appearance does not count an
    // unchanged list as new.
    favoriteSymbols = joinedFavourites();
    std::weak_ptr<EXFavoritesMarketVC> weak = self;
    refreshHeader_ = refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto screen = weak.lock()) screen->refreshList();
    });
    refresh::setHeader(*table, refreshHeader_);
    EXAppMarketManager::shared()
        ->onMarketPublish
        .subscribe([weak](const bool& published) {
            // Only a true value means there are pairs to read; false leaves the rows as they are.
            if (!published) return;
            if (auto screen = weak.lock()) screen->updateCollections();
        })
        .disposed(disposeBag_);
    // The offer stands for the catalogue: its failure is said there too.
    EXAppMarketManager::shared()
        ->marketFailed
        .subscribe([weak](bool) {
            if (auto screen = weak.lock()) screen->updateCollections();
        })
        .disposed(disposeBag_);
    // Another store's fetch (the login's) may fill the list while this page shows its offer.
    UserSymbolsVM::deviceListFetched()
        .subscribe([weak](const rx::Unit&) {
            if (auto screen = weak.lock()) screen->updateCollections();
        })
        .disposed(disposeBag_);
}

// Rows are loaded before the timer starts, because startTickerTimer flushes at once and a ticker
// finds its place only through marketCoins. The call is virtual, so a subclass can put its own
// timer here.
void EXFavoritesMarketVC::viewWillAppear(bool animated) {
    Keelbase::ScreenBase::viewWillAppear(animated);
    loadFavorites();
    startTickerTimer();
}

// The visible rows are taken again here, once the page is on screen, and their subscription is
// scheduled.
void EXFavoritesMarketVC::viewDidAppear(bool animated) {
    Keelbase::ScreenBase::viewDidAppear(animated);
    refreshList();
}

void EXFavoritesMarketVC::viewWillDisappear(bool animated) {
    Keelbase::ScreenBase::viewWillDisappear(animated);
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    // Resetting the id as well as cancelling keeps isFlushTimerRunning truthful.
    flushTask_.reset();
    // Tickers not yet applied are dropped, so the next visit's first flush does not write prices
    // left from this one.
    tickerReceiver.clear();
    stopAskingTickers();
}

// The one place that chooses between rows and recommendations. It reads the device list afresh
// each time, so callers change that list first and then call this. The new marketCoins follow the
// device list's order, and reloadRows comes last because the table reads them.
void EXFavoritesMarketVC::updateCollections() {
    const auto favourites = XUserDefault::getCollectionCoinMap();
    remmondView()->setHidden(!favourites.empty());
    if (favourites.empty()) {
        // Recommendations come from the catalogue: none while it did not load.
        remmondView()->empty->showLoad(
            EXMarketCatalogueVm().lost() ? Keelbase::EXListLoad::failed : Keelbase::EXListLoad::answered,
            [] { EXMarketCatalogueVm().reload(); });
        remmondView()->setItems(EXFavoriteRecommend::getCoinRecommandList());
    }
    marketCoins = EXAppMarketManager::shared()->coinDetailsForSymbols(favourites);
    reloadRows();
}

// The layout is forced between the reload and the snapshot, so that the visible rows are those of
// the new data and not of the old. Does nothing before the view is loaded, as there is no table to
// fill yet.
void EXFavoritesMarketVC::reloadRows() {
    if (!isViewLoaded()) return;
    marketListTable()->reloadData();
    marketListTable()->layoutIfNeeded();
    snapshotVisibleRows();
}

void EXFavoritesMarketVC::snapshotVisibleRows() {
    subIdxPaths = PairRows::visibleRows(*marketListTable());
}

// Calls that come close together end in one subscription: asked at 0 and again at 0.2 seconds, it
// runs once, at 0.5. The rows are read when it fires, so a snapshot taken during the wait is the
// one used.
void EXFavoritesMarketVC::scheduleSubscription() {
    auto& main = platform::DispatchQueue::main();
    if (subscribeTask_) main.cancel(*subscribeTask_);
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    subscribeTask_ = main.schedule(kSubscribeDelay, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared first, since the id now names a task that has already started.
        self->subscribeTask_.reset();
        self->tryToSubCoins();
    });
}

// Comma-separated channels for the rows in subIdxPaths. Rows 0 and 2 holding symbols a and c give
// "market_a_ticker,market_c_ticker". A row index past the end is skipped, because marketCoins may
// have shrunk since the snapshot.
std::string EXFavoritesMarketVC::tickerChannels() const {
    std::string channels;
    for (const int row : subIdxPaths) {
        if (row < 0 || static_cast<std::size_t>(row) >= marketCoins.size()) continue;
        if (!channels.empty()) channels += ',';
        channels += "market_" + marketCoins[static_cast<std::size_t>(row)]->symbol + "_ticker";
    }
    return channels;
}

// With no visible rows it leaves the present batch alone. The flag is set before renew, because
// the lambda given to holdWhileShown reads it to decide whether to ask for channels.
void EXFavoritesMarketVC::tryToSubCoins() {
    if (subIdxPaths.empty()) return;
    tickersAsked_ = true;
    tickers_.renew();
    // The log line takes at most 300 characters of the channel list.
    platform::log(platform::LogLevel::Debug,
                  "favourites sub_batch " + std::to_string(subIdxPaths.size()) + " " + tickerChannels().substr(0, 300));
}

// Cancels a subscription still waiting, which would otherwise turn the flag on again after the
// visit. With the flag off, renew gets the empty subscription in place of the batch.
void EXFavoritesMarketVC::stopAskingTickers() {
    if (subscribeTask_) platform::DispatchQueue::main().cancel(*subscribeTask_);
    subscribeTask_.reset();
    tickersAsked_ = false;
    tickers_.renew();
}

// Applies the waiting tickers, at most one per symbol since the map is keyed by it.
void EXFavoritesMarketVC::flushTickers() {
    if (tickerReceiver.empty()) return;
    const auto snapshot = std::move(tickerReceiver);
    // A moved-from map is valid but its content is unspecified, so it is cleared to be surely
    // empty for the next round.
    tickerReceiver.clear();
    for (const auto& [symbol, ticker] : snapshot) {
        const auto found = std::find_if(marketCoins.begin(), marketCoins.end(),
                                        [&key = symbol](const auto& record) { return record->symbol == key; });
        // The pair may have left the list after its ticker was stored; such a ticker is dropped.
        if (found == marketCoins.end()) continue;
        (*found)->updateModelWithTicker(ticker);
        // The record is updated even without a loaded view, so a later bind shows the new price;
        // only the cell work is skipped.
        if (!isViewLoaded()) continue;
        // The record's offset in marketCoins is its row number, so only that row is rebound and
        // the table is not reloaded.
        PairRows::rebind(*marketListTable(), static_cast<int>(found - marketCoins.begin()), *found);
    }
}

// A one-shot task that queues its successor after each flush. flushTask_ takes the newest id each
// time, so cancelling it ends the whole chain; the chain also ends once the page is gone.
void EXFavoritesMarketVC::scheduleFlush() {
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    flushTask_ = platform::DispatchQueue::main().schedule(kFlushInterval, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->flushTickers();
        self->scheduleFlush();
    });
}

// Flushes now and not after a first wait of 3 seconds. The pending task is cancelled before a new
// one is queued, or two chains would run side by side and only the later one could be cancelled.
void EXFavoritesMarketVC::startTickerTimer() {
    flushTickers();
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    scheduleFlush();
}

// Runs on a pull and on each appearance. Visible rows are always subscribed again, but the
// favourites are fetched and the rows rebuilt only when the joined list differs from the last one
// seen.
void EXFavoritesMarketVC::refreshList() {
    snapshotVisibleRows();
    scheduleSubscription();
    const auto joined = joinedFavourites();
    if (joined != favoriteSymbols) {
        userColletctorVm->fetchFavorites();
        updateCollections();
        favoriteSymbols = joined;
    }
    // Null until viewDidLoad has made the header.
    if (refreshHeader_) refreshHeader_->endRefreshing();
}

// Shows the device list at once, and with a saved login also asks for the stored favourites and
// rebuilds the rows when they arrive. didComplete is set before the fetch so the answer finds it
// in place.
void EXFavoritesMarketVC::loadFavorites() {
    if (savedLoginToken()) {
        std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
        userColletctorVm->didComplete = [weak] {
            if (auto self = weak.lock()) self->updateCollections();
        };
        userColletctorVm->fetchFavorites();
    }
    updateCollections();
}

// Sorting rearranges marketCoins in place, so the unsorted order can't be recovered from it;
// choosing normal reads the device list again. Other rows may now be on screen, hence the new
// subscription.
void EXFavoritesMarketVC::clickSortButton(EXDoubleArrorwIconButton& button) {
    currentSortType = sortMenu()->sortTypeOf(button);
    if (currentSortType == EXMarketSortType::normal) {
        marketCoins = EXAppMarketManager::shared()->coinDetailsForSymbols(XUserDefault::getCollectionCoinMap());
    } else {
        sortMarketRows(marketCoins, currentSortType);
    }
    reloadRows();
    scheduleSubscription();
}

// Remembers the pressed cell weakly and tints it while the menu is open. The menu's actions find
// their pair through that cell, and closing the menu gives back the normal card colour if the cell
// still exists.
void EXFavoritesMarketVC::openRowMenu(const std::shared_ptr<HomePageTC>& cell) {
    currentCell_ = cell;
    cell->contentView()->setBackgroundColor(Keelbase::ThemeView::card2());
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    const auto& menu = EXPopMenuView::memuView();
    menu->pop(
        cell,
        {PopMenuItem{Keelbase::localized("market_edit_like_type_top"), Keelbase::ThemeFont::BodyMedium(),
                     PopMenuType::top},
         PopMenuItem{Keelbase::localized("market_str_1"), Keelbase::ThemeFont::BodyMedium(), PopMenuType::delete_}},
        [weak](const PopMenuItem& item) {
            auto self = weak.lock();
            if (!self) return;
            if (item.type == PopMenuType::top) {
                self->goTop();
            } else {
                self->andOrDelete();
            }
        });
    menu->dismissend = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto current = self->currentCell_.lock()) {
            current->contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
        }
    };
}

// Moves the chosen pair to the top of the rows and then saves the whole new order. Does nothing if
// the cell is gone or its pair is no longer listed.
void EXFavoritesMarketVC::goTop() {
    auto cell = currentCell_.lock();
    if (!cell) return;
    const auto symbol = cell->entity->symbol;
    const auto found = std::find_if(marketCoins.begin(), marketCoins.end(),
                                    [&symbol](const auto& record) { return record->symbol == symbol; });
    if (found == marketCoins.end()) return;
    // Rotating only the range up to the chosen pair keeps the others in order: a, b, c, d with c
    // chosen becomes c, a, b, d. The iterator still marks the old position, so the row move below
    // goes from 2 to 0.
    std::rotate(marketCoins.begin(), found, found + 1);
    const int from = static_cast<int>(found - marketCoins.begin());
    if (isViewLoaded()) {
        marketListTable()->moveRowAtIndexPath(platform::NSIndexPath::indexPathForRow(from, 0),
                                              platform::NSIndexPath::indexPathForRow(0, 0));
    }
    std::vector<std::string> order;
    for (const auto& record : marketCoins) order.push_back(record->symbol);
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    // Whatever the server says, the device list holds the new order: show it.
    userColletctorVm->updateFavorites(UserSymbolsAction::replace, symbolsAsPairs(order), [weak](bool) {
        if (auto self = weak.lock()) self->updateCollections();
    });
}

// The cell makes the change to its own pair; the rows are then read again, which brings up the
// recommendations if no favourite is left.
void EXFavoritesMarketVC::andOrDelete() {
    auto cell = currentCell_.lock();
    if (!cell) return;
    cell->toggleFavorite(true);
    updateCollections();
}

// Hides the offer at once, before the answer. When the answer comes, the rows are rebuilt first
// and the event is sent after, so a listener that checks the list sees the new one.
void EXFavoritesMarketVC::confirmRecommendations(const std::vector<std::string>& symbols) {
    remmondView()->setHidden(true);
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    // A refused save still leaves the pairs in the device list, so the
    // screen follows the device list on any answer, never an empty table.
    userColletctorVm->updateFavorites(UserSymbolsAction::replace, symbolsAsPairs(symbols), [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->updateCollections();
        self->wsEventSubject->onNext(1);
    });
}

void EXFavoritesMarketVC::beginSearch() {
    EXScreenNavigator::shared().openCommonJump("appSearch", "", "");
}

int EXFavoritesMarketVC::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(marketCoins.size());
}

platform::UITableViewCellPtr EXFavoritesMarketVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kFavoriteRowIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<HomePageTC>(cell);
    // An index outside marketCoins gets the dequeued cell back unbound, which avoids reading past
    // the end.
    if (!row || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= marketCoins.size()) return cell;
    const auto& record = marketCoins[static_cast<std::size_t>(indexPath.row)];
    PairRows::fillFromReview(*record);
    row->bindName(record);
    row->bindTicker(*record);
    std::weak_ptr<EXFavoritesMarketVC> weak = std::static_pointer_cast<EXFavoritesMarketVC>(shared_from_this());
    // The row stores this callback, so a strong reference to itself would be a cycle and it would
    // never be freed.
    std::weak_ptr<HomePageTC> weakRow = row;
    row->longCellBlock = [weak, weakRow](const std::shared_ptr<CoinDetailsEntity>&) {
        auto self = weak.lock();
        auto pressed = weakRow.lock();
        if (self && pressed) self->openRowMenu(pressed);
    };
    return cell;
}

// Without rows there is nothing to sort, so a blank view takes the menu's place;
// heightForHeaderInSection gives it a height of only 0.01.
std::shared_ptr<platform::UIView> EXFavoritesMarketVC::viewForHeaderInSection(platform::UITableView& table, int) {
    if (marketCoins.empty()) return platform::UIView::create();
    sortMenu()->setFrame({0, 0, table.bounds().size.width, kHeaderHeight});
    return sortMenu();
}

std::optional<platform::CGFloat> EXFavoritesMarketVC::heightForHeaderInSection(platform::UITableView&, int) {
    return marketCoins.empty() ? platform::CGFloat{0.01} : kHeaderHeight;
}

// Finds the catalogue pair by the row's name, the first match winning, and opens its detail page.
// Null entries in the catalogue are skipped. With no match the page gets a default entity, so the
// pointer handed over is never null.
void EXFavoritesMarketVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= marketCoins.size()) return;
    const auto& name = marketCoins[static_cast<std::size_t>(indexPath.row)]->name;
    CoinMapPtr pair = std::make_shared<CoinMapEntity>();
    for (const auto& listed : EXAppMarketManager::shared()->marketVm->marketList) {
        if (listed && listed->name == name) {
            pair = listed;
            break;
        }
    }
    if (auto navigation = navigationController())
        navigation->pushViewController(EXKlineDetailNewVC::create(pair), true);
}

std::shared_ptr<platform::UIView> EXFavoritesMarketVC::customViewForEmptyDataSet(platform::UIScrollView&) {
    return emptyView();
}

// Reads the field and not remmondView(), so that asking does not build the view.
bool EXFavoritesMarketVC::emptyDataSetShouldDisplay(platform::UIScrollView&) {
    // The recommendations take the empty list's place: its placeholder is not left under them.
    return !remmondView_ || remmondView_->isHidden();
}

}  // namespace Tradehall
