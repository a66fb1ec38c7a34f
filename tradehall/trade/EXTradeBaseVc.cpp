/*
 * Runs a trading page: a table whose header is one of two layouts of order form and book, and
 * whose rows are the pair's open orders. Tickers and depth frames pass through applyTicker and
 * applyDepth to both books and end in price suggestions, while order replies pass through
 * applyEntrustEntity to the rows, the forms and the marks in the books. Both layouts are kept
 * current whichever one shows. The pair, the depth step and the active state decide what the two
 * market holds ask for, so they are changed before renew() is called. Placing and cancelling share
 * one order handler, whose callbacks are set before each request.
 */
#include "tradehall/trade/EXTradeBaseVc.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/EXQuoteTimingVm.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/orders/EXCoinEntrustVC.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXBouncedView.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"
#include "tradehall/trade/EXTradeHeaderH.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/EXTradeOrderCells.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {

namespace {

// The highest point, in the window, of the tab bar or anything on it.
std::optional<platform::CGFloat> tabBarTop(platform::UIView& bar, const platform::UIView& window) {
    // Looks at the bar and its direct subviews, because a raised middle button can stick out above
    // the bar. With the bar at 761 and such a button at 741 the result is 741. It stays empty when
    // all of them are hidden.
    std::optional<platform::CGFloat> top;
    const auto consider = [&](const platform::UIView& view) {
        if (view.isHidden()) return;
        const auto y = view.convertRectToView(view.bounds(), &window).origin.y;
        if (!top || y < *top) top = y;
    };
    consider(bar);
    for (const auto& item : bar.subviews()) consider(*item);
    return top;
}

}  // namespace

// Ends editing for the whole key window, so the caller need not know which field has the keyboard.
// Without a key window it does nothing.
void endTradeEditing() {
    if (auto key = platform::UIApplication::shared().keyWindow()) key->endEditing(true);
}

// Screen.

EXTradeBaseVc::EXTradeBaseVc(EXTradeOrderType tradeType) : tradeType(tradeType) {}

EXTradeBaseVc::~EXTradeBaseVc() {
    // The timer handlers hold the screen weakly, so a running timer does not keep it from being
    // destroyed. Both timers are stopped here so that they do not outlive it.
    if (orderListNewTimer_) orderListNewTimer_->invalidate();
    if (reportTimer_) reportTimer_->invalidate();
}

// Made on first use, since the weak reference to the screen cannot be taken in the constructor.
// The screen owns the handler, so a strong capture in these closures would form a cycle.
EXTradeOrderVm& EXTradeBaseVc::orderHandler() {
    if (!handler_) {
        std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
        handler_ = EXTradeOrderVm::create(
            [weak](Keelbase::MoneyAction::Answered answered) {
                if (auto screen = weak.lock()) return screen->refreshAfterLostReply(std::move(answered));
            },
            [weak]() -> std::optional<std::pair<std::string, EXCurrentEntrustArr>> {
                auto screen = weak.lock();
                // Answers only when a reply for the current pair is held. switchPair and
                // clearAsset reset shownEntrust_, so orders of the former pair are never returned
                // under the new symbol.
                if (!screen || !screen->shownEntrust_) return std::nullopt;
                return std::pair{screen->entity.symbol, *screen->shownEntrust_};
            },
            tradeType == EXTradeOrderType::leverage);
    }
    return *handler_;
}

// Both cell classes are registered as the table is made, because cellForRowAtIndexPath dequeues
// them by these identifiers.
const std::shared_ptr<platform::UITableView>& EXTradeBaseVc::transactionTable() {
    if (!transactionTable_) {
        transactionTable_ = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
        transactionTable_->setBackgroundColor(Keelbase::ThemeView::bg());
        transactionTable_->registerClass<EXCurrentEntrustTC>(EXCurrentEntrustTC::kIdentifier);
        transactionTable_->registerClass<EXTradeEmptyCell>(EXTradeEmptyCell::kIdentifier);
    }
    return transactionTable_;
}

const std::shared_ptr<TradeOrderArea>& EXTradeBaseVc::orderArea() {
    if (!orderArea_) orderArea_ = TradeOrderArea::create(entity, tradeType);
    return orderArea_;
}

