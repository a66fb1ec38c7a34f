/*
 * Fetches coin rates into the shared public info and caches one contract's past orders, which a
 * switch of contract drops and a later load refills, announced through onOrderHistory.
 */
#include "swap/markets/EXSwapKLineDetailVm.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

void EXSwapKLineDetailVm::loadRates() {
    EXContractNetwork::querySymboRatelist(
        [](const EXSymboRateList& rates) { EXSwapPublicInfo::shared().symboRate = rates; }, {});
}

void EXSwapKLineDetailVm::showContract(std::int64_t id) {
    if (id == contractId_) return;
    contractId_ = id;
    orderHistory_.clear();
}

// False means orders are already held and no callback follows; an empty history counts as not
// loaded, so it is requested again.
bool EXSwapKLineDetailVm::loadOrderHistory() {
    if (!orderHistory_.empty()) return false;
    std::weak_ptr<EXSwapKLineDetailVm> weak = weak_from_this();
    const std::int64_t id = contractId_;
    EXContractNetwork::getHistoryOrderKlineData(
        id,
        [weak, id](const std::vector<platform::ValueObject>& records) {
            auto self = weak.lock();
            // A reply for the contract shown before a switch marks nothing here.
            if (!self || self->contractId_ != id) return;
            // Two calls before the first reply send two requests; clearing keeps the second reply
            // from doubling the orders.
            self->orderHistory_.clear();
            for (const auto& record : records) self->orderHistory_.push_back(EXContractOrderModel::fromDictionary(record));
            if (self->onOrderHistory) self->onOrderHistory();
        },
        {});
    return true;
}

}  // namespace Swap
