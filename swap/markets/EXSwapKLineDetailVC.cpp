/*
 * Runs the chart screen of one contract: candles, ticker, order book, deals and depth chart in one
 * table whose header holds the chart. setItemModel turns the chosen item into entity, from which
 * the views take names and decimals; getHistoriesKline then points wsService at that item and
 * starts its feeds. The streams bound in handlekLineWs update the stored data and the visible
 * cells. While the table rolls, history pages, the end-of-history flag and the deal list wait for
 * applyDeferred, and the other updates are dropped. listGeneration_ ties order marks made in the
 * background to their bar list.
 */
#include "swap/markets/EXSwapKLineDetailVC.hpp"

#include <algorithm>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/marketdetail/EXCOKlineETFHeader.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "swap/marketdetail/EXCOKlineFooter.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"
#include "swap/marketdetail/EXSKlineDropMenus.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/marketdetail/EXSKlineShareView.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXSNaviDrawerView.hpp"

namespace Swap {

namespace {

constexpr double kTitleRowHeight = 36;
constexpr double kBookRowHeight = 30;
constexpr double kStripHeight = 40;
// The contract the trading screen shows.
constexpr const char* kContractIdKey = "EXNewFuturesContractID";

// Joins a translated title and a unit, in full-width brackets unless others are passed: unit
// "USDT" gives the title followed by "（USDT）". An empty unit, as the cells pass while the contract
// is unknown, leaves an empty pair of brackets.
std::string bracketed(const std::string& key, const std::string& unit, const char* open = "（",
                      const char* close = "）") {
    return EXLanguageTools::getString(key) + open + unit + close;
}

}  // namespace

// The timer for the public figures is started in getHistoriesKline and has its own stop call, so
// both are made before the screen goes away.
EXSwapKLineDetailVC::~EXSwapKLineDetailVC() {
    wsService->stop();
    wsService->stopQueryPublicMarketInfoTimer();
}

// Can run before the views exist, which is why each view is checked for null; prepareCurrentUI
// calls it again once they are built. An item whose contract is not stored still becomes
// itemModel_, but entity then keeps its former values.
void EXSwapKLineDetailVC::setItemModel(const std::optional<EXSwapItemModel>& item) {
    itemModel_ = item;
    vm->showContract(item ? item->instrument_id : 0);
    const auto contract = item ? item->ex_contractInfo() : std::nullopt;
    if (!item || !contract) return;
    entity.symbol = contract->wsSymbol();
    entity.name = contract->showName();
    entity.price = contract->coinResultVo.symbolPricePrecision;
    // entity carries its decimals as text; the depth and deal code reads them back as numbers
    // through priceDecimal() and volDecimal().
    entity.volume = std::to_string(volumePlaces(*contract));
    entity.etfOpen = "1";
    entity.isSwap = true;
    // The day's volume is shown in the base coin (`handlePrice`), whatever
    // unit the order form counts in: its caption names that coin.
    entity.showName = contract->base_coin;
    // The selection is cleared before the new contract and decimals go in, as it belongs to the
    // bars of the contract shown until now.
    if (klineView) {
        klineView->clearSelection();
        klineView->contactM = *contract;
        klineView->setPriceDecimal(entity.price);
        klineView->setVolumeDecimal(entity.volume);
    }
    if (tableHeader) tableHeader->coinEntity = entity;
    if (tickerHeader) tickerHeader->setCoinEntity(entity);
}

bool EXSwapKLineDetailVC::isRolling() const {
    // From the table's own state: a programmatic scroll (the refresh closing)
    // never leaves the flag stuck.
    return detailTable && (detailTable->isTracking() || detailTable->isDecelerating());
}

// Reads the stored favourites anew on each call, so the answer follows a change as soon as the
// store has it. The ids are kept as text, hence the conversion of instrument_id before the search.
// Without an item the answer is false.
bool EXSwapKLineDetailVC::isFavorite() const {
    if (!itemModel_) return false;
    const auto ids = EXStoreData::getCollectionCoinMap();
    return std::find(ids.begin(), ids.end(), std::to_string(itemModel_->instrument_id)) != ids.end();
}

void EXSwapKLineDetailVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    // The chart's feed while the screen shows and the program is active; only this screen's.
    wsService->followFeed(holdWhileShown([this] {
        if (!resignedActive_ && !entity.name.empty()) wsService->takeHistoriesAndTicker();
        return Keelbase::MarketSubscription();
    }));
    // The order matters from here: the book gets its rows before the table can ask for them, and
    // the views are built before registerSignals, whose handlers use klineView and tableHeader
    // without a null check.
    book.reloadRows();
    prepareCurrentUI();
    registerSignals();
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    // vm belongs to this screen, so its callback holds the screen weakly; a strong pointer would
    // make a cycle and keep both alive. It finishes what dealSellAndBuy starts when the order
    // history has to be loaded first.
    vm->onOrderHistory = [weak] {
        if (auto self = weak.lock()) self->reloadKLineV(true);
    };
    vm->loadRates();
}