const std::shared_ptr<TradeOrderAreaH>& EXTradeBaseVc::orderAreaH() {
    if (!orderAreaH_) orderAreaH_ = TradeOrderAreaH::create(entity, tradeType);
    return orderAreaH_;
}

const std::shared_ptr<EXTradeHeaderV>& EXTradeBaseVc::tradeHeaderV() {
    if (!tradeHeaderV_) {
        const auto& area = orderArea();
        // The vertical layout has one form for both directions, so the common area is passed
        // twice. The horizontal header below gets separate buy and sell forms.
        tradeHeaderV_ = EXTradeHeaderV::create(entity, tradeType, {area, area->orderCommonArea, area->orderCommonArea});
    }
    return tradeHeaderV_;
}

const std::shared_ptr<EXTradeHeaderH>& EXTradeBaseVc::tradeHeaderH() {
    if (!tradeHeaderH_) {
        const auto& area = orderAreaH();
        tradeHeaderH_ = EXTradeHeaderH::create(entity, tradeType, {area, area->orderBuyArea, area->orderSellArea});
    }
    return tradeHeaderH_;
}

// Goes through the header, so the first call also builds the vertical header and its order area.
// The same holds for depthAreaH and the horizontal layout.
TradeDepthArea& EXTradeBaseVc::depthArea() {
    return *tradeHeaderV()->depthArea();
}

TradeDepthAreaH& EXTradeBaseVc::depthAreaH() {
    return *tradeHeaderH()->depthArea();
}

const std::shared_ptr<EXTransactionEntrustView>& EXTradeBaseVc::tradeTitleHeader() {
    if (!tradeTitleHeader_) {
        tradeTitleHeader_ = EXTransactionEntrustView::create();
        std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
        tradeTitleHeader_->clickAllEntrustBlock = [weak] {
            if (auto screen = weak.lock()) screen->openOrderList();
        };
    }
    return tradeTitleHeader_;
}

// Writes to both books, as setDepthScaleInBooks does, so the hidden one is already right when the
// layout is switched.
void EXTradeBaseVc::setOrderPricesInBooks(const std::vector<std::string>& prices) {
    depthArea().setOrderPrices(prices);
    depthAreaH().setOrderPrices(prices);
}

void EXTradeBaseVc::setDepthScaleInBooks(int scale) {
    depthArea().setDepthScale(scale);
    depthAreaH().setDepthScale(scale);
}

void EXTradeBaseVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The holds are given as functions, not as ready subscriptions, so that each one is built from
    // the pair, step and active state of that moment.
    depth_ = holdWhileShown([this] { return holdDepth(); });
    tickers_ = holdWhileShown([this] { return holdTickers(); });
    auto self = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    const auto& table = transactionTable();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(table);
    constraints::makeConstraints(table, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
    platform::NotificationCenter::defaultCenter().addObserver<EXTradeBaseVc>(
        self, AppNotification::logOut,
        [](EXTradeBaseVc& screen, const platform::Notification&) { screen.clearAsset(); });
    // Touches the areas of both layouts, so both exist from here on, whichever header is shown
    // first.
    bindTradeAreas();
    // Its open orders read the cancels found again at a start from now on.
    (void)orderHandler();
    tradeHeaderV()->updateEtfNotesFooter(entity);
    tradeHeaderH()->updateEtfNotesFooter(entity);
    showHeader();
}

// Connects the callbacks of both layouts to the same screen methods, so submitting, the order way
// and the depth step behave alike in each. The closures are weak because the screen owns the areas
// that store them.
void EXTradeBaseVc::bindTradeAreas() {
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    orderArea()->orderCommonArea->transferBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->onTransfer();
        },
        platform::UIControlEventTouchUpInside);
    depthArea().onDepthLayoutBlock = [weak] {
        if (auto screen = weak.lock()) screen->showDepthLayoutSheet();
    };
    const auto submit = [weak](const OrderCreateElement& element) {
        if (auto screen = weak.lock()) screen->submitOrder(element);
    };
    const auto orderWayMenu = [weak](const std::shared_ptr<platform::UIButton>&) {
        if (auto screen = weak.lock()) screen->showOrderTypeMenu();
    };
    const auto stepSheet = [weak] {
        if (auto screen = weak.lock()) screen->showDepthStepSheet();
    };
    orderArea()->onOrderCreateBlock = submit;
    orderArea()->onOrderWayBlock = orderWayMenu;
    depthArea().onDepthScaleBlock = stepSheet;
    orderAreaH()->onOrderCreateBlock = submit;
    orderAreaH()->onOrderWayBlock = orderWayMenu;
    // The bar's choice comes back here, so both layouts keep one order way.
    orderAreaH()->onOrderWayChosen = [weak](EXTradeOrderWay way) {
        if (auto screen = weak.lock()) screen->applyOrderWay(way);
    };
    depthAreaH().onDepthScaleBlock = stepSheet;
}

