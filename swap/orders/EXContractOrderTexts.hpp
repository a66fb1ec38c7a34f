#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// What the order lists derive from an order record.
struct EXContractOrderTexts {
    // The order's value at its price, in the margin coin; an inverse
    // contract's value is taken at the margin rate. Empty when the contract
    // is not stored.
    static std::string orderValue(const EXContractOrderModel& order);
    // The order's quantity and filled quantity in the user's unit; "0" when
    // the contract is not stored.
    static std::string qtyDisplay(const EXContractOrderModel& order);
    static std::string cumQtyDisplay(const EXContractOrderModel& order);
    // The average price at the contract's price decimals, "0" when there is none.
    static void setupDataWithInstrumentId(EXContractOrderModel& order);
    // A record closing a position. A volume typed in coins becomes whole
    // contracts of the stored contract ("0" without one).
    static EXContractOrderModel newContractCloseOrder(std::int64_t withContractId, BTContractOrderCategory category,
                                                      BTContractOrderWay way, std::int64_t positionID,
                                                      std::string_view price, std::string_view vol);
};

}  // namespace Swap