void EXSwapKLineDetailVC::prepareCurrentUI() {
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());

    tableHeader = EXCOKlineDetailTableHeader::create(entity, true, exsContractDetailParts());
    tableHeader->reloadLable();
    // tickerHeader and klineView are parts of tableHeader, kept here as shortcuts. Replacing
    // tableHeader means taking both again, or updates would go to views that are no longer on
    // screen.
    tickerHeader = tableHeader->tickerHeader;
    klineView = tableHeader->klineView;
    tableHeader->onMenuActionCallback = [weak](EXSKLineFilterMenuAction action, platform::UIButton& sender,
                                               const std::string& key) {
        if (auto self = weak.lock()) self->handleMenuAction(action, sender, key);
    };

    if (auto indicators = std::dynamic_pointer_cast<EXSKlineIndexDropMenu>(tableHeader->indexDrop)) {
        indicators->footer->showBSblock = [weak](bool show) {
            if (auto self = weak.lock()) self->dealSellAndBuy(show);
        };
    }

    detailTable = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    detailTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    detailTable->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    // cellForRowAtIndexPath casts the dequeued cells statically, so each reuse id must stay
    // registered with the class it is cast to there.
    detailTable->registerClass<EXSTransactionDepthTC>(EXSTransactionDepthTC::kReuseId);
    detailTable->registerClass<EXSTransactionDetailsTC>(EXSTransactionDetailsTC::kReuseId);
    detailTable->registerClass<EXSTransactionTitlesTC>(EXSTransactionTitlesTC::kReuseId);
    detailTable->registerClass<EXNEWMarketDetailDepthCell>(EXNEWMarketDetailDepthCell::kReuseId);
    auto self = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    detailTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    detailTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    detailTable->setTableHeaderView(tableHeader);
    sectionHeader = EXSContractMarketDetailSectionHeader::create({0, 0, Keelbase::Device_W(), 43});
    // Switching the tab changes infoType and then reloads the whole table, because the tabs differ
    // in cell classes and, for introduce, in the number of rows.
    sectionHeader->headerActionCallback = [weak](EXSTransactionDetailsType type) {
        auto self = weak.lock();
        if (!self) return;
        self->infoType = type;
        self->detailTable->reloadData();
    };

    footer = EXCOKlineFooter::create(0);
    buyBtn = footer->buyBtn;
    sellBtn = footer->sellBtn;
    // Both buttons lead to goToContract with the same action; which of the two was tapped is not
    // passed on.
    const auto dress = [&](const std::shared_ptr<platform::UIButton>& button, const char* key) {
        button->setTitle(EXLanguageTools::getString(key), platform::UIControlStateNormal);
        // White is too faint on the light rise and fall fills: the darkest label colour reads on both.
        button->setTitleColor(platform::UIColor::blackColor(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
        button->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->goToContract();
            },
            platform::UIControlEventTouchUpInside);
    };
    dress(buyBtn, "cp_overview_text13");
    dress(sellBtn, "cp_overview_text14");
    // Both views join content before the constraints below are made, since those tie the table's
    // bottom to the footer's top and need a common parent.
    content->addSubview(detailTable);
    content->addSubview(footer);
    // The footer reaches down to the screen's edge: with a bottom safe area of 34 it is kHeight +
    // 34 high, and the table ends above all of it.
    const double footerHeight = Keelbase::EXSafeAreaBottom() + EXCOKlineFooter::kHeight;
    constraints::makeConstraints(footer, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(footerHeight);
    });
    constraints::makeConstraints(detailTable, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(content);
        make.bottom().equalTo(constraints::of(footer).top());
    });
    // An item set before the views were built reached entity but not the chart, so it is applied
    // once more now that klineView exists. The stored scale follows, which also shows the loading
    // state until the first page or the end of history arrives.
    if (itemModel_) setItemModel(itemModel_);
    handleScale(EXSMarketKlineService::storedScale());
}

void EXSwapKLineDetailVC::setNavCustomV() {
    setNavtype(EXSNavType::listtitle);
    const auto& bar = navCustomView();
    bar->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    customNaviItem = EXCOCustomBaseView::create<EXSNaviDrawerView>();
    customNaviItem->line()->setBackgroundColor(Keelbase::UIColorEx().named("text3"));
    customNaviItem->chooseBtn()->setImage(svg_themeImageNamed("public_icon_switchcurrency"),
                                          platform::UIControlStateNormal);
    customNaviItem->titleLabel()->setText(entity.name);
    bar->backView()->addSubview(customNaviItem);
    constraints::makeConstraints(customNaviItem, [&](constraints::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.height().equalTo(25);
        make.width().equalTo(120);
        make.left().equalTo(constraints::of(bar->popBtn()).right()).offset(8);
    });
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    customNaviItem->btnClick = [weak] {
        if (auto self = weak.lock()) self->customBtnClick();
    };
    shareBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    favoriteBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The index is captured by value in each button's action: 0 is share and 1 is favourite.
    // handleRightAction relies on this order, so the list here and the test there have to change
    // together.
    int index = 0;
    for (const auto& button : {shareBtn, favoriteBtn}) {
        button->addTarget(
            [weak, index](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->handleRightAction(index);
            },
            platform::UIControlEventTouchUpInside);
        ++index;
    }
    setRightModule({shareBtn, favoriteBtn});
    updateRightItems();
}

