#pragma once

#include <optional>
#include <string>

#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The state the contract information tabs share: the chosen ticker row and
// the contract it stands for. Setting the row requests nothing.
class EXSwapDataViewModel {
public:
    const std::optional<EXSwapItemModel>& itemModel() const { return itemModel_; }
    // Also takes the row's stored contract, or none without one.
    void setItemModel(const std::optional<EXSwapItemModel>& item);

    const std::optional<EXContractsModel>& contractModel() const { return contractModel_; }
    // The contract's name on screen; empty without a contract.
    const std::string& swapType() const { return swapType_; }

private:
    std::optional<EXSwapItemModel> itemModel_;
    std::optional<EXContractsModel> contractModel_;
    std::string swapType_;
};

}  // namespace Swap
