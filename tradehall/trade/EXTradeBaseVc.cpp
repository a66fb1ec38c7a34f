#include "tradehall/trade/EXTradeBaseVc.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/EXAppNoti.hpp"
#include "tradehall/fields/EXStepField.hpp"
#include "tradehall/market/EXMarketService.hpp"
#include "tradehall/network/EXTracking.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/sheets/EXActionSheetView.hpp"
#include "tradehall/shell/placeholders/EXPlaceholderScreens.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"
#include "tradehall/trade/EXTradeOrderCells.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kPortraitHeaderHeight = 470;
constexpr platform::CGFloat kLandscapeBookHeight = 200;
constexpr platform::CGFloat kLandscapeHeaderHeight = kLandscapeBookHeight + 330;

}  // namespace

void endTradeEditing() {
    if (auto key = platform::UIApplication::shared().keyWindow()) key->endEditing(true);
}

// Header slot.

std::shared_ptr<EXTradeHeaderSlot> EXTradeHeaderSlot::create(const CoinMapEntity& entity, EXTradeOrderType tradeType,
                                                             EXTradeHeaderLayout layout) {
    auto header = std::make_shared<EXTradeHeaderSlot>(layout);
    header->build(entity, tradeType);
    return header;
}

void EXTradeHeaderSlot::build(const CoinMapEntity& entity, EXTradeOrderType tradeType) {
    auto self = std::static_pointer_cast<EXTradeHeaderSlot>(shared_from_this());
    const platform::CGFloat width = platform::UIScreen::mainScreen().bounds().size.width;
    setBackgroundColor(Keelbase::ThemeView::bg());
    if (layout == EXTradeHeaderLayout::vertical) {
        setFrame({0, 0, width, kPortraitHeaderHeight});
        orderArea = TradeOrderArea::create(entity, tradeType);
        depthArea = TradeDepthArea::create(entity, tradeType);
        addSubview(orderArea);
        addSubview(depthArea);
        constraints::makeConstraints(orderArea, [&](constraints::ConstraintMaker& make) {
            make.left().equalTo(self).offset(15);
            make.top().equalTo(self).offset(10);
            make.width().equalTo(width * 0.55);
        });
        constraints::makeConstraints(depthArea, [&](constraints::ConstraintMaker& make) {
            make.left().equalTo(constraints::of(orderArea).right()).offset(10);
            make.right().equalTo(self).offset(-10);
            make.top().equalTo(self).offset(10);
        });
    } else {
        setFrame({0, 0, width, kLandscapeHeaderHeight});
        depthAreaH = TradeDepthAreaH::create(entity, tradeType);
        orderAreaH = TradeOrderAreaH::create(entity, tradeType);
        addSubview(depthAreaH);
        addSubview(orderAreaH);
        constraints::makeConstraints(depthAreaH, [&](constraints::ConstraintMaker& make) {
            make.left().right().equalTo(self);
            make.top().equalTo(self).offset(10);
            make.height().equalTo(TradeDepthAreaH::kHeight);
        });
        constraints::makeConstraints(orderAreaH, [&](constraints::ConstraintMaker& make) {
            make.left().equalTo(self).offset(15);
            make.right().equalTo(self).offset(-15);
            make.top().equalTo(constraints::of(depthAreaH).bottom()).offset(10);
            make.bottom().equalTo(self);
        });
    }
    std::weak_ptr<EXTradeHeaderSlot> weak = self;
    auto& book = bookArea();
    book.suggestBuy
        .subscribe([weak](const std::string& price) {
            if (auto header = weak.lock()) header->offer(true, price);
        })
        .disposed(bag_);
    book.suggestSell
        .subscribe([weak](const std::string& price) {
            if (auto header = weak.lock()) header->offer(false, price);
        })
        .disposed(bag_);
    // A tapped row always writes its price into the forms; a placeholder has none.
    book.clickDepthBlock = [weak](const std::shared_ptr<EXDepthEntity>& row) {
        auto header = weak.lock();
        if (!header || !row || row->isPlaceholder()) return;
        for (const auto& form : header->forms()) {
            if (form->orderWay == EXTradeOrderWay::market) continue;
            form->priceField->input()->setText(row->price);
            form->priceField->inputText = row->price;
            form->updateTotal();
            form->updatePercentMax();
        }
    };
}

