#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"
#include "tradehall/trade/EXBouncedView.hpp"
#include "tradehall/trade/EXLeverTradeVm.hpp"
#include "tradehall/trade/EXTradeBaseVc.hpp"

namespace Tradehall {

class EXLeverDropDownPanel;

// The margin tab of the trading hub: the base trading screen on the user's
// margin account of the pair. Every refresh loads the pair's margin account
// (shown in both headers' risk bars) and its open margin orders; the risk
// bar opens the drop-down panel with borrow, repay and transfer.
class EXLeverTradeVC : public EXTradeBaseVc {
public:
    static std::shared_ptr<EXLeverTradeVC> create() { return std::make_shared<EXLeverTradeVC>(); }
    EXLeverTradeVC() : EXTradeBaseVc(EXTradeOrderType::leverage) {}

    EXLeverFinanceBalanceModel leverBalanceModel;
    bool leverHeaderLayout = false;

    void refreshAll() override;
    void openOrderList() override;
    void loadBalanceAndOrders() override;
    void refreshAfterLostReply(Keelbase::MoneyAction::Answered answered) override;
    void submitOrder(const OrderCreateElement& element) override;

    void showLeverPanel();
    void handleMenuAction(const EXBouncedModelAction& action);
    void loadLeverBalance();
    // `answered` runs once the reply has come, either way.
    void loadCurrentOrders(Keelbase::MoneyAction::Answered answered = {}) override;
    // "leverBuy" chooses the buy side of the portrait entry, anything else the sell side.
    void selectTradeSide(const std::string& action);
    // The hub's layout switch; nothing when that layout is shown.
    void applyLeverLayout(bool horizontal);

    // The panel opened last.
    std::shared_ptr<EXLeverDropDownPanel> lastPanel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<EXLeverTradeVm> vm_ = EXLeverTradeVm::create();
};

}  // namespace Tradehall
