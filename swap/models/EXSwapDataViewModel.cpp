/*
 * Replaces row, contract and name together, so a row without a contract leaves no old name behind.
 */
#include "swap/models/EXSwapDataViewModel.hpp"

namespace Swap {

void EXSwapDataViewModel::setItemModel(const std::optional<EXSwapItemModel>& item) {
    itemModel_ = item;
    contractModel_ = item ? item->ex_contractInfo() : std::nullopt;
    swapType_ = contractModel_ ? contractModel_->showName() : std::string();
}

}  // namespace Swap
