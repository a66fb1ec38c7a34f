#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/PublishSubject.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"
#include "tradehall/trade/EXTradeEnums.hpp"

namespace platform {
class UIButton;
}

namespace Tradehall {

// The common base of the order forms, entry layouts and book areas: what
// every area knows of the pair and the order, the callbacks through which it
// reports the user's actions, and the price suggestion. The book areas store
// the best prices and the latest price here; a buyer is offered the best ask
// and a seller the best bid only while it lies within 2 % of the latest price.
class EXTradeAreaBase : public platform::UIView {
public:
    std::function<void(const OrderCreateElement&)> onOrderCreateBlock;
    std::function<void(const std::shared_ptr<EXDepthEntity>&)> clickDepthBlock;
    std::function<void(EXTradeOrderAction)> clickOrderActionBlock;
    std::function<void()> onDepthScaleBlock;
    std::function<void()> onDepthLayoutBlock;
    std::function<void(const std::shared_ptr<platform::UIButton>&)> onOrderWayBlock;

    CoinMapEntity entity;
    EXTradeOrderType orderType;
    EXTradeHeaderLayout layoutType;
    EXTradeOrderAction orderAction;
    EXTradeOrderWay orderWay = EXTradeOrderWay::limit;
    std::string suggestBuyStr;
    std::string suggestSellStr;
    const rx::PublishSubject<std::string> suggestBuy;
    const rx::PublishSubject<std::string> suggestSell;
    std::optional<std::string> firstBuy;
    std::optional<std::string> firstSell;
    std::optional<std::string> priceNow;

    static std::shared_ptr<EXTradeAreaBase> create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                   EXTradeHeaderLayout layoutType, EXTradeOrderAction orderAction);

    // Builds the subviews; subclasses override it, the base has none.
    virtual void onCreate() {}
    // Switches an entry area between its limit and market form.
    virtual void updateOrderType() {}

    void suggestBuyFromFirstSell();
    void suggestSellPrice();

    EXTradeAreaBase(CoinMapEntity entity, EXTradeOrderType orderType, EXTradeHeaderLayout layoutType,
                    EXTradeOrderAction orderAction);
};

// Whether a best price lies close enough to the latest price to be offered:
// |best − now| ÷ best × 100 below 2.
bool isSuggestedPrice(const std::string& best, const std::string& now);

}  // namespace Tradehall
