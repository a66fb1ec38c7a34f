/*
 * Runs a set of pages under a segment bar, with one page attached at a time and stream tickers
 * passed to the list of the selected segment. chooseSegments fixes the segments once, and from
 * then on rowDatas, segmentTitles and vcData share one index. A selection travels from the bar
 * through didSelectedItemAt to showPage, which takes the page from listContainerView, where it is
 * made on first use. currentIdx is the selected segment and shownIndex_ the one whose page was put
 * up last; before the view is loaded only currentIdx moves. The subscriptions hold the hub weakly,
 * since the services they listen to are shared and may outlive it.
 */
#include "tradehall/markets/list/EXMarketHubController.hpp"

#include <algorithm>
#include <any>
#include <map>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/screens/EXTabScreen.hpp"
#include "tradehall/markets/list/EXEditFavoriteContainer.hpp"
#include "tradehall/markets/list/EXFavoritesContainerVC.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
#include "tradehall/markets/list/EXMarketListVc.hpp"
#include "tradehall/markets/list/EXMarketSpotPages.hpp"
#include "tradehall/markets/list/EXPopGuidManger.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

namespace Tradehall {

namespace {

// The cache key that marks the guide as seen. Its presence alone counts, not the value stored
// under it.
constexpr const char* kGuideKey = "appGuideMarketShow";
constexpr platform::CGFloat kSearchSide = 24;
constexpr platform::CGFloat kEditSide = 20;
constexpr platform::CGFloat kButtonRight = 20;
constexpr platform::CGFloat kButtonGap = 12;

// What "bibiViewDidAppear" carries: the first row of the zone list.
using GuideAnchors = std::map<std::string, std::shared_ptr<platform::UIView>>;

}  // namespace

std::shared_ptr<EXMarketHubController> EXMarketHubController::create(std::string title) {
    auto hub = std::make_shared<EXMarketHubController>();
    hub->setTitle(std::move(title));
    return hub;
}

EXMarketHubController::~EXMarketHubController() = default;

const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXMarketHubController::segmentedView() {
    if (!segmentedView_) segmentedView_ = segmentedtitle::SegmentedTitleView::create();
    return segmentedView_;
}

const std::shared_ptr<platform::UIButton>& EXMarketHubController::editBtn() {
    if (!editBtn_) {
        editBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        editBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        editBtn_->setImage(
            // One drawing for both themes: in the theme's text colour, or it is lost on the night's face.
            Keelbase::UIImageTheme::themeImageNamed("quotes_optional")
                ->withTintColor(Keelbase::ThemeLabel::colorLite()),
            platform::UIControlStateNormal);
        // The hub owns the button and the button owns this handler, so a strong capture would keep
        // both alive for ever. shared_from_this also needs a hub already held by a shared_ptr, so
        // this getter cannot be called from the constructor.
        std::weak_ptr<EXMarketHubController> weak = std::static_pointer_cast<EXMarketHubController>(shared_from_this());
        editBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->editClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return editBtn_;
}

const std::shared_ptr<platform::UIButton>& EXMarketHubController::searchBtn() {
    if (!searchBtn_) {
        searchBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        searchBtn_->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed("public_search"),
                                       platform::UIControlStateNormal);
        std::weak_ptr<EXMarketHubController> weak = std::static_pointer_cast<EXMarketHubController>(shared_from_this());
        searchBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->searchBtnClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return searchBtn_;
}

// Decides the segments on the first call and keeps them, so a later change of contractOpen does
// not shift the indexes under pages already made. Entry points that can run before viewDidLoad,
// such as selectSegment and handleTradeCmd, call it themselves.
void EXMarketHubController::chooseSegments() {
    if (segmentsChosen_) return;
    segmentsChosen_ = true;
    contractsOn_ = EXAppConfigManager::shared()->cfgModel().contractOpen == "1";
    if (contractsOn_) {
        rowDatas = {EXMarketSegmentType::customZone, EXMarketSegmentType::coExchange, EXMarketSegmentType::exchange};
        segmentTitles = {Keelbase::localized("market_text_customZone"), Keelbase::localized("mainTab_text_contract"),
                         Keelbase::localized("mainTab_text_transaction")};
    } else {
        rowDatas = {EXMarketSegmentType::customZone, EXMarketSegmentType::exchange};
        segmentTitles = {Keelbase::localized("market_text_customZone"),
                         Keelbase::localized("mainTab_text_transaction")};
    }
    // One empty slot for each segment, so any index valid for rowDatas is valid here too. The
    // container getters rely on that and do not check the size again.
    vcData.assign(rowDatas.size(), nullptr);
}

// Gives -1 for a segment that is not offered. The spot segment is at 2 with contracts on and at 1
// with them off, so look positions up here instead of writing them down.
int EXMarketHubController::segmentIndexOf(EXMarketSegmentType type) const {
    const auto found = std::find(rowDatas.begin(), rowDatas.end(), type);
    return found == rowDatas.end() ? -1 : static_cast<int>(found - rowDatas.begin());
}

std::shared_ptr<platform::UIViewController> EXMarketHubController::listContainerView(int index) {
    chooseSegments();
    if (index < 0 || static_cast<std::size_t>(index) >= vcData.size()) return nullptr;
    // A reference, so the page made below is stored in vcData and later calls return the same one
    // with its state. An index out of range has already left with null.
    auto& slot = vcData[static_cast<std::size_t>(index)];
    if (slot) return slot;
    switch (rowDatas[static_cast<std::size_t>(index)]) {
        case EXMarketSegmentType::customZone:
            slot = EXFavoritesContainerVC::create();
            break;
        case EXMarketSegmentType::exchange:
            slot = EXMarketListContainer::create();
            break;
        case EXMarketSegmentType::coExchange:
            slot = Swap::EXCoMarketListContainer::create();
            break;
    }
    return slot;
}

// Null until listContainerView has made the page, and before the segments are chosen, when
// rowDatas is empty. It does not make the page itself, so callers must check the result.
std::shared_ptr<EXFavoritesContainerVC> EXMarketHubController::favoritesContainer() const {
    const int index = segmentIndexOf(EXMarketSegmentType::customZone);
    if (index < 0) return nullptr;
    return std::dynamic_pointer_cast<EXFavoritesContainerVC>(vcData[static_cast<std::size_t>(index)]);
}

std::shared_ptr<EXMarketListContainer> EXMarketHubController::spotContainer() const {
    const int index = segmentIndexOf(EXMarketSegmentType::exchange);
    if (index < 0) return nullptr;
    return std::dynamic_pointer_cast<EXMarketListContainer>(vcData[static_cast<std::size_t>(index)]);
}

// Order matters here: the segments come before the bar that shows their titles, and the page
// container and failure view come before showPage, which gives up without a container.
void EXMarketHubController::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeNav::bg());
    std::weak_ptr<EXMarketHubController> weak = std::static_pointer_cast<EXMarketHubController>(shared_from_this());
    networkReturn_ = eventbus::EventBus::shared().subscribe(
        AppEvent::onNetworkConnected, eventbus::Delivery::Main, [weak](const std::any&) {
            platform::log(platform::LogLevel::Info, "EXReachabilityKey.onNetworkConnected");
            if (auto self = weak.lock()) self->checkCatalogue();
        });
    guideObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::bibiViewDidAppear, nullptr, [weak](const platform::Notification& note) {
            auto self = weak.lock();
            // The cast is unchecked, so whoever posts this notification must carry exactly the
            // GuideAnchors map type. A map without "cell" still starts the guide, with a null
            // anchor.
            auto anchors = std::static_pointer_cast<GuideAnchors>(note.object);
            if (!self || !anchors) return;
            const auto cell = anchors->find("cell");
            self->showMarketGuide(cell == anchors->end() ? nullptr : cell->second);
        });
    auto review = EXMarketReqVm::shared();
    review->requestReviewFor(EXMarketListContainer::listedSymbols());

    chooseSegments();
    // Without favourites the second segment comes first.
    if (XUserDefault::getCollectionCoinMap().empty() && rowDatas.size() > 1) {
        // With contracts on, index 1 is the contract page and toContract becomes true; with them
        // off, index 1 is the spot page and it stays false.
        currentIdx = 1;
        toContract = contractsOn_ && rowDatas[1] == EXMarketSegmentType::coExchange;
    }
    segmentedDataSource_ = std::make_shared<Keelbase::EKIndicatorSegmentDatasource>();
    segmentedDataSource_->titles = segmentTitles;
    const auto& bar = segmentedView();
    bar->setDataSource(segmentedDataSource_);
    bar->setIndicators({Keelbase::EKIndicatorSegmentIndicator::create()});
    bar->delegate = std::dynamic_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(shared_from_this());
    bar->setBackgroundColor(platform::UIColor::clearColor());

    const auto width = EXAppUIDefines::screenWidth();
    const auto height = EXAppUIDefines::screenHeight();
    const auto statusBar = platform::UIScreen::mainScreen().safeAreaInsets().top;
    const auto bottom = EXAppUIDefines::bottomSafeAreaInset();
    view()->addSubview(bar);
    view()->addSubview(searchBtn());
    const platform::CGFloat centreY = statusBar + kBarHeight / 2;
    // The places are worked out from the right edge. At a width of 390 search starts at 390 - 20 -
    // 24 = 346, the edit button at 346 - 12 - 20 = 314, and the bar is 314 - 12 = 302 wide. With
    // contracts on there is no edit button and the bar keeps the full width.
    const platform::CGFloat searchX = width - kButtonRight - kSearchSide;
    searchBtn()->setFrame({searchX, centreY - kSearchSide / 2, kSearchSide, kSearchSide});
    platform::CGFloat barWidth = width;
    if (!contractsOn_) {
        // The edit button sits left of search, each fully tappable, and the bar ends before both.
        const platform::CGFloat editX = searchX - kButtonGap - kEditSide;
        editBtn()->setFrame({editX, centreY - kEditSide / 2, kEditSide, kEditSide});
        view()->addSubview(editBtn());
        barWidth = editX - kButtonGap;
    }
    bar->setFrame({0, statusBar, barWidth, kBarHeight});
    startY = statusBar + kBarHeight;
    pageContainer_ = platform::UIView::create();
    // The page area lies between the bar and the tab bar. With a height of 844, a top inset of 47
    // and a bottom inset of 34 it starts at 91 and is 844 - 83 - 91 = 670 high. The maximum with
    // zero keeps a very low screen from giving a negative height.
    pageContainer_->setFrame(
        {0, *startY, width, std::max<platform::CGFloat>(0, height - (kTabBarHeight + bottom) - *startY)});
    pageContainer_->layer()->setCornerRadius(20);
    pageContainer_->setClipsToBounds(true);
    view()->addSubview(pageContainer_);

    // The starting segment is set before the reload, so the bar is built with it selected;
    // showPage at the end puts up the matching page.
    bar->defaultSelectedIndex = currentIdx;
    bar->reloadData();

    EXMarketService::shared()
        ->onwsEventCallback
        .subscribe([weak](const EXMarketWsMessage& message) {
            if (message.event != EXMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->routeTicker(message);
        })
        .disposed(disposeBag_);
    loadFailed_ = Keelbase::EXLoadFailedView::create([] { EXMarketCatalogueVm().reload(); });
    auto store = EXAppMarketManager::shared();
    // Both subjects lead to the same check and the bool they carry is ignored, because
    // placeLoadFailure reads the current state from the store. A publish after a failure therefore
    // takes the same path as the failure itself.
    for (auto* subject : {&store->marketFailed, &store->onMarketPublish})
        subject
            ->subscribe([weak](bool) {
                if (auto self = weak.lock()) self->placeLoadFailure();
            })
            .disposed(disposeBag_);
    showPage(currentIdx);
}

