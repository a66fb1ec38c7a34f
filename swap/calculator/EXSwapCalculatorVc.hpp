#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"
#include "swap/calculator/EXCalculatorPageModel.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextField;
class UITextFieldDelegate;
class UIView;
}  // namespace platform

namespace Swap {

// One calculator tab: a long/short switch, the input rows (leverage first),
// the start button and the result rows under a warning note.
class EXCalculatorBaseVc : public platform::UIViewController {
public:
    static std::shared_ptr<EXCalculatorBaseVc> create(CalculatorVCType type);
    explicit EXCalculatorBaseVc(CalculatorVCType type);
    ~EXCalculatorBaseVc() override;

    void viewDidLoad() override;

    EXCalculatorPageModel& model() { return model_; }
    // Rows rebuilt for the tab from the shared view model; results back to
    // their placeholders, start disabled until the user types again.
    void reset(const std::shared_ptr<EXSwapDataViewModel>& viewModel);
    void clickStartCarculateBtn();

    // Views a person touches.
    const std::shared_ptr<platform::UIButton>& orderBuyBtn() const { return orderBuyBtn_; }
    const std::shared_ptr<platform::UIButton>& orderSellBtn() const { return orderSellBtn_; }
    const std::shared_ptr<platform::UIButton>& startCarculateBtn() const { return startCarculateBtn_; }
    const std::shared_ptr<platform::UIButton>& minusBtn() const { return minusBtn_; }
    const std::shared_ptr<platform::UIButton>& plusBtn() const { return plusBtn_; }
    // The input field of each input row, in row order (leverage first).
    const std::vector<std::shared_ptr<platform::UITextField>>& inputFields() const { return fields_; }
    const std::vector<std::shared_ptr<platform::UILabel>>& resultValueLabels() const { return resultValues_; }
    const std::shared_ptr<platform::UILabel>& maxCoinTipLabel() const { return maxCoinTipLabel_; }

private:
    void buildRows();
    void refreshResults();
    void refreshStartButton();
    void onOrderActionChanged(bool isShort);
    void leverFieldValueHasChange();
    void stepLever(const char* delta);
    void fieldChanged(std::size_t row);

    EXCalculatorPageModel model_;
    std::shared_ptr<platform::UIView> rowsView_;
    std::shared_ptr<platform::UIButton> orderBuyBtn_, orderSellBtn_, startCarculateBtn_, minusBtn_, plusBtn_;
    std::vector<std::shared_ptr<platform::UITextField>> fields_;
    std::vector<std::shared_ptr<platform::UILabel>> unitLabels_;
    std::vector<std::shared_ptr<platform::UILabel>> resultValues_;
    std::shared_ptr<platform::UILabel> maxCoinTipLabel_;
    std::vector<std::shared_ptr<platform::UITextFieldDelegate>> limiters_;
};

// The contract calculator: three tabs for one contract, reset when the
// contract's ladder arrives.
class EXSwapCalculatorVc : public platform::UIViewController {
public:
    static std::shared_ptr<EXSwapCalculatorVc> create();
    void viewDidLoad() override;

    // Replaced by the opener before the view loads.
    std::shared_ptr<EXSwapDataViewModel> viewModel = std::make_shared<EXSwapDataViewModel>();
    const std::array<CalculatorVCType, 3> vcTypes{CalculatorVCType::profirt, CalculatorVCType::forceClose,
                                                  CalculatorVCType::close};

    // Makes the item's contract the calculated one and asks for its ladder.
    void refreshData(const EXSwapItemModel& item);
    void selectTab(std::size_t index);

    const std::vector<std::shared_ptr<EXCalculatorBaseVc>>& controllers() const { return controllers_; }
    const std::vector<std::shared_ptr<platform::UIButton>>& tabButtons() const { return tabButtons_; }
    const std::shared_ptr<platform::UILabel>& contractTitleLabel() const { return contractTitleLabel_; }
    std::size_t selectedIndex() const { return selected_; }

private:
    std::vector<std::shared_ptr<EXCalculatorBaseVc>> controllers_;
    std::vector<std::shared_ptr<platform::UIButton>> tabButtons_;
    std::shared_ptr<platform::UILabel> contractTitleLabel_;
    std::shared_ptr<platform::UIView> pageContainer_;
    std::size_t selected_ = 0;
};

}  // namespace Swap