void EXTradeBaseVc::showHeader() {
    if (headerLayout == TradeHeaderLayout::horizontal)
        transactionTable()->setTableHeaderView(tradeHeaderH());
    else
        transactionTable()->setTableHeaderView(tradeHeaderV());
}

// The inset is worked out here and not in viewDidLoad, because it needs the window and the tab
// bar. Polling starts on each appearance and is stopped again in viewWillDisappear.
void EXTradeBaseVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    keepRowsClearOfTabBar();
    refreshLoginState();
    startTracking();
    startOrderPolling();
    // A held order of the pair is said as the form shows, not at the next tap.
    orderHandler().showing(entity.symbol);
}

// Adds just enough bottom inset for the last row to scroll clear of the tab bar. Without a window,
// a loaded tab bar controller or a visible bar the inset stays as it is.
void EXTradeBaseVc::keepRowsClearOfTabBar() {
    const auto& table = transactionTable();
    auto tabs = tabBarController();
    auto window = this->window();
    if (!tabs || !window || !tabs->isViewLoaded()) return;
    const auto& bar = tabs->tabBar();
    if (!bar || bar->isHidden()) return;
    // Pending layout is finished first, as the table's frame is measured right below.
    view()->layoutIfNeeded();
    const auto top = tabBarTop(*bar, *window);
    if (!top) return;
    const auto frame = table->convertRectToView(table->bounds(), window.get());
    auto inset = table->contentInset();
    // Both values are in window coordinates. A table ending at 844 under a bar starting at 761
    // gets 83, and a table ending above the bar gets 0, not a negative inset.
    const platform::CGFloat covered = std::max<platform::CGFloat>(0, frame.maxY() - *top);
    if (inset.bottom == covered) return;
    inset.bottom = covered;
    table->setContentInset(inset);
}

void EXTradeBaseVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    stopOrderPolling();
}

void EXTradeBaseVc::appActiveStateChanged(bool willResignActive) {
    // Only the screen on top reacts, so pages further down the stack do not start polling when the
    // program returns.
    if (Keelbase::AppService::topViewController().get() != this) return;
    // The holds follow the program into the background and back.
    resignedActive_ = willResignActive;
    depth_.renew();
    tickers_.renew();
    if (willResignActive) {
        stopOrderPolling();
        return;
    }
    refreshLoginState();
    startTracking();
    startOrderPolling();
}

// For the symbol btcusdt at step 1 this gives market_btcusdt_depth_step1. It reads the live entity
// and depthStep, so both must be set before the hold is renewed.
std::string EXTradeBaseVc::depthChannel() const {
    return "market_" + entity.symbol + "_depth_step" + std::to_string(depthStep);
}

std::string EXTradeBaseVc::tickerChannels() const {
    std::string channels;
    for (const auto& symbol : entity.getAllSymbolsAndETFs()) {
        // The comma goes before every channel but the first, so the list has no trailing one:
        // market_btcusdt_ticker,market_btc3lusdt_ticker. With no symbols the result is empty.
        if (!channels.empty()) channels += ",";
        channels += "market_" + symbol + "_ticker";
    }
    return channels;
}

EXMarketSubscription EXTradeBaseVc::holdDepth() const {
    // An empty subscription asks for nothing. It is returned before a pair is known and while the
    // program is inactive.
    if (entity.symbol.empty() || resignedActive_) return {};
    return EXMarketService::shared()->holdRecords(
        {WSRecordItem("sub", depthChannel(), "trade_depth_" + entity.symbol, "150", "150", "", -1, -1)});
}

