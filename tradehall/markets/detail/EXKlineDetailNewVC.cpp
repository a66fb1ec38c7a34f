/*
 * Hosts the detail page for one pair at a time, under a navigation bar it draws itself. load puts
 * the pair into the shared view model, restarts its data and announces the change; it runs once
 * before the view exists and again when the drawer picks another pair. The title and the favourite
 * button read the pair back from viewModel_->entity, so that field is set before they are
 * refreshed. Appearing, disappearing, the program's active state and a stream reconnection start,
 * stop or renew the timers and the feed.
 */
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/EXDrawerVC.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/marketdetail/EXSKlineShareView.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXPairDrawerPresenter.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"

namespace Tradehall {

namespace {

// Looks for the symbol, not the name, and asks the store for the list on each call, so a button
// painted after an update shows the new state.
bool klineIsFavourite(const std::string& symbol) {
    const auto list = XUserDefault::getCollectionCoinMap();
    return std::find(list.begin(), list.end(), symbol) != list.end();
}

}  // namespace

std::shared_ptr<EXKlineDetailNewVC> EXKlineDetailNewVC::create(const CoinMapPtr& pair) {
    return makeWithEntity(pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

std::shared_ptr<EXKlineDetailNewVC> EXKlineDetailNewVC::makeWithEntity(const CoinMapEntity& pair,
                                                                       KLineAccountType type) {
    // load comes before the screen is handed out, so kDetailType is set by the time
    // setupNavigation decides which buttons to build.
    auto screen = std::make_shared<EXKlineDetailNewVC>();
    screen->load(pair, type);
    return screen;
}

EXKlineDetailNewVC::EXKlineDetailNewVC() = default;

void EXKlineDetailNewVC::load(const CoinMapEntity& pair, KLineAccountType type) {
    viewModel_->entity = pair;
    viewModel_->kDetailType = type;
    viewModel_->reset();
    viewModel_->restartKline();
    viewModel_->startEtfTimer();
    viewModel_->fetchCoinIntroduce();
    // On the first call the header doesn't exist yet and takes the pair from the view model in its
    // onCreate. On a later switch this event is what makes it repaint.
    viewModel_->wsEventSubject.onNext(EXKlineSocketEvents::KLineChangedEntity{pair});
}

std::string EXKlineDetailNewVC::pairDisplayName(const CoinMapEntity& pair) {
    if (pair.name.empty()) return pair.name;
    // The lookup gives a pointer to a pointer, and both levels are checked. An unknown pair, or a
    // known one with an empty showName, keeps its own name.
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(pair.name);
    if (named && *named) return (*named)->showName.empty() ? pair.name : (*named)->showName;
    return pair.name;
}

void EXKlineDetailNewVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The pair's feed while the screen shows and the program is active; only this screen's.
    viewModel_->wsService->followFeed(holdWhileShown(
        [this] { return resignedActive_ ? EXMarketSubscription() : viewModel_->wsService->holdDetail(); }));
    view()->setBackgroundColor(klineColor("kline.viewbg"));
    detailNewView_ = EXView::create<EXKlineDetailNewView>(viewModel_);
    const auto bounds = view()->bounds();
    const double top = platform::UIScreen::mainScreen().safeAreaInsets().top + kNavBarHeight;
    detailNewView_->setFrame({0, top, bounds.size.width, bounds.size.height - top});
    detailNewView_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                        platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(detailNewView_);
    // Added after the page view, so the bar lies in front of it; the page's frame starts at the
    // height where the bar ends.
    setupNavigation();
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());
    // The header belongs to this screen through the page view, so a strong capture here would keep
    // the screen alive through its own child.
    detailNewView_->pagingHeader()->openLandscapeCallback = [weak] {
        if (auto self = weak.lock()) self->openLandscape();
    };
    platform::NotificationCenter::defaultCenter().addObserver<EXKlineDetailNewVC>(
        std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this()), EXMarketService::kReconnectedNotification,
        [](EXKlineDetailNewVC& screen, const platform::Notification&) { screen.onStreamReconnected(); });
}

