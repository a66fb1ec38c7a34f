/*
 * Drives a sideways K-line screen from its own wsService. viewDidLoad builds the parts, applies
 * the stored interval and indicators, then subscribes to the service's streams, whose pages, live
 * bars and ticks go through handleHistory, handleNow and handlePrice to the chart and header. The
 * interval and indicator callbacks write the choice to UserDefaults first, because later steps
 * read it back from there. The feed follows both the screen's visibility and resignedActive_,
 * while listGeneration_ ties order marks computed aside to the bar list they were made from.
 * Callbacks hold the screen weakly, so it has to be owned by a shared_ptr, as create() gives.
 */
#include "swap/markets/EXSwapMarketDetailHolzontalVc.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/base/LayoutReportingView.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/marketdetail/EXCOHorizontalMenus.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

namespace {

// Thickness of the four separators. The top one is drawn this much above the chart and the right
// one this much inside the edge, so neither takes space from the layout.
constexpr double kHairline = 0.5;

// The screen's view: lays the parts out whenever its size changes, as the window turns.
std::optional<double> holzontalNumber(const std::string& text) {
    // The whole text has to be a number: "12.5" gives 12.5, while "", "--", "+5" and "12.5x" give
    // nothing. handlePrice relies on this to leave a placeholder price as it came.
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads a count of decimals written as text, falling back to 2 unless the whole text is an
// integer: "4" gives 4, while "" and "4.0" give 2.
int holzontalPrecision(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 2;
}

}  // namespace

// Runs before any member is destroyed, so wsService is still there to be stopped. The
// subscriptions in bag_ are declared after the service and so are released before this screen's
// hold on it.
EXSwapMarketDetailHolzontalVc::~EXSwapMarketDetailHolzontalVc() {
    wsService->stop();
}

// Makes layoutLandscape the layout callback of the root view. It can be called before viewDidLoad
// has made the parts, which is why it checks for klineView.
void EXSwapMarketDetailHolzontalVc::loadView() {
    Keelbase::setLayoutReportingRoot(*this, &EXSwapMarketDetailHolzontalVc::layoutLandscape);
}

// The order matters: the parts are made first, since handleMenu and handleScale use the menus and
// the chart, and the streams are bound near the end, when there is a chart to receive their bars.
void EXSwapMarketDetailHolzontalVc::viewDidLoad() {
    Keelbase::ScreenBase::viewDidLoad();
    // The chart's feed while the screen shows and the program is active; only this screen's.
    wsService->followFeed(holdWhileShown([this] {
        // The flag is read each time the callback runs, so a renewal while the program is away
        // takes nothing. The service takes the streams itself, which leaves only an empty
        // subscription to hand back.
        if (!resignedActive_) wsService->takeHistoriesAndTicker();
        return Keelbase::MarketSubscription();
    }));
    // The closures below are kept by parts this screen owns. A strong pointer in them would form a
    // cycle and the screen would never be destroyed.
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    view()->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    topLeftHeader = EXCOHorizontalTopLeft::create();
    indexFooterView = EXCOHorizonlIndexContainer::create();
    mainMenu = EXCOHorizontalMainMenu::create();
    assistantMenu = EXCOHorizonAssistantMenu::create();
    closeBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    klineView = EXCOKLineView::create(HorizontalScreenlineStyle::lineStyle());
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{closeBtn, indexFooterView, mainMenu,
                                                                           assistantMenu, topLeftHeader})
        part->setBackgroundColor(platform::UIColor::clearColor());
    mainMenu->configSwapStyle();
    assistantMenu->configSwapStyle();
    for (const auto& button : mainMenu->menuBtns) button->setBackgroundColor(platform::UIColor::clearColor());
    for (const auto& button : assistantMenu->menus) button->setBackgroundColor(platform::UIColor::clearColor());
    handleNotifi();
    handleMenu();