void EXSwapKLineDetailVC::updateRightItems() {
    // The buttons are made in setNavCustomV. Until then there is nothing to update, and
    // favoriteBtn, made right after shareBtn, needs no check of its own.
    if (!shareBtn) return;
    const auto tint = Keelbase::ThemeLabel::colorMedium();
    shareBtn->setImage(svg_themeImageNamed("ic_public_share", platform::CGSize{20, 20}),
                       platform::UIControlStateNormal);
    favoriteBtn->setImage(
        svg_themeImageNamed(isFavorite() ? "public_favorites" : "public_notfavorites_kline", platform::CGSize{20, 20}),
        platform::UIControlStateNormal);
    shareBtn->setTintColor(tint);
    favoriteBtn->setTintColor(tint);
    favoriteBtn->setSelected(isFavorite());
}

void EXSwapKLineDetailVC::registerSignals() {
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    // The two program notifications matter just to the screen on top of its navigation stack. With
    // another screen pushed over it, such as the landscape chart, this one must not start its
    // feeds again when the program returns.
    const auto onTop = [](const std::shared_ptr<EXSwapKLineDetailVC>& self) {
        const auto nav = self->navigationController();
        return nav && nav->topViewController() == self;
    };
    observers_.push_back(center.addObserver(platform::kApplicationDidBecomeActiveNotification, nullptr,
                                            [weak, onTop](const platform::Notification&) {
                                                auto self = weak.lock();
                                                if (!self || !onTop(self)) return;
                                                self->resignedActive_ = false;
                                                self->getHistoriesKline();
                                            }));
    observers_.push_back(center.addObserver(platform::kApplicationWillResignActiveNotification, nullptr,
                                            [weak, onTop](const platform::Notification&) {
                                                auto self = weak.lock();
                                                if (!self || !onTop(self)) return;
                                                // None while the program is away.
                                                self->resignedActive_ = true;
                                                // resignedActive_ is already true at this point, so
                                                // the function given to followFeed in viewDidLoad
                                                // takes no streams if renewing the feed runs it. On
                                                // the way back the flag is cleared before
                                                // getHistoriesKline for the same reason.
                                                self->wsService->stop();
                                                self->wsService->renewFeed();
                                            }));
    observers_.push_back(
        center.addObserver(NOTI_CONCTRACT_WS_RECONNECTED, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->getHistoriesKline();
        }));
    handlekLineWs();
    prePage_ = eventbus::EventBus::shared().subscribe(
        kContractOnKlinePrePageTrigger, eventbus::Delivery::Main, [weak](const std::any& payload) {
            // hasLoadedAllKline ends the requests for older bars once the service has reported the
            // end of the history. handleScale and reloadDetailWithCoinPairName clear it, as
            // another scale or contract has a history of its own.
            auto self = weak.lock();
            // Only the chart that reached its start loads older bars.
            if (!self || self->hasLoadedAllKline || !self->klineView->isPrePageEventFromSelf(payload)) return;
            self->klineView->showLoading();
            self->wsService->wsHistoryKLinePre();
        });
}

