/*
 * Drives the landscape chart screen: the market service's streams feed the chart and the top bar,
 * while the menus change interval and indicators and store each choice. Loading runs in a fixed
 * order: build the views, apply the stored choices, bind the service, then announce the current
 * interval. Paging is governed by hasLoadedAllKline, which the history streams and an interval
 * change keep up to date. The feed is renewed when the program's active state changes or the
 * stream reconnects, provided this screen is on top.
 */
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/base/LayoutReportingView.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/EXHorizontalMainMenu.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"

namespace Tradehall {

std::shared_ptr<EXHorizontalTopLeft> EXHorizontalTopLeft::create() {
    auto view = std::make_shared<EXHorizontalTopLeft>();
    view->setBackgroundColor(klineColor("kline.navbg"));
    view->symbolLabel = klineLabel(Keelbase::themeHNBoldFont(16), "kline.labelcolorLite");
    view->priceLabel = klineLabel(Keelbase::themeHNBoldFont(16), "kline.labelcolorLite");
    view->rmbLabel = klineLabel(Keelbase::themeHNFont(12), "kline.labelcolorMedium");
    view->changeLabel = klineLabel(Keelbase::themeHNFont(12), "kline.labelcolorLite");
    view->rmbLabel->setText("");
    view->changeLabel->setText("");
    for (const auto& l : {view->symbolLabel, view->priceLabel, view->rmbLabel, view->changeLabel}) view->addSubview(l);
    return view;
}

// Places the labels from left to right at their natural widths with 12 between them, so widths of
// 80 and 60 put the third label at 164. A hidden label still takes up its width, and the change
// label after it does not move.
void EXHorizontalTopLeft::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double h = bounds().size.height;
    double x = 0;
    for (const auto& l : {symbolLabel, priceLabel, rmbLabel, changeLabel}) {
        const double w = l->intrinsicContentSize().width;
        l->setFrame({x, 0, w, h});
        x += w + 12;
    }
}

std::shared_ptr<EXMarketDetailHolzontalVc> EXMarketDetailHolzontalVc::create(const CoinMapEntity& pair,
                                                                             KLineAccountType type) {
    // Pair and account type must be set before the view loads: viewDidLoad() copies the pair's
    // decimals into the chart, and bindService() passes both to the service.
    auto screen = std::make_shared<EXMarketDetailHolzontalVc>();
    screen->coinMapEntity = pair;
    screen->accountType = type;
    return screen;
}

void EXMarketDetailHolzontalVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The pair's feed while the screen shows and the program is active; only this screen's.
    wsService->followFeed(
        holdWhileShown([this] { return resignedActive_ ? EXMarketSubscription() : wsService->holdDetail(); }));
    // The callbacks below capture only the weak pointer. The screen owns the buttons, menus and
    // subscriptions that hold them, so a strong capture would form a cycle and keep the screen
    // alive after it is popped.
    auto self = std::static_pointer_cast<EXMarketDetailHolzontalVc>(shared_from_this());
    std::weak_ptr<EXMarketDetailHolzontalVc> weak = self;
    platform::NotificationCenter::defaultCenter().addObserver<EXMarketDetailHolzontalVc>(
        self, EXMarketService::kReconnectedNotification,
        [](EXMarketDetailHolzontalVc& screen, const platform::Notification&) { screen.onStreamReconnected(); });
    // The payload is ignored; the event is just a signal that the chart wants older bars. Main
    // delivery matters because the handler touches the chart view.
    prePage_ = eventbus::EventBus::shared().subscribe(AppEvent::onKlinePrePageTrigger, eventbus::Delivery::Main,
                                                      [weak](const std::any&) {
                                                          if (auto screen = weak.lock()) screen->onPrePageTrigger();
                                                      });
    view()->setBackgroundColor(klineColor("kline.viewbg"));
    topLeftHeader = EXHorizontalTopLeft::create();
    topRightHeader = EXHorizontalTopRight::create();
    closeBtn = platform::UIButton::create();
    closeBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_close"), platform::UIControlStateNormal);
    closeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->close();
        },
        platform::UIControlEventTouchUpInside);
    // This frame is provisional; layoutLandscape() replaces it once the root view reports its
    // size.
    klineView = EXKLineView::create({0, 0, 600, 280});
    klineView->priceDecimal = coinMapEntity.price;
    klineView->volumeDecimal = coinMapEntity.volume;
    klineView->clearSelection();
    mainMenu = EXHorizontalMainMenu::create();
    assistantMenu = EXHorizonAssistantMenu::create();
    indexFooterView = EXHorizonlIndexContainer::create();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             klineView, topLeftHeader, topRightHeader, closeBtn, mainMenu, assistantMenu, indexFooterView})
        view()->addSubview(v);

    // The stored choices, shown on the menus and the chart.
    const auto master = storedMaster();
    mainMenu->selectType(master);
    klineView->setMasterIndicator(master);
    const auto assistant = storedAssistant();
    assistantMenu->selectType(assistant);
    klineView->setAssistantIndicator(assistant);
    // The menu callbacks are attached after the stored choices have been applied, so that initial
    // selection cannot write back to the store.
    mainMenu->masterAlgorithmCallback = [weak](MasterAlgorithmType type) {
        auto screen = weak.lock();
        if (!screen) return;
        // Storing is more than persistence: changeScale() reads the stored indicator again after
        // each mode switch, so a choice that was only drawn would be lost at the next interval
        // change.
        storeMaster(type);
        screen->klineView->setMasterIndicator(type);
        screen->klineView->clearSelection();
    };
    assistantMenu->assistantAlgorithmCallback = [weak](AssistantAlgorithmType type) {
        auto screen = weak.lock();
        if (!screen) return;
        storeAssistant(type);
        screen->klineView->setAssistantIndicator(type);
        screen->klineView->clearSelection();
    };

    // Binding comes before the interval is accepted further down, so the history stream already
    // has its subscriber when the first request can start.
    bindService();
    indexFooterView->buildScales();
    indexFooterView->selectScale(EXMenuSelectionModel::currentKlineScale());
    indexFooterView->scaleDidChage = [weak](const std::string& interval) {
        if (auto screen = weak.lock()) screen->changeScale(interval);
    };
    const auto current = EXMenuSelectionModel::currentKlineScale();
    wsService->candleScale.accept(current);
    // Only the key "Line" selects the time-line drawing; any other interval is drawn with the mode
    // off.
    klineView->setTimeLineMode(current == "Line");
    // The mode switch brings MA back; the chosen main indicator goes on top of it.
    klineView->setMasterIndicator(storedMaster());
}

