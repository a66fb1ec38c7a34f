#pragma once

#include <cstddef>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXContractRequestRecords.hpp"

namespace Swap {

// Turns what the contract screens compose into the records the API takes.
struct EXContractOrderRequests {
    // A new order from the form's record. A value-unit quantity becomes whole
    // contracts at the price the order is sent with.
    static EXContractCreatOrder generateOrderBy(const EXContractOrderModel& order);
};

}  // namespace Swap
