#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/trade/EXTradeBaseVc.hpp"
#include "tradehall/trade/EXSpotTradeVm.hpp"
#include "tradehall/trade/EXTradeLimitInfoModel.hpp"

namespace Tradehall {

// The spot tab of the trading hub: the base trading screen with the spot
// account. Its model asks for the pair's trade limits, the user's open spot
// orders and the net value of leveraged-token pairs; it places and cancels
// spot orders through the order handler.
class EXTransactionTradeVC : public EXTradeBaseVc {
public:
    static std::shared_ptr<EXTransactionTradeVC> create() { return std::make_shared<EXTransactionTradeVC>(); }
    EXTransactionTradeVC() : EXTradeBaseVc(EXTradeOrderType::exchange) {}

    void refreshAll() override { loadBalanceAndOrders(); }
    void loadBalanceAndOrders() override;
    void refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) override;
    void submitOrder(const OrderCreateElement& element) override;

    // The open orders and the pair's balances; `answered` runs once the reply
    // has come, either way, after it has landed.
    void loadCurrentOrders(Keelbase::MoneyAction::Answered answered = {}) override;
    virtual void placeOrder(const OrderCreateElement& element);
    virtual void updateEtfTicker(const std::string& symbol, const EXKlineTictModel& model);
    void loadTradeLimit();
    void loadEtfNetValue();
    // The pair's limits as a notice; the same notice is not shown twice for one pair.
    void showTradeLimitNotice(const EXTradeLimitInfoModel& model);
    // The notice's text for the limits, empty when they call for none.
    std::string tradeLimitMessage(const EXTradeLimitInfoModel& model) const;
    void showEtfNetWorth(const std::string& price);
    // "buy" presses the portrait buy button, anything else the sell button.
    void selectTradeSide(const std::string& action);

    // The ETF net value last shown.
    std::string etfNetWorth;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    // The page's asks; made on first use, its replies reach this screen while it lives.
    EXSpotTradeVm& tradeVm();
    std::shared_ptr<EXSpotTradeVm> tradeVm_;
    // The pair and message of the notice last shown.
    std::string noticeSymbol_;
    std::string noticeMessage_;
};

}  // namespace Tradehall