// Binds each stream of the service to its handler, with the subscriptions held in bag_ and the
// screen held weakly. A reload during a drag would disturb the scrolling, so the handlers first
// ask isRolling. What would be missed for good is stored, in one slot per kind where the latest
// value wins; live bars, prices, depth and new deals are skipped until the table rests.
void EXSwapKLineDetailVC::handlekLineWs() {
    auto& s = *wsService;
    s.setCurrentItemModel(itemModel_);
    s.registerCandleScale();
    s.registerEvents();
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    s.kLineHistroyDatas
        .subscribe([weak](const EXSKLineHistoryPage& page) {
            auto self = weak.lock();
            if (!self) return;
            // The loading sign goes away even when the page has to wait for the end of the drag,
            // because the request itself is done.
            self->klineView->hideLoading();
            if (self->isRolling()) {
                // Kept until the drag ends: a first page lost here never comes again.
                self->deferredHistory_.emplace(*page.bars, page.olderPage);
                return;
            }
            self->handleHistory(*page.bars, page.olderPage);
        })
        .disposed(bag_);
    s.kLineHistroyFinish
        .subscribe([weak](bool finished) {
            auto self = weak.lock();
            if (!self || !finished) return;
            self->klineView->hideLoading();
            if (self->isRolling()) {
                self->deferredFinish_ = true;
                return;
            }
            self->hasLoadedAllKline = true;
        })
        .disposed(bag_);
    s.kLineNowDatas
        .subscribe([weak](const EXSKLineChartItem& bar) {
            auto self = weak.lock();
            if (self && !self->isRolling()) self->handleNow(bar);
        })
        .disposed(bag_);
    s.tickPriceData
        .subscribe([weak](const EXSTickItem& tick) {
            auto self = weak.lock();
            if (self && !self->isRolling()) self->handlePrice(tick);
        })
        .disposed(bag_);
    s.depthData
        .subscribe([weak](const std::pair<std::vector<COKDepthChartItem>, float>& depth) {
            auto self = weak.lock();
            if (self && !self->isRolling()) self->handleDepth(depth.first, depth.second);
        })
        .disposed(bag_);
    s.orderHistoryData
        .subscribe([weak](const std::vector<EXCOTickDataItem>& deals) {
            auto self = weak.lock();
            if (!self) return;
            if (self->isRolling()) {
                // This stream carries a whole deal list that replaces the rows, unlike
                // orderNowData, whose deals are merged into them. So the list is kept over a drag,
                // and a later one simply takes its place.
                self->deferredDeals_ = deals;
                return;
            }
            self->tableViewRowDatas = deals;
        })
        .disposed(bag_);
    s.orderNowData
        .subscribe([weak](const std::vector<EXCOTickDataItem>& deals) {
            auto self = weak.lock();
            if (self && !self->isRolling()) self->handleOrderData(deals);
        })
        .disposed(bag_);
    s.publicMarketData
        .subscribe([weak](const std::pair<SLPublicMarketInfo, std::int64_t>& figures) {
            auto self = weak.lock();
            // The figures come with the id they were asked for. An answer that arrives after the
            // user has switched contracts carries the old id and is ignored, so it cannot appear
            // under the new name.
            if (!self || self->isRolling() || !self->itemModel_ || self->itemModel_->instrument_id != figures.second)
                return;
            self->capitalRate(figures.first);
        })
        .disposed(bag_);
    s.depthChartData
        .subscribe([weak](const std::pair<std::vector<COKDepthChartItem>, std::string>& chart) {
            auto self = weak.lock();
            // An empty chart is passed over, so the last drawn depth stays on screen instead of
            // going blank.
            if (self && !chart.first.empty() && !self->isRolling())
                self->handleDepthChartView(chart.first, chart.second);
        })
        .disposed(bag_);
}

void EXSwapKLineDetailVC::getHistoriesKline() {
    // The service has to know the item before its feed is renewed, or the renewed feed would still
    // ask for the contract shown before.
    wsService->setCurrentItemModel(itemModel_);
    // From the first page, the contract's records before the old ones end.
    wsService->renewFeed();
    // The depth chart polls with the streams: a reload after leaving never froze it.
    wsService->startFetchDepthChartDataTimer();
    if (itemModel_) {
        const auto contract = itemModel_->ex_contractInfo();
        // Without a stored contract the figures are still asked for by id, with an empty symbol.
        wsService->startQueryPublicMarketInfoTimer(itemModel_->instrument_id, contract ? contract->symbol : "");
    }
}

void EXSwapKLineDetailVC::viewWillAppear(bool animated) {
    EXSNavCustomVC::viewWillAppear(animated);
    // An empty name means that no item with a known contract has been set yet, so there is nothing
    // to load.
    if (!entity.name.empty()) getHistoriesKline();
    updateRightItems();
}

void EXSwapKLineDetailVC::viewDidAppear(bool animated) {
    EXSNavCustomVC::viewDidAppear(animated);
    // Order marks are asked for again at each appearance, so orders made on another screen in the
    // meantime can show up.
    if (exsOrderMarksShown()) dealSellAndBuy(true);
}

void EXSwapKLineDetailVC::viewWillDisappear(bool animated) {
    EXSNavCustomVC::viewWillDisappear(animated);
    wsService->stop();
}

void EXSwapKLineDetailVC::handleScale(const std::string& key) {
    // Choosing the scale already shown does nothing, so the bars are not loaded again. Callers
    // that must update the menu bar in this case too, like the landscape callback, select the
    // entry themselves.
    if (key == lastScaleKey) return;
    // Both flags describe the bars of the old scale. They are cleared before the new key goes to
    // candleScale, so a page that arrives in answer to it finds them fresh.
    newKlineDataCalculated = false;
    hasLoadedAllKline = false;
    platform::UserDefaults::standard().setString(EXSMarketKlineService::kScaleKey, key);
    lastScaleKey = key;
    tableHeader->menuBar->selectDefaultScaleType(key);
    wsService->candleScale.accept(key);
    klineView->showLoading();
    // Just the key "Line" turns the line mode on; each other key turns it off again, so leaving
    // the line chart needs no step of its own.
    klineView->chartSerieSwitchToLineMode(key == "Line");
    klineView->updateMasterAlgorithm(storedMasterAlgorithm(), true);
}

