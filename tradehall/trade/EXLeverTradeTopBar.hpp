#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UILabel;
}

namespace Tradehall {

// The margin account of a pair, as the trade headers read it.
struct EXLeverFinanceBalanceModel {
    std::string riskRate;  // percent, decimal text
    std::string burstPrice;
    // The liquidation price as shown, "--" while there is none.
    std::string burstPriceText() const { return burstPrice.empty() ? "--" : burstPrice; }
};

// A title over a value.
class LeverMenuItem : public platform::UIView {
public:
    static std::shared_ptr<LeverMenuItem> create(const std::string& title);
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> valueLabel;
};

// The margin risk bar over a margin trade header: the risk rate and the
// liquidation price; a tap on it asks the margin screen for its panel.
class EXLeverTradeTopBar : public platform::UIView {
public:
    static std::shared_ptr<EXLeverTradeTopBar> create();
    std::function<void()> tappedCallback;
    std::shared_ptr<LeverMenuItem> riskRateV;
    std::shared_ptr<LeverMenuItem> loseCutV;

private:
    void build();
};

}  // namespace Tradehall
