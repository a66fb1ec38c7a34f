#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"
#include "swap/models/EXContractInfoRecords.hpp"

namespace Swap {

// One page of a contract's funding-rate history: the rows newest first, the
// chart's points in the reply's order, each rate as per cent. A contract
// counts as shown only once its history came, so a failed one is asked for
// again; a reply for a contract no longer shown is dropped.
class EXSwapFundsRateVm : public std::enable_shared_from_this<EXSwapFundsRateVm> {
public:
    static std::shared_ptr<EXSwapFundsRateVm> create() { return std::make_shared<EXSwapFundsRateVm>(); }

    std::int64_t lastId = 0;
    int page = 1;
    int limit = 20;
    std::vector<EXContractInfoDetailCellModel> rows;
    std::vector<EXContractInfoDetailCellModel> points;

    // Another contract, or none: what was asked for the one before is dropped.
    void contractChanged() { shown_.drop(); }
    // Asks for the history of contract `id` unless it is the one shown.
    void show(std::int64_t id);

    // The rate as per cent with exactly 5 decimals, further digits cut.
    static std::string ratePercentText(const std::string& amount);
    static std::vector<EXContractInfoDetailCellModel> fundRateHistoryCellData(
        const std::vector<EXSFundingRateDetailModel>& list);
    static std::vector<EXContractInfoDetailCellModel> lindeData(const std::vector<EXSFundingRateDetailModel>& list);

    // A history came for the contract shown.
    std::function<void()> onHistory;

private:
    // One generation per contract shown.
    Keelbase::LatestRequest shown_;
};

}  // namespace Swap
