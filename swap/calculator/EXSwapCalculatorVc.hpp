#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "swap/calculator/EXCalculatorPageModel.hpp"
#include "swap/calculator/EXCalculatorViews.hpp"
#include "swap/ui/ContentBaseViewController.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextField;
class UITextFieldDelegate;
class UIView;
}  // namespace platform

namespace Swap {

class EXSDrawerVC;

class EXSNaviDrawerView;
class EXSButton;
class EXSCalcuLeverView;

// One calculator tab: a long/short switch, the input rows (leverage first),
// the start button and the result rows under a warning note.
class EXCalculatorBaseVc : public ListBaseViewController {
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
    const std::shared_ptr<EXCalculatorTopButtonView>& topBtnView() const { return topBtnView_; }
    const std::shared_ptr<EXSButton>& startCarculateBtn() const { return startCarculateBtn_; }
    const std::vector<std::shared_ptr<EXCalculatorInputCell>>& inputCells() const { return inputCells_; }
    const std::shared_ptr<platform::UIButton>& minusBtn() const { return minusBtn_; }
    const std::shared_ptr<platform::UIButton>& plusBtn() const { return plusBtn_; }
    // The input field of each input row, in row order (leverage first).
    const std::vector<std::shared_ptr<platform::UITextField>>& inputFields() const { return fields_; }
    const std::vector<std::shared_ptr<platform::UILabel>>& resultValueLabels() const { return resultValues_; }
    const std::shared_ptr<platform::UILabel>& maxCoinTipLabel() const { return maxCoinTipLabel_; }
    const std::shared_ptr<EXSCalcuLeverView>& leverCell() const { return leverCell_; }

private:
    void buildRows();
    void refreshResults();
    void refreshStartButton();
    void leverFieldValueHasChange();

    EXCalculatorPageModel model_;
    std::shared_ptr<platform::UIView> rowsView_;
    std::shared_ptr<EXCalculatorTopButtonView> topBtnView_;
    std::shared_ptr<EXSButton> startCarculateBtn_;
    std::shared_ptr<platform::UIButton> minusBtn_, plusBtn_;
    std::vector<std::shared_ptr<platform::UITextField>> fields_;
    std::vector<std::shared_ptr<EXCalculatorInputCell>> inputCells_;
    std::vector<std::shared_ptr<platform::UILabel>> resultValues_;
    std::shared_ptr<platform::UILabel> maxCoinTipLabel_;
    std::shared_ptr<EXSCalcuLeverView> leverCell_;
    // The leverage takes digits only.
    std::shared_ptr<EXCalculatorInputLimiter> leverLimiter_ = std::make_shared<EXCalculatorInputLimiter>();
};

// The contract calculator: three tabs for one contract under a bar whose
// title picks the contract from a drawer; the tabs reset when the
// contract's ladder arrives.
class EXSwapCalculatorVc : public ContentBaseViewController {
public:
    static std::shared_ptr<EXSwapCalculatorVc> create();
    void viewDidLoad() override;
    void setNavCustomV() override;

    // Replaced by the opener before the view loads.
    std::shared_ptr<EXSwapDataViewModel> viewModel = std::make_shared<EXSwapDataViewModel>();
    const std::array<CalculatorVCType, 3> vcTypes{CalculatorVCType::profirt, CalculatorVCType::forceClose,
                                                  CalculatorVCType::close};

    const std::shared_ptr<EXSNaviDrawerView>& contractMenuBtn();
    // Makes the item's contract the calculated one and asks for its ladder.
    void refreshData(const EXSwapItemModel& item);
    // Opens the contract drawer.
    void coinBtnClick();

    // The tab page at `index`, in `vcTypes` order.
    std::shared_ptr<EXCalculatorBaseVc> page(std::size_t index) const;
    const std::shared_ptr<EXSDrawerVC>& drawer() const { return drawer_; }

private:
    std::shared_ptr<EXSNaviDrawerView> contractMenuBtn_;
    std::shared_ptr<EXSDrawerVC> drawer_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Swap