// The failure view needs three things at once: a segment that lists catalogue pairs, a failed load
// and an empty market list. If a reload fails while pairs are still held, the old list stays in
// view. It must run again whenever one of the three may have changed.
void EXMarketHubController::placeLoadFailure() {
    if (!loadFailed_ || !pageContainer_) return;
    auto store = EXAppMarketManager::shared();
    // The contract lists come from the contract framework, not from the catalogue.
    const bool listsPairs = currentIdx >= 0 && static_cast<std::size_t>(currentIdx) < rowDatas.size() &&
                            rowDatas[static_cast<std::size_t>(currentIdx)] != EXMarketSegmentType::coExchange;
    const bool shown = listsPairs && store->marketFailed.value() && store->marketVm->marketList.empty();
    // The failure view goes into the hub's own view, not into the page container, hence the
    // container's frame and not its bounds.
    loadFailed_->place(*view(), pageContainer_->frame(), shown);
}

void EXMarketHubController::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    checkCatalogue();
}

// Swaps the attached page for the one at index. The page taken off stays in vcData, so coming back
// to it neither rebuilds it nor loses its state.
void EXMarketHubController::showPage(int index) {
    auto page = listContainerView(index);
    if (!page || !pageContainer_) return;
    // Pages act on their appearance calls: the spot container, for one, starts its lists in
    // viewWillAppear. So the calls are sent by hand only while the hub is visible, or a page would
    // start work off screen.
    const bool visible = isVisible();
    if (shownIndex_ >= 0 && shownIndex_ != index) {
        if (auto previous = vcData[static_cast<std::size_t>(shownIndex_)]) {
            // The transition is opened before the view leaves and closed after it, so the page
            // gets its disappearance calls in the right order. Leaving the parent also lets the
            // parent check below tell that the page must be attached again next time.
            if (visible) previous->beginAppearanceTransition(false, false);
            previous->view()->removeFromSuperview();
            previous->removeFromParentViewController();
            if (visible) previous->endAppearanceTransition();
        }
    }
    shownIndex_ = index;
    placeLoadFailure();
    // Selecting the shown segment again ends here; without this the page would be added as a child
    // twice.
    if (page->parentViewController().get() == this) return;
    addChildViewController(page);
    page->view()->setFrame(pageContainer_->bounds());
    if (visible) page->beginAppearanceTransition(true, false);
    pageContainer_->addSubview(page->view());
    if (visible) page->endAppearanceTransition();
    page->didMoveToParentViewController(this);
    // Attaching the page loads its view, and the spot page's viewDidLoad may ask for the
    // catalogue, so the failure state is read once more.
    placeLoadFailure();
}