void EXSwapKLineDetailVC::redrawChart(COChartViewScrollPosition position) {
    auto& chart = *klineView->chartsView;
    chart.scrollToPosition = position;
    chart.range = 40;
    chart.reloadData(position, true);
}

void EXSwapKLineDetailVC::handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage) {
    // The bar list is about to be replaced, so marks still being worked out for the old one must
    // not land on it. Raising the number makes reloadKLineV drop them when they arrive.
    ++listGeneration_;
    // Into the view's own list, whose storage is kept from the last page.
    auto& bars = klineView->kLineDatas;
    // The page replaces the list as a whole, so a page of older bars has to hold the bars already
    // shown as well. lastPrependedCount then tells the chart how many were added in front.
    bars = klineData;
    if (exsOrderMarksShown())
        exsMarkHistoryPage(vm->orderHistory(), lastScaleKey, bars, lastklineData, newKlineDataCalculated);
    klineView->showHistoryPage(prepage, wsService->lastPrependedCount);
}

// The bar is taken by value because the marks are written into it before it goes to the chart; the
// service's own bar stays without them.
void EXSwapKLineDetailVC::handleNow(EXSKLineChartItem klineData) {
    if (exsOrderMarksShown())
        exsMarkLiveBar(vm->orderHistory(), lastScaleKey, klineData, lastklineData, newKlineDataCalculated);
    klineView->appendData(klineData);
}

void EXSwapKLineDetailVC::dealSellAndBuy(bool show) {
    if (!show) {
        reloadKLineV(false);
        return;
    }
    // A false result means there is no load to wait for, and the marks are drawn at once from the
    // history at hand. Otherwise the drawing is left to vm->onOrderHistory, set in viewDidLoad,
    // which calls reloadKLineV(true) when the orders are there.
    if (!vm->loadOrderHistory()) reloadKLineV(true);
}

void EXSwapKLineDetailVC::reloadKLineV(bool show) {
    // Without bars or orders there is nothing to mark or to clear. On first opening either may
    // arrive first: orders that come too early are marked later by handleHistory, and bars that
    // come first are marked through onOrderHistory.
    if (klineView->kLineDatas.empty() || vm->orderHistory().empty()) return;
    if (!show) {
        exsClearOrderMarks(klineView->kLineDatas);
        redrawChart(COChartViewScrollPosition::end);
        return;
    }
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    // The number is captured by value when the work starts. If it starts at 4 and a new page
    // raises listGeneration_ to 5, the result no longer matches and is dropped.
    exsMarkOrderBarsInBackground(klineView->kLineDatas, vm->orderHistory(), lastScaleKey,
                                 [weak, generation = listGeneration_](std::vector<EXSKLineChartItem> marked) {
                                     auto self = weak.lock();
                                     // Marks of a list the chart no longer shows are dropped.
                                     if (!self || generation != self->listGeneration_) return;
                                     // Live bars can join the list while the marks are being made,
                                     // and they do not raise the number. Matching by id keeps
                                     // those bars, where putting the marked copy in place of the
                                     // list would lose them.
                                     exsApplyMarksById(marked, self->klineView->kLineDatas);
                                     self->redrawChart(COChartViewScrollPosition::end);
                                 });
}

void EXSwapKLineDetailVC::openLandscape() {
    UIDeviceManger::shared().setBlockRotation(platform::UIInterfaceOrientationMaskLandscapeRight);
    auto landscape = EXSwapMarketDetailHolzontalVc::create();
    landscape->accountType = kDetailType;
    landscape->menuModel = menuModel;
    landscape->coinMapEntity = entity;
    landscape->itemModel = itemModel_;
    landscape->orderHistory = vm->orderHistory();
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    // A new bag ends the subscription to the landscape screen opened before, so a menu choice is
    // not handled twice.
    landscapeBag_ = rx::DisposeBag{};
    landscape->menuPublish
        .subscribe([weak](const EXCOMenuSelectionModel& model) {
            auto self = weak.lock();
            if (!self) return;
            self->menuModel = model;
            self->tableHeader->setMenuModel(model);
            const auto scale = storedKlineScale();
            // The menu entry is selected here as well because handleScale returns early when the
            // scale is unchanged, and setMenuModel has just given the header a new model.
            self->tableHeader->menuBar->selectDefaultScaleType(scale);
            self->handleScale(scale);
        })
        .disposed(landscapeBag_);
    if (auto nav = navigationController()) nav->pushViewController(landscape, true);
}