EXTradeAreaBase& EXTradeHeaderSlot::bookArea() const {
    if (depthArea) return *depthArea;
    return *depthAreaH;
}

void EXTradeHeaderSlot::showTicker(const EXKlineTictModel& ticker) {
    if (depthArea) depthArea->updateNowPrice(ticker);
    if (depthAreaH) depthAreaH->updateTicker(ticker);
}

void EXTradeHeaderSlot::showDepth(const ContractWsDepthModel& depth) {
    if (depthArea) depthArea->updateDepth(depth);
    if (depthAreaH) depthAreaH->updateDepth(depth);
}

void EXTradeHeaderSlot::setOrderPrices(std::vector<std::string> prices) {
    if (depthArea) depthArea->setOrderPrices(prices);
    if (depthAreaH) depthAreaH->setOrderPrices(std::move(prices));
}

void EXTradeHeaderSlot::setDepthScale(int scale) {
    if (depthArea) depthArea->setDepthScale(scale);
    if (depthAreaH) depthAreaH->setDepthScale(scale);
}

std::vector<std::shared_ptr<TradeCommonOrderArea>> EXTradeHeaderSlot::forms() const {
    if (orderArea) return {orderArea->orderCommonArea};
    return {orderAreaH->orderBuyArea, orderAreaH->orderSellArea};
}

// An empty price field of the side takes the book's best opposite price, once
// per side until the pair changes.
void EXTradeHeaderSlot::offer(bool buySide, const std::string& price) {
    for (const auto& form : forms()) {
        const bool formBuys = form->orderAction == EXTradeOrderAction::buy;
        if (formBuys != buySide || form->orderWay == EXTradeOrderWay::market) continue;
        auto& remembered = buySide ? form->suggestBuyStr : form->suggestSellStr;
        if (!remembered.empty() || !form->priceField->input()->text().empty()) continue;
        remembered = price;
        form->priceField->input()->setText(price);
        form->priceField->inputText = price;
        form->updateFiatValue(price);
        form->updatePercentMax();
    }
}

void EXTradeHeaderSlot::updateEntity(const CoinMapEntity& pair) {
    for (const auto& form : forms()) form->setEntity(pair);
    if (orderArea) orderArea->entity = pair;
    if (orderAreaH) orderAreaH->entity = pair;
    if (depthArea) depthArea->setEntity(pair);
    if (depthAreaH) depthAreaH->setEntity(pair);
}

platform::CGSize EXTradeHeaderSlot::intrinsicContentSize() const {
    return {platform::UIScreen::mainScreen().bounds().size.width,
            layout == EXTradeHeaderLayout::vertical ? kPortraitHeaderHeight : kLandscapeHeaderHeight};
}

// Screen.

EXTradeBaseVc::EXTradeBaseVc(EXTradeOrderType tradeType) : tradeType(tradeType) {}

EXTradeBaseVc::~EXTradeBaseVc() {
    if (orderListNewTimer_) orderListNewTimer_->invalidate();
    if (reportTimer_) reportTimer_->invalidate();
}

const std::shared_ptr<platform::UITableView>& EXTradeBaseVc::transactionTable() {
    if (!transactionTable_) {
        transactionTable_ = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
        transactionTable_->setBackgroundColor(Keelbase::ThemeView::bg());
        transactionTable_->registerClass<EXCurrentEntrustTC>(EXCurrentEntrustTC::kIdentifier);
        transactionTable_->registerClass<EXTradeEmptyCell>(EXTradeEmptyCell::kIdentifier);
    }
    return transactionTable_;
}

const std::shared_ptr<EXTradeHeaderSlot>& EXTradeBaseVc::tradeHeaderV() {
    if (!tradeHeaderV_) tradeHeaderV_ = EXTradeHeaderSlot::create(entity, tradeType, EXTradeHeaderLayout::vertical);
    return tradeHeaderV_;
}

