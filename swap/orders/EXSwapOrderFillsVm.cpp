#include "swap/orders/EXSwapOrderFillsVm.hpp"

#include <algorithm>

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

bool EXSwapOrderFillsVm::load(std::int64_t instrumentId, std::int64_t oid) {
    if (!EXSwapPlatformSDK::shared().activeAccount || instrumentId == 0 || oid == 0) return false;
    std::weak_ptr<EXSwapOrderFillsVm> weak = weak_from_this();
    EXContractNetwork::queryTradeDetailList(
        instrumentId, oid,
        [weak](const std::vector<EXContractTradeDetailItem>& got) {
            auto self = weak.lock();
            if (!self) return;
            // The total stays with this detail; the order record is the list's.
            self->feeValue = totalFee(got);
            self->fills = got;
            if (self->onFills) self->onFills();
        },
        [](const std::optional<EXSError>&) {});
    return true;
}

std::string EXSwapOrderFillsVm::totalFee(const std::vector<EXContractTradeDetailItem>& fills) {
    std::string total = "0";
    long long precision = -1;
    for (const auto& fill : fills) {
        if (!exsStrictDouble(fill.fee)) continue;
        total = bigAdd(total, fill.fee, 12, false);
        precision = std::max(precision, fill.feeCoinPrecision);
    }
    // One cut at the end: cutting after each fill loses what the fills add up to.
    if (precision >= 0) total = exs_decimalString(total, precision);
    return total.empty() || isZero(total) ? "0" : total;
}

}  // namespace Swap