EXMarketSubscription EXTradeBaseVc::holdTickers() const {
    if (entity.symbol.empty() || resignedActive_) return {};
    return EXMarketService::shared()->holdRecords(
        {WSRecordItem("sub_batch", tickerChannels(), "trade_ticker" + entity.symbol, "", "", "", -1, -1)});
}

// Moves the page to another pair. State of the old pair is cleared first, then the headers and the
// depth scale are set, and only then are the holds renewed and the data asked for again, because
// the channels are built from the new entity and step.
void EXTradeBaseVc::switchPair(const CoinMapEntity& pair) {
    stopOrderPolling();
    // Only a real change of symbol drops the ticket. Choosing the same pair again leaves replies
    // still on their way valid.
    if (pair.symbol != entity.symbol) shownPair_.drop();
    preEntity = entity;
    entity = pair;
    shownEntrust_.reset();
    currentOrderIds.clear();
    depthLayoutIdx = 0;
    // A step the new pair does not offer would name a channel nobody serves.
    if (depthStep < 0 || depthStep >= static_cast<int>(entity.depthArrayShow.size())) depthStep = 0;
    // The old pair's ticker and frame say nothing about the new one.
    ticker = EXKlineTictModel{};
    depth = ContractWsDepthModel{};
    tradeHeaderV()->updateEtfNotesFooter(pair);
    tradeHeaderH()->updateEtfNotesFooter(pair);
    orderAreaH()->entity = pair;
    setDepthScaleInBooks(depthStep);
    showHeader();
    depth_.renew();
    tickers_.renew();
    startTracking();
    refreshAll();
    // Chosen on the form in view; one chosen elsewhere is named as the form shows.
    if (Keelbase::AppService::topViewController().get() == this) orderHandler().showing(entity.symbol);
}

void EXTradeBaseVc::applyTicker() {
    depthArea().updateNowPrice(ticker);
    depthAreaH().updateTicker(ticker);
    // Comes after both books have the new price, as the suggestion compares the prices stored in
    // them. applyDepth keeps the same order.
    suggestPrices();
}

void EXTradeBaseVc::applyDepth() {
    // Only the first frame since startTracking sets the end time. Later frames leave it alone, so
    // the measured span is the wait for the first frame: begun at 10.0 with frames at 10.4 and
    // 11.0, it ends at 10.4.
    if (!track_end) track_end = platform::RunLoop::now();
    depthArea().updateDepth(depth);
    depthAreaH().updateDepth(depth);
    suggestPrices();
}

void EXTradeBaseVc::suggestPrices() {
    // The two books are different classes, so the list names their common base as its element
    // type. A book that still lacks a price sends nothing.
    for (EXTradeAreaBase* book : std::initializer_list<EXTradeAreaBase*>{&depthArea(), &depthAreaH()}) {
        book->suggestBuyFromFirstSell();
        book->suggestSellPrice();
    }
}

void EXTradeBaseVc::showOrdersLost() {
    ordersLost_ = true;
    // Rows already on screen stay as they are. Only the empty cell shows a load state, so the
    // table is reloaded just when that cell is the one displayed.
    if (rowDatas.empty()) transactionTable()->reloadData();
}

// The one place where a reply of open orders takes effect. It replaces rowDatas as a whole, so
// rows added or removed locally in the meantime give way to the exchange's list.
void EXTradeBaseVc::applyEntrustEntity(const EXCurrentEntrustArr& reply) {
    ordersLost_ = false;
    ordersAnswered_ = true;
    shownEntrust_ = reply;
    rowDatas = reply.orderList;
    // The reply is stored in the forms before they are told to update, since the update calls take
    // no arguments and have to work from what is stored.
    orderArea()->entrustEntity = reply;
    orderArea()->orderCommonArea->entrustEntity = reply;
    orderArea()->orderCommonArea->updatePercentMax();
    orderArea()->orderCommonArea->updateAvailableLabel();
    orderAreaH()->setEntrustEntity(reply);
    transactionTable()->reloadData();
    // The last order gone (filled or cancelled) takes its marks with it.
    if (rowDatas.empty()) {
        if (!currentOrderIds.empty()) clearOrderMarkers();
        return;
    }
    // The ids joined in order stand for the set of orders shown. If the last reply gave 11,12 and
    // this one does too, the marks are left alone; 12 alone sends the prices to the books again.
    // This keeps each poll from redrawing unchanged marks.
    std::string ids;
    std::vector<std::string> prices;
    for (const auto& order : rowDatas) {
        if (!ids.empty()) ids += ",";
        ids += order.id;
        prices.push_back(order.price);
    }
    if (ids == currentOrderIds) return;
    platform::log(platform::LogLevel::Info, "Order has changed, add or hide small dots");
    setOrderPricesInBooks(prices);
    currentOrderIds = ids;
}

