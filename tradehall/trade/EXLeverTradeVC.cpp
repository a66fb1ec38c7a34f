/*
 * Runs the margin trading screen: it asks the view model for the pair's margin balance and open
 * orders, and passes the replies on to the headers and the base screen. viewDidLoad connects the
 * view model's callbacks and both headers' risk bars before viewWillAppear asks for the first
 * balance. The entity held by the screen decides which pair is loaded, and replies for a pair no
 * longer shown are dropped in the view model. Taps on the risk bar open a drop-down panel whose
 * entries return through handleMenuAction and push the next screen.
 */
#include "tradehall/trade/EXLeverTradeVC.hpp"

#include <algorithm>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/EXLeverTradeScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"
#include "tradehall/trade/EXTradeHeaderH.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {

void EXLeverTradeVC::viewDidLoad() {
    EXTradeBaseVc::viewDidLoad();
    // The screen owns vm_, and vm_ keeps these callbacks, so they hold the screen weakly to avoid
    // a cycle. A reply that arrives after the screen is gone finds nothing to lock and is ignored.
    std::weak_ptr<EXLeverTradeVC> weak = std::static_pointer_cast<EXLeverTradeVC>(shared_from_this());
    // Asked when a reply arrives, not copied when the request goes out, so a pair switched in
    // between is noticed.
    vm_->shownSymbol = [weak] {
        auto screen = weak.lock();
        return screen ? screen->entity.symbol : std::string();
    };
    vm_->onBalance = [weak](const EXLeverFinanceBalanceModel& balance) {
        auto screen = weak.lock();
        if (!screen) return;
        // Kept because showLeverPanel fills the panel from this copy, not from a request of its
        // own. Both headers are written, so a change of layout does not bring up an old rate.
        screen->leverBalanceModel = balance;
        screen->tradeHeaderH()->setRiskRate(balance);
        screen->tradeHeaderV()->setRiskRate(balance);
    };
    vm_->onOrders = [weak](const EXCurrentEntrustArr& reply) {
        if (auto screen = weak.lock()) screen->applyEntrustEntity(reply);
    };
    vm_->onOrdersLost = [weak] {
        if (auto screen = weak.lock()) screen->showOrdersLost();
    };
    const auto open = [weak] {
        if (auto screen = weak.lock()) screen->showLeverPanel();
    };
    tradeHeaderV()->onLeverPanelCallback = open;
    tradeHeaderH()->onLeverPanelCallback = open;
}

void EXLeverTradeVC::viewWillAppear(bool animated) {
    EXTradeBaseVc::viewWillAppear(animated);
    loadLeverBalance();
}

void EXLeverTradeVC::refreshAll() {
    loadLeverBalance();
    loadCurrentOrders();
}

// An order whose reply never came may rest in the book: the open orders and
// the pair's margin account say.
void EXLeverTradeVC::refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) {
    // The balance is loaded on the side; only the orders request carries `answered`, so it alone
    // reports the outcome.
    loadLeverBalance();
    loadCurrentOrders(std::move(answered));
}

void EXLeverTradeVC::loadBalanceAndOrders() {
    loadLeverBalance();
    loadCurrentOrders();
}

void EXLeverTradeVC::loadLeverBalance() {
    if (!savedLoginToken() || entity.symbol.empty()) return;
    // The ticket is taken as the request leaves. If the selection has moved on by the time the
    // balance arrives, the ticket is no longer current and the view model drops the reply.
    vm_->loadBalance(entity.symbol, shownPair_.latest());
}

// Both early returns call `answered` themselves, since no request goes out that could do so later.
// A caller waiting on it would otherwise hear nothing.
void EXLeverTradeVC::loadCurrentOrders(Keelbase::MoneyAction::Answered answered) {
    if (!savedLoginToken()) {
        // Without a login there are no orders to show, so the failed state is cleared along with
        // the rows and markers of the former session. Table and markers are touched only if they
        // hold something, which spares a redraw on repeated calls.
        ordersLost_ = false;
        if (!rowDatas.empty()) {
            rowDatas.clear();
            transactionTable()->reloadData();
        }
        if (!currentOrderIds.empty()) clearOrderMarkers();
        if (answered) answered(true);
        return;
    }
    if (entity.symbol.empty()) {
        if (answered) answered(true);
        return;
    }
    vm_->loadOrders(entity.symbol, std::move(answered));
}

