/*
 * Sets the bar's middle title to the contract's show name, or to an empty text without a contract.
 */
#include "swap/marketdetail/EXSwapKLineDetailVC.hpp"

#include "platform/ui/UILabel.hpp"

namespace Swap {

void EXSwapKLineDetailVC::setNavCustomV() {
    const auto contract = itemModel ? itemModel->ex_contractInfo() : std::nullopt;
    navCustomView()->middleTitle()->setText(contract ? contract->showName() : std::string());
}

}  // namespace Swap