// The remembered ids are emptied along with the marks, so that the next reply holding orders
// counts as a change and draws them again.
void EXTradeBaseVc::clearOrderMarkers() {
    currentOrderIds.clear();
    setOrderPricesInBooks({""});
}

// The callbacks are set before every order because the handler is shared and cancelOrderAction
// puts its own in their place. With refreshOnRefusal false a refused order leaves the forms as the
// user filled them.
void EXTradeBaseVc::placeOrderOfAccount(const OrderCreateElement& element, bool refreshOnRefusal) {
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    orderHandler().onCreateSuccessCallback = [weak](const EXCurrentEntrustEntity& order) {
        if (auto screen = weak.lock()) {
            screen->insertCreatedOrder(order);
            screen->refreshOrderAreas();
        }
    };
    orderHandler().onErrorCallback = [weak, refreshOnRefusal] {
        auto screen = weak.lock();
        if (screen && refreshOnRefusal) screen->refreshOrderAreas();
    };
    orderHandler().createOrder(element.side, element.type, element.volume, element.price, entity,
                               tradeType == EXTradeOrderType::leverage);
}

void EXTradeBaseVc::cancelOrderAction(const EXCurrentEntrustEntity& order) {
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    // The row is removed by the order the handler hands back, not by the one tapped. The forms are
    // refreshed after a failure too, unlike in placeOrderOfAccount, where the caller decides.
    orderHandler().onCancelSuccessCallback = [weak](const EXCurrentEntrustEntity& cancelled) {
        if (auto screen = weak.lock()) {
            screen->removeCancelledOrder(cancelled);
            screen->refreshOrderAreas();
        }
    };
    orderHandler().onErrorCallback = [weak] {
        if (auto screen = weak.lock()) screen->refreshOrderAreas();
    };
    orderHandler().cancelOrder(order, tradeType == EXTradeOrderType::leverage);
}

// Puts the new order at the top at once, so the user sees it before the exchange's list arrives.
// An order without an id is not inserted, as it could not be matched by a later cancel; it waits
// for the reload.
void EXTradeBaseVc::insertCreatedOrder(const EXCurrentEntrustEntity& order) {
    loadCurrentOrders();
    if (!order.id.empty()) rowDatas.insert(rowDatas.begin(), order);
    transactionTable()->reloadData();
}

void EXTradeBaseVc::removeCancelledOrder(const EXCurrentEntrustEntity& order) {
    // Searches from the end, so of several rows with the same id the last one goes. If there is no
    // such row, neither the list nor the table is touched.
    auto last = std::find_if(rowDatas.rbegin(), rowDatas.rend(),
                             [&](const EXCurrentEntrustEntity& row) { return row.id == order.id; });
    if (last == rowDatas.rend()) return;
    loadCurrentOrders();
    // erase needs a forward iterator, and the base of a reverse iterator points one past its
    // element. With a match at index 2 of three rows, last.base() is index 3 and next(last).base()
    // is index 2, the row meant.
    rowDatas.erase(std::next(last).base());
    transactionTable()->reloadData();
}

// Resets the price and volume fields, the total and the percentage limit of all three forms, so a
// hidden layout does not keep the amounts of an order already handled.
void EXTradeBaseVc::refreshOrderAreas() {
    for (const auto& form : {orderArea()->orderCommonArea, orderAreaH()->orderBuyArea, orderAreaH()->orderSellArea}) {
        form->configurePriceField();
        form->configureVolumeField();
        form->totalValue->setText("--");
        form->updatePercentMax();
    }
}