void EXMarketHubController::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rowDatas.size()) return;
    currentIdx = index;
    // toContract decides what the search button opens. With contracts on, the indexes 0, 1 and 2
    // give false, true and false.
    if (contractsOn_) toContract = rowDatas[static_cast<std::size_t>(index)] == EXMarketSegmentType::coExchange;
    showPage(index);
}

// Before the view is loaded this only records the choice, and viewDidLoad starts from currentIdx.
// Afterwards it goes through the bar, so that the highlighted title and the page stay together.
void EXMarketHubController::selectSegment(int index) {
    chooseSegments();
    if (index < 0 || static_cast<std::size_t>(index) >= rowDatas.size()) return;
    if (isViewLoaded() && segmentedView()->selectedIndex() != index) {
        segmentedView()->selectItemAt(index);
        // The bar has already reported the selection through didSelectedItemAt, so showing the
        // page again is not needed. Otherwise the code goes on and makes that call itself.
        if (currentIdx == index) return;
    }
    auto& bar = *segmentedView();
    if (!isViewLoaded()) {
        currentIdx = index;
        if (contractsOn_) toContract = rowDatas[static_cast<std::size_t>(index)] == EXMarketSegmentType::coExchange;
        return;
    }
    didSelectedItemAt(bar, index);
}

