#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// One contract order. The fields the client reads or sets are typed; the
// whole object is kept too, since the person store and the screens take it so.
struct EXContractOrderModel {
    std::int64_t instrument_id = 0;
    std::string avg_px;
    long long orderStatus = -1;
    long long memo = -1;
    std::string statusDisplay;
    std::string memoDisplay;
    platform::ValueObject raw;

    static EXContractOrderModel fromDictionary(const platform::ValueObject& object);
    // The object with the typed fields written back.
    platform::ValueObject toDictionary() const;
};

// The reply of an order query.
struct EXContractCurrentOrderList {
    std::vector<EXContractOrderModel> orderList;
    std::vector<EXContractOrderModel> trigOrderList;
    std::string count;
    static EXContractCurrentOrderList fromDictionary(const platform::ValueObject& object);
};

// The decimals of a price step: "0.0100" gives 2, "1" gives 0.
int exsPriceDecimals(const std::string& pxUnit);
// A decimal text to `decimals` places, keeping trailing zeros; text that is no
// number comes back unchanged.
std::string exsFormatAmount(const std::string& amount, int decimals);

}  // namespace Swap