const std::shared_ptr<EXTradeHeaderSlot>& EXTradeBaseVc::tradeHeaderH() {
    if (!tradeHeaderH_)
        tradeHeaderH_ = EXTradeHeaderSlot::create(entity, tradeType, EXTradeHeaderLayout::horizontal);
    return tradeHeaderH_;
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

EXTradeHeaderSlot& EXTradeBaseVc::shownHeader() {
    return headerLayout == TradeHeaderLayout::horizontal ? *tradeHeaderH() : *tradeHeaderV();
}

void EXTradeBaseVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    const auto& table = transactionTable();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(table);
    constraints::makeConstraints(table, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
    platform::NotificationCenter::defaultCenter().addObserver<EXTradeBaseVc>(
        self, AppNotification::logOut, [](EXTradeBaseVc& screen, const platform::Notification&) { screen.clearAsset(); });
    bindTradeAreas();
    tradeHeaderV()->updateEntity(entity);
    tradeHeaderH()->updateEntity(entity);
    showHeader();
}

void EXTradeBaseVc::bindTradeAreas() {
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    auto& portrait = *tradeHeaderV();
    portrait.orderArea->orderCommonArea->transferBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->onTransfer();
        },
        platform::UIControlEventTouchUpInside);
    portrait.depthArea->onDepthLayoutBlock = [weak] {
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
    portrait.orderArea->onOrderCreateBlock = submit;
    portrait.orderArea->onOrderWayBlock = orderWayMenu;
    portrait.depthArea->onDepthScaleBlock = stepSheet;
    auto& landscape = *tradeHeaderH();
    landscape.orderAreaH->onOrderCreateBlock = submit;
    landscape.orderAreaH->onOrderWayBlock = orderWayMenu;
    // The bar's choice comes back here, so both layouts keep one order way.
    landscape.orderAreaH->onOrderWayChosen = [weak](EXTradeOrderWay way) {
        if (auto screen = weak.lock()) screen->applyOrderWay(way);
    };
    landscape.depthAreaH->onDepthScaleBlock = stepSheet;
}

void EXTradeBaseVc::showHeader() {
    transactionTable()->setTableHeaderView(headerLayout == TradeHeaderLayout::horizontal ? tradeHeaderH()
                                                                                          : tradeHeaderV());
}

void EXTradeBaseVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    refreshLoginState();
    subscribeDepth();
    subscribeTickers();
    startTracking();
    startOrderPolling();
}

void EXTradeBaseVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    stopOrderPolling();
    EXMarketService::shared()->unsubscribeAll();
}

void EXTradeBaseVc::appActiveStateChanged(bool willResignActive) {
    if (Keelbase::AppService::topViewController().get() != this) return;
    if (willResignActive) {
        stopOrderPolling();
        EXMarketService::shared()->unsubscribeAll();
        return;
    }
    refreshLoginState();
    subscribeDepth();
    subscribeTickers();
    startTracking();
    startOrderPolling();
}

std::string EXTradeBaseVc::depthChannel() const {
    return "market_" + entity.symbol + "_depth_step" + std::to_string(depthStep);
}

std::string EXTradeBaseVc::tickerChannels() const {
    std::string channels;
    for (const auto& symbol : entity.getAllSymbolsAndETFs()) {
        if (!channels.empty()) channels += ",";
        channels += "market_" + symbol + "_ticker";
    }
    return channels;
}

void EXTradeBaseVc::subscribeDepth() {
    if (entity.symbol.empty()) return;
    EXMarketService::shared()->sendRecord(
        WSRecordItem("sub", depthChannel(), "trade_depth_" + entity.symbol, "150", "150", "", -1, -1));
}

void EXTradeBaseVc::subscribeTickers() {
    if (entity.symbol.empty()) return;
    EXMarketService::shared()->sendRecord(
        WSRecordItem("sub_batch", tickerChannels(), "trade_ticker" + entity.symbol, "", "", "", -1, -1));
}

void EXTradeBaseVc::unsubscribeDepth() {
    EXMarketService::shared()->unsubscribeRecord(depthChannel());
}

void EXTradeBaseVc::switchPair(const CoinMapEntity& pair) {
    stopOrderPolling();
    EXMarketService::shared()->unsubscribeAll();
    preEntity = entity;
    entity = pair;
    currentOrderIds.clear();
    depthLayoutIdx = 0;
    // A step the new pair does not offer would name a channel nobody serves.
    if (depthStep < 0 || depthStep >= static_cast<int>(entity.depthArrayShow.size())) depthStep = 0;
    // The old pair's ticker and frame say nothing about the new one.
    ticker = EXKlineTictModel{};
    depth = ContractWsDepthModel{};
    for (const auto& header : {tradeHeaderV(), tradeHeaderH()}) {
        header->updateEntity(pair);
        header->setDepthScale(depthStep);
    }
    showHeader();
    subscribeDepth();
    subscribeTickers();
    startTracking();
    refreshAll();
}

