#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// What the contract detail asks for beside its streams: the coin rates its
// fiat figures use, and the user's finished orders of the contract shown
// for the chart's buy and sell marks. A reply for a contract no longer
// shown marks nothing.
class EXSwapKLineDetailVm : public std::enable_shared_from_this<EXSwapKLineDetailVm> {
public:
    static std::shared_ptr<EXSwapKLineDetailVm> create() { return std::make_shared<EXSwapKLineDetailVm>(); }

    // The user's finished orders of the contract shown; empty until they came.
    const std::vector<EXContractOrderModel>& orderHistory() const { return orderHistory_; }
    std::int64_t contractId() const { return contractId_; }

    // Fills the shared coin rates once they come.
    void loadRates();
    // Another contract is shown: its orders are asked for afresh.
    void showContract(std::int64_t id);
    // Asks for the orders of the contract shown unless they are here; false
    // when nothing was asked.
    bool loadOrderHistory();

    // The orders of the contract shown came.
    std::function<void()> onOrderHistory;

private:
    std::int64_t contractId_ = 0;
    std::vector<EXContractOrderModel> orderHistory_;
};

}  // namespace Swap
