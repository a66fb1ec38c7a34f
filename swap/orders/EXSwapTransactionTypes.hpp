#pragma once

#include <optional>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapTransactionKinds.hpp"

namespace Swap {

// An order's type: its `orderType` code when that is a known one, else its
// `type` code; none when neither is ("8" is no type).
std::optional<EXSwapMarketOrderType> orderTypeOf(const EXContractOrderModel& order);
// Whether that type is a market order.
bool isMarketOrderType(const EXContractOrderModel& order);
// The type's name; empty without a type.
std::string orderTypeName(const EXContractOrderModel& order);

}  // namespace Swap