void EXKlineDetailNewVC::setupNavigation() {
    const double statusBar = platform::UIScreen::mainScreen().safeAreaInsets().top;
    const double width = view()->bounds().size.width;
    navigationBar = platform::UIView::create({0, 0, width, statusBar + kNavBarHeight});
    navigationBar->setBackgroundColor(klineColor("kline.viewbg"));
    view()->addSubview(navigationBar);
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());

    popBtn = platform::UIButton::create({5, statusBar, 44, kNavBarHeight});
    popBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_return", false), platform::UIControlStateNormal);
    popBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (self && self->navigationController()) self->navigationController()->popViewControllerAnimated(true);
        },
        platform::UIControlEventTouchUpInside);
    navigationBar->addSubview(popBtn);

    // At a width of 375 the title gets 375 - 64 - 100 = 211 points and ends at 275, clear of the
    // share button at 290 and the favourite button at 330.
    customNaviItem = EXNaviDrawerView::create({64, statusBar + 3, width - 64 - 100, 38});
    customNaviItem->setBackgroundColor(klineColor("kline.viewbg"));
    customNaviItem->titleLabel->setTextColor(klineColor("kline.labelcolorLite"));
    customNaviItem->tapBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->customBtnClick();
        },
        platform::UIControlEventTouchUpInside);
    navigationBar->addSubview(customNaviItem);

    // For other account types both buttons stay null; refreshFavoriteButton checks for that.
    if (viewModel_->kDetailType == KLineAccountType::coin || viewModel_->kDetailType == KLineAccountType::lever) {
        collectBtn = platform::UIButton::create({width - 15 - 30, statusBar + 7, 30, 30});
        sharebtn = platform::UIButton::create({width - 15 - 30 - 10 - 30, statusBar + 7, 30, 30});
        sharebtn->setImage(Keelbase::UIImageTheme::themeImageNamed("ic_public_share", false),
                           platform::UIControlStateNormal);
        collectBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_notfavorites_kline", false),
                             platform::UIControlStateNormal);
        collectBtn->setImage(svgIconImage("public_favorites", false), platform::UIControlStateSelected);
        int tag = 0;
        // The order sets the tags: share gets 0 and favourite 1, the numbers onRightItemTapped
        // tests.
        for (const auto& button : {sharebtn, collectBtn}) {
            button->setTag(tag++);
            button->addTarget(
                [weak](platform::UIControl& sender, const platform::UIEvent*) {
                    if (auto self = weak.lock()) self->onRightItemTapped(sender.tag());
                },
                platform::UIControlEventTouchUpInside);
            navigationBar->addSubview(button);
        }
    }
    refreshTitle();
}

void EXKlineDetailNewVC::refreshTitle() {
    if (!customNaviItem) return;
    const auto& pair = viewModel_->entity;
    std::string title = pair ? pairDisplayName(*pair) : std::string();
    if (pair && viewModel_->kDetailType == KLineAccountType::lever) title = marginPairTitle(title, *pair);
    customNaviItem->titleLabel->setText(title);
    customNaviItem->bindCoin(pair ? pair->name : std::string());
    // The title keeps to its text, so the space beside it takes no taps.
    auto f = customNaviItem->frame();
    // Measured after the text is set. On a 375-point screen a title of 120 points gets 120, and
    // one of 260 is held to 211, the width it was built with.
    f.size.width = std::min(customNaviItem->intrinsicContentSize().width, view()->bounds().size.width - 64 - 100);
    customNaviItem->setFrame(f);
    refreshFavoriteButton();
}

void EXKlineDetailNewVC::customBtnClick() {
    const auto& pair = viewModel_->entity;
    if (!pair) return;
    if (!drawerHub_) drawerHub_ = EXPairDrawerPresenter::create();
    const auto kind = viewModel_->kDetailType == KLineAccountType::lever ? HubNavType::lever : HubNavType::trade;
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());
    drawerHub_->open(
        kind, pair->symbol, {},
        [weak](const CoinDetailsEntity& chosen) {
            auto self = weak.lock();
            if (!self) return;
            // Undoes the lock set below; choosing a row and pulling the drawer shut each release
            // it on their own.
            self->view()->setUserInteractionEnabled(true);
            self->switchPair(chosen.name);
        },
        false, true);
    const auto& container = drawerHub_->container();
    // The screen is locked only once the drawer is in a view hierarchy. Otherwise no drawer would
    // be there to trigger a release, and the screen would stay dead to touch.
    if (!container || !container->view()->superview()) return;
    view()->setUserInteractionEnabled(false);
    // The earlier block is kept and called first, so whatever was set to happen on closing still
    // does.
    container->pullBlock = [weak, closed = container->pullBlock] {
        if (closed) closed();
        if (auto self = weak.lock()) self->view()->setUserInteractionEnabled(true);
    };
    if (auto drawer = drawerHub_->drawer(kind)) {
        std::weak_ptr<EXDrawerHub> weakDrawer = drawer;
        drawer->clickCellFavorityBlock = [weak, weakDrawer](const std::shared_ptr<CoinDetailsEntity>& row) {
            auto self = weak.lock();
            if (!self || !row) return;
            self->onDrawerFavoriteTapped(*row);
        };
    }
}