// Builds the limit entry and then the market entry, with the current order way highlighted. The
// list is made anew for each opening, so the highlight follows orderWay.
std::vector<std::shared_ptr<EXBouncedModel>> EXTradeBaseVc::orderTypeMenuItems() const {
    std::vector<std::shared_ptr<EXBouncedModel>> items;
    for (const auto way : {EXTradeOrderWay::limit, EXTradeOrderWay::market}) {
        auto entry = EXBouncedModel::create();
        const bool current = way == orderWay;
        entry->name = Keelbase::localized(way == EXTradeOrderWay::limit ? "contract_action_limitPrice"
                                                                        : "contract_action_marketPrice");
        entry->action = way == EXTradeOrderWay::limit ? EXBouncedModelAction::Kind::tradeOrderWayLimit
                                                      : EXBouncedModelAction::Kind::tradeOrderWayMarket;
        entry->selectedColor = current ? Keelbase::ThemeView::bgTab() : Keelbase::ThemeView::bg();
        entry->titleColor = current ? Keelbase::ThemeView::highlight() : Keelbase::ThemeLabel::colorLite();
        items.push_back(entry);
    }
    return items;
}

void EXTradeBaseVc::showOrderTypeMenu() {
    // Editing ends first, so the keyboard is gone before the menu is placed.
    endTradeEditing();
    const auto entries = orderTypeMenuItems();
    auto popover = Keelbase::EXPopover::create(
        std::vector<Keelbase::EXPopoverOption>{
            Keelbase::EXPopoverOption::type(Keelbase::EXPopoverType::auto_), Keelbase::EXPopoverOption::cornerRadius(4),
            Keelbase::EXPopoverOption::verticalOffset(5), Keelbase::EXPopoverOption::showBlackOverlay(true),
            Keelbase::EXPopoverOption::blackOverlayColor(Keelbase::ThemeView::mask()->colorWithAlphaComponent(0.1)),
            Keelbase::EXPopoverOption::arrowSize({10, 0.0001})},
        nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::bg();
    const auto& anchor = orderArea()->orderTypeBtn;
    const platform::CGFloat width = orderArea()->bounds().size.width;
    // The list is as wide as the order area, or 200 while that area has no width yet. Two entries
    // of 36 give a height of 72, and the row height passed to reloadRows has to match.
    auto list =
        EXBouncedView::create({0, 0, width > 0 ? width : 200, 36 * static_cast<platform::CGFloat>(entries.size())});
    list->reloadRows(entries, 36);
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    // The list's own handler refers to the popover that shows it. A weak reference keeps the two
    // from holding each other alive.
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    list->clickViewBlock = [weak, weakPopover](const EXBouncedModelAction& action) {
        if (auto shown = weakPopover.lock()) shown->dismiss();
        auto screen = weak.lock();
        if (!screen) return;
        if (action.kind() == EXBouncedModelAction::Kind::tradeOrderWayLimit)
            screen->applyOrderWay(EXTradeOrderWay::limit);
        else if (action.kind() == EXBouncedModelAction::Kind::tradeOrderWayMarket)
            screen->applyOrderWay(EXTradeOrderWay::market);
    };
    lastOrderTypeMenu = list;
    popover->show(list, anchor);
}

void EXTradeBaseVc::applyOrderWay(EXTradeOrderWay way) {
    // Ends the round trip with the horizontal bar, whose choice comes back through
    // onOrderWayChosen. orderWay is set before the areas are told, so a repeat of the same choice
    // stops here.
    if (way == orderWay) return;
    orderWay = way;
    orderArea()->orderWay = way;
    orderArea()->updateOrderType();
    orderAreaH()->orderWay = way;
    orderAreaH()->updateOrderType();
}

// Without a layout only the suggestions and the login state are refreshed. A layout equal to the
// current one returns early and does neither.
void EXTradeBaseVc::applyMenuAction(std::optional<TradeHeaderLayout> layout) {
    if (layout) {
        if (*layout == headerLayout) return;
        headerLayout = *layout;
        showHeader();
        if (headerLayout == TradeHeaderLayout::horizontal) {
            depthAreaH().updateTicker(ticker);
            // Right after a change of pair the stored depth is a blank model, so it is passed on
            // only when it holds data.
            if (!depth.depthDatas.empty()) depthAreaH().updateDepth(depth);
        } else {
            depthArea().updateNowPrice(ticker);
            if (!depth.depthDatas.empty()) depthArea().updateDepth(depth);
        }
    }
    suggestPrices();
    refreshLoginState();
}

void EXTradeBaseVc::openOrderList() {
    // The list belongs to an account, so a user without a saved login token gets the login screen
    // and has to tap again afterwards.
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    auto orders = EXCoinEntrustVC::create();
    orders->setEntity(entity);
    nav->pushViewController(orders, true);
}

void EXTradeBaseVc::showDepthStepSheet() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        auto screen = weak.lock();
        if (!screen) return;
        // The sheet is closed whichever row was tapped. Tapping the current step changes nothing
        // else, which spares a needless renewal of the depth hold.
        Keelbase::KeelbaseAlert::dismiss();
        if (index != screen->depthStep) screen->changeDepthScale(index);
    };
    sheet->showOptions(Keelbase::localized("kline_action_depth"), entity.depthArrayShow, depthStep);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXTradeBaseVc::changeDepthScale(int index) {
    // With three steps, 0 to 2 are accepted and anything else is ignored.
    if (index < 0 || index >= static_cast<int>(entity.depthArrayShow.size())) return;
    platform::log(platform::LogLevel::Info, "newScale=" + std::to_string(index));
    // Stored before renew(), because depthChannel puts this value in the channel's name.
    depthStep = index;
    depth_.renew();
    setDepthScaleInBooks(index);
}