// Hands a ticker to the selected segment's list alone; lists of other segments do not get it.
// Messages without a symbol or a tick are dropped, as are those that come before the page or its
// list exists.
void EXMarketHubController::routeTicker(const EXMarketWsMessage& message) {
    if (message.symbol.empty() || !message.model.hasTick) return;
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) >= rowDatas.size()) return;
    switch (rowDatas[static_cast<std::size_t>(currentIdx)]) {
        case EXMarketSegmentType::exchange:
            if (auto container = spotContainer()) {
                if (auto list = container->shownList()) list->receiveTicker(message.symbol, message.model.tick);
            }
            break;
        case EXMarketSegmentType::customZone:
            if (auto container = favoritesContainer()) {
                // Ticks are collected by symbol here, so a newer one replaces an older one still
                // held: two ticks for the same pair leave only the second.
                if (auto list = container->shownList()) list->tickerReceiver[message.symbol] = message.model.tick;
            }
            break;
        case EXMarketSegmentType::coExchange:
            break;
    }
}

void EXMarketHubController::checkCatalogue() {
    if (EXMarketCatalogueVm().loadIfMissing()) return;
    // One subscription for the hub's life: a check repeated while the
    // catalogue is empty must not rebuild the zone bars once more each time.
    if (configSubscriptions > 0) return;
    // Counted before subscribing, so a check that runs again during the subscribe call finds the
    // count at 1 and does not subscribe twice.
    ++configSubscriptions;
    std::weak_ptr<EXMarketHubController> weak = std::static_pointer_cast<EXMarketHubController>(shared_from_this());
    EXAppConfigManager::shared()
        ->onPbV5Publish
        .subscribe([weak](const bool& published) {
            if (!published) return;
            platform::log(platform::LogLevel::Info, "onPbV5Publish");
            auto self = weak.lock();
            if (!self) return;
            // The spot page may not have been made yet; then there are no titles to renew and the
            // publish is passed over.
            if (auto spot = self->spotContainer()) spot->reloadTitles();
        })
        .disposed(disposeBag_);
}