void EXKlineDetailNewVC::onDrawerFavoriteTapped(const CoinDetailsEntity& row) {
    const auto kind = viewModel_->kDetailType == KLineAccountType::lever ? HubNavType::lever : HubNavType::trade;
    auto drawer = drawerHub_ ? drawerHub_->drawer(kind) : nullptr;
    std::weak_ptr<EXDrawerHub> weakDrawer = drawer;
    const auto reload = [weakDrawer](bool) {
        if (auto shown = weakDrawer.lock()) shown->drawerTable()->reloadData();
    };
    // The pair on show goes through the bar's own path, which refreshes the favourite button as
    // well. Another row doesn't affect that button, so its callback just reloads the drawer's
    // table.
    if (viewModel_->entity && row.name == viewModel_->entity->name) {
        onRightItemTapped(1);
    } else {
        const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(row.name);
        const CoinMapEntity other = named && *named ? **named : CoinMapEntity{};
        UserSymbolsVM::create()->updateFavorites(
            klineIsFavourite(other.symbol) ? UserSymbolsAction::remove : UserSymbolsAction::add, {other}, reload);
    }
    if (drawer) drawer->drawerTable()->reloadData();
}

void EXKlineDetailNewVC::refreshFavoriteButton() {
    if (!collectBtn) return;
    collectBtn->setSelected(viewModel_->entity && klineIsFavourite(viewModel_->entity->symbol));
}

void EXKlineDetailNewVC::onRightItemTapped(int index) {
    if (index == 0) {
        shareScreen();
        return;
    }
    if (index != 1 || !viewModel_->entity) return;
    if (feedbackGenerator()) feedbackGenerator()->impactOccurred();
    const bool present = klineIsFavourite(viewModel_->entity->symbol);
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());
    // Whether to add or remove is decided by the stored list, not by the button's look. The
    // callback ignores its flag and rereads that list, so the button follows what is stored.
    viewModel_->userSymbolsVm->updateFavorites(present ? UserSymbolsAction::remove : UserSymbolsAction::add,
                                               {*viewModel_->entity}, [weak](bool) {
                                                   if (auto self = weak.lock()) self->refreshFavoriteButton();
                                               });
}

void EXKlineDetailNewVC::shareScreen() {
    auto card = Swap::EXSKlineShareView::create();
    card->vc = shared_from_this();
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    // The shot is taken before the card is shown, so the card isn't in it. With no image the card
    // is dropped unseen.
    auto image = Keelbase::screenShotwithFrame(*view(), {0, 0, screen.width, screen.height});
    if (!image) return;
    card->setImg(image);
    card->show();
}

void EXKlineDetailNewVC::switchPair(const std::string& name) {
    // Picking the pair on show again must not restart its chart and requests.
    if (!viewModel_->entity || name == viewModel_->entity->name) return;
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    load(named && *named ? **named : CoinMapEntity{}, KLineAccountType::coin);
    refreshTitle();
}

void EXKlineDetailNewVC::openLandscape() {
    if (!viewModel_->entity || !navigationController()) return;
    landscape_ = EXMarketDetailHolzontalVc::create(*viewModel_->entity, viewModel_->kDetailType);
    std::weak_ptr<EXKlineDetailHeader> header = detailNewView_->pagingHeader();
    // Subscribed before the push, so no menu choice is missed. The weak header turns a late event
    // into nothing once the page is gone.
    landscape_->menuPublish
        .subscribe([header](const EXMenuSelectionModel&) {
            if (auto h = header.lock()) h->applyLandscapeMenu();
        })
        .disposed(landscapeBag_);
    navigationController()->pushViewController(landscape_, true);
}

bool EXKlineDetailNewVC::isTopScreen() const {
    // Compares identity, not type: another detail screen stacked above this one makes it false.
    return Keelbase::AppService::topViewController().get() == this;
}

void EXKlineDetailNewVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    refreshFavoriteButton();
    // An entity without a name stands for no pair, so no timer or poll starts for it.
    if (viewModel_->entity && !viewModel_->entity->name.empty()) {
        viewModel_->startTrackTimer();
        // Leaving stopped the depth-chart poll too; coming back starts it again.
        viewModel_->resumeFeed();
    }
}

void EXKlineDetailNewVC::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // Ends the polling for a hidden page; the feed itself is governed by holdWhileShown.
    viewModel_->stopTimers();
}

void EXKlineDetailNewVC::appActiveStateChanged(bool willResignActive) {
    if (!isTopScreen()) return;
    // None while the program is away; everything from the first page on its return.
    resignedActive_ = willResignActive;
    // Has to follow the flag, which the lambda in viewDidLoad reads: leaving makes the hold it
    // returns empty, returning makes it a real one again.
    viewModel_->wsService->renewDetail();
}

void EXKlineDetailNewVC::onStreamReconnected() {
    // A covered screen subscribes again when it comes back on top.
    if (!isTopScreen() || !viewModel_->isSocketRegister) return;
    // A new connection knows nothing of what the old one had subscribed to, so the polling is
    // resumed and the hold renewed.
    viewModel_->resumeFeed();
    viewModel_->wsService->renewDetail();
}

}  // namespace Tradehall