void EXTradeBaseVc::showDepthLayoutSheet() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        auto screen = weak.lock();
        if (!screen) return;
        Keelbase::KeelbaseAlert::dismiss();
        if (index == screen->depthLayoutIdx) return;
        screen->depthLayoutIdx = index;
        // Only the vertical book is given the choice. The index follows the order of the options
        // below: 0 is the default view, 1 the buy side and 2 the sell side.
        if (screen->headerLayout == TradeHeaderLayout::vertical) screen->depthArea().setPankouType(index);
        screen->transactionTable()->reloadData();
    };
    sheet->showOptions(
        Keelbase::localized("trend"),
        {Keelbase::localized("contract_text_defaultMarket"), Keelbase::localized("contract_text_buyMarket"),
         Keelbase::localized("contract_text_sellMarket")},
        depthLayoutIdx);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXTradeBaseVc::onTransfer() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    // The two kinds of account name the transfer differently: a leverage transfer carries the
    // pair's name, any other the market's coin in capitals, so usdt becomes USDT.
    EXTransferStart start;
    if (tradeType == EXTradeOrderType::leverage) {
        start.transferFlow = EXTransferFlow::leverageToExchagne;
        start.coinMapName = entity.name;
    } else {
        start.transferFlow = EXTransferFlow::exchangeToOther;
        std::string upper = entity.marketName;
        // Taking the character as unsigned matters, since toupper is undefined for negative values
        // other than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        start.symbol = upper;
    }
    if (auto nav = navigationController())
        nav->pushViewController(EXAssetScreens::shared().transferScreen(start), true);
}

// Runs on the logout notification. Resetting shownEntrust_ with the rows also stops orderHandler
// from being given the former account's orders.
void EXTradeBaseVc::clearAsset() {
    orderArea()->orderCommonArea->availableValue->setText("--");
    tradeHeaderH()->resetRiskRate();
    tradeHeaderV()->resetRiskRate();
    rowDatas.clear();
    shownEntrust_.reset();
    transactionTable()->reloadData();
}

void EXTradeBaseVc::refreshLoginState() {
    orderArea()->orderCommonArea->updateOrderButton();
    orderAreaH()->refreshLoginState();
}

void EXTradeBaseVc::startOrderPolling() {
    // Stops any earlier timer first, so repeated calls from viewDidAppear and
    // appActiveStateChanged never leave two running.
    stopOrderPolling();
    // Loads at once, because the repeating timer first fires only after a full interval.
    loadBalanceAndOrders();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    orderListNewTimer_ = platform::Timer::scheduledTimer(kPollInterval, true, [weak](platform::Timer& timer) {
        auto screen = weak.lock();
        if (!screen) {
            timer.invalidate();
            return;
        }
        screen->loadBalanceAndOrders();
    });
}

