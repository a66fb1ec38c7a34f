/*
 * Drives the spot trading screen on top of the base one: it asks for the shown pair's open orders,
 * trade limits and token net value, and puts the replies on screen. The requests go through one
 * model, made on first use, whose callbacks lead back to this screen by weak pointer. Order
 * replies go to the base screen's handling, limits become a notice, and the net value goes to both
 * depth areas. Outgoing orders pass a leveraged-token permission check before they are placed.
 */
#include "tradehall/trade/EXTransactionTradeVC.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/EXTradeHeaderH.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"
#include "tradehall/trade/TradeOrderArea.hpp"

namespace Tradehall {

void EXTransactionTradeVC::viewDidLoad() {
    // The base set-up runs first, so the two background colours set below win over whatever it
    // chose.
    EXTradeBaseVc::viewDidLoad();
    view()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    transactionTable()->setBackgroundColor(Keelbase::themeColor("bBg1"));
}

void EXTransactionTradeVC::viewWillDisappear(bool animated) {
    EXTradeBaseVc::viewWillDisappear(animated);
}

// An order whose reply never came may rest in the book: the open orders say.
void EXTransactionTradeVC::refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) {
    loadCurrentOrders(std::move(answered));
}

// Starts three independent requests; none waits for another's reply. Only the orders depend on a
// saved login, so a logged-out user still gets limits and net value asked for.
void EXTransactionTradeVC::loadBalanceAndOrders() {
    loadTradeLimit();
    loadCurrentOrders();
    loadEtfNetValue();
}

void EXTransactionTradeVC::loadCurrentOrders(Keelbase::MoneyAction::Answered answered) {
    // Without a login there is nothing to ask for, so leftovers of an earlier session are wiped
    // here: the lost flag, the rows and the order markers. The table reloads only if it had rows.
    // `answered` still gets true, because a caller waiting on it would otherwise never hear back.
    if (!savedLoginToken()) {
        ordersLost_ = false;
        if (!rowDatas.empty()) {
            rowDatas.clear();
            transactionTable()->reloadData();
        }
        if (!currentOrderIds.empty()) clearOrderMarkers();
        if (answered) answered(true);
        return;
    }
    // `answered` is moved into the model here and must not be used after this line.
    tradeVm().loadOrders(entity.symbol, shownPair_.latest(), std::move(answered));
}

void EXTransactionTradeVC::loadTradeLimit() { (void)tradeVm().loadTradeLimit(entity.symbol, shownPair_.latest()); }

EXSpotTradeVm& EXTransactionTradeVC::tradeVm() {
    if (!tradeVm_) {
        tradeVm_ = EXSpotTradeVm::create();
        // `shared_from_this()` needs a screen already owned by a shared_ptr, so this must not be
        // reached from the constructor. The callbacks hold the screen weakly: the screen owns the
        // model, and a strong pointer in them would keep both alive for good.
        std::weak_ptr<EXTransactionTradeVC> weak = std::static_pointer_cast<EXTransactionTradeVC>(shared_from_this());
        tradeVm_->onOrders = [weak](const EXCurrentEntrustArr& reply) {
            if (auto screen = weak.lock()) screen->applyEntrustEntity(reply);
        };
        tradeVm_->onOrdersLost = [weak] {
            if (auto screen = weak.lock()) screen->showOrdersLost();
        };
        tradeVm_->onTradeLimit = [weak](const EXTradeLimitInfoModel& model) {
            if (auto screen = weak.lock()) screen->showTradeLimitNotice(model);
        };
        tradeVm_->onNetValue = [weak](const std::string& price) {
            if (auto screen = weak.lock()) screen->showEtfNetWorth(price);
        };
    }
    return *tradeVm_;
}