void EXSwapKLineDetailVC::handlePrice(EXSTickItem item) {
    if (itemModel_) {
        // The new price goes into the item first, since exsRowRatePrice works out the fiat value
        // from the item and not from the tick. In the other order the fiat value would lag one
        // tick behind the price beside it.
        itemModel_->last_px = item.close;
        const auto contract = itemModel_->ex_contractInfo();
        item.rmb = exsRowRatePrice(*itemModel_, contract ? &*contract : nullptr);
        // The ticker counts its volume in contracts: shown in the base coin,
        // as the contract lists show the same volume.
        if (!item.vol.empty() && item.vol != "--")
            item.vol = EXSwapItemFormats::qty24BaseCoinUnit(item.vol, contract ? &*contract : nullptr);
    }
    tableHeader->updateTicker(item);
}

void EXSwapKLineDetailVC::handleMenuAction(EXSKLineFilterMenuAction action, platform::UIButton&,
                                           const std::string& key) {
    if (action == EXSKLineFilterMenuAction::changeScale) handleScale(key);
    if (action == EXSKLineFilterMenuAction::zoom) openLandscape();
}

void EXSwapKLineDetailVC::capitalRate(const SLPublicMarketInfo& info) {
    // The contract screen borrows the bar made for ETF figures, so the names of its labels do not
    // match what they show: the funding labels hold the tag price, and the net value labels hold
    // the current funding rate.
    auto& bar = *tableHeader->etfBar;
    bar.iconImg->setImage(svg_themeImageNamed("contract_pricetag"));
    bar.fundingTitle->setText(EXLanguageTools::getString("cp_overview_text20"));
    const std::int64_t id = itemModel_ ? itemModel_->instrument_id : 0;
    bar.fundingRate->setText(toPricePrecision(info.tagPrice, id));
    bar.netValueTitle->setText(EXLanguageTools::getString("cp_overview_text26"));
    bar.netValueTitle->setFont(Keelbase::ThemeFont::MinimumRegular());
    bar.netValue->setText(info.currentFundRate.empty() ? "--" : toPercentString(info.currentFundRate, 5, false));
    bar.netValue->setFont(Keelbase::ThemeFont::MinimumRegular());
}

void EXSwapKLineDetailVC::handleDepth(const std::vector<COKDepthChartItem>& points, float max) {
    // The book takes in the depth on each tab, and just the redraw depends on the tab being open.
    // When the user comes back to the depth tab, the reload finds current rows.
    book.handleDepth(points, max, entity.priceDecimal(), entity.volDecimal());
    if (infoType == EXSTransactionDetailsType::depth) refreshVisibleRows();
}

void EXSwapKLineDetailVC::handleOrderData(const std::vector<EXCOTickDataItem>& items) {
    tableViewRowDatas = exsMergeDeals(items, tableViewRowDatas);
    if (infoType == EXSTransactionDetailsType::deal) refreshVisibleRows();
}

void EXSwapKLineDetailVC::handleDepthChartView(const std::vector<COKDepthChartItem>& points, const std::string& price) {
    // Points and price are stored besides being drawn, because the chart in the table's first row
    // is filled from them in cellForRowAtIndexPath. The lines below update the second chart, the
    // one in the table header.
    depthChartItems = points;
    depthChartPrice = price;
    entity.etfOpen = "1";
    if (auto depth = std::dynamic_pointer_cast<EXNEWKlineDepthView>(tableHeader->klineDepthView))
        depth->updatedepthData(points, book.max, price.empty() ? "--" : price, entity, true);
}

// Fills the cells on screen in place rather than reloading the table, which suits figures that
// change several times a second. Rows outside the screen are left alone; they get their data in
// cellForRowAtIndexPath when they scroll in.
void EXSwapKLineDetailVC::refreshVisibleRows() {
    for (const auto& path : detailTable->indexPathsForVisibleRows()) {
        // Row 0 holds the titles or the depth chart, so data starts at row 1: table row 3 shows
        // entry 2.
        if (path.row == 0) continue;
        auto cell = detailTable->cellForRowAtIndexPath(path);
        if (!cell) continue;
        const auto index = static_cast<std::size_t>(path.row - 1);
        const auto contract = itemModel_ ? itemModel_->ex_contractInfo() : std::nullopt;
        if (auto depth = std::dynamic_pointer_cast<EXSTransactionDepthTC>(cell); depth && index < book.rows.size()) {
            auto row = book.rows[index];
            row.buysNum = contract ? volumeDisplay(*contract, row.buysNum) : "0";
            row.asksNum = contract ? volumeDisplay(*contract, row.asksNum) : "0";
            depth->setCell(row, static_cast<int>(index), book.asksAlllength, book.buysAlllength, true);
        } else if (auto deal = std::dynamic_pointer_cast<EXSTransactionDetailsTC>(cell)) {
            if (index < tableViewRowDatas.size()) {
                // The volume is converted on a copy. The stored deal keeps its raw count;
                // converting it in place would convert it again at each refresh.
                auto shown = tableViewRowDatas[index];
                shown.vol = contract ? volumeDisplay(*contract, shown.vol) : "0";
                deal->setCellWithEntity(&shown, entity.volDecimal(), entity.priceDecimal(), true);
            } else {
                deal->setCellWithEntity(nullptr, 0, 0, true);
            }
        }
    }
}

