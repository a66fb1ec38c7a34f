/*
 * Runs the detail screen of one trading pair: it builds the navigation bar, hosts the detail view
 * and steers the view model that both share. Loading a pair fills the view model and starts its
 * data before any view exists; the views pick that state up when they are built. Appearing and
 * leaving start and stop the timers, while app activation and stream reconnects renew
 * subscriptions if this screen is on top. Callbacks hold the screen weakly, so they do nothing
 * once it is gone.
 */
#include "tradehall/marketdetail/EXKlineDetailNewVC.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/fields/SvgIconImage.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/marketdetail/EXKlineDetailStyle.hpp"
#include "tradehall/marketdetail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {

namespace {

// Reads the stored list afresh on every call, so the answer follows changes made on other screens.
bool klineIsFavourite(const std::string& symbol) {
    const auto list = XUserDefault::getCollectionCoinMap();
    return std::find(list.begin(), list.end(), symbol) != list.end();
}

}  // namespace

// A null pair still gives a screen, built on an empty entity.
std::shared_ptr<EXKlineDetailNewVC> EXKlineDetailNewVC::create(const CoinMapPtr& pair) {
    return makeWithEntity(pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

// Loading happens after make_shared and before the view is built, so the type is already known
// when the navigation bar and footer are laid out.
std::shared_ptr<EXKlineDetailNewVC> EXKlineDetailNewVC::makeWithEntity(const CoinMapEntity& pair,
                                                                       KLineAccountType type) {
    auto screen = std::make_shared<EXKlineDetailNewVC>();
    screen->load(pair, type);
    return screen;
}

EXKlineDetailNewVC::EXKlineDetailNewVC() = default;

// Serves both the first load and a later change of pair. Entity and type go first, so the calls
// after them find the new pair in the view model. The event goes last, because its listeners, such
// as the tabs of the detail view, read the view model as soon as it arrives.
void EXKlineDetailNewVC::load(const CoinMapEntity& pair, KLineAccountType type) {
    viewModel_->entity = pair;
    viewModel_->kDetailType = type;
    viewModel_->reset();
    viewModel_->restartKline();
    viewModel_->startEtfTimer();
    viewModel_->fetchCoinIntroduce();
    viewModel_->wsEventSubject.onNext(EXKlineSocketEvents::KLineChangedEntity{pair});
}

// Falls back to the plain name in three cases: the name is empty, the market store does not know
// it, or its entry has no showName. Both the returned pointer and the entry behind it can be null,
// hence the double test.
std::string EXKlineDetailNewVC::pairDisplayName(const CoinMapEntity& pair) {
    if (pair.name.empty()) return pair.name;
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(pair.name);
    if (named && *named) return (*named)->showName.empty() ? pair.name : (*named)->showName;
    return pair.name;
}

void EXKlineDetailNewVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(klineColor("kline.viewbg"));
    // The view model must have its type by now, since the footer is created from it inside this
    // call.
    detailNewView_ = EXView::create<EXKlineDetailNewView>(viewModel_);
    const auto bounds = view()->bounds();
    // The content starts below the status bar and the navigation bar, and its height shrinks by
    // the same amount so that the footer stays on screen.
    const double top = platform::UIScreen::mainScreen().safeAreaInsets().top + kNavBarHeight;
    detailNewView_->setFrame({0, top, bounds.size.width, bounds.size.height - top});
    detailNewView_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                        platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(detailNewView_);
    setupNavigation();
    // The header belongs to the screen's own view and keeps this callback, so a strong capture
    // would form a cycle and the screen would never be freed.
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());
    detailNewView_->pagingHeader()->openLandscapeCallback = [weak] {
        if (auto self = weak.lock()) self->openLandscape();
    };
    // Done here and not in the constructor, because shared_from_this needs a shared_ptr that
    // already owns the screen.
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

    titleLabel = klineLabel(Keelbase::ThemeFont::H3Medium(), "kline.labelcolorLite");
    // The 100 points kept free on the right cover the two buttons, which take 15 + 30 + 10 + 30 =
    // 85, and leave a gap of 15. At width 375 the title spans 64 to 275, share 290 to 320 and
    // favourite 330 to 360.
    titleLabel->setFrame({64, statusBar + 3, width - 64 - 100, 38});
    navigationBar->addSubview(titleLabel);

    // For other types both buttons stay null, which is why refreshFavoriteButton tests for it. The
    // choice is made once, when the bar is built.
    if (viewModel_->kDetailType == KLineAccountType::coin || viewModel_->kDetailType == KLineAccountType::lever) {
        collectBtn = platform::UIButton::create({width - 15 - 30, statusBar + 7, 30, 30});
        sharebtn = platform::UIButton::create({width - 15 - 30 - 10 - 30, statusBar + 7, 30, 30});
        sharebtn->setImage(Keelbase::UIImageTheme::themeImageNamed("ic_public_share", false),
                           platform::UIControlStateNormal);
        collectBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_notfavorites_kline", false),
                             platform::UIControlStateNormal);
        collectBtn->setImage(svgIconImage("public_favorites", false), platform::UIControlStateSelected);
        // Tags follow the order of the list: share gets 0 and favourite 1. onRightItemTapped
        // depends on these numbers, so reordering the list changes what a tap does.
        int tag = 0;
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
    // Comes last because it writes to the label and the favourite button created above.
    refreshTitle();
}