void EXLeverTradeVC::submitOrder(const OrderCreateElement& element) {
    placeOrderOfAccount(element, true);
}

void EXLeverTradeVC::openOrderList() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    nav->pushViewController(EXLeverTradeScreens::shared().makeOrders(entity), true);
}

void EXLeverTradeVC::showLeverPanel() {
    if (!savedLoginToken()) {
        NetworkUI::shared().presentLogin("");
        return;
    }
    // A new panel is made at each opening and filled once, so a balance that arrives while it is
    // open does not change it. Before the first reply it shows the default model.
    auto panel = EXLeverDropDownPanel::create(
        {0, 0, platform::UIScreen::mainScreen().bounds().size.width, EXLeverDropDownPanel::kHeight});
    panel->configure(leverBalanceModel);
    std::weak_ptr<EXLeverTradeVC> weak = std::static_pointer_cast<EXLeverTradeVC>(shared_from_this());
    // Builds one callback per entry, with the action copied in and the screen held weakly. The
    // screen keeps the panel in lastPanel, so a strong pointer would close a cycle.
    const auto entry = [weak](EXBouncedModelAction::Kind action) {
        return [weak, action] {
            if (auto screen = weak.lock()) screen->handleMenuAction(EXBouncedModelAction(action));
        };
    };
    panel->borrowBlock = entry(EXBouncedModelAction::Kind::leverBorrow);
    panel->returnBlock = entry(EXBouncedModelAction::Kind::leverReturn);
    panel->transferBlock = entry(EXBouncedModelAction::Kind::transfer);
    lastPanel = panel;
    Keelbase::KeelbaseAlert::showDropView(panel, 0, true);
}

void EXLeverTradeVC::handleMenuAction(const EXBouncedModelAction& action) {
    // The panel closes before anything else, so it goes away even when there is no navigation
    // controller or the action has no case below.
    Keelbase::KeelbaseAlert::dismiss();
    lastPanel.reset();
    auto nav = navigationController();
    if (!nav) return;
    switch (action.kind()) {
        case EXBouncedModelAction::Kind::leverBorrow:
            // These screens are opened by the pair's name, whereas the balance and order requests
            // use its symbol.
            nav->pushViewController(EXLeverTradeScreens::shared().makeBorrow(entity.name), true);
            break;
        case EXBouncedModelAction::Kind::leverReturn:
            nav->pushViewController(EXLeverTradeScreens::shared().makeBorrowRecords(entity.name), true);
            break;
        case EXBouncedModelAction::Kind::transfer: {
            EXTransferStart start;
            start.isPopRoot = false;
            start.transferFlow = EXTransferFlow::leverageToExchagne;
            start.coinMapName = entity.name;
            nav->pushViewController(EXAssetScreens::shared().transferScreen(start), true);
            break;
        }
        default:
            break;
    }
}

void EXLeverTradeVC::selectTradeSide(const std::string& action) {
    // Sends the button a touch instead of setting the side directly, so whatever a real tap
    // triggers runs here too.
    const auto& area = orderArea();
    (action == "leverBuy" ? area->orderBuyBtn : area->orderSellBtn)
        ->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
}

void EXLeverTradeVC::applyLeverLayout(bool horizontal) {
    // leverHeaderLayout starts as false, so a first call asking for the vertical layout also
    // returns here.
    if (horizontal == leverHeaderLayout) return;
    leverHeaderLayout = horizontal;
    applyMenuAction(horizontal ? TradeHeaderLayout::horizontal : TradeHeaderLayout::vertical);
}

}  // namespace Tradehall