    klineView->chartsView->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    klineView->isSwap = true;
    klineView->setClipsToBounds(true);
    klineView->setPriceDecimal(coinMapEntity.price);
    klineView->setVolumeDecimal(coinMapEntity.volume);
    // Without an item the chart gets no contract, rather than a default one.
    klineView->contactM = itemModel ? itemModel->ex_contractInfo() : std::nullopt;
    closeBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_close"), platform::UIControlStateNormal);
    closeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->close();
        },
        platform::UIControlEventTouchUpInside);
    topLeftHeader->swapConfig();
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{klineView, topLeftHeader, indexFooterView,
                                                                           mainMenu, assistantMenu, closeBtn})
        view()->addSubview(part);
    // Puts the stored interval into the service before handlekLineWs registers for interval
    // changes, and sets the chart's line mode before the first page comes.
    handleScale(storedKlineScale());

    // Called after the parts were added, so the separators lie above them. Their frames come from
    // layoutLandscape.
    const auto hairline = [&] {
        auto bar = platform::UIView::create();
        bar->setBackgroundColor(Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("fill4"));
        view()->addSubview(bar);
        return bar;
    };
    line = hairline();
    leftLine = hairline();
    rightline = hairline();
    rightBottomline = hairline();
    indexFooterView->loadItems();
    // Choosing the interval already stored does nothing, so the chart is not reloaded for it. A
    // new key is stored before handleScale passes it on, as handleHistory and handleNow mark bars
    // by the stored interval. hasLoadedAllKline is cleared because the end of one interval's
    // history says nothing about another's; left set, older bars of the new interval would never
    // be asked for.
    indexFooterView->scaleDidChage = [weak](const std::string& key) {
        auto self = weak.lock();
        if (!self || key == storedKlineScale()) return;
        platform::UserDefaults::standard().setString(kExKlineScaleKey, key);
        self->handleScale(key);
        self->klineView->clearSelection();
        self->hasLoadedAllKline = false;
        self->klineView->showLoading();
    };
    // Bound once with the view: appearing again only reloads the streams.
    handlekLineWs();
    layoutLandscape();
}

// Works from the view's bounds, so it can run at every size change. For a view of 844 by 390 with
// 47 kept free on the left, 34 on the right and 21 at the bottom: the width is 763, the chart
// starts at 44 + 32 = 76, is 390 - 76 - 21 = 293 high and 763 - 56 = 707 wide, and the menus take
// the 56 beside it.
void EXSwapMarketDetailHolzontalVc::layoutLandscape() {
    if (!klineView) return;
    const auto size = view()->bounds().size;
    const double left = EX_NAV_STATUS_HEIGHT();
    const double right = EX_TABBAR_BOTTOM();
    const double width = std::max(0.0, size.width - left - right);
    const double chartTop = kTopRowHeight + kIntervalRowHeight;
    // Sizes are held at zero or more: a view not yet sized, or still narrow during a turn, would
    // otherwise give negative frames.
    const double chartHeight =
        std::max(0.0, size.height - chartTop - platform::UIScreen::mainScreen().safeAreaInsets().bottom);
    const double chartWidth = std::max(0.0, width - kMenuWidth);
    topLeftHeader->setFrame({left, 0, std::max(0.0, width - kTopRowHeight - 8), kTopRowHeight});
    closeBtn->setFrame({left + width - kTopRowHeight, 0, kTopRowHeight, kTopRowHeight});
    indexFooterView->setFrame({left, kTopRowHeight, width, kIntervalRowHeight});
    klineView->setFrame({left, chartTop, chartWidth, chartHeight});
    // 24 for each main menu button; the assistant menu starts right below and takes what is left.
    // With 3 buttons and a chart 293 high that is 72, then 293 - 72 - 16 = 205.
    const double mainHeight = 24.0 * static_cast<double>(mainMenu->menuBtns.size());
    mainMenu->setFrame({left + chartWidth, chartTop, kMenuWidth, mainHeight});
    assistantMenu->setFrame(
        {left + chartWidth, chartTop + mainHeight, kMenuWidth, std::max(0.0, chartHeight - mainHeight - kLineGap)});
    // The side lines stop kLineGap above the chart's bottom, level with the end of the assistant
    // menu, where rightBottomline closes the column.
    const double lineBottom = std::max(chartTop, chartTop + chartHeight - kLineGap);
    line->setFrame({left, chartTop - kHairline, width, kHairline});
    leftLine->setFrame({left, chartTop, kHairline, lineBottom - chartTop});
    rightline->setFrame({left + width - kHairline, chartTop, kHairline, lineBottom - chartTop});
    rightBottomline->setFrame({left + chartWidth, lineBottom, kMenuWidth, kHairline});
}