// Returns quietly while the view is not loaded. A lever pair gets its multiple appended, so a name
// A/B with multiple 3 reads "A/B 3X".
void EXKlineDetailNewVC::refreshTitle() {
    if (!titleLabel) return;
    const auto& pair = viewModel_->entity;
    std::string title = pair ? pairDisplayName(*pair) : std::string();
    if (pair && viewModel_->kDetailType == KLineAccountType::lever) title += " " + pair->multiple + "X";
    titleLabel->setText(title);
    refreshFavoriteButton();
}

void EXKlineDetailNewVC::refreshFavoriteButton() {
    if (!collectBtn) return;
    collectBtn->setSelected(viewModel_->entity && klineIsFavourite(viewModel_->entity->symbol));
}

void EXKlineDetailNewVC::onRightItemTapped(int index) {
    if (index != 1 || !viewModel_->entity) return;
    if (feedbackGenerator()) feedbackGenerator()->impactOccurred();
    // Add or remove is decided from the stored list, not from how the button looks, so an outdated
    // button cannot turn the request round.
    const bool present = klineIsFavourite(viewModel_->entity->symbol);
    std::weak_ptr<EXKlineDetailNewVC> weak = std::static_pointer_cast<EXKlineDetailNewVC>(shared_from_this());
    // The reply's flag is ignored; the button reads the stored list again and so shows what was
    // really kept, whether or not the update succeeded.
    viewModel_->userSymbolsVm->updateFavorites(present ? UserSymbolsAction::remove : UserSymbolsAction::add,
                                               {*viewModel_->entity}, [weak](bool) {
                                                   if (auto self = weak.lock()) self->refreshFavoriteButton();
                                               });
}

// Choosing the current pair does nothing, which spares a restart of the chart. A name the market
// store does not know loads an empty entity, and the type becomes coin even if the screen was
// opened for lever.
void EXKlineDetailNewVC::switchPair(const std::string& name) {
    if (!viewModel_->entity || name == viewModel_->entity->name) return;
    const auto* named = EXAppMarketManager::shared()->marketVm->pairNamed(name);
    load(named && *named ? **named : CoinMapEntity{}, KLineAccountType::coin);
    // load() does not touch the navigation bar, so title and favourite state are renewed here.
    refreshTitle();
}

// Makes a new landscape screen each time with the current pair and type. Its menu choices are
// passed to the portrait header, held weakly, so that both charts show the same selection on
// return.
void EXKlineDetailNewVC::openLandscape() {
    if (!viewModel_->entity || !navigationController()) return;
    landscape_ = EXMarketDetailHolzontalVc::create(*viewModel_->entity, viewModel_->kDetailType);
    std::weak_ptr<EXKlineDetailHeader> header = detailNewView_->pagingHeader();
    landscape_->menuPublish
        .subscribe([header](const EXMenuSelectionModel&) {
            if (auto h = header.lock()) h->applyLandscapeMenu();
        })
        .disposed(landscapeBag_);
    navigationController()->pushViewController(landscape_, true);
}

// Compares addresses, so another detail screen on top does not count as this one.
bool EXKlineDetailNewVC::isTopScreen() const {
    return Keelbase::AppService::topViewController().get() == this;
}

void EXKlineDetailNewVC::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // The favourites may have changed on a screen that covered this one.
    refreshFavoriteButton();
    // Without a named pair there is nothing to poll, so neither timer nor feed is started.
    if (viewModel_->entity && !viewModel_->entity->name.empty()) {
        viewModel_->startTrackTimer();
        // Leaving stopped the depth-chart poll too; coming back starts it again.
        viewModel_->resumeFeed();
    }
}

void EXKlineDetailNewVC::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // Counterpart of viewWillAppear, which starts the timers again.
    viewModel_->stopTimers();
}

// Cancelling runs in both directions: when the app goes inactive it ends this screen's records,
// and when it returns it clears them ahead of the new subscription, so they are not held twice.
void EXKlineDetailNewVC::appActiveStateChanged(bool willResignActive) {
    if (!isTopScreen()) return;
    viewModel_->cancelOwnRecords();
    if (!willResignActive) viewModel_->wsService->subscribeDetail();
}

void EXKlineDetailNewVC::onStreamReconnected() {
    // A covered screen subscribes again when it comes back on top.
    if (!isTopScreen() || !viewModel_->isSocketRegister) return;
    // Records from before the break are cancelled first; resuming on top of them would leave old
    // and new side by side.
    viewModel_->cancelOwnRecords();
    viewModel_->resumeFeed();
}

}  // namespace Tradehall