void EXTradeBaseVc::stopOrderPolling() {
    if (orderListNewTimer_) orderListNewTimer_->invalidate();
    orderListNewTimer_.reset();
}

// Starts a new measurement: the begin time is now, the end is unset until applyDepth sees a frame,
// and a pending report is cancelled so that each measurement yields at most one.
void EXTradeBaseVc::startTracking() {
    platform::log(platform::LogLevel::Info, "Record Start Time ->");
    track_begin = platform::RunLoop::now();
    track_end.reset();
    if (reportTimer_) reportTimer_->invalidate();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    reportTimer_ = platform::Timer::scheduledTimer(kReportDelay, false, [weak](platform::Timer&) {
        if (auto screen = weak.lock()) screen->handleInterfaceData();
    });
}

void EXTradeBaseVc::handleInterfaceData() {
    using Shown = EXQuoteTimingVm::Shown;
    const auto& book = depthArea();
    // A filled top row counts as a quote. Otherwise a blank first entry means nothing arrived, and
    // anything else counts as partial. track_end may still be unset here if no frame came within
    // the delay.
    const Shown shown = !book.isTopRowBlank() ? Shown::quote : book.isFirstEntryBlank() ? Shown::blank : Shown::partial;
    EXQuoteTimingVm(EXInterfaceData::Page::transaction, EXInterfaceData::Action::sub_depth)
        .report(shown, track_begin, track_end);
}

int EXTradeBaseVc::numberOfRowsInSection(platform::UITableView&, int) {
    // An empty list still has one row, which holds the empty cell. The cell and row height methods
    // make the same test on rowDatas, so the three have to change together.
    return rowDatas.empty() ? 1 : static_cast<int>(rowDatas.size());
}

platform::UITableViewCellPtr EXTradeBaseVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    if (rowDatas.empty()) {
        auto empty = table.dequeueReusableCell(EXTradeEmptyCell::kIdentifier, indexPath);
        if (auto cell = std::dynamic_pointer_cast<EXTradeEmptyCell>(empty)) {
            std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
            // "No records" only once the exchange answered the orders, or
            // while nobody is logged in (nobody has any).
            const bool none = ordersAnswered_ || !savedLoginToken();
            // A failure comes before the other states. Next comes a list known to be empty, and
            // what remains is still awaited. The cell's action asks for the orders again.
            const auto load = ordersLost_ ? Keelbase::EXListLoad::failed
                              : none      ? Keelbase::EXListLoad::answered
                                          : Keelbase::EXListLoad::awaited;
            cell->showLoad(load, [weak] {
                if (auto screen = weak.lock()) screen->loadCurrentOrders();
            });
        }
        return empty;
    }
    auto cell = std::static_pointer_cast<EXCurrentEntrustTC>(
        table.dequeueReusableCell(EXCurrentEntrustTC::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Guards against a row the table asks for after rowDatas has become shorter.
    if (row < rowDatas.size()) cell->configure(rowDatas[row]);
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    // Cells are reused, so the handler is set on each pass. It acts on the order the cell hands
    // over and not on the row's index, which may have moved since.
    cell->cancelBlock = [weak](const EXCurrentEntrustEntity& order) {
        if (auto screen = weak.lock()) screen->cancelOrderAction(order);
    };
    return cell;
}

std::optional<platform::CGFloat> EXTradeBaseVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                        const platform::NSIndexPath&) {
    // One empty row of 182 or order rows of 120 each, chosen by the same test as the cell.
    return rowDatas.empty() ? 182 : 120;
}

std::optional<platform::CGFloat> EXTradeBaseVc::heightForHeaderInSection(platform::UITableView&, int) {
    return 58;
}

std::shared_ptr<platform::UIView> EXTradeBaseVc::viewForHeaderInSection(platform::UITableView&, int) {
    // The same header view is returned on each call, so it survives reloads of the table.
    return tradeTitleHeader();
}

}  // namespace Tradehall
