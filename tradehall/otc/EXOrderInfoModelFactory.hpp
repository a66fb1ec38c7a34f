#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/otc/EXOTCOrderDetailModel.hpp"

namespace Tradehall {

// Turns an order into its label-and-value rows: the order's own facts and
// the payee's account details of one payment entry. Keeps no state.
class EXOrderInfoModelFactory {
public:
    static std::shared_ptr<EXOrderInfoModelFactory> create() { return std::make_shared<EXOrderInfoModelFactory>(); }

    std::vector<OTCOrderInfoModel> orderInfoModels(const EXOTCOrderDetailModel& order) const;
    // An index outside the order's entries gives only the time rows.
    std::vector<OTCOrderInfoModel> paymentInfoModels(const EXOTCOrderDetailModel& order,
                                                     std::size_t paymentIndex) const;
};

}  // namespace Tradehall
