#pragma once

#include <string>
#include <string_view>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// What the order being typed would freeze, and the most that could be opened
// with the available balance at the order's leverage. Nothing of it is logged.
class EXContractsOpenModel {
public:
    EXContractsOpenModel(const EXContractOrderModel& order, const EXContractsModel& contractInfo,
                         const EXCItemCoinModel& assets);

    // Recomputes in place; an order without a price leaves every field as it was.
    void calculateAdvanceOpenCost(const EXContractOrderModel& withOrder, const EXContractsModel& contractInfo,
                                  const EXCItemCoinModel& assets);

    std::string freezAssets;
    std::string maxOpenLong = "0";
    std::string maxOpenShort = "0";
    std::string maxOpenValue;
};

}  // namespace Swap
