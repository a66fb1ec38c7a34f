#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// The fills of one finished contract order and their total fee, asked for
// only with an account, a contract and an order.
class EXSwapOrderFillsVm : public std::enable_shared_from_this<EXSwapOrderFillsVm> {
public:
    static std::shared_ptr<EXSwapOrderFillsVm> create() { return std::make_shared<EXSwapOrderFillsVm>(); }

    std::vector<EXContractTradeDetailItem> fills;
    // The fills' total fee once they have come; empty until then.
    std::string feeValue;

    // Asks for the order's fills; false when there is nothing to ask.
    bool load(std::int64_t instrumentId, std::int64_t oid);

    // The fees of all fills added exactly (an empty fee adds nothing), cut
    // once to the finest fee precision among them; "0" for none.
    static std::string totalFee(const std::vector<EXContractTradeDetailItem>& fills);

    // The fills came.
    std::function<void()> onFills;
};

}  // namespace Swap