// The tokens are kept in observers_ for the life of the screen, not only while it shows, so the
// handlers have to decide for themselves whether to act.
void EXSwapMarketDetailHolzontalVc::handleNotifi() {
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    const auto onTop = [](const std::shared_ptr<EXSwapMarketDetailHolzontalVc>& self) {
        return Keelbase::AppService::topViewController() == self;
    };
    observers_.push_back(center.addObserver(platform::kApplicationDidBecomeActiveNotification, nullptr,
                                            [weak, onTop](const platform::Notification&) {
                                                auto self = weak.lock();
                                                if (!self || !onTop(self)) return;
                                                // Cleared before the renewal, since the feed
                                                // callback set in viewDidLoad reads it to decide
                                                // whether to take the streams.
                                                self->resignedActive_ = false;
                                                self->wsService->renewFeed();
                                            }));
    observers_.push_back(center.addObserver(platform::kApplicationWillResignActiveNotification, nullptr,
                                            [weak, onTop](const platform::Notification&) {
                                                auto self = weak.lock();
                                                if (!self || !onTop(self)) return;
                                                // None while the program is away.
                                                self->resignedActive_ = true;
                                                // The flag is already set here, so the renewal after
                                                // the stop finds nothing to take. In the other order
                                                // the streams could be taken again while the program
                                                // is away.
                                                self->wsService->stop();
                                                self->wsService->renewFeed();
                                            }));
    observers_.push_back(
        center.addObserver(NOTI_CONCTRACT_WS_RECONNECTED, nullptr, [weak](const platform::Notification&) {
            // Not limited to the top screen. If the program is away at the reconnect,
            // resignedActive_ still keeps the callback from taking the streams.
            if (auto self = weak.lock()) self->wsService->renewFeed();
        }));
}

// Sets menu and chart from the same stored value, so the highlighted button and the drawn
// indicator agree from the start.
void EXSwapMarketDetailHolzontalVc::handleMenu() {
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    const auto master = storedMasterAlgorithm();
    mainMenu->selectOn(master);
    klineView->updateMasterAlgorithm(master, true);
    mainMenu->masterAlgorithmCallback = [weak](EXSMasterAlgorithmType type) {
        auto self = weak.lock();
        if (!self) return;
        // Stored before the chart changes: handleScale reads the main indicator back from the
        // settings, and would otherwise return to the old one at the next interval change.
        platform::UserDefaults::standard().setInteger(kKlineMasterIndexKey, static_cast<int>(type));
        self->klineView->updateMasterAlgorithm(type, true);
        self->klineView->clearSelection();
    };
    const auto assistant = storedAssistantAlgorithm();
    assistantMenu->selectOn(assistant);
    klineView->updateAssistantAlgorithm(assistant, true);
    assistantMenu->assistantAlgorithmCallback = [weak](EXSAssistantAlgorithmType type) {
        auto self = weak.lock();
        if (!self) return;
        platform::UserDefaults::standard().setInteger(kKlineAssitantIndexKey, static_cast<int>(type));
        self->klineView->updateAssistantAlgorithm(type, true);
        self->klineView->clearSelection();
    };
}

// Only moves the highlight in the interval row. It runs at each appearance, and a scaleDidChage
// call with the stored key has no effect.
void EXSwapMarketDetailHolzontalVc::handlekLineScale() {
    indexFooterView->defaultScale(storedKlineScale());
}

// The one path by which an interval reaches both service and chart, used at load and on a user's
// choice. It does not store the key; the caller has done so.
void EXSwapMarketDetailHolzontalVc::handleScale(const std::string& key) {
    wsService->candleScale.accept(key);
    // Only the key "Line" turns line mode on; other keys turn it off. The main indicator is
    // applied again after the switch.
    klineView->chartSerieSwitchToLineMode(key == "Line");
    klineView->updateMasterAlgorithm(storedMasterAlgorithm(), true);
    // This flag goes into the marking calls together with lastklineData, so it must not carry over
    // from the previous interval's bars.
    newKlineDataCalculated = false;
}