std::string EXTransactionTradeVC::tradeLimitMessage(const EXTradeLimitInfoModel& model) const {
    int precision = 2;
    // The precision counts only if the whole text is a number: "4" gives 4, while "4x" stops after
    // one of two characters and falls back to 2. Empty or non-numeric text makes `stoi` throw and
    // also ends at 2.
    try {
        std::size_t used = 0;
        precision = std::stoi(entity.volume, &used);
        if (used != entity.volume.size()) precision = 2;
    } catch (...) {
        precision = 2;
    }
    const std::string coin = TradeCommonOrderArea::coinDisplayName(entity.coinName);
    const auto limitText = [&](const char* key, const std::string& limit) {
        std::string format = Keelbase::localized(key);
        const std::string amount = Keelbase::DecimalString1(limit.empty() ? "0" : limit, precision) + coin;
        // The first "%@" gives way to the amount, so "Buy %@ a day" with "5.00BTC" reads "Buy
        // 5.00BTC a day". A text without the placeholder gets the amount at its end.
        if (auto at = format.find("%@"); at != std::string::npos) return format.replace(at, 2, amount);
        return format + amount;
    };
    const std::string prefix = Keelbase::localized("tradeLimit_text_everyDayCount") + ",";
    const std::string buy = limitText("tradeLimit_text_everyDayBuy", model.trade_symbol_buy_limit);
    const std::string sell = limitText("tradeLimit_text_everyDaySell", model.trade_symbol_sell_limit);
    const auto& s = model.trade_limit_sell_info;
    const auto& b = model.trade_limit_buy_info;
    // A flag of "1" marks a side as limited and "0" as free. With sell "0" and buy "1" the text is
    // the prefix, the buy limit, then the no-limit-on-sell phrase. Both "0", or any other value,
    // falls through to the empty string, which shows no notice.
    if (s == "1" && b == "1") return prefix + buy + "," + sell;
    if (s == "1" && b == "0") return prefix + sell + "," + Keelbase::localized("tradeLimit_text_noLimitBuy");
    if (s == "0" && b == "1") return prefix + buy + "," + Keelbase::localized("tradeLimit_text_noLimitSell");
    return {};
}

void EXTransactionTradeVC::showTradeLimitNotice(const EXTradeLimitInfoModel& model) {
    const std::string message = tradeLimitMessage(model);
    // Returns before the remembered notice is touched, so a pair whose limits vanish and come back
    // unchanged is not announced again.
    if (message.empty()) return;
    // The poll asks every three seconds: the notice shows once for a pair
    // and again only when its content changes.
    if (entity.symbol == noticeSymbol_ && message == noticeMessage_) return;
    // Only the last notice is remembered: going from pair A to B and back to A shows A's notice
    // again if B had one of its own.
    noticeSymbol_ = entity.symbol;
    noticeMessage_ = message;
    auto alert = EXNormalAlert::create();
    alert->configAlert(Keelbase::localized("tradeLimit_text_instructions"), message,
                       Keelbase::localized("alert_common_iknow"), 4);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

void EXTransactionTradeVC::loadEtfNetValue() { (void)tradeVm().loadNetValue(entity, shownPair_.latest()); }

void EXTransactionTradeVC::showEtfNetWorth(const std::string& price) {
    etfNetWorth = price;
    depthArea().setNetWorth(price);
    depthAreaH().tickerMenu()->setNetWorth(price);
}

void EXTransactionTradeVC::submitOrder(const OrderCreateElement& element) {
    // The check applies only to spot orders on pairs marked as leveraged tokens. A missing user
    // counts as not having opened them, so the order stops here with a message.
    if (tradeType == EXTradeOrderType::exchange && entity.etfOpen == "1") {
        auto user = UserInfoEntity::sharedInstance();
        if (!user || !user->didOpenETF()) {
            // Say why instead of dropping the order without a word.
            NetworkUI::shared().showFail(Keelbase::localized("etf_tip_notOpenForUser"));
            return;
        }
    }
    placeOrder(element);
}

void EXTransactionTradeVC::placeOrder(const OrderCreateElement& element) {
    // A refused order keeps what the user typed: the toast says why, the input stays to be corrected.
    placeOrderOfAccount(element, false);
}

void EXTransactionTradeVC::updateEtfTicker(const std::string& symbol, const EXKlineTictModel& model) {
    // An update without a tick carries no change to show, and the loop below dereferences it.
    if (!model.tick) return;
    // Both header layouts keep their own bar, so both are updated whichever is visible. The inner
    // loop does not stop at a match, so repeated entries for one symbol all change.
    for (const auto& bar : {tradeHeaderV()->etfJumpBar(), tradeHeaderH()->etfJumpBar()}) {
        for (const auto& item : bar->etfItems) {
            if (item->entity.symbol != symbol) continue;
            item->roseLabel->setTextColor(model.tick->roseTxtColor);
            item->roseLabel->setText(model.tick->rose + "%");
        }
    }
}

// Sends the button its own tap event, so the side changes through the same handlers as a user's
// press.
void EXTransactionTradeVC::selectTradeSide(const std::string& action) {
    const auto& area = orderArea();
    (action == "buy" ? area->orderBuyBtn : area->orderSellBtn)
        ->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
}

}  // namespace Tradehall
