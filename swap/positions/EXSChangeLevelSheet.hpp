#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Swap {

class EXNewLeverageSliderView;
class EXSButton;
class EXSStepInputView;
class EXSwapMarkOrderViewModel;

// The bottom sheet in which the user picks a contract's leverage: a stepper
// field and the leverage slider kept in step, capped at the user's maximum,
// with the largest position and the openable amount at the chosen leverage.
// It sends nothing; the confirmed leverage goes to `clickConfirmButtonBlock`.
// Create with `create`.
class EXSChangeLevelSheet : public platform::UIView {
public:
    static std::shared_ptr<EXSChangeLevelSheet> create(const platform::CGRect& frame, const std::string& minLevel,
                                                       const std::string& maxLevel,
                                                       const std::string& availableLevel);
    explicit EXSChangeLevelSheet(const platform::CGRect& frame);

    // Supplies the contract and the openable amount; set before the first change.
    std::shared_ptr<EXSwapMarkOrderViewModel> makeOrderViewModel;
    std::string multiplierCoin;
    std::map<std::string, std::string> leverAndMaxCoinDic;
    std::string userMaxLevel;
    std::string userCurrentLeverage = "20";
    std::string attainableMaxLevel;
    std::string minLevel;
    // The last level the slider reported, after the cap; the steppers step from it.
    float sliderChangedValue = 0;
    std::function<void(const std::string&)> clickConfirmButtonBlock;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> cancelButton;
    std::shared_ptr<platform::UILabel> highestLevelLabel;
    std::shared_ptr<platform::UIView> containerV;
    std::shared_ptr<platform::UILabel> maxCoinTipDescLabel;
    std::shared_ptr<platform::UILabel> maxCoinTipValueLabel;
    std::shared_ptr<platform::UILabel> canOpenVolValueLabel;
    std::shared_ptr<platform::UILabel> canOpenVolDescLabel;
    std::shared_ptr<platform::UILabel> tipLabel;
    std::shared_ptr<EXSStepInputView> leverageInput;
    std::shared_ptr<EXNewLeverageSliderView> slider;
    std::shared_ptr<EXSButton> confirmButton;

    void stepChangeAction(const platform::UIButton& sender);
    void leveageConTextChange();
    void clickConfirmButton();
    void clickCancelButton();
    // Both information rows for a leverage, and the openable amount recomputed at it.
    void changeCoinValueLabel(const std::string& leverage);
    void initLayout();
    void layoutSubviews() override;

private:
    void build();
    void sliderReported(int level);
};

}  // namespace Swap
