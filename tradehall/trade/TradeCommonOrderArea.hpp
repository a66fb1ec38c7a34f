#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXTradeAreaBase.hpp"

namespace platform {
class UILabel;
class UISlider;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}

namespace Tradehall {

class EXDirectionSelector;
class EXStepField;

// The order form of one side of one pair: price, amount with a percentage
// slider, the price in fiat, the available balance, the order total and the
// order button. It places nothing itself: the layouts read its fields when
// the button is tapped.
class TradeCommonOrderArea : public EXTradeAreaBase {
public:
    static constexpr int volumeHeight = 40;
    static constexpr int limitPriceHeight = 40;

    EXCurrentEntrustArr entrustEntity;
    std::shared_ptr<EXStepField> priceField;
    // Over the price field while the order is a market order.
    std::shared_ptr<EXDirectionSelector> priceMask;
    std::shared_ptr<EXStepField> volumeField;
    std::shared_ptr<platform::UISlider> slider;  // whole percentages, 0 to 100
    // What 100 % of the slider stands for.
    std::string percentMax = "0";
    std::shared_ptr<platform::UILabel> rmbLabel;
    std::shared_ptr<platform::UILabel> availableTitle;
    std::shared_ptr<platform::UILabel> availableValue;
    std::shared_ptr<platform::UILabel> totalTitle;
    std::shared_ptr<platform::UILabel> totalValue;
    std::shared_ptr<platform::UIButton> transferBtn;
    std::shared_ptr<Keelbase::RepeatButton> orderCreateBtn;

    static std::shared_ptr<TradeCommonOrderArea> create(CoinMapEntity entity, EXTradeOrderType orderType,
                                                        EXTradeHeaderLayout layoutType, EXTradeOrderAction orderAction);

    void onCreate() override;
    void setEntity(const CoinMapEntity& pair);
    void updateOrderButton();
    void configurePriceField();
    void configureVolumeField();
    void updatePercentMax();
    void updateAvailableLabel();
    void updateTotal();
    void updateFiatValue(const std::string& price);

    void onPriceChanged(const std::string& text);
    void onVolumeChanged(const std::string& text);
    void onSliderChanged(int percent);

    // The name a coin is shown by: its catalogue entry's, else its own.
    static std::string coinDisplayName(const std::string& coin);

    using EXTradeAreaBase::EXTradeAreaBase;

private:
    // The parts of `onCreate`, in its order.
    void buildInputs(const std::weak_ptr<TradeCommonOrderArea>& weak);
    void buildFigures();
    void buildPriceMask();
    void layoutParts();
    void setAmount(const std::string& amount);
    bool isBuy() const { return orderAction == EXTradeOrderAction::buy; }
};

}  // namespace Tradehall