void EXTradeBaseVc::applyTicker() {
    tradeHeaderV()->showTicker(ticker);
    tradeHeaderH()->showTicker(ticker);
    suggestPrices();
}

void EXTradeBaseVc::applyDepth() {
    if (!track_end) track_end = platform::RunLoop::now();
    tradeHeaderV()->showDepth(depth);
    tradeHeaderH()->showDepth(depth);
    suggestPrices();
}

void EXTradeBaseVc::suggestPrices() {
    for (const auto& header : {tradeHeaderV(), tradeHeaderH()}) {
        header->bookArea().suggestBuyFromFirstSell();
        header->bookArea().suggestSellPrice();
    }
}

void EXTradeBaseVc::applyEntrustEntity(const EXCurrentEntrustArr& reply) {
    rowDatas = reply.orderList;
    auto& portrait = *tradeHeaderV();
    portrait.orderArea->entrustEntity = reply;
    portrait.orderArea->orderCommonArea->entrustEntity = reply;
    portrait.orderArea->orderCommonArea->updatePercentMax();
    portrait.orderArea->orderCommonArea->updateAvailableLabel();
    tradeHeaderH()->orderAreaH->setEntrustEntity(reply);
    transactionTable()->reloadData();
    // The last order gone (filled or cancelled) takes its marks with it.
    if (rowDatas.empty()) {
        if (!currentOrderIds.empty()) clearOrderMarkers();
        return;
    }
    std::string ids;
    std::vector<std::string> prices;
    for (const auto& order : rowDatas) {
        if (!ids.empty()) ids += ",";
        ids += order.id;
        prices.push_back(order.price);
    }
    if (ids == currentOrderIds) return;
    platform::log(platform::LogLevel::Info, "Order has changed, add or hide small dots");
    for (const auto& header : {tradeHeaderV(), tradeHeaderH()}) header->setOrderPrices(prices);
    currentOrderIds = ids;
}

void EXTradeBaseVc::clearOrderMarkers() {
    currentOrderIds.clear();
    for (const auto& header : {tradeHeaderV(), tradeHeaderH()}) header->setOrderPrices({""});
}

void EXTradeBaseVc::refreshOrderAreas() {
    for (const auto& form : {tradeHeaderV()->orderArea->orderCommonArea, tradeHeaderH()->orderAreaH->orderBuyArea,
                             tradeHeaderH()->orderAreaH->orderSellArea}) {
        form->configurePriceField();
        form->configureVolumeField();
        form->totalValue->setText("--");
        form->updatePercentMax();
    }
}

void EXTradeBaseVc::showOrderTypeMenu() {
    endTradeEditing();
    // The kit's pop-up menu joins with the books' views; a sheet of the two ways stands in.
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        auto screen = weak.lock();
        if (!screen) return;
        Keelbase::KeelbaseAlert::dismiss();
        screen->applyOrderWay(index == 1 ? EXTradeOrderWay::market : EXTradeOrderWay::limit);
    };
    sheet->showOptions(std::nullopt,
                       {Keelbase::localized("contract_action_limitPrice"),
                        Keelbase::localized("contract_action_marketPrice")},
                       orderWay == EXTradeOrderWay::market ? 1 : 0);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXTradeBaseVc::applyOrderWay(EXTradeOrderWay way) {
    if (way == orderWay) return;
    orderWay = way;
    tradeHeaderV()->orderArea->orderWay = way;
    tradeHeaderV()->orderArea->updateOrderType();
    tradeHeaderH()->orderAreaH->orderWay = way;
    tradeHeaderH()->orderAreaH->updateOrderType();
}

void EXTradeBaseVc::applyMenuAction(std::optional<TradeHeaderLayout> layout) {
    if (layout) {
        if (*layout == headerLayout) return;
        headerLayout = *layout;
        showHeader();
        shownHeader().showTicker(ticker);
        if (!depth.depthDatas.empty()) shownHeader().showDepth(depth);
    }
    suggestPrices();
    refreshLoginState();
}

