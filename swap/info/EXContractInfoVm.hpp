#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "swap/calculator/EXSwapDataViewModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace Swap {

// The information of one contract: eight label and value rows, the margin
// rate from the first of its tiers, asked for when the contract is set. A
// rate of another contract never shows under this one.
class EXContractInfoVm : public std::enable_shared_from_this<EXContractInfoVm> {
public:
    static std::shared_ptr<EXContractInfoVm> create();
    EXContractInfoVm();

    EXContractInfo marginRateInfo;
    const std::optional<EXSwapItemModel>& contract() const { return contract_; }
    // Also asks for the contract's tiers.
    void setContract(const std::optional<EXSwapItemModel>& item);
    // Built afresh on every read: eight rows, or none without a contract.
    std::vector<EXContractInfo> infoList() const;

    // The rate came.
    std::function<void()> onChange;

private:
    std::optional<EXSwapItemModel> contract_;
    // One generation per contract shown: another one drops the replies asked before.
    Keelbase::LatestRequest shownContract_;
};

}  // namespace Swap