int EXSwapKLineDetailVC::numberOfRowsInSection(platform::UITableView&, int) {
    // The number of rows is fixed by the book's size and does not follow the data, so the table
    // keeps its height while deals come in. With 2 deals stored, rows 1 and 2 are filled and the
    // rest are set empty.
    return infoType == EXSTransactionDetailsType::introduce ? 0 : static_cast<int>(EXSContractDepthBook::kRows) + 1;
}

std::optional<platform::CGFloat> EXSwapKLineDetailVC::heightForRowAtIndexPath(platform::UITableView&,
                                                                              const platform::NSIndexPath& indexPath) {
    return indexPath.row == 0 ? kTitleRowHeight : kBookRowHeight;
}

std::optional<platform::CGFloat> EXSwapKLineDetailVC::heightForHeaderInSection(platform::UITableView&, int) {
    return EXSContractMarketDetailSectionHeader::kHeight;
}

std::shared_ptr<platform::UIView> EXSwapKLineDetailVC::viewForHeaderInSection(platform::UITableView&, int) {
    return sectionHeader;
}

platform::UITableViewCellPtr EXSwapKLineDetailVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    const auto contract = itemModel_ ? itemModel_->ex_contractInfo() : std::nullopt;
    const std::string unit = contract ? volumeUnit(*contract) : "";
    const std::string quote = contract ? contract->quote_coin : "";
    // The first row depends on the tab: titles alone for the deals, and the titles together with
    // the depth chart for the order book.
    if (indexPath.row == 0 && infoType == EXSTransactionDetailsType::deal) {
        auto cell = std::static_pointer_cast<EXSTransactionTitlesTC>(
            table.dequeueReusableCell(EXSTransactionTitlesTC::kReuseId, indexPath));
        cell->bindNames(EXLanguageTools::getString("cp_contract_data_text6"), bracketed("cp_overview_text6", quote),
                        bracketed("cp_overview_text8", unit, "(", ")"));
        return cell;
    }
    if (indexPath.row == 0) {
        auto cell = std::static_pointer_cast<EXNEWMarketDetailDepthCell>(
            table.dequeueReusableCell(EXNEWMarketDetailDepthCell::kReuseId, indexPath));
        cell->leftTitle->setText(bracketed("cp_overview_text8", unit));
        cell->middleTitle->setText(bracketed("cp_overview_text6", quote));
        cell->rightTitle->setText(bracketed("cp_overview_text8", unit));
        cell->klineDepthView->updatedepthData(depthChartItems, book.max,
                                              depthChartPrice.empty() ? "--" : depthChartPrice, entity, true);
        return cell;
    }
    // Row 0 has returned by now, so the subtraction cannot fall below zero and wrap to a huge
    // unsigned index.
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    if (infoType == EXSTransactionDetailsType::deal) {
        auto cell = std::static_pointer_cast<EXSTransactionDetailsTC>(
            table.dequeueReusableCell(EXSTransactionDetailsTC::kReuseId, indexPath));
        if (index < tableViewRowDatas.size()) {
            auto shown = tableViewRowDatas[index];
            shown.vol = contract ? volumeDisplay(*contract, shown.vol) : "0";
            cell->setCellWithEntity(&shown, entity.volDecimal(), entity.priceDecimal(), true);
        } else {
            cell->setCellWithEntity(nullptr, 0, 0, true);
        }
        return cell;
    }
    auto cell = std::static_pointer_cast<EXSTransactionDepthTC>(
        table.dequeueReusableCell(EXSTransactionDepthTC::kReuseId, indexPath));
    if (index < book.rows.size()) {
        auto row = book.rows[index];
        // The text "--" stands for a side without an order at this depth and is shown as it is;
        // just real counts go through volumeDisplay.
        if (row.buysNum != "--") row.buysNum = contract ? volumeDisplay(*contract, row.buysNum) : "0";
        if (row.asksNum != "--") row.asksNum = contract ? volumeDisplay(*contract, row.asksNum) : "0";
        cell->setCell(row, static_cast<int>(index), book.asksAlllength, book.buysAlllength, true);
    }
    return cell;
}

void EXSwapKLineDetailVC::scrollViewDidEndDragging(platform::UIScrollView&, bool willDecelerate) {
    // When the table goes on gliding after the finger lifts, the stored data waits for
    // scrollViewDidEndDecelerating, so it is not applied in the middle of the movement.
    if (!willDecelerate) applyDeferred();
}

void EXSwapKLineDetailVC::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    applyDeferred();
}