// The screen's view lays its parts out whenever its size changes, as the
// window turns.
void EXMarketDetailHolzontalVc::loadView() {
    Keelbase::setLayoutReportingRoot(*this, &EXMarketDetailHolzontalVc::layoutLandscape);
}

void EXMarketDetailHolzontalVc::layoutLandscape() {
    // A layout report can arrive before viewDidLoad() has built anything. A non-null klineView
    // stands for all the parts, so new views used here must exist before the first layout after it
    // is set.
    if (!klineView) return;
    const auto size = view()->bounds().size;
    const double bottomInset = platform::UIScreen::mainScreen().safeAreaInsets().bottom;
    // The bottom inset is used as the right margin, and its presence switches on a left margin of
    // 44. A view 812 wide with an inset of 21 leaves 812 - 44 - 21 = 747 for the content.
    const double left = bottomInset > 0 ? 44 : 0;
    const double right = bottomInset;
    const double width = size.width - left - right;
    topLeftHeader->setFrame({left + 12, 0, width * 0.6 - 12, kTopBarHeight});
    // The 56 held back makes room for the close button. In the same example this header runs from
    // 492.2 to 735, and the button starts at 747.
    topRightHeader->setFrame({left + width * 0.6, 4, width * 0.4 - 56, kTopBarHeight - 8});
    closeBtn->setFrame({size.width - right - 44, 0, 44, kTopBarHeight});
    // Chart and side menu share the height left between the top bar and the bottom strip, so
    // changing either constant resizes both.
    const double chartHeight = size.height - kTopBarHeight - kStripHeight;
    klineView->setFrame({left, kTopBarHeight, width - kSideMenuWidth, chartHeight});
    assistantMenu->setFrame({left + width - kSideMenuWidth, kTopBarHeight, kSideMenuWidth, chartHeight});
    const double menuWidth = 240;
    indexFooterView->setFrame({left, size.height - kStripHeight, width - menuWidth, kStripHeight});
    mainMenu->setFrame({left + width - menuWidth, size.height - kStripHeight, menuWidth, kStripHeight});
}

