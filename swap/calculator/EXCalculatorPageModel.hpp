#pragma once

#include <memory>
#include <optional>
#include <string>

#include "swap/calculator/EXSwapDataViewModel.hpp"

namespace Swap {

// What one calculator tab computes, apart from how it is drawn: its rows,
// its long/short choice and the shared view model.
class EXCalculatorPageModel {
public:
    EXCalculatorPageModel();

    CalculatorVCType vcType() const { return vcType_; }
    // Sets the tab and gives the page that tab's fresh rows.
    void setVcType(CalculatorVCType type);

    // false: long, true: short.
    bool transactionShowType = false;
    EXSInputItemModel::List inputdataLists;
    EXSInputItemModel::List resultdataLists;
    std::shared_ptr<EXSwapDataViewModel> viewModel;

    // Units, decimals and the leverage row from the view model's contract.
    void updateFieldUnit();
    // Runs the tab's computation; the key of a failure message, if any. Without
    // a ticker item nothing runs.
    std::optional<std::string> clickStartCarculateBtn();
    void calculateProftAndLoss();
    std::optional<std::string> forceClose();
    std::optional<std::string> close();

private:
    std::string valueOf(CalculatorInputType type) const;
    // A typed quantity in coins: contracts are multiplied by the face value.
    std::string toCoin(std::string quantity) const;

    CalculatorVCType vcType_ = CalculatorVCType::profirt;
};

}  // namespace Swap
