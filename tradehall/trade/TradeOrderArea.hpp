#pragma once

#include <functional>
#include <memory>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"

namespace platform {
class UIButton;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXDirectionSelector;
class TradeCommonOrderArea;

// The gates before an order leaves an entry layout: a login, then the
// identity check for the trade's kind when the exchange asks for one. True
// when the order may go on; otherwise the login flow or the check's prompt
// was brought up.
bool orderEntryGatesPass(EXTradeOrderType orderType, const platform::UIView& area);

// The portrait entry: a buy/sell switch, the order-type selector and one
// form whose side follows the switch.
class TradeOrderArea : public EXTradeAreaBase {
public:
    static std::shared_ptr<TradeOrderArea> create(CoinMapEntity entity, EXTradeOrderType orderType);

    EXCurrentEntrustArr entrustEntity;
    std::shared_ptr<platform::UIButton> orderBuyBtn;
    std::shared_ptr<platform::UIButton> orderSellBtn;
    std::shared_ptr<TradeCommonOrderArea> orderCommonArea;
    std::shared_ptr<EXDirectionSelector> orderTypeBtn;

    void onCreate() override;
    void updateOrderType() override;
    void onOrderActionChanged(const platform::UIButton& sender);
    void createBtnTapped();

    using EXTradeAreaBase::EXTradeAreaBase;
};

// The landscape entry: a limit/market bar over a buy and a sell form side by
// side, with a login button over them while nobody is logged in.
class TradeOrderAreaH : public EXTradeAreaBase, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static std::shared_ptr<TradeOrderAreaH> create(CoinMapEntity entity, EXTradeOrderType orderType);

    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView;
    std::shared_ptr<TradeCommonOrderArea> orderBuyArea;
    std::shared_ptr<TradeCommonOrderArea> orderSellArea;
    std::shared_ptr<platform::UIButton> loginBtn;
    // The order way chosen on the bar. The screen keeps the one order way of
    // both layouts: it writes it back into each and runs `updateOrderType`.
    // Unset, the bar changes this layout alone.
    std::function<void(EXTradeOrderWay)> onOrderWayChosen;

    const EXCurrentEntrustArr& entrustEntity() const { return entrustEntity_; }
    // Hands the reply to both forms, which recompute their maximum and balance.
    void setEntrustEntity(const EXCurrentEntrustArr& entrust);

    void onCreate() override;
    // Applies `orderWay` to both forms and moves the bar onto it.
    void updateOrderType() override;
    void createBtnTappedWithSender(const platform::UIButton& sender);
    void login();
    void refreshLoginState();

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;

    using EXTradeAreaBase::EXTradeAreaBase;

private:
    EXCurrentEntrustArr entrustEntity_;
};

}  // namespace Tradehall