void EXMarketDetailHolzontalVc::bindService() {
    // Assigning a fresh bag disposes whatever the service had bound through the old one. It has to
    // happen before the bind calls, as do the two assignments that tell the service which market
    // to serve.
    wsService->disposeBag = rx::DisposeBag();
    wsService->accountType = accountType;
    wsService->entity = coinMapEntity;
    wsService->bindCandleScale();
    wsService->bindSocketMessages();
    std::weak_ptr<EXMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXMarketDetailHolzontalVc>(shared_from_this());
    // These four subscriptions go into the screen's own bag, not the service's, so replacing the
    // service's bag does not end them.
    wsService->kLineHistroyDatas
        .subscribe([weak](const std::pair<std::vector<KLineChartItem>, bool>& history) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->klineView->stopLoading();
            // The flag tells an older page, which goes in front of the bars already shown, from a
            // first page, which replaces them.
            if (history.second) {
                screen->klineView->prependBars(history.first);
            } else {
                // A first page: the history started over, older pages exist again.
                screen->hasLoadedAllKline = false;
                screen->klineView->replaceBars(history.first);
            }
        })
        .disposed(disposeBag_);
    wsService->kLineNowDatas
        .subscribe([weak](const KLineChartItem& bar) {
            if (auto screen = weak.lock()) screen->klineView->applyLiveBar(bar);
        })
        .disposed(disposeBag_);
    wsService->tickPriceData
        .subscribe([weak](const TickItem& tick) {
            if (auto screen = weak.lock()) screen->applyTicker(tick);
        })
        .disposed(disposeBag_);
    wsService->kLineHistroyFinish
        .subscribe([weak](bool finished) {
            auto screen = weak.lock();
            // A false value is ignored here; the flag is cleared by a first page or by
            // changeScale().
            if (!screen || !finished) return;
            screen->hasLoadedAllKline = true;
            // Also ends the loading state when the history finishes without another page to do it.
            screen->klineView->stopLoading();
        })
        .disposed(disposeBag_);
}

void EXMarketDetailHolzontalVc::applyTicker(const TickItem& tick) {
    if (accountType == KLineAccountType::contract) {
        topRightHeader->showTickerRaw(tick);
        // Contracts show no fiat value. The code below may still set the label's text, but it
        // stays hidden.
        topLeftHeader->rmbLabel->setHidden(true);
    } else {
        topRightHeader->showTicker(tick, coinMapEntity.marketName);
    }
    const auto name = EXKlineDetailNewVC::pairDisplayName(coinMapEntity);
    topLeftHeader->symbolLabel->setText(name);
    topLeftHeader->priceLabel->setText(tick.close);
    topLeftHeader->priceLabel->setTextColor(tick.roseTxtColor);
    topLeftHeader->changeLabel->setText(tick.rose + "%");
    topLeftHeader->changeLabel->setTextColor(tick.roseTxtColor);
    const auto slash = name.find('/');
    if (slash != std::string::npos && name.find('/', slash + 1) == std::string::npos) {
        const auto rate = EXAppMarketManager::shared()->rateInfo(name.substr(slash + 1));
        const auto fiat =
            Keelbase::fiatFigure(tick.close, rate.rate, rate.precision, false, Keelbase::AmountSign::nonNegative);
        if (!fiat.empty()) topLeftHeader->rmbLabel->setText("≈" + rate.sign + fiat);
    }
    topLeftHeader->setNeedsLayout();
    // The chart is redrawn only when takeNowPrice() returns true, which spares a redraw for the
    // other ticks.
    if (klineView->chartsView->takeNowPrice(tick.close)) klineView->chartsView->redraw();
}

void EXMarketDetailHolzontalVc::changeScale(const std::string& interval) {
    // Tapping the interval already in use must not put the chart back into loading.
    if (interval == EXMenuSelectionModel::currentKlineScale()) return;
    (void)XUserDefault::setObject(platform::Value(interval), EXMenuSelectionModel::kScaleKey);
    wsService->candleScale.accept(interval);
    klineView->setTimeLineMode(interval == "Line");
    // Has to follow setTimeLineMode(), which would otherwise leave MA in place of the stored
    // indicator.
    klineView->setMasterIndicator(storedMaster());
    klineView->clearSelection();
    // The end of the old interval's history says nothing about the new one. Without this,
    // scrolling back would be refused until a first page arrived.
    hasLoadedAllKline = false;
    klineView->startLoading();
}

void EXMarketDetailHolzontalVc::onPrePageTrigger() {
    // Once the history is exhausted, no request is sent and no loading state starts that nothing
    // would end.
    if (hasLoadedAllKline) return;
    wsService->requestPreviousKlinePage();
    klineView->startLoading();
}

bool EXMarketDetailHolzontalVc::isTopScreen() const {
    return Keelbase::AppService::topViewController().get() == this;
}

void EXMarketDetailHolzontalVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    wsService->reset();
}

void EXMarketDetailHolzontalVc::appActiveStateChanged(bool willResignActive) {
    if (!isTopScreen()) return;
    // None while the program is away; everything from the first page on its return.
    resignedActive_ = willResignActive;
    // The flag must be set before this call, because the function given to followFeed() reads it:
    // true yields an empty subscription, false the pair's detail feed.
    wsService->renewDetail();
}

void EXMarketDetailHolzontalVc::onStreamReconnected() {
    // A covered screen subscribes again when it comes back on top.
    if (isTopScreen()) wsService->renewDetail();
}

void EXMarketDetailHolzontalVc::close() {
    // Published before the pop, so subscribers receive the menu model before the transition
    // starts. Without a navigation controller, publishing is all that happens.
    menuPublish.onNext(menuModel);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