void EXSwapKLineDetailVC::applyDeferred() {
    // A new drag may already have begun, in which case everything stays stored until that one
    // ends.
    if (isRolling()) return;
    if (auto page = std::move(deferredHistory_)) {
        // Moving from an optional leaves it engaged with an emptied value. Without the reset the
        // next drag would end by applying an empty page and wiping the chart.
        deferredHistory_.reset();
        handleHistory(page->first, page->second);
    }
    if (deferredFinish_) {
        deferredFinish_ = false;
        hasLoadedAllKline = true;
    }
    if (auto deals = std::move(deferredDeals_)) {
        deferredDeals_.reset();
        tableViewRowDatas = std::move(*deals);
        if (infoType == EXSTransactionDetailsType::deal) refreshVisibleRows();
    }
}

void EXSwapKLineDetailVC::handleRightAction(int index) {
    if (index == 0) {
        auto card = EXSKlineShareView::create();
        card->isSwap = true;
        card->swapConfig();
        card->textLabel->setText(EXLanguageTools::getString("cp_stoporder_text4"));
        card->vc = shared_from_this();
        // The picture is taken before the card is shown, so the card is not part of it. If no
        // picture can be made, the card does not appear at all.
        auto shot = Keelbase::screenShotwithFrame(*view(), {0, 0, Keelbase::Device_W(), Keelbase::Device_H()});
        if (!shot) return;
        card->setImg(shot);
        card->show();
        return;
    }
    if (!itemModel_) return;
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    contractVM->handleCoFavorite(
        isFavorite() ? EXContractFavoritesActionType::singleDelete : EXContractFavoritesActionType::singleAdd,
        {std::to_string(itemModel_->instrument_id)}, [weak](bool ok) {
            // The star changes after the request has succeeded, not on the tap; a failed one
            // leaves it as it was.
            auto self = weak.lock();
            if (self && ok) self->updateRightItems();
        });
}

void EXSwapKLineDetailVC::goToContract() {
    if (itemModel_)
        EXStoreData::setStoreObjectAndKey(platform::Value(std::to_string(itemModel_->instrument_id)), kContractIdKey);
    // The contract id is stored before leaving, so the trading screen finds it when its tab is
    // selected. The navigation controller is read before the pop because this screen no longer
    // belongs to it afterwards.
    if (auto nav = navigationController()) nav->popToRootViewControllerAnimated(true);
    // The root's tab bar: this screen sits above it on the root's stack.
    auto top = Keelbase::AppService::topViewController();
    // The top controller may be the tab bar controller itself or a screen inside one, so both are
    // tried.
    auto tabs = std::dynamic_pointer_cast<platform::UITabBarController>(top);
    if (!tabs && top) tabs = top->tabBarController();
    if (tabs) tabs->setSelectedIndex(kContractTab);
}

void EXSwapKLineDetailVC::customBtnClick() {
    std::weak_ptr<EXSwapKLineDetailVC> weak = std::static_pointer_cast<EXSwapKLineDetailVC>(shared_from_this());
    drawerBag_ = rx::DisposeBag{};
    drawer_ = openContractDrawer(
        std::static_pointer_cast<platform::UIViewController>(shared_from_this()), drawerBag_,
        [weak](const EXSwapItemModel& item) {
            auto self = weak.lock();
            if (!self) return;
            self->shouldUpdateBS = true;
            if (self->itemModel_ && self->itemModel_->instrument_id == item.instrument_id) return;
            // The feeds of the old contract end before the item changes, so its late data does not
            // meet the new names and decimals. setItemModel has to come before the reload, which
            // copies entity into the views.
            self->wsService->stop();
            self->setItemModel(item);
            EXStoreData::setStoreObjectAndKey(platform::Value(std::to_string(item.instrument_id)), kContractIdKey);
            self->reloadDetailWithCoinPairName();
        },
        Keelbase::UIColorEx::kLine);
}

void EXSwapKLineDetailVC::reloadDetailWithCoinPairName() {
    hasLoadedAllKline = false;
    // Marks still being made for the former contract's bars are dropped from now on, even before
    // the new contract's first page comes in.
    ++listGeneration_;
    newKlineDataCalculated = false;
    tableHeader->setFrame({0, 0, Keelbase::Device_W(), kHeaderHeight});
    tableHeader->coinEntity = entity;
    tickerHeader->setCoinEntity(entity);
    klineView->setPriceDecimal(entity.price);
    klineView->setVolumeDecimal(entity.volume);
    // The old bars go before the feeds start again, so the first page of the new contract cannot
    // be wiped by the clearing.
    klineView->kLineDatas.clear();
    getHistoriesKline();
    if (customNaviItem) customNaviItem->titleLabel()->setText(entity.name);
    book.reloadRows();
    depthChartItems.clear();
    book.max = 0;
    tableViewRowDatas.clear();
    // infoType chooses the rows and the section header shows the chosen tab, so the two are set
    // together, ahead of the reload that reads infoType.
    infoType = EXSTransactionDetailsType::depth;
    sectionHeader->setType(EXSTransactionDetailsType::depth);
    detailTable->reloadData();
    updateRightItems();
    if (exsOrderMarksShown()) dealSellAndBuy(true);
}

}  // namespace Swap