// Acts only while the hub is the top view controller, so a screen lying over it does not make its
// lists stop or start. On the way out both containers are stopped, whichever is selected; on the
// way back only the selected segment starts again.
void EXMarketHubController::appActiveStateChanged(bool willResignActive) {
    if (Keelbase::AppService::topViewController().get() != this) return;
    if (willResignActive) {
        // The shown page's batch ends; it is asked for again on the way back.
        if (auto spot = spotContainer(); spot && spot->spotPages) spot->spotPages->disappear();
        if (auto favourites = favoritesContainer())
            if (auto list = favourites->shownList()) list->stopAskingTickers();
        return;
    }
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) >= rowDatas.size()) return;
    switch (rowDatas[static_cast<std::size_t>(currentIdx)]) {
        case EXMarketSegmentType::exchange:
            // spotPages is made in the container's viewDidLoad, so a container that exists but has
            // not been shown has none and is skipped.
            if (auto spot = spotContainer(); spot && spot->spotPages) {
                spot->spotPages->appear();
                auto review = EXMarketReqVm::shared();
                review->requestReviewFor(EXMarketListContainer::listedSymbols());
            }
            break;
        case EXMarketSegmentType::customZone:
            if (auto favourites = favoritesContainer()) {
                if (auto list = favourites->shownList()) {
                    list->snapshotVisibleRows();
                    list->scheduleSubscription();
                }
            }
            break;
        case EXMarketSegmentType::coExchange:
            break;
    }
}

// Builds a guide of up to two steps, the favourites row and the contract segment. Nothing happens
// without a cache store or once the key is there.
void EXMarketHubController::showMarketGuide(const std::shared_ptr<platform::UIView>& anchor) {
    auto& cache = EXAppCache::shared();
    if (!cache.store || cache.string(kGuideKey)) return;
    // A guide on screen keeps its queue; the next appearance asks again if it is cut short.
    if (EXPopGuidManger::shared()->isShowing) return;
    std::vector<PopGuideItem> items;
    if (anchor) {
        PopGuideItem item;
        item.title = Keelbase::localized("guide_1");
        item.subTitle = Keelbase::localized("guide_3");
        item.popoverType = 0;
        item.formView = anchor;
        items.push_back(std::move(item));
    }
    // Three titles exist only with contracts on, and then index 1 is the contract segment. The
    // bar's cells are checked on their own, because they can be fewer than the titles or empty.
    if (contractsOn_ && segmentTitles.size() >= 3) {
        const auto& cells = segmentedView()->cells();
        if (cells.size() > 1 && cells[1]) {
            PopGuideItem item;
            item.title = Keelbase::localized("guide_2");
            item.subTitle = Keelbase::localized("guide_3");
            item.popoverType = 1;
            item.formView = cells[1];
            items.push_back(std::move(item));
        }
    }
    auto guide = EXPopGuidManger::shared();
    guide->guideItems = std::move(items);
    guide->showGuide();
    // The key is written when the guide reports its end and not when it starts, so one cut short
    // is offered again. The callback captures nothing and works even when the hub is gone by then.
    guide->finshCallBack = [] { EXAppCache::shared().setString(kGuideKey, "1"); };
}

void EXMarketHubController::editClick() {
    // Without a navigation controller there is nowhere to push the editor and the tap has no
    // effect.
    if (auto navigation = navigationController())
        navigation->pushViewController(EXEditFavoriteContainer::create(), true);
}

void EXMarketHubController::searchBtnClick() {
    // The favourites and spot segments both pass an empty type; only the contract segment passes
    // "contract".
    EXScreenNavigator::shared().openCommonJump("appSearch", toContract ? "contract" : "", "");
}

// Brings the spot segment forward and passes the command to its container. A command may come
// before the view is loaded, so the segments are chosen here first; the command is noted in
// lastTradeCmd even if nothing else can be done.
void EXMarketHubController::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    chooseSegments();
    if (segmentTitles.size() < 2) return;
    const int spot = segmentIndexOf(EXMarketSegmentType::exchange);
    if (spot < 0) return;
    // The spot page is made for the command when it was not shown yet, so the command is never lost.
    auto container = std::dynamic_pointer_cast<EXMarketListContainer>(listContainerView(spot));
    // The page is selected before it gets the command. A container whose view is not loaded yet
    // has no spotPages to switch, so it keeps the group's position in selectedIndex and its
    // viewDidLoad starts from there.
    selectSegment(spot);
    if (container) container->handleTradeCmd(symbol, action);
}

}  // namespace Tradehall