// Has to run once per screen: a second run would add another set of subscriptions to bag_, and
// each bar and tick would be handled twice. Account type and contract are set before the service
// registers for anything.
void EXSwapMarketDetailHolzontalVc::handlekLineWs() {
    auto& s = *wsService;
    s.accountType = accountType;
    s.setCurrentItemModel(itemModel);
    s.registerCandleScale();
    s.registerEvents();
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    s.kLineHistroyDatas
        .subscribe([weak](const EXSKLineHistoryPage& page) {
            // page.bars is dereferenced unchecked, so a page must carry a list, even if an empty
            // one. handleHistory copies it.
            if (auto self = weak.lock()) self->handleHistory(*page.bars, page.olderPage);
        })
        .disposed(bag_);
    s.kLineNowDatas
        .subscribe([weak](const EXSKLineChartItem& bar) {
            if (auto self = weak.lock()) self->handleNow(bar);
        })
        .disposed(bag_);
    s.tickPriceData
        .subscribe([weak](const EXSTickItem& tick) {
            if (auto self = weak.lock()) self->handlePrice(tick);
        })
        .disposed(bag_);
    s.kLineHistroyFinish
        .subscribe([weak](bool finished) {
            // A false value is ignored, so once the history is finished the flag stays set until
            // another interval is chosen.
            auto self = weak.lock();
            if (!self || !finished) return;
            self->hasLoadedAllKline = true;
            self->klineView->hideLoading();
        })
        .disposed(bag_);
}

bool EXSwapMarketDetailHolzontalVc::marksShown() const {
    return exsOrderMarksShown();
}

// Reloads at the scroll position the chart already has, so clearing marks does not move the user's
// view.
void EXSwapMarketDetailHolzontalVc::redraw() {
    auto& chart = *klineView->chartsView;
    chart.reloadData(chart.scrollToPosition, true);
}

// Replaces the whole list, for a first page and an older one alike. Marks are set before
// showHistoryPage, so the page is drawn with them at once.
void EXSwapMarketDetailHolzontalVc::handleHistory(const std::vector<EXSKLineChartItem>& klineData, bool prepage) {
    // Outdates marks still being computed for the former list: begun at generation 4, they come
    // back to find 5 and are dropped.
    ++listGeneration_;
    // Into the view's own list, whose storage is kept from the last page.
    auto& bars = klineView->kLineDatas;
    bars = klineData;
    if (marksShown()) exsMarkHistoryPage(orderHistory, storedKlineScale(), bars, lastklineData, newKlineDataCalculated);
    klineView->showHistoryPage(prepage, wsService->lastPrependedCount);
}

// Takes the bar by value, as the marks are written into this copy before it goes to the chart.
// listGeneration_ stays as it is: marks are matched by bar id, so those computed before a live bar
// still fit the list.
void EXSwapMarketDetailHolzontalVc::handleNow(EXSKLineChartItem klineData) {
    if (marksShown())
        exsMarkLiveBar(orderHistory, storedKlineScale(), klineData, lastklineData, newKlineDataCalculated);
    klineView->appendData(klineData);
}

// Formats the tick in its own copy, then updates header and chart from that, so both show the same
// price text.
void EXSwapMarketDetailHolzontalVc::handlePrice(EXSTickItem item) {
    const auto contract = itemModel ? itemModel->ex_contractInfo() : std::nullopt;
    item.vol = EXSwapItemFormats::qty24VolumeDisplay(item.vol, contract ? &*contract : nullptr);
    item.precision = holzontalPrecision(coinMapEntity.price);
    // Only a price that reads as a number is formatted; other text reaches the header unchanged.
    if (holzontalNumber(item.close)) item.close = Keelbase::DecimalString1(item.close, item.precision);
    if (itemModel) {
        // Written before exsRowRatePrice is given the model, so the model already holds this
        // tick's price. Without an item, rmb stays as it arrived.
        itemModel->last_px = item.close;
        item.rmb = exsRowRatePrice(*itemModel, contract ? &*contract : nullptr);
    }
    topLeftHeader->updateSwapPrices(item, coinMapEntity.name);
    // Redraws only when takeNowPrice answers true, which spares a redraw for other ticks.
    if (klineView->chartsView->takeNowPrice(item.close)) klineView->chartsView->redraw();
}

