#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/data/EXLeverFinanceBalanceModel.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// A title, its value and an icon; the whole item takes the taps.
class LeverMenuItem : public platform::UIView {
public:
    static std::shared_ptr<LeverMenuItem> create(const std::string& title, const std::string& icon, double iconSize);
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> valueLabel;
    std::shared_ptr<platform::UIButton> bgTapBtn;
    std::shared_ptr<platform::UIImageView> menuIcon;
};

// The margin risk bar over a margin trade header: the risk rate, the
// liquidation price and the borrow/repay button; any tap on it asks the
// margin screen for its panel.
class EXLeverTradeTopBar : public platform::UIView {
public:
    static std::shared_ptr<EXLeverTradeTopBar> create();
    std::function<void()> tappedCallback;
    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<LeverMenuItem> riskRateV;
    std::shared_ptr<LeverMenuItem> loseCutV;
    std::shared_ptr<platform::UIButton> loanBtn;

    void onClickMenuItem();

private:
    void build();
};

}  // namespace Tradehall
