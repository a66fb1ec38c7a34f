#pragma once

#include <optional>

#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// The kind of an order list or order cell.
enum class EXSwapTransactionType { current, history, detail, profitRecord };

// The kind of rows an order list shows.
enum class EXSwapTransactionPriceType { limit, plan, position };

// An order's type: its `orderType` code when that is a known one, else its
// `type` code; none when neither is ("8" is no type).
std::optional<EXSwapMarketOrderType> orderTypeOf(const EXContractOrderModel& order);
// Whether that type is a market order.
bool isMarketOrderType(const EXContractOrderModel& order);
// The type's name; empty without a type.
std::string orderTypeName(const EXContractOrderModel& order);

}  // namespace Swap