void EXTradeBaseVc::showDepthStepSheet() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        auto screen = weak.lock();
        if (!screen) return;
        Keelbase::KeelbaseAlert::dismiss();
        if (index != screen->depthStep) screen->changeDepthScale(index);
    };
    sheet->showOptions(Keelbase::localized("kline_action_depth"), entity.depthArrayShow, depthStep);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXTradeBaseVc::changeDepthScale(int index) {
    if (index < 0 || index >= static_cast<int>(entity.depthArrayShow.size())) return;
    platform::log(platform::LogLevel::Info, "newScale=" + std::to_string(index));
    unsubscribeDepth();
    depthStep = index;
    subscribeDepth();
    for (const auto& header : {tradeHeaderV(), tradeHeaderH()}) header->setDepthScale(index);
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
        if (screen->headerLayout == TradeHeaderLayout::vertical) screen->tradeHeaderV()->depthArea->setPankouType(index);
        screen->transactionTable()->reloadData();
    };
    sheet->showOptions(Keelbase::localized("trend"),
                       {Keelbase::localized("contract_text_defaultMarket"),
                        Keelbase::localized("contract_text_buyMarket"),
                        Keelbase::localized("contract_text_sellMarket")},
                       depthLayoutIdx);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXTradeBaseVc::onTransfer() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    auto transfer = EXAccountTransferVc::create();
    if (tradeType == EXTradeOrderType::leverage) {
        transfer->transferFlow = EXTransferFlow::leverageToExchagne;
        transfer->coinMapName = entity.name;
    } else {
        transfer->transferFlow = EXTransferFlow::exchangeToOther;
        std::string upper = entity.marketName;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        transfer->symbol = upper;
    }
    if (auto nav = navigationController()) nav->pushViewController(transfer, true);
}

void EXTradeBaseVc::clearAsset() {
    tradeHeaderV()->orderArea->orderCommonArea->availableValue->setText("--");
    tradeHeaderH()->resetRiskRate();
    tradeHeaderV()->resetRiskRate();
    rowDatas.clear();
    transactionTable()->reloadData();
}

void EXTradeBaseVc::refreshLoginState() {
    tradeHeaderV()->orderArea->orderCommonArea->updateOrderButton();
    tradeHeaderH()->orderAreaH->refreshLoginState();
}

void EXTradeBaseVc::startOrderPolling() {
    stopOrderPolling();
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
    EXInterfaceData data(EXInterfaceData::Page::transaction, EXInterfaceData::Action::sub_depth);
    if (track_begin && track_end)
        data.duration = std::to_string(static_cast<long long>(std::llround((*track_end - *track_begin) * 1000)));
    const auto& book = *tradeHeaderV()->depthArea;
    if (!book.isTopRowBlank()) {
        data.errorType = "0";
    } else {
        auto socket = EXMarketService::shared()->webSocket();
        if (!socket || !socket->isConnected())
            data.errorType = "1";
        else
            data.errorType = book.isFirstEntryBlank() ? "2" : "3";
    }
    EXTracking::shared().report(data);
}

int EXTradeBaseVc::numberOfRowsInSection(platform::UITableView&, int) {
    return rowDatas.empty() ? 1 : static_cast<int>(rowDatas.size());
}

platform::UITableViewCellPtr EXTradeBaseVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    if (rowDatas.empty()) return table.dequeueReusableCell(EXTradeEmptyCell::kIdentifier, indexPath);
    auto cell = std::static_pointer_cast<EXCurrentEntrustTC>(
        table.dequeueReusableCell(EXCurrentEntrustTC::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < rowDatas.size()) cell->configure(rowDatas[row]);
    std::weak_ptr<EXTradeBaseVc> weak = std::static_pointer_cast<EXTradeBaseVc>(shared_from_this());
    cell->cancelBlock = [weak](const EXCurrentEntrustEntity& order) {
        if (auto screen = weak.lock()) screen->cancelOrderAction(order);
    };
    return cell;
}

std::optional<platform::CGFloat> EXTradeBaseVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                        const platform::NSIndexPath&) {
    return rowDatas.empty() ? 182 : 120;
}

std::optional<platform::CGFloat> EXTradeBaseVc::heightForHeaderInSection(platform::UITableView&, int) {
    return 58;
}

std::shared_ptr<platform::UIView> EXTradeBaseVc::viewForHeaderInSection(platform::UITableView&, int) {
    return tradeTitleHeader();
}

}  // namespace Tradehall