// Adds or removes order marks on the bars already loaded. Without bars or orders there is nothing
// to mark, and the chart is left alone. Removing is done at once; adding is computed aside and
// applied when the result comes.
void EXSwapMarketDetailHolzontalVc::reloadKLineV(bool show) {
    if (klineView->kLineDatas.empty() || orderHistory.empty()) return;
    if (!show) {
        exsClearOrderMarks(klineView->kLineDatas);
        redraw();
        return;
    }
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    exsMarkOrderBarsInBackground(klineView->kLineDatas, orderHistory, storedKlineScale(),
                                 [weak, generation = listGeneration_](std::vector<EXSKLineChartItem> marked) {
                                     auto self = weak.lock();
                                     // Marks of a list the chart no longer shows are dropped.
                                     if (!self || generation != self->listGeneration_) return;
                                     // Copies marks over by bar id instead of replacing the list,
                                     // so bars appended in the meantime are kept.
                                     exsApplyMarksById(marked, self->klineView->kLineDatas);
                                     auto& chart = *self->klineView->chartsView;
                                     // Unlike redraw(), this moves the chart to its end and sets
                                     // its range anew, so the user's scroll position is not kept.
                                     chart.scrollToPosition = COChartViewScrollPosition::end;
                                     chart.range = 40;
                                     chart.reloadData(COChartViewScrollPosition::end, true);
                                 });
}

// Asks for older bars until kLineHistroyFinish has reported the end. After that, neither a request
// nor the loading sign is started.
void EXSwapMarketDetailHolzontalVc::handleKlinePrePage() {
    if (hasLoadedAllKline) return;
    wsService->wsHistoryKLinePre();
    klineView->showLoading();
}

// Takes up what viewWillDisappear let go: the page trigger is subscribed anew and the chart is
// unhidden. The streams bound in viewDidLoad are not bound again.
void EXSwapMarketDetailHolzontalVc::viewWillAppear(bool animated) {
    Keelbase::ScreenBase::viewWillAppear(animated);
    std::weak_ptr<EXSwapMarketDetailHolzontalVc> weak =
        std::static_pointer_cast<EXSwapMarketDetailHolzontalVc>(shared_from_this());
    prePage_ = eventbus::EventBus::shared().subscribe(kContractOnKlinePrePageTrigger, eventbus::Delivery::Main,
                                                      [weak](const std::any& payload) {
                                                          auto self = weak.lock();
                                                          // Only this screen's chart reaching its start loads older
                                                          // bars here.
                                                          if (self && self->klineView->isPrePageEventFromSelf(payload))
                                                              self->handleKlinePrePage();
                                                      });
    klineView->setHidden(false);
    handlekLineScale();
    // The feed is taken as the screen shows, for this contract.
    wsService->setCurrentItemModel(itemModel);
}

// Bars loaded earlier may have come without marks, so they are marked now. With no bars or orders
// yet this does nothing, and later pages are marked in handleHistory.
void EXSwapMarketDetailHolzontalVc::viewDidAppear(bool animated) {
    Keelbase::ScreenBase::viewDidAppear(animated);
    if (marksShown()) reloadKLineV(true);
}

void EXSwapMarketDetailHolzontalVc::viewWillDisappear(bool animated) {
    Keelbase::ScreenBase::viewWillDisappear(animated);
    klineView->setHidden(true);
    // Assigning an empty subscription drops the old one, so page triggers do not reach this screen
    // while it is hidden.
    prePage_ = {};
    wsService->stop();
}

// Publishes the menu choice and sets the portrait mask before the pop, so both are in place when
// the screen below returns. Without a navigation controller those two steps still happen, but
// nothing is popped.
void EXSwapMarketDetailHolzontalVc::close() {
    menuPublish.onNext(menuModel);
    UIDeviceManger::shared().setBlockRotation(platform::UIInterfaceOrientationMaskPortrait);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Swap
